// CObjectGame (game type 3000): a mini-game played on the world objects of a scene. Its
// description is the scene, loaded into the registry as its field by the first update of its
// play and played with the scene game's own frame: clicks, drags, item use and the actions of
// each object's states. It is solved once every object of its field that is no decoration stands
// in its last state (then "sound_win" of its words plays: none, as a scene gives no words). It
// never loses by itself: the dialog that the game parameter "lose_dialog" names on the play
// screen, closed with a nonzero result, starts it over. The game parameter "inventory_visible" of
// exactly "FALSE" hides the toolbar panel while the game lives. While it is played (its stage 1)
// the scene is saved as the scene game saves it; otherwise its "Serialize" text is an empty point
// list. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"
#include "games/framework/TToolbarHide.h"

#include <string>

class CObjectGame : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;

    CObjectGame();
    // The lose dialog's subscription ends with the game; a hidden toolbar panel shows again.
    ~CObjectGame() override = default;

    // The word game's Init, the lose dialog's subscription and the toolbar panel. True.
    bool Init() override;
    // The scene started once it is played, the win, then the scene game's frame; no modal gate,
    // delay or click of its own.
    void Step(const TMiniInput& input, float dt) override;
    void Render() override { CFindObject::Render(); }
    bool ShowSolved() override;
    // The base game's start only: the scene waits for the first update of the game's play.
    void Start(TGame* desc) override;
    void SaveState(TSaveSubLocation& record) override;
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    // Playing again on the scene loaded afresh; the solved flag stays.
    void Reset() override;
    // Nothing is kept beyond the empty list.
    void KeepState(TStateKeeper&) override {}

    // Every object of the field that is no decoration stands in its last state.
    bool AllObjectsDone() { return AllObjectsInLastState(); }
    int m_GameState = kPlaying;
    // The scene is present: restored from a save or started by the first update.
    bool m_ScenePresent = false;

private:
    bool IsPlayed();
    void StartScene();
    TScreenDialog m_LoseDialog;
    TToolbarHide m_Toolbar;
};
