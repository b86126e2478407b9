// The gear train on a field at (100, 100), looks painted squares of 64: gears 102, 103 and 104
// ("mutex" 100) at design (200, 200), (400, 200) and (600, 200); group 1 ("paint" 1): its closed
// sign (id 201, "mutex" 200) at design (200, 400) first in the list, its open sign (id 301,
// "mutex" 300) there too, hand 401 fastened to gear 102 ("rotate" 90) and hand 402 to gear 104
// ("rotate" 0), both off the gears at design (200, 500); a tolerance of 0.8 degrees.
// - the drive table as given, a wrap of the dragged gear driving nothing, the hands following;
// - a group in line across the 0/360 line, one out of line, the sign's press;
// - a board without open signs, without a gear; nothing restored.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround_13.h"

#include <cmath>

namespace dials_gear_test {

using namespace collect_fixture;

namespace
{
using Train = Painted<CRotationAround_13>;

constexpr float kPi = 3.1415927f;
constexpr float kDegree = kPi / 180.0f;

struct TBoard
{
    bool openSign = true;
    bool gear103 = true;
};

std::vector<std::string> Board(const TBoard& board = {})
{
    std::vector<std::string> out;
    out.push_back(Element(201, 200, "square", 100, 300, Tag("paint", 1)));
    if (board.openSign)
        out.push_back(Element(301, 300, "square", 100, 300, Tag("paint", 1)));
    out.push_back(Element(102, 100, "square", 100, 100, "<vector_int size=\"1\"><param>401</param></vector_int>"));
    if (board.gear103)
        out.push_back(Element(103, 100, "square", 300, 100, ""));
    out.push_back(Element(104, 100, "square", 500, 100, "<vector_int size=\"2\"><param>402</param><param>77</param></vector_int>"));
    out.push_back(Element(401, 0, "look_a", 100, 400, Tag("paint", 1) + Tag("rotate", 90)));
    out.push_back(Element(402, 0, "look_a", 100, 400, Tag("paint", 1) + Tag("rotate", 0)));
    return out;
}

class DialsGearTest : public CollectTest
{
protected:
    std::unique_ptr<Train> Start(const TBoard& board = {})
    {
        auto game = Started<Train>(Description(Board(board), "<divide_min_lim>0.8</divide_min_lim>"));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void To(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        driver().Frame();
    }
    // The gear centred at (x, 200) pressed right of its centre, the pointer taken out to 200
    // pixels and turned round the centre by `degrees` in `steps`, let go.
    void Drag(float x, float degrees, int steps)
    {
        To(x + 20.0f, 200.0f);
        driver().ButtonDown();
        driver().Frame();
        To(x + 200.0f, 200.0f);
        for (int i = 1; i <= steps; ++i)
        {
            const float a = (90.0f + degrees * static_cast<float>(i) / static_cast<float>(steps)) * kDegree;
            To(x + 200.0f * std::sin(a), 200.0f - 200.0f * std::cos(a));
        }
        driver().ButtonUp();
        driver().Frame();
    }
};
} // namespace

TEST_F(DialsGearTest, ADraggedGearDrivesTheOthersByTheTrainsRatiosAsGiven)
{
    struct Case
    {
        int dragged;
        float x;
        float per102;
        float per103;
        float per104;
    };
    // Each driven gear turns by the ratio times d, the dragged gear's angle before less after:
    // the other way; dragging 104 leaves 102 still.
    const Case cases[] = {
        {102, 200.0f, 1.0f, -1.0f / 3.0f, -1.5f},
        {103, 400.0f, -0.5f, 1.0f, -5.0f / 3.0f},
        {104, 600.0f, 0.0f, -2.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        auto game = Start();
        Drag(c.x, 12.0f, 4);
        const float turned = game->E(c.dragged).angle;
        EXPECT_NEAR(turned, 12.0f * kDegree, 0.01f) << c.dragged;
        EXPECT_NEAR(game->E(102).angle, c.per102 * turned, 1e-4f) << c.dragged;
        EXPECT_NEAR(game->E(103).angle, c.per103 * turned, 1e-4f) << c.dragged;
        EXPECT_NEAR(game->E(104).angle, c.per104 * turned, 1e-4f) << c.dragged;
        // The hands follow their gears: "rotate" plus the gear's angle.
        EXPECT_FLOAT_EQ(game->E(401).angle, 90.0f * kDegree + game->E(102).angle);
        EXPECT_FLOAT_EQ(game->E(402).angle, game->E(104).angle);
    }
}

TEST_F(DialsGearTest, TheUpdateInWhichTheDraggedGearWrapsPastZeroDrivesNothing)
{
    auto game = Start();
    game->E(104).angle = 2.0f * kPi - 0.01f;
    // One step of 3 degrees over the line: gear 104 wraps, 103 stands.
    Drag(600.0f, 3.0f, 1);
    EXPECT_NEAR(game->E(104).angle, 3.0f * kDegree - 0.01f, 0.01f);
    EXPECT_EQ(game->E(103).angle, 0.0f);
    // The next small turn drives again.
    Drag(600.0f, 3.0f, 1);
    EXPECT_LT(game->E(103).angle, -0.05f);
}

TEST_F(DialsGearTest, APressOnTheClosedSignOpensItsGroupOnlyWhenEveryElementOfItStandsInLine)
{
    struct Case
    {
        float hand401;
        float hand402;
        bool opens;
    };
    // The sign at 0 is the group's first element; the tolerance 0.8 degrees, across the line.
    const Case cases[] = {
        {0.5f, 359.8f, true},
        {0.7f, -0.7f, true},
        {1.0f, 0.0f, false},
        {0.0f, 359.1f, false},
        {720.3f, 0.0f, true},
    };
    for (const Case& c : cases)
    {
        auto game = Start();
        game->E(401).angle = c.hand401 * kDegree;
        game->E(402).angle = c.hand402 * kDegree;
        EXPECT_EQ(game->IsGroupAligned(1), c.opens) << c.hand401 << ", " << c.hand402;
        ClickAndLeave(200, 400);
        EXPECT_EQ(game->E(201).visible, !c.opens) << c.hand401 << ", " << c.hand402;
        EXPECT_EQ(game->E(301).visible, c.opens);
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.opens);
    }
}

TEST_F(DialsGearTest, WithoutOpenSignsTheFirstGroupOpenedWins)
{
    auto game = Start({.openSign = false});
    game->E(401).angle = 0.0f;
    game->E(402).angle = 0.0f;
    ClickAndLeave(200, 400);
    EXPECT_FALSE(game->E(201).visible);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(DialsGearTest, ABoardWithoutAGearIsLoggedTakesNoDragAndIsNeverWon)
{
    NewLog();
    auto game = Start({.gear103 = false});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CRotationAround_13"), std::string::npos);
    EXPECT_NE(log.find("id 103"), std::string::npos) << log;
    // The hand list's 77 names no element.
    EXPECT_NE(log.find("77"), std::string::npos) << log;
    Drag(200.0f, 12.0f, 4);
    EXPECT_EQ(game->E(102).angle, 0.0f);
    game->E(401).angle = 0.0f;
    game->E(402).angle = 0.0f;
    ClickAndLeave(200, 400);
    driver().Frame();
    EXPECT_TRUE(game->E(201).visible);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(DialsGearTest, NothingIsRestoredTheGameStartsAgainFromItsStartAngles)
{
    auto game = Start();
    Drag(200.0f, 12.0f, 4);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    auto restored = Start();
    EXPECT_FALSE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(102).angle, 0.0f);
    EXPECT_FLOAT_EQ(restored->E(401).angle, 90.0f * kDegree);
    EXPECT_TRUE(restored->E(201).visible);
    EXPECT_FALSE(restored->E(301).visible);
}

} // namespace dials_gear_test
