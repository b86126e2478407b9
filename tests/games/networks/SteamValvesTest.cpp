// The steam network with valves on a field at (100, 100), every look a painted square of 64 x 64
// (hot spot in the middle): a boiler (id 1, 8 units, its gauge id 90 of 16 units) feeds a fork
// (id 2) of three faucets, in the order middle (id 4), upper (id 3), lower (id 5), driven by the
// valves 12, 11 and 13 at field (200, 300), (100, 300) and (300, 300). The upper faucet leads
// through a regulator (id 6, factor 3) to the goal cup (id 7); the middle one to a cup (id 8)
// that switches the regulator on at exactly 4; the lower one to a plain cup (id 9).
// - the amounts of every layout of the three faucets against a small evaluator of the rules
//   (closed and venting faucets, three outputs, the regulator switched in the same pass);
// - valve positions cycle by "max_height", a one-shot valve turns once until Reset, the goal
//   wins only on the exact amount;
// - a saved layout comes back and wins at the next frame; a cycle of links is cut, logged.
#include "../collect/CollectFixture.h"

#include "games/mini/networks/CSteamControl_1.h"

#include <cmath>

namespace steam_valves_test {

using namespace collect_fixture;

namespace
{
using Steam = Painted<CSteamControl_1>;

constexpr float kPi = 3.1415927f;

std::string Feeds(const std::vector<int>& ids)
{
    std::string out = "<vector_int>";
    for (const int id : ids)
        out += "<param>" + std::to_string(id) + "</param>";
    return out + "</vector_int>";
}

struct TNet
{
    int upper = 1, middle = 1, lower = 1; // the valves' positions
    bool lowerOneShot = false;
    std::string goal = "12";
    std::string goalFeeds = "";
    float regulatorFactor = 3.0f;
};

std::vector<std::string> Net(const TNet& n)
{
    const auto valve = [](int id, float x, int brush, const std::string& extra) {
        return Element(id, CSteamControl_1::kValveMutex, "square", x, 300,
                       Tag("brush", brush) + "<max_height>3</max_height><neighbors>0 | 90 | -45</neighbors>" +
                           Tag("first_angle", 10) + extra);
    };
    return {Element(1, 500, "square", 0, 0, Feeds({2}) + Tag("paint", 90) + "<speed>8</speed>"),
            Element(2, 501, "square", 10, 0, Feeds({4, 3, 5})),
            Element(3, 502, "square", 20, 0, Feeds({6}) + Tag("parent", 11)),
            Element(4, 502, "square", 30, 0, Feeds({8}) + Tag("parent", 12)),
            Element(5, 502, "square", 40, 0, Feeds({9}) + Tag("parent", 13)),
            Element(6, 503, "square", 50, 0,
                    Feeds({7}) + "<velocity_angle>" + Num(n.regulatorFactor) + "</velocity_angle>"),
            Element(7, 504, "square", 60, 0, Tag("parent", 1) + "<min_length>" + n.goal + "</min_length>" + n.goalFeeds),
            Element(8, 504, "square", 70, 0, Tag("need_state", 6) + "<min_length>4</min_length>"),
            Element(9, 504, "square", 80, 0, ""),
            Element(90, 0, "square", 90, 0, "<max_height>16</max_height>"),
            valve(11, 100, n.upper, ""),
            valve(12, 200, n.middle, ""),
            valve(13, 300, n.lower, n.lowerOneShot ? "<accept_good_state>1</accept_good_state>" : "")};
}

// The rules for this network alone: a fork halves unless one of its faucets is closed, a faucet
// passes only while open, the regulator (switched by the middle cup earlier in the same pass)
// triples.
struct TExpected
{
    float fork, upper, middle, lower, regulator, goal, switchCup, plain;
};

TExpected Evaluate(int upper, int middle, int lower)
{
    const float boiler = 8.0f;
    const bool closed = upper == 2 || middle == 2 || lower == 2;
    const float each = closed ? boiler : boiler * 0.5f;
    const auto through = [each](int state) { return state == 1 ? each : 0.0f; };
    const float switchCup = through(middle);
    const bool enabled = switchCup == 4.0f;
    const float regulator = through(upper);
    return {boiler, each, each, each, regulator, enabled ? regulator * 3.0f : regulator, switchCup, through(lower)};
}

class SteamValvesTest : public CollectTest
{
protected:
    std::unique_ptr<Steam> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Steam>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    static float Amount(Steam& game, int id)
    {
        const CSteamControl_1::sConnectionPoint* p = game.FindPoint(id);
        return p ? p->GetInput() : -1.0f;
    }
    // A click on the valve's square.
    void Turn(int valveX) { ClickAndLeave(100.0f + static_cast<float>(valveX), 400.0f); }
};
} // namespace

TEST_F(SteamValvesTest, EveryFaucetLayoutCarriesTheAmountsTheRulesGive)
{
    auto game = Start(Net({}));
    for (int upper = 1; upper <= 3; ++upper)
        for (int middle = 1; middle <= 3; ++middle)
            for (int lower = 1; lower <= 3; ++lower)
            {
                SCOPED_TRACE("faucets " + std::to_string(upper) + std::to_string(middle) + std::to_string(lower));
                game->E(11).brush = upper;
                game->E(12).brush = middle;
                game->E(13).brush = lower;
                game->RunNetworkPass(false);
                const TExpected x = Evaluate(upper, middle, lower);
                EXPECT_EQ(Amount(*game, 2), x.fork);
                EXPECT_EQ(Amount(*game, 3), x.upper);
                EXPECT_EQ(Amount(*game, 4), x.middle);
                EXPECT_EQ(Amount(*game, 5), x.lower) << "the third output gets the same share";
                EXPECT_EQ(Amount(*game, 6), x.regulator);
                EXPECT_EQ(Amount(*game, 7), x.goal);
                EXPECT_EQ(Amount(*game, 8), x.switchCup);
                EXPECT_EQ(Amount(*game, 9), x.plain);
            }
    EXPECT_NEAR(game->E(90).angle, 135.0f * kPi / 180.0f, 1e-5f) << "the boiler's gauge: 8 of 16 units at 270 degrees";
}

TEST_F(SteamValvesTest, ValvePositionsCycleByTheirCountAndTurnTheirAngle)
{
    struct Case
    {
        float positions;
        std::vector<int> cycle;
    };
    const Case cases[] = {{3, {1, 2, 3, 1}}, {2, {1, 2, 1}}, {0, {1, 1}}, {2.5f, {1, 2, 3, 1}}};
    for (const Case& c : cases)
    {
        TSpriteStates valve;
        valve.max_height = c.positions;
        valve.brush = c.cycle.front();
        for (size_t i = 1; i < c.cycle.size(); ++i)
        {
            CSteamControl_1::TurnValve(valve);
            EXPECT_EQ(valve.brush, c.cycle[i]) << c.positions << " positions, turn " << i;
        }
    }
    // first_angle 10 plus the position's offset, "0 | 90 | -45" read with its blanks removed;
    // a position past the offsets shows first_angle alone.
    auto game = Start(Net({.upper = 3}));
    EXPECT_NEAR(game->E(11).angle, -35.0f * kPi / 180.0f, 1e-5f);
    game->E(11).brush = 7;
    game->SetValveAngle(game->IndexOf(&game->E(11)));
    EXPECT_NEAR(game->E(11).angle, 10.0f * kPi / 180.0f, 1e-5f);
}

TEST_F(SteamValvesTest, TheGoalWinsOnItsExactAmountAndAOneShotValveTurnsOnceUntilReset)
{
    struct Case
    {
        std::string goal;
        bool wins;
    };
    for (const Case& c : {Case{"12", true}, Case{"12.000001", false}, Case{"11.999999", false}})
    {
        SCOPED_TRACE(c.goal);
        // All closed: nothing reaches the goal. Opening the upper and middle valves with the
        // lower one venting halves the fork's 8 into 4, which the switched regulator triples.
        auto game = Start(Net({.upper = 2, .middle = 2, .lower = 2, .lowerOneShot = true, .goal = c.goal}));
        Turn(300);
        EXPECT_EQ(game->E(13).brush, 3);
        Turn(300);
        EXPECT_EQ(game->E(13).brush, 3) << "a used one-shot valve does not turn";
        Turn(100);
        Turn(100);
        Turn(200);
        Turn(200);
        ASSERT_EQ(game->E(12).brush, 1);
        ASSERT_EQ(game->E(11).brush, 1);
        EXPECT_EQ(Amount(*game, 7), 12.0f);
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.wins);
        if (c.wins)
            continue;
        game->Reset();
        EXPECT_EQ(game->E(13).brush, 2);
        Turn(300);
        EXPECT_EQ(game->E(13).brush, 3) << "Reset lets the one-shot valve turn again";
    }
}

TEST_F(SteamValvesTest, ARestoredLayoutComesBackAndWinsAtTheNextFrame)
{
    const std::vector<std::string> net = Net({.upper = 2, .middle = 2, .lower = 2, .lowerOneShot = true});
    auto game = Start(net);
    Turn(300);
    Turn(100);
    Turn(100);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;

    auto restored = Start(net);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(11).brush, 1);
    EXPECT_EQ(restored->E(13).brush, 3);
    EXPECT_EQ(Amount(*restored, 3), 8.0f) << "worked out again after the restore";
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;

    // A layout saved that feeds the goal: the restore wins at the next frame.
    auto winning = Start(net);
    std::string layout = "<Serialize><eng_vec_array size=\"13\">";
    for (int i = 0; i < 13; ++i)
    {
        const int brush = i == 10 || i == 11 ? 1 : i == 12 ? 3 : 0;
        layout += "<eng_vector x=\"" + std::to_string(brush) + "\" y=\"" + (i == 12 ? "1" : "0") + "\"/>";
    }
    ASSERT_TRUE(winning->Deserialize((layout + "</eng_vec_array></Serialize>").c_str()));
    EXPECT_EQ(Amount(*winning, 7), 12.0f);
    EXPECT_FALSE(winning->IsWon());
    driver().Frame();
    EXPECT_TRUE(winning->IsWon());
    EXPECT_FALSE(winning->Deserialize("<serialize/>"));
}

TEST_F(SteamValvesTest, ACycleOfLinksIsCutAtTheLoadAndLogged)
{
    // The goal cup feeds the fork again, and the plain cup itself.
    std::vector<std::string> net = Net({.goalFeeds = Feeds({2})});
    net[8] = Element(9, 504, "square", 80, 0, Feeds({9, 12345}));
    auto game = Start(net);
    const std::string log = Log();
    EXPECT_NE(log.find("CSteamControl_1 game_n=9: the point 7 feeds the point 2 (vector_int), which feeds it again"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("the point 9 feeds the point 9"), std::string::npos) << log;
    EXPECT_NE(log.find("the point 9 feeds the id 12345"), std::string::npos) << log;
    EXPECT_EQ(Amount(*game, 2), 8.0f) << "the fork keeps only the boiler's input";
    EXPECT_EQ(Amount(*game, 3), 4.0f);
    EXPECT_TRUE(game->FindPoint(7)->outputs.empty());
    Turn(100);
    EXPECT_EQ(game->E(11).brush, 2);
    EXPECT_EQ(Amount(*game, 3), 8.0f);
}

} // namespace steam_valves_test
