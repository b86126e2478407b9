// CClickInOrder (game type 117): click every button, a group at a time. Buttons are the elements
// of "mutex" 11 to 99; those of one "mutex" form a group. Once a button of a group is clicked,
// the rest of that group must follow before a button of another group; a switch too early
// throws every button back ("user_sound2"). The order of the groups and inside a group is free.
// Looks by state index: 1 idle, 2 under the mouse, 3 clicked. A click is the button's release;
// no start delay. Saved as one point per element: (state index, 1 when in the open group).
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClickEdge.h"

#include <vector>

class CClickInOrder : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kAllClicked = 10;
    // Buttons have a "mutex" strictly between these.
    static constexpr int kButtonMutexBelow = 10;
    static constexpr int kButtonMutexAbove = 100;

    CClickInOrder() = default;
    ~CClickInOrder() override;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    bool IsSolved() override { return m_Solved; }
    // Every button idle, playing, no open group; the solved flag stays.
    void Reset() override;
    char* Serialize() override;
    // Sets the states and puts the marked elements back into the open group (appended).
    bool Deserialize(const char* text) override;
    bool LoadDescription(const char* path) override;

    static bool IsButton(const TSpriteStates& element);
    // The topmost element with a nonzero "mutex" under the point; null when none.
    TSpriteStates* FindElementAtPoint(const engVector& point);
    int CountElementsWithMutex(int mutex);
    bool AreAllButtonsClicked();
    // The open group holds whole groups before each change of "mutex".
    bool IsGroupOrderKept();

    TSpriteStates* m_Hovered = nullptr;
    int m_Phase = kPlaying;
    // The clicked buttons of the group being worked through, in click order.
    std::vector<TSpriteStates*> m_Pending;
    TClickEdge m_Click{EClickEdge::Release};

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
