// The key sequence lock (type 45) on three keys ("mutex" 1 to 3), three display slots ("mutex"
// 101 to 103) and the error sign ("mutex" 1000), the code 3, 1, 2 in the x of "points": codes by a
// table of presses, a wrong entry shown for more than a second (a press meanwhile showing it
// anew) and then cleared, an empty code, the slots and the sign not pressed, the keys' looks,
// and the saved positions that restore no entry.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CKeys.h"

namespace keys_lock_test {

using namespace state_games_fixture;

namespace
{
std::string Lock(const std::vector<int>& code, int slots = 3)
{
    std::string head = "<points>";
    // The fraction shows that x is cut and not rounded: 3.7 has to mean key 3, where rounding
    // would ask for a key 4 that does not exist.
    for (int n : code)
        head += "<point x=\"" + std::to_string(n) + ".7\" y=\"0\"/>";
    head += "</points>\n";
    std::vector<std::string> elements;
    // For keys, slots and the sign alike the id equals "mutex", so the tests can use one number
    // for both.
    for (int i = 1; i <= 3; ++i)
        elements.push_back(Element(i, 60.0f * static_cast<float>(i), 200.0f, Tag("mutex", i), 3));
    for (int i = 1; i <= slots; ++i)
        elements.push_back(Element(100 + i, 60.0f * static_cast<float>(i), 40.0f, Tag("mutex", 100 + i), 2));
    elements.push_back(Element(1000, 300.0f, 40.0f, Tag("mutex", 1000), 1));
    return Description(elements, head);
}

using TGame = Tiles<CKeys>;
} // namespace

class KeysLockTest : public StateGamesTest
{
protected:
    void Press(TGame& game, const std::vector<int>& ids)
    {
        for (int id : ids)
            ClickOn(ById(game, id));
    }
    std::vector<int> SlotFrames(TGame& game)
    {
        // Reads all three slots, so it is meant for locks built with the default count. Frame 0 is
        // an empty slot and 1 a filled one.
        return {ById(game, 101).frame, ById(game, 102).frame, ById(game, 103).frame};
    }
};

TEST_F(KeysLockTest, TheKeysOpenTheLockOnlyInTheOrderOfThePoints)
{
    struct TCase
    {
        std::vector<int> code;
        std::vector<int> presses;
        bool opens;
        bool error;
        std::vector<int> slots;
    };
    // The entry is judged as a whole from its first press. In 1, 3, 1, 2 the code stands at the
    // end, yet the first three presses were already wrong and the fourth only joins them. A filled
    // slot shows that a key was pressed, not that it was right: 3, 2, 1 fills all three. With no
    // points, the first press opens the lock and fills one slot.
    const TCase cases[] = {
        {{3, 1, 2}, {3, 1, 2}, true, false, {1, 1, 1}},
        {{3, 1, 2}, {3, 1}, false, false, {1, 1, 0}},
        {{3, 1, 2}, {3, 2, 1}, false, true, {1, 1, 1}},
        {{3, 1, 2}, {1, 3, 1, 2}, false, true, {1, 1, 1}},
        {{}, {2}, true, false, {1, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.code) + " pressed " + ::testing::PrintToString(c.presses));
        auto game = Started<CKeys>(Lock(c.code));
        for (size_t i = 0; i < c.presses.size(); ++i) {
            // Together with the check after the loop this pins the opening to the last press of
            // the row.
            EXPECT_FALSE(game->IsSolved()) << "before press " << i;
            Press(*game, {c.presses[i]});
        }
        EXPECT_EQ(game->IsSolved(), c.opens);
        EXPECT_EQ(game->ShowsError(), c.error);
        EXPECT_EQ(ById(*game, 1000).visible, c.error);
        EXPECT_EQ(SlotFrames(*game), c.slots);
    }
}

TEST_F(KeysLockTest, AWrongEntryClearsAfterMoreThanASecondAndAPressMeanwhileShowsItAnew)
{
    auto game = Started<CKeys>(Lock({3, 1, 2}));
    EXPECT_FALSE(ById(*game, 1000).visible) << "hidden from the load";
    EXPECT_EQ(game->SlotCount(), 4);
    Press(*game, {3, 2, 1});
    ASSERT_TRUE(game->ShowsError());
    Frames(1, 0.95f);
    EXPECT_TRUE(game->ShowsError());
    EXPECT_EQ(game->Entered(), 3);
    // The two frames add up to 0.98 s; the rest of the second comes from the frames ClickOn runs
    // after the last press.
    Frames(1, 0.03f);
    EXPECT_FALSE(game->ShowsError());
    EXPECT_FALSE(ById(*game, 1000).visible);
    EXPECT_EQ(game->Entered(), 0);
    EXPECT_EQ(SlotFrames(*game), (std::vector<int>{0, 0, 0}));
    Press(*game, {1, 1, 1});
    Frames(1, 0.6f);
    // A press while the error shows is still added, making four entries for three slots, and
    // starts the second again.
    Press(*game, {2});
    EXPECT_EQ(game->Entered(), 4);
    // Now 1.2 s have passed since the error first showed but only about 0.6 s since the last
    // press, so it stays. The 0.5 s that follow bring this to 1.1 s and clear it.
    Frames(1, 0.6f);
    EXPECT_TRUE(game->ShowsError()) << "the press restarted the second";
    Frames(1, 0.5f);
    EXPECT_FALSE(game->ShowsError());
    // Opens only if the four wrong presses are really gone.
    Press(*game, {3, 1, 2});
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(KeysLockTest, SlotsAndTheSignAreNoKeysAndTheKeysLightUnderThePointer)
{
    auto game = Started<CKeys>(Lock({3, 1, 2}));
    // A slot and the sign are clicked like keys; neither may add to the entry.
    Press(*game, {101, 1000});
    EXPECT_EQ(game->Entered(), 0);
    const TSpriteStates& two = ById(*game, 2);
    driver().MoveMouse(static_cast<int>(kField.x + two.position.x), static_cast<int>(kField.y + two.position.y));
    Frames(1);
    EXPECT_EQ(ById(*game, 1).currentState, 1);
    EXPECT_EQ(two.currentState, 2);
    // A point away from the keys, so key 2 must drop from its lit state 2 back to 1.
    driver().MoveMouse(5, 5);
    Frames(1);
    EXPECT_EQ(two.currentState, 1);
}

TEST_F(KeysLockTest, TooFewSlotsForTheCodeAreLogged)
{
    auto game = Started<CKeys>(Lock({3, 1, 2}, 2));
    EXPECT_NE(NewLog().find("CKeys game_n="), std::string::npos);
    // The presses are the correct start of the code, but with two slots filled there is no room
    // for the third, and the entry counts as wrong.
    Press(*game, {3, 1});
    EXPECT_TRUE(game->ShowsError()) << "the error shows before the code is in";
}

TEST_F(KeysLockTest, ResetClearsTheEntryAndTheSign)
{
    auto game = Started<CKeys>(Lock({3, 1, 2}));
    Press(*game, {3, 2, 1});
    // Clears at once, without the second's wait that a wrong entry otherwise goes through.
    game->Reset();
    EXPECT_FALSE(game->ShowsError());
    EXPECT_FALSE(ById(*game, 1000).visible);
    EXPECT_EQ(SlotFrames(*game), (std::vector<int>{0, 0, 0}));
    // Had the old presses stayed, the entry would be 3, 2, 1, 3, 1, 2 and the lock would remain
    // closed.
    Press(*game, {3, 1, 2});
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(KeysLockTest, ItSavesThePositionsAndRestoresNoEntry)
{
    auto game = Started<CKeys>(Lock({3, 1, 2}));
    Press(*game, {3, 1});
    const std::string saved = Saved(game->Serialize());
    // 180 is 60 x 3, the x of key 3 and of the slot below 103 in the same column, so positions are
    // what is written.
    EXPECT_NE(saved.find("x=\"180\""), std::string::npos) << saved;
    bool read = false;
    auto again = Restored<CKeys>(saved, &read);
    EXPECT_TRUE(read);
    // Two correct presses were made before the save, and none of them comes back.
    EXPECT_EQ(again->Entered(), 0);
    EXPECT_EQ(Saved(again->Serialize()), saved);
    EXPECT_FALSE(again->Deserialize("<serialize/>"));
}

} // namespace keys_lock_test
