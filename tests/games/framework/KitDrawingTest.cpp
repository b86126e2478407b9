// The kit's drawing and geometry for the rope, beam and shot games: a rope picture repeats
// along its segment as the device draws it, and the segment-circle test agrees with a
// brute-force sampling of the segment. The elements' loop: the looks a game draws itself
// (DrawElement) by default draw what the chosen looks do, device draw for device draw, and what
// a game draws around an element stays in the element's turn of its order.
#include "FrameworkFixture.h"
#include "StateGamesFixture.h"

#include "engine/engDrawHelpers.h"
#include "games/framework/MiniGameGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kit_drawing_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;

// The same 16-pixel sprite is drawn twice in one scene: first along a level segment 40 pixels long
// (x 10 to 50), then plainly. The first draw must carry the repeat flag and a u range of 40 / 16 =
// 2.5. The second shows whether the sprite got its blend mode and texture region back.
TEST(KitDrawingTest, ARopePictureRepeatsAlongItsSegmentOnTheDevice)
{
    DrivenEngine engine;
    PaintedSprite rope{16, 0, 0, 16, 16};
    Engine_Impl& e = engine.driver.Engine();
    ASSERT_TRUE(e.Gfx_BeginScene(nullptr));
    // Cleared inside the scene, right before the two calls, so that draws[0] and draws[1] below
    // are theirs.
    engine.device.ClearDraws();
    DrawSpriteAlongSegment(rope.sprite.get(), 10.0f, 20.0f, 50.0f, 20.0f);
    DrawSpriteTinted(rope.sprite.get(), 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    e.Gfx_CloseScene();

    const auto& draws = engine.device.Draws();
    ASSERT_EQ(draws.size(), 2u) << "the repeat is the rope's draw alone";
    const GfxDrawRecord& ropeDraw = draws[0];
    EXPECT_NE(ropeDraw.blendMode & kGfxBlendRepeat, 0u);
    ASSERT_EQ(ropeDraw.count, 1);
    // Finds the outermost corners by x rather than by index, so the test does not depend on the
    // order in which the quad's corners are written. The start values lie far outside any place on
    // the screen, so the first corner replaces both.
    float left = 1e9f, right = -1e9f, uLeft = 0.0f, uRight = 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const GfxVertex& v = ropeDraw.vertices[static_cast<size_t>(i)];
        if (v.x < left)
            left = v.x, uLeft = v.tx;
        if (v.x > right)
            right = v.x, uRight = v.tx;
    }
    EXPECT_FLOAT_EQ(right - left, 40.0f) << "as long as the segment";
    EXPECT_FLOAT_EQ(uLeft, 0.0f);
    EXPECT_FLOAT_EQ(uRight, 2.5f) << "40 pixels of a 16-pixel picture: it repeats two and a half times, not stretched";

    const GfxDrawRecord& plain = draws[1];
    EXPECT_EQ(plain.blendMode & kGfxBlendRepeat, 0u) << "the sprite's next draw clamps again";
    float uMax = 0.0f;
    for (const GfxVertex& v : plain.vertices)
        uMax = std::max(uMax, v.tx);
    EXPECT_FLOAT_EQ(uMax, 1.0f) << "its region back";
}

namespace
{
// The least distance from the centre of points sampled along the segment (ends included).
float SampledDistance(const engVector& p0, const engVector& p1, const engVector& c)
{
    // Coordinates span -100 to 100, so the longest segment is about 283 pixels and the samples lie
    // at most about 0.07 apart. The nearest sample is then within about 0.035 of the true nearest
    // point, well under the 0.1 the test leaves out around the rim. Fewer samples or a wider field
    // need that margin checked again.
    constexpr int kSamples = 4000;
    float best = 1e30f;
    for (int i = 0; i <= kSamples; ++i)
    {
        const float t = static_cast<float>(i) / kSamples;
        best = std::min(best, std::hypot(p0.x + t * (p1.x - p0.x) - c.x, p0.y + t * (p1.y - p0.y) - c.y));
    }
    return best;
}
} // namespace

TEST(KitGeometryTest, SegmentTouchesCircleAgreesWithASampledSegment)
{
    // A fixed seed repeats the same cases on each run, so a failure can be reproduced.
    std::mt19937 random(19141);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    std::uniform_real_distribution<float> radius(0.5f, 60.0f);
    int touching = 0, compared = 0;
    for (int i = 0; i < 3000; ++i)
    {
        const engVector p0(coordinate(random), coordinate(random));
        // Some segments of no length, some short, most long.
        const engVector p1 = i % 10 == 0 ? p0 : engVector(coordinate(random), coordinate(random));
        const engVector c(coordinate(random), coordinate(random));
        const float r = radius(random);
        const float distance = SampledDistance(p0, p1, c);
        if (std::fabs(distance - r) < 0.1f)
            continue; // too near the rim for the sampling to tell
        ++compared;
        touching += distance < r ? 1 : 0;
        EXPECT_EQ(SegmentTouchesCircle(p0, p1, c, r), distance < r)
            << "(" << p0.x << ", " << p0.y << ") - (" << p1.x << ", " << p1.y << "), centre (" << c.x << ", " << c.y
            << "), radius " << r << ", sampled distance " << distance;
    }
    // Keeps the random cases from drifting to one side, where the comparison would prove little.
    // With 2900 compared, between 291 and 2609 must touch.
    EXPECT_GT(touching, compared / 10) << "both answers were tried";
    EXPECT_LT(touching, compared * 9 / 10);
}

// Exact cases that random sampling skips or seldom hits. Touching is strict: a centre 3 away with
// radius 3 does not touch, one 2.99 away does. Past an end the distance to that end counts: (12,
// 1) is about 2.24 from (10, 0), within 2.5, while (20, 0.5) is only 0.5 off the endless line but
// 10 from the segment.
TEST(KitGeometryTest, SegmentTouchesCircleAtItsEdges)
{
    const struct
    {
        const char* name;
        engVector p0, p1, centre;
        float radius;
        bool touches;
    } cases[] = {
        {"exactly the radius away from the middle", {0, 0}, {10, 0}, {5, 3}, 3, false},
        {"just inside at the middle", {0, 0}, {10, 0}, {5, 2.99f}, 3, true},
        {"before the start: the start counts", {0, 0}, {10, 0}, {-2, 0}, 2.5f, true},
        {"before the start, out of reach", {0, 0}, {10, 0}, {-3, 0}, 2.5f, false},
        {"beyond the end: the end counts", {0, 0}, {10, 0}, {12, 1}, 2.5f, true},
        {"beyond the end, out of reach", {0, 0}, {10, 0}, {13, 0}, 2.5f, false},
        {"the line passes, the segment does not", {0, 0}, {10, 0}, {20, 0.5f}, 2, false},
        {"a segment of no length inside", {4, 4}, {4, 4}, {5, 4}, 2, true},
        {"a segment of no length outside", {4, 4}, {4, 4}, {9, 4}, 2, false},
        {"a radius of 0 touches nothing", {0, 0}, {10, 0}, {5, 0}, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentTouchesCircle(c.p0, c.p1, c.centre, c.radius), c.touches) << c.name;
}

namespace
{
using namespace state_games_fixture;

// A game whose drawing the test chooses: its row, the order, and marks drawn around an element.
class Drawn : public CTemplateMiniGame
{
public:
    explicit Drawn(const TMiniGameRow& row) : CTemplateMiniGame(row) {}
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    bool IsSolved() override { return false; }
    // Holds indices into the element list, not ids. With an empty order it returns false, and the
    // kit goes through the list in its own order.
    bool DrawOrder(std::vector<int>& out) override
    {
        out = order;
        return !order.empty();
    }
    void DrawElement(int index) override
    {
        if (!marks)
        {
            CTemplateMiniGame::DrawElement(index);
            return;
        }
        // Under the element a mark 1000 to its left, over it one 1000 to its right at opacity 100.
        TElementLook look;
        // A failed ASSERT leaves only this method, not the test that called Render; the test then
        // fails on its draw count too.
        ASSERT_TRUE(ChosenLook(index, look));
        TElementLook under = look;
        under.place.x -= 1000.0f;
        DrawLook(under);
        DrawChosenLook(index);
        TElementLook over = look;
        over.place.x += 1000.0f;
        over.alpha = 100.0f;
        DrawLook(over);
    }

    void HookOnly(std::vector<int> indices) { HookOnlyElements(std::move(indices)); }

    // Not owned: the fixture holds the sprite. It must be set before the game loads or draws,
    // since GetSprite answers null until then.
    CSprite* tile = nullptr;
    std::vector<int> order;
    bool marks = false;
};

// Three tiles: 1 shown at (40, 40), 2 hidden at (140, 40), 3 shown at (240, 40) turned, placed
// on 1 (its parent).
const std::string kTiles = Description({Element(1, 40, 40, Tag("mutex", 1)), Element(2, 140, 40, Tag("visible", 0)),
                                        Element(3, 240, 40)});

// A device draw as the test compares it: the first vertex's place, every corner's colour and the
// texture.
struct TDrawn
{
    float x, y;
    uint32_t colours[4];
    GfxTexture* texture;
    bool operator==(const TDrawn& o) const
    {
        // Places are compared exactly, without a tolerance, so both renders have to come to the
        // same floats.
        return x == o.x && y == o.y && std::equal(colours, colours + 4, o.colours) && texture == o.texture;
    }
};

class KitElementsLoopTest : public StateGamesTest
{
protected:
    void TearDown() override
    {
        // The game points to the fixture's sprite and description, so it goes before the base
        // class tears its own things down.
        game.reset();
        StateGamesTest::TearDown();
    }

    Drawn& Start(const TMiniGameRow& rowOfGame, float alpha)
    {
        // The old game goes first, before the row and the file it was made from are overwritten.
        game.reset();
        row = rowOfGame;
        desc.path = folder.Write("drawn.xml", kTiles);
        game = std::make_unique<Drawn>(row);
        game->tile = tile.get();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        // Set only after the load has filled the list. The parent is a pointer into that same
        // vector, so it holds only while the vector is neither refilled nor resized.
        std::vector<TSpriteStates>& elements = game->Elements();
        elements[2].angle = 0.5f;
        elements[2].parentElement = &elements[0];
        game->m_Alpha = alpha;
        return *game;
    }

    std::vector<TDrawn> Rendered()
    {
        Engine_Impl& e = engine.driver.Engine();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(e.Gfx_BeginScene(nullptr));
        engine.device.ClearDraws();
        game->Render();
        e.Gfx_CloseScene();
        std::vector<TDrawn> out;
        // One device draw may hold several quads, so each group of four vertices becomes an entry
        // of its own: 8 vertices give two. Writing the bound as q + 4 also keeps an empty draw
        // from wrapping below zero, as size() - 4 would.
        for (const GfxDrawRecord& d : engine.device.Draws())
            for (size_t q = 0; q + 4 <= d.vertices.size(); q += 4)
                out.push_back({d.vertices[q].x,
                               d.vertices[q].y,
                               {d.vertices[q].colour, d.vertices[q + 1].colour, d.vertices[q + 2].colour, d.vertices[q + 3].colour},
                               d.texture});
        return out;
    }

    // Declared before the game, so it is destroyed after it. Keeping the row here also lets a test
    // pass Start a temporary.
    TMiniGameRow row;
    std::unique_ptr<Drawn> game;
};
} // namespace

TEST_F(KitElementsLoopTest, ALookDrawnByTheGameByDefaultIsTheChosenLookDrawForDraw)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        bool hidden, turned;
        float alpha;
        size_t drawn;
    } cases[] = {
        {"shown ones, turned, opaque", false, true, 255.0f, 2},
        {"hidden ones too, unturned, half faded", true, false, 128.0f, 3},
        {"an alpha above 255 draws opaque", false, true, 300.0f, 2},
        {"a NaN alpha draws nothing: transparent", true, true, kNaN, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TMiniGameRow plain = {.looks = EDrawnLooks::Chosen, .drawHidden = c.hidden, .drawTurned = c.turned};
        TMiniGameRow byGame = plain;
        byGame.looks = EDrawnLooks::ByGame;
        Start(plain, c.alpha);
        const std::vector<TDrawn> chosen = Rendered();
        Start(byGame, c.alpha);
        EXPECT_EQ(Rendered(), chosen);
        // Without the count, two empty renders would pass as equal. Of the three tiles one is
        // hidden, hence 2 draws, or 3 where the row draws hidden ones.
        EXPECT_EQ(chosen.size(), c.drawn);
    }
}

TEST_F(KitElementsLoopTest, WhatTheGameDrawsAroundAnElementStaysInItsTurnOfTheOrder)
{
    Drawn& drawn = Start({.looks = EDrawnLooks::ByGame, .drawHidden = true, .drawTurned = false}, 200.0f);
    drawn.marks = true;
    // Element 1 is left out although the row draws hidden ones: a given order decides alone what
    // is drawn.
    drawn.order = {2, 0};
    const std::vector<TDrawn> draws = Rendered();
    ASSERT_EQ(draws.size(), 6u) << "three draws for each element of the order, none for the one left out";
    // Draws 0 to 2 belong to element 2 and 3 to 5 to element 0, each with its look in the middle.
    // The child stands at 40 + 240 = 280 and its parent at 40, which makes 240.
    EXPECT_FLOAT_EQ(draws[1].x - draws[4].x, 240.0f) << "the last element first, standing on its parent, then the first";
    for (size_t k = 0; k < 2; ++k)
    {
        SCOPED_TRACE(k);
        const float look = draws[3 * k + 1].x;
        EXPECT_FLOAT_EQ(draws[3 * k].x, look - 1000.0f) << "under it first";
        EXPECT_FLOAT_EQ(draws[3 * k + 2].x, look + 1000.0f) << "over it after its look";
        // The top byte of a vertex colour is its opacity. The lower of the look's and the game's
        // is what reaches the device: 200 for the look, 100 for the mark over it.
        EXPECT_EQ(draws[3 * k].colours[0] >> 24, 200u) << "a look of its own opacity above the game's takes the game's";
        EXPECT_EQ(draws[3 * k + 1].colours[0] >> 24, 200u);
        EXPECT_EQ(draws[3 * k + 2].colours[0] >> 24, 100u) << "one below it keeps its own";
    }
}

TEST_F(KitElementsLoopTest, OnlyTheHookedElementsCallTheGameTheOthersDrawTheirChosenLooksInTurn)
{
    const TMiniGameRow plain = {.looks = EDrawnLooks::Chosen, .drawHidden = true, .drawTurned = true};
    TMiniGameRow byGame = plain;
    byGame.looks = EDrawnLooks::ByGame;
    Start(plain, 200.0f);
    const std::vector<TDrawn> chosen = Rendered();
    // Stops here if one is missing, since chosen[0] to chosen[2] are read below.
    ASSERT_EQ(chosen.size(), 3u);

    Drawn& drawn = Start(byGame, 200.0f);
    drawn.marks = true;
    // Out of order, doubled, before and beyond the list: only element 1 is the game's.
    drawn.HookOnly({7, 1, -1, 1});
    const std::vector<TDrawn> draws = Rendered();
    // Elements 0 and 2 give one draw each and element 1 gives three, so its look is draws[2] with
    // the marks on either side.
    ASSERT_EQ(draws.size(), 5u) << "one hook of three draws, the others their look alone";
    EXPECT_EQ(draws[0], chosen[0]);
    EXPECT_FLOAT_EQ(draws[1].x, chosen[1].x - 1000.0f) << "under the hooked element, after the one before it";
    EXPECT_EQ(draws[2], chosen[1]);
    EXPECT_FLOAT_EQ(draws[3].x, chosen[1].x + 1000.0f) << "over it, under the one after it";
    EXPECT_EQ(draws[4], chosen[2]) << "the turned child on its parent, as the plain loop draws it";

    // An empty list is not the same as never having called this: here no element reaches
    // DrawElement, while without a call each one does.
    drawn.HookOnly({});
    EXPECT_EQ(Rendered(), chosen) << "no element hooked: the plain loop";

    drawn.HookOnly({1});
    ASSERT_TRUE(drawn.LoadDescription(desc.path.c_str()));
    // Three elements of three draws each make 9; had the hook on element 1 outlived the load,
    // there would be 5.
    EXPECT_EQ(Rendered().size(), 9u) << "a load forgets the hooked elements: every element's turn calls the game again";
}

} // namespace kit_drawing_test
