// The layered target games on a field of 40 x 40 tiles:
// - pop-up targets: an element of two "vector_int" layers is hit in each and in no other, the
//   hit test undoes the element's turn, the layer rule by a table (points per layer, a step back
//   on a negative score, no points), and the progress bar's clip against the screen mapping
//   computed here (windowed, letterboxed, stretched, a tall window);
// - flying targets: a click on an object grown less than 0.3 catches nothing, a bigger one lights
//   its indicator, each catch's effect replaces the one before, and the growth is the same at
//   any frame rate;
// - jump and catch: the press gate of 700 ms from each reset, the win after the landing, the
//   waits of the sources by a table of pairs (a reversed one waits the shorter time, any two
//   ints without overflow).
#include "LayeredFixture.h"

#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"

#include <climits>
#include <cmath>

namespace layered_targets_test {

using namespace layered_fixture;

namespace
{
// A riser that stays on its line: rise and sway of 0.
std::string Riser(int mutex, const std::string& more)
{
    return Tag("mutex", mutex) + Tag("max_height", "30") + Tag("min_height", "30") + Tag("min_length", "100") + more;
}

// Static elements naming one movie share it (the movie manager hands out one per name): the
// game plays it at its own pace, not once more for each element that shows it.
TEST_F(LayeredTest, AMovieSharedByStaticElementsPlaysAtItsOwnPace)
{
    const std::string scene =
        folder.Write("glow.xml", "<Scene><life_time>0.5</life_time><Layers><Layer><life_time>0.5</life_time></Layer>"
                                 "</Layers></Scene>");
    const std::string declared = folder.Write(
        "Declared.xml", "<Movies><Movies_array><Movie><Name>glow</Name><Dir>" + scene + "</Dir></Movie></Movies_array></Movies>");
    ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
    int frames[2] = {0, 0};
    for (int holders = 1; holders <= 2; ++holders) {
        std::vector<std::string> elements{Element(1, 30, 30, Riser(100, Tag("sequence", 1)))};
        for (int i = 0; i < holders; ++i)
            elements.push_back(Element(10 + i, 90.0f + 60.0f * static_cast<float>(i), 90, Tag("movie", "glow")));
        auto game = Started<CCollectLayers5>(Description(elements));
        CLayeredMovie* glow = game->MovieOf(game->Elements()[1]);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(game->MovieOf(game->Elements()[static_cast<size_t>(holders)]), glow);
        while (frames[holders - 1] < 3000 && !glow->IsFinished()) {
            engine.driver.Frames(1);
            ++frames[holders - 1];
        }
        EXPECT_TRUE(glow->IsFinished());
    }
    EXPECT_EQ(frames[1], frames[0]) << "two elements showing the movie played it twice as fast";
    g_MovieManager.DestroyAll();
    g_MovieManager.LoadDeclarationsFrom(nullptr);
}

TEST_F(LayeredTest, AnElementOfTwoVectorLayersIsHitInEachAndInNoOther)
{
    auto game = Started<CCollectLayers5>(Description({
        Element(1, 30, 30, Riser(100, Ints("vector_int", {1, 3}) + Tag("sequence", 2))),
        Element(2, 90, 30, Riser(200, Tag("sequence", 2))),
        Element(3, 150, 30, Tag("mutex", 5)),
    }));
    EXPECT_EQ((std::vector<int>{game->m_Layers.begin()->first, std::prev(game->m_Layers.end())->first}),
              (std::vector<int>{1, 3}));
    EXPECT_FALSE(game->IsStatic(game->Elements()[0]));
    EXPECT_TRUE(game->IsStatic(game->Elements()[2]));
    const engVector at(kOriginX + 30, kOriginY + 30);
    for (const auto& [layer, hit] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}}) {
        SCOPED_TRACE(layer);
        game->m_Layer = layer;
        EXPECT_EQ(game->PickByGame(at) == 0, hit);
    }
    game->m_Layer = 2;
    EXPECT_EQ(game->PickByGame(engVector(kOriginX + 90, kOriginY + 30)), 1);
    EXPECT_EQ(game->PickByGame(engVector(kOriginX + 150, kOriginY + 30)), -1) << "static: never hit";

    // A bar turned by 90 degrees stands upright: hit above its middle, not beside it.
    auto turned = Started<CCollectLayers5>(Description({
        "<Sprite><States><action>bar</action></States><id>1</id>" + Point("position", 30, 30) +
            Riser(100, Tag("sequence", 1) + Tag("first_angle", 90)) + "</Sprite>",
    }));
    EXPECT_EQ(turned->PickByGame(engVector(kOriginX + 30, kOriginY + 15)), 0);
    EXPECT_EQ(turned->PickByGame(engVector(kOriginX + 15, kOriginY + 30)), -1);
}

TEST_F(LayeredTest, ATurnedPieceIsHitOutToTheCornersOfItsPicture)
{
    // The pick passes over pieces far from the pointer without undoing their turn: the corners
    // of a turned square lie farther from its middle than half its side.
    auto game = Started<CCollectLayers5>(Description({
        "<Sprite><States><action>tile</action></States><id>1</id>" + Point("position", 30, 30) +
            Riser(100, Tag("sequence", 1) + Tag("first_angle", 90)) + "</Sprite>",
    }));
    const std::pair<engVector, int> cases[] = {
        {{19, 19}, 0}, {{-19, -19}, 0}, {{19, -19}, 0}, {{0, 19}, 0}, {{21, 21}, -1}, {{0, 29}, -1}, {{60, 0}, -1},
    };
    for (const auto& [offset, hit] : cases) {
        SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
        EXPECT_EQ(game->PickByGame(engVector(kOriginX + 30 + offset.x, kOriginY + 30 + offset.y)), hit);
    }
}

TEST_F(LayeredTest, PopUpLayersPassWithTheirPointsAndStepBackOnANegativeScore)
{
    struct TCase
    {
        const char* what;
        const char* ints;
        int layer;
        int score;
        bool complete;
        int layerAfter;
        int scoreAfter;
    };
    const TCase cases[] = {
        {"short of the points", "0 10 10", 1, 5, false, 1, 5},
        {"the points of layer 1: layer 2 with the rest", "0 10 10", 1, 12, false, 2, 2},
        {"the points of the last layer: done", "0 10 10", 2, 10, true, 2, 0},
        {"negative on the first layer: score 0", "0 10 10", 1, -3, false, 1, 0},
        {"negative on layer 2: back to 1 with its points added", "0 10 10", 2, -3, false, 1, 7},
        {"no points for the layer: never passed", "0", 1, 50, false, 1, 50},
        {"no points at all and a target left", "", 1, 0, false, 1, 0},
        // The rest of the score is held at the limit of an int.
        {"a need of INT_MIN: the rest held at INT_MAX", "0 -2147483648 10", 1, 5, false, 2, INT_MAX},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> ints;
        for (const char* p = c.ints; *p;) {
            char* end = nullptr;
            ints.push_back(static_cast<int>(std::strtol(p, &end, 10)));
            p = end;
        }
        auto game = Started<CCollectLayers5>(Description(
            {
                Element(1, 30, 30, Riser(200, Tag("sequence", 1))),
                Element(2, 90, 30, Riser(200, Tag("sequence", 2))),
            },
            ints.empty() ? std::string() : Ints("ints", ints)));
        game->m_Layer = c.layer;
        game->m_Points = c.score;
        EXPECT_EQ(game->CheckLayer(), c.complete);
        EXPECT_EQ(game->m_Layer, c.layerAfter);
        EXPECT_EQ(game->m_Points, c.scoreAfter);
        if (c.layer == 2 && c.layerAfter == 1) {
            EXPECT_EQ(game->m_Layers[1].size(), 2u) << "layer 2's target joins layer 1";
            EXPECT_TRUE(game->Elements()[1].accept_good_state) << "and leaves after its next rise or hit";
        }
    }
}

TEST_F(LayeredTest, TheProgressClipIsTheBarsFilledPartAsTheWindowShowsTheDesignScreen)
{
    struct TCase
    {
        const char* what;
        float w;
        float h;
        bool stretched;
    };
    const TCase cases[] = {
        {"windowed at the design size", 1024, 768, false},
        {"letterboxed in a wide window", 1280, 768, false},
        {"stretched over a wide window", 1280, 768, true},
        {"letterboxed in a full-HD window", 1920, 1080, false},
        {"a window taller than wide", 768, 1024, false},
    };
    const engVector place(300, 200);
    const float bw = 40.0f;
    const float bh = 200.0f;
    for (const TCase& c : cases)
        for (int percent : {0, 35, 100, 140}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(percent) + "%");
            // The mapping of the screen: scales and offsets of the design screen in the window.
            float sx, sy, ox = 0.0f, oy = 0.0f;
            if (c.w < c.h) {
                sx = sy = c.w / 1024.0f;
                oy = (c.h - sy * 768.0f) * 0.5f;
            } else {
                sy = c.h / 768.0f;
                const float scaled = c.stretched ? c.w : 1024.0f * sy;
                sx = scaled / 1024.0f;
                ox = (c.w - scaled) * 0.5f;
            }
            const float part = bh * static_cast<float>(std::min(percent, 100)) / 100.0f;
            const TWindowClip clip = CCollectLayers5::ProgressClip(place, bw, bh, percent, c.w, c.h, c.stretched);
            EXPECT_EQ(clip.x, static_cast<int>(place.x * sx + ox));
            EXPECT_EQ(clip.y, static_cast<int>((place.y + bh - part) * sy + oy));
            EXPECT_EQ(clip.width, static_cast<int>(bw * sx));
            EXPECT_EQ(clip.height, static_cast<int>(part * sy));
        }
}

// Two catchable objects at (30, 30) and (90, 30) that grow by 0.05 a step and hardly move, each
// naming its own indicator, whose effect is the demo's sparkle.
std::string FlightBoard()
{
    const std::string head = "<step>0.5</step><coeff_swap>0.0001</coeff_swap>" + Point("gun_delta_pos", 30, 30) +
                             Point("gun_delta_pos_kernel", 2000, 30);
    return Description(
        {
            Element(1, 30, 30, Tag("sequence", 1) + Tag("mutex", 200) + Tag("paint", 50) + Tag("press_sound", "caught")),
            Element(2, 90, 30, Tag("sequence", 1) + Tag("mutex", 200) + Tag("paint", 51)),
            Element(50, 300, 30, Tag("mutex", 500) + Tag("particle_fx", "dialog_sparkle")),
            Element(51, 300, 90, Tag("mutex", 500) + Tag("particle_fx", "dialog_sparkle")),
        },
        head + "<sound_win>win</sound_win>");
}

TEST_F(LayeredTest, ACatchNeedsAnObjectGrownToAtLeastThreeTenthsAndEachCatchEffectReplacesTheLast)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    const size_t emitters = g_ParticleManager.LiveCount();
    {
        auto game = Started<CCollectLayers6>(FlightBoard());
        ClickAt(30, 30);
        EXPECT_LT(game->ScaleOf(game->Elements()[0]), CCollectLayers6::kCatchScale);
        EXPECT_LT(game->Elements()[2].currentState, 3) << "too small: nothing caught";
        EXPECT_EQ(game->m_Phase, 0);
        EXPECT_EQ(game->Played("caught"), 0);
        EXPECT_FALSE(game->m_CatchEmitter.Has());

        engine.driver.Frames(10);
        ClickAt(30, 30);
        EXPECT_EQ(game->Elements()[2].currentState, 3);
        EXPECT_EQ(game->Played("caught"), 1);
        EXPECT_FALSE(game->InCurrentLayer(&game->Elements()[0])) << "without \"ints\" it leaves its layer";
        ASSERT_TRUE(game->m_CatchEmitter.Has());
        const size_t oneEffect = g_ParticleManager.LiveCount();
        EXPECT_GT(oneEffect, emitters);

        ClickAt(90, 30);
        EXPECT_EQ(game->Elements()[3].currentState, 3);
        EXPECT_EQ(g_ParticleManager.LiveCount(), oneEffect) << "the first catch's effect is gone";
        EXPECT_EQ(game->m_Phase, CCollectLayers6::kWon);
        engine.driver.Frames(3);
        EXPECT_TRUE(game->IsWon());
        EXPECT_EQ(game->Played("win"), 1);
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), emitters);
}

TEST_F(LayeredTest, ACaughtObjectThatLeavesItsLayerIsDrawnNoMore)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    auto game = Started<Noting<CCollectLayers6>>(FlightBoard());
    EXPECT_EQ(DrawnNow(*game), (std::vector<int>{0, 1}));
    engine.driver.Frames(10);
    ClickAt(30, 30);
    ASSERT_EQ(game->Played("caught"), 1);
    EXPECT_EQ(DrawnNow(*game), (std::vector<int>{1}));
    game->Reset();
    EXPECT_EQ(DrawnNow(*game), (std::vector<int>{0, 1})) << "a Reset puts it back";
}

TEST_F(LayeredTest, FlyingObjectsGrowTheSameInASecondAtAnyFrameRate)
{
    std::vector<float> scales;
    for (const float dt : {1.0f / 120.0f, 1.0f / 60.0f, 1.0f / 25.0f}) {
        SCOPED_TRACE(dt);
        auto game = Started<CCollectLayers6>(FlightBoard());
        const float before = game->ScaleOf(game->Elements()[0]);
        engine.driver.Frames(static_cast<int>(std::lround(1.0f / dt)), dt);
        scales.push_back(game->ScaleOf(game->Elements()[0]) - before);
    }
    EXPECT_GT(scales[0], 2.0f) << "about 60 steps of 0.05";
    EXPECT_NEAR(scales[1], scales[0], 0.051f);
    EXPECT_NEAR(scales[2], scales[0], 0.051f);
}

// The wait pairs of the three sources are read whole, however far apart their ints lie.
TEST_F(LayeredTest, TheJumpersSourcesWaitForAnyPairOfInts)
{
    const std::vector<std::vector<int>> pairs = {
        {INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0, INT_MAX},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, -1, 1},
    };
    for (const std::vector<int>& ints : pairs) {
        auto game = Started<CCollectLayers7>(Description(
            {
                Element(501, 30, 200, Point("need_position", 30, 100)),
                Element(10, 400, 30, Tag("mutex", 100)),
                Element(20, 400, 60, Tag("mutex", 200)),
                Element(30, 400, 90, Tag("mutex", 300)),
                Element(7, 300, 30, Tag("mutex", 400)),
            },
            Ints("ints", ints)));
        engine.driver.Frames(30);
        for (float timer : game->m_SourceTimers)
            EXPECT_TRUE(std::isfinite(timer));
    }
}

TEST_F(LayeredTest, TheJumperLeapsFrom700MillisecondsAfterEachResetAndTheGameIsWonWhenItHasLanded)
{
    // A jumper at (30, 200) leaping to (30, 100); one counter on its last state (3) and no
    // sources: the counter is turned down by hand to see the win wait for the landing.
    auto game = Started<CCollectLayers7>(
        Description({
            Element(501, 30, 200, Point("need_position", 30, 100) + Tag("speed", "5") + Tag("press_sound", "jump")),
            Element(7, 300, 30, Tag("mutex", 400)),
        }),
        false);
    EXPECT_EQ(game->Elements()[1].currentState, 3);
    engine.driver.MoveMouse(800, 600);
    // Two frames of 16 ms at the start: a press after 699 ms of play is refused, one at 700
    // taken, anywhere on the screen.
    const auto pressAfter = [&](float dt) {
        engine.driver.Frames(1, dt);
        engine.driver.ButtonDown();
        engine.driver.Frames(1, 0.0f);
        engine.driver.ButtonUp();
        engine.driver.Frames(1, 0.0f);
    };
    pressAfter(0.667f);
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_EQ(game->Played("jump"), 0);
    pressAfter(0.001f);
    EXPECT_EQ(game->m_Phase, CCollectLayers7::kLeaping);
    EXPECT_EQ(game->Played("jump"), 1);
    game->SetElementState(&game->Elements()[1], 1);
    engine.driver.Frames(2);
    EXPECT_FALSE(game->IsWon()) << "still in the air";
    EXPECT_TRUE(RunUntilPhase(*game, CCollectLayers7::kWon));
    EXPECT_EQ(game->Elements()[0].position, engVector(30, 200));
    engine.driver.Frames(1);
    EXPECT_TRUE(game->IsWon());
    // Nothing is saved: a restore starts afresh.
    EXPECT_FALSE(game->Deserialize(Text(game->Serialize()).c_str()));

    // A reset waits its 700 ms again.
    game->Reset();
    pressAfter(0.699f);
    EXPECT_EQ(game->m_Phase, 0) << "699 ms after the reset";
    pressAfter(0.001f);
    EXPECT_EQ(game->m_Phase, CCollectLayers7::kLeaping);
}
TEST_F(LayeredTest, ASourceWaitsWithinItsPairAndAReversedPairWaitsTheShorterTime)
{
    struct TCase
    {
        const char* what;
        int first;
        int second;
        float shortest;
        float longest;
    };
    const float lowest = static_cast<float>(INT_MIN) / 1000.0f;
    const TCase cases[] = {
        {"800 to 1500 ms", 800, 1500, 0.8f, 1.499f},
        {"an empty pair", 900, 900, 0.9f, 0.9f},
        {"reversed: the shorter", 1500, 800, 0.8f, 0.8f},
        {"the widest pair", INT_MIN, INT_MAX, lowest, lowest + 32.768f},
        {"the widest pair reversed", INT_MAX, INT_MIN, lowest, lowest},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CCollectLayers7>(
            Description({Element(600, 380, 100, Tag("mutex", 100))}, Ints("ints", {c.first, c.second, 0, 0, 0, 0})));
        for (int draw = 0; draw < 20; ++draw) {
            game->SpawnFromSource(0);
            EXPECT_GE(game->m_SourceTimers[0], c.shortest);
            EXPECT_LE(game->m_SourceTimers[0], c.longest);
        }
    }
}
} // namespace

} // namespace layered_targets_test
