// CHeightControlGame (game type 28): upright sliders. Every element is a slider: a press (the
// engine's down edge) on it takes it, and while it is held each pointer move moves it up or
// down by the move, only to a height strictly between its "min_height" and "max_height" (a
// move past them leaves it where it was; "user_sound1" sounds meanwhile); x never changes. The
// update after the release drops it: strictly nearer its "need_position" than its "min_length"
// it takes look 3 ("user_sound2"), else look 1, and the drop decides the solved flag: every
// element in place. Under the pointer an element below look 2 takes it, one left below look 3
// goes back to 1; the cursor follows. Input waits 300 ms of play after every load, then the
// hint button follows the solved flag, also under a dialog (nothing else runs then); the end
// leaves the button as it stands. Saved: every element's position (a point outside its range,
// or moved sideways, is refused), looks by place. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CHeightControlGame : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 1;
    static constexpr int kDropping = 10;
    static constexpr int kIdleLook = 1;
    static constexpr int kOnTargetLook = 3;
    // Looks the restore shows for an element in place (from four looks) and one not (from two).
    static constexpr size_t kPlacedLooks = 4;
    static constexpr size_t kIdleLooks = 2;

    CHeightControlGame();

    // The template's load; sliders that can never reach their target are logged.
    bool LoadDescription(const char* path) override;
    // Every element back at its start, look 1 where it has two; no drag. The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The drop still to come is judged before a save.
    bool IsMidMove() override { return m_Phase == kDropping; }
    void KeepState(TStateKeeper& keep) override;
    // The topmost element under the point, whatever its "mutex".
    int PickByGame(const engVector& point) override;

    int Phase() const { return m_Phase; }
    int Dragged() const { return m_Dragged; }
    // Strictly nearer its "need_position" than its "min_length".
    static bool IsOnTarget(const TSpriteStates& e);
    // The height lies strictly inside the element's range.
    static bool IsInRange(const TSpriteStates& e, float y);

    // "sliders", as the other sliders answer: count, kind=sliders, open, state (the phase),
    // sideways (0), then eK=INDEX,X,Y,PX,PY,NEEDX,NEEDY,NEAR,LOOK,0,0,- per element: where a
    // press reaches it, its place and target on the design screen, "min_length", its look.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Drop(bool sounds);

    int m_Phase = kIdle;
    int m_Dragged = -1;
    engVector m_LastMouse;
};
