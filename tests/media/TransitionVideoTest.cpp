// A world object's transition video ("translate_avi" of the state it leaves) plays to the clip's
// own end: it is drawn for as long as the clip runs, not dropped after its first update, and a
// clip that cannot play ends at once so that nothing waits for it.
#include "engine/Engine.h"
#include "media/CAVIObject.h"
#include "media/VideoTestClips.h"
#include "platform/NullGfxDevice.h"
#include "scenes/CWorldObject.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace transition_video_test {

namespace {

class PlainObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

class TransitionVideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->Gfx_SetDevice(&device);
    }
    void TearDown() override
    {
        engine->Gfx_SetDevice(nullptr);
        engine->System_DropReference();
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    NullGfxDevice device{800, 600};
};

} // namespace

TEST_F(TransitionVideoTest, TheVideoOfTheLeftStatePlaysToTheEndOfItsClip)
{
    struct Case
    {
        const char* name;
        bool validClip;
        int leastUpdates; // updates of 0.1 s after which the video still runs
        int mostUpdates;
    };
    // Twenty frames at 10 fps: two seconds, of which the start of the transition takes one.
    const Case cases[] = {{"a clip of two seconds", true, 8, 12}, {"a clip that cannot play", false, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string path = folder.File(std::string(c.name) + ".avi");
        if (c.validClip)
        {
            TestClip clip;
            clip.frames = 20;
            clip.fps = 10;
            ASSERT_TRUE(WriteTestClip(path, clip));
        }
        THidingObjectDesc desc;
        desc.name = desc.type = "door";
        desc.states.resize(2);
        desc.states[0].mode = "Click";
        desc.states[0].translate_avi = path;
        PlainObject object;
        object.desc = &desc;
        object.Init(&desc);
        object.EnterCurrentState();
        object.IterateState(-1);
        EXPECT_EQ(object.currentState, 1);
        int running = 0;
        for (int i = 0; i < 30 && object.stateVideo; ++i)
        {
            object.Update(0.1f);
            if (object.stateVideo)
                ++running;
        }
        EXPECT_EQ(object.stateVideo, nullptr);
        EXPECT_GE(running, c.leastUpdates);
        EXPECT_LE(running, c.mostUpdates);
    }
}

} // namespace transition_video_test
