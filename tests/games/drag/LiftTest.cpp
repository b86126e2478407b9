// The lift, a field at (100, 100): the track (id 2) at (100, 100), its path mask opaque over
// field points (120..280, 120..280), its hold mask over the left part of it (x below 200); the
// handle (id 3) at (150, 250) with "min_height" 140, the cabin (id 1) at (50, 250).
// - a move's step by a table: clamped to 13, along the one axis nearest its direction;
// - through the driver: the handle follows, the cabin's y with it, and the pointer is read back
//   on the handle at once;
// - the masks: off the path nothing moves, off the hold mask the handle drops and the cabin
//   slides down, 2 units an update of 1/60 s whatever the frame rate with "step" 0;
// - letting go keeps the cabin; the held handle above its height solves for good;
// - Reset; bad tracks, a missing cabin, a negative "step" and hostile saves.
#include "../framework/MiniGameFixture.h"

#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TSpriteStates.h"
#include "engine/engDesignMouse.h"
#include "games/mini/drag/CLift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace lift_test {

namespace
{
using framework_fixture::PaintedSprite;
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

// The tests mix two kinds of coordinates: element positions are in field units, pointer positions
// add this origin. It repeats the 100, 100 written as text in Description, so the two must be
// changed together.
const engVector kField(100.0f, 100.0f);

// Answers the game's sprite requests with painted pictures, looked up by the names that
// Description writes into the States; another name gives null.
class Lift : public CLift
{
public:
    // The arguments are the picture's side and then its opaque box, the far edges being outside
    // it. With the track at (100, 100), path 20..180 covers field 120..280 and hold 20..100 covers
    // x 120..200, so x 199 still holds and x 200 does not.
    Lift() : knob(20, 0, 0, 20, 20), back(200, 0, 0, 200, 200), path(200, 20, 20, 180, 180), hold(200, 20, 20, 100, 180)
    {
        // With the hot spot in the middle, an element's position is the centre of its square, so a
        // pointer put at that position lies well inside the picture.
        knob.sprite->SetAnchor(10.0f, 10.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "knob")
            return knob.sprite.get();
        if (name == "back")
            return back.sprite.get();
        if (name == "path")
            return path.sprite.get();
        if (name == "hold")
            return hold.sprite.get();
        return nullptr;
    }
    // The result is dereferenced unchecked, so ask only for ids that the description holds; the
    // cases without a cabin or a track use id 3 alone.
    TSpriteStates& E(int id) { return *GetElementById(id); }
    PaintedSprite knob, back, path, hold;
};

// The defaults describe a complete, working lift, so that a test names just the one part it
// changes, as in Start({.step = "40"}).
struct TLiftDesc
{
    bool cabin = true;
    bool track = true;
    // The order matters: the drawn picture comes first, then the path mask, then the hold mask.
    std::string trackLooks = "<action>back</action><action>path</action><action>hold</action>";
    // Kept as text so that a case can also pass something that is not a plain number, such as
    // "nan".
    std::string step = "0";
};

std::string Description(const TLiftDesc& d = {})
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("step", d.step) + "<Sprites_Desc_States>\n";
    if (d.cabin)
        xml += "<Sprite><States><action>knob</action></States><id>1</id><mutex>1</mutex>" + XmlPoint("position", 50, 250) +
               "</Sprite>\n";
    if (d.track)
        xml += "<Sprite><States>" + d.trackLooks + "</States><id>2</id><mutex>2</mutex>" + XmlPoint("position", 100, 100) +
               "</Sprite>\n";
    // The handle is written in every variant, since each test takes hold of it. Its three looks
    // share one picture, so the tests tell them apart by currentState and not by the sprite.
    xml += "<Sprite><States><action>knob</action><action>knob</action><action>knob</action></States><id>3</id>"
           "<mutex>3</mutex>" +
           XmlPoint("position", 150, 250) + XmlTag("min_height", "140") + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class LiftTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Lift> Start(const TLiftDesc& d = {})
    {
        auto game = Enter(std::make_unique<Lift>(), "lift.xml", Description(d));
        // The pointer is parked outside the field, off every element, so each test begins with
        // nothing under it.
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The pointer onto the handle, pressed.
    void Take(Lift& game)
    {
        const engVector at = game.E(3).position + kField;
        pointer = {static_cast<int>(at.x), static_cast<int>(at.y)};
        driver().MoveMouse(pointer.first, pointer.second);
        // The move gets a frame of its own, so the pointer is already on the handle when the
        // button goes down.
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
    }
    // The pointer moved from where the game put it (on the held handle), a frame.
    void MoveBy(Lift& game, int dx, int dy)
    {
        // Measured afresh from the handle and not from the last pointer place, because a step may
        // be shortened or refused. A drop puts the handle back at its start, so later calls in the
        // same loop count from (150, 250) and only pass a frame.
        const engVector at = game.E(3).position + kField;
        driver().MoveMouse(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
        driver().Frame();
    }
    void LetGo()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    std::pair<int, int> pointer;
};
} // namespace

TEST_F(LiftTest, AStepGoesAlongTheAxisNearestTheMoveAtMost13Units)
{
    // Here y grows downward, so a negative y is up. The step keeps just the part of the move along
    // the chosen axis: {5, -5} gives 5 to the right, not the diagonal's length of about 7.1. The
    // equal-sided rows pin down which axis takes a tie.
    const struct
    {
        engVector d, to;
    } cases[] = {
        {{40, 5}, {13, 0}},     // clamped, never diagonally
        {{-3, -3}, {0, -3}},    // exactly on the diagonal (5 pi / 4): up
        {{0, 7}, {0, 7}},       // down
        {{-20, 1}, {-13, 0}},   // left
        {{2, -9}, {0, -9}},     // up
        {{5, -5}, {5, 0}},      // 7 pi / 4: right
        {{3, 3}, {0, 3}},       // pi / 4: down
        {{-100, -100}, {0, -13}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.d.x) + "," + std::to_string(c.d.y));
        EXPECT_EQ(CLift::StepPoint({100, 100}, c.d), engVector(100, 100) + c.to);
    }
}

TEST_F(LiftTest, TheHeldHandleFollowsOneAxisTheCabinItsHeightAndThePointerIsPutOnIt)
{
    auto game = Start();
    // The design mouse works on the global engine, so the driver's engine stands in for it during
    // this test and the old pointer is kept for the end.
    Engine* const engineBefore = g_Engine;
    g_Engine = &driver().Engine();
    SetDesignMouseSource(&::GetDesignMousePos, &::SetDesignMousePos);
    // A scope guard: its deleter puts the globals back even when an ASSERT leaves the test early.
    // The old engine pointer is boxed in a heap cell because unique_ptr skips the deleter for a
    // null pointer, and the old value itself may be null. Declared after the game, it runs before
    // the game is destroyed.
    const std::unique_ptr<Engine*, void (*)(Engine**)> restore(new Engine*(engineBefore), [](Engine** before) {
        SetDesignMouseSource(nullptr);
        g_Engine = *before;
        ResetScreenLayout();
        delete before;
    });
    Take(*game);
    // Held gives an index into the element list, not an id, hence IndexOf; -1 means that nothing
    // is held.
    ASSERT_EQ(game->Held(), game->IndexOf(&game->E(3)));
    EXPECT_EQ(game->E(3).currentState, CLift::kLookHeld);
    // The pointer goes 40 right and 5 down; the handle takes 13 along x and nothing along y, from
    // (150, 250) to (163, 250).
    MoveBy(*game, 40, 5);
    EXPECT_EQ(game->E(3).position, engVector(163, 250));
    EXPECT_EQ(::GetDesignMousePos(), engVector(263, 350)) << "read back on the handle at once";
    // An exact diagonal goes up, so x stays 163 and y falls from 250 to 247, and the cabin takes
    // the same y.
    MoveBy(*game, -3, -3);
    EXPECT_EQ(game->E(3).position, engVector(163, 247));
    EXPECT_EQ(game->E(1).position, engVector(50, 247)) << "the cabin's y only";
    EXPECT_EQ(::GetDesignMousePos(), engVector(263, 347));
    // Unmoved, the pointer stays where it was put and nothing moves.
    driver().Frames(3);
    EXPECT_EQ(game->E(3).position, engVector(163, 247));
}

TEST_F(LiftTest, OffThePathNothingMovesOffTheHoldTheHandleDropsAndTheCabinSlidesDown)
{
    auto game = Start();
    Take(*game);
    // 150 less three steps of 10 is 120, the first opaque column of the path mask; the next step
    // would land on 110.
    for (int i = 0; i < 3; ++i)
        MoveBy(*game, -10, 0);
    EXPECT_EQ(game->E(3).position, engVector(120, 250)) << "the path's last column";
    MoveBy(*game, -10, 0);
    EXPECT_EQ(game->E(3).position, engVector(120, 250)) << "off the path: held still";
    EXPECT_EQ(game->Phase(), CLift::kDragging);
    for (int i = 0; i < 5; ++i)
        MoveBy(*game, 0, -10);
    EXPECT_EQ(game->E(1).position.y, 200.0f);
    // The eighth step takes the handle from 190 to 200. That point is still on the path, which
    // reaches to 280, but is the first one off the hold mask, so the handle drops instead of being
    // stopped.
    for (int i = 0; i < 8; ++i)
        MoveBy(*game, 10, 0);
    EXPECT_EQ(game->Phase(), CLift::kSliding) << "off the hold mask at x 200";
    EXPECT_EQ(game->Held(), -1);
    EXPECT_EQ(game->E(3).position, engVector(150, 250)) << "back at its start";
    EXPECT_EQ(game->E(3).currentState, CLift::kLookRest);
    // The frame of the drop does not yet move the cabin: it is still at the height the handle gave
    // it.
    EXPECT_EQ(game->E(1).position.y, 200.0f);
    EXPECT_TRUE(game->IsMidMove());
}

TEST_F(LiftTest, WithStepZeroTheCabinSlides2UnitsAnUpdateOfASixtiethWhateverTheFrameRate)
{
    for (const float hz : {60.0f, 144.0f, 30.0f})
    {
        SCOPED_TRACE(hz);
        auto game = Start();
        Take(*game);
        // Six steps up raise the cabin 60 units, from 250 to 190, which leaves it more way than
        // the 30 units measured below.
        for (int i = 0; i < 6; ++i)
            MoveBy(*game, 0, -10);
        ASSERT_EQ(game->E(1).position.y, 190.0f);
        // The fifth step reaches x 200 and drops the handle; the sixth passes a frame of the
        // slide. The start height is therefore read after the loop and not assumed to be 190.
        for (int i = 0; i < 6; ++i)
            MoveBy(*game, 10, 0);
        ASSERT_EQ(game->Phase(), CLift::kSliding);
        const float start = game->E(1).position.y;
        // The division is cut to whole frames: at 30 Hz 7.5 becomes 7 frames, which is 14 updates
        // or 28 units. The tolerance of 2, one update, allows for that.
        const int frames = static_cast<int>(hz / 4.0f);
        for (int i = 0; i < frames; ++i)
            driver().Frame(1.0f / hz);
        // A quarter of a second: 15 updates of 2 units.
        EXPECT_NEAR(game->E(1).position.y - start, 30.0f, 2.0f);
        EXPECT_TRUE(RunWhile([&] { return game->Phase() == CLift::kSliding; }));
        // The slide must end exactly on the start, without overshooting by part of a step.
        EXPECT_EQ(game->E(1).position, engVector(50, 250)) << "on its start";
    }
    // "step" above 0: units a second by the frame time.
    auto game = Start({.step = "40"});
    Take(*game);
    for (int i = 0; i < 6; ++i)
        MoveBy(*game, 0, -10);
    for (int i = 0; i < 6; ++i)
        MoveBy(*game, 10, 0);
    ASSERT_EQ(game->Phase(), CLift::kSliding);
    const float start = game->E(1).position.y;
    // One long frame of half a second at 40 units a second gives 20 units, well short of the 60
    // the cabin was raised.
    driver().Frame(0.5f);
    EXPECT_NEAR(game->E(1).position.y - start, 20.0f, 1e-3f);
}

TEST_F(LiftTest, LettingGoKeepsTheCabinAndTheHandleHeldAboveItsHeightSolvesForGood)
{
    auto game = Start();
    Take(*game);
    // Ten steps of 10 bring the handle from 250 to 150.
    for (int i = 0; i < 10; ++i)
        MoveBy(*game, 0, -10);
    EXPECT_EQ(game->E(3).position.y, 150.0f);
    EXPECT_FALSE(game->IsSolved()) << "at 150, not yet above 140";
    LetGo();
    EXPECT_EQ(game->Phase(), CLift::kIdle);
    EXPECT_EQ(game->E(1).position.y, 150.0f) << "let go, the cabin stays";
    EXPECT_EQ(game->E(3).currentState, CLift::kLookRest);
    driver().Frames(5);
    EXPECT_EQ(game->E(1).position.y, 150.0f);
    Take(*game);
    // 11 is below the limit of 13, so the step is taken whole and ends at 139, one unit past the
    // height of 140.
    MoveBy(*game, 0, -11);
    EXPECT_EQ(game->E(3).position.y, 139.0f);
    EXPECT_TRUE(game->IsSolved());
    // Dropped off the hold mask and slid down, it stays solved.
    for (int i = 0; i < 6; ++i)
        MoveBy(*game, 10, 0);
    ASSERT_EQ(game->Phase(), CLift::kSliding);
    EXPECT_TRUE(RunWhile([&] { return game->Phase() == CLift::kSliding; }));
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(LiftTest, ResetDropsTheHandleAndTheCabinSlidesDownTheSaveFindingItThere)
{
    auto game = Start();
    const std::string loaded = SavedText(*game);
    Take(*game);
    for (int i = 0; i < 5; ++i)
        MoveBy(*game, 0, -10);
    LetGo();
    const std::string raised = SavedText(*game);
    EXPECT_NE(raised, loaded);
    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(raised.c_str()));
    EXPECT_EQ(restored->E(3).position, engVector(150, 200));
    EXPECT_EQ(restored->E(1).position, engVector(50, 200));
    // Saving the restored game must give the same text again, so nothing is lost or altered on the
    // way through.
    EXPECT_EQ(SavedText(*restored), raised);

    driver().afterGuiUpdate = [&](float dt) { game->Update(dt); };
    game->Reset();
    // The phase and the cabin's height are checked before the next SavedText, because saving
    // itself changes the game: it finishes the slide and leaves it idle.
    EXPECT_EQ(game->Phase(), CLift::kSliding);
    EXPECT_EQ(game->E(3).position, engVector(150, 250));
    EXPECT_EQ(game->E(1).position.y, 200.0f) << "slides from where it was";
    EXPECT_EQ(SavedText(*game), loaded) << "a save ends the slide";
    EXPECT_EQ(game->Phase(), CLift::kIdle);
}

TEST_F(LiftTest, BadTracksAMissingCabinANegativeStepAndHostileSavesAreLoggedAndSafe)
{
    // In these cases the handle can still be taken, but no move may shift it and a lacking hold
    // mask must not count as being off the hold.
    const struct
    {
        const char* what;
        TLiftDesc desc;
        const char* logged;
    } still[] = {
        {"no track", {.track = false}, "track (mutex 2)"},
        {"a track without masks", {.trackLooks = "<action>back</action>"}, "track States"},
    };
    for (const auto& c : still)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.desc);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CLift game_n="), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        Take(*game);
        EXPECT_EQ(game->Phase(), CLift::kDragging);
        MoveBy(*game, 0, -10);
        MoveBy(*game, 10, 0);
        EXPECT_EQ(game->E(3).position, engVector(150, 250)) << "never moves, never drops";
        LetGo();
    }
    {
        auto game = Start({.cabin = false});
        EXPECT_NE(NewLog().find("cabin (mutex 1)"), std::string::npos);
        Take(*game);
        MoveBy(*game, 0, -10);
        // The drop comes at the fifth step, as with a cabin, but there is nothing to slide, so the
        // phase must not stay at sliding.
        for (int i = 0; i < 6; ++i)
            MoveBy(*game, 10, 0);
        EXPECT_EQ(game->E(3).position, engVector(150, 250));
        driver().Frame();
        EXPECT_EQ(game->Phase(), CLift::kIdle) << "straight back to idle";
    }
    for (const char* step : {"-5", "nan"})
    {
        SCOPED_TRACE(step);
        auto game = Start({.step = step});
        // "nan" reads as no number at all (0).
        if (std::string(step) == "-5")
            EXPECT_NE(NewLog().find("step (the cabin's slide)"), std::string::npos);
        Take(*game);
        MoveBy(*game, 0, -10);
        for (int i = 0; i < 6; ++i)
            MoveBy(*game, 10, 0);
        ASSERT_EQ(game->Phase(), CLift::kSliding);
        // Whatever the step text, the slide has to end; a phase stuck at sliding would leave the
        // game in mid-move.
        EXPECT_TRUE(RunWhile([&] { return game->Phase() == CLift::kSliding; })) << "the cabin comes down";
    }
    auto game = Start();
    const std::string loaded = SavedText(*game);
    // Text that is no XML, a wrong root element and empty text: each must be refused with false
    // and leave the saved state as it was after loading.
    for (const char* text : {"not xml", "<?xml version=\"1.0\" ?><Other/>", ""})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game->Deserialize(text));
        EXPECT_EQ(SavedText(*game), loaded);
    }
}

} // namespace lift_test
