// The locker (type 33): five buttons (ids 1 to 5), a reset button (id 9) and a decoration (id 8),
// three presses, one solution leaving buttons 2 and 4 shown. Presses by a table (any order of the
// right three opens, any other three bring every button back after 700 ms of game time), the
// judgement waiting for the end of the movie with the pointer held on the pressed point, the
// reset button, solutions no press can reach, "max_count" 0 and a "step" past the lists (logged),
// and the shown elements saved, restored (the presses left follow) and refused where play never
// hides them.
#include "games/framework/StateGamesFixture.h"

#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "engine/engDesignMouse.h"
#include "games/mini/locks/CLocker.h"
#include "gui/CMovieManager.h"

#include "support/MovieDeclarations.h"

namespace locker_test {

using namespace state_games_fixture;

namespace
{
std::string Locker(const std::string& movie = "", int maxCount = 3, const std::string& step = "1",
                   const std::vector<std::string>& values = {"0", "1", "0", "1", "0"})
{
    std::vector<std::string> elements;
    for (int id = 1; id <= 5; ++id) {
        elements.push_back(Element(id, 60.0f * static_cast<float>(id), 40.0f,
                                   Tag("mutex", 1) + "<Animations>" + Tag("action", values[static_cast<size_t>(id - 1)]) +
                                       "</Animations>"));
    }
    elements.push_back(Element(9, 100.0f, 300.0f, Tag("mutex", 2)));
    elements.push_back(Element(8, 300.0f, 300.0f, Tag("mutex", 0)));
    return Description(elements, Tag("max_count", maxCount) + Tag("step", step) + Tag("fire_anim", movie) + "\n");
}

using TGame = Tiles<CLocker>;

std::vector<bool> Shown(TGame& game)
{
    std::vector<bool> shown;
    for (int id = 1; id <= 5; ++id)
        shown.push_back(game.GetElementById(id)->visible);
    return shown;
}
} // namespace

class LockerTest : public StateGamesTest
{
protected:
    void SetUp() override
    {
        StateGamesTest::SetUp();
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"press_movie"}));
    }
    void TearDown() override
    {
        StateGamesTest::TearDown();
        g_MovieManager.DestroyAll();
    }
    // A click on the element, then the movie played out and the pause after a restart waited.
    void PressAndWait(TGame& game, int id)
    {
        ClickOn(ById(game, id));
        RunWhile([&] { return game.MoviePlays(); });
        RunWhile([&] { return game.Paused(); });
    }
};

TEST_F(LockerTest, TheRightThreeInAnyOrderOpenAndAnyOtherThreeBringTheButtonsBack)
{
    struct TCase
    {
        std::vector<int> presses;
        bool solved;
        int left;
        std::vector<bool> shown;
    };
    const std::vector<bool> all(5, true);
    const TCase cases[] = {
        {{1, 3}, false, 1, {false, true, false, true, true}},
        {{1, 3, 5}, true, 3, all},
        {{5, 1, 3}, true, 3, all},
        {{1, 2, 3}, false, 3, all},
        {{1, 1, 3, 5}, true, 3, all}, // a hidden button takes no press
        {{1, 2, 3, 1, 3, 5}, true, 3, all},
    };
    for (const char* movie : {"", "press_movie"}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(movie) + " " + ::testing::PrintToString(c.presses));
            auto game = Started<CLocker>(Locker(movie));
            for (int id : c.presses)
                PressAndWait(*game, id);
            EXPECT_EQ(game->IsSolved(), c.solved);
            EXPECT_EQ(game->PressesLeft(), c.left);
            EXPECT_EQ(Shown(*game), c.shown);
        }
    }
}

TEST_F(LockerTest, TheLastPressIsJudgedAtTheMoviesEndWithThePointerHeldWhereItWasPressed)
{
    auto game = Started<CLocker>(Locker("press_movie"));
    PressAndWait(*game, 1);
    PressAndWait(*game, 3);
    ClickAt(ById(*game, 5).position.x, ById(*game, 5).position.y);
    ASSERT_TRUE(game->MoviePlays());
    EXPECT_TRUE(game->IsMidMove());
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(game->PressesLeft(), 1) << "counted at the movie's end";
    // The player moves away; the pointer is put back on the pressed point (the program's mouse:
    // a point set holds until the player moves again), and a press on a button meanwhile does
    // nothing.
    Engine* const engineBefore = g_Engine;
    g_Engine = &driver().Engine();
    SetDesignMouseSource(&::GetDesignMousePos, &::SetDesignMousePos);
    const std::unique_ptr<Engine*, void (*)(Engine**)> restore(new Engine*(engineBefore), [](Engine** before) {
        SetDesignMouseSource(nullptr);
        g_Engine = *before;
        ResetScreenLayout();
        delete before;
    });
    driver().MoveMouse(static_cast<int>(kField.x + 120.0f), static_cast<int>(kField.y + 40.0f));
    Frames(1, 0.05f);
    EXPECT_EQ(::GetDesignMousePos(), kField + engVector(300.0f, 40.0f));
    ClickOn(ById(*game, 2));
    EXPECT_TRUE(ById(*game, 2).visible);
    EXPECT_TRUE(RunWhile([&] { return game->MoviePlays(); }));
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(LockerTest, TheResetButtonBringsEveryButtonBackAndInputWaits)
{
    auto game = Started<CLocker>(Locker());
    PressAndWait(*game, 1);
    PressAndWait(*game, 2);
    ClickOn(ById(*game, 9));
    EXPECT_EQ(Shown(*game), std::vector<bool>(5, true));
    EXPECT_EQ(game->PressesLeft(), 3);
    EXPECT_EQ(ById(*game, 9).currentState, 3) << "its pressed look while input waits";
    ClickOn(ById(*game, 1));
    EXPECT_TRUE(ById(*game, 1).visible) << "within 700 ms of the restart";
    Frames(1, 0.7f);
    PressAndWait(*game, 1);
    EXPECT_FALSE(ById(*game, 1).visible);
    EXPECT_EQ(game->PressesLeft(), 2);
}

TEST_F(LockerTest, SolutionsNoPressReachesAndBadCountsAreLoggedAndNeverOpen)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* logged;
        int solutions;
    };
    const TCase cases[] = {
        {"max_count 0", Locker("", 0), "max_count", 1},
        {"max_count -2", Locker("", -2), "max_count", 1},
        {"step 0", Locker("", 3, "0"), "step", 0},
        {"step past the lists", Locker("", 3, "1e9"), "step", 1},
        {"an undeclared movie", Locker("no_such_movie"), "fire_anim", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CLocker>(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CLocker game_n="), std::string::npos);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(game->SolutionCount(), c.solutions);
        for (int id : {1, 3, 5})
            PressAndWait(*game, id);
        EXPECT_EQ(game->IsSolved(), std::string(c.what) == "an undeclared movie" || std::string(c.what) == "step past the lists");
    }
    // A button without the solution's entry cannot be hidden or shown by it.
    std::string lacking = Locker();
    const size_t at = lacking.find("<Animations><action>0</action></Animations>");
    ASSERT_NE(at, std::string::npos);
    lacking.replace(at, std::string("<Animations><action>0</action></Animations>").size(), "");
    auto game = Started<CLocker>(lacking);
    for (int id : {1, 3, 5})
        PressAndWait(*game, id);
    EXPECT_FALSE(game->IsSolved());
}

TEST_F(LockerTest, ShownElementsAreSavedRestoredWithThePressesLeftAndRefusedOffPlay)
{
    auto game = Started<CLocker>(Locker("press_movie"));
    PressAndWait(*game, 1);
    ClickOn(ById(*game, 3));
    ASSERT_TRUE(game->MoviePlays());
    // The save plays the movie out first: both presses are counted.
    const std::string saved = Saved(game->Serialize());
    EXPECT_FALSE(game->MoviePlays());
    EXPECT_EQ(game->PressesLeft(), 1);
    bool read = false;
    auto restored = Restored<CLocker>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(restored->PressesLeft(), 1);
    EXPECT_EQ(Shown(*restored), std::vector<bool>({false, true, false, true, true}));
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    PressAndWait(*restored, 5);
    EXPECT_TRUE(restored->IsSolved());

    const auto array = [](const std::vector<int>& values) {
        std::string text = "<?xml version=\"1.0\" ?><Serialize><int_array size=\"" + std::to_string(values.size()) + "\">";
        for (int v : values)
            text += "<param>" + std::to_string(v) + "</param>";
        return text + "</int_array></Serialize>";
    };
    struct TCase
    {
        const char* what;
        std::vector<int> values;
        const char* logged;
    };
    const TCase cases[] = {
        {"the reset button hidden", {1, 1, 1, 1, 1, 0, 1}, "no button"},
        {"four buttons hidden of three presses", {0, 0, 0, 0, 1, 1, 1}, "max_count"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = Started<CLocker>(Locker());
        NewLog();
        EXPECT_FALSE(fresh->Deserialize(array(c.values).c_str()));
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        EXPECT_EQ(Shown(*fresh), std::vector<bool>(5, true));
        EXPECT_EQ(fresh->PressesLeft(), 3);
    }
    // A short list restores what it holds: two values, one hidden.
    auto partial = Started<CLocker>(Locker());
    EXPECT_TRUE(partial->Deserialize(array({1, 0}).c_str()));
    EXPECT_EQ(partial->PressesLeft(), 2);
}

} // namespace locker_test
