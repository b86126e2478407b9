// The push-button combination lock (type 70): codes by a table of presses (the code found
// anywhere in the digits entered, also across a two-digit button's press), the 700 ms wait and
// a click during a press not queued, the fade's fixed steps (the same after the same time at
// any frame rate, "step" x 1000 x dt a step of dt), Reset, and the saved empty list.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CGameCombinationLock.h"

namespace combination_lock_test {

using namespace state_games_fixture;

namespace
{
// Buttons of the numbers given, ids 1 on, 80 apart on a row; a note of "mutex" 0 under them.
std::string Lock(const std::string& code, const std::vector<int>& numbers, const std::string& head = "<step>60</step><pause_time>0.1</pause_time>")
{
    std::vector<std::string> elements;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const float x = 60.0f + 80.0f * static_cast<float>(i);
        // Ids follow the place in the row while "mutex" carries the button's number, so the tests
        // look buttons up by number: in {1, 12, 11, 2} the 12 has id 2 and x 140.
        elements.push_back(Element(static_cast<int>(i) + 1, x, 40.0f,
                                   Tag("mutex", numbers[i]) + PointTag("need_position", x, 40.0f), 2));
    }
    elements.push_back(Element(50, 400.0f, 300.0f, "", 2));
    // The default head keeps a press short: 60 x 1000 / 60 / 60 is 16.7 of alpha a step, so a full
    // 255 is crossed in 16 steps.
    return Description(elements, Tag("words", code) + head + "\n");
}

using TGame = Tiles<CGameCombinationLock>;
} // namespace

class CombinationLockTest : public StateGamesTest
{
protected:
    std::unique_ptr<TGame> Opened(const std::string& xml)
    {
        auto game = Started<CGameCombinationLock>(xml);
        // One frame of 0.75 s carries the lock past its start wait; without it a test's first
        // click would be dropped.
        Frames(1, 0.75f);
        return game;
    }
    // A click on the button of that number, then frames until its press has run to its end.
    void Press(TGame& game, int number)
    {
        ClickOn(*game.FindElementByMutex(number));
        // A click is taken only in kWaiting, so returning before the press has ended would lose
        // the next one.
        RunWhile([&] { return game.Phase() != CGameCombinationLock::kWaiting; });
    }
};

TEST_F(CombinationLockTest, TheLockOpensOnceTheCodeOccursInTheDigitsEntered)
{
    struct TCase
    {
        const char* words;
        std::vector<int> numbers;
        std::vector<int> presses;
        bool opens;
    };
    // The digits are joined before the search: 4, 3, 1, 2 gives 4312, which holds 312, while 3142
    // does not. Two-digit buttons add both digits, so 1 then 12 and 11 then 2 both give 112, but
    // 12, 1, 2 gives 1212 and stays closed. The empty code still needs one press to open.
    const TCase cases[] = {
        {"312", {1, 2, 3, 4}, {4, 3, 1, 2}, true},
        {"312", {1, 2, 3, 4}, {3, 1, 4, 2}, false},
        {"312", {1, 2, 3, 4}, {3, 3, 1, 1, 3, 1, 2}, true},
        {"112", {1, 12, 11, 2}, {1, 12}, true},
        {"112", {1, 12, 11, 2}, {11, 2}, true},
        {"112", {1, 12, 11, 2}, {1, 1, 2}, true},
        {"112", {1, 12, 11, 2}, {12, 1, 2}, false},
        {"", {1, 2}, {2}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.words + "\" pressed " + ::testing::PrintToString(c.presses));
        auto game = Opened(Lock(c.words, c.numbers));
        for (size_t i = 0; i < c.presses.size(); ++i) {
            // Checked before each press, so a lock that opened too early, and not just at the last
            // press, fails here.
            EXPECT_FALSE(game->IsSolved()) << "before press " << i;
            Press(*game, c.presses[i]);
        }
        EXPECT_EQ(game->IsSolved(), c.opens);
        // Presses counts buttons and not digits: 1 then 12 enters three digits in two presses.
        EXPECT_EQ(game->Presses(), static_cast<int>(c.presses.size()));
    }
}

TEST_F(CombinationLockTest, ClicksBeforeSevenHundredMillisecondsAndDuringAPressAreNotTaken)
{
    auto game = Started<CGameCombinationLock>(Lock("12", {1, 2}));
    Frames(1, 0.6f);
    ClickOn(*game->FindElementByMutex(1));
    EXPECT_EQ(game->Phase(), CGameCombinationLock::kWaiting) << "a click at 0.65 s";
    // The click's own frames took the clock to 0.65 s; this frame brings it to about 0.75 s, past
    // the wait.
    Frames(1, 0.1f);
    ClickOn(*game->FindElementByMutex(1));
    EXPECT_NE(game->Phase(), CGameCombinationLock::kWaiting);
    ClickOn(*game->FindElementByMutex(2));
    // The second click must not take over the running press, so the index is still that of button
    // 1.
    EXPECT_EQ(game->PressedIndex(), game->IndexOf(game->FindElementByMutex(1)));
    RunWhile([&] { return game->Phase() != CGameCombinationLock::kWaiting; });
    // Thirty idle frames give a click held back during the press time to start. Were it taken now,
    // the count would be 2 and the entry 12 would open the lock.
    Frames(30);
    EXPECT_EQ(game->Presses(), 1) << "the second click is not queued";
    EXPECT_FALSE(game->IsSolved());
}

TEST_F(CombinationLockTest, TheFadeGoesByFixedStepsAtAnyFrameRate)
{
    // "step" 6 a step of 1/60 s: 6 x 1000 / 60 / 60 = 1.67 a step, 10 in 0.1 s.
    const std::string xml = Lock("1", {1}, "<step>6</step><pause_time>1</pause_time>");
    std::vector<float> alphas;
    for (const int hertz : {30, 60, 144}) {
        SCOPED_TRACE(hertz);
        auto game = Opened(xml);
        TSpriteStates& one = *game->FindElementByMutex(1);
        // The mouse is driven by hand with frames of no length, since ClickOn lets time pass and
        // would start the fade before the measurement.
        driver().MoveMouse(static_cast<int>(kField.x + one.position.x), static_cast<int>(kField.y + one.position.y));
        driver().Frame(0.0f);
        driver().ButtonDown();
        driver().Frame(0.0f);
        ASSERT_EQ(game->Phase(), CGameCombinationLock::kFadingOut);
        // Half a second at each rate: 15, 30 and 72 frames. That is 30 fixed steps of 1.67, so
        // alpha falls by 50 from 255 to 205.
        for (int i = 0; i < hertz / 2; ++i)
            driver().Frame(1.0f / static_cast<float>(hertz));
        alphas.push_back(one.alpha);
        driver().ButtonUp();
    }
    ASSERT_EQ(alphas.size(), 3u);
    // The tolerance of 2 is a little more than one step of 1.67, as time left over between frames
    // can shift the count by a step.
    EXPECT_NEAR(alphas[0], 255.0f - 50.0f, 2.0f);
    EXPECT_NEAR(alphas[1], alphas[0], 2.0f);
    EXPECT_NEAR(alphas[2], alphas[0], 2.0f);
}

TEST_F(CombinationLockTest, StepZeroFadesOneUnitASecond)
{
    auto game = Opened(Lock("1", {1}, "<step>0</step>"));
    TSpriteStates& one = *game->FindElementByMutex(1);
    ClickOn(one);
    Frames(60, 1.0f / 60.0f);
    // By the step formula 0 would never change alpha and the press could not end. At one unit a
    // second alpha has reached 254 here, far from the end of the fade.
    EXPECT_NEAR(one.alpha, 254.0f, 0.1f);
    EXPECT_EQ(game->Phase(), CGameCombinationLock::kFadingOut);
}

TEST_F(CombinationLockTest, ResetEndsThePressAndTheEntryButKeepsTheWin)
{
    auto game = Opened(Lock("21", {1, 2}));
    Press(*game, 2);
    ClickOn(*game->FindElementByMutex(1));
    Frames(3, 1.0f / 60.0f);
    // Makes sure the button is partly faded, or the check for 255 after the Reset would prove
    // nothing.
    ASSERT_LT(game->FindElementByMutex(1)->alpha, 255.0f);
    game->Reset();
    EXPECT_EQ(game->Phase(), CGameCombinationLock::kWaiting);
    EXPECT_FLOAT_EQ(game->FindElementByMutex(1)->alpha, 255.0f);
    // Had the 2 survived the Reset, this 1 would complete 21 and open the lock.
    Press(*game, 1);
    EXPECT_FALSE(game->IsSolved()) << "the 2 before the Reset is forgotten";
    Press(*game, 2);
    Press(*game, 1);
    ASSERT_TRUE(game->IsSolved());
    // On a solved lock Reset sets the count of presses to 0 but leaves the lock open.
    game->Reset();
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(game->Presses(), 0);
}

TEST_F(CombinationLockTest, ItSavesAnEmptyListAndRestoresNoProgress)
{
    auto game = Opened(Lock("312", {1, 2, 3}));
    Press(*game, 3);
    Press(*game, 1);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<int_array"), std::string::npos) << saved;
    // The array is written but holds no value, although two digits have been entered.
    EXPECT_EQ(saved.find("<param>"), std::string::npos) << saved;
    bool read = false;
    auto again = Restored<CGameCombinationLock>(saved, &read);
    EXPECT_TRUE(read);
    Frames(1, 0.75f);
    // The entry stood at 31 when saved, so this 2 would open the lock if the digits had been kept.
    Press(*again, 2);
    EXPECT_FALSE(again->IsSolved()) << "the restored lock starts with an empty entry";
    EXPECT_EQ(Saved(again->Serialize()), saved);
    // A document without the array is refused.
    EXPECT_FALSE(again->Deserialize("<serialize/>"));
}

TEST_F(CombinationLockTest, ACodeNoButtonCanEnterIsLogged)
{
    // No button enters a 9, so 19 can never be completed.
    auto game = Opened(Lock("19", {1, 2}));
    EXPECT_NE(NewLog().find("CGameCombinationLock game_n="), std::string::npos);
    auto empty = Opened(Lock("", {1, 2}));
    EXPECT_NE(NewLog().find("words) is empty"), std::string::npos);
}

} // namespace combination_lock_test
