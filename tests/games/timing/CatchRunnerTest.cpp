// Catching the runners, a field at (100, 100): the runner stands at (x, 50) (speed 0) and the
// zones of the levels span x from 100 to 150; no movie is declared, so every movie step is
// skipped:
// - a catch exactly on a zone's or a rectangle's edge misses, by a table for both games;
// - a declared level or failure movie plays where its element puts it, in its phase, and is
//   let go once it has ended;
// - the press is level-sensitive from the first frame (no delay, no edge);
// - a game ends when no next level exists, by a table: the movie list's length, the zones
//   without a movie list, a last runner without a movie, "accept_good_state";
// - the level display and the pieces shown by level; the runner back and forth; a dialog
//   stops everything;
// - each restore, and bad descriptions.
#include "TimingFixture.h"

#include "data/TSaveSubLocation.h"
#include "games/mini/timing/CCatchRunner.h"
#include "games/mini/timing/CCatchRunner_2.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"

namespace catch_runner_test {

using namespace timing_fixture;

namespace
{
// The target lies straight below the start, so x stays fixed while the runner moves and only y
// changes. This element carries no speed of its own: the zone's speed drives it, and with a zone
// of speed 0 it rests at y 50.
std::string Runner(float x, const std::string& extra = "")
{
    return Element(CCatchRunner::kRunnerId, 1, "square", x, 50, Point("need_position", x, 400) + extra);
}

// The zone starts at x 100 and is 50 long, which gives the span 100 to 150. Its id is the base
// plus the level, so levels 1 and 2 are elements 301 and 302.
std::string Zone(int level, float speed = 0)
{
    return Element(CCatchRunner::kZoneIdBase + level, CCatchRunner::kZoneMutex, "square", 100, 200,
                   "<min_length>50</min_length><speed>" + Num(speed) + "</speed>");
}

// The length of the list matters, not its names: it sets how many levels the game has, while the
// undeclared name makes each movie step end at once.
std::string Movies(int count)
{
    std::string list = "<Animations size=\"" + std::to_string(count) + "\">";
    for (int i = 0; i < count; ++i)
        list += "<action>timing_test_no_movie</action>";
    return "<Sprite>" + Tag("id", CCatchRunner::kMoviesId) + list + "</Animations></Sprite>\n";
}

std::string Failure()
{
    return "<Sprite>" + Tag("id", CCatchRunner::kFailureId) + "<movie>timing_test_no_failure</movie></Sprite>\n";
}

// Five looks: index 0, then two groups of two as "sequence" says. Level 1 starts at index 1 and
// level 2 at (2 - 1) * 2 + 1 = 3.
std::string Display()
{
    return Element(CCatchRunner::kDisplayId, 0, "square", 400, 300, Tag("sequence", 2), {"look_a", "look_a", "look_b", "look_a", "look_b"});
}

// Runner L of the second game at (x, 50) with its rectangle (100, 0) - (150, 100); unless `extra`
// lists the pieces of its level, it shows itself alone.
std::string Runner2(int level, float x, const std::string& extra = "")
{
    const int id = CCatchRunner_2::kRunnerIdBase + level;
    // A list in `extra` replaces the default one, so it has to name the runner's own id as well if
    // the runner is to be seen, as the lists with 101 and 102 below do.
    const std::string shown = extra.find("vector_int") == std::string::npos
                                  ? "<vector_int size=\"1\">" + Tag("param", id) + "</vector_int>"
                                  : std::string();
    // With speed 0 the runner stays at y 50, well inside the rectangle's 0 to 100, so x alone
    // decides whether a catch counts.
    return Element(id, CCatchRunner_2::kPieceMutex, "square", x, 50,
                   Point("need_position", x, 400) + "<speed>0</speed>" + Point("particle_fx_delta", 100, 0) +
                       Point("particle_fx_highlight_delta", 150, 100) + shown + extra);
}

class CatchRunnerTest : public CollectTest
{
protected:
    // The button held on the design point for one frame, then released.
    void Catch(float x, float y = 150)
    {
        // The button is down for a single frame because the game reads its level, not its edge: a
        // second held frame could catch again. The frame after the release also ends a failure
        // that has no movie, so a test that wants to see that phase must step the frames itself.
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
};

TEST_F(CatchRunnerTest, ACatchOnTheEdgeOfTheZoneOrTheRectangleMisses)
{
    struct Case
    {
        float x;
        bool inside;
    };
    // Both bounds are exclusive: 100 and 150 are the edges themselves and miss, 101 and 149 are
    // the nearest whole positions that count.
    const Case cases[] = {{99, false}, {100, false}, {101, true}, {125, true}, {149, true}, {150, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("runner at x " + Num(c.x));
        {
            // Two zones and two movies, so that a good catch at level 1 leads to level 2 instead
            // of ending the game.
            auto game = Started<Painted<CCatchRunner>>(Description({Runner(c.x), Zone(1), Zone(2), Movies(2), Failure()}));
            // The field's offset of 100 is added to both coordinates: a runner at (99, 50) is
            // pressed at (199, 150). The pointer is on the runner in every case, so a miss comes
            // from the zone alone.
            driver().MoveMouse(static_cast<int>(100 + c.x), 150);
            driver().ButtonDown();
            driver().Frame();
            // Checked while the button is still down, since the lost phase is gone one frame later
            // when no movie plays.
            EXPECT_EQ(game->m_Level, c.inside ? 2 : 1);
            EXPECT_EQ(game->m_Phase, c.inside ? CCatchRunner::kPlay : CCatchRunner::kLost);
            driver().ButtonUp();
            driver().Frame();
            EXPECT_EQ(game->m_Phase, CCatchRunner::kPlay) << "a failure without its movie is over at once";
            driver().afterGuiUpdate = nullptr;
        }
        {
            auto game = Started<Painted<CCatchRunner_2>>(Description({Runner2(1, c.x), Runner2(2, c.x), Failure()}));
            // Both frames of Catch() have passed by the next check, so the level is what tells a
            // hit from a miss here.
            Catch(100 + c.x);
            EXPECT_EQ(game->m_Level, c.inside ? 2 : 1) << "the second game";
            driver().afterGuiUpdate = nullptr;
        }
    }
    EXPECT_NE(Log().find("\"timing_test_no_movie\" is no movie; its step is skipped"), std::string::npos) << Log();
}

TEST_F(CatchRunnerTest, ADeclaredMoviePlaysWhereItsElementPutsItAndIsLetGoOnceItHasEnded)
{
    // A life of 0.3 s outlasts the two frames of Catch(), so the movie can be examined while it
    // plays, and ends well within the 100 frames allowed below.
    const std::string scene = folder.Write("short.xml", "<Scene><fast_stop>1</fast_stop><life_time>0.3</life_time><Layers>"
                                                        "<Layer><life_time>0.3</life_time></Layer></Layers></Scene>");
    const std::string declared = folder.Write("declared.xml", "<Movies><Movies_array><Movie><Name>timing_test_short</Name><Dir>" +
                                                                  scene + "</Dir></Movie></Movies_array></Movies>");
    // Stops the test here on failure: without the declaration the movie steps would be skipped and
    // no case could find its movie.
    ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
    struct Case
    {
        const char* what;
        bool second;
        float x; // of the runner: caught inside or outside
        int phase;
        engVector at; // of the movie while it plays
        int level;    // once it has ended
    };
    // The runner at 125 is caught inside and wins the level, the one at 99 is caught outside and
    // fails. The two positions differ, so a movie placed by the wrong element would show.
    const Case cases[] = {
        {"the level movie at the movie list's position", false, 125, CCatchRunnerBase::kWonLevel, engVector(60, 70), 2},
        {"the failure movie at its element's position", true, 99, CCatchRunnerBase::kLost, engVector(30, 40), 1},
    };
    const std::string movies = "<Sprite>" + Tag("id", CCatchRunner::kMoviesId) + Point("position", 60, 70) +
                               "<Animations size=\"2\"><action>timing_test_short</action><action>timing_test_short</action>"
                               "</Animations></Sprite>\n";
    const std::string failure = "<Sprite>" + Tag("id", CCatchRunner::kFailureId) + Point("position", 30, 40) +
                                "<movie>timing_test_short</movie></Sprite>\n";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Held by the base class, since phase, level and movie are read the same way for both
        // games.
        std::unique_ptr<CCatchRunnerBase> game;
        if (c.second)
            game = Started<Painted<CCatchRunner_2>>(Description({Runner2(1, c.x), Runner2(2, c.x), failure}));
        else
            game = Started<Painted<CCatchRunner>>(Description({Runner(c.x), Zone(1), Zone(2), movies, failure}));
        Catch(100 + c.x);
        EXPECT_EQ(game->m_Phase, c.phase);
        CLayeredMovie* movie = g_MovieManager.FindMovie("timing_test_short");
        ASSERT_NE(movie, nullptr);
        // The game must hold the very object the manager lists, not a second movie of the same
        // name.
        EXPECT_EQ(movie, game->m_Movie);
        EXPECT_TRUE(movie->IsStarted());
        EXPECT_EQ(movie->position.x, c.at.x);
        EXPECT_EQ(movie->position.y, c.at.y);
        EXPECT_EQ(game->m_Level, 1) << "the level waits for its movie";
        // The count bounds the wait: a movie that never ended would fail the checks below rather
        // than hang the test.
        for (int frame = 0; frame < 100 && game->m_Phase == c.phase; ++frame)
            driver().Frame();
        EXPECT_EQ(game->m_Phase, CCatchRunnerBase::kPlay);
        EXPECT_EQ(game->m_Level, c.level);
        EXPECT_EQ(game->m_Movie, nullptr);
        EXPECT_EQ(g_MovieManager.FindMovie("timing_test_short"), nullptr) << "its one reference let go";
        driver().afterGuiUpdate = nullptr;
    }
    // The manager is global, so a declaration left behind would make movie steps play in tests
    // that rely on them being skipped.
    g_MovieManager.DestroyAll();
    g_MovieManager.LoadDeclarationsFrom(folder.File("none.xml").c_str()); // no movie left declared
}

TEST_F(CatchRunnerTest, AGameEndsWhenNoNextLevelExists)
{
    struct Case
    {
        const char* what;
        bool second;
        std::vector<std::string> elements;
        int catches;
    };
    // A movie list outranks the zones: two movies end the game after level 2 although zone 3
    // exists. Without a list the zones must follow without a gap: after 1 and 2 there is no 3, so
    // zone 4 is never reached.
    const Case cases[] = {
        {"two movies, two levels", false, {Runner(125), Zone(1), Zone(2), Zone(3), Movies(2)}, 2},
        {"one movie, one level", false, {Runner(125), Zone(1), Zone(2), Movies(1)}, 1},
        {"no movie list: the zones that follow one another", false, {Runner(125), Zone(1), Zone(2), Zone(4)}, 2},
        {"the last runner without a movie", true, {Runner2(1, 125), Runner2(2, 125)}, 2},
        {"the runner that accepts ends it", true,
         {Runner2(1, 125, "<accept_good_state>1</accept_good_state>"), Runner2(2, 125)}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CCatchRunnerBase> game;
        if (c.second)
            game = Started<Painted<CCatchRunner_2>>(Description(c.elements));
        else
            game = Started<Painted<CCatchRunner>>(Description(c.elements));
        // All catches but the last, so the game can be seen still unwon right before the one that
        // ends it. With one catch expected the loop does not run.
        for (int i = 1; i < c.catches; ++i)
            Catch(225);
        EXPECT_FALSE(game->IsWon());
        Catch(225);
        EXPECT_EQ(game->m_Phase, CCatchRunnerBase::kFinished);
        EXPECT_TRUE(game->IsWon());
        EXPECT_TRUE(game->IsFinished());
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CatchRunnerTest, TheButtonHeldOnTheRunnerCatchesFromTheFirstFrameAndAgainAfterAFailure)
{
    // At x 99 the runner is just outside the zone, so each catch fails, and the level stays at 1
    // through all three frames.
    auto game = Started<Painted<CCatchRunner>>(Description({Runner(99), Zone(1), Zone(2), Movies(2), Failure()}), false);
    driver().MoveMouse(199, 150);
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CCatchRunner::kLost) << "taken without a start delay";
    // The failure has no movie and takes up this one frame. Play resumes at its end, so the held
    // button counts again only in the next.
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CCatchRunner::kPlay);
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CCatchRunner::kLost) << "still held: caught again in the first frame of play";
}

TEST_F(CatchRunnerTest, TheLevelShowsItsZoneItsDisplayAndItsPieces)
{
    {
        // The speeds differ, so the factor shows which zone is in force. The runner now moves, but
        // only in y: its x of 125 stays within the zone, and the catch comes before it has left
        // the pointer.
        auto game = Started<Painted<CCatchRunner>>(Description({Runner(125), Zone(1, 2), Zone(2, 5), Movies(2), Display()}));
        EXPECT_TRUE(game->E(301).visible);
        EXPECT_FALSE(game->E(302).visible);
        EXPECT_FLOAT_EQ(game->m_SpeedFactor, 2.0f) << "the zone's speed drives the runner";
        EXPECT_EQ(game->E(1).currentState, 1);
        Catch(225);
        EXPECT_FALSE(game->E(301).visible);
        EXPECT_TRUE(game->E(302).visible);
        EXPECT_FLOAT_EQ(game->m_SpeedFactor, 5.0f);
        EXPECT_EQ(game->E(1).brush, 2);
        EXPECT_EQ(game->E(1).currentState, 3) << "state 1 of the second group of two";
        // Reset has to undo the whole level change: the number, the visible zone and the display's
        // look.
        game->Reset();
        EXPECT_EQ(game->m_Level, 1);
        EXPECT_TRUE(game->E(301).visible);
        EXPECT_EQ(game->E(1).currentState, 1);
        driver().afterGuiUpdate = nullptr;
    }
    // The numbers are crossed on purpose: level 1 shows piece 12 and level 2 piece 11, so the
    // pieces can only come from each runner's list.
    auto game = Started<Painted<CCatchRunner_2>>(Description(
        {Runner2(1, 125, "<vector_int size=\"2\"><param>101</param><param>12</param></vector_int>"),
         Runner2(2, 125, "<vector_int size=\"2\"><param>102</param><param>11</param></vector_int>"),
         Element(11, 100, "square", 400, 250, ""), Element(12, 100, "square", 500, 250, "")}));
    EXPECT_TRUE(game->E(12).visible);
    EXPECT_FALSE(game->E(11).visible);
    EXPECT_FALSE(game->E(102).visible);
    Catch(225);
    EXPECT_EQ(game->Runner(), &game->E(102));
    EXPECT_TRUE(game->E(11).visible);
    EXPECT_FALSE(game->E(12).visible);
    EXPECT_FALSE(game->E(101).visible);
}

TEST_F(CatchRunnerTest, TheRunnerGoesBackAndForthAndADialogStopsEverything)
{
    // A near target, y 90 instead of 400, lets the runner arrive and turn within the 60 frames
    // below.
    auto game = Started<Painted<CCatchRunner>>(
        Description({Element(CCatchRunner::kRunnerId, 1, "square", 125, 50, Point("need_position", 125, 90)), Zone(1, 3)}));
    float highest = 0.0f;
    bool back = false;
    for (int i = 0; i < 60; ++i)
    {
        driver().Frame();
        highest = std::max(highest, game->E(101).position.y);
        // The turn counts only once y has been exactly 90, so the runner must land on its target
        // and not step past it.
        back = back || (highest == 90.0f && game->E(101).position.y < 90.0f);
    }
    EXPECT_FLOAT_EQ(highest, 90.0f);
    EXPECT_TRUE(back) << "it turns at its target";

    CXDialog modal;
    // The list is global and holds a pointer to a local object, so it has to be emptied before
    // this test returns.
    g_ModalDialogs.push_back(&modal);
    const engVector before = game->E(101).position;
    // The press is on the runner, and its x of 125 is in the zone. There is no level 2, so a catch
    // taken here would finish the game; a phase still at kPlay proves the press was ignored.
    driver().MoveMouse(static_cast<int>(before.x + 100), static_cast<int>(before.y + 100));
    driver().ButtonDown();
    driver().Frames(5);
    EXPECT_FLOAT_EQ(game->E(101).position.y, before.y);
    EXPECT_EQ(game->m_Phase, CCatchRunner::kPlay);
    g_ModalDialogs.clear();
}

TEST_F(CatchRunnerTest, NothingIsRestoredAndTheGameStaysAsLoaded)
{
    auto game = Started<Painted<CCatchRunner>>(Description({Runner(125), Zone(1), Zone(2), Movies(2)}));
    Catch(225);
    ASSERT_EQ(game->m_Level, 2);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("int_array"), std::string::npos);
    // Even the text the game has just written is refused. The buffer belongs to the caller, who
    // frees it with delete[].
    EXPECT_FALSE(game->Deserialize(text));
    delete[] text;
    EXPECT_EQ(game->m_Level, 2) << "a refused text changes nothing";

    TSaveSubLocation record;
    record.m_TextB = desc.path;
    record.m_SceneText3 = "<?xml version=\"1.0\" ?><Serialize><int_array size=\"1\"><param>2</param></int_array></Serialize>";
    // Unlike the refused Deserialize above, which left level 2 in place, this call also returns
    // false but puts the game back to level 1. The 2 in the record is not taken over.
    EXPECT_FALSE(game->RestoreFromSave(record, false));
    EXPECT_EQ(game->m_Level, 1) << "as loaded";
    EXPECT_TRUE(game->E(301).visible);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(CatchRunnerTest, MissingOrDoubledElementsAreLoggedAndNothingBreaks)
{
    {
        // Several faults at once: no runner, zone 1 and the display twice, and a second movie that
        // calls for a level 2 without a zone.
        auto game = Started<Painted<CCatchRunner>>(Description({Zone(1), Zone(1), Movies(2), Display(), Display()}));
        Catch(225);
        driver().Frames(3);
        EXPECT_FALSE(game->IsWon());
        const std::string log = Log();
        EXPECT_NE(log.find("CCatchRunner game_n=9: the description has no runner (id 101)"), std::string::npos) << log;
        EXPECT_NE(log.find("2 elements carry id 301"), std::string::npos) << log;
        // The semicolon closes the number; without it the text would also match longer ids that
        // begin with 1.
        EXPECT_NE(log.find("2 elements carry id 1;"), std::string::npos) << log;
        EXPECT_NE(log.find("level 2 has no zone (id 302)"), std::string::npos) << log;
        driver().afterGuiUpdate = nullptr;
    }
    {
        // A level without its zone is passed by a catch on the runner.
        auto game = Started<Painted<CCatchRunner>>(Description({Runner(40), Zone(2), Movies(2)}));
        // x 40 is outside the span of every zone, so the level can only have passed because level
        // 1 has no zone to test against.
        Catch(140);
        EXPECT_EQ(game->m_Level, 2);
        driver().afterGuiUpdate = nullptr;
    }
    {
        // The game begins at level 1 whatever runners exist. Runner 2 alone leaves nothing to
        // catch there, so it is never won.
        auto game = Started<Painted<CCatchRunner_2>>(Description({Runner2(2, 125)}));
        Catch(225);
        EXPECT_FALSE(game->IsWon());
        driver().afterGuiUpdate = nullptr;
    }
    // A listed piece that does not exist is logged and passed over; the runner itself still shows
    // and can be caught.
    auto game = Started<Painted<CCatchRunner_2>>(
        Description({Runner2(1, 125, "<vector_int size=\"2\"><param>101</param><param>77</param></vector_int>")}));
    Catch(225);
    EXPECT_TRUE(game->IsWon()) << "the last runner there is";
    const std::string log = Log();
    // This message stems from the block before, whose game had runner 2 only: Log() still holds
    // what earlier games of the test wrote.
    EXPECT_NE(log.find("no runner of level 1 (id 101)"), std::string::npos) << log;
    EXPECT_NE(log.find("level 1 shows element 77, which does not exist"), std::string::npos) << log;
}

} // namespace

} // namespace catch_runner_test
