// The button sequence lock with clips (type 168) on three buttons (ids 2, 4 and 5, each with a
// right and a wrong half-second clip) and a progress display: codes by a table of presses (a
// wrong press costing nothing, a button listed twice pressed twice, "4||5" and a trailing bar
// as SplitStringToInts reads them), presses refused while a clip plays, the solved flag one
// update after the last clip, Reset giving back a running clip, and the points read back.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CGameCombinationLock_7.h"
#include "gui/CMovieManager.h"

#include "support/MovieDeclarations.h"

namespace clip_sequence_lock_test {

using namespace state_games_fixture;

namespace
{
// All three buttons share "mutex" 100, so a code names them by their ids: "5|2" means button 5 and
// then button 2. Each button names both clips, one for a right press and one for a wrong one.
// Element 30, with "mutex" 1000, is the progress display.
std::string Lock(const std::string& code)
{
    std::vector<std::string> elements;
    int column = 0;
    for (int id : {2, 4, 5})
        elements.push_back(Element(id, 60.0f * static_cast<float>(column++), 40.0f,
                                   Tag("mutex", 100) + Tag("movie", "right_clip") + Tag("movie2", "wrong_clip")));
    elements.push_back(Element(30, 300.0f, 300.0f, Tag("mutex", 1000)));
    return Description(elements, Tag("words", code) + "\n");
}

using TGame = Tiles<CGameCombinationLock_7>;
} // namespace

class ClipSequenceLockTest : public StateGamesTest
{
protected:
    void SetUp() override
    {
        StateGamesTest::SetUp();
        // Both names are needed, since a wrong press plays a clip as well.
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"right_clip", "wrong_clip"}));
    }
    void TearDown() override
    {
        StateGamesTest::TearDown();
        g_MovieManager.DestroyAll();
    }
    std::unique_ptr<TGame> Opened(const std::string& xml)
    {
        auto game = Started<CGameCombinationLock_7>(xml);
        Frames(1, 0.75f);
        return game;
    }
    // A press starts a clip, and presses during a clip are refused, so a series of presses has to
    // wait out each clip before the next click.
    void PressAndWait(TGame& game, int id)
    {
        ClickOn(ById(game, id));
        RunWhile([&] { return game.Phase() == CGameCombinationLock_7::kClipPlays; });
    }
};

TEST_F(ClipSequenceLockTest, RightPressesInTheCodesOrderOpenItAndWrongOnesCostNothing)
{
    struct TCase
    {
        const char* words;
        std::vector<int> presses;
        size_t progress;
        bool opens;
    };
    // With "5|2" the presses 2, 5, 4, 2 give the progress 0, 1, 1, 2: a wrong one plays its clip
    // and takes nothing away. In "4||5" the empty piece drops out, so two presses open the lock,
    // whereas the trailing bar of "4|5|" leaves a place that no button fills, and the progress
    // stops at 2 with the lock shut.
    const TCase cases[] = {
        {"5|2", {2}, 0, false},
        {"5|2", {2, 5, 4, 2}, 2, true},
        {"5|5|2", {5, 5, 2}, 3, true},
        {"4||5", {4, 5}, 2, true},
        {"4|5|", {4, 5, 2}, 2, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.words) + " pressed " + ::testing::PrintToString(c.presses));
        auto game = Opened(Lock(c.words));
        for (int id : c.presses)
            PressAndWait(*game, id);
        // After the last clip the solved flag still needs an update of its own.
        Frames(1);
        EXPECT_EQ(game->Code().Progress(), c.progress);
        EXPECT_EQ(game->IsSolved(), c.opens);
    }
}

TEST_F(ClipSequenceLockTest, ARightPressShowsItsProgressAndNoPressIsTakenWhileAClipPlays)
{
    auto game = Opened(Lock("5|2"));
    // A bare click, so the checks below see the clip while it is running.
    ClickOn(ById(*game, 5));
    ASSERT_EQ(game->Phase(), CGameCombinationLock_7::kClipPlays);
    EXPECT_EQ(ById(*game, 5).currentState, CGameCombinationLock_7::kDone);
    // The display shows look 2 after the first right press.
    EXPECT_EQ(ById(*game, 30).currentState, 2);
    EXPECT_TRUE(game->HoldsClip(game->IndexOf(&ById(*game, 5))));
    // Button 2 is the next one due, so only the running clip can be the reason that this press is
    // refused.
    ClickOn(ById(*game, 2));
    // The mouse is on the button, so a hover look is allowed; the check only asks for a look below
    // the pressed one.
    EXPECT_LT(ById(*game, 2).currentState, CGameCombinationLock_7::kPressed) << "pressed during the clip";
    RunWhile([&] { return game->Phase() == CGameCombinationLock_7::kClipPlays; });
    EXPECT_FALSE(game->HoldsClip(game->IndexOf(&ById(*game, 5)))) << "the clip is given back at its end";
    EXPECT_EQ(ById(*game, 5).currentState, CGameCombinationLock_7::kDone);
    // The wait ends when the phase leaves the clip, and that is already the opened phase, one
    // update ahead of the flag.
    PressAndWait(*game, 2);
    EXPECT_EQ(game->Phase(), CGameCombinationLock_7::kOpened);
    EXPECT_FALSE(game->IsSolved());
    Frames(1);
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(ClipSequenceLockTest, ResetStopsAndGivesBackARunningClip)
{
    auto game = Opened(Lock("5|2"));
    // The difference from this count shows that one press holds one clip and that Reset gives it
    // back without waiting for its end.
    const size_t before = g_MovieManager.LiveCount();
    ClickOn(ById(*game, 5));
    ASSERT_EQ(g_MovieManager.LiveCount(), before + 1);
    game->Reset();
    EXPECT_EQ(g_MovieManager.LiveCount(), before);
    EXPECT_FALSE(game->HoldsClip(game->IndexOf(&ById(*game, 5))));
    EXPECT_EQ(game->Phase(), CGameCombinationLock_7::kWaiting);
    EXPECT_EQ(game->Code().Progress(), 0u);
    // Button 5 was done after its right press; Reset takes that look away together with the
    // progress.
    EXPECT_EQ(ById(*game, 5).currentState, 1);
}

TEST_F(ClipSequenceLockTest, ItSavesNoProgressAndPlacesTheElementsFromPointsReadBack)
{
    auto game = Opened(Lock("5|2"));
    PressAndWait(*game, 5);
    const std::string saved = Saved(game->Serialize());
    // The point list is empty although one right press was made, so nothing of the progress is
    // written.
    EXPECT_NE(saved.find("size=\"0\""), std::string::npos) << saved;
    bool read = false;
    auto again = Restored<CGameCombinationLock_7>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(again->Code().Progress(), 0u);
    EXPECT_EQ(Saved(again->Serialize()), saved);
    // Points go to the elements in their order. The one point moves the first element, button 2,
    // to x 7; button 4 has no point in the list and keeps its x of 60.
    EXPECT_TRUE(again->Deserialize("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"1\"><eng_vector x=\"7\" "
                                   "y=\"9\"/></eng_vec_array></Serialize>"));
    EXPECT_FLOAT_EQ(ById(*again, 2).position.x, 7.0f);
    EXPECT_FLOAT_EQ(ById(*again, 4).position.x, 60.0f);
}

} // namespace clip_sequence_lock_test
