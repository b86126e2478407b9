// The polygons on target points, a field at (100, 100): polygons (mutex 2) of the square look's
// three states, targets (mutex 1) that are only drawn.
// - the corners arranged about the centre and the shape moved, by a table (a corner dragged onto
//   the centre gathers every corner there);
// - the release by a table: snapped only with as many free targets near its corners as it has
//   corners, a target taken from the start never needed, the centre the targets' mean;
// - a snapped polygon taken again frees its targets at once, the solved flag falling only on the
//   next release; the press within the first 700 ms does nothing;
// - Reset brings the targets' taken flags back, so that a release after it wins nothing; each
//   game keeps the part it holds;
// - the saved centres and corners: restored and saved again the same, a save in mid-drag finds
//   the polygon where it was taken; bad polygons and hostile saves logged, the game as loaded.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/drag/CGameInsertShapeInPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace shape_points_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using TShape = CGameInsertShapeInPoint::Shape;

class Board : public framework_fixture::SquareLooks<CGameInsertShapeInPoint>
{
public:
    Board() : SquareLooks(16) {}
};

const engVector kField(100.0f, 100.0f);

struct TPolygonRow
{
    int id;
    int corners;
    float cx, cy, fx, fy;
    float radius = 10.0f;
    int looks = 3;
};

struct TTargetRow
{
    int id;
    float x, y;
    bool taken = false;
};

std::string Description(const std::vector<TPolygonRow>& polygons, const std::vector<TTargetRow>& targets)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    for (const TTargetRow& t : targets)
        xml += "<Sprite><States><action>sq</action></States>" + XmlTag("id", std::to_string(t.id)) +
               "<mutex>1</mutex>" + XmlPoint("position", t.x, t.y) +
               XmlTag("accept_good_state", t.taken ? "1" : "0") + "</Sprite>\n";
    for (const TPolygonRow& p : polygons)
    {
        std::string looks;
        for (int i = 0; i < p.looks; ++i)
            looks += "<action>sq</action>";
        xml += "<Sprite><States>" + looks + "</States>" + XmlTag("id", std::to_string(p.id)) + "<mutex>2</mutex>" +
               XmlPoint("position", p.cx, p.cy) + XmlPoint("need_position", p.fx, p.fy) +
               XmlTag("first_state", std::to_string(p.corners)) + XmlTag("min_length", std::to_string(p.radius)) +
               "</Sprite>\n";
    }
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The corners of a regular polygon of `n` corners about (cx, cy) at distance r, the first at
// angle `turn` (radians, clockwise on the screen).
std::vector<TTargetRow> Pins(int firstId, int n, float cx, float cy, float r, float turn)
{
    std::vector<TTargetRow> pins;
    for (int i = 0; i < n; ++i)
    {
        const float a = turn + static_cast<float>(i) * 6.2831855f / static_cast<float>(n);
        pins.push_back({firstId + i, std::round(cx + r * std::cos(a)), std::round(cy + r * std::sin(a))});
    }
    return pins;
}

// A triangle at (40, 40) with corner 1 at (40, 20), three pins about (200, 100) at 30 with the
// first straight right.
const TPolygonRow kTriangle = {21, 3, 40.0f, 40.0f, 40.0f, 20.0f};

class ShapePointsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Board> Start(const std::vector<TPolygonRow>& polygons, const std::vector<TTargetRow>& targets,
                                  bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Board>(), "shapes.xml", Description(polygons, targets), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void MoveTo(const engVector& field)
    {
        const engVector at = field + kField;
        driver().MoveMouse(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
        driver().Frame();
    }
    void Press(const engVector& field)
    {
        MoveTo(field);
        driver().ButtonDown();
        driver().Frame();
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    // A press on `from`, the pointer in four steps to `to`, a release.
    void DragPart(const engVector& from, const engVector& to)
    {
        Press(from);
        for (int k = 1; k <= 4; ++k)
            MoveTo(from + (to - from) * (static_cast<float>(k) / 4.0f));
        Release();
    }
    // The polygon's centre onto the pins' centre, then its corner 1 onto the first pin.
    void Fit(Board& game, size_t shape, const engVector& centre, const engVector& first)
    {
        DragPart(game.Shapes()[shape].vertices[0].place, centre);
        DragPart(game.Shapes()[shape].vertices[1].place, first);
    }
    static int TakenTargets(Board& game)
    {
        int taken = 0;
        for (const TSpriteStates& e : game.Elements())
            taken += e.mutex == 1 && e.accept_good_state ? 1 : 0;
        return taken;
    }
};
} // namespace

TEST_F(ShapePointsTest, CornersAreArrangedAboutTheCentreAndTheShapeMovesWhole)
{
    const struct
    {
        const char* what;
        int corners;
        engVector centre, corner;
        std::vector<engVector> expected; // corners 1..n
    } cases[] = {
        {"a triangle, corner 1 right", 3, {0, 0}, {10, 0}, {{10, 0}, {-5, 8.660254f}, {-5, -8.660254f}}},
        {"a square, corner 1 up", 4, {5, 5}, {5, -5}, {{5, -5}, {15, 5}, {5, 15}, {-5, 5}}},
        {"a corner dragged onto the centre", 4, {7, 3}, {7, 3}, {{7, 3}, {7, 3}, {7, 3}, {7, 3}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TShape shape;
        shape.vertices.resize(static_cast<size_t>(c.corners) + 1);
        shape.vertices[0].place = c.centre;
        for (auto& v : shape.vertices)
            v.look = 1;
        shape.fitted = true;
        CGameInsertShapeInPoint::ArrangeCorners(shape, c.corner);
        EXPECT_FALSE(shape.fitted);
        for (size_t i = 1; i < shape.vertices.size(); ++i)
        {
            EXPECT_NEAR(shape.vertices[i].place.x, c.expected[i - 1].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(shape.vertices[i].place.y, c.expected[i - 1].y, 1e-3f) << "corner " << i;
            EXPECT_EQ(shape.vertices[i].look, 0);
        }
        CGameInsertShapeInPoint::MoveShape(shape, c.centre + engVector(20, -10));
        EXPECT_EQ(shape.vertices[0].place, c.centre + engVector(20, -10));
        EXPECT_NEAR(shape.vertices[1].place.x, c.expected[0].x + 20.0f, 1e-3f);
        EXPECT_NEAR(shape.vertices[1].place.y, c.expected[0].y - 10.0f, 1e-3f);
    }
    // A shape without vertices stays without.
    TShape empty;
    CGameInsertShapeInPoint::ArrangeCorners(empty, {1, 1});
    CGameInsertShapeInPoint::MoveShape(empty, {1, 1});
    EXPECT_TRUE(empty.vertices.empty());
}

TEST_F(ShapePointsTest, ALetGoPolygonSnapsOnlyOntoAsManyFreeTargetsAsItHasCorners)
{
    const std::vector<TTargetRow> pins = Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f);
    std::vector<TTargetRow> twoFree = pins;
    twoFree[2].taken = true;
    std::vector<TTargetRow> withTaken = pins;
    withTaken.push_back({9, 300.0f, 300.0f, true});
    std::vector<TTargetRow> fourthFree = pins;
    fourthFree.push_back({9, 300.0f, 300.0f, false});
    const struct
    {
        const char* what;
        std::vector<TTargetRow> targets;
        engVector corner;
        bool fitted;
        bool solved;
    } cases[] = {
        {"every corner on a pin", pins, {230, 100}, true, true},
        {"within the radius of each pin", pins, {236, 104}, true, true},
        {"one pin taken: two free near its corners", twoFree, {230, 100}, false, false},
        {"turned off: no corner near a pin", pins, {200, 70}, false, false},
        {"a pin taken from the start needs no corner", withTaken, {230, 100}, true, true},
        {"a fourth pin left free", fourthFree, {230, 100}, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({kTriangle}, c.targets);
        Fit(*game, 0, {200, 100}, c.corner);
        const TShape& shape = game->Shapes()[0];
        EXPECT_EQ(shape.fitted, c.fitted);
        EXPECT_EQ(game->IsSolved(), c.solved);
        EXPECT_EQ(game->Phase(), CGameInsertShapeInPoint::kIdle);
        if (c.fitted)
        {
            EXPECT_EQ(shape.attachedTargets.size(), 3u);
            EXPECT_NEAR(shape.vertices[0].place.x, (pins[0].x + pins[1].x + pins[2].x) / 3.0f, 1e-3f) << "the pins' mean";
            EXPECT_NEAR(shape.vertices[0].place.y, (pins[0].y + pins[1].y + pins[2].y) / 3.0f, 1e-3f);
            for (size_t v = 1; v < shape.vertices.size(); ++v)
                EXPECT_EQ(shape.vertices[v].look, 1) << "corner " << v << " on its pin";
        }
        else
        {
            EXPECT_TRUE(shape.attachedTargets.empty());
            for (const auto& v : shape.vertices)
                EXPECT_EQ(v.look, 0);
        }
    }
}

TEST_F(ShapePointsTest, ASnappedPolygonTakenAgainFreesItsTargetsAndTheFlagFallsAtTheRelease)
{
    auto game = Start({kTriangle}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
    Fit(*game, 0, {200, 100}, {230, 100});
    ASSERT_TRUE(game->IsSolved());
    ASSERT_EQ(TakenTargets(*game), 3);
    Press(game->Shapes()[0].vertices[0].place);
    EXPECT_EQ(game->Phase(), CGameInsertShapeInPoint::kDragging);
    EXPECT_EQ(game->GrabPart(), CGameInsertShapeInPoint::kPartCentre);
    EXPECT_EQ(TakenTargets(*game), 0) << "freed at the press";
    EXPECT_TRUE(game->IsSolved()) << "until the release";
    MoveTo({150, 150});
    Release();
    EXPECT_FALSE(game->IsSolved());
    EXPECT_FALSE(game->Shapes()[0].fitted);
}

TEST_F(ShapePointsTest, APressWithinTheFirst700msDoesNothing)
{
    auto game = Start({kTriangle}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f), false);
    Press({40, 40});
    EXPECT_EQ(game->Phase(), CGameInsertShapeInPoint::kIdle);
    Release();
    driver().Frame(0.7f);
    Press({40, 40});
    EXPECT_EQ(game->Phase(), CGameInsertShapeInPoint::kDragging);
}

TEST_F(ShapePointsTest, AfterResetTheTargetsAreFreeAgainAndAReleaseWinsNothing)
{
    auto game = Start({kTriangle}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
    Fit(*game, 0, {200, 100}, {230, 100});
    ASSERT_TRUE(game->IsSolved());
    game->Reset();
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(TakenTargets(*game), 0);
    EXPECT_EQ(game->Shapes()[0].vertices[0].place, engVector(40, 40)) << "the start layout";
    EXPECT_EQ(game->Shapes()[0].vertices[1].place, engVector(40, 20));
    driver().Frame(0.7f);
    Press({40, 40});
    ASSERT_EQ(game->Phase(), CGameInsertShapeInPoint::kDragging);
    Release();
    EXPECT_FALSE(game->IsSolved());
    EXPECT_FALSE(game->Shapes()[0].fitted);
}

TEST_F(ShapePointsTest, EachGameKeepsThePartItHolds)
{
    auto first = Start({kTriangle}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
    Press({40, 20});
    ASSERT_EQ(first->GrabPart(), CGameInsertShapeInPoint::kPartCorner);
    auto second = Start({kTriangle}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
    Press({40, 40});
    ASSERT_EQ(second->GrabPart(), CGameInsertShapeInPoint::kPartCentre);
    EXPECT_EQ(first->GrabPart(), CGameInsertShapeInPoint::kPartCorner);
    // The first game, driven again, still turns its polygon by the corner.
    driver().afterGuiUpdate = [&](float dt) { first->Update(dt); };
    MoveTo({60, 40});
    EXPECT_EQ(first->Shapes()[0].vertices[0].place, engVector(40, 40)) << "the centre stays";
    EXPECT_EQ(first->Shapes()[0].vertices[1].place, engVector(60, 40));
}

TEST_F(ShapePointsTest, TheSavedCentresAndCornersRestoreAndAPolygonInHandIsSavedWhereItWasTaken)
{
    const TPolygonRow square = {22, 4, 40.0f, 140.0f, 60.0f, 140.0f};
    const std::vector<TPolygonRow> polygons = {kTriangle, square};
    std::vector<TTargetRow> targets = Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f);
    for (const TTargetRow& t : Pins(4, 4, 200.0f, 200.0f, 30.0f, 0.0f))
        targets.push_back(t);
    auto game = Start(polygons, targets);
    Fit(*game, 0, {200, 100}, {230, 100});
    DragPart({40, 140}, {80, 150});
    const std::string saved = SavedText(*game);
    ASSERT_NE(saved.find("Serialize"), std::string::npos);

    auto restored = Start(polygons, targets);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_TRUE(restored->Shapes()[0].fitted) << "snapped again";
    EXPECT_EQ(TakenTargets(*restored), 3);
    EXPECT_EQ(restored->Shapes()[1].vertices[0].place, engVector(80, 150));
    EXPECT_EQ(SavedText(*restored), saved);

    // In mid-drag the square is saved where it was taken, the triangle where it was fitted.
    driver().afterGuiUpdate = [&](float dt) { game->Update(dt); };
    Press({200, 100});
    MoveTo({120, 60});
    ASSERT_TRUE(game->IsMidMove());
    EXPECT_EQ(TakenTargets(*game), 0);
    EXPECT_EQ(SavedText(*game), saved);
    EXPECT_FALSE(game->IsMidMove()) << "the save put it back";
    EXPECT_TRUE(game->Shapes()[0].fitted);
    EXPECT_EQ(TakenTargets(*game), 3);
}

TEST_F(ShapePointsTest, BadPolygonsAndHostileSavesAreLoggedAndTheGameStaysAsLoaded)
{
    const struct
    {
        const char* what;
        TPolygonRow polygon;
        const char* logged;
    } polygons[] = {
        {"two corners", {21, 2, 40, 40, 40, 20}, "first_state"},
        {"too many corners", {21, 100000, 40, 40, 40, 20}, "first_state"},
        {"one look", {21, 3, 40, 40, 40, 20, 10.0f, 1}, "States"},
    };
    for (const auto& c : polygons)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({c.polygon}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
        const std::string log = NewLog();
        EXPECT_NE(log.find("CGameInsertShapeInPoint game_n="), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        ASSERT_EQ(game->Shapes().size(), 1u);
        EXPECT_TRUE(game->Shapes()[0].vertices.empty());
        Press({40, 40});
        EXPECT_EQ(game->Phase(), CGameInsertShapeInPoint::kIdle) << "never grabbed";
        Release();
        game->Render();
        EXPECT_EQ(SavedText(*game).find("<Item"), std::string::npos) << "nothing kept of it";
    }
    {
        // A polygon left out keeps no points, so that the next one's are read back as its own.
        const std::vector<TPolygonRow> polygons = {{20, 2, 60, 60, 60, 40}, kTriangle};
        auto game = Start(polygons, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
        DragPart({40, 40}, {90, 70});
        auto restored = Start(polygons, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
        ASSERT_TRUE(restored->Deserialize(SavedText(*game).c_str()));
        EXPECT_EQ(restored->Shapes()[1].vertices[0].place, engVector(90, 70));
        EXPECT_EQ(restored->Shapes()[1].vertices[1].place, game->Shapes()[1].vertices[1].place);
    }
    {
        auto game = Start({}, {});
        const std::string log = NewLog();
        EXPECT_NE(log.find("polygons (mutex 2)"), std::string::npos) << log;
        EXPECT_NE(log.find("target points (mutex 1)"), std::string::npos) << log;
    }
    // Texts that are no save of the game leave it as loaded; saved numbers that are no number
    // leave the polygon where it is, far-off ones move it there without harm.
    auto game = Start({kTriangle}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
    const std::string loaded = SavedText(*game);
    for (const char* text : {"not xml", "<?xml version=\"1.0\" ?><Other/>", ""})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game->Deserialize(text));
        EXPECT_EQ(SavedText(*game), loaded);
    }
    const std::regex number("\"-?[0-9][0-9.e+-]*\"");
    ASSERT_TRUE(std::regex_search(loaded, number)) << loaded;
    const std::string noNumber = std::regex_replace(loaded, number, "\"nan\"", std::regex_constants::format_first_only);
    game->Deserialize(noNumber.c_str());
    EXPECT_EQ(SavedText(*game), loaded);
    const std::string farOff = std::regex_replace(loaded, number, "\"3e38\"");
    game->Deserialize(farOff.c_str());
    driver().Frames(3);
    game->Render();
    EXPECT_FALSE(game->IsSolved());
    auto again = Start({kTriangle}, Pins(1, 3, 200.0f, 100.0f, 30.0f, 0.0f));
    EXPECT_TRUE(again->Deserialize(SavedText(*game).c_str()));
}

} // namespace shape_points_test
