// The particle run time on its own: effect files read from memory, emission and lifetimes,
// states and the end of an effect, handles, and what the atlases are handed to draw.
#include "platform/ParticleEffectFile.h"
#include "platform/ParticleRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

namespace particle_runtime_test {

namespace
{
// Atlases that record what the run time asks of them.
struct RecordingAtlas : ParticleAtlas
{
    // The release counter belongs to the device, so it can still be read after the run time has
    // let go of the atlas.
    RecordingAtlas(int w, int h, int* releases) : ParticleAtlas(w, h), released(releases) {}
    void ReleaseTexture() override { ++*released; }
    void LoadFrame(const ParticleAtlasChange& c) override { frames.push_back(c); }
    void CleanRect(const ParticleAtlasChange&) override {}
    // Each draw adds one entry to three parallel lists, so one index describes one particle. The
    // intense flag is stored as it stood at that draw, and a missing cap is stored as -1.
    void DrawParticle(const ParticleVertexRecord& p, const int* cap) override
    {
        drawn.push_back(p);
        intenseOfDrawn.push_back(intense);
        caps.push_back(cap ? *cap : -1);
    }
    void SetIntense(bool on) override { intense = on; }
    std::vector<ParticleAtlasChange> frames;
    std::vector<ParticleVertexRecord> drawn;
    std::vector<bool> intenseOfDrawn;
    std::vector<int> caps;
    bool intense = false;
    int* released;
};

struct RecordingDevice : ParticleDevice
{
    RecordingDevice() : ParticleDevice(800, 600) {}
    ParticleAtlas* CreateAtlas(int w, int h, const char*) override
    {
        // The device keeps plain pointers for looking at the atlases. They may be used only while
        // the run time still holds them, so the tests read them before taking the device away.
        atlases.push_back(new RecordingAtlas(w, h, &releases));
        return atlases.back();
    }
    std::vector<RecordingAtlas*> atlases; // owned by the run time
    int releases = 0;
};

// One type at a steady rate; life and the rest from the arguments.
std::string Effect(const std::string& emitterLines, const std::string& typeLines)
{
    // Both arguments are pasted in as they are, so every statement in them must end with its own
    // newline. The two end lines close the type and then the emitter.
    return "particles 1\nemitter e\n" + emitterLines + "type t\n" + typeLines + "end\nend\n";
}

int Load(ParticleRuntime& rt, const std::string& text)
{
    std::string error;
    const int h = rt.LoadFromMemory(text.data(), text.size(), &error);
    // ASSERT macros cannot be used in a function that returns a value, so a failed load is
    // recorded here and -1 goes on to the caller.
    EXPECT_NE(h, -1) << error;
    return h;
}

// The run time counts its steps in milliseconds, while the effect files and the particle manager
// use seconds: 50.0 here is 0.05 there.
void Advance(ParticleRuntime& rt, int h, int steps, double ms)
{
    for (int i = 0; i < steps; ++i)
        rt.Update(h, ms);
}

TEST(ParticleRuntime, EmissionFollowsRateBurstAndLife)
{
    ParticleRuntime rt;
    // 20 a second living 1 s: 10 after half a second, a steady 20 after that.
    const int steady = Load(rt, Effect("", "rate 20\nlife 1 1\n"));
    rt.SetState(steady, 1);
    Advance(rt, steady, 10, 50.0);
    EXPECT_EQ(rt.LiveParticles(steady), 10u);
    Advance(rt, steady, 30, 50.0);
    // After 2 s births and deaths balance at 20 a second times 1 s. A particle may be counted just
    // before or just after its last step, hence the tolerance of one.
    EXPECT_NEAR(static_cast<double>(rt.LiveParticles(steady)), 20.0, 1.0);

    // A burst of 7 at the start, nothing more at rate 0; they die after their 0.3 s.
    const int burst = Load(rt, Effect("", "rate 0\nburst 7\nlife 0.3 0.3\n"));
    rt.SetState(burst, 1);
    rt.Update(burst, 10.0);
    EXPECT_EQ(rt.LiveParticles(burst), 7u);
    // Two more steps bring the age to about 0.2 s, still under 0.3 s. The step after that crosses
    // the limit and all seven go together.
    Advance(rt, burst, 2, 100.0);
    EXPECT_EQ(rt.LiveParticles(burst), 7u);
    rt.Update(burst, 100.0);
    EXPECT_EQ(rt.LiveParticles(burst), 0u);

    // The cap holds however long the step.
    const int capped = Load(rt, Effect("", "rate 1000\nmax 50\nlife 10 10\n"));
    rt.SetState(capped, 1);
    // One step of a full second would owe 1000 births, and the limit of 50 has to hold within that
    // single call.
    rt.Update(capped, 1000.0);
    EXPECT_EQ(rt.LiveParticles(capped), 50u);
}

TEST(ParticleRuntime, OnePassEffectEndsWhenItsLastParticleDies)
{
    ParticleRuntime rt;
    const int h = Load(rt, Effect("duration 1\n", "rate 10\nlife 0.5 0.5\n"));
    rt.SetLoopMode(h, false);
    rt.SetState(h, 1);
    int steps = 0;
    // Update returns false once the effect has ended, and that last call is not counted. Ten steps
    // of births and five of remaining life give about 15, so the bounds allow for rounding on
    // either side.
    while (rt.Update(h, 100.0) && steps < 100)
        ++steps;
    // Births stop at 1 s; the last ones live another 0.5 s.
    EXPECT_GE(steps, 13);
    EXPECT_LE(steps, 16);
    // The run time itself puts the state back to 0 at the end; nobody called SetState.
    EXPECT_EQ(rt.GetState(h), 0);

    // Looping, the same effect runs on.
    const int loop = Load(rt, Effect("duration 1\n", "rate 10\nlife 0.5 0.5\n"));
    rt.SetLoopMode(loop, true);
    rt.SetState(loop, 1);
    // Fifty steps of 100 ms are five full durations, so the effect has to pass its end several
    // times without stopping.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(rt.Update(loop, 100.0));
    EXPECT_GT(rt.LiveParticles(loop), 0u);
}

TEST(ParticleRuntime, InterruptLetsTheLiveParticlesFinishAndStopClearsThem)
{
    ParticleRuntime rt;
    const int h = Load(rt, Effect("", "rate 20\nlife 1 1\n"));
    rt.SetState(h, 1);
    Advance(rt, h, 10, 50.0);
    const size_t live = rt.LiveParticles(h);
    ASSERT_GT(live, 0u);
    // State 1 runs and state 0 stops and clears at once. State 2 lies between them: no more
    // births, but the live particles play out and the state then falls to 0.
    rt.SetState(h, 2);
    rt.Update(h, 50.0);
    EXPECT_LE(rt.LiveParticles(h), live); // none born
    EXPECT_GT(rt.LiveParticles(h), 0u);
    int steps = 0;
    while (rt.Update(h, 100.0) && steps < 100)
        ++steps;
    EXPECT_EQ(rt.GetState(h), 0);
    // The youngest particle has at most 1 s left, so ten steps of 100 ms finish it, with one to
    // spare for rounding.
    EXPECT_LE(steps, 11);

    // Running again after the end starts afresh; stopping drops every particle at once.
    rt.SetState(h, 1);
    Advance(rt, h, 5, 50.0);
    EXPECT_GT(rt.LiveParticles(h), 0u);
    rt.SetState(h, 0);
    EXPECT_EQ(rt.LiveParticles(h), 0u);
    EXPECT_FALSE(rt.Update(h, 0.0) && rt.LiveParticles(h) > 0);
}

TEST(ParticleRuntime, HandlesAreReusedAfterDeleteAndBadOnesAreIgnored)
{
    ParticleRuntime rt;
    const std::string text = Effect("", "rate 5\n");
    const int a = Load(rt, text);
    const int b = rt.Duplicate(a);
    ASSERT_NE(b, -1);
    EXPECT_NE(a, b);
    // The original is deleted while its duplicate lives on, so a duplicate must not lean on the
    // slot it was copied from.
    rt.Delete(a);
    EXPECT_FALSE(rt.Exists(a));
    EXPECT_TRUE(rt.Exists(b));
    EXPECT_EQ(Load(rt, text), a); // the freed slot is taken again

    // The list covers negative numbers, a number past the slots in use and the largest int, where
    // an index calculation could overflow.
    for (int bad : {-1, -7, 999, 0x7FFFFFFF})
    {
        rt.SetState(bad, 1);
        EXPECT_FALSE(rt.Update(bad, 16.0));
        rt.SetPosition(bad, 1.0f, 2.0f);
        rt.SetScale(bad, 3.0f);
        EXPECT_EQ(rt.GetScale(bad), 1.0f);
        // No emitter reads as -1, which keeps it apart from 0, the state of an emitter that exists
        // but is stopped.
        EXPECT_EQ(rt.GetState(bad), -1);
        EXPECT_EQ(rt.Duplicate(bad), -1);
        EXPECT_FALSE(rt.LockParticlesType(bad, 0));
        // A refused lock leaves no walk open, so there is no next particle, and the MoveParticle
        // that follows has nothing to act on.
        EXPECT_EQ(rt.GetNextParticle(), nullptr);
        rt.MoveParticle(1.0f, 1.0f);
        rt.Render(bad, nullptr);
        rt.Delete(bad);
    }
    EXPECT_EQ(rt.EmitterCount(), 2u);
}

// Opens and closes its own walk, so it must not be called inside another one. It returns -1 when
// there is no particle, and each call starts again at the first.
float FirstParticleX(ParticleRuntime& rt, int h)
{
    EXPECT_TRUE(rt.LockParticlesType(h, 0));
    Particle* p = rt.GetNextParticle();
    const float x = p ? p->x : -1.0f;
    rt.UnlockParticlesType();
    return x;
}

TEST(ParticleRuntime, PositionModesMoveOrLeaveTheLiveParticles)
{
    ParticleRuntime rt;
    const int h = Load(rt, Effect("", "rate 0\nburst 3\nlife 5 5\n"));
    rt.SetState(h, 1);
    rt.Update(h, 1.0);
    // No update happens between the readings that follow, so a change in x can come only from
    // SetPosition or MoveParticle.
    const float x0 = FirstParticleX(rt, h);
    rt.SetPositionMode(h, 1);
    rt.SetPosition(h, 100.0f, 0.0f);
    // In mode 1 the live particles shift along with the emitter by 100. In mode 0 the later jump
    // to 300 leaves them behind, and only new births would appear there.
    EXPECT_FLOAT_EQ(FirstParticleX(rt, h), x0 + 100.0f);
    rt.SetPositionMode(h, 0);
    rt.SetPosition(h, 300.0f, 0.0f);
    EXPECT_FLOAT_EQ(FirstParticleX(rt, h), x0 + 100.0f);
    // The start values differ from the expected ones, so a y of 0 proves that it was written.
    float x = 0.0f, y = 5.0f;
    rt.GetPosition(h, &x, &y);
    EXPECT_EQ(x, 300.0f);
    EXPECT_EQ(y, 0.0f);

    // Walking moves exactly the particle last given.
    ASSERT_TRUE(rt.LockParticlesType(h, 0));
    ASSERT_NE(rt.GetNextParticle(), nullptr);
    rt.MoveParticle(-50.0f, 0.0f);
    rt.UnlockParticlesType();
    EXPECT_FLOAT_EQ(FirstParticleX(rt, h), x0 + 50.0f);
}

TEST(ParticleEffectFileFormat, BrokenFilesAreRefusedWithTheirLine)
{
    struct Case
    {
        const char* text;
        const char* reason;
    };
    // The reasons are parts of the message, matched anywhere in it. Lines count from 1 with the
    // header included, so the fourth line is the first statement inside a type. NaN must be
    // refused while reading, since it compares false with every bound and could slip past a clamp.
    const Case cases[] = {
        {"", "not a particle effect file"},
        {"particles 2\nemitter a\ntype t\nend\nend\n", "not a particle effect file"},
        {"particles 1\n", "no emitter"},
        {"particles 1\nemitter a\nend\n", "line 3: emitter without a type"},
        {"particles 1\nemitter a\ntype t\nend\n", "unclosed block"},
        {"particles 1\nemitter a\ntype t\nrate fast\nend\nend\n", "line 4: one number expected"},
        {"particles 1\nemitter a\ntype t\nrate nan\nend\nend\n", "line 4"},
        {"particles 1\nemitter a\ntype t\nwobble 1\nend\nend\n", "line 4: unknown statement"},
        {"particles 1\nemitter a\ntype t\nimage ../x.png 1 1 8 8\nend\nend\n", "line 4: image"},
        {"particles 1\nemitter a\ntype t\ncolor FFZZ00 FFFFFF\nend\nend\n", "line 4"},
        {"particles 1\ntype t\nend\n", "line 2: type outside an emitter"},
        {"particles 1\nend\n", "line 2: end without a block"},
        {"particles 1\nemitter a\nemitter b\n", "line 3: emitter inside an emitter"},
    };
    for (const Case& c : cases)
    {
        std::vector<ParticleEmitterDesc> out;
        std::string error;
        EXPECT_FALSE(ParticleEffectFile::Parse(c.text, std::string(c.text).size(), out, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
        // A refused file must not hand back the emitters read before the bad line.
        EXPECT_TRUE(out.empty());
    }

    // Comments, blanks and clamped values.
    const std::string good = "# demo\nparticles 1   # version\n\nemitter a\n  area 10 -5\n  type t\n"
                             "    life 2 1\n    alpha 300 -4\n    size 8 4\n  end\nend\n";
    std::vector<ParticleEmitterDesc> out;
    std::string error;
    ASSERT_TRUE(ParticleEffectFile::Parse(good.data(), good.size(), out, error)) << error;
    ASSERT_EQ(out.size(), 1u);
    // Out-of-range numbers are corrected, not refused: the height of -5 becomes 0, alpha 300
    // becomes 255 and -4 becomes 0.
    EXPECT_EQ(out[0].areaHeight, 0.0f);
    ASSERT_EQ(out[0].types.size(), 1u);
    EXPECT_EQ(out[0].types[0].lifeMax, 2.0f); // never below the minimum
    EXPECT_EQ(out[0].types[0].alphaStart, 255.0f);
    EXPECT_EQ(out[0].types[0].alphaEnd, 0.0f);
}

TEST(ParticleRuntime, AtlasesGetTheFramesAndEachTypeAsOneListWithItsIntenseFlag)
{
    ParticleRuntime rt;
    RecordingDevice device;
    rt.SetDevice(&device);
    const std::string text = "particles 1\nemitter e\n"
                             "type soft\nimage spark.png 2 1 16 16\nrate 0\nburst 2\nlife 9 9\nalpha 200 200\nend\n"
                             "type glow\nimage spark.png 2 1 16 16\nrate 0\nburst 3\nlife 9 9\nintense 1\nend\nend\n";
    const int h = Load(rt, text);
    // Loading an effect only notes its images. This call creates the atlas and passes the frames
    // to it, so it has to come before the checks on the device.
    rt.RefreshAtlases();
    ASSERT_EQ(device.atlases.size(), 1u);
    RecordingAtlas& atlas = *device.atlases[0];
    ASSERT_EQ(atlas.frames.size(), 1u); // one image, shared by both types
    EXPECT_STREQ(atlas.frames[0].fileName, "spark.png");
    // The image line gives 2 by 1 cells of 16 by 16, and the atlas receives the whole sheet of 32
    // by 16 as one frame.
    EXPECT_EQ(atlas.frames[0].width, 32);
    EXPECT_EQ(atlas.frames[0].height, 16);

    rt.Render(h, nullptr); // stopped: nothing
    EXPECT_TRUE(atlas.drawn.empty());
    rt.SetState(h, 1);
    rt.Update(h, 1.0);
    const int cap = 100;
    rt.Render(h, &cap);
    ASSERT_EQ(atlas.drawn.size(), 5u);
    // Two soft particles come first and three glow ones after them: types are drawn in file order,
    // and the flag changes between them, not within a type.
    EXPECT_EQ(std::vector<bool>(atlas.intenseOfDrawn.begin(), atlas.intenseOfDrawn.end()),
              (std::vector<bool>{false, false, true, true, true}));
    for (int c : atlas.caps)
        EXPECT_EQ(c, 100);
    EXPECT_EQ(atlas.drawn[0].color >> 24, 200u); // the cap is the atlas's to apply
    for (const ParticleVertexRecord& v : atlas.drawn)
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_GE(v.u[i], 0.0f);
            // The sheet takes up 32 by 16 pixels at the corner of a 1024-pixel atlas, so
            // coordinates beyond these fractions would show a neighbouring image.
            EXPECT_LE(v.u[i], 32.0f / 1024.0f);
            EXPECT_LE(v.v[i], 16.0f / 1024.0f);
        }

    // A mask image in memory replaces the frames; the same mask twice is held once.
    const uint8_t mask[4] = {0, 255, 255, 0};
    EXPECT_TRUE(rt.ChangeImage(h, -1, 2, 2, mask, 1));
    EXPECT_TRUE(rt.ChangeImage(h, 0, 2, 2, mask, 1));
    // The effect has types 0 and 1, so 2 is out of range. A width of 0 and an unknown emitter are
    // refused in the same way.
    EXPECT_FALSE(rt.ChangeImage(h, 2, 2, 2, mask, 1));
    EXPECT_FALSE(rt.ChangeImage(h, -1, 0, 2, mask, 1));
    EXPECT_FALSE(rt.ChangeImage(-1, -1, 2, 2, mask, 1));
    rt.RefreshAtlases();
    ASSERT_EQ(atlas.frames.size(), 2u);
    ASSERT_NE(atlas.frames[1].pixels, nullptr);
    // Each mask byte becomes the alpha of its pixel, in the top eight bits: the first byte 0 is
    // fully clear and the second, 255, fully solid.
    EXPECT_EQ(atlas.frames[1].pixels[0] >> 24, 0u);
    EXPECT_EQ(atlas.frames[1].pixels[1] >> 24, 255u);

    // Without the device the atlas textures go; a new device gets the images again.
    rt.SetDevice(nullptr);
    EXPECT_EQ(device.releases, 1);
    RecordingDevice second;
    rt.SetDevice(&second);
    rt.RefreshAtlases();
    ASSERT_EQ(second.atlases.size(), 1u);
    // The new atlas gets both the sheet and the mask without a reload of the effect, so the run
    // time has to keep its images while it has no device.
    EXPECT_EQ(second.atlases[0]->frames.size(), 2u);
    // The second device is declared after the run time and so is destroyed first. Detaching it
    // here keeps the run time from reaching a dead device in its own destructor.
    rt.SetDevice(nullptr);
}
} // namespace

} // namespace particle_runtime_test
