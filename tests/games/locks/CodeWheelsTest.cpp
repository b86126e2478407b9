// The code wheels on five wheels of two looks a value (sprites 1-8): values turned 1 to 4 and
// round by a table of presses, exactly four right wheels opening the lock one update later (five
// right do not), the 700 ms gate, a Reset to the values of the load, and the saved values
// restored, saved again and refused; a code saved right opens after its restore.
#include "LocksFixture.h"

#include "games/mini/locks/CEnterCode_2.h"
#include "support/SolvedMark.h"

#include <climits>

namespace code_wheels_test {

using namespace locks_fixture;

namespace
{
// Wheels 1-5 at x = 40, 100, ...; they start at 1, 2, 3, 4, 1 and want 2 (or `firstNeed`), 2,
// 3, 4 and 4 (or `fifthNeed`).
std::string Wheels(int fifthNeed = 4, int firstNeed = 2)
{
    // An element without "mutex" comes first, so the wheels do not begin at the head of the
    // element list.
    std::vector<std::string> elements = {Element(90, 600, 600)};
    const int first[5] = {1, 2, 3, 4, 1};
    // With the default needs, wheels 2, 3 and 4 are right from the start and wheels 1 and 5 are
    // wrong, so a single press on wheel 1 makes exactly four right.
    const int need[5] = {firstNeed, 2, 3, 4, fifthNeed};
    // "sequence" 2 is the number of looks for a value. Four values with two looks each fill
    // sprites 1 to 8, and slot 0, which takes the look being shown, makes nine.
    for (int i = 0; i < 5; ++i)
        elements.push_back(Element(i + 1, 40.0f + 60.0f * static_cast<float>(i), 40,
                                   Tag("mutex", 100) + Tag("sequence", 2) + Tag("first_state", first[i]) +
                                       Tag("need_state", need[i]),
                                   9));
    // Its "mutex" differs from the wheels' 100, so it is scenery: it takes no press and is not
    // among the saved values.
    elements.push_back(Element(20, 40, 150, Tag("mutex", 7)));
    return Description(elements);
}
} // namespace

class CodeWheelsTest : public LocksTest
{
protected:
    // A wheel keeps its value in "brush", so the values are read from there in the order of wheels
    // 1 to 5.
    std::vector<int> Values(CEnterCode_2& game)
    {
        std::vector<int> values;
        for (int id = 1; id <= 5; ++id)
            values.push_back(ById(game, id).brush);
        return values;
    }
};

TEST_F(CodeWheelsTest, PressesTurnTheWheelsAndExactlyFourRightOpen)
{
    struct TCase
    {
        const char* what;
        int fifthNeed;
        int firstNeed;
        std::vector<int> presses;
        std::vector<int> values;
        bool solved;
    };
    // In the last two rows the needs are 1, 2, 3, 4, 1, the same as the starting values. Five
    // right keep the lock shut; turning wheel 5 from 1 to 2 leaves four right and opens it.
    const TCase cases[] = {
        {"a wheel at 3 shows 4, one at 4 shows 1", 4, 2, {3, 4}, {1, 2, 4, 1, 1}, false},
        {"a scenery element takes no press", 4, 2, {20}, {1, 2, 3, 4, 1}, false},
        {"four right, the fifth wrong: open", 4, 2, {1}, {2, 2, 3, 4, 1}, true},
        {"all five right from the start: shut", 1, 1, {}, {1, 2, 3, 4, 1}, false},
        {"all five right, one turned away: four right open", 1, 1, {5}, {1, 2, 3, 4, 2}, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<CEnterCode_2>(Wheels(c.fifthNeed, c.firstNeed));
        // These frames take the clock past the 700 ms gate, without which the presses would be
        // refused.
        Frames(45);
        for (size_t i = 0; i < c.presses.size(); ++i)
        {
            PressOn(ById(*game, c.presses[i]));
            // The mouse button is let go between presses but stays down after the last one, so the
            // checks see the state before the next update. The Release after them runs that update
            // and lets the solved flag appear.
            if (i + 1 < c.presses.size())
                Release();
        }
        EXPECT_EQ(Values(*game), c.values);
        EXPECT_EQ(game->m_Phase == CEnterCode_2::kCodeRight, c.solved);
        EXPECT_FALSE(game->IsWon()) << "solved only on the update after the press";
        Release();
        EXPECT_EQ(game->IsWon(), c.solved);
    }
}

TEST_F(CodeWheelsTest, ThePressLooksAtTheWheelsValueBlock)
{
    auto game = Started<CEnterCode_2>(Wheels());
    Frames(45);
    TSpriteStates& wheel = ById(*game, 2);
    std::vector<CSprite*> shown;
    PressOn(wheel);
    EXPECT_EQ(wheel.currentState, 2);
    // Wheel 2 has turned from 2 to 3. The looks of value 3 are sprites 5 and 6, the first at rest
    // and the second under the mouse.
    EXPECT_EQ(wheel.statesSprites[0], wheel.statesSprites[6]) << "value 3 under the mouse: sprite (3 - 1) x 2 + 2";
    Release();
    // With the mouse away from the wheel its value stays 3, and the shown sprite goes from 6 to 5.
    ClickAndLeave(5, 5);
    EXPECT_EQ(wheel.currentState, 1);
    EXPECT_EQ(wheel.statesSprites[0], wheel.statesSprites[5]);
}

TEST_F(CodeWheelsTest, AWheelStartingOutsideOneToFourIsLoggedAndComesRoundToOne)
{
    // INT_MIN stands for the far end of the range: a press must bring it to 1, as it does the 9,
    // and not merely add one to it.
    for (const int start : {9, INT_MIN})
    {
        SCOPED_TRACE(start);
        // Empties the log first, so the message found below belongs to this start value and not to
        // the one before.
        NewLog();
        auto game = Started<CEnterCode_2>(Description({Element(
            1, 40, 40, Tag("mutex", 100) + Tag("sequence", 2) + Tag("first_state", start) + Tag("need_state", 2), 9)}));
        EXPECT_NE(NewLog().find("CEnterCode_2 game_n=9: wheel 1 starts at " + std::to_string(start) +
                                " (brush or first_state), outside 1 to 4"),
                  std::string::npos);
        Frames(45);
        PressOn(ById(*game, 1));
        Release();
        EXPECT_EQ(ById(*game, 1).brush, 1);
    }
}

TEST_F(CodeWheelsTest, APressCountsFrom700Ms)
{
    // The limit itself counts here: a click at 699 ms leaves wheel 1 at 1, and one at exactly 700
    // ms turns it to 2.
    for (const auto& [ms, taken] : {std::pair{699.0f, false}, std::pair{700.0f, true}})
    {
        SCOPED_TRACE(ms);
        auto game = Entered<CEnterCode_2>(Wheels());
        ClickAfter(ms, 40, 40);
        EXPECT_EQ(ById(*game, 1).brush, taken ? 2 : 1);
    }
}

TEST_F(CodeWheelsTest, AResetTurnsTheWheelsBackToTheValuesOfTheLoad)
{
    // Wheel 1 starts at its "brush"; its "first_state" counts only for a "brush" of 0.
    const std::string wheel = Tag("mutex", 100) + Tag("sequence", 2) + Tag("need_state", 4);
    // Two wheels can never make four right ones, so the lock stays shut and the presses only turn
    // values.
    auto game = Started<CEnterCode_2>(Description({
        Element(1, 40, 40, wheel + Tag("brush", 3) + Tag("first_state", 1), 9),
        Element(2, 100, 40, wheel + Tag("first_state", 2), 9),
    }));
    // Taken before any press, so that the whole saved text can be compared after the Reset and not
    // just the two values.
    const std::string loaded = Saved(game->Serialize());
    Frames(45);
    for (int id : {1, 2})
    {
        PressOn(ById(*game, id));
        Release();
    }
    // Makes sure that a press did turn a wheel; otherwise the Reset would have nothing to undo and
    // the checks after it would pass for no reason.
    ASSERT_EQ(ById(*game, 1).brush, 4);
    game->Reset();
    EXPECT_EQ(ById(*game, 1).brush, 3);
    EXPECT_EQ(ById(*game, 2).brush, 2);
    EXPECT_EQ(Saved(game->Serialize()), loaded);
}

TEST_F(CodeWheelsTest, TheSavedValuesComeBackAndAValueOutsideOneToFourIsRefused)
{
    auto game = Started<CEnterCode_2>(Wheels());
    Frames(45);
    PressOn(ById(*game, 3));
    Release();
    const std::string saved = Saved(game->Serialize());
    // Seven elements are loaded, but the scenery and the element without "mutex" are left out.
    EXPECT_NE(saved.find("<int_array size=\"5\">"), std::string::npos) << "the wheels only";
    auto restored = Restored<CEnterCode_2>(saved);
    EXPECT_EQ(Values(*restored), (std::vector<int>{1, 2, 4, 4, 1}));
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    // The list is shorter than the five wheels. Wheel 1 takes the 3, wheel 2 refuses the 9 and
    // stays at 2, wheel 3 turns the 0 into its first state 3, and wheels 4 and 5 keep 4 and 1.
    const std::string text = "<Serialize><int_array size=\"3\"><param>3</param><param>9</param><param>0</param>"
                             "</int_array></Serialize>";
    auto refused = Restored<CEnterCode_2>(text);
    EXPECT_EQ(Values(*refused), (std::vector<int>{3, 2, 3, 4, 1})) << "9 refused, 0 the first state, the rest kept";
    EXPECT_NE(Log().find("CEnterCode_2 game_n=9: the saved value"), std::string::npos);
}

TEST_F(CodeWheelsTest, ACodeSavedRightOpensAfterItsRestoreWithoutAPress)
{
    // Saved in the update between the right press and the solved flag: the restored lock opens
    // on its first update past the gate, the values as saved.
    auto game = Started<CEnterCode_2>(Wheels());
    Frames(45);
    // Wheel 1 goes from 1 to 2 and makes the fourth right wheel. The mouse button stays down, so
    // the game is saved before the update that would set the flag.
    PressOn(ById(*game, 1));
    ASSERT_EQ(game->m_Phase, CEnterCode_2::kCodeRight);
    ASSERT_FALSE(game->IsWon());
    const std::string saved = Saved(game->Serialize());
    Release();
    auto restored = Restored<CEnterCode_2>(saved);
    // The phase is right straight after the restore, before a frame has run, so it follows from
    // the values read back.
    EXPECT_EQ(restored->m_Phase, CEnterCode_2::kCodeRight);
    EXPECT_EQ(Values(*restored), (std::vector<int>{2, 2, 3, 4, 1}));
    Frames(45);
    EXPECT_TRUE(restored->IsWon());
    EXPECT_EQ(Values(*restored), (std::vector<int>{2, 2, 3, 4, 1}));
    // The second text is written after the lock is solved, so the solved mark is taken out of both
    // before they are compared.
    EXPECT_EQ(WithoutSolvedMark(Saved(restored->Serialize())), WithoutSolvedMark(saved)) << "the same state, written solved";
}

} // namespace code_wheels_test
