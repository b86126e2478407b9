// CGameCombinationLock_3 (game type 126): a lock of sliding bolts. Every element with a nonzero
// "mutex" is a bolt that rests at its start and slides "max_height" along its direction (its
// angle: "first_angle" degrees when not 0, else "rotate") and back, at its "speed" (units of
// 333 px/s). A click (the button's press) on a bolt at rest slides it and every bolt its
// "vector_int" names by "mutex" that is at rest; the lock opens when every bolt stands within 2
// px of its start plus "min_height" along its direction, one update after the slide that got it
// there ends. Looks: 0 after loading and after a Reset, 1 at rest, 2 under the pointer, 3
// clicked (kept until a Reset). Input waits more than 200 ms of game time after the load. Saved
// as one point per element, scenery too: its position, sliding bolts put at their targets
// first. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <string>
#include <vector>

class CGameCombinationLock_3 : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kOpening = 10;
    // A bolt counts as at its required place closer than this.
    static constexpr float kPlaceTolerance = 2.0f;

    CGameCombinationLock_3();

    bool LoadDescription(const char* path) override;
    // Every element as loaded, no bolt sliding, playing; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The scenery over a bolt takes the pointer too: every element is searched, turned back by
    // its angle.
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& element) override { return IsBolt(element); }
    void KeepState(TStateKeeper& keep) override;

    static bool IsBolt(const TSpriteStates& element) { return element.mutex != 0; }
    // Its target becomes the slid-out place when it stands exactly at its start, else its
    // start; it joins the moving list.
    void StartSlide(int index);
    bool IsMoving(int index) const;
    // Every bolt within kPlaceTolerance of its start plus "min_height" along its direction.
    bool IsOpen();
    // Every sliding bolt put at its target; the lock opens as when those slides end.
    void FinishSlides();

    int m_Phase = kPlaying;
    // The sliding bolts (element indices), in the order they started.
    std::vector<int> m_Moving;

    // "steps": phase, ready (a click is taken now: past the start delay, playing, no bolt
    // sliding), bolts=N and bK=ID,MUTEX,X,Y,OUT,NEED,LINKED per bolt (a design point where a click
    // reaches it, -1,-1 for none; 1 when it stands off its start; 1 when it must; the "mutex"
    // values it takes along, "a+b").
    void DeclareReport(TReportSheet& sheet) override;
};
