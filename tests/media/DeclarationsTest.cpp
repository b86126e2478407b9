// The media registries' declaration files and what names that nothing declares give:
// animations and particle kinds (the movies' are in MovieManagerTest.cpp).
#include "engine/Engine.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "media/CSceneEffectManager.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace declarations_test {

namespace
{
// Fixture for every test here. GoogleTest builds a new one per test, so each test gets its own
// engine reference and its own scratch folder, and files written by one test cannot reach another.
class MediaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // The log goes into the scratch folder so that a test can read back what loading reported.
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    }
    void TearDown() override
    {
        // The log is detached while the reference is still held. The folder member outlives
        // TearDown, so the engine has let go of the file before the folder is destroyed.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }
    Engine* engine = nullptr;
    ScratchFolder folder;
};

// Builds a description with a single resource. The parts are pasted in as raw XML, which lets a
// caller pass an empty name or a part without one.
std::string Description(const std::string& script, const std::string& parts)
{
    return "<Animation><Resource path=\"" + script + "\">" + parts + "</Resource></Animation>";
}

TEST_F(MediaTest, AnimationDeclarations)
{
    const std::string script = "Data/Scripts/Animations/menu_sparkle.res"; // the demo's animation
    std::string good = folder.Write("good.xml", Description(script, "<part><name>anim_menu_sparkle</name></part>"));
    // Names a different resource, so that the path found later tells which of the two "sparkle"
    // entries was kept.
    std::string other = folder.Write("other.xml", Description("other.res", "<part><name>x</name></part>"));
    // Neither part is usable: one has an empty name, the other has no name element at all.
    std::string noParts = folder.Write("noparts.xml", Description(script, "<part><name></name></part><part/>"));
    std::string list = folder.Write("Animations.xml",
        "<Animations>"
        "<Animation><name>sparkle</name><path>" + good + "</path></Animation>"
        "<Animation><name>sparkle</name><path>" + other + "</path></Animation>"
        "<Animation><name>empty</name><path>" + noParts + "</path></Animation>"
        "<Animation><name>missing</name><path>" + folder.File("none.xml") + "</path></Animation>"
        "</Animations>");

    CAnimationManager manager;
    // Loading succeeds although two of the four entries turn out unusable; a bad entry costs only
    // itself.
    ASSERT_TRUE(manager.LoadDeclarationsFrom(list.c_str()));
    ASSERT_NE(manager.FindDeclaration("sparkle"), nullptr);
    EXPECT_EQ(manager.FindDeclaration("sparkle")->resourcePath, script); // the first wins
    EXPECT_EQ(manager.FindDeclaration("empty"), nullptr);
    EXPECT_EQ(manager.FindDeclaration("missing"), nullptr);

    EXPECT_EQ(manager.Create("empty"), -1);
    EXPECT_EQ(manager.Create("undeclared"), -1);
    EXPECT_EQ(manager.Create(""), -1);
    EXPECT_EQ(manager.Create(nullptr), -1);
    EXPECT_EQ(manager.GetPartAnimation(nullptr, 0), nullptr);
    EXPECT_EQ(manager.GetPartAnimation("undeclared", 0), nullptr);
    // Asking for a part does not load it. The declaration is known by now, but the part appears
    // only after Create.
    EXPECT_EQ(manager.GetPartAnimation("sparkle", 0), nullptr); // not loaded yet
    EXPECT_EQ(manager.AcquireByName("undeclared"), nullptr);

    int first = manager.Create("sparkle");
    int second = manager.Create("sparkle");
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    EXPECT_NE(first, second);
    EXPECT_NE(manager.GetPartAnimation("sparkle", 0), nullptr);
    // The description has one part, so 0 is its only valid index; indexes on either side give
    // null.
    EXPECT_EQ(manager.GetPartAnimation("sparkle", 1), nullptr);
    EXPECT_EQ(manager.GetPartAnimation("sparkle", -1), nullptr);

    EXPECT_FALSE(manager.Play(-1, true, false, false));
    EXPECT_FALSE(manager.Play(12345, true, false, false));
    EXPECT_TRUE(manager.Play(first, true, false, false));
    EXPECT_FALSE(manager.Play(first, true, false, false)); // already playing
    // A handle that is no animation counts as finished, so code waiting on the -1 of a failed
    // Create does not wait forever.
    EXPECT_TRUE(manager.IsFinished(-1));

    // Two instances keep their own frames although they share the part.
    for (int i = 0; i < 3; ++i)
        manager.Update(first, 0.1f);
    // Only the first instance was advanced, by 0.3 s in total. If the frame were kept in the
    // shared part, both values would be equal.
    EXPECT_NE(manager.GetInstance(first)->state->frame, manager.GetInstance(second)->state->frame);

    // Destroy takes the handle's address and writes -1 back, so the caller's variable cannot go on
    // naming a destroyed instance.
    manager.Destroy(&first, true);
    EXPECT_EQ(first, -1);
    EXPECT_NE(manager.GetPartAnimation("sparkle", 0), nullptr); // the second still uses it
    manager.Destroy(&second, true);
    EXPECT_EQ(manager.GetPartAnimation("sparkle", 0), nullptr); // unloaded with its last user
    int again = manager.Create("sparkle");
    EXPECT_NE(again, -1);
    manager.Destroy(&again, false);
    int none = -1;
    manager.Destroy(&none, true);
    EXPECT_EQ(none, -1);

    // UnloadAll drops the declarations too, and the failed load after it adds none, so the last
    // Create finds no "sparkle".
    manager.UnloadAll();
    EXPECT_EQ(manager.FindDeclaration("sparkle"), nullptr);
    EXPECT_FALSE(manager.LoadDeclarationsFrom(folder.File("nothing.xml").c_str()));
    EXPECT_EQ(manager.Create("sparkle"), -1);
}

// A description is read when its name is first asked for, not with the declarations (the
// animations of games never played cost nothing at start): one written after them is found,
// and a broken one is logged only then, and once.
TEST_F(MediaTest, AnimationDescriptionsAreReadWhenTheirNameIsFirstAskedFor)
{
    const std::string broken = folder.Write("broken.xml", "<Animation><Resource");
    std::string list = folder.Write("Animations.xml",
        "<Animations>"
        "<Animation><name>later</name><path>" + folder.File("later.xml") + "</path></Animation>"
        "<Animation><name>broken</name><path>" + broken + "</path></Animation>"
        "</Animations>");
    CAnimationManager manager;
    ASSERT_TRUE(manager.LoadDeclarationsFrom(list.c_str()));
    // Written only after the list was loaded. Had the description been read together with the
    // declarations, Create("later") would return -1.
    folder.Write("later.xml", Description("Data/Scripts/Animations/menu_sparkle.res",
                                          "<part><name>anim_menu_sparkle</name></part>"));
    const std::string log = folder.File("engine.log");
    // Checked before either name is asked for: loading the list must not have touched the broken
    // description.
    EXPECT_EQ(ScratchFolder::Read(log).find("Animation 'broken'"), std::string::npos);
    int id = manager.Create("later");
    EXPECT_NE(id, -1);
    EXPECT_NE(manager.GetPartAnimation("later", 0), nullptr);
    EXPECT_EQ(manager.Create("broken"), -1);
    // A second request for the broken name. It fails again, and must not add another log entry.
    EXPECT_EQ(manager.FindDeclaration("broken"), nullptr);
    const std::string text = ScratchFolder::Read(log);
    const size_t line = text.find("Animation 'broken': description '" + broken + "'");
    ASSERT_NE(line, std::string::npos) << text;
    // The search resumes one character past the first match, so only a second entry can be found.
    EXPECT_EQ(text.find("Animation 'broken'", line + 1), std::string::npos) << "logged once";
    manager.Destroy(&id, true);
}

TEST_F(MediaTest, DemoAnimationDeclarationsLoad)
{
    CAnimationManager manager;
    ASSERT_TRUE(manager.LoadDeclarations());
    EXPECT_NE(manager.FindDeclaration("menu_sparkle"), nullptr);

    // The two-part demo plays its quick part, then its slow one, and ends on the last frame.
    ASSERT_NE(manager.FindDeclaration("menu_sparkle_twice"), nullptr);
    int id = manager.Create("menu_sparkle_twice");
    ASSERT_NE(id, -1);
    ASSERT_TRUE(manager.Play(id, true, false, false));
    // Records a part only when it changes. Ending with {0, 1} therefore means that part 1 was
    // entered once and part 0 was never returned to.
    std::vector<int> parts{0};
    // The limit of 100 updates, 5 s of animation, turns a sequence that never ends into a failed
    // check instead of a hang.
    for (int i = 0; i < 100 && !manager.sequenceEnded; ++i)
    {
        manager.Update(id, 0.05f);
        if (manager.GetInstance(id)->state->part != parts.back())
            parts.push_back(manager.GetInstance(id)->state->part);
    }
    EXPECT_EQ(parts, (std::vector<int>{0, 1}));
    EXPECT_TRUE(manager.sequenceEnded);
    // Frames count from zero, so 7 is the eighth; the instance stays on it after the end.
    EXPECT_EQ(manager.GetInstance(id)->state->frame, 7);
    EXPECT_TRUE(manager.IsFinished(id));
    manager.Destroy(&id, true);
}

TEST_F(MediaTest, ParticleKindsAndHandles)
{
    const std::string effect = folder.Write("snow.fx", "particles 1\nemitter snow\ntype flake\nend\nend\n");
    // Only "snow" is complete. The entry without a dir is dropped and the unknown element is
    // passed over, and neither makes the load fail.
    std::string path = folder.Write("magic.xml",
        "<magic_particles><array>"
        "<particle><name>snow</name><dir>" + effect + "</dir><loop>0</loop><need_level>1</need_level></particle>"
        "<particle><name>nodir</name></particle><other/>"
        "</array></magic_particles>");
    CParticleManager manager;
    // Well-formed XML, but its root is not magic_particles, so the file is refused.
    EXPECT_FALSE(manager.ReadDeclarationsFile(folder.Write("bad.xml", "<particles/>").c_str()));
    ASSERT_TRUE(manager.ReadDeclarationsFile(path.c_str()));
    ASSERT_NE(manager.FindDeclaration("snow"), nullptr);
    EXPECT_FALSE(manager.FindDeclaration("snow")->loop);
    EXPECT_EQ(manager.FindDeclaration("snow")->needLevel, 1);
    EXPECT_EQ(manager.FindDeclaration("nodir"), nullptr);

    EXPECT_EQ(manager.CreateEmitter("rain"), -1);
    EXPECT_EQ(manager.CreateEmitter(nullptr), -1);
    int handle = manager.CreateEmitter("snow");
    ASSERT_NE(handle, -1);
    // Creating an emitter does not start it; it stays inactive until StartEmitter.
    EXPECT_FALSE(manager.IsEmitterActive(handle));
    manager.StartEmitter(handle);
    EXPECT_TRUE(manager.IsEmitterActive(handle));
    manager.StopEmitter(handle, true);
    EXPECT_FALSE(manager.IsEmitterActive(handle));
    manager.DestroyEmitter(&handle);
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(manager.LiveCount(), 0u);

    // The handle -1 is no emitter for every operation.
    manager.StartEmitter(-1);
    manager.UpdateEmitter(0.1f, -1);
    manager.SetEmitterPosition(-1, engVector(1.0f, 2.0f), true);
    manager.SetScale(-1, 2.0f);
    manager.RenderEmitter(-1, nullptr, false);
    EXPECT_FALSE(manager.IsEmitterActive(-1));
    // The handle is already -1 from the first destroy, so this also covers destroying twice
    // through one variable.
    manager.DestroyEmitter(&handle);
    EXPECT_EQ(handle, -1);
}

TEST_F(MediaTest, DemoParticleAndSceneEffectFilesLoad)
{
    CParticleManager particles;
    EXPECT_TRUE(particles.LoadDeclarations());
    CSceneEffectManager effects;
    EXPECT_TRUE(effects.Load());
    EXPECT_FALSE(effects.LoadFrom(folder.File("none.xml").c_str()));
}
} // namespace

namespace
{
TEST_F(MediaTest, OncePlayedSequenceReportsItsEndAndKeepsReportingIt)
{
    CAnimationManager manager;
    ASSERT_TRUE(manager.LoadDeclarations());
    // Eight frames at 14 per second last about 0.57 s, so steps of 0.05 s should end near the
    // twelfth update. The bounds of 5 and 30 below leave wide room around that.
    int id = manager.Create("menu_sparkle"); // eight frames at 14 per second, played once
    ASSERT_NE(id, -1);
    ASSERT_TRUE(manager.Play(id, true, false, false));
    int updates = 0;
    // The loop tests the flag before its first Update, so it has to start cleared.
    manager.sequenceEnded = false;
    while (!manager.sequenceEnded && updates < 100)
    {
        manager.Update(id, 0.05f);
        ++updates;
    }
    EXPECT_TRUE(manager.sequenceEnded);
    EXPECT_GT(updates, 5); // not before the frames were shown
    EXPECT_LT(updates, 30);
    // The flag belongs to the manager, not to the instance. Updating an animation that has already
    // ended must still leave it set.
    manager.Update(id, 0.05f);
    EXPECT_TRUE(manager.sequenceEnded);
    EXPECT_TRUE(manager.IsFinished(id));

    manager.Restart(id);
    manager.Update(id, 0.05f);
    // One step of 0.05 s after Restart is far from the end, so the flag must have gone back to
    // false.
    EXPECT_FALSE(manager.sequenceEnded);
    manager.Destroy(&id, true);
}
} // namespace

} // namespace declarations_test
