// The scene draw queue's registry animations: queued frames, advanced instances and the
// registry's own draw list, in flush order, through a registry stand-in.
#include "DrawingFixture.h"

#include "engine/CFrameAnimation.h"
#include "engine/CSceneDrawQueue.h"
#include "media/CAnimationManager.h"

#include <utility>

namespace scene_animations_test {

namespace {

// One declared animation "door" with two parts of different widths; its own queued draws
// show up as a quad at x = 999.
class StandInRegistry final : public ISceneAnimationRegistry
{
public:
    // The interface passes records as the base type, so this cast is unchecked. It holds because
    // the records reach the queue through AcquireByName, which hands out a TAnimationDecl.
    static TAnimationDecl* Decl(TSceneAnimationRecord* r) { return static_cast<TAnimationDecl*>(r); }
    static const TAnimationDecl* Decl(const TSceneAnimationRecord* r) { return static_cast<const TAnimationDecl*>(r); }
    // The parts are 8 and 16 wide, so the width of a drawn quad tells which part it came from.
    explicit StandInRegistry(TEngineTexture* grid)
        : part0(grid, 4, 10, 0, 0, 8, 8), part1(grid, 4, 10, 0, 0, 16, 16), marker(nullptr, 0, 0, 1, 1)
    {
        record.name = "door";
        record.parts = {"closed", "opening"};
    }
    TAnimationDecl* AcquireByName(const char* name) override
    {
        // Null is tested first because comparing a std::string with a null pointer is undefined.
        if (!name || record.name != name)
            return nullptr;
        // Only a successful lookup counts, so the test can read how many queue calls found the
        // record.
        ++record.useCount;
        return &record;
    }
    CFrameAnimation* GetPartAnimation(const char* name, int part) override
    {
        if (!name || record.name != name)
            return nullptr;
        return part == 0 ? &part0 : part == 1 ? &part1 : nullptr;
    }
    const char* RecordName(const TSceneAnimationRecord* r) const override { return Decl(r)->name.c_str(); }
    int RecordCurrentPart(const TSceneAnimationRecord* r) const override { return Decl(r)->currentPart; }
    void SetRecordCurrentPart(TSceneAnimationRecord* r, int part) override { Decl(r)->currentPart = part; }
    // Logs the call instead of advancing anything, so a test can check both the time step and the
    // record.
    void UpdateInstance(float dt, TSceneAnimationRecord* r) override { updates.emplace_back(dt, Decl(r)); }
    void DrawQueued() override { marker.Draw(999, 0); }

    TAnimationDecl record;
    CFrameAnimation part0, part1;
    CSprite marker;
    std::vector<std::pair<float, TAnimationDecl*>> updates;
};

using SceneAnimationTest = DrawingTest;

} // namespace

TEST_F(SceneAnimationTest, FlushDrawsSpritesThenFramesThenTheRegistryListAndKeepsTheFrames)
{
    StandInRegistry registry(engine.MakeTexture(64, 16));
    CSceneDrawQueue queue;
    queue.registry = &registry;
    CSprite sprite(nullptr, 0, 0, 10, 10);

    registry.record.currentPart = 1;
    registry.part1.playing = true;
    registry.part1.ShowFrame(2);
    // The entry takes its part and frame from the registry at this moment: part 1, frame 2.
    queue.QueueAnimationFrame("door", 30, 40);
    registry.part0.playing = false;
    registry.record.currentPart = 0;
    queue.QueueAnimationFrame("door", 50, 60); // stopped: not drawn, but still shown
    // An unknown name and a null name add no entry, which is why two frames are expected after
    // four calls.
    queue.QueueAnimationFrame("undeclared", 0, 0);
    queue.QueueAnimationFrame(nullptr, 0, 0);
    ASSERT_EQ(queue.frames.size(), 2u);
    EXPECT_EQ(registry.record.useCount, 2);
    EXPECT_EQ(queue.frames[0].frame, 2);
    EXPECT_EQ(queue.frames[0].part, 1);

    registry.part1.ShowFrame(0); // the entry keeps the frame it was queued with
    // Queued after the frames yet drawn before them: the flush orders by kind, not by the order of
    // the calls.
    queue.QueueSprite(&sprite, 0, 0, 0, 1, 0, 0xFFFFFFFFu);
    queue.Flush();
    // Three quads are the sprite, part 1 and the marker; the stopped part 0 adds none.
    ASSERT_EQ(engine.quads.size(), 3u);
    EXPECT_EQ(engine.quads[0].v[1].x - engine.quads[0].v[0].x, 10); // the sprite
    EXPECT_EQ(engine.quads[1].v[0].x, 30);                          // the opening part
    // 30 + 16 = 46, the width of part 1, although the record's current part was 0 when the flush
    // began.
    EXPECT_EQ(engine.quads[1].v[1].x, 46);
    EXPECT_EQ(engine.quads[2].v[0].x, 999);                         // the registry last
    // Both parts are shared objects, so the flush writes the queued state into them: frame 2
    // replaces the 0 set just before.
    EXPECT_EQ(registry.part1.currentFrame, 2);
    EXPECT_EQ(registry.record.currentPart, 0); // the last entry's part

    engine.quads.clear();
    // The sprite was dropped by the first flush while the frame entries stayed, leaving part 1 and
    // the marker.
    queue.Flush();
    ASSERT_EQ(engine.quads.size(), 2u);
    EXPECT_EQ(engine.quads[0].v[0].x, 30);
    EXPECT_EQ(engine.quads[1].v[0].x, 999);

    engine.quads.clear();
    // Disabling the queue also silences the registry's own list, so not even the marker appears.
    queue.enabled = false;
    queue.Flush();
    EXPECT_TRUE(engine.quads.empty());
}

TEST_F(SceneAnimationTest, UpdateAdvancesEachQueuedInstance)
{
    StandInRegistry registry(engine.MakeTexture(64, 16));
    CSceneDrawQueue queue;
    queue.registry = &registry;
    queue.QueueAnimation("door", 1, 2, 7);
    queue.QueueAnimation("door", 3, 4, 8);
    queue.QueueAnimation("undeclared", 0, 0, 0);
    ASSERT_EQ(queue.animations.size(), 2u);
    EXPECT_EQ(queue.animations[1].value, 8);
    // Both entries refer to the one record, so it is updated twice, each time with the full 0.25.
    queue.Update(0.25f);
    ASSERT_EQ(registry.updates.size(), 2u);
    EXPECT_EQ(registry.updates[1], std::make_pair(0.25f, &registry.record));
    // Queued instances are neither drawn nor dropped by the flush; the single quad is the marker.
    queue.Flush();
    EXPECT_EQ(queue.animations.size(), 2u);
    ASSERT_EQ(engine.quads.size(), 1u); // only the registry's own list
}

TEST_F(SceneAnimationTest, WithoutRegistryTheAnimationQueuesStayEmpty)
{
    // The registry is left unset, so each call below has to do nothing rather than reach through
    // it.
    CSceneDrawQueue queue;
    queue.QueueAnimationFrame("door", 0, 0);
    queue.QueueAnimation("door", 0, 0, 0);
    queue.Update(1.0f);
    queue.Flush();
    EXPECT_TRUE(queue.frames.empty());
    EXPECT_TRUE(queue.animations.empty());
    EXPECT_TRUE(engine.quads.empty());
}

} // namespace scene_animations_test
