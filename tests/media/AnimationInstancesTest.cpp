// The registry's records as the scene draw queue drives them: acquired by name, advanced part
// by part, and drawn from the registry's own draw list.
#include "engine/CFrameAnimation.h"
#include "engine/Engine.h"
#include "media/CAnimationManager.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace animation_instances_test {

namespace
{
// Each test gets its own manager and scratch files but works on a real engine reference, which has
// to be given back at the end.
class AnimationInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // Sends the engine's log into the scratch folder, so a run leaves nothing beside the
        // tests.
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // Two parts of two frames each at 10 frames a second, played once.
        const std::string part = "    texture = \"tex\"\n    rect = 0, 0, 8, 8\n    frames = 2\n    fps = 10\n"
                                 "    mode = FORWARD, NOPINGPONG, NOLOOP\n";
        // The files are written from the inside out, because each one names the path of the one
        // before: the script goes into the description, and the description into the list that the
        // manager loads.
        std::string script = folder.Write("door.res", "Texture \"tex\" { filename = \"Data/Textures/sparkle.png\" }\n"
                                                      "Animation \"door_closed\" {\n" + part + "}\n"
                                                      "Animation \"door_opening\" {\n" + part + "}\n");
        std::string description = folder.Write("door.xml",
            "<Animation><Resource path=\"" + script + "\"><part><name>door_closed</name></part>"
            "<part><name>door_opening</name></part></Resource></Animation>");
        std::string list = folder.Write("Animations.xml",
            "<Animations><Animation><name>door</name><path>" + description + "</path></Animation></Animations>");
        ASSERT_TRUE(manager.LoadDeclarationsFrom(list.c_str()));
    }
    void TearDown() override
    {
        // The manager member is destroyed after TearDown, when the engine reference is already
        // gone. Its loaded parts are therefore released here first.
        manager.UnloadAll();
        // The log path points into the scratch folder, which is destroyed after this method, so
        // the engine must stop using it first.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }
    Engine* engine = nullptr;
    ScratchFolder folder;
    CAnimationManager manager;
};
} // namespace

TEST_F(AnimationInstanceTest, AcquireCountsUsesAndLoadsOnce)
{
    EXPECT_EQ(manager.AcquireByName("undeclared"), nullptr);
    EXPECT_EQ(manager.AcquireByName(nullptr), nullptr);
    TAnimationDecl* first = manager.AcquireByName("door");
    ASSERT_NE(first, nullptr);
    CFrameAnimation* closed = manager.GetPartAnimation("door", 0);
    ASSERT_NE(closed, nullptr);
    // A second acquire returns the same record and raises the count to 2. The unchanged part
    // pointer below shows that the parts were not loaded again.
    EXPECT_EQ(manager.AcquireByName("door"), first);
    EXPECT_EQ(first->useCount, 2);
    EXPECT_EQ(manager.GetPartAnimation("door", 0), closed); // the same loaded parts
    EXPECT_STREQ(manager.RecordName(first), "door");
}

TEST_F(AnimationInstanceTest, UpdateInstanceMovesToTheNextPartAndStopsOnTheLast)
{
    TAnimationDecl* door = manager.AcquireByName("door");
    ASSERT_NE(door, nullptr);
    CFrameAnimation* opening = manager.GetPartAnimation("door", 1);
    ASSERT_NE(opening, nullptr);

    // Each step: the part and its frame afterwards. The first step of a part starts its clock.
    const std::vector<std::pair<int, int>> steps = {{0, 0}, {0, 1}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}};
    for (size_t i = 0; i < steps.size(); ++i)
    {
        // At 10 frames a second, 0.1 seconds is worth one frame. The third step moves from part 0
        // to frame 0 of part 1, the fourth starts that part's clock and the fifth shows frame 1,
        // where the sequence stays.
        manager.UpdateInstance(0.1f, door);
        // The part is looked up again after each step because the update may have moved the record
        // on to the next one.
        CFrameAnimation* current = manager.GetPartAnimation("door", door->currentPart);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(door->currentPart, steps[i].first) << "step " << i;
        EXPECT_EQ(current->currentFrame, steps[i].second) << "step " << i;
    }
    EXPECT_FALSE(opening->playing);

    manager.UpdateInstance(0.1f, nullptr);
}

TEST_F(AnimationInstanceTest, DrawQueuedLeavesTheSharedPartAsItWas)
{
    TAnimationDecl* door = manager.AcquireByName("door");
    ASSERT_NE(door, nullptr);
    CFrameAnimation* closed = manager.GetPartAnimation("door", 0);
    ASSERT_NE(closed, nullptr);
    // The part belongs to every user of the record, so colour, width and texture coordinate are
    // kept here to detect values of a queue entry that drawing leaves behind in it.
    const uint32_t color = closed->GetColor();
    const float width = closed->regionW;
    const float u = closed->quad.v[1].tx;

    TAnimationDecl undeclared;
    manager.drawQueue.push_back({door, 10, 20, 0.5f, 2.0f, 0x80FFFFFFu});
    // An entry without a record must not stop the entries around it from being handled.
    manager.drawQueue.push_back({nullptr, 0, 0, 0, 1, 0});
    manager.drawQueue.push_back({&undeclared, 0, 0, 0, 1, 0}); // no resources: skipped
    manager.DrawQueued();
    EXPECT_EQ(closed->GetColor(), color);
    EXPECT_EQ(closed->regionW, width);
    EXPECT_EQ(closed->quad.v[1].tx, u);
    // Drawing leaves the queue filled; emptying it is a separate step.
    EXPECT_EQ(manager.drawQueue.size(), 3u);
    // The queue holds raw record pointers, one of them to a local variable of this test. Unloading
    // drops the entries along with the records' resources, so none outlives its target.
    manager.UnloadAll();
    EXPECT_TRUE(manager.drawQueue.empty());
}

} // namespace animation_instances_test
