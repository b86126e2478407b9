// The sprite effects against a scripted frame step of engine timer 0: the base drawing, the
// winking period, the scale effect and the collect effect's states.
#include "drawing/DrawingFixture.h"
#include "engine/CSprite.h"
#include "media/CParticleEffect.h"
#include "media/CParticleManager.h"
#include "media/CScaleEffect.h"
#include "media/CScaleFadeEffect.h"
#include "media/CWinkingEffect.h"
#include "media/ISpriteEffectHost.h"

#include <optional>
#include <string>
#include <vector>

namespace sprite_effects_test {

namespace
{
class SpriteEffectTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        engine.step = 0.05f;
        // Sprites hold an engine reference: made once the recording engine is installed.
        sprite = &spriteStore.emplace(nullptr, 0.0f, 0.0f, 40.0f, 20.0f);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the sprite gives up its engine reference while the base fixture's
        // engine is still in place.
        spriteStore.reset();
        DrawingTest::TearDown();
    }
    uint32_t AlphaOf(const CSprite& s) const { return s.GetColor() >> 24; }

    // Optional, so that the sprite's lifetime runs from SetUp to TearDown and not with the fixture
    // object itself.
    std::optional<CSprite> spriteStore;
    // Points into spriteStore and owns nothing; it dangles once the store is reset.
    CSprite* sprite = nullptr;
};

// Answers a GUI control's centre; everything else as with no host.
class ControlHost : public ISpriteEffectHost
{
public:
    // The control is only tested for null and not dereferenced, so a test may pass any non-null
    // pointer as its target. On null the centre is left as it was.
    bool GetControlCentre(const ISpriteEffectTarget* control, engVector& centre) override
    {
        if (!control)
            return false;
        centre = controlCentre;
        return true;
    }
    engVector controlCentre;
};

// The states an effect passes through, each once per run of equal states.
std::vector<int> RunCollect(CScaleFadeEffect& effect, float x, float y, int frames)
{
    // Begins with the state before the first update, so each expected list opens with the starting
    // state. The state is compared after Update and again after Render, because either may change
    // it; two changes inside one call would show only the second.
    std::vector<int> seen{effect.state};
    // The frame limit keeps an effect that gets stuck from hanging the test; its list then simply
    // fails to match.
    for (int i = 0; i < frames && !effect.IsFinished(); ++i)
    {
        effect.Update(0.05f);
        if (seen.back() != effect.state)
            seen.push_back(effect.state);
        effect.Render(x, y, 0.0f, nullptr, 1.0f, 255.0f);
        if (seen.back() != effect.state)
            seen.push_back(effect.state);
    }
    return seen;
}

// Drops the repeats of the dip/bounce swing (3, 4, 3, 4, ...) down to one 3, 4 pair.
std::vector<int> FoldBounce(const std::vector<int>& states)
{
    std::vector<int> out;
    for (size_t i = 0; i < states.size(); ++i)
    {
        const bool swing = states[i] == 3 || states[i] == 4;
        // A swing state is dropped once the output already ends in two of them. With 0, 3, 4, 3,
        // 4, 1, 9 the second 3 and 4 are skipped and 0, 3, 4, 1, 9 remains. A lone 3, as in 0, 3,
        // 1, 9, is kept, so a missing bounce still shows.
        if (swing && out.size() >= 2 && (out.back() == 3 || out.back() == 4) &&
            (out[out.size() - 2] == 3 || out[out.size() - 2] == 4))
            continue;
        out.push_back(states[i]);
    }
    return out;
}
} // namespace

TEST_F(SpriteEffectTest, BaseDrawingOnlyEverLowersTheSpriteAlpha)
{
    sprite->SetVertexColor(0xFF112233u);
    CSpriteEffect effect(sprite);
    EXPECT_TRUE(effect.IsFinished());
    EXPECT_TRUE(effect.addToPanel);
    EXPECT_FALSE(effect.addAsNewElement);

    TEffectRenderState out;
    const float alphas[] = {300.0f, 255.0f, 128.7f, 200.0f, -4.0f};
    // 300 and 255 leave the full alpha, and 128.7 is cut to 128, which is 0x80. 200 would raise it
    // again and -4 is below the range, so both leave 0x80. The colour bytes 112233 stay
    // throughout.
    const uint32_t expected[] = {0xFF112233u, 0xFF112233u, 0x80112233u, 0x80112233u, 0x80112233u};
    for (int i = 0; i < 5; ++i)
    {
        effect.Render(10.0f, 20.0f, 0.5f, &out, 2.0f, alphas[i]);
        EXPECT_EQ(sprite->GetColor(), expected[i]) << alphas[i];
    }
    EXPECT_EQ(out.x, 10.0f);
    EXPECT_EQ(out.y, 20.0f);
    EXPECT_EQ(out.rotation, 0.5f);
    EXPECT_EQ(out.color, 0x80112233u);
    EXPECT_EQ(engine.quads.size(), 5u);

    // With no sprite the calls must do nothing: the quad count stays at the five drawn above.
    CSpriteEffect none;
    none.Render(0.0f, 0.0f, 0.0f, &out, 1.0f, 0.0f);
    none.Update(1.0f);
    none.Stop();
    EXPECT_EQ(engine.quads.size(), 5u);
}

TEST_F(SpriteEffectTest, WinkingRisesToTheFirstAlphaThenSwingsBetweenBoth)
{
    CWinkingEffect wink(sprite, 50.0f, 200.0f, 100.0f);
    EXPECT_TRUE(wink.IsFinished()); // owners drive it themselves
    // At 100 a second and 0.05 s a step: 0 -> 50 in 10 steps, then 150 units each way in 30.
    struct Mark
    {
        int update;
        uint32_t alpha;
        int phase;
    };
    // Each update adds or takes 100 * 0.05 = 5. Update 9 gives 45 and update 10 reaches 50, where
    // phase turns to 1 and the alpha climbs; update 40 reaches 50 + 30 * 5 = 200, where phase
    // returns to 0 and it falls. Phase 0 thus covers both the first rise and each fall, as both
    // head for the first alpha.
    const Mark marks[] = {{9, 45, 0}, {10, 50, 1}, {39, 195, 1}, {40, 200, 0}, {70, 50, 1}, {100, 200, 0}};
    int update = 0;
    for (const Mark& mark : marks)
    {
        while (update < mark.update)
        {
            wink.Update(123.0f); // dt is not used
            ++update;
        }
        EXPECT_EQ(AlphaOf(*sprite), mark.alpha) << "update " << update;
        EXPECT_EQ(wink.phase, mark.phase) << "update " << update;
    }
    // Only the top byte winks; the sprite's white stays untouched.
    EXPECT_EQ(sprite->GetColor() & 0xFFFFFFu, 0xFFFFFFu);

    CWinkingEffect none;
    none.Update(0.05f);
    none.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    EXPECT_EQ(none.currentAlpha, 0.0f);
}

TEST_F(SpriteEffectTest, ScaleEffectStaysCentredAndLastsOneUpdate)
{
    CScaleEffect idle;
    EXPECT_TRUE(idle.IsFinished());
    EXPECT_EQ(idle.sprite, nullptr);

    CScaleEffect effect(sprite, 120.0f, 700.0f);
    EXPECT_FALSE(effect.IsFinished());
    EXPECT_EQ(effect.currentPercent, 0.0f);
    effect.currentPercent = 50.0f;
    TEffectRenderState out;
    // At 50 percent the 40 x 20 sprite is drawn 20 x 10, so its corner moves by half of what is
    // missing, 10 across and 5 down. The caller's scale of 9 plays no part, or the quad would not
    // be 20 wide.
    effect.Render(100.0f, 200.0f, 0.0f, &out, 9.0f, 0.0f);
    EXPECT_EQ(out.x, 110.0f); // + (1 - 0.5) * 40 / 2
    EXPECT_EQ(out.y, 205.0f);
    ASSERT_EQ(engine.quads.size(), 1u);
    EXPECT_FLOAT_EQ(engine.quads[0].v[2].x - engine.quads[0].v[0].x, 20.0f);
    effect.Update(0.05f);
    EXPECT_TRUE(effect.IsFinished());
}

TEST_F(SpriteEffectTest, CollectEffectPassesThroughItsStatesByItsFlags)
{
    struct Case
    {
        const char* what;
        float scale;
        bool vanish;
        bool compact;
        std::vector<int> states;
    };
    // The numbers are the effect's states after folding. Each row ends in 9, where IsFinished
    // turns true; the rows differ in the states between the swing and the end, and a scale of 1.0
    // leaves out state 4.
    const Case cases[] = {
        {"flies to its target", 1.2f, false, false, {0, 3, 4, 1, 9}},
        {"vanishes in place", 1.2f, true, false, {0, 3, 4, 7, 9}},
        {"compact flight", 1.4f, false, true, {0, 3, 4, 6, 2, 9}},
        {"size 100 skips the bounce", 1.0f, false, false, {0, 3, 1, 9}},
    };
    for (const Case& c : cases)
    {
        const engVector target(600.0f, 500.0f);
        CScaleFadeEffect effect(sprite, c.scale, 350.5f, nullptr, nullptr, &target, 10.0f, 255.0f, 0.0f, 0.0f, true,
                                30.0f, 3.0f, c.compact);
        // The vanish flag and the position are not constructor arguments, so they are set before
        // the first update.
        effect.vanish = c.vanish;
        effect.x = 100.0f;
        effect.y = 100.0f;
        EXPECT_EQ(FoldBounce(RunCollect(effect, 100.0f, 100.0f, 2000)), c.states) << c.what;
        EXPECT_TRUE(effect.IsFinished()) << c.what;
        if (!c.vanish)
        {
            // A compact effect lands with the sprite's middle on the target: half of 40 x 20 is
            // taken off, so 600, 500 becomes 580, 490. The comparison is exact, so the flight has
            // to end on the point itself and not merely near it.
            const engVector landed = c.compact ? target - engVector(20.0f, 10.0f) : target;
            EXPECT_EQ(effect.x, landed.x) << c.what;
            EXPECT_EQ(effect.y, landed.y) << c.what;
        }
        else
        {
            EXPECT_EQ(effect.alpha, 0.0f);
            EXPECT_EQ(effect.currentPercent, 75.0f);
            EXPECT_EQ(effect.x, 100.0f); // never flew
        }
    }
}

TEST_F(SpriteEffectTest, CollectEffectFliesToItsTargetControlsCentre)
{
    ControlHost host;
    host.controlCentre = engVector(300.0f, 40.0f);
    ISpriteEffectHost::Install(&host);
    CScaleFadeEffect effect(sprite, 1.2f, 350.5f, nullptr, nullptr, nullptr, 10.0f, 255.0f, 0.0f, 0.0f, true,
                            999999.0f, 3.0f, false);
    effect.targetControl = reinterpret_cast<ISpriteEffectTarget*>(&host); // any non-null control
    // Starting in flight skips the swing. No target point was given, so the destination has to
    // come from the installed host.
    effect.state = CScaleFadeEffect::kFlying;
    effect.x = 0.0f;
    effect.y = 40.0f;
    RunCollect(effect, 0.0f, 0.0f, 200);
    // The host is a local of this test, so the global pointer to it is cleared before it goes out
    // of scope.
    ISpriteEffectHost::Install(nullptr);
    EXPECT_TRUE(effect.IsFinished());
    EXPECT_EQ(effect.x, 300.0f);
    EXPECT_EQ(effect.y, 40.0f);
    EXPECT_EQ(effect.linger, 3.0f);
}

TEST_F(SpriteEffectTest, CollectFlightAlphaAndCompactSizeDependOnlyOnTheirInputs)
{
    const engVector target(300.0f, 0.0f);
    CScaleFadeEffect effect(sprite, 1.2f, 350.5f, nullptr, nullptr, &target, 10.0f, 255.0f, 0.0f, 0.0f, true,
                            999999.0f, 3.0f, false);
    effect.state = CScaleFadeEffect::kFlying;
    effect.x = 200.0f;
    // A zero step holds the effect still while Render works out its alpha, so the distance stays
    // exactly 100 pixels. That gives half of 255, 127.5, which is cut to 127 in the colour.
    engine.step = 0.0f;
    effect.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    EXPECT_NEAR(effect.alpha, 127.5f, 1e-3f); // 100 pixels from the target
    EXPECT_EQ(effect.color >> 24, 127u);

    // The caller's scale and alpha change nothing.
    effect.Render(0.0f, 0.0f, 0.0f, nullptr, 7.0f, 3.0f);
    ASSERT_EQ(engine.quads.size(), 2u);
    for (int v = 0; v < 4; ++v)
    {
        EXPECT_EQ(engine.quads[0].v[v].x, engine.quads[1].v[v].x);
        EXPECT_EQ(engine.quads[0].v[v].col, engine.quads[1].v[v].col);
    }

    engine.step = 0.05f;
    struct Case
    {
        float w, h, maxSize, percent;
    };
    // A sprite 200 wide with a limit of 50 shrinks to 50 / 200 = 25 percent; one 40 wide already
    // fits and stays at 100. The sprite without a size must also give 100, with no division by its
    // zero width.
    const Case cases[] = {{200.0f, 100.0f, 50.0f, 25.0f}, {40.0f, 20.0f, 50.0f, 100.0f}, {0.0f, 0.0f, -1.0f, 100.0f}};
    for (const Case& c : cases)
    {
        CSprite big(nullptr, 0.0f, 0.0f, c.w, c.h);
        CScaleFadeEffect compact(&big, 1.4f, 350.0f, nullptr, nullptr, &target, 10.0f, 255.0f, 0.0f, 0.0f, true,
                                 c.maxSize, 1.35f, true);
        compact.state = CScaleFadeEffect::kCompactFlying;
        for (int i = 0; i < 400; ++i)
            compact.Update(0.05f);
        EXPECT_EQ(compact.currentPercent, c.percent) << c.w << " x " << c.h;
        EXPECT_NEAR(compact.rotation, 1.83f, 1e-4f);
    }
}

TEST_F(SpriteEffectTest, EffectsWithoutSpriteOrEmitterFinishAndDrawNothing)
{
    CScaleFadeEffect noSprite(nullptr, 1.2f, 350.5f, "no_such_kind", this, nullptr, 10.0f, 255.0f, 0.0f, 0.0f, true,
                              999999.0f, 3.0f, false);
    EXPECT_EQ(noSprite.trailEmitter, -1); // an undeclared kind gives no emitter
    noSprite.Update(0.05f);
    EXPECT_TRUE(noSprite.IsFinished());
    noSprite.Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    noSprite.Stop();

    // The emitter of an undeclared kind is never active: the sprite goes at the first update.
    CParticleEffect particle(sprite, "no_such_kind", engVector(5.0f, 5.0f));
    EXPECT_EQ(particle.state, CScaleFadeEffect::kParticleRunning);
    // The given 5, 5 plus half the sprite's size, 20 and 10, makes 25, 15: the offset counts from
    // the sprite's middle.
    EXPECT_EQ(particle.emitterOffset, engVector(25.0f, 15.0f));
    particle.Render(10.0f, 10.0f, 0.0f, nullptr, 1.0f, 128.0f);
    ASSERT_EQ(engine.quads.size(), 1u);
    EXPECT_EQ(engine.quads[0].v[0].col, 0x80FFFFFFu);
    particle.Update(0.05f);
    EXPECT_TRUE(particle.IsFinished());
    // The effect lets go of its sprite when it finishes, which is why the Render below adds no
    // quad.
    EXPECT_EQ(particle.sprite, nullptr);
    particle.Render(10.0f, 10.0f, 0.0f, nullptr, 1.0f, 128.0f);
    EXPECT_EQ(engine.quads.size(), 1u);
}

TEST_F(SpriteEffectTest, CollectTrailLingersThreeSecondsAfterTheArrival)
{
    const std::string fxFile = scratch.Write("trail.fx", "particles 1\nemitter trail\ntype spark\nend\nend\n");
    const std::string kinds = scratch.Write("magic.xml", "<magic_particles><array><particle><name>find_object</name><dir>" +
                                                             fxFile + "</dir></particle></array></magic_particles>");
    // The kind must be declared before the effect is built, because the constructor already makes
    // the emitter.
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(kinds.c_str()));
    const engVector target(300.0f, 100.0f);
    CScaleFadeEffect effect(sprite, 1.2f, 350.5f, "find_object", this, &target, 10.0f, 255.0f, 0.0f, 0.0f, true,
                            999999.0f, 3.0f, false);
    // Kept apart, since the effect sets its own field to -1 while the manager still has to be
    // asked about this emitter.
    const int trail = effect.trailEmitter;
    ASSERT_NE(trail, -1);
    effect.state = CScaleFadeEffect::kFlying;
    effect.x = 250.0f;
    effect.y = 100.0f;
    RunCollect(effect, 0.0f, 0.0f, 100);
    ASSERT_TRUE(effect.IsFinished());
    EXPECT_EQ(effect.trailEmitter, trail);
    EXPECT_TRUE(g_ParticleManager.IsEmitterActive(trail)); // interrupted: its particles finish
    // 59 updates make 2.95 s, just short of the linger of 3 s. Two more follow instead of one,
    // because sixty float steps of 0.05 need not add up to exactly 3.
    for (int i = 0; i < 59; ++i)
        effect.Update(0.05f);
    EXPECT_EQ(effect.trailEmitter, trail);
    effect.Update(0.05f);
    effect.Update(0.05f);
    EXPECT_EQ(effect.trailEmitter, -1);
    EXPECT_FALSE(g_ParticleManager.IsEmitterActive(trail));
    // The manager is global and outlives this test, so its emitters are destroyed here.
    g_ParticleManager.DestroyAll();
    g_ParticleManager.ReadDeclarationsFile(scratch.File("none.xml").c_str());
}

} // namespace sprite_effects_test
