// The curved flight into an inventory slot against a scripted frame step: the arc and its
// side, the straight flight and its landing, the icon cross-fade, and the flights that start
// on their goal or have it given explicitly.
#include "drawing/DrawingFixture.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "media/CParticleManager.h"
#include "media/CSpriteEffectCurveFly.h"
#include "media/ISpriteEffectHost.h"
#include "shell/CSceneCamera.h"

#include <cmath>
#include <optional>
#include <vector>

namespace curve_fly_test {

namespace
{
// An inventory panel with slots 50 pixels apart on a row at y 700, and an optional game.
class InventoryHost : public ISpriteEffectHost
{
public:
    ISpriteEffectTarget* FindInventoryPanel() override { return hasPanel ? reinterpret_cast<ISpriteEffectTarget*>(this) : nullptr; }
    engVector GetSlotPosition(const ISpriteEffectTarget*, int slot, bool second) override
    {
        return engVector(100.0f + 50.0f * static_cast<float>(slot) + shift, second ? 650.0f : 700.0f);
    }
    engVector GetSlotSize(const ISpriteEffectTarget*) override { return engVector(50.0f, 50.0f); }
    float GetPanelAlpha(const ISpriteEffectTarget*) override { return 255.0f; }
    bool HasCurrentGame() override { return game; }
    bool GameUsesBoardLayout() override { return board; }
    CSprite* FindInventoryIcon(const std::string& name) override { return name == "key" ? icon : nullptr; }
    bool IsFirstInventoryPending() override { return firstPending; }
    bool IsCutSceneMode() override { return cutScene; }

    bool hasPanel = true;
    bool game = true;
    bool board = false;
    bool firstPending = false;
    bool cutScene = false;
    CSprite* icon = nullptr;
    float shift = 0.0f; // moves every slot to the right
};

class CurveFlyTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        engine.step = 0.02f;
        ISpriteEffectHost::Install(&host);
        // Sprites hold an engine reference: made once the recording engine is installed.
        sprite = &spriteStore.emplace(nullptr, 0.0f, 0.0f, 40.0f, 40.0f);
        icon = &iconStore.emplace(nullptr, 0.0f, 0.0f, 50.0f, 50.0f);
    }
    void TearDown() override
    {
        spriteStore.reset();
        iconStore.reset();
        ISpriteEffectHost::Install(nullptr);
        g_GameParams.first_inventory_kill = false;
        DrawingTest::TearDown();
    }
    // Updates (and draws) until the flight ends; the phases in the order they were entered.
    std::vector<int> Fly(CSpriteEffectCurveFly& fly, int limit = 2000)
    {
        std::vector<int> phases{fly.phase};
        for (updates = 0; updates < limit && !fly.IsFinished(); ++updates)
        {
            fly.Update(0.02f);
            fly.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
            if (phases.back() != fly.phase)
                phases.push_back(fly.phase);
        }
        return phases;
    }

    InventoryHost host;
    std::optional<CSprite> spriteStore;
    std::optional<CSprite> iconStore;
    CSprite* sprite = nullptr;
    CSprite* icon = nullptr;
    int updates = 0;
};
} // namespace

TEST_F(CurveFlyTest, ArcsThenFliesStraightAndLandsOnItsSlot)
{
    host.icon = icon;
    CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(0.0f, 0.0f), 100.0f, nullptr);
    fly.name = "key";
    fly.SetInventorySlot(2, false);
    EXPECT_EQ(fly.phase, CSpriteEffectCurveFly::kPhaseArc);

    std::vector<engVector> arc;
    bool leftArc = false;
    for (int i = 0; i < 500 && fly.phase == CSpriteEffectCurveFly::kPhaseArc; ++i)
    {
        fly.Update(0.02f);
        if (fly.phase == CSpriteEffectCurveFly::kPhaseArc)
            arc.push_back(fly.position);
        else
            leftArc = true;
    }
    ASSERT_TRUE(leftArc);
    ASSERT_GE(arc.size(), 2u);
    // The slot's centre lands the sprite's centre: slot 2 at (200, 700) plus half of 50, minus 20.
    EXPECT_EQ(fly.target, engVector(205.0f, 705.0f));
    // The goal given lies up and to the left: the arc swings up and to the left.
    EXPECT_TRUE(fly.reversed);
    EXPECT_LT(arc[1].y, 300.0f);
    EXPECT_LT(arc[1].x, 200.0f);
    for (const engVector& p : arc)
        EXPECT_NEAR((p - fly.arcCentre).Length(), 100.0f, 0.01f);
    EXPECT_EQ(fly.speed, 500.0f); // pixels per second from here on
    EXPECT_NEAR(fly.targetScale, 50.0f / 40.0f, 1e-6f);

    const std::vector<int> phases = Fly(fly);
    EXPECT_EQ(phases, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(fly.position, fly.target);
    EXPECT_NEAR(fly.currentScale, 1.25f, 1e-5f);
    EXPECT_EQ(fly.iconSprite, icon);
    EXPECT_EQ(fly.alpha, 0.0f);
}

// The panel scrolls while the object flies straight: its slot moves farther off, behind the
// object, or back. The flight follows the slot and lands on it; it never turns away from a goal
// that moved (it used to keep its heading, slow down with the distance, fly past and go away).
TEST_F(CurveFlyTest, AStraightFlightFollowsASlotThatMovesAndLandsOnIt)
{
    for (const float shift : {900.0f, -600.0f, 300.0f})
    {
        SCOPED_TRACE(shift);
        host.shift = 0.0f;
        CSpriteEffectCurveFly fly(sprite, engVector(600.0f, 300.0f), engVector(0.0f, 0.0f), 100.0f, nullptr);
        fly.SetInventorySlot(1, true);
        for (int i = 0; i < 500 && fly.phase == CSpriteEffectCurveFly::kPhaseArc; ++i)
            fly.Update(0.02f);
        ASSERT_EQ(fly.phase, CSpriteEffectCurveFly::kPhaseStraight);
        fly.Update(0.02f);
        host.shift = shift;
        Fly(fly, 600);
        EXPECT_TRUE(fly.IsFinished()) << "still flying at " << fly.position.x << ", " << fly.position.y;
        EXPECT_EQ(fly.position, engVector(155.0f + shift, 705.0f));
        EXPECT_GE(fly.extraSpeed, 0.0f) << "the flight slowed below its starting pace";
    }
}

TEST_F(CurveFlyTest, ArcSideFollowsWhereTheGoalLies)
{
    host.hasPanel = false;
    struct Case
    {
        engVector goal;
        bool reversed;
    };
    // From (200, 300) with a 40-pixel sprite: clearly right only beyond x 240.
    const Case cases[] = {{engVector(600.0f, 300.0f), false}, {engVector(600.0f, 50.0f), false},
                          {engVector(600.0f, 700.0f), false}, {engVector(240.0f, 0.0f), true},
                          {engVector(0.0f, 300.0f), true},    {engVector(200.0f, 0.0f), true}};
    for (const Case& c : cases)
    {
        CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), c.goal, 100.0f, nullptr);
        EXPECT_EQ(fly.reversed, c.reversed) << c.goal.x << ", " << c.goal.y;
        fly.Update(0.02f); // starts on its own position
        fly.Update(0.02f);
        if (fly.phase == CSpriteEffectCurveFly::kPhaseArc)
        {
            EXPECT_LT(fly.position.y, 300.0f); // up first
            EXPECT_EQ(fly.position.x > 200.0f, !c.reversed);
        }
        Fly(fly);
        EXPECT_TRUE(fly.IsFinished()) << c.goal.x << ", " << c.goal.y;
        EXPECT_EQ(fly.position, c.goal) << c.goal.x << ", " << c.goal.y;
    }
}

TEST_F(CurveFlyTest, GoalAlmostStraightAboveOnTheRightStillEnds)
{
    // Reversed, with an exit heading just short of a full turn: no sampled heading passes it.
    host.hasPanel = false;
    CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(200.5f, 0.0f), 100.0f, nullptr);
    ASSERT_TRUE(fly.reversed);
    Fly(fly, 5000);
    EXPECT_TRUE(fly.IsFinished());
    EXPECT_LT(updates, 200);
    EXPECT_EQ(fly.position, engVector(200.5f, 0.0f));
}

TEST_F(CurveFlyTest, StraightFlightFromItsGoalArrivesAtOnce)
{
    host.hasPanel = false;
    CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(500.0f, 300.0f), 100.0f, nullptr);
    fly.position = fly.target;
    fly.SetPhase(CSpriteEffectCurveFly::kPhaseStraight);
    EXPECT_EQ(fly.totalDistance, 0.0f);
    fly.SetInventorySlot(-1, true);
    fly.Update(0.02f);
    EXPECT_TRUE(fly.IsFinished());
    EXPECT_EQ(fly.position, engVector(500.0f, 300.0f));
    EXPECT_TRUE(std::isfinite(fly.alpha));
    EXPECT_EQ(fly.alpha, 0.0f);

    // The goal moves off a zero-length flight (the slot moved): it still lands there.
    host.hasPanel = true;
    CSpriteEffectCurveFly moved(sprite, engVector(0.0f, 0.0f), engVector(0.0f, 0.0f), 100.0f, nullptr);
    moved.SetInventorySlot(0, true);
    moved.position = engVector(105.0f, 705.0f); // on slot 0's landing point
    moved.target = moved.position;
    moved.SetPhase(CSpriteEffectCurveFly::kPhaseStraight);
    ASSERT_EQ(moved.totalDistance, 0.0f);
    moved.SetInventorySlot(-1, true); // slot -1 lies 50 pixels to the left
    moved.Update(0.02f);
    EXPECT_TRUE(moved.IsFinished());
    EXPECT_EQ(moved.position, engVector(55.0f, 705.0f));
    EXPECT_EQ(moved.currentScale, moved.targetScale);
}

TEST_F(CurveFlyTest, ExplicitTargetIsKeptWhileAnInventoryPanelExists)
{
    g_GameParams.first_inventory_kill = true;
    host.firstPending = true;
    host.icon = icon;
    CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(0.0f, 0.0f), 100.0f, nullptr);
    fly.name = "key";
    fly.SetInventorySlot(1, true);
    EXPECT_TRUE(fly.firstInventory);
    const engVector button(900.0f, 40.0f);
    fly.SetTarget(button);
    const std::vector<int> phases = Fly(fly);
    EXPECT_EQ(fly.target, button);
    EXPECT_EQ(fly.position, button);
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 0})); // the first inventory never cross-fades
}

TEST_F(CurveFlyTest, FlightEndingsByTheirFlags)
{
    host.icon = icon;
    struct Case
    {
        const char* what;
        bool fadeOut;
        int slot;
        bool board;
        std::vector<int> phases;
        float scale;
    };
    const Case cases[] = {
        {"fade out", true, 3, false, {1, 2, 0}, 1.25f},
        {"no slot", false, -1, false, {1, 2, 0}, 1.25f},
        {"board layout", false, 3, true, {1, 2, 3, 0}, 0.3f},
    };
    for (const Case& c : cases)
    {
        host.board = c.board;
        CSpriteEffectCurveFly fly(sprite, engVector(800.0f, 100.0f), engVector(0.0f, 0.0f), 100.0f, nullptr);
        fly.name = "key";
        fly.SetInventorySlot(c.slot, c.fadeOut);
        EXPECT_EQ(Fly(fly), c.phases) << c.what;
        EXPECT_EQ(fly.position, fly.target) << c.what;
        EXPECT_NEAR(fly.currentScale, c.scale, 1e-5f) << c.what;
        if (c.fadeOut)
        {
            EXPECT_EQ(fly.alpha, 0.0f) << c.what; // fully transparent on arrival
        }
    }
}

TEST_F(CurveFlyTest, VerticalFlightArrivesInXAtOnceAndEndsWhenYArrives)
{
    host.hasPanel = false;
    CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(200.0f, 900.0f), 100.0f, nullptr);
    fly.position = engVector(200.0f, 300.0f);
    fly.SetPhase(CSpriteEffectCurveFly::kPhaseStraight);
    EXPECT_EQ(fly.direction, engVector(0.0f, 1.0f));
    fly.Update(0.02f);
    EXPECT_EQ(fly.position.x, 200.0f);
    EXPECT_GT(fly.position.y, 300.0f);
    EXPECT_FALSE(fly.IsFinished());
    Fly(fly);
    EXPECT_EQ(fly.position, engVector(200.0f, 900.0f));
}

TEST_F(CurveFlyTest, DrawsNothingInACutSceneAndTheIconFadesInAtItsSlot)
{
    host.icon = icon;
    CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(0.0f, 0.0f), 100.0f, nullptr);
    fly.name = "key";
    fly.SetInventorySlot(0, false);
    host.cutScene = true;
    fly.Update(0.02f);
    fly.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    EXPECT_TRUE(engine.quads.empty());
    host.cutScene = false;

    while (!fly.IsFinished() && fly.phase != CSpriteEffectCurveFly::kPhaseIconFade)
        fly.Update(0.02f);
    ASSERT_EQ(fly.phase, CSpriteEffectCurveFly::kPhaseIconFade);
    fly.Update(0.02f); // 255 - 450 * 0.02
    engine.quads.clear();
    fly.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    ASSERT_EQ(engine.quads.size(), 2u);
    EXPECT_EQ(engine.quads[0].v[0].col >> 24, 246u);
    EXPECT_EQ(engine.quads[1].v[0].col >> 24, 9u); // the icon takes what the sprite lost
    EXPECT_EQ(engine.quads[1].v[0].x, 100.0f);     // slot 0 by the panel's second position
    EXPECT_EQ(engine.quads[1].v[0].y, 650.0f);
}

TEST_F(CurveFlyTest, SlotTargetFollowsTheSceneCamera)
{
    const engSceneView saved = g_SceneCamera;
    g_SceneCamera.offsetX = 300.0f;
    SetSceneView(&g_SceneCamera);
    CSpriteEffectCurveFly fly(sprite, engVector(500.0f, 300.0f), engVector(0.0f, 0.0f), 100.0f, nullptr);
    fly.SetInventorySlot(0, true);
    Fly(fly);
    engine.quads.clear();
    fly.alpha = 255.0f;
    fly.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    SetSceneView(nullptr);
    static_cast<engSceneView&>(g_SceneCamera) = saved;
    EXPECT_EQ(fly.position, engVector(405.0f, 705.0f)); // slot 0 mapped into the scrolled scene
    ASSERT_EQ(engine.quads.size(), 1u);
    // Drawn back on the screen, the sprite's centre is the slot's centre.
    const float centreX = (engine.quads[0].v[0].x + engine.quads[0].v[2].x) / 2.0f;
    const float centreY = (engine.quads[0].v[0].y + engine.quads[0].v[2].y) / 2.0f;
    EXPECT_NEAR(centreX, 125.0f, 1e-3f);
    EXPECT_NEAR(centreY, 725.0f, 1e-3f);
}

TEST_F(CurveFlyTest, TrailIsFedForThreeSecondsThenHandedToTheParticleLayer)
{
    host.hasPanel = false;
    const std::string fxFile = scratch.Write("trail.fx", "particles 1\nemitter trail\ntype spark\nend\nend\n");
    const std::string kinds = scratch.Write("magic.xml", "<magic_particles><array><particle><name>trail</name><dir>" +
                                                             fxFile + "</dir></particle></array></magic_particles>");
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(kinds.c_str()));
    {
        CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(0.0f, 0.0f), 100.0f, "trail");
        ASSERT_NE(fly.trailEmitter, -1);
        EXPECT_TRUE(g_ParticleManager.IsEmitterActive(fly.trailEmitter));
        fly.SetSpeed(0.2f); // a slow arc: the flight outlasts its trail
        for (int i = 0; i < 149; ++i)
            fly.Update(0.02f);
        EXPECT_NE(fly.trailEmitter, -1);
        fly.Update(0.02f);
        fly.Update(0.02f);
        EXPECT_EQ(fly.trailEmitter, -1);
        EXPECT_EQ(g_ParticleManager.GroupSize(CParticleManager::kTrailGroup), 1u);
        EXPECT_FALSE(fly.IsFinished());
        fly.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    }
    // A flight destroyed with its trail alive hands the trail over too.
    {
        CSpriteEffectCurveFly fly(sprite, engVector(200.0f, 300.0f), engVector(0.0f, 0.0f), 100.0f, "trail");
        fly.Update(0.02f);
    }
    EXPECT_EQ(g_ParticleManager.GroupSize(CParticleManager::kTrailGroup), 2u);
    g_ParticleManager.DestroyAll();
    g_ParticleManager.ReadDeclarationsFile(scratch.File("none.xml").c_str());
}

} // namespace curve_fly_test
