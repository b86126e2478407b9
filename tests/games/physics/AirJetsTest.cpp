// The air jets on a field at (100, 100), pieces painted as opaque squares of 64 with their hot
// spot in the middle, the puffs of the demo's "collect_trail":
// - a jet moves in sub-steps of 0.01 s, the rest of the frame's time dropped;
// - a deflector turns a jet a quarter turn from its middle; a fan passed spins half a second;
// - picking a deflector up kills the jets it turned; putting one down kills the jets older than
//   the first to reach it; put down outside the play area it goes back to its start;
// - without two "points" every jet is interrupted at once and every deflector put down returns;
// - a board without fans is won; lamps light as more fans spin;
// - the saved places.
#include "../collect/CollectFixture.h"

#include "games/mini/physics/CVentilators.h"
#include "media/CParticleManager.h"

#include <cmath>

namespace air_jets_test {

using namespace collect_fixture;

namespace
{
using Vents = Painted<CVentilators>;

// A source at (40, 100) blowing right at `speed`; `extra` elements and head members added.
std::string Board(const std::vector<std::string>& extra, const std::string& head = "", float speed = 1000.0f)
{
    std::vector<std::string> elements = {
        Element(1, CVentilators::kSource, "square", 40, 100,
                "<particle_fx>collect_trail</particle_fx>" + Tag("first_angle", 0) + "<min_length>" + Num(speed) + "</min_length>")};
    elements.insert(elements.end(), extra.begin(), extra.end());
    return Description(elements, head.empty() ? "<points><point x=\"0\" y=\"0\"/><point x=\"900\" y=\"600\"/></points>"
                                                "<time_spawn_period>100</time_spawn_period>"
                                              : head);
}

// A fan off every jet's way: the board is not won while it stands still.
const std::string kStillFan = Element(9, CVentilators::kFan, "square", 800, 550, "");

class AirJetsTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(CParticleManager::kDeclarationsPath));
    }
    std::unique_ptr<Vents> Start(const std::string& xml)
    {
        auto game = Started<Vents>(xml);
        driver().afterGuiUpdate = nullptr;
        game->m_Jets.clear();
        return game;
    }
    // One frame of the game's rule with a release at `mouse` over the element `under` (0 none).
    void Release(Vents& game, float x, float y, int under)
    {
        TMiniInput input;
        input.open = true;
        input.click = true;
        input.mouse = engVector(x, y);
        input.under = under ? game.GetElementById(under) : nullptr;
        input.underIndex = input.under ? game.IndexOf(input.under) : -1;
        game.Step(input, 0.0f);
    }
};
} // namespace

TEST_F(AirJetsTest, AJetMovesInSubStepsOfAHundredthTheRestDropped)
{
    struct Case
    {
        float dt;
        float moved;
    };
    const Case cases[] = {{0.035f, 30.0f}, {0.01f, 10.0f}, {0.005f, 5.0f}, {0.0199f, 10.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dt);
        auto game = Start(Board({}));
        game->SpawnJet();
        ASSERT_EQ(game->m_Jets.size(), 1u);
        EXPECT_FLOAT_EQ(game->m_Jets[0].jet_position.x, 40.0f);
        game->StepJets(c.dt);
        ASSERT_EQ(game->m_Jets.size(), 1u);
        EXPECT_NEAR(game->m_Jets[0].jet_position.x, 40.0f + c.moved, 0.01f);
        EXPECT_FLOAT_EQ(game->m_Jets[0].jet_position.y, 100.0f);
    }
}

TEST_F(AirJetsTest, ADeflectorTurnsTheJetFromItsMiddleAndAFanPassedSpinsHalfASecond)
{
    // The jet flies right into the deflector at (300, 100) (70: a quarter turn clockwise, down),
    // then down past the fan at (300, 300).
    auto game = Start(Board({Element(2, CVentilators::kTurnRight, "square", 300, 100, ""),
                             Element(3, CVentilators::kFan, "square", 300, 300, "<rotate>2</rotate>")}));
    game->SpawnJet();
    for (int i = 0; i < 80 && !game->E(3).accept_good_state; ++i)
        game->StepJets(0.01f);
    ASSERT_TRUE(game->E(3).accept_good_state);
    EXPECT_FLOAT_EQ(game->E(3).pressTimer, 0.5f);
    ASSERT_EQ(game->m_Jets.size(), 1u);
    const CVentilators::TAirJet& jet = game->m_Jets[0];
    EXPECT_NEAR(jet.jet_position.x, 300.0f, 0.001f) << "from the deflector's middle";
    EXPECT_NEAR(jet.direction.x, 0.0f, 1e-6f);
    EXPECT_NEAR(jet.direction.y, 1.0f, 1e-6f);
    EXPECT_EQ(jet.visited, std::vector<int>{game->IndexOf(&game->E(2))});
    game->StepFans(0.3f);
    EXPECT_TRUE(game->E(3).accept_good_state);
    EXPECT_NEAR(game->E(3).angle, 0.6f, 1e-5f);
    game->StepFans(0.3f);
    EXPECT_FALSE(game->E(3).accept_good_state) << "half a second past";
    EXPECT_FLOAT_EQ(game->E(3).pressTimer, 0.0f);
}

TEST_F(AirJetsTest, PickingUpADeflectorKillsItsJetsAndPuttingOneDownKillsTheJetsOlderThanTheFirstToReachIt)
{
    auto game = Start(Board({Element(2, CVentilators::kTurnRight, "square", 300, 100, ""),
                             Element(3, CVentilators::kTurnLeft, "square", 600, 500, ""),
                             Element(4, CVentilators::kFan, "square", 800, 500, "")}));
    // Two jets turned by deflector 2, one still short of it.
    game->SpawnJet();
    for (int i = 0; i < 27; ++i)
        game->StepJets(0.01f);
    game->SpawnJet();
    for (int i = 0; i < 27; ++i)
        game->StepJets(0.01f);
    game->SpawnJet();
    ASSERT_EQ(game->m_Jets.size(), 3u);
    EXPECT_EQ(game->m_Jets[0].visited.size(), 1u);
    EXPECT_EQ(game->m_Jets[1].visited.size(), 1u);
    EXPECT_TRUE(game->m_Jets[2].visited.empty());
    Release(*game, 400, 200, 2);
    EXPECT_EQ(game->m_ActionState, CVentilators::kHolding);
    game->StepJets(0.01f);
    EXPECT_TRUE(game->m_Jets[0].dying);
    EXPECT_TRUE(game->m_Jets[1].dying);
    EXPECT_FALSE(game->m_Jets[2].dying) << "a jet the deflector never turned";

    // Put down on the third jet's way: the jets older than it die.
    Release(*game, 100 + 150, 100 + 100, 0);
    EXPECT_EQ(game->m_ActionState, CVentilators::kIdle);
    EXPECT_EQ(game->m_Placed, game->IndexOf(&game->E(2)));
    for (CVentilators::TAirJet& jet : game->m_Jets)
        jet.dying = false;
    game->SpawnJet();
    for (int i = 0; i < 12; ++i)
        game->StepJets(0.01f);
    ASSERT_GE(game->m_Jets.size(), 2u);
    const size_t last = game->m_Jets.size() - 1;
    EXPECT_EQ(game->m_Placed, -1) << "reached";
    for (size_t n = 0; n + 1 < last; ++n)
        EXPECT_TRUE(game->m_Jets[n].dying) << "jet " << n;
    EXPECT_FALSE(game->m_Jets[last].dying);
}

TEST_F(AirJetsTest, ADeflectorPutDownOutsideThePlayAreaOrWithoutOneGoesBackToItsStart)
{
    struct Case
    {
        const char* what;
        std::string head;
        float x, y;
        bool stays;
    };
    const Case cases[] = {
        {"inside", "", 400, 300, true},
        {"outside", "", 1010, 300, false},
        {"no play area: fewer than two points", "<points><point x=\"0\" y=\"0\"/></points><time_spawn_period>100</time_spawn_period>",
         400, 300, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Board({Element(2, CVentilators::kTurnRight, "square", 300, 100, ""), kStillFan}, c.head));
        Release(*game, 400, 200, 2);
        Release(*game, c.x, c.y, 0);
        const engVector expected = c.stays ? engVector(c.x - 100, c.y - 100) : engVector(300, 100);
        EXPECT_FLOAT_EQ(game->E(2).position.x, expected.x);
        EXPECT_FLOAT_EQ(game->E(2).position.y, expected.y);
        if (!c.head.empty())
        {
            game->SpawnJet();
            game->StepJets(0.01f);
            ASSERT_EQ(game->m_Jets.size(), 1u);
            EXPECT_FALSE(g_ParticleManager.Runtime().GetState(game->m_Jets[0].emitter.Handle()) == 1) << "interrupted at once";
        }
    }
}

TEST_F(AirJetsTest, ABoardWithoutFansIsWonAndLampsLightAsMoreFansSpin)
{
    {
        auto game = Start(Board({}));
        game->ResetPlay();
        game->Step(TMiniInput{.open = true}, 0.01f);
        EXPECT_EQ(game->m_ActionState, CVentilators::kWon);
        EXPECT_FALSE(game->IsWon());
        game->Step(TMiniInput{.open = true}, 0.01f);
        EXPECT_TRUE(game->IsWon());
    }
    auto game = Start(Board({Element(3, CVentilators::kFan, "square", 300, 300, ""), Element(4, CVentilators::kFan, "square", 500, 300, ""),
                             Element(5, CVentilators::kFan, "square", 700, 300, ""), Element(6, 1, "square", 50, 500, ""),
                             Element(7, 2, "square", 150, 500, "")}));
    game->E(3).accept_good_state = true;
    game->E(3).pressTimer = 0.5f;
    game->Step(TMiniInput{.open = true}, 0.01f);
    EXPECT_EQ(game->E(6).currentState, 3);
    EXPECT_EQ(game->E(7).currentState, 1);
    game->E(4).accept_good_state = true;
    game->E(4).pressTimer = 0.5f;
    game->Step(TMiniInput{.open = true}, 0.01f);
    EXPECT_EQ(game->E(7).currentState, 3);
    EXPECT_EQ(game->m_ActionState, CVentilators::kIdle) << "a fan still stands";
}

TEST_F(AirJetsTest, ThePlacesAreSavedAndRestored)
{
    auto game = Start(Board({Element(2, CVentilators::kTurnRight, "square", 300, 100, ""), kStillFan}));
    Release(*game, 400, 200, 2);
    Release(*game, 500, 350, 0);
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;
    auto restored = Start(Board({Element(2, CVentilators::kTurnRight, "square", 300, 100, ""), kStillFan}));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_FLOAT_EQ(restored->E(2).position.x, 400.0f);
    EXPECT_FLOAT_EQ(restored->E(2).position.y, 250.0f);
    EXPECT_FALSE(restored->Deserialize("<Other/>"));
}

} // namespace air_jets_test
