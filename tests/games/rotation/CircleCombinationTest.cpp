// The number rings on a field at (100, 100): rings are painted squares of 64 x 64 (hot spot in
// the middle) at (100, 100) and (300, 100) of the field, lamps ("mutex" 6 to 8) further right.
// A ring is turned by a press on it and the pointer swept round its centre at 150 pixels.
// - the release settles on the nearer sector (0.44 back, 0.55 on) and the drag crosses angle 0
//   without a jump;
// - the lamps count the sums that hold, in list order; the win after "wait_demo_step";
// - the scramble bounded for sums that hold everywhere, a ring without numbers fixed, short sum
//   rows passed over (all logged);
// - the saved rings (a save in mid-drag ends the turn first) and refused texts.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CCircleCombinationGame.h"
#include "gui/CXDialog.h"

#include <cmath>
#include <string>
#include <vector>

namespace circle_combination_test {

using namespace collect_fixture;

namespace
{
using Rings = Painted<CCircleCombinationGame>;
constexpr float kSector8 = 6.2831855f / 8.0f;

std::string Ring(int mutex, float x, const std::string& numbers)
{
    return Element(mutex, mutex, "square", x, 100, "<neighbors>" + numbers + "</neighbors>");
}

std::string Lamp(int mutex, float y)
{
    return Element(mutex, mutex, "square", 500, y, "", {"look_a", "look_a", "look_b"});
}

std::string Sums(const std::vector<std::string>& rows, const std::string& more = "<coeff_swap>100</coeff_swap>")
{
    std::string head = more + "<random_objects>";
    for (const std::string& r : rows)
        head += "<action>" + r + "</action>";
    return head + "</random_objects>\n";
}

class CircleCombinationTest : public CollectTest
{
protected:
    std::unique_ptr<Rings> Start(const std::vector<std::string>& elements, const std::string& head)
    {
        auto game = Enter(std::make_unique<Rings>(), "rings.xml", Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Every ring on sector 0, the sums counted afresh.
    static void Home(Rings& game)
    {
        for (TSpriteStates& e : game.Elements())
            if (CCircleCombinationGame::IsRing(e))
                e.angle = e.spareAngle = 0.0f;
        game.CountCorrect();
        game.UpdateLights();
    }
    // A press on the ring whose middle is at design (cx, 200), the pointer swept `turn` radians
    // round at 150 pixels; `release` lets go and waits for the ring to settle.
    void Turn(float cx, float turn, bool release = true)
    {
        const auto at = [&](float a) {
            driver().MoveMouse(static_cast<int>(std::lround(cx + 150.0f * std::cos(a))),
                               static_cast<int>(std::lround(200.0f + 150.0f * std::sin(a))));
            driver().Frame();
        };
        driver().MoveMouse(static_cast<int>(cx) + 20, 200);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        at(0.0f);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / 0.1f)));
        for (int i = 1; i <= steps; ++i)
            at(turn * static_cast<float>(i) / static_cast<float>(steps));
        if (!release)
            return;
        driver().ButtonUp();
        driver().Frames(60);
    }
};
} // namespace

TEST_F(CircleCombinationTest, ARingSettlesOnTheNearerSectorAndADragAcrossAngleZeroTurnsItSmoothly)
{
    struct Case
    {
        float past; // sectors turned
        float home; // the sector settled on (the angle cut to hundredths first: 2.5 sectors reads
                    // 2.4955)
    };
    const Case cases[] = {{0.44f, 0.0f}, {0.55f, 1.0f}, {1.44f, 1.0f}, {-0.44f, 0.0f}, {-0.55f, -1.0f}, {2.56f, 3.0f}, {2.5f, 2.0f}};
    for (const Case& c : cases)
    {
        auto game = Start({Ring(1, 100, "0|1|2|3|4|5|6|7")}, Sums({"1|0|1|0|99"}));
        Home(*game);
        Turn(200, c.past * kSector8);
        EXPECT_EQ(game->m_State, CCircleCombinationGame::kIdle) << c.past;
        const float want = std::fmod(c.home * kSector8 + 6.2831855f, 6.2831855f);
        EXPECT_NEAR(game->E(1).angle, want, 1e-4f) << c.past << " sectors past";
        EXPECT_EQ(*game->ValueAt(0, 0.0f), (8 - static_cast<int>(std::lround(c.home)) % 8) % 8) << c.past;
    }
}

TEST_F(CircleCombinationTest, TheLampsCountTheSumsThatHoldInListOrderAndTheWinComesAfterTheDelay)
{
    // Ring 1 shows n at sector n, ring 2 10 x n; at rest both show sector 0 at 0 degrees and
    // sector 1 at 45.
    const std::vector<std::string> elements = {Lamp(6, 100), Ring(1, 100, "0|1|2|3|4|5|6|7"), Lamp(7, 200),
                                               Ring(2, 300, "0|10|20|30|40|50|60|70"), Lamp(8, 300)};
    const std::string delay = "<coeff_swap>100</coeff_swap><wait_demo_step>0.5</wait_demo_step>";
    // The first and the last sum hold: the first two lamps in list order light.
    auto two = Start(elements, Sums({"1|0|2|0|0", "1|45|2|45|99", "1|45|2|45|11"}, delay));
    Home(*two);
    EXPECT_EQ(two->m_Correct, 2);
    EXPECT_EQ(two->E(6).currentState, 2);
    EXPECT_EQ(two->E(7).currentState, 2);
    EXPECT_EQ(two->E(8).currentState, 1);
    // Ring 2 a sector back shows 10 at 0 and 20 at 45: the first no longer holds.
    Turn(400, -kSector8);
    EXPECT_EQ(*two->ValueAt(1, 0.0f), 10);
    EXPECT_EQ(two->m_Correct, 0);
    EXPECT_EQ(two->E(6).currentState, 1);

    // Both sums hold after that turn: the win waits half a second in the all-hold state.
    auto win = Start(elements, Sums({"1|0|2|0|10", "1|45|2|45|21"}, delay));
    Home(*win);
    Turn(400, -kSector8, false);
    driver().ButtonUp();
    for (int frame = 0; frame < 60 && win->m_State != CCircleCombinationGame::kAllHold; ++frame)
        driver().Frame();
    ASSERT_EQ(win->m_State, CCircleCombinationGame::kAllHold);
    EXPECT_EQ(win->m_Correct, 2);
    driver().Frames(20);
    EXPECT_FALSE(win->IsWon()) << "0.32 s";
    driver().Frames(20);
    EXPECT_TRUE(win->IsWon()) << "0.64 s";
}

TEST_F(CircleCombinationTest, WithNoWinDelayTheFirstUpdateOfTheWinSolves)
{
    auto game = Start({Ring(1, 100, "0|1|2|3")}, Sums({"1|0|1|0|2"}));
    Home(*game);
    Turn(200, -6.2831855f / 4.0f, false);
    driver().ButtonUp();
    for (int frame = 0; frame < 60 && game->m_State != CCircleCombinationGame::kAllHold; ++frame)
        driver().Frame();
    ASSERT_EQ(game->m_State, CCircleCombinationGame::kAllHold);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(CircleCombinationTest, BadDescriptionsAreLoggedAndLoadWithoutHanging)
{
    // Every position of ring 1 holds the sum: the scramble gives up and keeps its last try.
    auto always = Start({Ring(1, 100, "0|0|0|0")}, Sums({"1|0|1|0|0"}));
    std::string log = NewLog();
    EXPECT_NE(log.find("CCircleCombinationGame game_n=9: no scramble of 1000 tries"), std::string::npos) << log;
    EXPECT_EQ(always->m_Correct, 1);
    // A ring without numbers stays fixed; a sum row of four parts is passed over.
    auto bad = Start({Ring(1, 100, "1|2|3|4"), Ring(2, 300, " ")}, Sums({"1|0|2|0", "1|0|2|0|3", "1|0|1|0|2"}));
    log = NewLog();
    EXPECT_NE(log.find("ring 2 (mutex 2) has no numbers"), std::string::npos) << log;
    EXPECT_NE(log.find("has 4 parts"), std::string::npos) << log;
    EXPECT_EQ(bad->m_Entries.size(), 2u);
    EXPECT_EQ(bad->E(2).angles, 0);
    const float fixed = bad->E(2).angle;
    Turn(400, 1.0f);
    EXPECT_EQ(bad->E(2).angle, fixed);
    EXPECT_EQ(bad->m_State, CCircleCombinationGame::kIdle);
    EXPECT_FALSE(bad->ValueAt(1, 0.0f).has_value()) << "a sum naming it never holds";
}

TEST_F(CircleCombinationTest, TheRingsAreSavedASaveInMidDragEndsTheTurnAndBadTextsAreRefused)
{
    const std::vector<std::string> elements = {Ring(1, 100, "0|1|2|3|4|5|6|7"), Ring(2, 300, "0|10|20|30|40|50|60|70"), Lamp(6, 100)};
    const std::string head = Sums({"1|0|2|0|12"});
    auto game = Start(elements, head);
    Home(*game);
    Turn(200, 2.3f * kSector8, false);
    ASSERT_EQ(game->m_State, CCircleCombinationGame::kDragging);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(game->m_State, CCircleCombinationGame::kIdle) << "the turn ended on its sector";
    EXPECT_NEAR(game->E(1).angle, 2.0f * kSector8, 1e-4f);
    driver().ButtonUp();
    driver().Frame();
    auto again = Start(elements, head);
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    EXPECT_EQ(again->E(1).angle, game->E(1).angle);
    EXPECT_EQ(again->E(2).angle, game->E(2).angle);
    EXPECT_EQ(again->m_Correct, game->m_Correct);
    text = again->Serialize();
    EXPECT_EQ(std::string(text), saved);
    delete[] text;
    // A ring mutex naming nothing stops the read; a saved angle that is no number is refused.
    auto hostile = Start(elements, head);
    Home(*hostile);
    EXPECT_FALSE(hostile->Deserialize("<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"1\" y=\"0.785398\"/>"
                                      "<eng_vector x=\"5\" y=\"1\"/></eng_vec_array></Serialize>"));
    EXPECT_NEAR(hostile->E(1).angle, 0.785398f, 1e-6f) << "the points before it stay";
    EXPECT_NE(NewLog().find("names no element"), std::string::npos);
    hostile->Deserialize("<Serialize><eng_vec_array size=\"1\"><eng_vector x=\"2\" y=\"nan\"/></eng_vec_array></Serialize>");
    EXPECT_EQ(hostile->E(2).angle, 0.0f);
    EXPECT_FALSE(hostile->Deserialize("<Serialise/>"));
}

} // namespace circle_combination_test
