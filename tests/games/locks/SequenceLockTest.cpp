// The sequence lock of sliding and lighting buttons (type 79) on three buttons ("mutex" 1 to 3)
// with a lamp each: codes by a table of presses (a wrong press slides the pressed-in buttons
// back out, after which the lamps are out and the empty entry is not judged, so that no lamp
// lights again), a lighting button's 0.2 s, a button pressed in from the load, clicks during a
// slide, an empty code, Reset and the saved zeros.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CGameCombinationLock_2.h"

namespace sequence_lock_test {

using namespace state_games_fixture;

namespace
{
// Buttons 1 to 3 of `looks` looks sliding 30 down, each with its lamp (ids and "mutex" 11 to 13,
// four looks); a note of "mutex" 0.
std::string Lock(const std::string& code, int looks = 3, const std::string& buttonMembers = std::string(), int step = 300)
{
    // "sequence" ties button i to lamp 10 + i, and `buttonMembers` is added to all three buttons
    // alike. Three buttons, three lamps and the note make seven elements, the size the save test
    // expects.
    std::vector<std::string> elements;
    for (int i = 1; i <= 3; ++i) {
        const float x = 60.0f * static_cast<float>(i);
        elements.push_back(Element(i, x, 100.0f,
                                   Tag("mutex", i) + Tag("sequence", 10 + i) + PointTag("need_position", x, 130.0f) + buttonMembers,
                                   looks));
    }
    for (int i = 1; i <= 3; ++i)
        elements.push_back(Element(10 + i, 60.0f * static_cast<float>(i), 20.0f, Tag("mutex", 10 + i), 4));
    elements.push_back(Element(50, 400.0f, 300.0f, "", 1));
    return Description(elements, Tag("words", code) + Tag("step", step) + "\n");
}

using TGame = Tiles<CGameCombinationLock_2>;
} // namespace

class SequenceLockTest : public StateGamesTest
{
protected:
    // One long frame of 0.75 s takes the lock past its opening, so that the clicks that follow
    // count.
    std::unique_ptr<TGame> Opened(const std::string& xml)
    {
        auto game = Started<CGameCombinationLock_2>(xml);
        Frames(1, 0.75f);
        return game;
    }
    // A click on the button of that id, then frames until the press has been judged.
    void Press(TGame& game, int id)
    {
        ClickOn(ById(game, id));
        // Both phases are waited for because a button of three looks slides and one of four shows
        // its pressed look; the same helper serves either kind.
        RunWhile([&] { return game.Phase() == CGameCombinationLock_2::kSliding || game.Phase() == CGameCombinationLock_2::kShowing; });
    }
    std::vector<int> Looks(TGame& game, const std::vector<int>& ids)
    {
        std::vector<int> looks;
        for (int id : ids)
            looks.push_back(ById(game, id).currentState);
        return looks;
    }
    std::vector<float> Heights(TGame& game)
    {
        return {ById(game, 1).position.y, ById(game, 2).position.y, ById(game, 3).position.y};
    }
};

TEST_F(SequenceLockTest, PressesOpenTheLockOnlyInTheOrderOfTheCode)
{
    struct TCase
    {
        const char* words;
        std::vector<int> presses;
        bool opens;
        std::vector<int> entry;
        std::vector<float> heights; // buttons 1-3
        std::vector<int> lamps;     // 11-13
    };
    // In the third row 3 is right, 2 is wrong and empties the entry, and the next 3 starts a new
    // one: only button 3 is in and only lamp 13 is lit. A code naming a button that does not
    // exist, "5", makes the first press wrong, and "1||2" is not read as "1|2". Lamp look 3 means
    // right and 1 means out.
    const TCase cases[] = {
        {"3|1|2", {3, 1, 2}, true, {3, 1, 2}, {130, 130, 130}, {3, 3, 3}},
        {"3|1|2", {3, 2}, false, {}, {100, 100, 100}, {1, 1, 1}},
        {"3|1|2", {3, 2, 3}, false, {3}, {100, 100, 130}, {1, 1, 3}},
        {"3|1|2", {1}, false, {}, {100, 100, 100}, {1, 1, 1}},
        {"5", {1}, false, {}, {100, 100, 100}, {1, 1, 1}},
        {"1||2", {1, 2}, false, {}, {100, 100, 100}, {1, 1, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.words) + " pressed " + ::testing::PrintToString(c.presses));
        auto game = Opened(Lock(c.words));
        for (int id : c.presses)
            Press(*game, id);
        Frames(1);
        EXPECT_EQ(game->IsSolved(), c.opens);
        EXPECT_EQ(game->Phase() == CGameCombinationLock_2::kOpened, c.opens);
        EXPECT_EQ(game->Code().Entry(), c.entry);
        EXPECT_EQ(Heights(*game), c.heights);
        EXPECT_EQ(Looks(*game, {11, 12, 13}), c.lamps);
    }
}

TEST_F(SequenceLockTest, ALightingButtonShowsItsPressedLookForAFifthOfASecond)
{
    // A fourth look makes it a lighting button: it stays at its height and shows the press by its
    // look.
    auto game = Opened(Lock("3|1|2", 4));
    ClickOn(ById(*game, 3));
    EXPECT_EQ(game->Phase(), CGameCombinationLock_2::kShowing);
    EXPECT_EQ(ById(*game, 3).currentState, CGameCombinationLock_2::kPressed);
    EXPECT_EQ(ById(*game, 13).currentState, 0) << "not judged yet";
    // Ten frames of 0.016 s make 0.16 s, short of 0.2 s; three more make 0.208 s, just past it.
    // Another frame length would need new counts.
    Frames(10, 0.016f);
    EXPECT_EQ(game->Phase(), CGameCombinationLock_2::kShowing);
    Frames(3, 0.016f);
    EXPECT_EQ(game->Phase(), CGameCombinationLock_2::kWaiting);
    EXPECT_EQ(Looks(*game, {3, 13}), (std::vector<int>{3, 3}));
    EXPECT_EQ(ById(*game, 3).position.y, 100.0f) << "a lighting button does not slide";
    // The code wants 1 after 3, so this press is wrong. It puts out every button and lamp,
    // including 1 and 11, which had not been touched.
    Press(*game, 2);
    EXPECT_EQ(Looks(*game, {1, 2, 3, 11, 12, 13}), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(game->Code().Entry().empty());
}

TEST_F(SequenceLockTest, AButtonPressedInFromTheLoadIsEnteredAgainAndSlidesOutOnAWrongPress)
{
    // All three buttons load pressed in, at 130 instead of 100, yet none of them is in the entry.
    // The position of a button and its place in the entry are separate things.
    auto game = Opened(Lock("1|3", 3, Tag("first_state", 1)));
    EXPECT_EQ(Heights(*game), (std::vector<float>{130, 130, 130}));
    Press(*game, 1);
    EXPECT_EQ(game->Code().Entry(), (std::vector<int>{1}));
    // 3 is due here, so 2 is wrong. Button 3 slides out with the others though it was not pressed
    // in this game.
    Press(*game, 2);
    EXPECT_EQ(Heights(*game), (std::vector<float>{100, 100, 100}));
    EXPECT_EQ(Looks(*game, {11, 12}), (std::vector<int>{1, 1}));
}

TEST_F(SequenceLockTest, ClicksDuringASlideAndAfterTheWinChangeNothing)
{
    // A step of 30, a tenth of the usual one, keeps the slide going long enough for a second click
    // to fall within it.
    auto game = Opened(Lock("1|2", 3, "", 30));
    ClickOn(ById(*game, 1));
    ASSERT_EQ(game->Phase(), CGameCombinationLock_2::kSliding);
    ClickOn(ById(*game, 3));
    RunWhile([&] { return game->Phase() == CGameCombinationLock_2::kSliding; });
    // Had the click on 3 counted, there would be two presses, and 3 is a wrong one for the code
    // "1|2". The click is dropped, not kept for later.
    EXPECT_EQ(game->Presses(), 1);
    EXPECT_EQ(ById(*game, 3).position.y, 100.0f);
    Press(*game, 2);
    ASSERT_TRUE(game->IsSolved());
    Press(*game, 3);
    // The opened lock takes no more presses: the count stays at the two that opened it and button
    // 3 stays out.
    EXPECT_EQ(game->Presses(), 2);
    EXPECT_EQ(ById(*game, 3).position.y, 100.0f);
}

TEST_F(SequenceLockTest, AnEmptyCodeIsLoggedAndNeverOpens)
{
    auto game = Opened(Lock(""));
    // The load reports the empty code, so the log is read before any press.
    EXPECT_NE(NewLog().find("CGameCombinationLock_2 game_n="), std::string::npos);
    Press(*game, 1);
    Press(*game, 2);
    EXPECT_FALSE(game->IsSolved());
    // With no number to compare against, no press is judged wrong and the lamps light, but the
    // entry stays empty. An empty entry equal to the empty code must not be taken for a solved
    // lock.
    EXPECT_EQ(Looks(*game, {11, 12}), (std::vector<int>{3, 3})) << "every press is right so far";
    EXPECT_TRUE(game->Code().Entry().empty());
}

TEST_F(SequenceLockTest, ResetBringsEveryButtonOutAndEmptiesTheEntry)
{
    auto game = Opened(Lock("3|1|2", 3, Tag("first_state", 1)));
    Press(*game, 3);
    // Reset brings the buttons out to 100 even though they loaded pressed in at 130, so it does
    // not simply repeat the load. The full code pressed afterwards shows that the 3 entered
    // earlier is forgotten.
    game->Reset();
    EXPECT_EQ(Heights(*game), (std::vector<float>{100, 100, 100}));
    EXPECT_TRUE(game->Code().Entry().empty());
    EXPECT_EQ(Looks(*game, {3, 13}), (std::vector<int>{1, 1}));
    Press(*game, 3);
    Press(*game, 1);
    Press(*game, 2);
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(SequenceLockTest, ItSavesAZeroPerElementAndRestoresNoProgress)
{
    auto game = Opened(Lock("3|1|2"));
    Press(*game, 3);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("size=\"7\""), std::string::npos) << saved;
    // Not even the button now pressed in leaves a 1 in the list, so a restored game starts with an
    // empty entry.
    EXPECT_EQ(saved.find("<param>1"), std::string::npos) << saved;
    // Starts false so that only a restore that reports success can make the check below pass.
    bool read = false;
    auto again = Restored<CGameCombinationLock_2>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_TRUE(again->Code().Entry().empty());
    EXPECT_EQ(Saved(again->Serialize()), saved);
    EXPECT_FALSE(again->Deserialize("<serialize/>"));
}

} // namespace sequence_lock_test
