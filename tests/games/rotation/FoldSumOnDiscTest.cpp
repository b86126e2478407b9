// The sum discs on a field at (100, 100): discs are painted squares of 64 x 64 (hot spot in the
// middle) at (100, 100) and (300, 100) of the field; the total element ("mutex" 1000) names the
// displays ("mutex" 2001 on, their sums in "sequence"). A disc is turned by a press on it and the
// pointer swept round its centre at 150 pixels; input opens 300 ms after the load.
// - the release settles on the nearer step (0.4 back, 0.5 on); a linked disc turns along, the
//   opposite way without "accept_good_state", also while the held one settles;
// - sector i counts at position i less the disc's step; a display not found is skipped;
// - a disc of "angles" 0 stays fixed and a link naming nothing is logged; the saved angles
//   (a save in mid-turn ends it first) and refused texts.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CFoldSumOnDisc.h"

#include <cmath>
#include <string>
#include <vector>

namespace fold_sum_on_disc_test {

using namespace collect_fixture;

namespace
{
using Discs = Painted<CFoldSumOnDisc>;
constexpr float kStep8 = 6.2831855f / 8.0f;
constexpr float kStep4 = 6.2831855f / 4.0f;

std::string Disc(int mutex, float x, int angles, const std::vector<int>& numbers, const std::string& more = "")
{
    std::string list = "<Animations>";
    for (int n : numbers)
        list += "<action>" + std::to_string(n) + "</action>";
    return Element(mutex, mutex, "square", x, 100, Tag("angles", angles) + list + "</Animations>" + more);
}

std::string Total(int positions, const std::vector<int>& displays)
{
    std::string list = "<Animations>";
    for (int d : displays)
        list += "<action>" + std::to_string(d) + "</action>";
    return "<Sprite>" + Tag("id", 1000) + Tag("mutex", 1000) + Tag("angles", positions) + list + "</Animations></Sprite>\n";
}

std::string Display(int mutex, int sum)
{
    return Element(mutex, mutex, "square", 600, 100 + 70.0f * static_cast<float>(mutex - 2001), Tag("sequence", sum),
                   {"look_a", "look_a", "look_a", "look_b"});
}

class FoldSumOnDiscTest : public CollectTest
{
protected:
    std::unique_ptr<Discs> Start(const std::vector<std::string>& elements, const std::string& head = "<coeff_swap>20</coeff_swap>")
    {
        auto game = Enter(std::make_unique<Discs>(), "discs.xml", Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frames(20);
        return game;
    }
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
        driver().Frames(90);
    }
};
} // namespace

TEST_F(FoldSumOnDiscTest, AReleasedDiscSettlesOnTheNearerStep)
{
    struct Case
    {
        float past; // steps beyond step 3 (the angle is cut to hundredths before the snap: 3.5
                    // steps read 3.488)
        int step;
    };
    for (const Case& c : {Case{0.4f, 3}, Case{0.52f, 4}, Case{0.5f, 3}, Case{-0.4f, 3}, Case{-0.6f, 2}})
    {
        auto game = Start({Disc(1, 100, 8, {1, 2, 3, 4, 5, 6, 7, 8}, Tag("first_angle", 3))});
        ASSERT_NEAR(game->E(1).angle, 3.0f * kStep8, 1e-5f);
        Turn(200, c.past * kStep8);
        EXPECT_EQ(game->m_Phase, CFoldSumOnDisc::kWaiting) << c.past;
        // At rest the angle is its step cut to hundredths.
        EXPECT_NEAR(game->E(1).angle, std::trunc(static_cast<float>(c.step) * kStep8 * 100.0f) / 100.0f, 1e-5f) << c.past;
    }
}

TEST_F(FoldSumOnDiscTest, ALinkedDiscTurnsAlongTheOppositeWayWithoutAcceptGoodState)
{
    for (const bool same : {true, false})
    {
        auto game = Start({Disc(1, 100, 8, {0}, Tag("sequence", 2) + Tag("accept_good_state", same ? 1 : 0)),
                           Disc(2, 300, 8, {0}, Tag("first_angle", 4))});
        Turn(200, 1.3f * kStep8, false);
        EXPECT_NEAR(game->E(2).angle, 4.0f * kStep8 + (same ? 1.3f : -1.3f) * kStep8, 0.02f) << "while held, same " << same;
        driver().ButtonUp();
        driver().Frames(90);
        // The held one settles back to step 1 and the linked one turns back with it.
        EXPECT_NEAR(game->E(1).angle, std::trunc(kStep8 * 100.0f) / 100.0f, 1e-5f);
        EXPECT_NEAR(game->E(2).angle, std::trunc((4.0f + (same ? 1.0f : -1.0f)) * kStep8 * 100.0f) / 100.0f, 1e-5f) << same;
    }
}

TEST_F(FoldSumOnDiscTest, SectorICountsAtPositionILessTheStepAndAMissingDisplayIsSkipped)
{
    // Four positions; a disc of 1, 2, 3, 4 turned a step on adds 2 at position 0 and 1 at 3.
    const std::vector<std::string> elements = {Disc(1, 100, 4, {1, 2, 3, 4}), Total(4, {2001, 2002, 2003, 2004}),
                                               Display(2001, 2), Display(2002, 3), Display(2004, 1)};
    auto game = Start(elements);
    EXPECT_FALSE(game->CheckSums());
    EXPECT_EQ(game->E(2001).currentState, 1);
    Turn(200, kStep4);
    EXPECT_TRUE(game->IsWon()) << "2003 is not there: skipped";
    EXPECT_EQ(game->E(2001).currentState, 3);
    EXPECT_EQ(game->E(2004).currentState, 3);
    // Without a total element the sums are never right.
    auto none = Start({Disc(1, 100, 4, {1, 2, 3, 4}), Display(2001, 2)});
    EXPECT_NE(NewLog().find("no total element"), std::string::npos);
    EXPECT_FALSE(none->CheckSums());
}

TEST_F(FoldSumOnDiscTest, ADiscOfNoStepsStaysFixedAndALinkToNothingIsLogged)
{
    auto game = Start({Disc(1, 100, 0, {5}, Tag("first_angle", 2)), Disc(2, 300, 4, {1}, Tag("sequence", 7)),
                       Total(4, {2001, 2002, 2003, 2004}), Display(2001, 5), Display(2004, 1)});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CFoldSumOnDisc game_n=9: disc 1 (mutex 1) has angles 0"), std::string::npos) << log;
    EXPECT_NE(log.find("its sequence 7 names no disc"), std::string::npos) << log;
    EXPECT_EQ(game->E(1).angle, 0.0f);
    Turn(200, 1.0f);
    EXPECT_EQ(game->E(1).angle, 0.0f) << "never grabbed";
    EXPECT_TRUE(std::isfinite(game->E(2).angle));
    game->Reset();
    EXPECT_EQ(game->E(1).angle, 0.0f);
    Turn(400, kStep4);
    EXPECT_NEAR(game->E(2).angle, 1.57f, 1e-5f);
    EXPECT_TRUE(game->IsWon()) << "the fixed disc's 5 at position 0, disc 2's 1 at position 3";
}

TEST_F(FoldSumOnDiscTest, TheAnglesAreSavedASaveInMidTurnEndsItAndBadTextsAreRefused)
{
    const std::vector<std::string> elements = {Disc(1, 100, 4, {1, 2, 3, 4}), Disc(2, 300, 4, {0, 0, 0, 0}),
                                               Total(4, {2001, 2002, 2003, 2004}), Display(2001, 2)};
    auto game = Start(elements);
    Turn(200, 0.8f * kStep4, false);
    ASSERT_EQ(game->m_Phase, CFoldSumOnDisc::kHeld);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(game->m_Phase, CFoldSumOnDisc::kWaiting);
    EXPECT_NEAR(game->E(1).angle, 1.57f, 1e-5f) << "the turn ended on its step";
    EXPECT_TRUE(game->IsWon());
    driver().ButtonUp();
    driver().Frame();
    auto again = Start(elements);
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    EXPECT_EQ(again->E(1).angle, game->E(1).angle);
    EXPECT_TRUE(again->IsWon()) << "the sums read after the restore";
    text = again->Serialize();
    EXPECT_EQ(std::string(text), saved);
    delete[] text;
    EXPECT_FALSE(again->Deserialize("<Serialise/>"));
    again->Deserialize("<Serialize><float_array size=\"1\"><param>inf</param></float_array></Serialize>");
    EXPECT_EQ(again->E(1).angle, game->E(1).angle) << "no angle that is no number";
}

} // namespace fold_sum_on_disc_test
