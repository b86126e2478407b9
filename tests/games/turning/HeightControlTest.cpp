// The linked sliders, a field at (100, 100) with painted squares of 64 x 64 (hot spot in the
// middle):
// - the cubic curve against de Casteljau's construction;
// - a press starts a drag, the next update only chooses its direction; a straight slider follows
//   the pointer within its range and its linked sliders go the opposite way, each within its own
//   range, but not in a frame the dragged one is stopped;
// - a curve slider steps its parameter by the pointer's move over its curve's span, its linked
//   curves the other way; a flat curve does nothing, logged;
// - the release with every slider in place wins, holding does not; the saved text.
#include "../collect/CollectFixture.h"

#include "games/TObjectMove.h"
#include "games/mini/turning/CHeightControl2.h"

#include <cmath>

namespace height_control_test {

using namespace collect_fixture;

namespace
{
using Sliders = Painted<CHeightControl2>;

std::string Straight(int id, int mutex, float x, float y, float low, float high, const std::string& extra = "")
{
    return Element(id, mutex, "square", x, y,
                   "<min_height>" + Num(low) + "</min_height><max_height>" + Num(high) + "</max_height>" + extra,
                   std::vector<std::string>(5, "square"));
}

std::string Links(std::initializer_list<int> mutexes)
{
    std::string out = "<vector_int>";
    for (int m : mutexes)
        out += "<param>" + std::to_string(m) + "</param>";
    return out + "</vector_int>";
}

std::string Target(float x, float y, float within)
{
    return Point("need_position", x, y) + "<min_length>" + Num(within) + "</min_length>";
}

std::string Curve(const std::vector<engVector>& p)
{
    std::string out = "<Points>";
    for (const engVector& v : p)
        out += Point("point", v.x, v.y);
    return out + "</Points>";
}

engVector Lerp(const engVector& a, const engVector& b, float t)
{
    return a + (b - a) * t;
}

engVector DeCasteljau(const std::vector<engVector>& p, float t)
{
    const engVector a = Lerp(p[0], p[1], t), b = Lerp(p[1], p[2], t), c = Lerp(p[2], p[3], t);
    const engVector d = Lerp(a, b, t), e = Lerp(b, c, t);
    return Lerp(d, e, t);
}

class HeightControlTest : public CollectTest
{
protected:
    std::unique_ptr<Sliders> Start(const std::vector<std::string>& elements, const std::string& head = "")
    {
        auto game = Started<Sliders>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Pressed on the slider's field place; the next frame picks the direction.
    void Grab(const engVector& field)
    {
        m_At = field + engVector{100, 100};
        driver().MoveMouse(static_cast<int>(m_At.x), static_cast<int>(m_At.y));
        driver().ButtonDown();
        driver().Frame();
        driver().Frame();
    }
    void MoveBy(float dx, float dy)
    {
        m_At += engVector{dx, dy};
        driver().MoveMouse(static_cast<int>(m_At.x), static_cast<int>(m_At.y));
        driver().Frame();
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    engVector m_At;
};
} // namespace

TEST_F(HeightControlTest, TheCurveMatchesDeCasteljau)
{
    const std::vector<engVector> p = {{0, 0}, {40, 120}, {160, -30}, {200, 80}};
    auto game = Start({Element(1, 1, "square", 0, 0, Curve(p))});
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
    {
        SCOPED_TRACE(t);
        const engVector got = CHeightControl2::BezierPoint(t, game->E(1));
        const engVector want = DeCasteljau(p, t);
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
    }
    EXPECT_EQ(game->E(1).position, p[0]) << "put on its curve's nearest step at load";
}

TEST_F(HeightControlTest, AStraightDragMovesItsLinkedSlidersTheOtherWayUnlessItIsStopped)
{
    // Slider 1 at y 200 in [100, 300] drags slider 2 (y 200 in [150, 250]) the other way.
    struct Case
    {
        const char* what;
        float move;
        float first;
        float second;
    };
    const Case cases[] = {
        {"within both ranges", -30, 170, 230},
        {"the linked one stops at its range", -80, 120, 250},
        {"the dragged one stops: the linked one holds", -120, 100, 200},
        {"back down", 40, 240, 160},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Straight(1, 1, 100, 200, 100, 300, Links({2})), Straight(2, 2, 300, 200, 150, 250)});
        Grab({100, 200});
        EXPECT_EQ(game->m_State, CHeightControl2::kDraggingUpDown);
        EXPECT_FLOAT_EQ(game->E(1).position.y, 200.0f) << "the first update only chooses the direction";
        MoveBy(7, c.move);
        EXPECT_FLOAT_EQ(game->E(1).position.y, c.first);
        EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f) << "up and down only";
        EXPECT_FLOAT_EQ(game->E(2).position.y, c.second);
        Release();
        EXPECT_EQ(game->m_State, CHeightControl2::kWaiting);
    }
}

TEST_F(HeightControlTest, SidewaysTheyMoveAlongX)
{
    auto game = Start({Straight(1, 1, 200, 100, 100, 300, Links({2})), Straight(2, 2, 200, 300, 100, 300)},
                      "<type_no_demo>1</type_no_demo>\n");
    Grab({200, 100});
    EXPECT_EQ(game->m_State, CHeightControl2::kDraggingSideways);
    MoveBy(25, 9);
    EXPECT_EQ(game->E(1).position, (engVector{225, 100}));
    EXPECT_EQ(game->E(2).position, (engVector{175, 300}));
}

TEST_F(HeightControlTest, ACurveStepsItsParameterAndItsLinkedCurvesTheOtherWay)
{
    // A curve spanning 200 px of y: a move of 20 px steps t by 0.1.
    const std::vector<engVector> down = {{100, 100}, {180, 160}, {20, 240}, {100, 300}};
    const std::vector<engVector> other = {{300, 100}, {380, 160}, {220, 240}, {300, 300}};
    auto game = Start({Element(1, 1, "square", 100, 200, Curve(down) + Links({2, 3})),
                       Element(2, 2, "square", 300, 200, Curve(other)), Straight(3, 3, 500, 200, 100, 300)});
    const float t1 = game->m_T[0];
    const float t2 = game->m_T[1];
    Grab(game->E(1).position);
    MoveBy(0, 20);
    EXPECT_NEAR(game->m_T[0], t1 + 0.1f, 1e-5f);
    EXPECT_NEAR(game->m_T[1], t2 - 0.1f, 1e-5f);
    const engVector want = CubicBezierPoint(game->m_T[0], down[0], down[1], down[2], down[3]);
    EXPECT_EQ(game->E(1).position, want);
    EXPECT_FLOAT_EQ(game->E(3).position.y, 200.0f) << "a straight slider does not follow a curve";
    MoveBy(0, -500);
    EXPECT_FLOAT_EQ(game->m_T[0], 0.0f);
    EXPECT_FLOAT_EQ(game->m_T[1], 1.0f);
}

TEST_F(HeightControlTest, AFlatCurveDoesNothingAndIsLogged)
{
    // Its first and last points share their y: the literal step divides by zero.
    const std::vector<engVector> flat = {{100, 200}, {150, 100}, {250, 300}, {300, 200}};
    auto game = Start({Element(7, 1, "square", 100, 200, Curve(flat))});
    EXPECT_NE(Log().find("CHeightControl2 game_n=9: the slider 7 has a curve whose first and last points share their y"),
              std::string::npos)
        << Log();
    const engVector before = game->E(7).position;
    Grab(before);
    MoveBy(0, 30);
    MoveBy(0, -60);
    EXPECT_EQ(game->E(7).position, before);
    EXPECT_TRUE(std::isfinite(game->m_T[0]));
}

TEST_F(HeightControlTest, TheReleaseWithEverySliderInPlaceWins)
{
    auto game = Start({Straight(1, 1, 100, 200, 100, 300, Target(100, 150, 5) + Links({2})),
                       Straight(2, 2, 300, 200, 100, 300, Target(300, 250, 5))});
    Grab({100, 200});
    MoveBy(0, -50);
    EXPECT_EQ(game->E(1).currentState, CHeightControl2::kInPlace);
    EXPECT_EQ(game->E(2).currentState, CHeightControl2::kInPlace);
    driver().Frames(3);
    EXPECT_FALSE(game->IsWon()) << "not while held";
    Release();
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(HeightControlTest, TheSavedPositionsComeBackAndSaveAlike)
{
    const std::vector<engVector> down = {{500, 100}, {580, 160}, {420, 240}, {500, 300}};
    const std::vector<std::string> board = {Straight(1, 1, 100, 200, 100, 300, Links({2})),
                                            Straight(2, 2, 300, 200, 100, 300),
                                            Element(3, 3, "square", 500, 200, Curve(down))};
    auto game = Start(board);
    Grab({100, 200});
    MoveBy(0, -33);
    Release();
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_FLOAT_EQ(restored->E(1).position.y, 167.0f);
    EXPECT_FLOAT_EQ(restored->E(2).position.y, 233.0f);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
    // The curve slider restored between two steps of its curve: its place is kept, its
    // parameter the nearest step.
    const engVector between = CubicBezierPoint(0.333f, down[0], down[1], down[2], down[3]);
    const std::string moved = "<Serialize><eng_vec_array size=\"3\"><eng_vector x=\"100\" y=\"167\"/><eng_vector x=\"300\" "
                              "y=\"233\"/><eng_vector x=\"" + Num(between.x) + "\" y=\"" + Num(between.y) +
                              "\"/></eng_vec_array></Serialize>";
    ASSERT_TRUE(restored->Deserialize(moved.c_str()));
    EXPECT_NEAR(restored->E(3).position.x, between.x, 1e-3f);
    EXPECT_NEAR(restored->m_T[2], 0.33f, 0.006f);
    EXPECT_FALSE(restored->Deserialize("<serialize><eng_vec_array size=\"0\"/></serialize>"));
}

} // namespace height_control_test
