// The ropes along a curve, a field at (100, 100) on the arch from (0, 300) over (0, 0) and
// (400, 0) to (400, 300); knots 1 to 4 (64 x 64 squares) where a case puts them, ropes 1000 and
// up between them, the segment picture (300). Frames are 1/60 s.
// - the crossing rule against exact rational geometry on random integer pairs (away from the
//   rule's exceptions), and the exceptions themselves by a table;
// - the ropes of a layout by a table: shared knots, nested and alternating ends, parallel
//   ropes, a knot tied to itself, a rope doubled in the same or the opposite order;
// - a drag moves the knot by the sideways movement only, within the curve's ends; the release
//   puts the pointer on the knot and alone decides the win; Reset brings the knots back;
// - the saved text is a zero per element and restores nothing; bad descriptions are logged.
#include "../framework/MiniGameFixture.h"
#include "../framework/ProgramMouse.h"

#include "data/TSaveSubLocation.h"
#include "engine/engDesignMouse.h"
#include "games/mini/ropes/CGameConnectRope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace curve_ropes_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

// Added to what CurvePoint gives to reach screen coordinates. It equals the position (100, 100)
// written by Description, so the two must change together.
constexpr float kOrigin = 100.0f;

class Ropes : public framework_fixture::SquareLooks<CGameConnectRope>
{
public:
    Ropes() : SquareLooks(64) {}
};

struct TLayout
{
    // Places along the curve from 0 to 1. The knot at index k gets number k + 1, so the rope {1,
    // 2} starts out running from 0.1 to 0.35.
    std::vector<float> knots = {0.1f, 0.35f, 0.62f, 0.85f};
    std::vector<std::pair<int, int>> ropes = {{1, 2}, {3, 4}};
    std::string points = "<points size=\"4\"><point x=\"0\" y=\"300\"/><point x=\"0\" y=\"0\"/><point x=\"400\" y=\"0\"/>"
                         "<point x=\"400\" y=\"300\"/></points>";
};

// Writes the elements in the order picture, ropes, knots. The default layout gives 1 + 2 + 4 = 7
// elements, the count the saved-text test looks for, so an element added here changes that test
// too.
std::string Description(const TLayout& layout)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      layout.points + "<Sprites_Desc_States>\n";
    xml += "<Sprite><States><action>sq</action></States><id>300</id><mutex>300</mutex></Sprite>\n";
    int rope = 1000;
    // The loop body is one statement: the comma operator ties the increment of the rope number to
    // the append, so each rope gets its own id without braces.
    for (const auto& [a, b] : layout.ropes)
        xml += "<Sprite>" + XmlTag("id", std::to_string(rope)) + XmlTag("mutex", std::to_string(rope)) +
               XmlTag("first_state", std::to_string(a)) + XmlTag("need_state", std::to_string(b)) + "</Sprite>\n",
            ++rope;
    for (size_t k = 0; k < layout.knots.size(); ++k)
        xml += "<Sprite><States><action>sq</action></States>" + XmlTag("id", std::to_string(k + 1)) +
               XmlTag("mutex", std::to_string(k + 1)) + XmlTag("min_height", std::to_string(layout.knots[k])) +
               "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Exact orientation of c about the line a-b.
int64_t Orient(const int64_t a[2], const int64_t b[2], const int64_t c[2])
{
    // Positive on one side of the line, negative on the other, 0 on it. With coordinates from -60
    // to 60 a result stays within 28800, so the product of two of them fits int64_t easily.
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

class CurveRopesTest : public mini_game_fixture::MiniGameTest
{
protected:
    // The program's design mouse, so that the game's move of the pointer is read back.
    void SetUp() override
    {
        MiniGameTest::SetUp();
        // Needs the engine that the base SetUp prepares, so it comes after it; TearDown goes the
        // other way round and lets the mouse go first.
        m_Mouse = std::make_unique<ProgramMouse>(driver().Engine());
    }
    void TearDown() override
    {
        m_Mouse.reset();
        MiniGameTest::TearDown();
    }
    std::unique_ptr<Ropes> Load(const TLayout& layout = TLayout())
    {
        return Enter(std::make_unique<Ropes>(), "curve_ropes.xml", Description(layout), {.pastDelay = true});
    }
    engVector KnotOnScreen(Ropes& game, int number)
    {
        // Reads min_height at the time of the call, so after a drag it gives the knot's new place;
        // a point kept from before the drag is the old one.
        return game.CurvePoint(game.E(number).min_height) + engVector(kOrigin, kOrigin);
    }
    void Press(const engVector& at)
    {
        // The pointer arrives in one frame and the button goes down in the next. Rounding to whole
        // pixels shifts the press by half a pixel at most on each axis, well inside a 64 x 64
        // knot.
        driver().MoveMouse(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
    }
    // `from` must be where the pointer already is, or the first step adds a jump of its own. Each
    // position is worked out from `from` and not from the step before, so rounding does not add
    // up.
    void MoveBy(const engVector& from, float dx, float dy, int steps = 5)
    {
        for (int i = 1; i <= steps; ++i)
        {
            const float s = static_cast<float>(i) / static_cast<float>(steps);
            driver().MoveMouse(static_cast<int>(std::lround(from.x + dx * s)), static_cast<int>(std::lround(from.y + dy * s)));
            driver().Frame();
        }
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }

    std::unique_ptr<ProgramMouse> m_Mouse;
};
} // namespace

TEST_F(CurveRopesTest, RopesCrossWhereExactGeometrySaysAwayFromTheRulesExceptions)
{
    std::mt19937 random(72);
    std::uniform_int_distribution<int> coordinate(-60, 60);
    int compared = 0, crossing = 0;
    // Skipped pairs use up trials but not comparisons. The trial limit ends the loop even if
    // nearly every pair is skipped, and the check for 3000 after it then fails.
    for (int trial = 0; trial < 20000 && compared < 3000; ++trial)
    {
        int64_t p[4][2];
        for (auto& point : p)
            point[0] = coordinate(random), point[1] = coordinate(random);
        // The cross product of the two ropes' directions. It is 0 for parallel ropes and also for
        // a rope of no length, and the meeting point below divides by it.
        const int64_t det = (p[3][0] - p[2][0]) * (p[0][1] - p[1][1]) - (p[2][1] - p[3][1]) * (p[1][0] - p[0][0]);
        if (det == 0)
            continue; // parallel ropes always cross
        // The meeting point of the lines, exactly: num / det.
        const int64_t k1 = p[0][0] * p[1][1] - p[0][1] * p[1][0];
        const int64_t k2 = p[2][0] * p[3][1] - p[2][1] * p[3][0];
        const double ix = static_cast<double>((p[1][0] - p[0][0]) * k2 - (p[3][0] - p[2][0]) * k1) / static_cast<double>(det);
        const double iy = static_cast<double>(k1 * (p[2][1] - p[3][1]) - k2 * (p[0][1] - p[1][1])) / static_cast<double>(det);
        // Near a middle or an end the rule's margins decide, not the geometry.
        bool nearException = false;
        for (int s = 0; s < 4; s += 2)
        {
            // The steps of s pick the two ropes, points 0 and 1, then 2 and 3. The meeting point
            // lies on the rope's line, so the difference between its distance from the middle and
            // half the length is its distance from the nearer end.
            const double mx = (p[s][0] + p[s + 1][0]) / 2.0, my = (p[s][1] + p[s + 1][1]) / 2.0;
            const double fromMiddle = std::hypot(ix - mx, iy - my);
            const double half = std::hypot(p[s][0] - mx, p[s][1] - my);
            nearException = nearException || fromMiddle < 1.5 || std::fabs(fromMiddle - half) < 0.5;
        }
        if (nearException)
            continue;
        // Each rope must have the other's ends strictly on opposite sides. A product of 0 means an
        // end touches the other line; a touch on the rope itself has already been skipped as too
        // near an end.
        const bool exact = Orient(p[0], p[1], p[2]) * Orient(p[0], p[1], p[3]) < 0 &&
                           Orient(p[2], p[3], p[0]) * Orient(p[2], p[3], p[1]) < 0;
        auto at = [&](int k) { return engVector(static_cast<float>(p[k][0]), static_cast<float>(p[k][1])); };
        ASSERT_EQ(CGameConnectRope::SegmentsCross(at(0), at(1), at(2), at(3)), exact)
            << "(" << p[0][0] << "," << p[0][1] << ")-(" << p[1][0] << "," << p[1][1] << ") and (" << p[2][0] << ","
            << p[2][1] << ")-(" << p[3][0] << "," << p[3][1] << ")";
        ++compared;
        crossing += exact ? 1 : 0;
    }
    // Fails if the skips above left too few pairs, so the comparison cannot quietly shrink.
    EXPECT_EQ(compared, 3000);
    EXPECT_GT(crossing, 300) << "both answers are tried";

    struct TCase
    {
        const char* label;
        engVector a, b, c, d;
        bool crosses;
    };
    // The second and third cases both meet at (1, 1), 1.41 from the first rope's middle (2, 2). In
    // the second, the other middle (2, 0) is as far away and the ropes cross; in the third, (1, 1)
    // is the other rope's middle and they do not.
    const TCase exceptions[] = {
        {"crossing at both middles", {0, 0}, {2, 2}, {0, 2}, {2, 0}, false},
        {"crossing 1.4 from both middles", {0, 0}, {4, 4}, {0, 2}, {4, -2}, true},
        {"crossing at one middle only", {0, 0}, {4, 4}, {0, 2}, {2, 0}, false},
        {"meeting at a shared end", {0, 0}, {4, 4}, {4, 4}, {8, 0}, false},
        {"parallel and apart", {0, 0}, {4, 0}, {0, 5}, {4, 5}, true},
        {"a rope of no length", {3, 3}, {3, 3}, {0, 5}, {4, 9}, true},
    };
    for (const TCase& c : exceptions)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CGameConnectRope::SegmentsCross(c.a, c.b, c.c, c.d), c.crosses);
    }
}

TEST_F(CurveRopesTest, TheLayoutsRopesAreTestedWithTheirSharedNestedParallelAndDoubledRopes)
{
    struct TCase
    {
        const char* label;
        std::vector<std::pair<int, int>> ropes;
        bool untangled;
    };
    // Knots 1 to 4 stand in that order along the curve, so ends that alternate cross and ends that
    // nest do not. Knot 9 is not in the layout: its rope drops out, and 1-3 alone has nothing to
    // cross.
    const TCase cases[] = {
        {"no ropes", {}, true},
        {"a chain through shared knots", {{1, 2}, {2, 3}, {3, 4}}, true},
        {"nested ends", {{1, 4}, {2, 3}}, true},
        {"alternating ends", {{1, 3}, {2, 4}}, false},
        {"a knot tied to itself", {{1, 1}, {3, 4}}, false},
        {"a rope doubled in the same order", {{1, 2}, {1, 2}}, true},
        {"a rope doubled in the opposite order", {{1, 2}, {2, 1}}, false},
        {"a rope to a knot that is missing", {{1, 3}, {2, 9}}, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        TLayout layout;
        layout.ropes = c.ropes;
        auto game = Load(layout);
        EXPECT_EQ(game->NoRopesCross(), c.untangled);
        // Frames without input must leave even an untangled layout unsolved; only the press and
        // release below may set the win.
        driver().Frames(3);
        EXPECT_FALSE(game->IsWon()) << "a load tests nothing";
        // A press and release without a move decides it.
        Press(KnotOnScreen(*game, 1));
        Release();
        EXPECT_EQ(game->IsWon(), c.untangled);
    }
}

TEST_F(CurveRopesTest, ADragSlidesTheKnotSidewaysOnlyAndTheReleasePutsThePointerOnIt)
{
    TLayout layout;
    layout.ropes = {{1, 3}, {2, 4}};
    auto game = Load(layout);
    const engVector start = KnotOnScreen(*game, 1);
    Press(start);
    ASSERT_TRUE(game->IsDragging());
    EXPECT_EQ(game->DraggedNumber(), 1);
    MoveBy(start, 0.0f, 120.0f);
    EXPECT_FLOAT_EQ(game->E(1).min_height, 0.1f) << "moves up and down do nothing";
    // The whole curve takes 500 pixels of sideways movement: 0.1 + 250 / 500 = 0.6. The five steps
    // are 50 whole pixels each, so rounding shifts all the positions alike and cancels out of the
    // movement.
    MoveBy(start + engVector(0.0f, 120.0f), 250.0f, 0.0f);
    EXPECT_NEAR(game->E(1).min_height, 0.6f, 1e-5f) << "250 pixels run half the curve";
    // 0.6 + 400 / 500 would be 1.4, and the knot is held at 1.0.
    MoveBy(start + engVector(250.0f, 120.0f), 400.0f, 0.0f);
    EXPECT_FLOAT_EQ(game->E(1).min_height, 1.0f) << "held at the curve's end";
    // The part of the drag past the end is not remembered: 1.0 - 100 / 500 = 0.8. Counted from 1.4
    // the knot would still be at the end.
    MoveBy(start + engVector(650.0f, 120.0f), -100.0f, 0.0f);
    EXPECT_NEAR(game->E(1).min_height, 0.8f, 1e-5f) << "and back from it at once";
    Release();
    EXPECT_FALSE(game->IsDragging());
    // Before the release the pointer was 550 pixels right of and 120 below its start, away from
    // the curve point of 0.8, so these checks pass only if the game itself moved it.
    const engVector at = game->CurvePoint(0.8f) + engVector(kOrigin, kOrigin);
    const engVector mouse = GetDesignMousePos();
    EXPECT_NEAR(mouse.x, at.x, 0.5f);
    EXPECT_NEAR(mouse.y, at.y, 0.5f);
    // Knot 1 now beyond knot 4: ropes 1-3 and 2-4 nest, untangled.
    EXPECT_TRUE(game->IsWon());

    // Afterwards the win flag and the layout disagree on purpose of the rule checked here: the
    // knots cross again while IsWon stays true.
    game->Reset();
    EXPECT_FLOAT_EQ(game->E(1).min_height, 0.1f);
    EXPECT_TRUE(game->IsWon()) << "Reset keeps the solved flag";
    EXPECT_FALSE(game->NoRopesCross());
}

TEST_F(CurveRopesTest, TheSavedTextIsAZeroPerElementAndARestoreStartsFromTheDescription)
{
    auto game = Load();
    const engVector start = KnotOnScreen(*game, 2);
    Press(start);
    MoveBy(start, 50.0f, 0.0f);
    Release();
    ASSERT_NEAR(game->E(2).min_height, 0.45f, 1e-5f);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("int_array size=\"7\""), std::string::npos) << saved;
    size_t zeros = 0;
    // Searching again from one past the last hit finds the next zero and does not count the same
    // one twice.
    for (size_t at = saved.find("<param>0</param>"); at != std::string::npos; at = saved.find("<param>0</param>", at + 1))
        ++zeros;
    EXPECT_EQ(zeros, 7u) << "only zeros";
    // The text is accepted, yet the knot stays at 0.45: reading it neither moves knots nor puts
    // them back. A text without the saved list is refused below.
    EXPECT_TRUE(game->Deserialize(saved.c_str()));
    EXPECT_NEAR(game->E(2).min_height, 0.45f, 1e-5f) << "read and let go";
    EXPECT_FALSE(game->Deserialize("<NotSerialize/>"));

    TSaveSubLocation record;
    game->SaveState(record);
    auto restored = std::make_unique<Ropes>();
    // The restored game takes its knots from this description, so knot 2 is at 0.35 again and not
    // at the 0.45 it was dragged to before the save.
    restored->SetDescription(&desc);
    EXPECT_TRUE(restored->RestoreFromSave(record, true));
    EXPECT_FLOAT_EQ(restored->E(2).min_height, 0.35f);
}

TEST_F(CurveRopesTest, BadDescriptionsAreLoggedAndPlayOn)
{
    struct TCase
    {
        const char* label;
        TLayout layout;
        const char* logged;
    };
    TLayout threePoints;
    threePoints.points = "<points size=\"3\"><point x=\"0\" y=\"0\"/><point x=\"1\" y=\"1\"/><point x=\"2\" y=\"2\"/></points>";
    // Knots 1 and 3 lie outside the range 0 to 1; the loop after the load expects them inside it.
    TLayout offCurve;
    offCurve.knots = {-0.5f, 0.4f, 1.5f, 0.9f};
    TLayout missing;
    missing.ropes = {{1, 7}};
    TLayout noKnots;
    noKnots.knots = {};
    for (const TCase& c : {TCase{"three points", threePoints, "points holds 3"},
                           TCase{"knots off the curve", offCurve, "off the curve's 0 to 1"},
                           TCase{"a rope to a missing knot", missing, "need_state 7"},
                           TCase{"no knots", noKnots, "knots (mutex 1 to 100)"}})
    {
        SCOPED_TRACE(c.label);
        // Called for its side effect: it takes out the lines logged so far, so the second call
        // returns what this load wrote.
        NewLog();
        auto game = Load(c.layout);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CGameConnectRope game_n=9: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        for (const TSpriteStates& e : game->Elements())
            if (CGameConnectRope::IsKnot(e))
            {
                EXPECT_GE(e.min_height, 0.0f);
                EXPECT_LE(e.min_height, 1.0f);
            }
        // Without knots there is no element 1 to ask for its place, so the press goes to a fixed
        // point in the field.
        const engVector at = c.layout.knots.empty() ? engVector(300, 300) : KnotOnScreen(*game, 1);
        Press(at);
        MoveBy(at, 80.0f, 0.0f);
        Release();
        game->Render();
    }
}

} // namespace curve_ropes_test
