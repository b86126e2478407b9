// The animation registry's instances against frame times passed in: frame order across parts,
// per-instance play states over shared part animations, looping, drawing, and what bad
// declarations, missing parts and unknown ids give.
#include "drawing/DrawingFixture.h"
#include "engine/CFrameAnimation.h"
#include "media/CAnimationManager.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace animation_registry_test {

namespace
{
using Step = std::pair<int, int>; // part, frame

class AnimationRegistryTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since the texture, the scratch files and the
        // load hook used below come from it. TearDown goes the other way round.
        DrawingTest::SetUp();
        auto texture = std::make_unique<FakeTexture>();
        // A width of 32 holds exactly the four frames of "walk", so frame n starts at texture
        // coordinate n * 8 / 32.
        texture->width = 32;
        texture->height = 8;
        texture->pixels.assign(32 * 8, 0xFFFFFFFFu);
        engine.files["frames.png"] = std::move(texture);
        // Frames of 8 x 8 along a 32-pixel row, at 10 frames a second.
        auto part = [](int frames, const char* mode) {
            return "    texture = \"frames\"\n    rect = 0, 0, 8, 8\n    frames = " + std::to_string(frames) +
                   "\n    fps = 10\n    mode = " + mode + "\n";
        };
        // The engine reads resource scripts through its load hook, which serves memory files.
        script = scratch.File("anims.res");
        MemoryFiles()[script] = "Texture \"frames\" { filename = \"frames.png\" }\n"
                                "Animation \"door_closed\" {\n" + part(2, "FORWARD, NOPINGPONG, NOLOOP") +
                                "}\nAnimation \"door_opening\" {\n" + part(3, "FORWARD, NOPINGPONG, NOLOOP") +
                                "}\nAnimation \"walk\" {\n" + part(4, "FORWARD, NOPINGPONG, LOOP") + "}\n";
        Declare("door", {"door_closed", "door_opening"});
        Declare("walk", {"walk"});
        // These two differ in where the missing part stands. "broken" can start on its first part
        // and fails later, while "ghost" has nothing to start with.
        Declare("broken", {"door_closed", "no_such_part"});
        Declare("ghost", {"no_such_part"});
        // The description is cut off inside a tag and can't be parsed. The next declaration names
        // a file that is never written, so the two cover unreadable content and an absent file.
        list += "<Animation><name>corrupt</name><path>" + scratch.Write("corrupt.xml", "<Animation><Resource") +
                "</path></Animation>";
        list += "<Animation><name>gone</name><path>" + scratch.File("gone.xml") + "</path></Animation>";
        listPath = scratch.Write("Animations.xml", "<Animations>" + list + "</Animations>");
        // Loading still succeeds with two bad descriptions in the list: they cost their own
        // declarations, not the whole list.
        ASSERT_TRUE(manager.LoadDeclarationsFrom(listPath.c_str()));
    }
    void TearDown() override
    {
        manager.UnloadAll();
        DrawingTest::TearDown();
    }
    // Writes one description file and appends its entry to the list, so it has an effect only
    // before the list is written out. The file is called after the declaration, which means that a
    // repeated name would overwrite the earlier description.
    void Declare(const std::string& name, const std::vector<std::string>& parts)
    {
        std::string xml = "<Animation><Resource path=\"" + script + "\">";
        for (const std::string& part : parts)
            xml += "<part><name>" + part + "</name></part>";
        xml += "</Resource></Animation>";
        list += "<Animation><name>" + name + "</name><path>" + scratch.Write(name + ".xml", xml) + "</path></Animation>";
    }
    // An unknown id gives {-1, -1}, which no real step equals, so a comparison fails instead of
    // dereferencing null. The registry is a parameter because one test runs two of them side by
    // side.
    Step StateOf(CAnimationManager& registry, int id)
    {
        TAnimInstance* instance = registry.GetInstance(id);
        return instance ? Step{instance->state->part, instance->state->frame} : Step{-1, -1};
    }
    // Creates an instance and starts it without force or start delay. The checks don't abort, so
    // after a failure the caller continues with the returned id, which may be -1.
    int Started(CAnimationManager& registry, const char* name)
    {
        const int id = registry.Create(name);
        EXPECT_NE(id, -1) << name;
        EXPECT_TRUE(registry.Play(id, true, false, false));
        return id;
    }

    std::string script;
    std::string list;
    std::string listPath;
    CAnimationManager manager;
};
} // namespace

TEST_F(AnimationRegistryTest, SequencePlaysEveryFrameOfEveryPartInOrderAndStaysOnItsEnd)
{
    const int id = Started(manager, "door");
    // The state before the first update is recorded too, since frame 0 of part 0 would otherwise
    // be missed if the first update already moved on.
    std::vector<Step> shown{StateOf(manager, id)};
    std::vector<bool> ended;
    // Five frames at 10 a second would fit into fewer updates. The surplus covers updates that
    // show no new frame, and lets the test see that the end is stable. Repeated states are
    // collapsed, so the order is tested and not the exact timing.
    for (int i = 0; i < 12; ++i)
    {
        manager.Update(id, 0.1f);
        ended.push_back(manager.sequenceEnded);
        if (shown.back() != StateOf(manager, id))
            shown.push_back(StateOf(manager, id));
    }
    EXPECT_EQ(shown, (std::vector<Step>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}}));
    // Once the last frame is reached and the part stops, every update reports the end.
    const size_t firstEnd = std::find(ended.begin(), ended.end(), true) - ended.begin();
    // Without an end in the list, firstEnd equals the size and the count below would pass over an
    // empty range.
    ASSERT_LT(firstEnd, ended.size());
    EXPECT_EQ(std::count(ended.begin() + static_cast<long>(firstEnd), ended.end(), false), 0);
    EXPECT_TRUE(manager.IsFinished(id));
    EXPECT_TRUE(manager.IsPlaying(id) == false); // the last part has stopped
    EXPECT_EQ(manager.GetCurrentAnimation(id), manager.GetPartAnimation("door", 1));
    // Lookups by name follow the position that was reached, so they give the second part here and
    // not the first.
    EXPECT_EQ(manager.GetAnimationByName("door"), manager.GetPartAnimation("door", 1));
    EXPECT_EQ(manager.GetCurrentPartAnimation("door"), manager.GetAnimationByName("door"));
}

TEST_F(AnimationRegistryTest, InstancesOfOneDeclarationKeepTheirOwnPlayState)
{
    // The frames one instance shows on its own ...
    CAnimationManager alone;
    // A second manager reads the same list but loads its own parts, so this run can't be
    // influenced by the instances created below.
    ASSERT_TRUE(alone.LoadDeclarationsFrom(listPath.c_str()));
    const int solo = Started(alone, "door");
    std::vector<Step> expected;
    for (int i = 0; i < 10; ++i)
    {
        alone.Update(solo, 0.1f);
        expected.push_back(StateOf(alone, solo));
    }

    // ... are the frames it shows while another instance of the same parts runs in between.
    const int a = Started(manager, "door");
    const int b = Started(manager, "door");
    ASSERT_NE(manager.GetInstance(b), nullptr);
    std::vector<Step> seen;
    for (int i = 0; i < 10; ++i)
    {
        const Step before = StateOf(manager, b);
        // The state is copied, because a reference would follow the very change that the
        // comparisons look for.
        const TAnimPlayState other = *manager.GetInstance(b)->state;
        manager.Update(a, 0.1f);
        seen.push_back(StateOf(manager, a));
        EXPECT_EQ(StateOf(manager, b), before) << "step " << i;
        EXPECT_EQ(manager.GetInstance(b)->state->time, other.time) << "step " << i;
        EXPECT_EQ(manager.GetInstance(b)->state->delay, other.delay) << "step " << i;
        // The second instance runs at another pace and is drawn as well, so the shared parts have
        // been used for its state before the first one is updated again. After ten rounds it has
        // had 0.3 seconds against 1.0, which is why the two end on different steps.
        manager.Update(b, 0.03f);
        manager.Render(b, 0.0f, 0.0f, 0.0f, nullptr, nullptr);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_NE(StateOf(manager, a), StateOf(manager, b));
}

TEST_F(AnimationRegistryTest, LoopingSequenceReportsItsEndAtEveryWrap)
{
    const int id = Started(manager, "walk");
    int wraps = 0;
    int previousFrame = StateOf(manager, id).second;
    // Forty updates of 0.1 seconds are worth ten passes over four frames. Asking for eight wraps
    // leaves room for updates that don't advance a frame.
    for (int i = 0; i < 40; ++i)
    {
        manager.Update(id, 0.1f);
        const int frame = StateOf(manager, id).second;
        // The frame number falls only when the sequence starts over, as from 3 to 0, so this
        // recognises a wrap independently of the flag under test.
        const bool wrapped = frame < previousFrame;
        EXPECT_EQ(manager.sequenceEnded, wrapped) << "update " << i;
        wraps += wrapped ? 1 : 0;
        previousFrame = frame;
    }
    EXPECT_GE(wraps, 8);
    EXPECT_TRUE(manager.IsPlaying(id));
    // A looping instance may count as finished while it stands on its last frame, number 3, but at
    // no earlier one.
    EXPECT_TRUE(manager.IsFinished(id) == false || StateOf(manager, id).second == 3);
}

TEST_F(AnimationRegistryTest, PlayModesStopRestartAndLastFrame)
{
    const int id = manager.Create("door");
    EXPECT_FALSE(manager.Play(id, false, false, false)); // stopped, and the mode wants it playing
    EXPECT_TRUE(manager.Play(id, true, false, false));
    EXPECT_FALSE(manager.Play(id, true, false, false)); // already playing
    EXPECT_TRUE(manager.Play(id, false, false, false));
    // Two updates of 0.1 seconds move the instance by one frame. The forced Play below then has a
    // position to reset.
    manager.Update(id, 0.1f);
    manager.Update(id, 0.1f);
    EXPECT_EQ(StateOf(manager, id), Step(0, 1));
    EXPECT_TRUE(manager.Play(id, true, true, false)); // force: back to the start
    EXPECT_EQ(StateOf(manager, id), Step(0, 0));

    // Jumps over the remaining parts to the last frame of the last one: "door_opening" has three
    // frames, hence part 1, frame 2.
    manager.ShowLastFrame(id);
    EXPECT_EQ(StateOf(manager, id), Step(1, 2));
    EXPECT_TRUE(manager.IsFinished(id) || manager.IsPlaying(id));

    // Stopping also rewinds, unlike a sequence that ends by itself and stays on its last frame.
    manager.Stop(id);
    EXPECT_EQ(StateOf(manager, id), Step(0, 0));
    EXPECT_FALSE(manager.GetInstance(id)->state->playing);
    manager.Update(id, 0.5f); // stopped: nothing moves
    EXPECT_EQ(StateOf(manager, id), Step(0, 0));
    manager.ShowLastFrame(id); // only for a playing instance
    EXPECT_EQ(StateOf(manager, id), Step(0, 0));

    EXPECT_TRUE(manager.Play(id, true, false, true)); // restart: a one-second start delay
    EXPECT_EQ(manager.GetInstance(id)->state->delay, 1.0f);
    // Half a second would be worth five frames, but it falls within the one-second delay, so the
    // first frame stays.
    manager.Update(id, 0.5f);
    EXPECT_EQ(StateOf(manager, id), Step(0, 0));
    manager.Restart(id);
    EXPECT_TRUE(manager.GetInstance(id)->state->playing); // unchanged by Restart
}

TEST_F(AnimationRegistryTest, SetLoopingChangesEveryInstanceOfTheDeclaration)
{
    const int a = Started(manager, "door");
    const int b = Started(manager, "door");
    // The loop mode is kept in the part animations, which both instances share. Setting it through
    // one id therefore changes how the other one plays.
    manager.SetLooping(a, true);
    // Three seconds are far more than the five frames of the sequence take, so without looping
    // this instance would have stopped on its end.
    for (int i = 0; i < 30; ++i)
        manager.Update(b, 0.1f);
    EXPECT_TRUE(manager.GetPartAnimation("door", 0)->mode & CFrameAnimation::kModeLoop);
    EXPECT_TRUE(manager.GetPartAnimation("door", 1)->mode & CFrameAnimation::kModeLoop);
    EXPECT_TRUE(manager.IsPlaying(b)); // a looping sequence never stops
}

TEST_F(AnimationRegistryTest, RenderDrawsTheCurrentFrameAndLeavesThePartsSize)
{
    const int id = Started(manager, "walk");
    manager.Update(id, 0.1f);
    manager.Update(id, 0.1f);
    // The texture coordinate expected below depends on the frame, so the test ends here if the
    // instance is not on frame 1.
    ASSERT_EQ(StateOf(manager, id).second, 1);
    CFrameAnimation* walk = manager.GetPartAnimation("walk", 0);
    const float width = walk->regionW;

    // Scale and alpha are passed by pointer, and null selects the default for either.
    const float scale = 2.0f;
    const int alpha = 0x40;
    manager.Render(id, 10.0f, 20.0f, 0.0f, &scale, &alpha);
    ASSERT_EQ(engine.quads.size(), 1u);
    const TEngineQuad& quad = engine.quads[0];
    EXPECT_EQ(quad.v[0].x, 10.0f);
    EXPECT_EQ(quad.v[2].x, 26.0f); // 8 pixels at scale 2
    // The alpha value replaces the top byte of the colour and leaves the white below it as it was.
    EXPECT_EQ(quad.v[0].col, 0x40FFFFFFu);
    EXPECT_FLOAT_EQ(quad.v[0].tx, 8.0f / 32.0f); // frame 1 of the row
    // The scale of one draw must not remain in the shared part, or the next instance would be
    // drawn at the wrong size.
    EXPECT_EQ(walk->regionW, width);

    manager.Render(id, 0.0f, 0.0f, 0.0f, nullptr, nullptr);
    ASSERT_EQ(engine.quads.size(), 2u);
    EXPECT_EQ(engine.quads[1].v[0].col, 0xFFFFFFFFu);
    EXPECT_EQ(engine.quads[1].v[2].x, 8.0f); // the camera's zoom, 1

    // An alpha of 0 submits no quad at all, and neither does a stopped instance, so the count
    // stays at the two quads drawn before.
    const int none = 0;
    manager.Render(id, 0.0f, 0.0f, 0.0f, nullptr, &none);
    manager.Stop(id);
    manager.Render(id, 0.0f, 0.0f, 0.0f, nullptr, nullptr);
    EXPECT_EQ(engine.quads.size(), 2u);
}

TEST_F(AnimationRegistryTest, UnknownIdsAreIgnoredByEveryOperation)
{
    // A live instance is kept beside the unknown ids, so an operation that falls back to an
    // existing one would show in its state or in the parts' loop mode.
    const int live = Started(manager, "door");
    const float scale = 1.0f;
    const int alpha = 255;
    // For an unknown id the queries answer as for something that is over: not playing, but
    // finished. Code that waits for an animation to finish is thus not held up by an id that no
    // longer exists.
    const std::vector<std::function<void(int)>> operations = {
        [&](int id) { EXPECT_FALSE(manager.Play(id, true, true, true)); },
        [&](int id) { manager.Update(id, 1.0f); },
        [&](int id) { manager.Render(id, 0.0f, 0.0f, 0.0f, &scale, &alpha); },
        [&](int id) { manager.Stop(id); },
        [&](int id) { manager.Restart(id); },
        [&](int id) { manager.SetLooping(id, true); },
        [&](int id) { manager.ShowLastFrame(id); },
        [&](int id) { EXPECT_FALSE(manager.IsPlaying(id)); },
        [&](int id) { EXPECT_TRUE(manager.IsFinished(id)); },
        [&](int id) { EXPECT_EQ(manager.GetInstance(id), nullptr); },
        [&](int id) {
            // The pointer starts as a non-null dummy that is never dereferenced, so finding null
            // afterwards proves that the call wrote to it.
            TAnimationDecl* decl = reinterpret_cast<TAnimationDecl*>(&manager);
            EXPECT_EQ(manager.GetCurrentAnimation(id, &decl), nullptr);
            EXPECT_EQ(decl, nullptr);
        },
        [&](int id) {
            // Destroy writes -1 through the pointer, so it gets a copy and the loop's id stays
            // intact.
            int copy = id;
            manager.Destroy(&copy, true);
            EXPECT_EQ(copy, -1);
        },
    };
    for (int id : {-1, 12345, live + 1})
        for (const auto& operation : operations)
            operation(id);
    EXPECT_TRUE(engine.quads.empty());
    EXPECT_EQ(StateOf(manager, live), Step(0, 0));
    EXPECT_FALSE(manager.GetPartAnimation("door", 0)->mode & CFrameAnimation::kModeLoop);
    manager.Destroy(nullptr, true);
}

TEST_F(AnimationRegistryTest, BadDeclarationsAndMissingPartsAreLoggedAndDrawNothing)
{
    // A declaration whose description can't be read is not registered, and the log names it so
    // that the cause can be traced.
    EXPECT_EQ(manager.FindDeclaration("corrupt"), nullptr);
    EXPECT_EQ(manager.FindDeclaration("gone"), nullptr);
    EXPECT_NE(Log().find("Animation 'corrupt'"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Animation 'gone'"), std::string::npos) << Log();

    // Creation needs the first part; a later one may be missing, as the next case shows.
    EXPECT_EQ(manager.Create("ghost"), -1); // its first part does not exist
    EXPECT_NE(Log().find("part 'no_such_part'"), std::string::npos) << Log();

    // The second part is missing: the first plays, then nothing is drawn and nothing breaks.
    int id = Started(manager, "broken");
    manager.Render(id, 0.0f, 0.0f, 0.0f, nullptr, nullptr);
    EXPECT_EQ(engine.quads.size(), 1u);
    // One second is well beyond the two frames of the first part, so the instance has moved to the
    // part that doesn't exist.
    for (int i = 0; i < 10; ++i)
        manager.Update(id, 0.1f);
    EXPECT_EQ(StateOf(manager, id).first, 1);
    manager.Render(id, 0.0f, 0.0f, 0.0f, nullptr, nullptr);
    manager.ShowLastFrame(id);
    EXPECT_EQ(manager.GetCurrentAnimation(id), nullptr);
    // Neither the draw nor ShowLastFrame has added to the one quad from the first part.
    EXPECT_EQ(engine.quads.size(), 1u);
    // On the missing part even a forced Play reports failure.
    EXPECT_FALSE(manager.Play(id, true, true, false));
    manager.Destroy(&id, true);

    // A fresh manager is needed here, because the fixture's one already knows "door" and would
    // create it in spite of the failed load.
    CAnimationManager unread;
    EXPECT_FALSE(unread.LoadDeclarationsFrom(scratch.File("none.xml").c_str()));
    EXPECT_NE(Log().find("Can't read animation declarations"), std::string::npos) << Log();
    EXPECT_EQ(unread.Create("door"), -1);
    EXPECT_FALSE(unread.LoadDeclarationsFrom(nullptr));
}

TEST_F(AnimationRegistryTest, LastUserUnloadsAndTheNextCreateLoadsAgain)
{
    int a = Started(manager, "door");
    int b = Started(manager, "door");
    // The declaration record outlives its instances and its resources, so this pointer can be used
    // for the checks after each Destroy.
    TAnimationDecl* door = manager.GetInstance(a)->declaration;
    EXPECT_EQ(door->useCount, 2);
    manager.Destroy(&a, true);
    EXPECT_NE(door->resources, nullptr); // b still uses it
    // The count falls to 0, but the parts stay loaded because the last user didn't ask for
    // unloading. The next Create finds them still there.
    manager.Destroy(&b, false);
    EXPECT_NE(door->resources, nullptr); // no unloading asked for
    EXPECT_EQ(door->useCount, 0);

    int c = Started(manager, "door");
    // The global switch makes the last user unload even though the argument is false. It is reset
    // right after the call, since it would otherwise affect every later Destroy in the process.
    g_AnimationUnloadSwitch = true;
    manager.Destroy(&c, false);
    g_AnimationUnloadSwitch = false;
    EXPECT_EQ(door->resources, nullptr);
    EXPECT_EQ(manager.GetPartAnimation("door", 0), nullptr);

    // Creating an instance after the unload brings the parts back, and the update and Destroy
    // below go through the reloaded ones.
    int d = Started(manager, "door");
    EXPECT_NE(manager.GetPartAnimation("door", 0), nullptr);
    manager.Update(d, 0.1f);
    manager.Destroy(&d, true);
    EXPECT_EQ(d, -1);
}

} // namespace animation_registry_test
