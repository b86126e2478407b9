// The kit the mini-games share: start delays in game time ending on time by either rule,
// the three click edges, the angle helpers and steps, fixed update steps, and the saved-state
// helpers' exact floats, list and record forms and refusals.
#include "data/XmlText.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/framework/TClickEdge.h"
#include "games/framework/TFixedStep.h"
#include "games/framework/TStartDelay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace mini_game_kit_test {

namespace
{
// Takes over the character array a Serialize helper returns and frees it with delete[] at the end
// of the scope, so a failed ASSERT that leaves the test early still releases it. Copying is
// disabled because two copies would free the same array.
struct Text
{
    explicit Text(char* t) : text(t) {}
    ~Text() { delete[] text; }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    char* text;
};

TEST(MiniGameKitTest, StartDelaysEndOnTimeInSummedFrames)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        EStartDelay rule;
        uint32_t limitMs;
        std::vector<float> frames; // dt of each frame, seconds
        bool open;
        uint32_t elapsedMs;
    };
    // FewerThan keeps the delay closed while the count is below the limit, so 700 of 700 is open.
    // MoreThan keeps it closed up to and including the limit, so 500 of 500 is closed and 501 is
    // open. Since 0.05f is slightly above 0.05, ten such frames add up to a hair over half a
    // second, yet must count as exactly 500 ms. The stalled frame of 1.0e9 s would be 1.0e12 ms,
    // more than a uint32_t holds, and the count stops at 3600000.
    const Case cases[] = {
        {"fewer than: one short", EStartDelay::FewerThan, 700, {0.3f, 0.399f}, false, 699},
        {"fewer than: open at the limit", EStartDelay::FewerThan, 700, {0.3f, 0.4f}, true, 700},
        {"more than: closed at the limit", EStartDelay::MoreThan, 500, std::vector<float>(10, 0.05f), false, 500},
        {"more than: open past it", EStartDelay::MoreThan, 500, {0.25f, 0.25f, 0.001f}, true, 501},
        {"no delay", EStartDelay::None, 700, {}, true, 0},
        {"a limit of 0 is open at once", EStartDelay::FewerThan, 0, {}, true, 0},
        {"frames of no time, negative or not finite count nothing", EStartDelay::FewerThan, 700,
         {0.0f, -5.0f, kNaN, kInf, -kInf, 0.699f}, false, 699},
        {"a stalled frame opens it", EStartDelay::MoreThan, 700, {1.0e9f}, true, 3600000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TStartDelay delay;
        // Checked before Start, because a delay that nobody started must not block play.
        EXPECT_TRUE(delay.IsOpen()) << "never started";
        delay.Start(c.rule, c.limitMs);
        for (float dt : c.frames)
            delay.Advance(dt);
        EXPECT_EQ(delay.IsOpen(), c.open);
        EXPECT_EQ(delay.ElapsedMs(), c.elapsedMs);
        // The same object is started again after its frames ran, so time left over from the first
        // run would show here.
        delay.Start(c.rule, c.limitMs);
        EXPECT_EQ(delay.ElapsedMs(), 0u) << "a new start counts from 0";
    }
}

TEST(MiniGameKitTest, EachClickEdgeCountsItsOwnMoment)
{
    // The button over six updates and the engine's own down edge in them.
    const bool held[] = {true, true, false, true, false, false};
    // Update 0 is held without a down edge, and only update 3 has both. This tells Press, which
    // needs the engine's edge, from NewFromHeld, which compares with the previous update.
    const bool down[] = {false, false, false, true, false, false};
    struct Case
    {
        EClickEdge edge;
        bool heldBefore;
        std::vector<int> clicks;
    };
    // With nothing held before, Release fires at 2 and 4, where held turns false. If the button
    // was already down at Reset, the release at 2 belongs to that older press and is swallowed,
    // leaving 4. NewFromHeld likewise drops update 0 when the button was down before, since
    // nothing changed there.
    const Case cases[] = {
        {EClickEdge::Press, false, {3}},
        {EClickEdge::Release, false, {2, 4}},
        {EClickEdge::Release, true, {4}}, // the release of a press that opened the game
        {EClickEdge::NewFromHeld, false, {0, 3}},
        {EClickEdge::NewFromHeld, true, {3}}, // a press held over from before the game began
    };
    for (const Case& c : cases)
    {
        TClickEdge edge(c.edge);
        // Reset gives the edge its starting button state and has to come before the first Update,
        // which has no earlier update to compare with.
        edge.Reset(c.heldBefore);
        std::vector<int> clicks;
        for (int i = 0; i < 6; ++i)
            if (edge.Update(held[i], down[i]))
                clicks.push_back(i);
        EXPECT_EQ(clicks, c.clicks) << static_cast<int>(c.edge) << " held before " << c.heldBefore;
    }
}

TEST(MiniGameKitTest, AnglesCompareRoundTheCircleAndSnapToSteps)
{
    const float pi = kTwoPi / 2.0f;
    struct Case
    {
        float a;
        float b;
        float tolerance;
        bool equal;
    };
    // Differences are taken round the circle: 0.005 and a full turn less 0.004 are 0.009 apart
    // across the seam, inside 0.01. 1.57 misses pi / 2 by about 0.0008, which a tolerance of
    // 0.0001 must still notice. Whole turns drop out, even seven of them.
    const Case cases[] = {
        {0.0f, kTwoPi, 0.01f, true},
        {0.005f, kTwoPi - 0.004f, 0.01f, true},
        {-pi / 2.0f, 3.0f * pi / 2.0f, 0.01f, true},
        {1.57f, pi / 2.0f, 0.0001f, false},
        {1.0f, 1.02f, 0.01f, false},
        {7.0f * kTwoPi + 1.0f, 1.0f, 0.001f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AreAnglesEqual(c.a, c.b, c.tolerance), c.equal) << c.a << " vs " << c.b;

    // The vectors have different lengths on purpose: only their directions may affect the angle.
    EXPECT_FLOAT_EQ(GetAngleBetweenVectors(engVector(1.0f, 0.0f), engVector(0.0f, 3.0f)), pi / 2.0f);
    EXPECT_FLOAT_EQ(GetAngleBetweenVectors(engVector(2.0f, 0.0f), engVector(-5.0f, 0.0f)), pi);
    // Vectors without a direction must still give a number; which number is left open.
    EXPECT_FALSE(std::isnan(GetAngleBetweenVectors(engVector(), engVector())));
    // The second vector is the normal. The part along it is -2, and taking it away twice gives -2
    // + 4 = 2 while x stays 3.
    EXPECT_EQ(ReflectVector(engVector(3.0f, -2.0f), engVector(0.0f, 1.0f)), engVector(3.0f, 2.0f));

    // A ring of 4 steps: a description's 1.57 and the run time's pi / 2 are the same step.
    EXPECT_EQ(AngleStepIndex(1.57f, 4), AngleStepIndex(pi / 2.0f, 4));
    // A step here is pi / 2, so this angle lies at about 3.94 steps. It rounds to 4, which is step
    // 0 again and must never come out as an index of 4.
    EXPECT_EQ(AngleStepIndex(kTwoPi - 0.1f, 4), 0);
    // Going back from 0 has to wrap to the last step; a bare % in C++ would leave -1.
    EXPECT_EQ(NextStepIndex(0, -1, 4), 3);
    EXPECT_EQ(NextStepIndex(3, 1, 4), 0);
    EXPECT_FLOAT_EQ(SnapAngleToStep(1.6f, 4), pi / 2.0f);
    EXPECT_EQ(AngleStepIndex(2.0f, 0), 0) << "no steps counts as one";
    // The result is brought into a single positive turn, so -90 degrees comes back as 270.
    EXPECT_FLOAT_EQ(DegreesToRadians(-90.0f), 3.0f * pi / 2.0f);
}

TEST(MiniGameKitTest, NotchedAnglesSnapByTheirRuleAndAFullTurnIsHome)
{
    // Released at a fraction of a notch of 8, by each rule.
    const float notch = kTwoPi / 8.0f;
    struct Release
    {
        float notches; // the angle, in notches
        int nearest;
        int firstDecimal;
    };
    // The rules part only at a negative half. Nearest sends halves upwards, so 2.5 gives 3 and
    // -2.5 gives -2. FirstDecimal goes by the size of the fraction whatever the sign, so -2.5
    // gives -3. Turning both ways should be kept in the table for this reason.
    const Release releases[] = {
        {2.39f, 2, 2}, {2.45f, 2, 2}, {2.5f, 3, 3},   {2.61f, 3, 3},  {0.44f, 0, 0},
        {0.55f, 1, 1}, {2.96f, 3, 3}, {-2.45f, -2, -2}, {-2.5f, -2, -3}, {-2.61f, -3, -3},
    };
    for (const Release& r : releases)
    {
        const float angle = r.notches * notch;
        EXPECT_EQ(NotchIndex(angle, 8, ENotchRounding::Nearest), r.nearest) << r.notches << " notches";
        EXPECT_EQ(NotchIndex(angle, 8, ENotchRounding::FirstDecimal), r.firstDecimal) << r.notches << " notches";
        EXPECT_NEAR(SnapAngle(angle, 8, ENotchRounding::FirstDecimal), static_cast<float>(r.firstDecimal) * notch, 1e-5f);
    }
    EXPECT_FLOAT_EQ(SnapAngle(1.3f, 0, ENotchRounding::Nearest), 1.3f) << "no notches: no division";
    // Converting NaN to an int is undefined in C++, so it must be caught before the conversion.
    EXPECT_EQ(NotchIndex(std::numeric_limits<float>::quiet_NaN(), 8, ENotchRounding::Nearest), 0);

    // A disc turned a full turn, or released just short of it, reads home for every count, cut
    // to hundredths or not.
    for (int n = 1; n <= 32; ++n)
        for (const float released : {kTwoPi, static_cast<float>(n) * (kTwoPi / static_cast<float>(n)), kTwoPi - 0.2f * kTwoPi / static_cast<float>(n)})
            for (const ENotchRounding rule : {ENotchRounding::Nearest, ENotchRounding::FirstDecimal})
            {
                // The last release is a fifth of a notch short: with 8 notches it stands at 7.8,
                // snaps to 8 and so to a full turn. The middle one multiplies the divided turn
                // back up, which in floats may miss kTwoPi by a rounding error.
                const float snapped = SnapAngle(released, n, rule);
                // The comparison is exact. A snapped angle a rounding error below the full turn
                // must read 0, not almost a whole turn.
                EXPECT_EQ(WrapAngle(snapped, true), 0.0f) << n << " notches, released at " << released;
                EXPECT_EQ(WrapAngle(snapped, false), 0.0f) << n << " notches, released at " << released;
            }

    struct Wrap
    {
        float angle, hundredths, plain;
    };
    // Whole turns come off first, then the rest is cut towards zero to hundredths, and a negative
    // result gets a turn added last. 7.0 leaves 0.7168 and gives 0.71; -7.0 leaves -0.7168, is cut
    // to -0.71 and then raised by kTwoPi. Another order would give other values.
    for (const Wrap& w : {Wrap{1.2399f, 1.23f, 1.2399f}, Wrap{7.0f, 0.71f, 7.0f - kTwoPi}, Wrap{-0.5f, -0.5f + kTwoPi, -0.5f + kTwoPi},
                          Wrap{-7.0f, -0.71f + kTwoPi, -7.0f + 2.0f * kTwoPi}, Wrap{3.0f * kTwoPi, 0.0f, 0.0f}})
    {
        EXPECT_NEAR(WrapAngle(w.angle, true), w.hundredths, 1e-5f) << w.angle;
        EXPECT_NEAR(WrapAngle(w.angle, false), w.plain, 1e-5f) << w.angle;
    }
    EXPECT_EQ(WrapAngle(std::numeric_limits<float>::infinity(), false), 0.0f);

    float angle = 1.0f;
    float applied = 0.0f;
    EXPECT_TRUE(StepAngleToward(angle, 2.0f, 0.25f, &applied));
    EXPECT_FLOAT_EQ(angle, 1.25f);
    EXPECT_FLOAT_EQ(applied, 0.25f);
    // The target is 0.15 away, less than the step of 0.25. The call returns false, does not land
    // on the target, and sets applied to 0 rather than leaving the old 0.25 in it.
    EXPECT_FALSE(StepAngleToward(angle, 1.4f, 0.25f, &applied));
    EXPECT_FLOAT_EQ(angle, 1.25f) << "within a step it stays";
    EXPECT_EQ(applied, 0.0f);
    // The step takes its sign from the side the target is on, and applied reports it signed.
    EXPECT_TRUE(StepAngleToward(angle, 0.0f, 0.25f, &applied));
    EXPECT_FLOAT_EQ(angle, 1.0f);
    EXPECT_FLOAT_EQ(applied, -0.25f);
}

TEST(MiniGameKitTest, APointerDraggedRoundACentreTurnsWithoutAJumpAtTheSeam)
{
    const float degree = kTwoPi / 360.0f;
    const engVector centre(100, 100);
    // A point 50 units from the centre in the given direction, standing in for the pointer.
    const auto at = [&](float degrees) {
        return centre + engVector(std::cos(degrees * degree), std::sin(degrees * degree)) * 50.0f;
    };
    struct Sweep
    {
        float from, to, turn; // degrees
    };
    // SweepAngle takes the new point before the old one. From 350 to 10 degrees is +20, where
    // plain subtraction would give -340.
    for (const Sweep& s : {Sweep{350, 10, 20}, Sweep{10, 350, -20}, Sweep{80, 100, 20}, Sweep{100, 80, -20}, Sweep{-1, 1, 2}})
        EXPECT_NEAR(SweepAngle(centre, at(s.to), at(s.from)) / degree, s.turn, 0.01f) << "from " << s.from << " to " << s.to;

    // Once round in steps of 7 degrees, both ways: a full turn, never a jump.
    for (const float way : {1.0f, -1.0f})
    {
        float turned = 0.0f;
        // The starts run from 0 to 357, which makes 52 steps of 7 and so 364 degrees. The last
        // step crosses 0, and the one from 175 to 182 crosses the half turn, where atan2 changes
        // sign.
        for (int d = 0; d < 360; d += 7)
        {
            const float step = SweepAngle(centre, at(way * static_cast<float>(d + 7)), at(way * static_cast<float>(d)));
            EXPECT_NEAR(step, way * 7.0f * degree, 1e-3f) << d;
            turned += step;
        }
        EXPECT_NEAR(turned, way * 364.0f * degree, 1e-2f);
    }
}

TEST(MiniGameKitTest, FixedStepsCarryTheRemainderAndCapAStall)
{
    TFixedStep steps;
    int ran = 0;
    const auto count = [&](float step) {
        EXPECT_EQ(step, TFixedStep::kStep);
        ++ran;
    };
    // A frame is shorter than a step, so some frames run none and their time has to be carried.
    // Losing the carry would bring the count below 60.
    for (int frame = 0; frame < 144; ++frame)
        steps.Advance(1.0f / 144.0f, count);
    EXPECT_EQ(ran, 60) << "one second at 144 Hz is 60 steps";
    EXPECT_LT(steps.Carried(), TFixedStep::kStep);
    ran = 0;
    // Ten seconds would be 600 steps. The call runs kMaxSteps and drops the remaining time, so the
    // next frame has no backlog to work off.
    steps.Advance(10.0f, count);
    EXPECT_EQ(ran, TFixedStep::kMaxSteps);
    EXPECT_EQ(steps.Carried(), 0.0f) << "a stall does not snowball";
    ran = 0;
    steps.Advance(-1.0f, count);
    steps.Advance(std::nanf(""), count);
    EXPECT_EQ(ran, 0);
}

TEST(MiniGameKitTest, SavedFloatsReadBackToTheSameBits)
{
    // Most of these have no short decimal form. Six digits would turn a third into 0.333333, a
    // different float, so saved state needs more digits; nine significant ones are enough for any
    // float.
    const std::vector<float> values = {0.1f, 1.0f / 3.0f, 123456.789f, -2.5e-7f, 3.4e38f, 0.0f, 1.57079637f};
    Text text(SerializeFloats(values));
    ASSERT_NE(text.text, nullptr);
    std::vector<float> back;
    ASSERT_TRUE(DeserializeFloats(text.text, &back));
    ASSERT_EQ(back.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(std::memcmp(&back[i], &values[i], sizeof(float)), 0) << values[i] << " came back as " << back[i];

    // Descriptions and other documents keep their six digits.
    EXPECT_STREQ(ValueToText(1.0f / 3.0f), "0.333333");

    const std::vector<engVector> points = {engVector(0.1f, -7.25f), engVector(1e-3f, 2.0f / 3.0f)};
    Text pointText(SerializePoints(points));
    std::vector<engVector> pointsBack;
    ASSERT_TRUE(DeserializePoints(pointText.text, &pointsBack));
    EXPECT_EQ(pointsBack, points);
}

TEST(MiniGameKitTest, EachContainerComesBackAndBadTextsLeaveItAlone)
{
    const std::vector<int> ints = {3, -1, 0, 2147483647};
    Text intText(SerializeInts(ints));
    // The whole text is compared, down to the indentation and the last newline, so any change of
    // layout in the writer shows up here.
    EXPECT_EQ(std::string(intText.text), "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"4\">\n"
                                         "        <param>3</param>\n        <param>-1</param>\n"
                                         "        <param>0</param>\n        <param>2147483647</param>\n"
                                         "    </int_array>\n</Serialize>\n");
    std::vector<TIntAndEngVector> pairs(2);
    pairs[0].int_ = 4;
    pairs[0].coord = engVector(1.5f, 2.0f);
    pairs[1].int_ = -9;
    Text pairText(SerializeIntsAndPoints(pairs));
    // Records carry the size on the root element itself, while plain ints sit in an int_array
    // element that has its own size.
    EXPECT_NE(std::strstr(pairText.text, "<Serialize size=\"2\">"), nullptr) << "the list form";
    std::vector<TIntAndEngVector> pairsBack;
    ASSERT_TRUE(DeserializeIntsAndPoints(pairText.text, &pairsBack));
    ASSERT_EQ(pairsBack.size(), 2u);
    EXPECT_EQ(pairsBack[0].int_, 4);
    EXPECT_EQ(pairsBack[0].coord, engVector(1.5f, 2.0f));
    EXPECT_EQ(pairsBack[1].int_, -9);

    Text empty(SerializeCells({}));
    EXPECT_EQ(std::string(empty.text), "<?xml version=\"1.0\" ?>\n<Serialize size=\"0\" />\n");
    // Starts with one cell, so an empty result proves that reading replaces the old contents
    // instead of adding to them.
    std::vector<TMiniGameFieldSerialize> cells(1);
    ASSERT_TRUE(DeserializeCells(empty.text, &cells));
    EXPECT_TRUE(cells.empty());
    // Neither the XML declaration nor a size attribute is required, and the record is still
    // counted.
    ASSERT_TRUE(DeserializeCells("<Serialize><coords><x>2</x></coords></Serialize>", &cells));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].x, 2);
    EXPECT_EQ(cells[0].y, -1) << "a member left out reads -1";
    EXPECT_EQ(cells[0].i, -1);

    // The root name must match exactly: another case, a longer name with the same beginning and a
    // namespace prefix are all refused, as are null, empty, unclosed and wrongly closed texts.
    const char* refused[] = {nullptr,        "",        "<Serialize>",       "<serialize/>", "<SerializeMore/>",
                             "<x:Serialize/>", "garbage", "<Serialize></Other>"};
    std::vector<int> kept = {7, 8};
    for (const char* text : refused)
    {
        EXPECT_FALSE(DeserializeInts(text, &kept)) << (text ? text : "(null)");
        // The output may change only on success, so a caller can read straight into its live list
        // and keep it when the text is bad.
        EXPECT_EQ(kept, (std::vector<int>{7, 8}));
    }
}

} // namespace

} // namespace mini_game_kit_test
