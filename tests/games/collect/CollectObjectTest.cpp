// Catching objects off the curve, with one collector of kind 1 at (150, 100) of a field at
// (100, 100): its catch point 100 above it, its stack from 80 below it upward 30 apart:
// - the catch radius by a table (strictly inside "min_length", the first in element order);
// - the third catch stacked two steps on, along the stack's direction;
// - a wrong kind sets the game back when it lands, not when it is caught, and the win waits for
//   the last flight to land (a wrong last catch never wins);
// - travel a fixed step per update at any frame rate, slower on a longer segment, round the loop;
// - a Reset puts the objects back where the load's step put them;
// - curves without segments leave the objects where they stand, with a log line;
// - the input delay, and a board without objects;
// - element movies: taken by their "movie" names, advanced by the updates, given back.
#include "CollectFixture.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/collect/CCollectObject.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <cmath>

namespace collect_object_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CCollectObject>;

// The collector's catch point, relative to the field.
constexpr float kCatchX = 150.0f;
constexpr float kCatchY = 0.0f;
// A point on the collector's look, on the design screen.
constexpr float kCollectorX = 250.0f;
constexpr float kCollectorY = 200.0f;

std::string Collector(int paint = 1)
{
    return Element(50, CCollectObject::kCollectorMutex, "square", 150, 100,
                   Tag("paint", paint) + Point("need_position", 0, -100) + "<min_length>20</min_length>" +
                       Point("icon_position", 0, 80) + "<max_height>30</max_height>");
}

std::string Object(int id, int paint, float x, float y, const std::string& extra = "<speed>0</speed>")
{
    return Element(id, CCollectObject::kObjectMutex, "square", x, y, Tag("paint", paint) + extra);
}

std::string Curve(const std::vector<engVector>& points)
{
    std::string xml = "<points size=\"" + std::to_string(points.size()) + "\">";
    for (const engVector& p : points)
        xml += Point("eng_vector", p.x, p.y);
    return xml + "</points>\n";
}

const TSpriteStates* Caught(Game& game)
{
    const auto it = game.m_Collected.find(1);
    return it == game.m_Collected.end() || it->second.empty() ? nullptr : game.ElementAt(it->second.back().object);
}

class CollectObjectTest : public CollectTest
{
protected:
    // Frames until nothing flies any more (at most 5 s).
    void Land(Game& game)
    {
        for (int i = 0; i < 300; ++i)
        {
            bool flying = false;
            for (const auto& [kind, stack] : game.m_Collected)
                for (const CCollectObject::TFlight& flight : stack)
                    flying = flying || !flight.landed;
            if (!flying)
                return;
            driver().Frame();
        }
        FAIL() << "a flight did not land";
    }
};

TEST_F(CollectObjectTest, APressCatchesTheFirstObjectStrictlyInsideTheRadius)
{
    struct Case
    {
        const char* label;
        std::vector<float> offsets; // each object's distance right of the catch point, in element order
        int caught;                 // the index of the object caught, -1 for none
    };
    const Case cases[] = {
        {"on the catch point", {0.0f}, 0},
        {"just inside", {19.9f}, 0},
        {"exactly at min_length", {20.0f}, -1},
        {"outside", {25.0f}, -1},
        {"two inside: the first in element order, though farther", {10.0f, 0.0f}, 0},
        {"the first outside, the second inside", {30.0f, 5.0f}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        std::vector<std::string> elements;
        for (size_t i = 0; i < c.offsets.size(); ++i)
            elements.push_back(Object(static_cast<int>(i + 1), 1, kCatchX + c.offsets[i], kCatchY));
        elements.push_back(Collector());
        auto game = Started<Game>(Description(elements));
        Click(kCollectorX, kCollectorY);
        const TSpriteStates* caught = Caught(*game);
        EXPECT_EQ(game->m_Travelling.size(), c.offsets.size() - (c.caught >= 0 ? 1u : 0u));
        if (c.caught < 0)
        {
            EXPECT_EQ(caught, nullptr);
            for (size_t i = 0; i < c.offsets.size(); ++i)
                EXPECT_EQ(game->E(static_cast<int>(i + 1)).position, engVector(kCatchX + c.offsets[i], kCatchY));
        }
        else
        {
            EXPECT_EQ(caught, &game->E(c.caught + 1));
        }
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CollectObjectTest, TheThirdCatchIsStackedTwoStepsOnTowardTheCatchPoint)
{
    auto game = Started<Game>(Description({Object(1, 1, kCatchX, kCatchY), Object(2, 1, kCatchX, kCatchY),
                                           Object(3, 1, kCatchX, kCatchY), Collector()}));
    for (int i = 0; i < 3; ++i)
        Click(kCollectorX, kCollectorY);
    ASSERT_TRUE(game->m_Travelling.empty());
    Land(*game);
    // The stack starts 80 below the collector and rises toward the catch point 30 a step.
    EXPECT_EQ(game->E(1).position, engVector(150.0f, 180.0f));
    EXPECT_EQ(game->E(2).position, engVector(150.0f, 150.0f));
    EXPECT_EQ(game->E(3).position, engVector(150.0f, 120.0f));
    for (int id = 1; id <= 3; ++id)
        EXPECT_FLOAT_EQ(game->E(id).angle, 3.0f * kTwoPi / 4.0f) << "turned along the stack";
    driver().Frames(2);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(CollectObjectTest, AWrongKindSetsTheGameBackWhenItLandsAndTheWinWaitsForTheLastFlight)
{
    // The right object first, then the wrong one as the last catch.
    auto game = Started<Game>(Description({Object(1, 1, kCatchX, kCatchY), Object(2, 2, kCatchX + 5.0f, kCatchY),
                                           Collector()}));
    Click(kCollectorX, kCollectorY);
    Land(*game);
    ASSERT_EQ(game->m_Travelling.size(), 1u);
    Click(kCollectorX, kCollectorY);
    ASSERT_TRUE(game->m_Travelling.empty()) << "the wrong object is caught";
    EXPECT_NE(game->E(2).position, engVector(kCatchX + 5.0f, kCatchY)) << "and flies, nothing set back yet";
    int frames = 0;
    while (game->m_Travelling.empty() && frames++ < 300)
    {
        EXPECT_EQ(game->m_Phase, CCollectObject::kPlaying) << "no win while the last catch flies";
        EXPECT_FALSE(game->IsWon());
        driver().Frame();
    }
    EXPECT_GT(frames, 5) << "the flight takes its time";
    ASSERT_EQ(game->m_Travelling.size(), 2u) << "set back when it landed";
    EXPECT_TRUE(game->m_Collected.empty());
    EXPECT_EQ(game->E(1).position, engVector(kCatchX, kCatchY));
    EXPECT_EQ(game->E(2).position, engVector(kCatchX + 5.0f, kCatchY));
    driver().Frames(5);
    EXPECT_FALSE(game->IsWon());

    // The right last catch wins once it has landed, and is solved one update later.
    auto right = Started<Game>(Description({Object(1, 1, kCatchX, kCatchY), Collector()}));
    Click(kCollectorX, kCollectorY);
    const engVector target(150.0f, 180.0f);
    while (right->E(1).position != target && frames++ < 600)
    {
        EXPECT_EQ(right->m_Phase, CCollectObject::kPlaying);
        driver().Frame();
    }
    EXPECT_EQ(right->m_Phase, CCollectObject::kWon);
    EXPECT_FALSE(right->IsWon());
    driver().Frame();
    EXPECT_TRUE(right->IsWon());
}

TEST_F(CollectObjectTest, ObjectsTravelAFixedStepPerUpdateWeightedBySegmentRoundTheLoop)
{
    // Two straight segments, the second twice as long as the first.
    const std::string curve = Curve({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {500, 0}, {700, 0}, {900, 0}});
    const std::string xml =
        Description({Object(1, 1, 0, 0, "<speed>0.01</speed><min_height>0.1</min_height>"),
                     Object(2, 1, 0, 0, "<speed>0.06</speed><min_height>1.2</min_height>"),
                     Object(3, 1, 0, 0, "<speed>0.06</speed><min_height>1.98</min_height>"), Collector()},
                    curve);
    struct Case
    {
        const char* label;
        float dt;
        int frames;
    };
    // One second of play in each: sixty steps whatever the frame rate.
    for (const Case& c : {Case{"at 60 Hz", 1.0f / 60.0f, 60}, Case{"at 144 Hz", 1.0f / 144.0f, 144},
                          Case{"at 25 Hz", 1.0f / 25.0f, 25}})
    {
        SCOPED_TRACE(c.label);
        auto game = Started<Game>(xml);
        ASSERT_EQ(game->m_Travelling.size(), 3u);
        // The load's own step.
        EXPECT_NEAR(game->m_Travelling[0].t, 0.11f, 1e-5f);
        EXPECT_NEAR(game->m_Travelling[1].t, 1.23f, 1e-5f) << "half as fast on the long segment";
        EXPECT_NEAR(game->m_Travelling[2].t, 0.01f, 1e-5f) << "round the end of the loop";
        driver().Frames(c.frames, c.dt);
        EXPECT_NEAR(game->m_Travelling[0].t, 0.71f, 1e-4f);
        EXPECT_NEAR(game->E(1).position.x, 213.0f, 0.05f);
        // 26 steps of 0.03 over the end, 17 of 0.06 along the short one, 17 of 0.03 again.
        EXPECT_NEAR(game->m_Travelling[1].t, 1.54f, 1e-3f);
        // 17 of 0.06, 33 of 0.03 over the end, 10 of 0.06.
        EXPECT_NEAR(game->m_Travelling[2].t, 0.62f, 1e-3f);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CollectObjectTest, AResetPutsTheObjectsBackWhereTheLoadsStepPutThem)
{
    const std::string curve = Curve({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    auto game = Started<Game>(
        Description({Object(1, 1, 0, 0, "<speed>0.01</speed><min_height>0.1</min_height>"), Collector()}, curve), false);
    const float loadedT = game->m_Travelling[0].t;
    const engVector loadedAt = game->E(1).position;
    ASSERT_NE(loadedAt, engVector(0.0f, 0.0f)) << "the load's step puts the object on the curve";
    driver().Frame(0.8f);
    driver().Frames(30);
    ASSERT_NE(game->m_Travelling[0].t, loadedT);
    game->Reset();
    ASSERT_EQ(game->m_Travelling.size(), 1u);
    EXPECT_EQ(game->m_Travelling[0].t, loadedT);
    EXPECT_EQ(game->E(1).position, loadedAt);
    driver().afterGuiUpdate = nullptr;
}

TEST_F(CollectObjectTest, ACurveWithoutSegmentsLeavesTheObjectsWhereTheyStand)
{
    struct Case
    {
        const char* label;
        std::vector<engVector> points;
    };
    const Case cases[] = {
        {"no points", {}},
        {"two points", {{0, 0}, {10, 0}}},
        {"five points", {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}},
        {"a single point", {{70, 70}}},
        {"a segment without length", {{5, 5}, {5, 5}, {5, 5}, {5, 5}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started<Game>(Description(
            {Object(1, 1, 40, 40, "<speed>0.05</speed><min_height>0.5</min_height>"), Collector()}, Curve(c.points)));
        driver().Frames(30);
        EXPECT_EQ(game->E(1).position, engVector(40.0f, 40.0f));
        EXPECT_EQ(game->m_Travelling.size(), 1u);
        EXPECT_NE(Log().find("CCollectObject game_n=9: the curve has"), std::string::npos);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CollectObjectTest, InputWaitsForTheDelayAndABoardWithoutObjectsIsWonAtOnce)
{
    auto game = Started<Game>(Description({Object(1, 1, kCatchX, kCatchY), Collector()}), false);
    driver().Frame(0.6f);
    Click(kCollectorX, kCollectorY);
    EXPECT_EQ(game->m_Travelling.size(), 1u) << "a press in the first 700 ms catches nothing";
    driver().Frame(0.2f);
    Click(kCollectorX, kCollectorY);
    EXPECT_TRUE(game->m_Travelling.empty());

    auto empty = Started<Game>(Description({Collector()}));
    driver().Frame();
    EXPECT_EQ(empty->m_Phase, CCollectObject::kWon);
    EXPECT_FALSE(empty->IsWon()) << "solved one update after the phase";
    driver().Frame();
    EXPECT_TRUE(empty->IsWon());
}

// The collector shows a declared movie of half a second; the object names one that is not
// declared. The game held no movie at all before: its elements showed none.
TEST_F(CollectObjectTest, ElementsTakeTheirMoviesWhichTheUpdatesPlayAndTheGameGivesBack)
{
    const std::string scene =
        folder.Write("glow.xml", "<Scene><life_time>0.5</life_time><Layers><Layer><life_time>0.5</life_time></Layer>"
                                 "</Layers></Scene>");
    const std::string declared =
        folder.Write("Declared.xml", "<Movies><Movies_array><Movie><Name>glow</Name><Dir>" + scene +
                                         "</Dir></Movie></Movies_array></Movies>");
    ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
    const size_t before = g_MovieManager.LiveCount();
    {
        auto game = Started<Game>(Description({Object(1, 1, kCatchX + 50, kCatchY, "<speed>0</speed><movie>smoke</movie>"),
                                               Element(50, CCollectObject::kCollectorMutex, "square", 150, 100,
                                                       Tag("paint", 1) + "<movie>glow</movie>")}));
        CLayeredMovie* glow = game->m_Movies.Of(1);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(game->m_Movies.Of(0), nullptr);
        EXPECT_NE(Log().find("\"smoke\", which is not declared"), std::string::npos) << Log();
        EXPECT_EQ(g_MovieManager.LiveCount(), before + 1);
        EXPECT_FALSE(glow->IsFinished());
        for (int i = 0; i < 3000 && !glow->IsFinished(); ++i)
            driver().Frame();
        EXPECT_TRUE(glow->IsFinished()) << "the updates play the element's movie";
        game->Reset();
        EXPECT_FALSE(glow->IsFinished()) << "Reset starts it again";
        game->Render();
        // A second load takes the movies anew and gives back the first ones.
        ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
        EXPECT_EQ(g_MovieManager.LiveCount(), before + 1);
    }
    EXPECT_EQ(g_MovieManager.LiveCount(), before) << "the game gives its movies back";
    // Elements that name the same movie share it: it plays at its own pace, not once per element.
    int frames[2] = {0, 0};
    for (int holders = 1; holders <= 2; ++holders)
    {
        std::vector<std::string> elements;
        for (int i = 0; i < holders; ++i)
            elements.push_back(Element(50 + i, CCollectObject::kCollectorMutex, "square", 150.0f + 100.0f * i, 100,
                                       Tag("paint", 1) + "<movie>glow</movie>"));
        auto game = Started<Game>(Description(elements));
        CLayeredMovie* glow = game->m_Movies.Of(0);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(game->m_Movies.Of(static_cast<size_t>(holders - 1)), glow);
        while (frames[holders - 1] < 3000 && !glow->IsFinished())
        {
            driver().Frame();
            ++frames[holders - 1];
        }
    }
    EXPECT_EQ(frames[1], frames[0]);
    g_MovieManager.DestroyAll();
    g_MovieManager.LoadDeclarationsFrom(nullptr);
}

} // namespace
} // namespace collect_object_test
