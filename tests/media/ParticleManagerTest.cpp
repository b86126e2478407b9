// The particle layer: kinds and the profile filter, templates and their duplicates, groups,
// the checks on every handle, bad effect files, the sprite mask, and the cursor wake that
// pushes the snow.
#include "media/CCursorWake.h"
#include "media/CParticleManager.h"
#include "renderer/NullEngineFixture.h"
#include "support/ScratchFolder.h"

#include "engine/CSprite.h"
#include "engine/engSceneView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace particle_manager_test {

namespace
{
// The profile source is registered as a plain function, which can capture nothing, so the profile
// it answers with has to live at file scope where both the tests and the function reach it.
TParticleProfileSettings g_Profile;
bool g_HasProfile = true;

// Copies the globals at the moment of the call, so a test changes the profile just by writing to
// them, without registering the source again. When there is no profile it returns false and leaves
// the output untouched.
bool TestProfile(TParticleProfileSettings* out)
{
    if (!g_HasProfile)
        return false;
    *out = g_Profile;
    return true;
}

// Googletest builds a new fixture object for each test, so handles, templates and declarations
// start empty every time. The two globals above are the exception.
class ParticleLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals outlive the fixture, so a difficulty or a missing profile left by one test
        // would reach the next without this reset.
        g_Profile = TParticleProfileSettings();
        g_HasProfile = true;
        manager.SetProfileSource(&TestProfile);
        manager.SetCursorWake(&wake);
        // At 20 particles a second living exactly 1 s, half a second of updates gives 10 live
        // particles with none dead yet. The counts in the tests below rest on these two numbers.
        effect = folder.Write("fx/steady.fx", "particles 1\nemitter steady\ntype t\nrate 20\nlife 1 1\nend\nend\n");
    }

    // Declarations of the given "particle" entries.
    void Declare(const std::string& particles)
    {
        const std::string path =
            folder.Write("magic.xml", "<magic_particles><array>" + particles + "</array></magic_particles>");
        // A failed ASSERT returns from this helper alone. The calling test carries on, and its
        // later checks then fail for lack of the declarations.
        ASSERT_TRUE(manager.ReadDeclarationsFile(path.c_str()));
    }

    std::string Kind(const std::string& name, const std::string& dir, const std::string& more = "")
    {
        // The extra text goes in unescaped as further child elements, so the caller passes
        // complete tags such as a type or a need_level.
        return "<particle><name>" + name + "</name><dir>" + dir + "</dir>" + more + "</particle>";
    }

    // Members are destroyed in reverse order: the manager goes before the wake whose address it
    // was given, and the folder with the effect files goes last.
    ScratchFolder folder;
    CCursorWake wake;
    CParticleManager manager;
    std::string effect;
};

TEST_F(ParticleLayer, ProfileFilterGatesKindsByTypeAndLevel)
{
    Declare(Kind("lvl1", effect, "<need_level>1</need_level>") + Kind("lvl0", effect, "<need_level>0</need_level>") +
            Kind("plain", effect) + Kind("areas", effect, "<type>1</type>") +
            Kind("hidden", effect, "<type>2</type>") + Kind("fx", effect, "<type>3</type>") +
            Kind("other", effect, "<type>9</type>"));
    struct Case
    {
        const char* kind;
        int difficulty;
        bool areas, hidden, effects;
        bool available;
    };
    // Level 1 is refused at difficulty 2 but allowed at 0, 1 and 3, while level 0 is refused at
    // difficulty 1. Types 1, 2 and 3 each follow one profile switch, in the order areas, hidden,
    // effects; type 9 and kinds without a type follow none of them.
    const Case cases[] = {
        {"lvl1", 0, true, true, true, true},    {"lvl1", 1, true, true, true, true},
        {"lvl1", 2, true, true, true, false},   {"lvl1", 3, true, true, true, true},
        {"lvl0", 1, true, true, true, false},   {"lvl0", 0, true, true, true, true},
        {"plain", 2, true, true, true, true},   {"areas", 0, false, true, true, false},
        {"areas", 0, true, false, false, true}, {"hidden", 0, true, false, true, false},
        {"hidden", 0, false, true, false, true}, {"fx", 0, true, true, false, false},
        {"fx", 2, false, false, true, true},    {"other", 2, false, false, false, true},
    };
    for (const Case& c : cases)
    {
        // The declarations were read before any of these values were set, so the filter has to
        // consult the profile at the time of the question and not while reading.
        g_Profile.difficulty = c.difficulty;
        g_Profile.sparklesOnActiveAreas = c.areas;
        g_Profile.sparklesOnHiddenObjects = c.hidden;
        g_Profile.specialEffects = c.effects;
        EXPECT_EQ(manager.IsKindAvailable(c.kind), c.available) << c.kind << " at level " << c.difficulty;
        int h = manager.CreateEmitter(c.kind);
        // Creation must give the same answer as the query. A refused kind yields -1, which the
        // DestroyEmitter call after it has to accept as well.
        EXPECT_EQ(h != -1, c.available) << c.kind;
        manager.DestroyEmitter(&h);
    }
    g_Profile.difficulty = 2;
    // A kind refused by the current difficulty reports -1 instead of its declared level. With no
    // declared level, plain reports 2 here.
    EXPECT_EQ(manager.GetKindNeedLevel("lvl1"), -1);
    EXPECT_EQ(manager.GetKindNeedLevel("plain"), 2);
    // Without a current profile nothing filters.
    g_HasProfile = false;
    // The same kind now reports its declared 1, since no difficulty is there to refuse it. An
    // undeclared or empty name stays unavailable even with the filter off.
    EXPECT_EQ(manager.GetKindNeedLevel("lvl1"), 1);
    EXPECT_TRUE(manager.IsKindAvailable("hidden"));
    EXPECT_FALSE(manager.IsKindAvailable("missing"));
    EXPECT_FALSE(manager.IsKindAvailable(""));
}

TEST_F(ParticleLayer, DeclarationsKeepTheLastEntryAndTheLastStatusLink)
{
    // The name "a" is declared twice and the second entry wins as a whole. The test never writes
    // first.fx, so reading declarations must not depend on the effect file being there.
    Declare(Kind("a", "first.fx") +
            Kind("a", effect,
                 "<loop>0</loop><hide_on_active_hint>1</hide_on_active_hint><param_control>"
                 "<status_check name=\"one\"><param>0:1,2</param></status_check>"
                 "<status_check name=\"two\"><param>1:0,5</param><param/><param>3:1,1</param></status_check>"
                 "</param_control>"));
    const TParticleDecl* decl = manager.FindDeclaration("a");
    ASSERT_NE(decl, nullptr);
    EXPECT_EQ(decl->dir, effect);
    EXPECT_FALSE(decl->loop);
    EXPECT_TRUE(decl->hideOnActiveHint);
    // The second status_check replaces the first instead of adding to it, so one link is left. Its
    // empty param element is dropped, which leaves two strings out of three elements.
    ASSERT_EQ(decl->links.size(), 1u);
    EXPECT_EQ(decl->links.at(0).control, "two");
    EXPECT_EQ(decl->links.at(0).params, (std::vector<std::string>{"1:0,5", "3:1,1"}));
}

TEST_F(ParticleLayer, TemplatesAreLoadedOnceAndDuplicatesAreIndependent)
{
    Declare(Kind("steady", effect));
    // The first creation reads the file into a template and hands out a duplicate of it. Later
    // emitters of this kind are copied from that template.
    int a = manager.CreateEmitter("steady");
    ASSERT_NE(a, -1);
    std::filesystem::remove(effect); // the second emitter needs no file
    int b = manager.CreateEmitter("steady");
    ASSERT_NE(b, -1);
    EXPECT_NE(a, b);
    manager.StartEmitter(a);
    for (int i = 0; i < 10; ++i)
        manager.UpdateEmitter(0.05f, a);
    // Ten steps of 0.05 s at 20 a second make 10 particles. The second emitter shares the template
    // but was never started, so it must stay at zero.
    EXPECT_EQ(manager.Runtime().LiveParticles(a), 10u);
    EXPECT_EQ(manager.Runtime().LiveParticles(b), 0u);
    EXPECT_FALSE(manager.IsEmitterActive(b));

    // A destroyed handle is given out again, and the template is not among the handles.
    const int old = a;
    // DestroyEmitter writes -1 through the pointer, so the number had to be saved beforehand to
    // compare it with the next handle given out.
    manager.DestroyEmitter(&a);
    EXPECT_EQ(a, -1);
    int c = manager.CreateEmitter("steady");
    EXPECT_EQ(c, old);
    manager.DestroyEmitter(&b);
    manager.DestroyEmitter(&c);
    EXPECT_EQ(manager.LiveCount(), 0u);

    // Shared emitters count their template's users.
    std::filesystem::path shared = folder.Write("fx/shared.fx", "particles 1\nemitter s\ntype t\nend\nend\n");
    Declare(Kind("shared", shared.generic_string()));
    int s1 = manager.CreateSharedEmitter("shared");
    int s2 = manager.CreateSharedEmitter("shared");
    ASSERT_NE(s1, -1);
    ASSERT_NE(s2, -1);
    // The count is taken while both emitters and their template exist, and the checks below use
    // differences from it, so whatever else the run time still holds does not matter.
    const size_t withTemplate = manager.Runtime().EmitterCount();
    manager.DestroyEmitter(&s1);
    // One emitter fewer and no more: the second user still needs the template. After that user
    // goes too, the total has dropped by three, which is two emitters and one template.
    EXPECT_EQ(manager.Runtime().EmitterCount(), withTemplate - 1);
    manager.DestroyEmitter(&s2);
    EXPECT_EQ(manager.Runtime().EmitterCount(), withTemplate - 3); // the template went with the last user
}

TEST_F(ParticleLayer, StopAtOnceClearsAndInterruptFinishes)
{
    Declare(Kind("steady", effect));
    int h = manager.CreateEmitter("steady");
    manager.StartEmitter(h);
    for (int i = 0; i < 10; ++i)
        manager.UpdateEmitter(0.05f, h);
    ASSERT_GT(manager.Runtime().LiveParticles(h), 0u);
    // With false the emitter stops giving birth but stays active until its live particles have
    // died. The oldest here is about 0.5 s into a life of 1 s, so one more step cannot empty it.
    manager.StopEmitter(h, false);
    EXPECT_TRUE(manager.IsEmitterActive(h));
    manager.UpdateEmitter(0.05f, h);
    EXPECT_GT(manager.Runtime().LiveParticles(h), 0u);
    manager.StopEmitter(h, true);
    EXPECT_FALSE(manager.IsEmitterActive(h));
    EXPECT_EQ(manager.Runtime().LiveParticles(h), 0u);

    // An inactive window freezes the emitter; it goes on where it was afterwards.
    bool active = false;
    // The manager is given the address of the flag, so flipping the local variable later takes
    // effect with no further call.
    manager.SetWindowActiveFlag(&active);
    manager.StartEmitter(h);
    manager.UpdateEmitter(0.5f, h);
    EXPECT_EQ(manager.Runtime().LiveParticles(h), 0u);
    active = true;
    // Time passed while the window was inactive is lost, not saved up: two updates of 0.5 s give
    // 10 particles here, where a carried-over step would give 20.
    manager.UpdateEmitter(0.5f, h);
    EXPECT_EQ(manager.Runtime().LiveParticles(h), 10u);
    manager.DestroyEmitter(&h);
}

TEST_F(ParticleLayer, GroupedEmittersFinishAndLeaveTheirGroup)
{
    Declare(Kind("steady", effect));
    int h = manager.CreateEmitter("steady");
    manager.StartEmitter(h);
    manager.UpdateEmitter(0.5f, h);
    const int released = h;
    // The handle is passed by value, so h keeps its number after the release. From here on the
    // group drives the emitter through UpdateAll and deletes it when it is done.
    manager.ReleaseToGroup(h, CParticleManager::kTrailGroup);
    EXPECT_EQ(manager.GroupSize(1), 1u);
    // The owner gave the handle up: calls on it are no longer the layer's to serve.
    manager.StartEmitter(released);
    // Had the StartEmitter call above got through, the emitter would give birth again and the
    // count could rise during UpdateAll. A finishing emitter can only keep its count or lose
    // particles.
    const size_t live = manager.Runtime().LiveParticles(released);
    manager.UpdateAll(0.1f);
    EXPECT_LE(manager.Runtime().LiveParticles(released), live);
    int frames = 1;
    // The count of frames starts at 1 for the UpdateAll already made. The limit of 100 ends the
    // loop if a group never empties.
    while (manager.GroupSize(1) > 0 && frames < 100)
    {
        manager.UpdateAll(0.1f);
        ++frames;
    }
    EXPECT_EQ(manager.GroupSize(1), 0u);
    // The youngest particle has at most 1 s to live, which is about ten steps of 0.1 s. The bound
    // leaves a little room for rounding and for the step that removes the emitter.
    EXPECT_LE(frames, 12);
    EXPECT_FALSE(manager.Runtime().Exists(released));
    manager.ReleaseToGroup(-1, 1);
    EXPECT_EQ(manager.GroupSize(1), 0u);
}

TEST_F(ParticleLayer, BadHandlesAreIgnoredAndNeverReachTheRunTime)
{
    Declare(Kind("steady", effect));
    int h = manager.CreateEmitter("steady");
    manager.StartEmitter(h);
    manager.UpdateEmitter(0.2f, h);
    // The template (a handle the layer never gave out) and stale or foreign numbers.
    const int templ = h == 0 ? 1 : 0;
    // One template and one emitter fill the first two slots, so the slot h did not get belongs to
    // the template. This makes sure of it, as the loop needs a number that exists in the run time
    // but was never handed out.
    ASSERT_TRUE(manager.Runtime().Exists(templ));
    for (int bad : {-1, templ, 77, -5})
    {
        manager.StartEmitter(bad);
        manager.StopEmitter(bad, true);
        manager.UpdateEmitter(1.0f, bad);
        manager.SetEmitterPosition(bad, engVector(5.0f, 5.0f), true);
        manager.SetEmitterPosition(bad, engVector(5.0f, 5.0f), false);
        // The output starts with values no emitter here has, so an untouched result can be told
        // from one that was filled in.
        engVector out(-3.0f, -4.0f);
        manager.GetEmitterPosition(bad, &out);
        EXPECT_EQ(out.x, -3.0f);
        manager.SetEmitterDirection(bad, 45.0f);
        manager.SetScale(bad, 9.0f);
        // An unknown handle reads as scale 1, the neutral value, even straight after a SetScale of
        // 9 on the same number.
        EXPECT_EQ(manager.GetScale(bad), 1.0f);
        manager.SetLoopMode(bad, false);
        EXPECT_FALSE(manager.GetLoopMode(bad));
        manager.SetDiagramFactor(bad, 0, 4.0f);
        manager.RenderEmitter(bad, nullptr, true);
        EXPECT_FALSE(manager.IsEmitterActive(bad));
        EXPECT_FALSE(manager.SetEmitterImageFromSprite(bad, nullptr));
        // DestroyEmitter sets the caller's variable to -1 even for a handle it does not know, so
        // it is given a copy.
        int copy = bad;
        manager.DestroyEmitter(&copy);
        EXPECT_EQ(copy, -1);
    }
    manager.DestroyEmitter(nullptr);
    EXPECT_TRUE(manager.Runtime().Exists(templ));
    // State 0 and scale 1 show that the start and the scale of 9 did not get through to the
    // template. A changed template would pass its changes on to every later duplicate.
    EXPECT_EQ(manager.Runtime().GetState(templ), 0);
    EXPECT_EQ(manager.Runtime().GetScale(templ), 1.0f);
    EXPECT_TRUE(manager.IsEmitterActive(h));
    manager.DestroyEmitter(&h);
}

TEST_F(ParticleLayer, MissingOrBrokenEffectFilesGiveNoEmitterAndOneLogLine)
{
    const std::string broken = folder.Write("fx/broken.fx", "particles 1\nemitter e\ntype t\nrate ?\nend\nend\n");
    Declare(Kind("missing", folder.File("fx/none.fx")) + Kind("broken", broken));
    for (const char* kind : {"missing", "broken"})
    {
        // Capturing anew for each kind keeps the two logs apart, so the check for a single line is
        // not upset by the other kind's message.
        testing::internal::CaptureStderr();
        EXPECT_EQ(manager.CreateEmitter(kind), -1);
        EXPECT_EQ(manager.CreateEmitter(kind), -1);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(kind), std::string::npos) << log;
        // Once per kind, not once per try.
        EXPECT_EQ(log.find("particles:"), log.rfind("particles:")) << log;
    }
}

TEST_F(ParticleLayer, SceneToScreenDrawLeavesThePositionAndDiagramsScaleEnabledTypes)
{
    const std::string two = folder.Write("fx/two.fx", "particles 1\nemitter e\ntype a\nrate 10\nend\n"
                                                      "type b\nrate 10\ndiagrams 1\nend\nend\n");
    Declare(Kind("two", two));
    int h = manager.CreateEmitter("two");
    ASSERT_NE(h, -1);
    engSceneView view;
    view.scale = 2.0f;
    view.offsetX = 30.0f;
    // The scene view is set through a free function and points at a local object. It is cleared
    // again before the object goes out of scope, and so that no later test draws through it.
    SetSceneView(&view);
    manager.StartEmitter(h);
    manager.SetEmitterPosition(h, engVector(10.0f, 20.0f), true);
    manager.RenderEmitter(h, nullptr, true);
    engVector pos;
    // The position has to come back in scene coordinates, untouched by the scale of 2 and the
    // offset of 30. Otherwise each draw would shift the emitter a little further.
    manager.GetEmitterPosition(h, &pos);
    EXPECT_EQ(pos.x, 10.0f);
    EXPECT_EQ(pos.y, 20.0f);
    SetSceneView(nullptr);

    manager.SetDiagramFactor(h, 0, 3.0f); // only type a scales its rate
    // One second at rate 10 times the factor 3 gives 30 particles of type a. Type b, declared with
    // the diagrams line, keeps its plain 10.
    manager.UpdateEmitter(1.0f, h);
    ParticleRuntime& rt = manager.Runtime();
    ASSERT_TRUE(rt.LockParticlesType(h, 0));
    size_t a = 0;
    while (rt.GetNextParticle())
        ++a;
    // The walk goes straight on to the second type without an unlock in between, and the single
    // unlock after the loop ends it.
    ASSERT_TRUE(rt.LockParticlesType(h, 1));
    size_t b = 0;
    while (rt.GetNextParticle())
        ++b;
    rt.UnlockParticlesType();
    EXPECT_EQ(a, 30u);
    EXPECT_EQ(b, 10u);
    manager.DestroyEmitter(&h);
}

TEST(DemoParticles, EveryDeclaredKindMakesAnEmitter)
{
    CParticleManager manager;
    ASSERT_TRUE(manager.ReadDeclarationsFile(CParticleManager::kDeclarationsPath));
    // An empty list would let the loop below pass without checking anything.
    EXPECT_GE(manager.Declarations().size(), 4u);
    for (const auto& [name, decl] : manager.Declarations())
    {
        int h = manager.CreateEmitter(name.c_str());
        EXPECT_NE(h, -1) << name;
        // Creating the emitter only proves that the file parses. Half a second of running also
        // proves that the effect gives birth to something soon after its start.
        manager.StartEmitter(h);
        manager.UpdateEmitter(0.5f, h);
        EXPECT_GT(manager.Runtime().LiveParticles(h), 0u) << name;
        manager.DestroyEmitter(&h);
    }
}

class ParticleSpriteMask : public NullEngineTest
{
};

TEST_F(ParticleSpriteMask, ReportsSuccessOnlyWhenTheImageChanged)
{
    ScratchFolder files;
    CParticleManager manager;
    const std::string fx = files.Write("m.fx", "particles 1\nemitter e\ntype t\nrate 0\nburst 1\nend\nend\n");
    const std::string decl = files.Write("magic.xml", "<magic_particles><array><particle><name>m</name><dir>" + fx +
                                                          "</dir></particle></array></magic_particles>");
    ASSERT_TRUE(manager.ReadDeclarationsFile(decl.c_str()));
    int h = manager.CreateEmitter("m");
    ASSERT_NE(h, -1);
    TEngineTexture* texture = engine->Texture_MakeBlank(4, 4, 0, 1);
    ASSERT_NE(texture, nullptr);
    CSprite sprite(texture, 0.0f, 0.0f, 4.0f, 4.0f);
    // A sprite may exist without a texture. There is nothing to read a mask from then, so the call
    // must report false just as for a null sprite.
    CSprite bare(nullptr, 0.0f, 0.0f, 4.0f, 4.0f);
    // Without the engine's device the layer cannot read the texture.
    EXPECT_FALSE(manager.SetEmitterImageFromSprite(h, &sprite));
    manager.CreateDevice(engine.get());
    EXPECT_FALSE(manager.SetEmitterImageFromSprite(h, nullptr));
    EXPECT_FALSE(manager.SetEmitterImageFromSprite(h, &bare));
    EXPECT_TRUE(manager.SetEmitterImageFromSprite(h, &sprite));
    manager.DestroyEmitter(&h);
    // Device and sprite are still good here. The refusal comes from h, which DestroyEmitter has
    // set to -1.
    EXPECT_FALSE(manager.SetEmitterImageFromSprite(h, &sprite));
    manager.ReleaseDevice();
    engine->Texture_Release(texture, 0);
}

TEST_F(ParticleSpriteMask, AClipKeepsEveryEmitterDrawnInsideItAndEndsWithTheDraw)
{
    ScratchFolder files;
    CParticleManager manager;
    const std::string fx = files.Write("m.fx", "particles 1\nemitter e\ntype t\nrate 0\nburst 4\nlife 100 100\n"
                                               "size 40 40\nalpha 128 128\nend\nend\n");
    const std::string decl = files.Write("magic.xml", "<magic_particles><array><particle><name>m</name><dir>" + fx +
                                                          "</dir></particle></array></magic_particles>");
    ASSERT_TRUE(manager.ReadDeclarationsFile(decl.c_str()));
    manager.CreateDevice(engine.get());
    int h = manager.CreateEmitter("m");
    ASSERT_NE(h, -1);
    const uint8_t white[4] = {255, 255, 255, 255};
    // The effect names no image file, so a 2 by 2 mask with every byte 255 is handed over in
    // memory to give the particles something to draw.
    manager.Runtime().ChangeImage(h, -1, 2, 2, white, 1);
    manager.SetEmitterPosition(h, engVector(100.0f, 100.0f), true);
    manager.StartEmitter(h);
    // A step of one millisecond is enough to release the burst of 4. With rate 0 and a life of 100
    // s, both cases below draw the same four particles.
    manager.UpdateEmitter(0.001f, h);
    const TWindowClip window{200, 150, 300, 200};
    const GfxRect clip{200, 150, 300, 200};
    const GfxRect screen{0, 0, 800, 600};
    struct Case
    {
        const char* what;
        const TWindowClip* clip;
        GfxRect drawnIn;
    };
    const Case cases[] = {{"clipped", &window, clip}, {"the clip ended", nullptr, screen}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Old records have to go, or the second case would also see the clipped draws of the first
        // and fail on their viewport.
        device.ClearDraws();
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        manager.SetEmitterClip(c.clip);
        manager.RenderEmitter(h, nullptr, false);
        engine->Gfx_CloseScene();
        ASSERT_FALSE(device.Draws().empty());
        // The check is on the viewport in force at each draw, not on pixels, so it does not matter
        // that the emitter stands at 100, 100, outside the clip's corner at 200, 150.
        for (const GfxDrawRecord& draw : device.Draws())
            EXPECT_EQ(draw.viewport, c.drawnIn);
        EXPECT_EQ(device.Viewport(), screen) << "the drawing after the emitter has the whole window";
    }
    manager.SetEmitterClip(nullptr);
    manager.DestroyEmitter(&h);
    manager.ReleaseDevice();
}

TEST(CursorWake, MovesOverThirtyPixelsLeaveDecayingSegments)
{
    CParticleManager particles;
    CCursorWake wake;
    particles.SetCursorWake(&wake);
    wake.AddEmitter(12345); // any emitter makes it record
    wake.Update(0.0f, 100.0f, 100.0f, particles);
    EXPECT_TRUE(wake.Segments().empty()); // the first position is only remembered
    wake.Update(0.0f, 130.0f, 100.0f, particles);
    EXPECT_TRUE(wake.Segments().empty()); // exactly 30 pixels
    // This move counts from 130, so a position is remembered even when it left no segment. The 31
    // pixels give a strength of 31 x 1.5 = 46.5, placed at the midpoint 145.5 with a direction of
    // length 1.
    wake.Update(0.0f, 161.0f, 100.0f, particles);
    ASSERT_EQ(wake.Segments().size(), 1u);
    EXPECT_FLOAT_EQ(wake.Segments().front().strength, 46.5f);
    EXPECT_FLOAT_EQ(wake.Segments().front().x, 145.5f);
    EXPECT_FLOAT_EQ(wake.Segments().front().dx, 1.0f);

    // 40 pixels: strength 60, gone after 0.6 s of active frames only.
    CCursorWake fade;
    fade.AddEmitter(1);
    bool active = true;
    fade.SetWindowActiveFlag(&active);
    fade.Update(0.0f, 0.0f, 0.0f, particles);
    fade.Update(0.0f, 0.0f, 40.0f, particles);
    ASSERT_EQ(fade.Segments().size(), 1u);
    active = false;
    // Five seconds would wipe out a strength of 60 many times over, but the inactive window keeps
    // the segment from fading.
    fade.Update(5.0f, 0.0f, 40.0f, particles);
    EXPECT_EQ(fade.Segments().size(), 1u);
    active = true;
    // Strength falls by 100 a second: after 0.59 s about 1 of the 60 is left, and the next 0.02 s
    // takes it below zero and removes the segment.
    fade.Update(0.59f, 0.0f, 40.0f, particles);
    EXPECT_EQ(fade.Segments().size(), 1u);
    fade.Update(0.02f, 0.0f, 40.0f, particles);
    EXPECT_TRUE(fade.Segments().empty());

    // After the focus comes back the old position makes no segment.
    fade.ResetMouse();
    // From the remembered 0, 40 this would be a jump far over 30 pixels. After the reset it counts
    // as a first position again.
    fade.Update(0.0f, 500.0f, 500.0f, particles);
    EXPECT_TRUE(fade.Segments().empty());

    // 21 fast moves: 20 remain, the weakest dropped.
    CCursorWake many;
    many.AddEmitter(1);
    many.Update(0.0f, 0.0f, 0.0f, particles);
    float x = 0.0f;
    for (int i = 0; i < 21; ++i)
    {
        // The fourth move is the weak one, 31 pixels against 40 to 60 for the others. It is not
        // the oldest, so dropping the oldest segment instead of the weakest would fail the check
        // below.
        x += i == 3 ? 31.0f : 40.0f + static_cast<float>(i);
        many.Update(0.0f, x, 0.0f, particles);
    }
    ASSERT_EQ(many.Segments().size(), 20u);
    for (const TWakeSegment& s : many.Segments())
        EXPECT_GT(s.strength, 31.0f * 1.5f);

    // Without emitters nothing is recorded.
    CCursorWake idle;
    idle.Update(0.0f, 0.0f, 0.0f, particles);
    idle.Update(0.0f, 100.0f, 0.0f, particles);
    EXPECT_TRUE(idle.Segments().empty());
}

TEST(CursorWake, SnowEmittersArePushedUntilTheyAreDestroyed)
{
    ScratchFolder folder;
    const std::string fx = folder.Write("snow.fx", "particles 1\nemitter s\nposition_mode 0\narea 20 20\n"
                                                   "type f\nrate 0\nburst 400\nlife 100 100\nend\nend\n");
    const std::string decl = folder.Write("magic.xml", "<magic_particles><array><particle><name>001-snow</name><dir>" +
                                                           fx + "</dir></particle></array></magic_particles>");
    CParticleManager particles;
    CCursorWake wake;
    particles.SetCursorWake(&wake);
    ASSERT_TRUE(particles.ReadDeclarationsFile(decl.c_str()));
    int snow = particles.CreateEmitter("001-snow");
    ASSERT_NE(snow, -1);
    // Creating this kind enters it in the wake that was set on the manager; the test itself never
    // calls AddEmitter.
    ASSERT_EQ(wake.Emitters(), std::vector<int>{snow});
    // An area of 20 by 20 around 100, 100 puts the snow between x = 90 and 110, and the bounds
    // checked further down are these edges with a little room for rounding.
    particles.SetEmitterPosition(snow, engVector(100.0f, 100.0f), true);
    particles.StartEmitter(snow);
    particles.UpdateEmitter(0.001f, snow);
    ASSERT_EQ(particles.Runtime().LiveParticles(snow), 400u);

    // A move of 100 pixels to the right through the snow.
    wake.Update(0.0f, 50.0f, 100.0f, particles);
    // The first update only remembered the start. This one makes a segment of strength 100 x 1.5 =
    // 150, whose push over 0.1 s is 15 pixels to the right.
    wake.Update(0.1f, 150.0f, 100.0f, particles);
    ParticleRuntime& rt = particles.Runtime();
    ASSERT_TRUE(rt.LockParticlesType(snow, 0));
    int pushed = 0;
    while (Particle* p = rt.GetNextParticle())
    {
        EXPECT_GE(p->x, 89.9f);
        // A push of 15 pixels carries a particle past the old edge only if it stood beyond about
        // 95, some three quarters of the area. With 60 in 100 pushed, that gives roughly 400 x 0.6
        // x 0.75 = 180.
        if (p->x > 110.01f)
            ++pushed;
    }
    rt.UnlockParticlesType();
    // About 60 of every 100 particles are pushed each frame, by 0.1 x 150 pixels.
    EXPECT_GT(pushed, 120);
    EXPECT_LT(pushed, 350);

    particles.DestroyEmitter(&snow);
    // The wake must forget the handle, because the number can be given out again to an emitter of
    // another kind.
    EXPECT_TRUE(wake.Emitters().empty());
}
} // namespace

} // namespace particle_manager_test
