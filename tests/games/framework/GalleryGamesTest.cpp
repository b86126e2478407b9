// The gallery's picture puzzle and word search as the demo data gives them, each played to its
// win by the solver of its type through the test hook's answers and the pointer, on the null
// backends; then its saved state survives save -> restore -> save. The boards that fill their
// mini window are played so too, and every frame of the play draws the pictures of each inside
// the window's frame.
#include "FrameworkFixture.h"

#include "app/TestHook.h"
#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/TEngineTexture.h"
#include "games/GameFactory.h"
#include "games/framework/CFindWords.h"
#include "games/framework/CPuzzleGame.h"
#include "games/framework/CTemplateMiniGame.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GameSolvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gallery_games_test {

using framework_fixture::DrivenEngine;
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

    // What a frame of a play shows the test: the device's draws of the game alone, after the
    // frame's update, and the textures of the game's elements' looks.
    using TDrawnFrame = std::function<void(const std::vector<GfxDrawRecord>&, const std::set<const GfxTexture*>&)>;

    // The game of the description made, played to its win by its solver (each frame shown to
    // `drawn` when given) and destroyed; its saved state at the win.
    static TSaveSubLocation Win(TGame& desc, const TDrawnFrame& drawn = nullptr)
    {
        StageFlowLink link;
        link.stages[desc.n] = 1;
        DrivenEngine engine;
        GuiFrameDriver& driver = engine.driver;
        driver.Engine().Random_SetSeed(2026);
        TSaveSubLocation saved;
        std::unique_ptr<CBaseGame> game(CreateGameByType(desc.game_type));
        EXPECT_NE(game, nullptr);
        if (!game)
            return saved;
        game->SetDescription(&desc);
        game->SetParams(desc.game_params);
        game->Start(&desc);
        game->Init();
        g_MainGame = game.get();
        driver.afterGuiUpdate = [&](float dt) {
            game->Update(dt);
            game->UpdateAlways(dt);
            if (!drawn || !driver.Engine().Gfx_BeginScene(nullptr))
                return;
            engine.device.ClearDraws();
            game->Render();
            driver.Engine().Gfx_CloseScene();
            // Taken after the draws: a file's pixels reach the device at its first draw.
            std::set<const GfxTexture*> own;
            if (auto* mini = dynamic_cast<CTemplateMiniGame*>(game.get()))
                for (const TSpriteStates& e : mini->Elements())
                    for (const CSprite* look : e.statesSprites)
                        if (look && look->GetTexture() && look->GetTexture()->deviceTexture)
                            own.insert(look->GetTexture()->deviceTexture);
            drawn(engine.device.Draws(), own);
        };
        EXPECT_FALSE(game->IsWon()) << "the game starts unsolved";
        LoneGameController controller(driver);
        std::string why;
        EXPECT_TRUE(FindGameSolver(desc.game_type)(controller, &why)) << why;
        EXPECT_TRUE(game->IsWon());
        game->SaveState(saved);
        driver.afterGuiUpdate = nullptr;
        g_MainGame = nullptr;
        return saved;
    }

    static TGame Description(int type, const std::string& path, const std::vector<std::string>& params)
    {
        TGame desc;
        desc.n = 1;
        desc.game_type = type;
        desc.path = path;
        desc.game_params = params;
        return desc;
    }

    // Plays the game of the type from the description to its win; its saved state afterwards.
    std::string PlayToWin(int type, const std::string& path, const std::vector<std::string>& params)
    {
        TGame desc = Description(type, path, params);
        const TSaveSubLocation first = Win(desc);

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

// The boards that covered their mini window's frame, by type and description.
struct TWindowBoard
{
    int type;
    const char* description;
};
const TWindowBoard kWindowBoards[] = {
    {215, "button_maze_gallery"}, {171, "river_gallery"},        {160, "details_gallery"},
    {99, "board_gallery"},        {132, "wind_gallery"},         {211, "counted_walk_gallery"},
    {239, "fly_gallery"},         {226, "find_step_gallery"},
};

// The mini window's inside on the design screen: its place (the gallery's "window_pos") and size,
// less the gold frame of its back.
constexpr float kInsideLeft = 256.0f + 10.0f;
constexpr float kInsideTop = 160.0f + 10.0f;
constexpr float kInsideRight = 256.0f + 512.0f - 10.0f;
constexpr float kInsideBottom = 160.0f + 384.0f - 10.0f;

TEST_F(GalleryGamesTest, TheBoardsInMiniWindowsDrawTheirPicturesInsideTheFrameThroughoutTheirPlay)
{
    for (const TWindowBoard& board : kWindowBoards)
    {
        SCOPED_TRACE(board.description);
        ASSERT_NE(FindGameSolver(board.type), nullptr);
        int frames = 0;
        int pictures = 0;
        std::string past;
        const auto look = [&](const std::vector<GfxDrawRecord>& draws, const std::set<const GfxTexture*>& own) {
            ++frames;
            for (const GfxDrawRecord& draw : draws)
            {
                if (!own.count(draw.texture))
                    continue;
                pictures += draw.count;
                for (const GfxVertex& v : draw.vertices)
                    if (past.empty() && (v.x < kInsideLeft - 0.01f || v.y < kInsideTop - 0.01f ||
                                         v.x > kInsideRight + 0.01f || v.y > kInsideBottom + 0.01f))
                    {
                        char where[96];
                        std::snprintf(where, sizeof where, "frame %d: a picture's corner at (%.1f, %.1f)", frames,
                                      static_cast<double>(v.x), static_cast<double>(v.y));
                        past = where;
                    }
            }
        };
        TGame desc = Description(board.type, std::string("Data/Maps/Gallery/") + board.description + ".xml", {});
        Win(desc, look);
        EXPECT_GT(pictures, frames) << "the game's pictures are drawn";
        EXPECT_EQ(past, "") << "drawn past the window's frame";
    }
}
} // namespace

} // namespace gallery_games_test
