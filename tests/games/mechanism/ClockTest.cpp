// The clock on a field at (100, 100): the hands' pictures are painted squares of 64 x 64 (hot
// spot in the middle); the hour pictures (mutex 0) stand on the centre, field (200, 200), the
// design point (300, 300); the minute pictures (mutex 1) above it, field (200, 100). The start
// time and the time to set are "points" 0 and 1.
// - the position a point shows about the centre (the field origin counted);
// - a held hand jumps from picture to picture, one shown at a time; the release checks the time;
//   a hold over nothing that moves onto a hand grabs it;
// - scenery is never grabbed, a hand without a picture for a position stays (both logged);
// - the places kept, the time not; Reset shows the start time.
#include "../collect/CollectFixture.h"

#include "games/mini/mechanism/CClock.h"

#include <cmath>
#include <string>
#include <vector>

namespace clock_test {

using namespace collect_fixture;

namespace
{
using Clock = Painted<CClock>;

// Hour pictures 1..hours (ids 1..), then minute pictures 1..minutes (ids 101..), then more.
std::vector<std::string> Hands(int hours = 12, int minutes = 12)
{
    std::vector<std::string> out;
    for (int h = 1; h <= hours; ++h)
        out.push_back(Element(h, 0, "square", 200, 200, ""));
    for (int m = 1; m <= minutes; ++m)
        out.push_back(Element(100 + m, 1, "square", 200, 100, ""));
    return out;
}

std::string Times(int hour, int minute, int wantHour, int wantMinute)
{
    return "<points size=\"2\">" + Point("eng_vector", static_cast<float>(hour), static_cast<float>(minute)) +
           Point("eng_vector", static_cast<float>(wantHour), static_cast<float>(wantMinute)) + "</points>\n";
}

class ClockTest : public CollectTest
{
protected:
    std::unique_ptr<Clock> Start(const std::vector<std::string>& elements, const std::string& head)
    {
        auto game = Enter(std::make_unique<Clock>(), "clock.xml", Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The pointer at the clock position p, 200 pixels out from the centre (300, 300).
    void PointAt(int p)
    {
        const float a = static_cast<float>(p - 3) * 3.14159265f / 6.0f;
        driver().MoveMouse(static_cast<int>(std::lround(300.0f + 200.0f * std::cos(a))),
                           static_cast<int>(std::lround(300.0f + 200.0f * std::sin(a))));
        driver().Frame();
    }
    static int Shown(Clock& game, int mutex)
    {
        int shown = 0;
        for (const TSpriteStates& e : game.Elements())
            shown += e.mutex == mutex && e.visible ? 1 : 0;
        return shown;
    }
};
} // namespace

TEST_F(ClockTest, APointShowsThePositionItPointsAtAboutTheCentre)
{
    auto game = Start(Hands(), Times(10, 2, 3, 12));
    ASSERT_EQ(game->m_Centre, engVector(300, 300)) << "the field origin is counted";
    struct Case
    {
        float dx, dy;
        int position;
    };
    const Case cases[] = {{100, 0, 3}, {0, 100, 6}, {-100, 0, 9}, {0, -100, 12}, {100, 100, 4} /* 45 degrees: 4 */,
                          {87, 50, 4},  {50, 87, 5}, {-87, -50, 10}, {100, -20, 3}, {100, -30, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(game->PositionAt(engVector(300 + c.dx, 300 + c.dy)), c.position) << c.dx << ", " << c.dy;
}

TEST_F(ClockTest, AHeldHandShowsOnePictureAtATimeAndTheReleaseAtTheTimeSolves)
{
    auto game = Start(Hands(), Times(10, 2, 3, 12));
    EXPECT_TRUE(game->E(10).visible);
    EXPECT_TRUE(game->E(102).visible);
    EXPECT_EQ(Shown(*game, 0), 1);
    // The minute hand first: grabbed on its picture, swept round to 12.
    driver().MoveMouse(300, 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_TRUE(game->m_Dragging);
    EXPECT_EQ(game->m_GrabbedKind, CClock::kMinuteHand);
    for (int p : {1, 12})
    {
        PointAt(p);
        EXPECT_EQ(game->m_Minute, p);
        EXPECT_EQ(Shown(*game, 1), 1) << p;
        EXPECT_TRUE(game->E(100 + p).visible) << p;
    }
    driver().ButtonUp();
    driver().Frame();
    EXPECT_FALSE(game->m_Dragging);
    EXPECT_FALSE(game->IsWon()) << "the hour is still 10";
    // Held over nothing, then moved onto the hour hand: grabbed there.
    driver().MoveMouse(600, 600);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_FALSE(game->m_Dragging);
    driver().MoveMouse(300, 300);
    driver().Frame();
    ASSERT_TRUE(game->m_Dragging);
    EXPECT_EQ(game->m_GrabbedKind, CClock::kHourHand);
    for (int p : {11, 12, 1, 2, 3})
    {
        PointAt(p);
        EXPECT_EQ(game->m_Hour, p);
        EXPECT_EQ(Shown(*game, 0), 1) << p;
    }
    EXPECT_FALSE(game->IsWon()) << "only the release checks";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ClockTest, SceneryIsNeverGrabbedAndAPositionWithoutAPictureIsNotTaken)
{
    std::vector<std::string> elements = Hands(6, 12);
    elements.insert(elements.begin(), Element(50, 5, "square", 400, 200, ""));
    auto game = Start(elements, Times(4, 2, 3, 12));
    std::string log = NewLog();
    EXPECT_NE(log.find("CClock game_n=9: the hour hand (mutex 0) has 6 pictures, not 12"), std::string::npos) << log;
    // The scenery at design (500, 300): held on, nothing turns.
    driver().MoveMouse(500, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_FALSE(game->m_Dragging);
    EXPECT_NE(NewLog().find("element 50 (mutex 5) is no hand"), std::string::npos);
    driver().ButtonUp();
    driver().Frame();
    // The hour hand swept from 4 to 9 stops on 6, its last picture.
    driver().MoveMouse(300, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_TRUE(game->m_Dragging);
    for (int p : {5, 6, 7, 8, 9})
        PointAt(p);
    EXPECT_EQ(game->m_Hour, 6);
    EXPECT_TRUE(game->E(6).visible);
    EXPECT_EQ(Shown(*game, 0), 1);
    PointAt(5);
    EXPECT_EQ(game->m_Hour, 5);
    driver().ButtonUp();
    driver().Frame();
    // A start time beyond the pictures is logged: no hour picture is shown.
    auto beyond = Start(Hands(), Times(13, 2, 3, 12));
    EXPECT_NE(NewLog().find("the start time 13:2"), std::string::npos);
    EXPECT_EQ(Shown(*beyond, 0), 0);
}

TEST_F(ClockTest, ThePlacesAreKeptTheTimeIsNotAndResetShowsTheStartTime)
{
    auto game = Start(Hands(), Times(10, 2, 3, 12));
    driver().MoveMouse(300, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    PointAt(2);
    PointAt(3);
    // A save while the hand is held lets it go first.
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_FALSE(game->m_Dragging);
    EXPECT_EQ(game->m_Hour, 3);
    driver().ButtonUp();
    driver().Frame();
    auto again = Start(Hands(), Times(10, 2, 3, 12));
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    EXPECT_EQ(again->m_Hour, 10) << "the time is not kept";
    text = again->Serialize();
    EXPECT_EQ(std::string(text), saved);
    delete[] text;
    EXPECT_FALSE(again->Deserialize("<Serialise/>"));
    // Reset: the start time shown again.
    game->Reset();
    EXPECT_EQ(game->m_Hour, 10);
    EXPECT_TRUE(game->E(10).visible);
    EXPECT_FALSE(game->E(3).visible);
    EXPECT_EQ(Shown(*game, 0), 1);
    // Without a second point the clock never solves.
    auto once = Start(Hands(), "<points size=\"1\">" + Point("eng_vector", 3, 12) + "</points>\n");
    EXPECT_NE(NewLog().find("points"), std::string::npos);
    driver().MoveMouse(300, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_FALSE(once->IsWon());
}

} // namespace clock_test
