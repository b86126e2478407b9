// The lock picking (type 221) with a slider of three stops (x 0, 50, 100), a pick of three angles
// (0.5, 1.5, 2.5 radians), two pins and indicators: the numbers of the stops and angles by a
// table, the sequence 2, 3 played with both tools, wrong numbers with and without the hint, the
// pick snapped back from the upper-left quarter, a save made while a pin slides, and a saved
// progress past the sequence refused.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CLockpick.h"

#include <cmath>

namespace lockpick_test {

using namespace state_games_fixture;

namespace
{
// Writes each value as a param of the tag. std::to_string gives six decimals, so 0.5 goes in as
// 0.500000; a value finer than that would be read back changed.
std::string FloatList(const std::string& tag, const std::vector<float>& values)
{
    std::string out = "<" + tag + ">";
    for (float v : values)
        out += Tag("param", std::to_string(v));
    return out + "</" + tag + ">";
}

// Builds the description around a given sequence. The default {2, 3} needs both tools: 2 is the
// slider's last stop and 3 the pick's second angle.
std::string Lockpick(const std::vector<int>& ints = {2, 3})
{
    // The slider starts at x 0, which is already its first stop, and both pins start at y 40 with
    // their slid place 100 pixels lower. The tests read a pin's y of 40 or 140 to tell whether it
    // has moved.
    std::vector<std::string> elements = {
        Element(50, 0.0f, 40.0f, Tag("mutex", 1000) + FloatList("floats", {0.0f, 50.0f, 100.0f})),
        Element(60, 300.0f, 200.0f, Tag("mutex", 2000) + FloatList("floats", {0.5f, 1.5f, 2.5f})),
        Element(1, 400.0f, 40.0f, Tag("mutex", 100) + PointTag("need_position", 400.0f, 140.0f)),
        Element(2, 460.0f, 40.0f, Tag("mutex", 100) + PointTag("need_position", 460.0f, 140.0f)),
    };
    for (int id : {101, 102, 103, 104})
        elements.push_back(Element(id, 60.0f * static_cast<float>(id - 100), 400.0f, Tag("mutex", 500)));
    return Description(elements, IntList("ints", ints) + Tag("coeff_swap", "1") + Tag("wall_spt", "try_again") + "\n");
}

class TestLockpick : public CLockpick
{
public:
    // Counts the calls of the hint, so a test can tell a wrong number that shows it from one that
    // does not.
    int hints = 0;

protected:
    // Stands in for the game's own hint, which is not called from here; the tests need just the
    // count.
    void ShowWrongFirstHint() override { ++hints; }
};

using TGame = Tiles<TestLockpick>;
} // namespace

class LockpickTest : public StateGamesTest
{
protected:
    // One long frame of 0.75 s passes before a test touches the lock, so its presses do not fall
    // into the very start of the game.
    std::unique_ptr<TGame> Opened(const std::vector<int>& ints = {2, 3})
    {
        auto game = Started<TestLockpick>(Lockpick(ints));
        Frames(1, 0.75f);
        return game;
    }
    // The mouse takes whole pixels, so the point is rounded, not cut off. A turned pick's target
    // is seldom whole, and the angle the game sees may differ slightly from the one asked for.
    void At(const engVector& design)
    {
        driver().MoveMouse(static_cast<int>(std::lround(design.x)), static_cast<int>(std::lround(design.y)));
    }
    // The slider taken at its place and pushed by dx, then let go and judged.
    void Slide(TGame& game, float dx)
    {
        // The grip is taken from where the slider stands now, so dx is a distance and not a stop:
        // 100 from x 0 reaches the stop at 100. The point is copied before the drag, and the 5
        // pixels added to it are kept at the end of the drag.
        const engVector at = kField + ById(game, 50).position + engVector(5.0f, 5.0f);
        At(at);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        At(at + engVector(dx, 0.0f));
        driver().Frame();
        driver().ButtonUp();
        Frames(2);
        driver().MoveMouse(5, 5);
        // A judged number may start a slide or a reset, and the wait lasts until play goes on. The
        // open phase has to end it too, because after the last right number the lock does not go
        // back to playing.
        RunWhile([&] { return game.Phase() != CLockpick::kPlaying && game.Phase() != CLockpick::kOpen; });
    }
    // The pick taken and turned toward the clockwise angle from straight up.
    void Turn(TGame& game, float angle)
    {
        const engVector pivot = kField + ById(game, 60).position;
        At(pivot + engVector(5.0f, 5.0f));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        // Screen y grows downward, hence the minus before the cosine: angle 0 points at (0, -100),
        // straight up, and 1.4 at about (98.5, -17), nearly level to the right. The distance of
        // 100 keeps the rounding to whole pixels small beside the angle.
        At(pivot + engVector(std::sin(angle), -std::cos(angle)) * 100.0f);
        driver().Frame();
        driver().ButtonUp();
        Frames(2);
        driver().MoveMouse(5, 5);
        RunWhile([&] { return game.Phase() != CLockpick::kPlaying && game.Phase() != CLockpick::kOpen; });
    }
};

TEST_F(LockpickTest, StopsAndAnglesStandForTheirNumbers)
{
    auto game = Opened();
    TSpriteStates& slider = ById(*game, 50);
    TSpriteStates& pick = ById(*game, 60);
    // The slider's numbers run 0, 1, 2 and the pick goes on with 3 and 4, so a number tells which
    // tool gave it. The exception is 0, the first stop and the first angle alike.
    const int sliderNumbers[] = {0, 1, 2};
    const int pickNumbers[] = {0, 3, 4};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The place and the angle are written straight into the elements, with no drag and no
        // frame, so NumberOf is tested on these two values alone.
        slider.position.x = slider.floats[k];
        pick.angle = pick.floats[k];
        EXPECT_EQ(game->NumberOf(slider), sliderNumbers[k]);
        EXPECT_EQ(game->NumberOf(pick), pickNumbers[k]);
    }
    // 25 lies 25 away from both 0 and 50, and the earlier value wins. An empty list gives -1,
    // which is none of the stops or angles used here.
    EXPECT_FLOAT_EQ(CLockpick::NearestValue({0.0f, 50.0f, 100.0f}, 25.0f), 0.0f) << "the earlier on a tie";
    EXPECT_FLOAT_EQ(CLockpick::NearestValue({}, 25.0f), -1.0f);
}

TEST_F(LockpickTest, TheSequenceIsPlayedWithBothToolsAndEachRightNumberSlidesAPin)
{
    auto game = Opened();
    // From x 0 to the stop at 100 gives number 2, the first of the sequence, so one pin goes down
    // and the other has to stay.
    Slide(*game, 100.0f);
    EXPECT_FLOAT_EQ(ById(*game, 50).position.x, 100.0f);
    EXPECT_EQ(game->Progress(), 1);
    EXPECT_FLOAT_EQ(ById(*game, 1).position.y, 140.0f) << "pin 1 slid";
    EXPECT_FLOAT_EQ(ById(*game, 2).position.y, 40.0f);
    // 1.4 is 0.1 from 1.5 and 0.9 from 0.5, so the pick settles at 1.5 and gives number 3, the
    // second and last of the sequence.
    Turn(*game, 1.4f);
    EXPECT_FLOAT_EQ(ById(*game, 60).angle, 1.5f) << "let go at its nearest angle";
    EXPECT_EQ(game->Progress(), 2);
    EXPECT_EQ(game->Phase(), CLockpick::kOpen);
    // The lock is open already, but the solved flag is read after one more frame.
    Frames(1);
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(game->hints, 0);
}

TEST_F(LockpickTest, AWrongNumberResetsTheLockWithTheHintOnlyForAFirstNumberBelowFour)
{
    struct TCase
    {
        const char* what;
        std::vector<int> ints;
        bool firstRight;
        float wrongAngle; // the pick turned to a wrong number
        int hints;
    };
    // Angle 1.5 gives number 3 and 2.5 gives 4. With 1 expected first, 3 brings the hint and 4
    // does not; in the last case 3 comes where 2 is expected, and being below four does not help
    // because it is no longer the first number.
    const TCase cases[] = {
        {"first number 3", {1}, false, 1.5f, 1},
        {"first number 4", {1}, false, 2.5f, 0},
        {"a later wrong number", {1, 2}, true, 1.5f, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Opened(c.ints);
        if (c.firstRight) {
            // The stop at 50 gives number 1, which both the sequence {1, 2} and its first step
            // need.
            Slide(*game, 50.0f);
            ASSERT_EQ(game->Progress(), 1);
        }
        Turn(*game, c.wrongAngle);
        EXPECT_EQ(game->Progress(), 0);
        EXPECT_EQ(game->hints, c.hints);
        EXPECT_FLOAT_EQ(ById(*game, 50).position.x, 0.0f) << "the lock back at its start";
        // The pick goes back to angle 0, where it stood at the start, and not to 0.5, the first of
        // its angles.
        EXPECT_FLOAT_EQ(ById(*game, 60).angle, 0.0f);
    }
    auto game = Opened({1});
    // The slider is taken and let go without moving, so it gives 0. Progress would be 0 after a
    // wrong number as well; it is the hint count that shows the difference, since a first number
    // below four judged wrong would have raised it.
    Slide(*game, 0.0f);
    EXPECT_EQ(game->hints, 0) << "a number 0 is ignored";
    EXPECT_EQ(game->Progress(), 0);
}

TEST_F(LockpickTest, ThePickSnapsToItsFirstAngleInTheUpperLeftQuarter)
{
    auto game = Opened({4});
    const engVector pivot = kField + ById(*game, 60).position;
    At(pivot + engVector(5.0f, 5.0f));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    // The button stays down from here to the end, so the angles checked are those of a held pick.
    // This point is left of the pivot and above it, and the pick takes 0.5 instead of following
    // the pointer.
    At(pivot + engVector(-100.0f, -60.0f));
    driver().Frame();
    EXPECT_FLOAT_EQ(ById(*game, 60).angle, 0.5f);
    At(pivot + engVector(100.0f, 100.0f));
    driver().Frame();
    // Right and down by equal amounts is 135 degrees clockwise from straight up, 2.356194 radians.
    // A held pick keeps that exact angle; the nearest one, 2.5, shows only in the indicator, 104
    // for number 4.
    EXPECT_FLOAT_EQ(ById(*game, 60).angle, 2.356194f);
    EXPECT_EQ(ById(*game, 104).currentState, 3) << "the indicator of its nearest angle";
}

TEST_F(LockpickTest, ASaveWhileAPinSlidesStoresItArrivedAndAProgressPastTheSequenceIsRefused)
{
    auto game = Opened();
    // The drag is written out because Slide waits until the pin has arrived, and this test has to
    // save before that.
    At(kField + ById(*game, 50).position + engVector(5.0f, 5.0f));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    // The slider was gripped at (5, 45) on the field, so x 105 pushes it by 100 to number 2, the
    // first right one.
    driver().MoveMouse(static_cast<int>(kField.x + 105.0f), static_cast<int>(kField.y + 45.0f));
    driver().Frame();
    driver().ButtonUp();
    Frames(3);
    ASSERT_EQ(game->Phase(), CLockpick::kPinSlides);
    const std::string saved = Saved(game->Serialize());
    // No frame runs between the save and this line, so it is Serialize itself that puts the
    // sliding pin at its end, in the running game too.
    EXPECT_FLOAT_EQ(ById(*game, 1).position.y, 140.0f);
    bool read = false;
    auto again = Restored<TestLockpick>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(again->Progress(), 1);
    EXPECT_FLOAT_EQ(ById(*again, 1).position.y, 140.0f);
    EXPECT_EQ(Saved(again->Serialize()), saved);

    // The last point, (progress, 0), says 3 of a sequence of two.
    std::string past = saved;
    // The progress is the last point and its x stands in the text twice, as an attribute and as a
    // child, so both are searched from the end and both changed. The new texts are as long as the
    // old ones, which keeps the two offsets valid in either order.
    const size_t attribute = past.rfind("x=\"1\"");
    const size_t child = past.rfind("<x>1</x>");
    ASSERT_TRUE(attribute != std::string::npos && child != std::string::npos) << saved;
    past.replace(child, 8, "<x>3</x>");
    past.replace(attribute, 5, "x=\"3\"");
    auto refused = Restored<TestLockpick>(past, &read);
    EXPECT_FALSE(read);
    // Progress and pin are both checked, because a text refused halfway could have moved the pin
    // before the bad point was reached.
    EXPECT_EQ(refused->Progress(), 0);
    EXPECT_FLOAT_EQ(ById(*refused, 1).position.y, 40.0f) << "a refused text changes nothing";
    EXPECT_NE(NewLog().find("outside the sequence"), std::string::npos);
}

TEST_F(LockpickTest, AProgressRestoredAtTheSequencesEndJudgesNoNumberPastIt)
{
    auto game = Opened();
    std::string saved = Saved(game->Serialize());
    const size_t attribute = saved.rfind("x=\"0\"");
    const size_t child = saved.rfind("<x>0</x>");
    ASSERT_TRUE(attribute != std::string::npos && child != std::string::npos) << saved;
    // A progress of 2 is accepted for a sequence of two: the allowed values run from 0 to the
    // length itself, and 3 is the first one refused.
    saved.replace(child, 8, "<x>2</x>");
    saved.replace(attribute, 5, "x=\"2\"");
    bool read = false;
    auto restored = Restored<TestLockpick>(saved, &read);
    ASSERT_TRUE(read);
    EXPECT_EQ(restored->Progress(), 2);
    Frames(1, 0.75f);
    // Number 2 would be right as the first of the sequence, but at progress 2 there is no entry
    // left to compare it with. It has to count as wrong without reading beyond the list.
    Slide(*restored, 100.0f);
    EXPECT_EQ(restored->Progress(), 0) << "a number past the sequence is wrong: the lock goes back to its start";
    EXPECT_FALSE(restored->IsSolved());
}

} // namespace lockpick_test
