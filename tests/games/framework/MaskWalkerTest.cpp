// The kit's walker among masks and the shade round a light: the token stopped by the walls'
// mask, the exit placed by its hot spot and the trap by its position itself, a labyrinth whose
// pieces are missing logged and never touched; the four bands leave exactly the light's picture
// unshaded.
#include "../collect/CollectFixture.h"
#include "MaskedSprite.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/framework/ShadeBands.h"
#include "games/TGameWindow.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TMaskWalker.h"

#include <algorithm>
#include <map>

namespace mask_walker_test {

using namespace collect_fixture;
using framework_fixture::MaskedSprite;

namespace
{
// Only the name is given, so the other fields keep their defaults. At namespace scope the row has
// static storage and outlives the games built on it.
constexpr TMiniGameRow kWalkerTestRow = {.name = "CWalkerTestGame"};

// Stands in for a real game: it is never solved, and its sprites come from the fixture's map, so a
// test decides which mask names resolve.
class WalkerTestGame : public CTemplateMiniGame
{
public:
    WalkerTestGame() : CTemplateMiniGame(kWalkerTestRow) {}
    bool IsSolved() override { return false; }
    CSprite* GetSprite(const std::string& name) override
    {
        // A name outside the map gives null, which is how the element with the mask "nothing"
        // comes to have no mask sprite.
        const auto it = sprites->find(name);
        return it == sprites->end() ? nullptr : it->second->get();
    }
    // Borrowed from the fixture. GetSprite follows it unchecked, so Load sets it before the game
    // is started.
    const std::map<std::string, MaskedSprite*>* sprites = nullptr;
};

class MaskWalkerTest : public collect_fixture::CollectTest
{
protected:
    // Starts the game with no frames run, then lets the walker look up its pieces in it. The
    // walker belongs to the fixture, so a second Load in one test searches again with the same
    // walker.
    std::unique_ptr<WalkerTestGame> Load(const std::vector<std::string>& elements)
    {
        auto game = std::make_unique<WalkerTestGame>();
        game->sprites = &sprites;
        game = Enter(std::move(game), "walker.xml", Description(elements));
        TLoadCheck check(*game);
        walker.Find(*game, check);
        return game;
    }
    static std::string Masked(int id, const char* mask, float x, float y)
    {
        return Element(id, 0, "none", x, y, std::string("<mask_spt>") + mask + "</mask_spt>");
    }

    // The token 16 x 16, its hot spot in the middle; the walls a strip x 100..110, y 0..200 of a
    // picture of 256 placed with its top-left on the field's corner; exit and trap 32 x 32.
    MaskedSprite token{folder, "token", 16, 0, 0, 16, 16};
    MaskedSprite walls{folder, "walls", 256, 100, 0, 110, 200};
    // Opaque all over and used for both exit and trap, so any difference in where they touch comes
    // from how the walker places them.
    MaskedSprite block{folder, "block", 32, 0, 0, 32, 32};
    std::map<std::string, MaskedSprite*> sprites{{"token", &token}, {"walls", &walls}, {"block", &block}};
    TMaskWalker walker;
};

} // namespace

TEST_F(MaskWalkerTest, WallsStopTheTokenExitAndTrapTouchWhereTheyAreDrawn)
{
    auto game = Load({Masked(301, "token", 40, 40), Masked(101, "walls", 128, 128), Masked(501, "block", 200, 40),
                      Masked(401, "block", 40, 150)});
    ASSERT_TRUE(walker.HasToken());
    struct Case
    {
        const char* what;
        engVector at;
        bool blocked;
        bool exit;
        bool trap;
    };
    // The token reaches 8 pixels either side of its point. At x 91 it covers 83..99 and misses the
    // wall at 100; at 93 it covers 85..101 and overlaps by one pixel. For the exit at 184, x 177
    // reaches 185 and x 175 only 183.
    const Case cases[] = {
        {"in the open", {40, 40}, false, false, false},
        {"one pixel short of the wall", {91, 40}, false, false, false},
        {"overlapping the wall", {93, 40}, true, false, false},
        {"past the wall's end", {105, 216}, false, false, false},
        // The exit 184..216 by its hot spot.
        {"on the exit's edge", {177, 40}, false, true, false},
        {"short of the exit", {175, 40}, false, false, false},
        // The trap 40..72 from its position: where its hot spot would put it, nothing.
        {"where a centred trap would be", {30, 140}, false, false, false},
        {"on the trap", {70, 180}, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Touches is given no point, so the token element itself must be moved; BlockedAt gets the
        // same point as an argument.
        game->GetElementById(301)->position = c.at;
        EXPECT_EQ(walker.BlockedAt(game->Elements(), c.at), c.blocked);
        const TMaskWalker::TTouch touch = walker.Touches(game->Elements());
        EXPECT_EQ(touch.exit, c.exit);
        EXPECT_EQ(touch.trap, c.trap);
    }
}

TEST_F(MaskWalkerTest, MissingPiecesAreLoggedAndNeverTouched)
{
    // Walls without a mask sprite, no exit, no trap.
    auto game = Load({Masked(301, "token", 40, 40), Masked(101, "nothing", 128, 128)});
    const std::string log = Log();
    for (const char* lack : {"mask_spt of the walls names no sprite", "no exit (id 501)", "no trap (id 401)"})
        EXPECT_NE(log.find(lack), std::string::npos) << lack << "\n" << log;
    // The token's sprite was found, so no line may complain of it.
    EXPECT_EQ(log.find("token"), std::string::npos) << log;
    // With the walls' mask present this point would lie inside the strip 100..110 and be blocked.
    EXPECT_FALSE(walker.BlockedAt(game->Elements(), engVector(105, 40)));
    const TMaskWalker::TTouch touch = walker.Touches(game->Elements());
    EXPECT_FALSE(touch.exit || touch.trap);

    // No token here either: the walker must drop the one found by the first Load, and its queries
    // must still answer.
    auto empty = Load({Element(1, 0, "none", 0, 0, "")});
    EXPECT_FALSE(walker.HasToken());
    EXPECT_FALSE(walker.BlockedAt(empty->Elements(), engVector(105, 40)));
    EXPECT_EQ(walker.ReportGrid(empty->Elements(), engVector(), 16.0f), "grid=0,0,0,0,0 free=-");
}

TEST_F(MaskWalkerTest, TheGridMarksWallsTrapAndExit)
{
    auto game = Load({Masked(301, "token", 40, 40), Masked(101, "walls", 128, 128), Masked(501, "block", 200, 40),
                      Masked(401, "block", 40, 150)});
    const std::string grid = walker.ReportGrid(game->Elements(), engVector(100, 100), 16.0f);
    // The 29 characters are the header and the first two cells, both free.
    ASSERT_EQ(grid.substr(0, 29), "grid=16,16,108,108,16 free=11") << grid;
    const std::string free = grid.substr(grid.find("free=") + 5);
    ASSERT_EQ(free.size(), 256u);
    // One character per cell, row after row, 16 to a row. The point 104, 40 is column 6 of row 2,
    // so index 38.
    const auto cell = [&](float x, float y) { return free[static_cast<size_t>(y / 16) * 16 + static_cast<size_t>(x / 16)]; };
    EXPECT_EQ(cell(40, 40), '1');
    EXPECT_EQ(cell(104, 40), '0');  // the wall
    EXPECT_EQ(cell(104, 230), '1'); // below its end
    EXPECT_EQ(cell(200, 40), '2');  // the exit
    EXPECT_EQ(cell(56, 168), '0');  // the trap
}

TEST(ShadeBands, EverythingButTheLightsPictureIsShadedInTheWindowAndNothingOutside)
{
    CSprite light(nullptr, 0.0f, 0.0f, 120.0f, 80.0f);
    light.SetAnchor(60.0f, 40.0f);
    // In the third case the picture spans 210..330 by 130..210 and is cut by the window's corner
    // at 256, 160. In the fourth it starts at 840, past the right edge at 768, so the whole window
    // is shaded.
    const struct
    {
        const char* what;
        engVector drawnAt;
        TGameWindow window;
    } cases[] = {
        {"the whole screen", {300.0f, 200.0f}, {0.0f, 0.0f, 1024.0f, 768.0f}},
        {"a mini window, the light inside", {400.0f, 300.0f}, {256.0f, 160.0f, 512.0f, 384.0f}},
        {"a mini window, the light over its left and top edges", {270.0f, 170.0f}, {256.0f, 160.0f, 512.0f, 384.0f}},
        {"a mini window, the light beyond its right edge", {900.0f, 300.0f}, {256.0f, 160.0f, 512.0f, 384.0f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TShadeBands bands = ShadeBandsAround(&light, c.drawnAt, c.window);
        // Counts the bands instead of stopping at the first, so an overlap shows as 2 and a gap as
        // 0.
        const auto shaded = [&](float x, float y) {
            int covering = 0;
            for (const TShadeBand& band : bands)
                covering += band.Covers(x, y) ? 1 : 0;
            return covering;
        };
        const float left = c.drawnAt.x - 60.0f;
        const float top = c.drawnAt.y - 40.0f;
        // Each point of the window but the picture's under one band exactly; nothing outside.
        for (float y = 0.5f; y < 768.0f; y += 7.0f)
            for (float x = 0.5f; x < 1024.0f; x += 7.0f)
            {
                const bool lit = x >= left && x < left + 120.0f && y >= top && y < top + 80.0f;
                const bool inWindow = x >= c.window.x && x < c.window.x + c.window.width && y >= c.window.y &&
                                      y < c.window.y + c.window.height;
                // Stops at the first wrong point, as one case samples over 16000.
                ASSERT_EQ(shaded(x, y), inWindow && !lit ? 1 : 0) << x << "," << y;
            }
    }
    // The sampled points all end in .5 and never fall on an edge, so the edges are tried here. The
    // picture spans 240..360: its left edge is lit, its right edge already shaded.
    const TShadeBands full = ShadeBandsAround(&light, engVector(300.0f, 200.0f), {0.0f, 0.0f, 1024.0f, 768.0f});
    const auto bandsAt = [&](float x, float y) {
        return std::count_if(full.begin(), full.end(), [&](const TShadeBand& band) { return band.Covers(x, y); });
    };
    EXPECT_EQ(bandsAt(239.9f, 200.0f), 1);
    EXPECT_EQ(bandsAt(360.0f, 200.0f), 1);
    EXPECT_EQ(bandsAt(240.0f, 200.0f), 0);
    // Without a light each band has no area, so nothing is shaded.
    for (const TShadeBand& band : ShadeBandsAround(nullptr, engVector(), {0.0f, 0.0f, 1024.0f, 768.0f}))
        EXPECT_EQ(band.w * band.h, 0.0f);
}

} // namespace mask_walker_test
