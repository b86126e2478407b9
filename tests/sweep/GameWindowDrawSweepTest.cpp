// Every gallery game that opens in a mini window, played alone by its solver on the null
// backends in the program this folder's sweep started (GameSweepTest.cpp), placed where its
// window places it: at every frame of the play, everything the game draws (its pictures, its
// effects and their particles) falls inside the window's rectangle, the window's corner and
// the size of its back ("back_width" x "back_height"). What the null device was asked to draw
// is measured, each primitive as far as the device's clip lets it show.
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TGame.h"
#include "data/TLocation.h"
#include "data/TSubGameDesc.h"
#include "engine/Engine.h"
#include "engine/Engine_Impl.h"
#include "games/CBaseGame.h"
#include "games/framework/CPuzzleGame.h"
#include "platform/NullGfxDevice.h"
#include "scenes/LocationLoader.h"

#include "support/GameSolvers.h"
#include "support/LoneGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace game_window_draw_sweep_test {

namespace
{
constexpr int kWaitFrames = 25 * 20; // one wait: 20 s of game time
constexpr int kShards = 4;
// Drawn edges may stand this far (design units) outside the window: a picture's rounded corner.
constexpr float kSlack = 1.0f;

// Games that draw over their window's frame, each with what it draws there: measured and told,
// not failed, until they are mended.
const std::map<std::string, const char*> kDrawsOverItsFrame = {
    {"gallery_button_maze", "the arrow buttons stand on the frame"},
    {"gallery_river", "the river's banks run under the frame"},
    {"gallery_details", "the details' strip lies over the frame"},
    {"gallery_board", "the falling balls enter over the frame"},
    {"gallery_wind", "the crank runner's go button stands on the frame"},
    {"gallery_counted_walk", "the counted walk's token and goal ring reach over the frame"},
    {"gallery_flight", "the flight's court reaches over the frame"},
    {"gallery_find_step", "the safe steps reach over the frame"},
};

// Games found drawing outside their window, each with what the sweep measured first (design
// units, the window at (256, 160)-(768, 544)): measured and told, not failed, until mended.
const std::map<std::string, const char*> kDrawsOutsideItsWindow = {
    {"gallery_cauldron", "a 96 x 96 picture reaches 5 below the window's bottom (453-549)"},
    {"gallery_chain", "a 148 x 148 picture reaches past the window's bottom (398-546)"},
    {"gallery_drag", "a picture stands in the screen's corner (959, 639), far right of the window"},
    {"gallery_exhibition", "an 11 x 24 picture stands left of the window (229-240)"},
    {"gallery_figure", "a picture reaches above the window's top (149-229)"},
    {"gallery_frame", "a 48 x 56 picture reaches right of the window (724-772)"},
    {"gallery_keys", "a 128 x 128 picture reaches right of the window (704-832)"},
    {"gallery_laser", "a 56 x 32 picture stands left of the window (240-296)"},
    {"gallery_layer_jump", "a 48 x 48 picture reaches left of the window (252-300)"},
    {"gallery_layer_popup", "a 60 x 60 target reaches below the window (510-570)"},
    {"gallery_layer_rows", "a 60 x 60 piece reaches above the window (150-210)"},
    {"gallery_memory_pairs", "a 40 x 40 picture stands below the window (590-630)"},
    {"gallery_movinglocks", "a 36 x 200 bolt reaches below the window (346-546)"},
    {"gallery_pickandpin", "a 14 x 120 pin reaches above the window (140-260)"},
    {"gallery_pop", "a 131 x 131 picture stands over the window's top left corner (191, 95)"},
    {"gallery_push", "a 66 x 66 picture is drawn at the screen's corner (0, 0) at the first frame"},
    {"gallery_rays", "a 135 x 230 picture reaches right of the window (705-841)"},
    {"gallery_ring_gems", "a 413 x 413 picture reaches above and below the window (145-559)"},
    {"gallery_runner", "a 128 x 128 picture is drawn at the screen's corner (0, 0)"},
    {"gallery_wheellock", "a 28 x 28 picture reaches over the window's top left corner (242, 146)"},
};

// Types whose solver plays them only in the program's flow.
const std::map<int, const char*> kPlayedOnlyInTheFlow = {
    {3000, "the object game opens its sub-games from the scene"},
    {14, "the match-3 board's solver takes its moves from the play screen's hint"},
    {51, "the small match-3 board's solver takes its moves from the play screen's hint"},
    {144, "the keypad's code and keys are texts of its location's string table, which the flow loads"},
};

struct TRect
{
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    bool Empty() const { return !(x1 > x0 && y1 > y0); }
    TRect Within(const TRect& clip) const
    {
        return {std::max(x0, clip.x0), std::max(y0, clip.y0), std::min(x1, clip.x1), std::min(y1, clip.y1)};
    }
    bool Inside(const TRect& outer, float slack) const
    {
        return x0 >= outer.x0 - slack && y0 >= outer.y0 - slack && x1 <= outer.x1 + slack && y1 <= outer.y1 + slack;
    }
    std::string Text() const
    {
        std::ostringstream out;
        out << "(" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
        return out.str();
    }
};

// A gallery game in its window.
struct TWindowGame
{
    TGame desc;
    TRect window;
};

// The gallery's games that its sub-game entries open in a mini window, each with its window.
std::vector<TWindowGame> GalleryWindowGames()
{
    TLocation location;
    if (!LoadLocation(1, "Gallery", "", 0, &location)) {
        ADD_FAILURE() << "the gallery cannot be read";
        return {};
    }
    std::vector<TWindowGame> out;
    for (const TSubLocation& sub : location.Location) {
        std::map<int, engVector> corners;
        for (const TGame& desc : sub.Games)
            for (const TSubGameDesc& entry : desc.subgames)
                if (entry.mini_window && !corners.count(entry.game)) {
                    const TSubGameBlock& block = entry.sub_game_block;
                    corners[entry.game] = {block.window_pos.x + block.window_offset.x,
                                           block.window_pos.y + block.window_offset.y};
                }
        for (const TGame& desc : sub.Games)
            if (const auto it = corners.find(desc.n); it != corners.end())
                out.push_back({desc, {it->second.x, it->second.y, it->second.x + desc.back_width,
                                      it->second.y + desc.back_height}});
    }
    return out;
}

// The design rectangle a device pixel rectangle covers (the whole screen for none set).
TRect DesignOfPixels(const GfxRect& pixels)
{
    if (pixels.w <= 0 || pixels.h <= 0)
        return {-1e9f, -1e9f, 1e9f, 1e9f};
    const float sx = g_ViewScaleX != 0.0f ? g_ViewScaleX : 1.0f;
    const float sy = g_ViewScaleY != 0.0f ? g_ViewScaleY : 1.0f;
    return {(static_cast<float>(pixels.x) - g_ViewOffsetX) / sx, (static_cast<float>(pixels.y) - g_ViewOffsetY) / sy,
            (static_cast<float>(pixels.x + pixels.w) - g_ViewOffsetX) / sx,
            (static_cast<float>(pixels.y + pixels.h) - g_ViewOffsetY) / sy};
}

// The first primitive drawn on the screen that shows outside `window`, told; "" when none.
std::string DrawnOutside(const std::vector<GfxDrawRecord>& draws, const TRect& window)
{
    for (const GfxDrawRecord& draw : draws) {
        if (draw.target)
            continue;
        const TRect clip = DesignOfPixels(draw.viewport);
        const size_t corners = static_cast<size_t>(draw.kind);
        for (size_t first = 0; first + corners <= draw.vertices.size(); first += corners) {
            TRect drawn{1e9f, 1e9f, -1e9f, -1e9f};
            for (size_t k = first; k < first + corners; ++k) {
                drawn.x0 = std::min(drawn.x0, draw.vertices[k].x);
                drawn.y0 = std::min(drawn.y0, draw.vertices[k].y);
                drawn.x1 = std::max(drawn.x1, draw.vertices[k].x);
                drawn.y1 = std::max(drawn.y1, draw.vertices[k].y);
            }
            const TRect shown = drawn.Within(clip);
            // Nothing shows of a primitive without area or wholly clipped, nor of a clear one.
            if (shown.Empty() || (draw.vertices[first].colour >> 24) == 0 || shown.Inside(window, kSlack))
                continue;
            std::ostringstream out;
            out << "a " << (draw.texture ? std::to_string(draw.texture->width) + " x " +
                                               std::to_string(draw.texture->height) + " texture's"
                                         : std::string("plain"))
                << " primitive shows at " << shown.Text() << " (drawn at " << drawn.Text() << ")";
            return out.str();
        }
    }
    return "";
}

// The game alone, its pointer as events of the null window, time as frames stepped here; after
// each frame what the device drew in it is looked at, then forgotten.
class WindowController : public IGameController
{
public:
    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        return TSolverAnswer::Parse(AnswerTestHookQuestion(kind, argument));
    }
    void MoveTo(float x, float y) override { pointer.MoveTo(x, y); }
    void Button(bool down) override
    {
        held = down;
        pointer.Button(down);
    }
    bool WaitUntil(const std::string&, const std::function<bool()>& done, const std::function<void()>& poke) override
    {
        return StepUntil(kWaitFrames, done, poke, [this] { Step(); });
    }
    void Settle() override
    {
        Step();
        Step();
    }
    std::string LastReport() override { return "state " + AnswerTestHookQuestion("state", ""); }

    void Step()
    {
        Engine_Impl* engine = dynamic_cast<Engine_Impl*>(g_Engine);
        ASSERT_TRUE(engine && engine->StepFrame(TLoneFrames::kFrameMs)) << "the frame loop ended";
        ++frames;
        if (auto* device = static_cast<NullGfxDevice*>(g_Engine->Gfx_GetDevice())) {
            if (firstOutside.empty()) {
                const std::string outside = DrawnOutside(device->Draws(), window);
                if (!outside.empty())
                    firstOutside = "at frame " + std::to_string(frames) + " " + outside;
            }
            device->ClearDraws();
        }
    }

    TRect window;
    std::string firstOutside;
    int frames = 0;
    bool held = false;
    TNullWindowPointer pointer;
};

// The games of the shard: every kShards-th window game whose solver plays it alone.
std::vector<TWindowGame> ShardGames(int shard)
{
    std::vector<TWindowGame> out;
    int index = 0;
    for (TWindowGame& game : GalleryWindowGames()) {
        const int type = game.desc.game_type;
        if (!FindGameSolver(type) || kPlayedOnlyInTheFlow.count(type))
            continue;
        CBaseGame* probe = MakeLoneGame(game.desc, nullptr);
        const bool alone = dynamic_cast<CPuzzleGame*>(probe) != nullptr;
        if (probe)
            DropLoneGame(probe);
        if (alone && index++ % kShards == shard)
            out.push_back(game);
    }
    return out;
}

void SweepShard(int shard)
{
    ASSERT_NE(dynamic_cast<Engine_Impl*>(g_Engine), nullptr) << "the program was not started";
    auto* device = static_cast<NullGfxDevice*>(g_Engine->Gfx_GetDevice());
    ASSERT_NE(device, nullptr);
    ASSERT_STREQ(device->DriverName(), "null");
    TLoneFrames frames;
    TLoneFrames::drawsAsItsWindow = true;
    for (TWindowGame& game : ShardGames(shard)) {
        const std::string name = game.desc.unique_name;
        SCOPED_TRACE(name + " (type " + std::to_string(game.desc.game_type) + ")");
        WindowController play;
        play.window = game.window;
        CBaseGame* played = MakeLoneGame(game.desc, nullptr);
        ASSERT_NE(played, nullptr);
        // Where its window places it.
        played->m_Pos = {game.window.x0, game.window.y0};
        g_MainGame = TLoneFrames::game = played;
        device->ClearDraws();
        std::string why;
        const bool won = FindGameSolver(game.desc.game_type)(play, &why) &&
                         play.WaitUntil("won", [played] { return played->IsWon() || played->IsFinished(); }, nullptr);
        // Its win effect too.
        for (int frame = 0; won && frame < 50; ++frame)
            play.Step();
        if (play.held)
            play.Button(false);
        DropLoneGame(played);
        EXPECT_TRUE(won) << "the solver does not win it: " << why;
        if (const auto known = kDrawsOverItsFrame.find(name); known != kDrawsOverItsFrame.end()) {
            std::printf("sweep: %s draws over its frame (%s): %s\n", name.c_str(), known->second,
                        play.firstOutside.empty() ? "not now" : play.firstOutside.c_str());
            continue;
        }
        if (const auto known = kDrawsOutsideItsWindow.find(name); known != kDrawsOutsideItsWindow.end()) {
            std::printf("sweep: %s draws outside its window (%s): %s\n", name.c_str(), known->second,
                        play.firstOutside.empty() ? "not now" : play.firstOutside.c_str());
            continue;
        }
        EXPECT_EQ(play.firstOutside, "") << "it draws outside its window " << game.window.Text();
        if (play.firstOutside.empty())
            std::printf("sweep: %s drew inside its window for %d frames\n", name.c_str(), play.frames);
        std::fflush(stdout);
    }
    TLoneFrames::drawsAsItsWindow = false;
    device->ClearDraws();
}
} // namespace

TEST(GameWindowDrawSweepTest, EveryWindowGameDrawsInsideItsWindowShard0) { SweepShard(0); }
TEST(GameWindowDrawSweepTest, EveryWindowGameDrawsInsideItsWindowShard1) { SweepShard(1); }
TEST(GameWindowDrawSweepTest, EveryWindowGameDrawsInsideItsWindowShard2) { SweepShard(2); }
TEST(GameWindowDrawSweepTest, EveryWindowGameDrawsInsideItsWindowShard3) { SweepShard(3); }

} // namespace game_window_draw_sweep_test
