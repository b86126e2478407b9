// The frame loop on a controllable clock: frame time, fixed step, timers, frame
// rate, keep-awake, and what each pass calls around the frame function.
#include "FakeEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace frame_loop_test {

namespace
{
// Plain function pointers reach the test through these.
FakeEngine* g_engine = nullptr;
std::function<bool()> g_onFrame;
std::function<void()> g_onRender;
std::vector<std::string>* g_trace = nullptr;

// Returning true ends the loop, so with no handler set the first frame stops it instead of letting
// System_Start run on without an end.
bool FrameFunc()
{
    if (g_trace)
        g_trace->push_back("frame");
    return g_onFrame ? g_onFrame() : true;
}

bool RenderFunc()
{
    if (g_trace)
        g_trace->push_back("render");
    if (g_onRender)
        g_onRender();
    return false;
}

class FrameLoopTest : public ::testing::Test
{
protected:
    // The globals outlive a single test, so each one starts from empty handlers. The frame
    // function is needed here because System_Start refuses to run without it.
    void SetUp() override
    {
        g_engine = &engine;
        g_onFrame = nullptr;
        g_onRender = nullptr;
        g_trace = nullptr;
        engine.System_SetCallback(ENGINE_FRAME_FUNC, FrameFunc);
        ASSERT_TRUE(engine.System_Initiate());
    }
    // Handlers set by a test capture its locals by reference, so they are dropped before another
    // test could call them.
    void TearDown() override
    {
        g_engine = nullptr;
        g_onFrame = nullptr;
        g_onRender = nullptr;
        g_trace = nullptr;
    }

    // Runs frames that each take the given milliseconds (the first entry is the time
    // before the first frame); the loop ends after the last one. Returns what the
    // frame function saw of timer 0 and the engine's frame time, per frame.
    struct Seen
    {
        float frameTime;
        float step0;
        float elapsed0;
        uint32_t sinceLast;
    };
    // Needs at least one entry, as at(0) throws on an empty list. With {16, 17} the clock moves 16
    // ms before the loop starts, frame one sees 16 and moves it 17, and frame two sees 17 and
    // returns true. The handler left in g_onFrame refers to locals of this call, so a test that
    // starts the loop itself afterwards must set its own first.
    std::vector<Seen> RunFrames(const std::vector<uint32_t>& durations)
    {
        std::vector<Seen> seen;
        size_t index = 0;
        // Advance also marks the time as moved, so the next clock read adds no millisecond of its
        // own and the frame sees exactly this duration.
        engine.Advance(durations.at(0));
        g_onFrame = [&]() {
            seen.push_back({engine.FrameTime(), engine.Timer_GetStep(0), engine.Timer_GetElapsed(0),
                            engine.m_msSinceLastFrame});
            ++index;
            if (index >= durations.size())
                return true;
            engine.Advance(durations[index]);
            return false;
        };
        EXPECT_TRUE(engine.System_Start());
        return seen;
    }

    FakeEngine engine;
};

TEST_F(FrameLoopTest, FrameTimeIsTheClockDifferenceUntilItExceedsTwoTenths)
{
    struct Case
    {
        uint32_t ms;
        int frameRate;
        float expected;
    };
    // Up to and including 200 ms the real difference is kept, even with a fixed rate. Beyond that
    // the frame counts as 0.01 s without a rate, or as the fixed step with one: 1000 / 30 gives 33
    // ms, 1000 / 60 gives 16 ms.
    const Case cases[] = {
        {1, 0, 0.001f},     {16, 0, 0.016f},   {200, 0, 0.2f},     {201, 0, 0.01f},
        {5000, 0, 0.01f},   {201, 30, 0.033f}, {250, 60, 0.016f},  {200, 30, 0.2f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ms << " ms at rate " << c.frameRate);
        engine.System_SetNumber(ENGINE_FRAME_RATE, c.frameRate);
        // Timer 0 keeps adding up over the cases, so only its growth can be compared.
        const float before = engine.Timer_GetElapsed(0);
        const auto seen = RunFrames({c.ms});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].frameTime, c.expected);
        EXPECT_FLOAT_EQ(seen[0].elapsed0, before + c.expected);
        EXPECT_EQ(seen[0].step0, c.expected);
    }
}

TEST_F(FrameLoopTest, FixedRateSleepsWhileMoreThanThreeMillisecondsRemainAndSpinsAfter)
{
    engine.System_SetNumber(ENGINE_FRAME_RATE, 30);
    ASSERT_EQ(engine.m_fixedStepMs, 33u);
    // Zero durations leave all the waiting to the loop. A sleep moves the clock by 1 ms and the
    // read after it adds nothing; a read with no sleep before it adds 1 ms. With 29 ms passed, 4
    // remain and the loop sleeps; with 30 passed, 3 remain and it spins to 33.
    const auto seen = RunFrames({0, 0});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].sinceLast, 33u);
    EXPECT_EQ(seen[1].sinceLast, 33u);

    // Between the two frames: 1 ms sleeps while 1 to 29 ms had passed, none after.
    std::vector<uint32_t> sleptAt;
    for (const auto& s : engine.sleeps)
    {
        EXPECT_EQ(s.ms, 1u);
        sleptAt.push_back(s.sinceLastFrame);
    }
    std::vector<uint32_t> expected;
    // The wait before the first frame is paced like the one before the second, so the same 29
    // sleeps are expected twice.
    for (int round = 0; round < 2; ++round)
    {
        for (uint32_t ms = 1; ms <= 29; ++ms)
            expected.push_back(ms);
    }
    EXPECT_EQ(sleptAt, expected);
}

TEST_F(FrameLoopTest, FixedRateSettingGivesWholeMillisecondSteps)
{
    // The step is 1000 / rate with the fraction dropped, so 60 gives 16 and 2000 gives 0, the same
    // step as no fixed rate. Negative rates also give 0, yet the setting reads back as it was set.
    const std::pair<int, uint32_t> cases[] = {{30, 33}, {60, 16}, {1000, 1}, {2000, 0}, {0, 0}, {-1, 0}, {-7, 0}};
    for (const auto& [rate, step] : cases)
    {
        engine.System_SetNumber(ENGINE_FRAME_RATE, rate);
        EXPECT_EQ(engine.m_fixedStepMs, step) << rate;
        EXPECT_EQ(engine.System_GetNumber(ENGINE_FRAME_RATE), rate);
    }
}

TEST_F(FrameLoopTest, PausedTimerKeepsItsTimeAndItsStepStaysZeroUntilTheNextFrame)
{
    RunFrames({16, 16});
    const float elapsed2 = engine.Timer_GetElapsed(2);
    engine.Timer_Pause(2);
    EXPECT_TRUE(engine.Timer_IsPaused(2));
    // Pausing clears the step at once, although the last frame had given this timer 16 ms.
    EXPECT_EQ(engine.Timer_GetStep(2), 0.0f);

    RunFrames({16, 16, 16});
    EXPECT_EQ(engine.Timer_GetElapsed(2), elapsed2);
    EXPECT_EQ(engine.Timer_GetStep(2), 0.0f);
    EXPECT_GT(engine.Timer_GetElapsed(0), elapsed2);
    EXPECT_GT(engine.Timer_GetStep(0), 0.0f);

    engine.Timer_Unpause(2);
    EXPECT_FALSE(engine.Timer_IsPaused(2));
    // Unpausing does not bring the old step back; the timer moves again with the next frame.
    EXPECT_EQ(engine.Timer_GetStep(2), 0.0f);
    RunFrames({16});
    EXPECT_EQ(engine.Timer_GetStep(2), 0.016f);
    // The 48 ms that passed during the pause are not made up: only the 16 ms of the new frame are
    // added.
    EXPECT_FLOAT_EQ(engine.Timer_GetElapsed(2), elapsed2 + 0.016f);
}

TEST_F(FrameLoopTest, StepIsTheFrameTimeAfterEighteenHoursAndAcrossTheClockWrap)
{
    // Eighteen hours into the run, a float total moves in steps of about 4 ms:
    // its differences would give 15.6 or 19.5 ms for a 16 ms frame.
    const double start = 18.0 * 3600.0;
    for (TEngineTimer& timer : engine.m_timers)
        timer.elapsed = start;
    engine.now = 0xFFFFFFFFu - 40; // the 32-bit millisecond clock wraps within these frames
    // Both clock values must move together. Otherwise the first difference would be the whole
    // jump, far over 200 ms, and the frame would count as 0.01 s.
    engine.m_lastFrameMs = engine.now;
    // The first two frames use 33 of the 40 ms left before the highest clock value. The third
    // takes the clock from 0xFFFFFFF8 to 8, and the unsigned difference is still 16.
    const std::vector<uint32_t> durations = {16, 17, 16, 17, 16, 16, 17, 16};
    const auto seen = RunFrames(durations);
    ASSERT_EQ(seen.size(), durations.size());
    uint32_t totalMs = 0;
    for (size_t i = 0; i < seen.size(); ++i)
    {
        SCOPED_TRACE(i);
        totalMs += durations[i];
        EXPECT_EQ(seen[i].sinceLast, durations[i]);
        EXPECT_EQ(seen[i].frameTime, static_cast<float>(durations[i]) / 1000.0f);
        // Exact equality holds only if the step is stored from the frame time and not worked out
        // from two totals.
        EXPECT_EQ(seen[i].step0, seen[i].frameTime);
    }
    EXPECT_LT(engine.now, 1000u) << "the clock did wrap";
    // The stored total is precise enough for a tight bound, while Timer_GetElapsed returns a
    // float, whose 4 ms spacing at this size needs the wider one below.
    EXPECT_NEAR(engine.m_timers[0].elapsed - start, totalMs / 1000.0, 1e-9);
    EXPECT_NEAR(engine.Timer_GetElapsed(1), start + totalMs / 1000.0, 0.01);
}

TEST_F(FrameLoopTest, TimerIndexesOutsideTheTenGiveFixedAnswers)
{
    for (int index : {-1, 10, 11, 1000})
    {
        EXPECT_EQ(engine.Timer_GetElapsed(index), -1.0f) << index;
        EXPECT_EQ(engine.Timer_GetStep(index), 0.0f) << index;
        EXPECT_TRUE(engine.Timer_IsPaused(index)) << index;
        // These calls must change nothing; the loop below then checks that the ten real timers are
        // still running.
        engine.Timer_Pause(index);
        engine.Timer_Unpause(index);
    }
    for (int index = 0; index < 10; ++index)
        EXPECT_FALSE(engine.Timer_IsPaused(index)) << index;
}

TEST_F(FrameLoopTest, FrameRateCountsTheFramesBeforeTheOneThatCrossedTheSecond)
{
    std::vector<int> rates;
    engine.Advance(100);
    int frames = 0;
    const int powerBefore = engine.powerReads;
    // Frame n sees n * 100 ms since the start. The tenth is at exactly 1000 ms, which does not yet
    // complete the count; the eleventh, at 1100, does.
    g_onFrame = [&]() {
        rates.push_back(engine.Timer_GetFrameRate());
        engine.Advance(100);
        return ++frames == 23;
    };
    engine.System_Start();
    ASSERT_EQ(rates.size(), 23u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rates[i], 0) << "frame " << i + 1;
    // The 11th frame is the first more than 1000 ms after the count started.
    EXPECT_EQ(rates[10], 10);
    // The frame that completes a count belongs to neither count: the second one holds frames 12 to
    // 21, again ten, and is complete at frame 22.
    EXPECT_EQ(rates[21], 10);
    EXPECT_EQ(rates[22], 10);
    // Two counts are completed in these 23 frames, and the power status is read once with each.
    // The difference leaves out reads made before the loop.
    EXPECT_EQ(engine.powerReads - powerBefore, 2);
}

TEST_F(FrameLoopTest, KeepAwakeFirstAfterFiveSecondsOfFrameTimeThenEveryFive)
{
    engine.System_SetFlag(ENGINE_WINDOWED, false);
    // 125 ms is exact in binary: 40 frames sum to exactly 5 s, which is not yet past it.
    std::vector<uint32_t> durations(124, 125);
    std::vector<size_t> callsAfterFrame;
    size_t frame = 0;
    engine.Advance(durations[0]);
    g_onFrame = [&]() {
        // Sampled inside the frame function, before the loop can make its call for the same frame.
        // A call made in the 41st frame therefore first shows in the 42nd sample, at index 41.
        callsAfterFrame.push_back(engine.keepAwakeCalls.size());
        ++frame;
        engine.Advance(125);
        return frame == durations.size();
    };
    engine.System_Start();
    // The call follows the frame function of the 41st, 82nd and 123rd frames; the
    // 124th ends the loop before its countdown.
    EXPECT_EQ(callsAfterFrame[40], 0u);
    EXPECT_EQ(callsAfterFrame[41], 1u);
    EXPECT_EQ(callsAfterFrame[81], 1u);
    EXPECT_EQ(callsAfterFrame[82], 2u);
    ASSERT_EQ(engine.keepAwakeCalls.size(), 3u);
    EXPECT_TRUE(engine.keepAwakeCalls[0]); // full screen asks for the display too

    engine.System_SetFlag(ENGINE_WINDOWED, true);
    // The last frame above left 125 ms on the clock and RunFrames adds another 125, so the first
    // frame here spans 250 ms and counts as 0.01 s. Forty more of 0.125 s bring the sum to 5.01 s
    // at frame 41, which makes the call; frame 42 only ends the loop.
    RunFrames(std::vector<uint32_t>(42, 125));
    ASSERT_EQ(engine.keepAwakeCalls.size(), 4u);
    EXPECT_FALSE(engine.keepAwakeCalls[3]);
}

TEST_F(FrameLoopTest, EachFrameRendersSweepsTexturesWithThePassCountAndClearsInput)
{
    std::vector<std::string> trace;
    g_trace = &trace;
    engine.System_SetCallback(ENGINE_RENDER_FUNC, RenderFunc);
    int clearsAtRender = -1;
    // Overwritten at each render, so the value left is that of the second one. By then only the
    // first pass has cleared the queue, which shows that the clear comes after the render.
    g_onRender = [&]() { clearsAtRender = engine.inputClears; };
    const int clearsBefore = engine.inputClears;
    RunFrames({5, 5, 5});
    EXPECT_EQ(trace, (std::vector<std::string>{"frame", "render", "frame", "render", "frame"}));
    // The frame that ends the loop renders nothing, and the loop's end clears the queue.
    ASSERT_EQ(engine.evictPasses.size(), 2u);
    EXPECT_EQ(engine.evictPasses[1], engine.evictPasses[0] + 1);
    EXPECT_EQ(clearsAtRender, clearsBefore + 1);
    // Two full passes clear once each, and the end of the loop adds the third.
    EXPECT_EQ(engine.inputClears, clearsBefore + 3);
    EXPECT_GT(engine.mouseOverUpdates, 0);
}

TEST_F(FrameLoopTest, ScaledMouseMovesTheSystemCursorToTheEnginePositionBeforeTheFrame)
{
    RunFrames({5});
    EXPECT_TRUE(engine.cursorMoves.empty());
    engine.mouseScale = 0.5f;
    engine.mouseX = 12.5f;
    engine.mouseY = 40.0f;
    size_t movesAtFrame = 0;
    engine.Advance(5);
    // Counting the moves inside the frame shows that the cursor was moved before the frame
    // function ran.
    g_onFrame = [&]() {
        movesAtFrame = engine.cursorMoves.size();
        return true;
    };
    engine.System_Start();
    EXPECT_EQ(movesAtFrame, 1u);
    ASSERT_EQ(engine.cursorMoves.size(), 1u);
    EXPECT_EQ(engine.cursorMoves[0], std::make_pair(12.5f, 40.0f));
}

TEST_F(FrameLoopTest, QuitMessageEndsTheLoopAndItMayBeEnteredAgain)
{
    int frames = 0;
    g_onFrame = [&]() {
        engine.Advance(10);
        ++frames;
        return false;
    };
    // Five more pumps succeed and the sixth reports the quit, which gives five frames at one per
    // pump.
    engine.pumpLimit = engine.pumps + 5;
    EXPECT_TRUE(engine.System_Start());
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(engine.m_quitRequested);
    EXPECT_FALSE(engine.m_active);

    // Both the flag and the limit have to be renewed, or the next pump would report the quit again
    // before any frame ran.
    engine.m_quitRequested = false;
    engine.pumpLimit = engine.pumps + 3;
    EXPECT_TRUE(engine.System_Start());
    EXPECT_EQ(frames, 8);
}

TEST_F(FrameLoopTest, InactiveWithoutRunInactiveOnlyPumpsAndSleeps)
{
    int frames = 0;
    g_onFrame = [&]() {
        ++frames;
        engine.m_active = false; // as when the window loses the focus
        return false;
    };
    engine.Advance(10);
    engine.pumpLimit = engine.pumps + 6;
    engine.System_Start();
    EXPECT_EQ(frames, 1);
    // Of the six successful pumps the first leads to the frame and the other five to one sleep
    // each; the seventh ends the loop.
    EXPECT_EQ(engine.sleeps.size(), 5u);

    engine.System_SetFlag(ENGINE_RUN_INACTIVE, true);
    frames = 0;
    g_onFrame = [&]() {
        ++frames;
        engine.m_active = false;
        engine.Advance(10);
        return frames == 3;
    };
    // A negative limit turns the quit message off, so this loop ends only when the third frame
    // returns true.
    engine.pumpLimit = -1;
    engine.m_quitRequested = false;
    engine.Advance(10);
    engine.System_Start();
    EXPECT_EQ(frames, 3);
}

TEST_F(FrameLoopTest, WithAParentWindowEachCallRunsOneFrame)
{
    FakeEngine hosted;
    g_engine = &hosted;
    int dummyParent = 0;
    hosted.System_SetWindow(ENGINE_PARENT_WINDOW, reinterpret_cast<EngineWindowHandle>(&dummyParent));
    hosted.System_SetCallback(ENGINE_FRAME_FUNC, FrameFunc);
    ASSERT_TRUE(hosted.System_Initiate());
    int frames = 0;
    // Returns false each time, so System_Start comes back because of the parent window and not
    // because the frame asked to stop.
    g_onFrame = [&]() {
        ++frames;
        return false;
    };
    for (int call = 1; call <= 3; ++call)
    {
        hosted.Advance(16);
        const int clears = hosted.inputClears;
        EXPECT_TRUE(hosted.System_Start());
        EXPECT_EQ(frames, call);
        // The host's frame ends without the per-frame input clear; only the loop's end clears.
        EXPECT_EQ(hosted.inputClears, clears + 1);
    }
    EXPECT_TRUE(hosted.keepAwakeCalls.empty());
}

TEST_F(FrameLoopTest, StartRefusesWithoutStartUpOrFrameFunction)
{
    FakeEngine fresh;
    // The frame function is set, so the missing start-up is the only reason left for the refusal.
    fresh.System_SetCallback(ENGINE_FRAME_FUNC, FrameFunc);
    EXPECT_FALSE(fresh.System_Start());
    EXPECT_EQ(fresh.System_GetErrorText(), "System_Start: System_Initiate wasn't called");

    engine.System_SetCallback(ENGINE_FRAME_FUNC, nullptr);
    EXPECT_FALSE(engine.System_Start());
    EXPECT_EQ(engine.System_GetErrorText(), "System_Start: No frame function defined");
}
}

} // namespace frame_loop_test
