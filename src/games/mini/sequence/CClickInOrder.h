// CClickInOrder (game type 117): click every button, a group at a time. Buttons are the elements
// of "mutex" 11 to 99; those of one "mutex" form a group. Once a button of a group is clicked,
// the rest of that group must follow before a button of another group; a switch too early
// throws every button back ("user_sound2"). The order of the groups and inside a group is free.
// Looks by state index: 1 idle, 2 under the mouse, 3 clicked. A click is the button's release;
// no start delay. Saved as one point per element: (state index, 1 when in the open group).
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CClickInOrder : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kAllClicked = 10;
    // Buttons have a "mutex" strictly between these.
    static constexpr int kButtonMutexBelow = 10;
    static constexpr int kButtonMutexAbove = 100;

    CClickInOrder();

    // The layout as loaded (every button idle), playing, no open group; a win stays.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    // Each element's look and whether it is in the open group; read back, the marked elements
    // join the open group (appended).
    void KeepState(TStateKeeper& keep) override;

    static bool IsButton(const TSpriteStates& element);
    int CountElementsWithMutex(int mutex);
    bool AreAllButtonsClicked();
    // The open group holds whole groups before each change of "mutex".
    bool IsGroupOrderKept();

    int m_Phase = kPlaying;
    // The clicked buttons of the group being worked through (element indices), in click order.
    std::vector<int> m_Pending;

private:
    // Every button idle, playing, no open group: the load's start, and a switch too early.
    void ThrowBack();

public:
    // "pieces": the kit's answer, kind=inorder, a clicked button done.
    void DeclareReport(TReportSheet& sheet) override;
};
