// CFindPairMiniGame: the find-the-pairs game (game type 15), played on a scene of world objects
// loaded like a hidden-object scene. The player clicks two objects in turn; two with the same
// pair number disappear and score 50 points. Objects whose description has "decor" set cannot
// be picked and do not count; the game is complete when none of its objects can be picked.
// An object's pair number is its combination group, the "combi_mutex" of its placement in the
// scene (0 unless the scene sets it), which the saved scene keeps. The hovered object and the
// first pick are drawn with their current state's "spritelight". Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"
#include "games/framework/TMiniFrame.h"

#include "engine/engVector.h"

#include <set>
#include <vector>

class CWorldObject;

class CFindPairMiniGame : public CFindObject, private TMiniFrame::IGame
{
public:
    static constexpr int kPairScore = 50;

    CFindPairMiniGame();
    // Pairs still playing their exit effect go at once: nothing draws them once the game has
    // gone, and a scene beneath would wait for them.
    ~CFindPairMiniGame() override;

    // The scene game's Init; the click that opened the game is not the game's.
    bool Init() override;
    // Reads the mouse and the left button and runs UpdateAt; the scene game's step does not run.
    int Update(float dt) override;
    // The highlights over the objects, then the scene game's effects.
    void RenderEffects() override;
    bool IsWon() override { return IsComplete(); }
    bool IsFinished() override { return m_Completed; }
    bool IsLost() override { return false; }
    bool IsComplete() override { return CountPickable() == 0; }
    bool IsHiddenObjectGame() const override { return false; }
    bool CanSkip() override { return true; }
    // The scene game's save with the first scene text emptied: the scene lives in the third.
    void SaveState(TSaveSubLocation& record) override;
    // The scene rebuilt from the record's third scene text; false (nothing kept of it) when that
    // text is empty or cannot be read.
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;

    // One update at a design point with the button's held state: the kit's frame by the game's
    // row (nothing while a modal dialog is open, and neither the press nor the release that went
    // to one is a pick), with the base game's clocks as its field step and the pairs rule (the
    // hover, a new press, the highlights, the completion) as its step. The clocks' answer; 0
    // on a frozen frame.
    int UpdateAt(float dt, const engVector& mouse, bool held);
    // Objects of this game's fields that have a description without "decor".
    int CountPickable() const;
    static int PairNumber(const CWorldObject* object);
    static bool IsPickable(const CWorldObject* object);

    CWorldObject* m_Hovered = nullptr;
    CWorldObject* m_FirstPick = nullptr;
    // The objects drawn highlighted this frame (the world object's highlight flag).
    std::set<CWorldObject*> m_Highlighted;
    // The objects this game released; compared, never dereferenced.
    std::vector<CWorldObject*> m_Released;

private:
    void FrameField(float dt) override;
    void FrameStep(const TMiniInput& input, float dt) override;
    bool FrameSolved() override { return m_Completed; }

    TMiniFrame m_Frame;
    // The base game clocks' answer of this frame.
    int m_FieldAnswer = 0;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
