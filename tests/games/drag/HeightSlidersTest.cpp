// The upright sliders, a field at (100, 100) with painted squares of 64 x 64 (hot spot in the
// middle): sliders at x 100 and 300, each between min_height 50 and max_height 250, a target
// at y 150 within 10.
// - a drag by a table: the slider follows the pointer up and down strictly inside its range,
//   stops at its last allowed height while the pointer goes on, never moves sideways; a slider
//   of no range stays;
// - the drop on the update after the release, a drop exactly min_length away not counting, a
//   release over nothing still ending the drag; the solved flag set only by a drop;
// - a press within the first 300 ms of play ignored;
// - the saved places and looks, a save between release and drop judging the drop first, a
//   restore on target solved only by the next drop, points off the track refused; a target no
//   drag reaches logged.
#include "../collect/CollectFixture.h"

#include "games/mini/drag/CHeightControlGame.h"

#include <string>
#include <vector>

namespace height_sliders_test {

using namespace collect_fixture;

namespace
{
using Sliders = Painted<CHeightControlGame>;

std::string Slider(int id, float x, float y, float targetY = 150.0f, float low = 50.0f, float high = 250.0f,
                   float within = 10.0f)
{
    return Element(id, 0, "square", x, y,
                   "<min_height>" + Num(low) + "</min_height><max_height>" + Num(high) + "</max_height>" +
                       Point("need_position", x, targetY) + "<min_length>" + Num(within) + "</min_length>",
                   {"square", "square", "look_a", "look_b"});
}

class HeightSlidersTest : public CollectTest
{
protected:
    std::unique_ptr<Sliders> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Started<Sliders>(Description(elements), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The pointer onto the slider's place, pressed.
    void Grab(Sliders& game, int id)
    {
        m_At = game.E(id).position + engVector{100, 100};
        driver().MoveMouse(static_cast<int>(m_At.x), static_cast<int>(m_At.y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
    }
    void MoveBy(float dx, float dy)
    {
        m_At += engVector{dx, dy};
        driver().MoveMouse(static_cast<int>(m_At.x), static_cast<int>(m_At.y));
        driver().Frame();
    }
    // The release, and the update after it that drops the slider.
    void Drop()
    {
        driver().ButtonUp();
        driver().Frame();
        driver().Frame();
    }
    engVector m_At;
};
} // namespace

TEST_F(HeightSlidersTest, ADragMovesTheSliderUpAndDownStrictlyInsideItsRange)
{
    const struct
    {
        const char* what;
        std::vector<engVector> moves;
        float low, high;
        engVector after;
    } cases[] = {
        {"down with the pointer", {{0, 20}, {0, 10}}, 50, 250, {100, 230}},
        {"sideways moves change nothing but y", {{40, -10}, {-15, 0}}, 50, 250, {100, 190}},
        {"stopped short of max_height: 250 itself is out", {{0, 30}, {0, 20}}, 50, 250, {100, 230}},
        {"and goes on from there by the next moves", {{0, 30}, {0, 20}, {0, -40}}, 50, 250, {100, 190}},
        {"past min_height", {{0, -160}}, 50, 250, {100, 200}},
        {"no range: it stays", {{0, 10}, {0, -30}}, 0, 0, {100, 200}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Slider(1, 100, 200, 150, c.low, c.high)});
        Grab(*game, 1);
        ASSERT_EQ(game->Phase(), CHeightControlGame::kDragging);
        for (const engVector& m : c.moves)
            MoveBy(m.x, m.y);
        EXPECT_EQ(game->E(1).position, c.after);
        Drop();
        EXPECT_EQ(game->Phase(), CHeightControlGame::kIdle);
    }
}

TEST_F(HeightSlidersTest, TheDropJudgesTheSliderAndTheWholePanel)
{
    auto game = Start({Slider(1, 100, 200), Slider(2, 300, 150)});
    EXPECT_FALSE(game->IsSolved()) << "slider 2 on target from the start: only a drop decides";
    // Exactly min_length (10) away does not count.
    Grab(*game, 1);
    MoveBy(0, -40);
    Drop();
    EXPECT_EQ(game->E(1).position.y, 160.0f);
    EXPECT_EQ(game->E(1).currentState, CHeightControlGame::kIdleLook);
    EXPECT_FALSE(game->IsSolved());
    // Released over nothing: the pointer leaves the slider before the release; the drop still
    // comes, on target, and wins.
    Grab(*game, 1);
    MoveBy(0, -5);
    MoveBy(-150, 0);
    EXPECT_EQ(game->E(1).position, engVector(100, 155)) << "y follows the pointer's y only";
    Drop();
    EXPECT_EQ(game->Phase(), CHeightControlGame::kIdle);
    EXPECT_EQ(game->Dragged(), -1);
    EXPECT_EQ(game->E(1).currentState, CHeightControlGame::kOnTargetLook);
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(HeightSlidersTest, APressWithinTheFirst300MsIsIgnored)
{
    auto game = Start({Slider(1, 100, 200)}, false);
    driver().MoveMouse(200, 300);
    driver().Frame(0.1f);
    driver().ButtonDown();
    driver().Frame(0.1f);
    EXPECT_EQ(game->Phase(), CHeightControlGame::kIdle);
    driver().ButtonUp();
    driver().Frame(0.2f);
    driver().ButtonDown();
    driver().Frame(0.02f);
    EXPECT_EQ(game->Phase(), CHeightControlGame::kDragging);
}

TEST_F(HeightSlidersTest, SavesKeepPlacesAndLooksAndARestoreOnTargetWinsOnlyByTheNextDrop)
{
    auto game = Start({Slider(1, 100, 200), Slider(2, 300, 150)});
    Grab(*game, 1);
    MoveBy(0, -48);
    driver().ButtonUp();
    driver().Frame();
    ASSERT_TRUE(game->IsMidMove()) << "released, the drop comes on the next update";
    const std::string solved = framework_fixture::SavedText(*game);
    EXPECT_TRUE(game->IsSolved()) << "the save judged the drop first";
    EXPECT_NE(solved.find("solved=\"1\""), std::string::npos);

    // The same places without the mark: the looks follow, the flag waits for a drop.
    std::string plain = solved;
    plain.erase(plain.find(" solved=\"1\""), 11);
    auto again = Start({Slider(1, 100, 200), Slider(2, 300, 150)});
    ASSERT_TRUE(again->Deserialize(plain.c_str()));
    EXPECT_EQ(again->E(1).position, engVector(100, 152));
    EXPECT_EQ(again->E(1).currentState, CHeightControlGame::kOnTargetLook);
    EXPECT_FALSE(again->IsSolved());
    Grab(*again, 2);
    Drop();
    EXPECT_TRUE(again->IsSolved());

    // A point off the track (sideways, or at max_height itself) is refused and logged.
    auto third = Start({Slider(1, 100, 200), Slider(2, 300, 150)});
    NewLog();
    std::string off = plain;
    off.replace(off.find("y=\"152\""), 7, "y=\"250\"");
    off.replace(off.find("<y>152</y>"), 10, "<y>250</y>");
    EXPECT_TRUE(third->Deserialize(off.c_str()));
    EXPECT_EQ(third->E(1).position, engVector(100, 200));
    EXPECT_NE(NewLog().find("CHeightControlGame game_n=9: the saved position 100,250 of slider id 1 is not on its track"),
              std::string::npos);
}

TEST_F(HeightSlidersTest, ATargetNoDragCanReachIsLogged)
{
    const struct
    {
        const char* what;
        std::string slider;
        bool logged;
    } cases[] = {
        {"reachable", Slider(1, 100, 200), false},
        {"above its range", Slider(1, 100, 200, 20), true},
        {"no tolerance", Slider(1, 100, 200, 150, 50, 250, 0), true},
        {"no range, off its target", Slider(1, 100, 200, 150, 0, 0), true},
        {"no range, on its target", Slider(1, 100, 150, 150, 0, 0), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto game = Start({c.slider});
        EXPECT_EQ(NewLog().find("CHeightControlGame game_n=9: slider id 1 cannot come within") != std::string::npos, c.logged);
    }
}

} // namespace height_sliders_test
