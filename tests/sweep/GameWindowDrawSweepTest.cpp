// Every gallery game that opens in a mini window, played alone by its solver on the null
// backends in the program this folder's sweep started (GameSweepTest.cpp), placed where its
// window places it: at every frame of the play, everything the game draws (its pictures, its
// effects and their particles) falls inside the window's rectangle, the window's corner and
// the size of its back ("back_width" x "back_height"). What the null device was asked to draw
// is measured, each primitive as far as its picture shows (its clear margins left out) and the
// device's clip lets it. GAME_SWEEP_GAMES="NAME ..." plays only the games of those unique names
// (in the first shard).
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TGame.h"
#include "data/TLocation.h"
#include "data/TSubGameDesc.h"
#include "engine/Engine.h"
#include "engine/Engine_Impl.h"
#include "games/CBaseGame.h"
#include "games/framework/CFieldMiniGame.h"
#include "platform/NullGfxDevice.h"
#include "scenes/LocationLoader.h"

#include "support/GameSolvers.h"
#include "support/LoneFrameController.h"
#include "support/LoneGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace game_window_draw_sweep_test {

namespace
{
constexpr int kShards = 4;
// Drawn edges may stand this far (design units) outside the window: a picture's rounded corner.
constexpr float kSlack = 1.0f;

// Games still drawing outside their window, each with what the sweep measured first (design
// units, the window at (256, 160)-(768, 544)): told, not failed, until mended.
const std::map<std::string, const char*> kDrawsOutsideItsWindow = {};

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

// The texels of a static picture that show (alpha above 0) within a texel rectangle, by
// texture and rectangle: a picture's clear margins do not count as drawn.
class ShownTexels
{
public:
    // False when nothing of the rectangle shows; `shown` is the part that does (texel units).
    bool Within(const GfxTexture& texture, const TRect& texels, TRect* shown)
    {
        const int x0 = std::clamp(static_cast<int>(std::floor(texels.x0)), 0, texture.width);
        const int y0 = std::clamp(static_cast<int>(std::floor(texels.y0)), 0, texture.height);
        const int x1 = std::clamp(static_cast<int>(std::ceil(texels.x1)), 0, texture.width);
        const int y1 = std::clamp(static_cast<int>(std::ceil(texels.y1)), 0, texture.height);
        const TKey key{&texture, x0, y0, x1, y1};
        if (const auto it = m_Known.find(key); it != m_Known.end()) {
            *shown = it->second;
            return !shown->Empty();
        }
        const auto* pixels = reinterpret_cast<const uint32_t*>(texture.memory.data());
        TRect found{1e9f, 1e9f, -1e9f, -1e9f};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((pixels[static_cast<size_t>(y) * static_cast<size_t>(texture.width) + static_cast<size_t>(x)] >> 24) != 0) {
                    found.x0 = std::min(found.x0, static_cast<float>(x));
                    found.y0 = std::min(found.y0, static_cast<float>(y));
                    found.x1 = std::max(found.x1, static_cast<float>(x + 1));
                    found.y1 = std::max(found.y1, static_cast<float>(y + 1));
                }
        m_Known[key] = found;
        *shown = found;
        return !found.Empty();
    }
    // Whether the texture's pixels can be read: a static picture of 32-bit texels in memory.
    static bool Readable(const GfxTexture* texture)
    {
        return texture && texture->usage == GfxTextureUsage::Static && texture->format == GfxPixelFormat::A8R8G8B8 &&
               texture->width > 0 && texture->height > 0 &&
               texture->memory.size() == static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4u;
    }

private:
    struct TKey
    {
        const GfxTexture* texture;
        int x0, y0, x1, y1;
        bool operator<(const TKey& o) const
        {
            return std::tie(texture, x0, y0, x1, y1) < std::tie(o.texture, o.x0, o.y0, o.x1, o.y1);
        }
    };
    std::map<TKey, TRect> m_Known;
};

// Where a primitive's picture shows: the corners of the part of its texture that shows, mapped
// through the primitive's texture coordinates (the picture may be turned); the whole primitive
// without a readable texture. False when nothing of it shows.
bool ShownPart(const GfxDrawRecord& draw, size_t first, size_t corners, ShownTexels& texels, TRect* out)
{
    const GfxVertex* v = &draw.vertices[first];
    TRect drawn{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t k = 0; k < corners; ++k) {
        drawn.x0 = std::min(drawn.x0, v[k].x);
        drawn.y0 = std::min(drawn.y0, v[k].y);
        drawn.x1 = std::max(drawn.x1, v[k].x);
        drawn.y1 = std::max(drawn.y1, v[k].y);
    }
    *out = drawn;
    if (corners < 3 || !ShownTexels::Readable(draw.texture))
        return true;
    // The affine map from texture coordinates to the screen, from the first three corners.
    const float du1 = v[1].tx - v[0].tx, dv1 = v[1].ty - v[0].ty;
    const float du2 = v[2].tx - v[0].tx, dv2 = v[2].ty - v[0].ty;
    const float det = du1 * dv2 - du2 * dv1;
    if (std::fabs(det) < 1e-9f)
        return true;
    const auto at = [&](float u, float w) {
        const float a = ((u - v[0].tx) * dv2 - (w - v[0].ty) * du2) / det;
        const float b = ((w - v[0].ty) * du1 - (u - v[0].tx) * dv1) / det;
        return std::pair<float, float>(v[0].x + a * (v[1].x - v[0].x) + b * (v[2].x - v[0].x),
                                       v[0].y + a * (v[1].y - v[0].y) + b * (v[2].y - v[0].y));
    };
    const float w = static_cast<float>(draw.texture->width);
    const float h = static_cast<float>(draw.texture->height);
    TRect uv{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t k = 0; k < corners; ++k) {
        uv.x0 = std::min(uv.x0, v[k].tx * w);
        uv.y0 = std::min(uv.y0, v[k].ty * h);
        uv.x1 = std::max(uv.x1, v[k].tx * w);
        uv.y1 = std::max(uv.y1, v[k].ty * h);
    }
    TRect shown;
    if (!texels.Within(*draw.texture, uv, &shown))
        return false;
    shown = shown.Within(uv);
    TRect part{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [u, t] : {std::pair(shown.x0, shown.y0), std::pair(shown.x1, shown.y0), std::pair(shown.x1, shown.y1),
                               std::pair(shown.x0, shown.y1)}) {
        const auto [x, y] = at(u / w, t / h);
        part.x0 = std::min(part.x0, x);
        part.y0 = std::min(part.y0, y);
        part.x1 = std::max(part.x1, x);
        part.y1 = std::max(part.y1, y);
    }
    *out = part;
    return true;
}

// The first of the first `count` primitives drawn on the screen that shows outside `window`,
// told; "" when none.
std::string DrawnOutside(const std::vector<GfxDrawRecord>& draws, size_t count, const TRect& window, ShownTexels& texels)
{
    for (const GfxDrawRecord& draw : draws) {
        if (count-- == 0)
            break;
        if (draw.target)
            continue;
        const TRect clip = DesignOfPixels(draw.viewport);
        const size_t corners = static_cast<size_t>(draw.kind);
        for (size_t first = 0; first + corners <= draw.vertices.size(); first += corners) {
            // Nothing shows of a clear primitive.
            if ((draw.vertices[first].colour >> 24) == 0)
                continue;
            TRect drawn;
            if (!ShownPart(draw, first, corners, texels, &drawn))
                continue;
            const TRect shown = drawn.Within(clip);
            // Nor of one without area or wholly clipped.
            if (shown.Empty() || shown.Inside(window, kSlack))
                continue;
            std::ostringstream out;
            out << "a " << (draw.texture ? std::to_string(draw.texture->width) + " x " +
                                               std::to_string(draw.texture->height) + " texture's"
                                         : std::string("plain"))
                << " primitive shows at " << shown.Text();
            return out.str();
        }
    }
    return "";
}

// The game alone (time as frames stepped here); after each frame what the device drew in it is
// looked at, then forgotten.
class WindowController : public LoneFrameController
{
public:
    TRect window;
    ShownTexels texels;
    std::string firstOutside;
    // The device's draws of this frame that the game made (its open dialog is drawn after them).
    size_t gameDraws = 0;

    WindowController()
    {
        TLoneFrames::gameDrawn = [this] {
            if (auto* device = static_cast<NullGfxDevice*>(g_Engine->Gfx_GetDevice()))
                gameDraws = device->Draws().size();
        };
    }
    ~WindowController() override { TLoneFrames::gameDrawn = nullptr; }

protected:
    void AfterFrame() override
    {
        auto* device = static_cast<NullGfxDevice*>(g_Engine->Gfx_GetDevice());
        if (!device)
            return;
        if (firstOutside.empty()) {
            const std::string outside = DrawnOutside(device->Draws(), gameDraws, window, texels);
            if (!outside.empty())
                firstOutside = "at frame " + std::to_string(frames) + " " + outside;
        }
        device->ClearDraws();
    }
};

// The games of the shard: every kShards-th window game whose solver plays it alone.
std::vector<TWindowGame> ShardGames(int shard)
{
    std::vector<TWindowGame> out;
    int index = 0;
    const char* chosen = std::getenv("GAME_SWEEP_GAMES");
    for (TWindowGame& game : GalleryWindowGames()) {
        if (chosen) {
            std::istringstream names(chosen);
            const bool named = std::find(std::istream_iterator<std::string>(names), std::istream_iterator<std::string>(),
                                         game.desc.unique_name) != std::istream_iterator<std::string>();
            if (shard == 0 && named)
                out.push_back(game);
            continue;
        }
        const int type = game.desc.game_type;
        const auto leftOut = [&](const char* why) {
            if (shard == 0)
                std::printf("sweep: %s (type %d) is not measured: %s\n", game.desc.unique_name.c_str(), type, why);
        };
        if (!FindGameSolver(type)) {
            leftOut("no solver plays its type");
            continue;
        }
        if (const auto it = kPlayedOnlyInTheFlow.find(type); it != kPlayedOnlyInTheFlow.end()) {
            leftOut(it->second);
            continue;
        }
        CBaseGame* probe = MakeLoneGame(game.desc, nullptr);
        const bool alone = dynamic_cast<CFieldMiniGame*>(probe) != nullptr;
        if (probe)
            DropLoneGame(probe);
        if (!alone)
            leftOut("its solver plays it only as the flow runs it, not alone");
        else if (index++ % kShards == shard)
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
                         (TypesNeverWon().count(game.desc.game_type) ||
                          play.WaitUntil("won", [played] { return played->IsWon() || played->IsFinished(); }, nullptr));
        // Its win effect too.
        for (int frame = 0; won && frame < 50; ++frame)
            play.Step();
        if (play.held)
            play.Button(false);
        DropLoneGame(played);
        EXPECT_TRUE(won) << "the solver does not win it: " << why;
        if (const auto known = kDrawsOutsideItsWindow.find(name); known != kDrawsOutsideItsWindow.end()) {
            std::printf("sweep: %s draws outside its window (%s): %s\n", name.c_str(), known->second,
                        play.firstOutside.empty() ? "not now" : play.firstOutside.c_str());
            std::fflush(stdout);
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
