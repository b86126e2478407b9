// The gallery's picture puzzle and word search as the demo data gives them, each played to its
// win by the solver of its type through the test hook's answers and the pointer, on the null
// backends; then its saved state survives save -> restore -> save.
#include "FrameworkFixture.h"

#include "app/TestHook.h"
#include "data/TSaveSubLocation.h"
#include "games/GameFactory.h"
#include "games/framework/CFindWords.h"
#include "games/framework/CPuzzleGame.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GameSolvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace gallery_games_test {

using framework_fixture::StageFlowLink;

namespace
{
// The game alone on the GUI frame driver: the hook's answers by a call, the pointer as the
// driver's mouse (design units), time as its frames.
class LoneGameController : public IGameController
{
public:
    explicit LoneGameController(GuiFrameDriver& driver) : driver(driver) {}
    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        return TSolverAnswer::Parse(AnswerTestHookQuestion(kind, argument));
    }
    void MoveTo(float x, float y) override
    {
        driver.MoveMouse(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    void Button(bool down) override
    {
        if (down)
            driver.ButtonDown();
        else
            driver.ButtonUp();
    }
    bool WaitUntil(const std::string&, const std::function<bool()>& done, const std::function<void()>& poke) override
    {
        for (int frame = 0; frame < 600; ++frame)
        {
            if (done())
                return true;
            if (poke && frame % 10 == 0)
                poke();
            driver.Frame(0.02f);
        }
        return done();
    }
    void Settle() override { driver.Frames(2, 0.02f); }
    std::string LastReport() override { return AnswerTestHookQuestion("state", ""); }

    GuiFrameDriver& driver;
};

class GalleryGamesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        g_MainGame = nullptr;
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // Plays the game of the type from the description to its win; its saved state afterwards.
    std::string PlayToWin(int type, const std::string& path, const std::vector<std::string>& params)
    {
        TGame desc;
        desc.n = 1;
        desc.game_type = type;
        desc.path = path;
        desc.game_params = params;
        StageFlowLink link;
        link.stages[desc.n] = 1;
        GuiFrameDriver driver(g_GuiManager);
        driver.Engine().Random_SetSeed(2026);
        std::unique_ptr<CBaseGame> game(CreateGameByType(type));
        EXPECT_NE(game, nullptr);
        if (!game)
            return std::string();
        game->SetDescription(&desc);
        game->SetParams(params);
        game->Start(&desc);
        game->Init();
        g_MainGame = game.get();
        driver.afterGuiUpdate = [&](float dt) {
            game->Update(dt);
            game->UpdateAlways(dt);
        };
        EXPECT_FALSE(game->IsWon()) << "the game starts unsolved";
        LoneGameController controller(driver);
        std::string why;
        EXPECT_TRUE(FindGameSolver(type)(controller, &why)) << why;
        EXPECT_TRUE(game->IsWon());
        TSaveSubLocation first;
        game->SaveState(first);
        driver.afterGuiUpdate = nullptr;
        g_MainGame = nullptr;
        game.reset();

        std::unique_ptr<CBaseGame> again(CreateGameByType(type));
        again->SetDescription(&desc);
        again->SetParams(params);
        TSaveSubLocation copy = first;
        copy.m_TextB = path;
        EXPECT_TRUE(again->RestoreFromSave(copy, false));
        again->Init();
        TSaveSubLocation second;
        again->SaveState(second);
        EXPECT_EQ(second.m_TextA, first.m_TextA);
        return first.m_TextA;
    }
};

TEST_F(GalleryGamesTest, TheSolverPlaysThePicturePuzzleToItsWin)
{
    ASSERT_NE(FindGameSolver(5), nullptr);
    const std::string saved = PlayToWin(5, "Data/Maps/Gallery/puzzle_gallery.xml", {"click_score:10"});
    EXPECT_NE(saved.find("<Serialize size=\"9\">"), std::string::npos);
}

TEST_F(GalleryGamesTest, TheSolverPlaysTheWordSearchToItsWin)
{
    ASSERT_NE(FindGameSolver(11), nullptr);
    const std::string saved =
        PlayToWin(11, "Data/Maps/Gallery/words_gallery.xml",
                  {"finds:na\xC3\xAFve#1|owl#1|bark#1|sea#1|caf\xC3\xA9#1", "find_count:5", "char_score:10"});
    EXPECT_NE(saved.find("<action>NA\xC3\x8FVE</action>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<action>CAF\xC3\x89</action>"), std::string::npos);
}
} // namespace

} // namespace gallery_games_test
