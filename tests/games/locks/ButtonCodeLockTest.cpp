// The button code lock (type 147) on three buttons ("mutex" 1 to 3) with a lamp each: codes by a
// table of presses (bars read piece by piece, "4||5" never completed), the 700 ms wait on the
// stepped clock, the solved flag one update after the code is complete, a pressed button held
// out of hover, Reset to the start places, and the saved zeros.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CGameCombinationLock_5.h"

namespace button_code_lock_test {

using namespace state_games_fixture;

namespace
{
// Buttons 1 to 3 stand at x 60, 120 and 180, and each one's "sequence" holds the "mutex" of its
// lamp: button 2 names 12, which is the lamp below it. The extra members go to the buttons and not
// to the lamps.
std::string Lock(const std::string& code, const std::string& buttonMembers = std::string())
{
    std::vector<std::string> elements;
    for (int i = 1; i <= 3; ++i)
        elements.push_back(Element(i, 60.0f * static_cast<float>(i), 40.0f,
                                   Tag("mutex", i) + Tag("sequence", 10 + i) + buttonMembers));
    for (int i = 1; i <= 3; ++i)
        elements.push_back(Element(10 + i, 60.0f * static_cast<float>(i), 200.0f, Tag("mutex", 10 + i)));
    // This element has no "mutex", so it is neither button nor lamp, but it still counts among the
    // elements: 3 + 3 + 1 = 7, the size the save test looks for.
    elements.push_back(Element(50, 400.0f, 300.0f));
    return Description(elements, Tag("words", code) + "\n");
}

using TGame = Tiles<CGameCombinationLock_5>;
} // namespace

class ButtonCodeLockTest : public StateGamesTest
{
protected:
    // The single frame of 0.75 s carries the clock past the 700 ms wait, so the first press of a
    // test is taken.
    std::unique_ptr<TGame> Opened(const std::string& xml)
    {
        auto game = Started<CGameCombinationLock_5>(xml);
        Frames(1, 0.75f);
        return game;
    }
    void Press(TGame& game, const std::vector<int>& ids)
    {
        for (int id : ids)
            ClickOn(ById(game, id));
    }
    // Gives the looks in the order of the ids asked for, so one comparison covers buttons and
    // lamps together.
    std::vector<int> Looks(TGame& game, const std::vector<int>& ids)
    {
        std::vector<int> looks;
        for (int id : ids)
            looks.push_back(ById(game, id).currentState);
        return looks;
    }
};

TEST_F(ButtonCodeLockTest, PressesOpenTheLockOnlyInTheOrderOfTheCode)
{
    struct TCase
    {
        const char* words;
        std::vector<int> presses;
        bool opens;
        std::vector<int> entry;
        std::vector<int> looks; // buttons 1-3, lamps 11-13
    };
    // With "3|1|2", pressing 3 then 2 is wrong at the second place: the entry empties and every
    // look goes to 1. Pressing 3 and 1 after that builds a new entry and leaves button 2 and lamp
    // 12 at that 1. In the last row no wrong press has come, so button 2 and lamp 12 still have
    // their look 0 from the load. "1||2" fails at the 2 because the empty piece puts a 0 there.
    const TCase cases[] = {
        {"3|1|2", {3, 1, 2}, true, {3, 1, 2}, {3, 3, 3, 3, 3, 3}},
        {"3|1|2", {3, 2}, false, {}, {1, 1, 1, 1, 1, 1}},
        {"3|1|2", {3, 2, 3, 1}, false, {3, 1}, {3, 1, 3, 3, 1, 3}},
        {"1||2", {1, 2}, false, {}, {1, 1, 1, 1, 1, 1}},
        {"3|1|", {3, 1}, false, {3, 1}, {3, 0, 3, 3, 0, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.words) + " pressed " + ::testing::PrintToString(c.presses));
        auto game = Opened(Lock(c.words));
        Press(*game, c.presses);
        // The solved flag comes an update later than the phase, so one more frame is needed before
        // both can be compared with the same value.
        Frames(1);
        EXPECT_EQ(game->IsSolved(), c.opens);
        EXPECT_EQ(game->Phase() == CGameCombinationLock_5::kOpened, c.opens);
        EXPECT_EQ(game->Code().Entry(), c.entry);
        EXPECT_EQ(Looks(*game, {1, 2, 3, 11, 12, 13}), c.looks);
    }
}

TEST_F(ButtonCodeLockTest, TheCodeFourBarBarFiveIsFourZeroFive)
{
    auto game = Opened(Lock("4||5"));
    // The empty piece between the bars keeps its place as a 0. No button has "mutex" 0, so the
    // code can't be completed, and the load says so in the log.
    EXPECT_EQ(game->Code().Code(), (std::vector<int>{4, 0, 5}));
    EXPECT_NE(NewLog().find("names 0, which is no button's mutex"), std::string::npos);
}

TEST_F(ButtonCodeLockTest, ThePressWaitsMoreThanSevenHundredMillisecondsOnTheSteppedClock)
{
    // Started is used here instead of Opened, whose 0.75 s frame would already be past the limit
    // under test.
    auto game = Started<CGameCombinationLock_5>(Lock("2"));
    // This frame lasts 0.7 - 0.032 = 0.668 s, which leaves room for two frames of 0.016 s before
    // the 700 ms are full.
    Frames(1, 0.7f - 2 * 0.016f);
    const TSpriteStates& two = ById(*game, 2);
    driver().MoveMouse(static_cast<int>(kField.x + two.position.x), static_cast<int>(kField.y + two.position.y));
    // Frames of zero length let the game see the mouse without moving the clock, so the whole
    // click happens at the same instant.
    driver().Frame(0.0f);
    driver().ButtonDown();
    driver().Frame(0.0f);
    driver().ButtonUp();
    driver().Frame(0.0f);
    EXPECT_TRUE(game->Code().Entry().empty()) << "a release at 700 ms is not taken";
    EXPECT_NE(two.currentState, CGameCombinationLock_5::kPressed);
    // The mouse still lies on button 2. Only the clock has moved on, by a millisecond a frame, so
    // the same click is now taken.
    driver().Frame(0.001f);
    driver().ButtonDown();
    driver().Frame(0.001f);
    driver().ButtonUp();
    driver().Frame(0.001f);
    EXPECT_EQ(game->Code().Entry(), (std::vector<int>{2}));
}

TEST_F(ButtonCodeLockTest, TheSolvedFlagFollowsOneUpdateAfterTheLastPress)
{
    auto game = Opened(Lock("1"));
    const TSpriteStates& one = ById(*game, 1);
    // The click is stepped by hand so that the update taking the release can be looked at alone,
    // before the next one sets the flag.
    driver().MoveMouse(static_cast<int>(kField.x + one.position.x), static_cast<int>(kField.y + one.position.y));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Phase(), CGameCombinationLock_5::kOpened);
    EXPECT_FALSE(game->IsSolved());
    driver().Frame();
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(ButtonCodeLockTest, APressedButtonTakesNoHoverAndTheHoveredOverlayFades)
{
    // The hovered overlay fades from 255 down to "min_length", here 55. The code has two places,
    // so pressing button 1 leaves the lock shut and the button held.
    auto game = Opened(Lock("1|2", Tag("min_length", "55") + Tag("speed", "1000")));
    Press(*game, {1});
    const TSpriteStates& one = ById(*game, 1);
    const TSpriteStates& two = ById(*game, 2);
    driver().MoveMouse(static_cast<int>(kField.x + one.position.x), static_cast<int>(kField.y + one.position.y));
    // Three frames with the mouse on the held button would be enough for a hover look to appear if
    // it took one.
    Frames(3);
    EXPECT_EQ(one.currentState, CGameCombinationLock_5::kPressed);
    driver().MoveMouse(static_cast<int>(kField.x + two.position.x), static_cast<int>(kField.y + two.position.y));
    Frames(30);
    EXPECT_EQ(two.currentState, CGameCombinationLock_5::kOver);
    EXPECT_FLOAT_EQ(two.alpha, 55.0f);
    driver().MoveMouse(5, 5);
    // One frame is enough on leaving: the alpha jumps back to 255 and does not fade up.
    Frames(1);
    EXPECT_EQ(two.currentState, CGameCombinationLock_5::kIdle);
    EXPECT_FLOAT_EQ(two.alpha, 255.0f);
    EXPECT_EQ(one.currentState, CGameCombinationLock_5::kPressed);
}

TEST_F(ButtonCodeLockTest, ResetPutsAButtonMovedAtLoadBackAtItsPosition)
{
    // "first_state" 1 together with "need_position" moves a button at load, so button 1 starts at
    // x 500 although its element was written at 60. Reset must go back to the written 60 and not
    // to the place taken at load.
    auto game = Opened(Lock("3|1|2", Tag("first_state", 1) + PointTag("need_position", 500.0f, 500.0f)));
    EXPECT_FLOAT_EQ(ById(*game, 1).position.x, 500.0f);
    Press(*game, {3});
    game->Reset();
    EXPECT_FLOAT_EQ(ById(*game, 1).position.x, 60.0f);
    EXPECT_TRUE(game->Code().Entry().empty());
    // After Reset the looks are 1, as after a wrong press, and not the 0 of a fresh load.
    EXPECT_EQ(Looks(*game, {3, 13}), (std::vector<int>{1, 1}));
}

TEST_F(ButtonCodeLockTest, ItSavesAZeroPerElementAndRestoresNoProgress)
{
    auto game = Opened(Lock("3|1|2"));
    Press(*game, {3, 1});
    const std::string saved = Saved(game->Serialize());
    // Two right presses stand when this is saved, yet each of the seven values is written as zero,
    // so the restored lock starts with an empty entry.
    EXPECT_NE(saved.find("size=\"7\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<param>1"), std::string::npos) << saved;
    bool read = false;
    auto again = Restored<CGameCombinationLock_5>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_TRUE(again->Code().Entry().empty());
    EXPECT_EQ(Saved(again->Serialize()), saved);
    // A lower-case root with nothing in it is turned down, and Deserialize reports that with
    // false.
    EXPECT_FALSE(again->Deserialize("<serialize/>"));
}

} // namespace button_code_lock_test
