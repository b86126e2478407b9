// CFillingPot (game type 103): pots over floor plates. Two pots picked one after the other
// glide to each other's place; the pour button fills every pot at once, each at the speed of
// the plate it stands over. Once all are full the pots at their own places win, with a success
// effect at each; otherwise a highlight shows at each wrong pot, their movies play for
// "pause_time" seconds and the pots can be swapped again where they stand.
// Roles by "mutex": 200 pots ("need_position".x the pot's own place; "States_Press" its first
// sprite the contents, drawn at "icon_position" from the pot and growing from the bottom;
// "movie" played while it stands full at a wrong place; "press_sound", "user_sound1" during a
// swap, "user_sound2" a swap done, "user_sound3" while filling; "particle_fx",
// "particle_fx_highlight" and their deltas), 100 plates (a plate belongs to the pot whose x is
// its x; "min_length" the fill speed), 1000 and up the pour button ("press_sound",
// "user_sound1" while pouring). Looks: pots 1 normal, 2 under the pointer (while choosing), 3
// selected; plates 3 while pouring, 4 under a right full pot. The description's "coeff_swap" is
// the swap speed (0: 1), "pause_time" the failure pause. A swap's glide and the fill go in fixed
// steps of 1/60 s (their speeds are factors of the step, as the step is of a frame); input opens
// more than 500 ms of play after the load; a pot or the button takes the release.
// Saved: the position of every element in list order; a swap under way ends first. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TPickTwoExchange.h"

#include <string>
#include <vector>

class CFillingPot : public CTemplateMiniGame
{
public:
    static constexpr int kChoosing = 0;
    static constexpr int kPouring = 5;
    static constexpr int kSwapping = 7;
    static constexpr int kPause = 9;
    static constexpr int kPlateMutex = 100;
    static constexpr int kPotMutex = 200;
    static constexpr int kButtonMutex = 1000;
    static constexpr int kLookNormal = 1;
    static constexpr int kLookChosen = 3;
    static constexpr int kLookPlateRight = 4;

    CFillingPot();

    // The start layout, every element at look 1, effects stopped, movies from their start,
    // contents hidden, choosing; no selection.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kSwapping; }
    bool HoversByRole(const TSpriteStates&) override { return m_Phase == kChoosing; }
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsPot(const TSpriteStates& e) { return e.mutex == kPotMutex; }
    // Every pot at its place: its success effect, else its highlight; true when all are.
    bool CheckPots();
    // The filled height of the pot at `index` and its full height (0 and 0 without contents).
    float FilledOf(int index) const;
    float FullOf(int index) const;

    int m_Phase = kChoosing;
    int m_PourButton = -1;
    float m_SwapSpeed = 1.0f;
    bool m_ContentsShown = false;
    float m_PauseLeft = 0.0f;
    TPickTwoExchange m_Exchange;
    TElementMovies m_Movies;

public:
    // "pots": count, kind=pots, phase, open, solved, and eK per pot and pour button:
    // INDEX,ROLE,X,Y,LOOK,POSX,NEEDX (ROLE p or b; a design point where a release reaches it; the
    // pot's place and own place, field x).
    void DeclareReport(TReportSheet& sheet) override;

private:
    struct TContents
    {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f; // the contents sprite's whole region
        float filled = 0.0f;
    };
    void Choose(const TMiniInput& input);
    void StartPour(int button);
    // One fixed step of the pour; true once every pot is full.
    bool PourStep();
    void EndPour();
    void EndSwap();
    // Both emitters of every element stopped at once, every movie from its start.
    void StopPotEffects();
    // The first plate under the pot's x; null for none.
    TSpriteStates* PlateUnder(const TSpriteStates& pot);
    void AdvanceWrongMovies(float dt, bool byPlace);
    std::vector<TContents> m_Contents;
    // Each pot's success effect ("particle_fx") and highlight ("particle_fx_highlight"), by
    // index: made at the first check of the pots that shows them, started afresh at each.
    std::vector<TOwnedEmitter> m_Success;
    std::vector<TOwnedEmitter> m_Highlight;
};
