// The hint particle on the demo's particle kinds: the flight turns into the burn at the target
// when its live particles arrive, the burn dies out, fades end it, and its aim at an object.
#include "games/hidden/hints/CParticleHint.h"
#include "games/CBaseGame.h"
#include "scenes/CWorldObject.h"
#include "media/CParticleManager.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/TEngineTexture.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSceneCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace hint_particle_test {

namespace
{
// Serves only as something with a position and a description to aim at.
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

class HintParticleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The emitters are made from these declarations, so the file has to be read before
        // hint.Create().
        ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(CParticleManager::kDeclarationsPath));
        savedRadius = g_GameParams.hint_radius;
        // ParticlesAtTarget repeats this 30 as a literal; the two must be changed together.
        g_GameParams.hint_radius = 30.0f;
        g_SceneCamera.offsetX = g_SceneCamera.offsetY = 0.0f;
        hint.Create();
    }
    void TearDown() override
    {
        hint.Release();
        g_GameParams.hint_radius = savedRadius;
    }

    // Runs the particle until the mode is reached; false when it is not within the seconds.
    bool RunUntilMode(int mode, float seconds)
    {
        // Frames of 0.02 seconds, so 3 seconds are about 150 updates. The mode is checked after
        // each one, so a mode that lasts a single frame is still seen.
        for (float t = 0.0f; t < seconds; t += 0.02f)
        {
            hint.Update(0.02f);
            if (hint.GetMode() == mode)
                return true;
        }
        return false;
    }

    // Live particles of the move emitter within the hint radius of the target.
    int ParticlesAtTarget()
    {
        ParticleRuntime& runtime = g_ParticleManager.Runtime();
        int count = 0;
        for (int type = 0; type < runtime.GetParticlesTypeCount(hint.m_MoveEmitter); ++type)
        {
            // A type that cannot be locked is skipped without an unlock. Otherwise the lock is
            // held while GetNextParticle walks the particles until it gives null, and is released
            // before the next type.
            if (!runtime.LockParticlesType(hint.m_MoveEmitter, type))
                continue;
            // Nearness is tested on each axis by itself, so the area is a square of 60 by 60
            // around the target, not a circle.
            while (Particle* p = runtime.GetNextParticle())
                if (std::fabs(p->x - hint.m_TargetPos.x) <= 30.0f && std::fabs(p->y - hint.m_TargetPos.y) <= 30.0f)
                    ++count;
            runtime.UnlockParticlesType();
        }
        return count;
    }

    CBaseGame game;
    // The hint is given a pointer to the game, so the game is declared first and destroyed last.
    CParticleHint hint{&game, nullptr};
    float savedRadius = 0.0f;
};

TEST_F(HintParticleTest, FlightArrivesBurnsAtTheTargetAndDiesOut)
{
    ASSERT_NE(hint.m_MoveEmitter, -1);
    ASSERT_NE(hint.m_TargetEmitter, -1);
    const engVector from(100.0f, 400.0f);
    hint.FlyTo(engVector(500.0f, 100.0f), &from);
    // The way is 400 to the right and 300 up. With y growing downwards the angle is atan2(-300,
    // 400), about -36.87 degrees.
    EXPECT_NEAR(hint.m_Angle, -36.87f, 0.05f); // up and to the right
    hint.SetMode(1);
    EXPECT_TRUE(g_ParticleManager.IsEmitterActive(hint.m_MoveEmitter));
    EXPECT_FALSE(g_ParticleManager.IsEmitterActive(hint.m_TargetEmitter));

    // Mode 1 is the flight alone; mode 3 means that particles arrived, so the burn runs while the
    // stream goes on.
    ASSERT_TRUE(RunUntilMode(3, 3.0f)) << "no particle of the flight reached the target";
    EXPECT_TRUE(g_ParticleManager.IsEmitterActive(hint.m_TargetEmitter));
    engVector burning;
    g_ParticleManager.GetEmitterPosition(hint.m_TargetEmitter, &burning);
    EXPECT_FLOAT_EQ(burning.x, 500.0f);
    EXPECT_FLOAT_EQ(burning.y, 100.0f);
    int arrivals = 0;
    for (int frame = 0; frame < 20; ++frame)
    {
        hint.Update(0.02f); // takes away the arrived ones, then the flight goes on
        arrivals += ParticlesAtTarget();
        // A step of zero time moves nothing, so it only takes away the particles just counted, and
        // the count straight after must be zero.
        hint.UpdateMove(0.0f);
        EXPECT_EQ(ParticlesAtTarget(), 0) << "arrived particles are taken away";
    }
    // Without this the loop would also pass if no particle ever came near the target.
    EXPECT_GT(arrivals, 0) << "the stream goes on arriving";
    EXPECT_TRUE(RunUntilMode(0, 12.0f)) << "the burn does not die out";
}

TEST_F(HintParticleTest, FlightWhoseParticlesMissGoesStraightToTheBurn)
{
    const engVector from(100.0f, 400.0f);
    hint.FlyTo(engVector(500.0f, 100.0f), &from);
    hint.SetMode(1);
    // The target is moved after the flight was aimed and started, so the particles keep their old
    // course and cannot arrive. The hint must then reach mode 2 without them.
    hint.m_TargetPos = engVector(-4000.0f, -4000.0f); // nothing flies there
    ASSERT_TRUE(RunUntilMode(2, 6.0f));
    EXPECT_TRUE(g_ParticleManager.IsEmitterActive(hint.m_TargetEmitter));
}

TEST_F(HintParticleTest, FadesEndTheHintAndASecondFadeChangesNothing)
{
    struct Case
    {
        const char* what;
        void (*fade)(CParticleHint&);
        float rate;
    };
    // Alpha starts at 255, so two seconds give a rate of 127.5 a second and the event's 255 means
    // one second. A time of zero takes the fixed rate 3000 instead of a division.
    const Case cases[] = {
        {"at once", [](CParticleHint& h) { h.FadeOut(0.0f); }, 3000.0f},
        {"over two seconds", [](CParticleHint& h) { h.FadeOut(2.0f); }, 127.5f},
        {"game event (1, 8)", [](CParticleHint&) { g_EventDispatcher.Send(EVENT_KIND_GAME, 8, EVENT_ANY_SOURCE); }, 255.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const engVector from(0.0f, 0.0f);
        // The same hint serves each row, so starting again must bring back full alpha and clear
        // the last fade; the checks below count down from 255.
        hint.FlyTo(engVector(300.0f, 300.0f), &from);
        hint.SetMode(2);
        c.fade(hint);
        EXPECT_TRUE(hint.m_Fading);
        EXPECT_FLOAT_EQ(hint.m_FadeRate, c.rate);
        // Ten seconds would give a rate of 25.5. The rate must stay as it was, since a fade is
        // already running.
        hint.FadeOut(10.0f);
        EXPECT_FLOAT_EQ(hint.m_FadeRate, c.rate);
        hint.Update(0.1f);
        // One frame of 0.1 seconds takes 12.75 at the rate 127.5, leaving 242.25. At 3000 it would
        // take 300, so the result stops at zero.
        EXPECT_NEAR(hint.m_Alpha, std::fmax(0.0f, 255.0f - c.rate * 0.1f), 0.01f);
        // The limit of 200 frames, 20 seconds, turns a fade that never ends into a failed check
        // instead of an endless loop.
        for (int frame = 0; frame < 200 && hint.GetMode() != 0; ++frame)
            hint.Update(0.1f);
        EXPECT_EQ(hint.GetMode(), 0);
        EXPECT_FALSE(g_ParticleManager.IsEmitterActive(hint.m_TargetEmitter));
    }
    hint.FadeOut(1.0f);
    EXPECT_FALSE(hint.m_Fading) << "an idle hint has nothing to fade";
}

TEST_F(HintParticleTest, AimAtAnObjectTakesTheSpriteCentreUnlessTheSpriteIsEmpty)
{
    TEngineTexture texture;
    CSprite sprite(&texture, 0.0f, 0.0f, 40.0f, 60.0f);
    struct Case
    {
        const char* sprite;
        float scale;
        engVector expected;
    };
    // The aim is the position plus hint_delta plus half the sprite times the scale. For 40 by 60
    // at scale 1 that is 200 + 5 + 20 = 225 and 300 + 5 + 30 = 335; at scale 2 only the half size
    // doubles, giving 245 and 365. The "-empty" sprite adds no half size.
    const Case cases[] = {
        {"spt_box", 1.0f, {225.0f, 335.0f}},
        {"spt_box", 2.0f, {245.0f, 365.0f}},
        {"spt_f-empty", 1.0f, {205.0f, 305.0f}},
        {"spt_centred", 1.0f, {205.0f, 305.0f}}, // hot spot in the middle
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.sprite) + " x" + std::to_string(c.scale));
        THidingObjectDesc desc;
        desc.name = desc.type = "box";
        desc.states.resize(1);
        desc.states[0].sprite = c.sprite;
        desc.states[0].loadedSprite = &sprite;
        // All rows share one sprite, so the anchor is set anew each time. With the anchor at 20,
        // 30 the centre falls on the object's position and only the delta remains.
        sprite.SetAnchor(c.sprite == std::string("spt_centred") ? 20.0f : 0.0f, c.sprite == std::string("spt_centred") ? 30.0f : 0.0f);
        desc.states[0].hint_delta = engVector(5.0f, 5.0f);
        BoxObject object;
        object.desc = &desc;
        object.SetPos(200.0f, 300.0f);
        game.m_Scale = c.scale;
        hint.SetTarget(&object, nullptr);
        EXPECT_EQ(hint.GetTarget(), &object);
        EXPECT_FLOAT_EQ(hint.GetTargetPos().x, c.expected.x);
        EXPECT_FLOAT_EQ(hint.GetTargetPos().y, c.expected.y);
        // Going idle drops the target. The object is local to this pass of the loop, so the hint
        // must let go of it before it is destroyed.
        hint.SetMode(0);
        EXPECT_EQ(hint.GetTarget(), nullptr);
    }
}
} // namespace

} // namespace hint_particle_test
