// The steam routing on a field at (100, 100), every look a painted square of 64 x 64: the first
// stage's source pipe 101 (filled) feeds the switch 1101 at field (100, 300) (filled, its inflow
// 101), whose second way is the dead-end pipe 102 and whose third the pipe 103, which feeds the
// targets 104 and 105 in a row. The third stage is the same from 301 through the switch 1301 at
// field (300, 300) to the targets 304 and 305. Every pipe steams with a kind the particle
// manager makes.
// - a turn opens one way and cuts the others, never the inflow; a switch drained drains all
//   three ways; a switch not filled only turns;
// - two targets filled in one step raise the stage by two, and two at the last stage still win;
// - a second load leaves one set of steam emitters.
#include "../collect/CollectFixture.h"

#include "games/mini/networks/CSteamControl_2.h"
#include "media/CParticleManager.h"

namespace steam_routing_test {

using namespace collect_fixture;

namespace
{
using Routing = Painted<CSteamControl_2>;

std::string Pipe(int id, float x, int next, bool filled, const std::string& kind)
{
    return Element(id, CSteamControl_2::kPipeMutex, "square", x, 0,
                   Tag("paint", next) + "<movie>" + kind + "</movie><movie2>" + kind + "</movie2>" +
                       (filled ? "<accept_good_state>1</accept_good_state>" : ""));
}

std::string Switch(int id, float x, int inflow, int second, int third, bool filled)
{
    return Element(id, CSteamControl_2::kSwitchMutex, "square", x, 300,
                   Tag("first_angle", inflow) + Tag("need_angle", second) + Tag("need_delta_first_angle", third) +
                       Tag("angles", inflow) + Tag("sequence", 2) + (filled ? "<accept_good_state>1</accept_good_state>" : ""),
                   std::vector<std::string>(7, "square"));
}

std::vector<std::string> Network(const std::string& kind)
{
    std::vector<std::string> elements;
    for (const int stage : {1, 3})
    {
        const int base = stage * 100;
        const bool first = stage == 1;
        elements.push_back(Pipe(base + 1, 0, 1000 + base + 1, first, kind));
        elements.push_back(Switch(1000 + base + 1, stage == 1 ? 100.0f : 300.0f, base + 1, base + 2, base + 3, first));
        elements.push_back(Pipe(base + 2, 10, 0, false, kind));
        elements.push_back(Pipe(base + 3, 20, base + 4, false, kind));
        elements.push_back(Pipe(base + 4, 30, base + 5, false, kind));
        elements.push_back(Pipe(base + 5, 40, 0, false, kind));
    }
    elements.push_back(Element(777, 0, "square", 0, 0,
                               "<vector_int><param>104</param><param>105</param><param>304</param><param>305</param>"
                               "</vector_int>"));
    return elements;
}

class SteamRoutingTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
        for (const auto& [name, declaration] : g_ParticleManager.Declarations())
        {
            int probe = g_ParticleManager.CreateEmitter(name.c_str());
            if (probe >= 0)
            {
                m_Kind = name;
                g_ParticleManager.DestroyEmitter(&probe);
                break;
            }
        }
        ASSERT_FALSE(m_Kind.empty());
    }
    void TearDown() override
    {
        CollectTest::TearDown();
        g_ParticleManager.DestroyAll();
    }
    std::unique_ptr<Routing> Start()
    {
        auto game = Started<Routing>(Description(Network(m_Kind), "<pause_time>0.5</pause_time>"));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Turn(float x) { ClickAndLeave(100.0f + x, 400.0f); }
    static bool Filled(Routing& game, int id) { return game.E(id).accept_good_state; }
    std::string m_Kind;
};
} // namespace

TEST_F(SteamRoutingTest, ATurnOpensOneWayAndCutsTheOthersButNeverTheInflow)
{
    auto game = Start();
    Turn(100);
    EXPECT_EQ(game->E(1101).brush, 2);
    EXPECT_TRUE(Filled(*game, 102));
    EXPECT_TRUE(game->IsPipeSteaming(102));
    EXPECT_TRUE(Filled(*game, 101)) << "the cut inflow stays filled";
    EXPECT_TRUE(game->IsPipeSteaming(101));
    EXPECT_EQ(game->Stage(), 1);

    // Draining the switch drains all three of its ways, its inflow too.
    game->Drain(&game->E(1101));
    EXPECT_FALSE(Filled(*game, 1101));
    EXPECT_FALSE(Filled(*game, 101));
    EXPECT_FALSE(Filled(*game, 102));

    // A switch not filled only turns: no steam moves.
    game->Reset();
    ASSERT_TRUE(Filled(*game, 101));
    game->E(1101).accept_good_state = false;
    Turn(100);
    Turn(100);
    EXPECT_EQ(game->E(1101).brush, 3);
    EXPECT_FALSE(Filled(*game, 103));
    EXPECT_EQ(game->Stage(), 1);
}

TEST_F(SteamRoutingTest, TwoTargetsInOneStepRaiseTheStageByTwoAndStillWinAtTheLast)
{
    auto game = Start();
    Turn(100);
    Turn(100);
    EXPECT_FALSE(Filled(*game, 102)) << "the second way cut";
    EXPECT_TRUE(Filled(*game, 104));
    EXPECT_TRUE(Filled(*game, 105));
    EXPECT_EQ(game->Stage(), 3);
    EXPECT_EQ(game->Phase(), CSteamControl_2::kPausing);
    EXPECT_TRUE(game->HasStageEffect());
    Turn(300);
    EXPECT_EQ(game->E(1301).brush, 1) << "no turn during the pause";
    driver().Frames(40);
    ASSERT_EQ(game->Phase(), CSteamControl_2::kWaiting);
    EXPECT_TRUE(Filled(*game, 301)) << "the third stage's source filled after the pause";
    EXPECT_TRUE(Filled(*game, 1301));
    Turn(100);
    EXPECT_EQ(game->E(1101).brush, 3) << "a switch of another stage does not turn";
    Turn(300);
    Turn(300);
    EXPECT_EQ(game->Stage(), 5);
    EXPECT_FALSE(game->IsWon());
    driver().Frames(40);
    EXPECT_TRUE(game->IsWon()) << "two targets at the last stage go past it";

    game->Reset();
    EXPECT_EQ(game->Stage(), 1);
    EXPECT_FALSE(game->HasStageEffect());
    EXPECT_FALSE(Filled(*game, 104));
    EXPECT_TRUE(Filled(*game, 101));
    EXPECT_EQ(game->E(1101).brush, 1);
}

TEST_F(SteamRoutingTest, ASecondLoadLeavesOneSetOfSteam)
{
    const size_t before = g_ParticleManager.LiveCount();
    auto game = Start();
    const size_t loaded = g_ParticleManager.LiveCount();
    EXPECT_GE(loaded - before, 10u) << "one emitter a pipe, beside the game's own";
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    EXPECT_EQ(g_ParticleManager.LiveCount(), loaded);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(std::string(saved).find("size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Deserialize(saved));
    delete[] saved;
    game.reset();
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
}

} // namespace steam_routing_test
