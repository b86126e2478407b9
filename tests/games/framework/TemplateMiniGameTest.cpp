// The template mini-game and the kit's pressed looks by mode: a press through the frame's gates
// by a table of inputs, one element's look by a table of its mode and input, the fades, state
// selection that overwrites slot 0, hit tests with the element's turn undone only by
// FindElementAtRotated, Reset from the start layout, emitters across reloads and a failed
// restore, and fixed update steps that make 60 Hz and 144 Hz play alike.
#include "FrameworkFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/Engine_Impl.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameAngles.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "media/CParticleManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace template_mini_game_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
// Two elements of 40 x 40 at (0, 0) and (100, 0) of a field at (200, 200), or both at (0, 0).
std::string ElementsXml(bool overlapping, const std::string& particle = std::string())
{
    // An offset of 100 leaves a gap after the first element's 40, so a pointer on one is never on
    // the other. With 0 the two cover the same square.
    const std::string second = overlapping ? "0" : "100";
    // The first element has three looks and a "particle_fx", the second a single look and none.
    // The tests of state selection and of emitters rest on that difference, and Reset is checked
    // against the "step" of 2.5.
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/></field_data>"
           "</Puzzle>\n<step>2.5</step>\n<user_particle1>" +
           particle + "</user_particle1><user_particle2>" + particle +
           "</user_particle2>\n<particle_effect_time>1</particle_effect_time>\n"
           "<Sprites_Desc_States>\n"
           "<Sprite><States><action>box</action><action>bar</action><action>box2</action></States><id>1</id>"
           "<mutex>100</mutex><particle_fx>" +
           particle +
           "</particle_fx><position x=\"0\" y=\"0\"/></Sprite>\n"
           "<Sprite><States><action>box</action></States><id>2</id><mutex>200</mutex><position x=\"" +
           second + "\" y=\"0\"/></Sprite>\n</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The looks by mode; the same with a start delay the frame opens at 2 s or at 0.3 s.
constexpr TMiniGameRow kTestRow = {.name = "TestGame", .looks = EDrawnLooks::ByMode};
// The longest case with this row has three inputs: 320 ms before the first and 320 ms after each
// make 1280 ms, still short of 2000, so no input may take effect.
constexpr TMiniGameRow kLongDelayRow = {.name = "TestGame", .delay = {EStartDelay::FewerThan, 2000}, .looks = EDrawnLooks::ByMode};
// The 20 frames before the first input last 320 ms, just over these 300, so the delay is over when
// the mouse first moves.
constexpr TMiniGameRow kShortDelayRow = {.name = "TestGame", .delay = {EStartDelay::FewerThan, 300}, .looks = EDrawnLooks::ByMode};

// Its rule is the kit's pressed looks; it counts the presses that ended.
class TestGame : public CTemplateMiniGame
{
public:
    explicit TestGame(const TMiniGameRow& row = kTestRow) : CTemplateMiniGame(row) {}
    // No test here sets `solved`, so play is never cut short by a win.
    bool IsSolved() override { return solved; }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "box")
            return box.sprite.get();
        if (name == "bar")
            return bar.sprite.get();
        if (name == "box2")
            return box2.sprite.get();
        return nullptr;
    }
    // The kit does not report an ended press here, so the modes are copied before its step and
    // compared after it. An element that was pressed and no longer is counts as one ended press.
    void Step(const TMiniInput& input, float dt) override
    {
        std::vector<int> modes;
        for (const TSpriteStates& e : Elements())
            modes.push_back(e.mode);
        StepPressLooks(*this, input, dt);
        // Both lists are read by the same index, which holds only while the step neither adds nor
        // removes elements.
        for (size_t i = 0; i < modes.size(); ++i)
            ended += modes[i] == kElementPressed && Elements()[i].mode != kElementPressed ? 1 : 0;
    }

    bool solved = false;
    // Needed beside the mode: an element that was only hovered and one whose press was let go both
    // end as over, and only this count tells them apart.
    int ended = 0;
    // `box` and `box2` are painted alike but are separate sprites, so a test can tell by pointer
    // which one a slot holds. `bar` fills only the top 10 rows, which makes a turn visible to a
    // hit test.
    PaintedSprite box{40, 0, 0, 40, 40};
    PaintedSprite bar{40, 0, 0, 40, 10};
    PaintedSprite box2{40, 0, 0, 40, 40};
};

// The engine is not a member: each test makes its own as its first local, so that games made later
// in the test are destroyed before it.
class TemplateMiniGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 9;
        desc.game_type = 1000;
        // The stage is entered under the description's number, so `desc.n` has to be set first and
        // both must stand before a game starts.
        link.stages[desc.n] = 1;
    }
    void TearDown() override
    {
        // The list is global and holds addresses of dialogs that are locals of a test. Clearing it
        // here also covers a test that left early, so no later test finds a dangling entry.
        g_ModalDialogs.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // Writes the description, then sets, starts and initialises the game in that order. It does
    // not connect the game to the frame driver: a test that wants updates sets `afterGuiUpdate`
    // itself.
    std::unique_ptr<TestGame> Started(bool overlapping, const std::string& particle = std::string())
    {
        desc.path = folder.Write("elements.xml", ElementsXml(overlapping, particle));
        auto game = std::make_unique<TestGame>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        return game;
    }

    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};

TEST_F(TemplateMiniGameTest, APressedLookGoesThroughTheFramesGates)
{
    DrivenEngine engine;
    GuiFrameDriver& driver = engine.driver;
    enum Step
    {
        Over,    // the mouse on the first element
        Away,    // the mouse off every element
        Press,   // the button down where the mouse is
        Release, // the button up
        Modal,   // a modal dialog opens
    };
    struct Case
    {
        const char* label;
        // A reference is enough, since the rows are constants at namespace scope and outlive the
        // table.
        const TMiniGameRow& row;
        std::vector<Step> steps;
        int mode;  // the first element's mode at the end
        int ended; // presses that ended
    };
    // For example, "a press let go away" goes normal, over, pressed; moving away changes nothing
    // while the button is held; the release ends the press, and with the pointer gone the element
    // falls back to normal with one press counted.
    const Case cases[] = {
        {"hover", kTestRow, {Over}, kElementOver, 0},
        {"hover and leave", kTestRow, {Over, Away}, kElementNormal, 0},
        {"a press let go returns to over", kTestRow, {Over, Press, Release}, kElementOver, 1},
        {"a press let go away returns to normal", kTestRow, {Over, Press, Away, Release}, kElementNormal, 1},
        {"a held press waits", kTestRow, {Over, Press}, kElementPressed, 0},
        {"a modal dialog freezes it", kTestRow, {Modal, Over, Press, Release}, kElementNormal, 0},
        // Every case runs 20 frames of 16 ms before its first step and after each.
        {"the start delay", kLongDelayRow, {Over, Press, Release}, kElementNormal, 0},
        {"the start delay passed", kShortDelayRow, {Over, Press, Release}, kElementOver, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The modal case must not freeze the cases after it.
        g_ModalDialogs.clear();
        auto game = std::make_unique<TestGame>(c.row);
        desc.path = folder.Write("elements.xml", ElementsXml(false));
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        // The hook refers to the local `game`, so it has to be removed before this pass of the
        // loop ends and the game is destroyed.
        driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
        CXDialog modal;
        // The pointer still stands where the last case left it. It is moved off the field first,
        // so that each case begins with nothing lit.
        driver.MoveMouse(10, 10);
        driver.Frames(20);
        for (Step step : c.steps)
        {
            switch (step)
            {
            case Over:
                // The field starts at (200, 200), so this is the middle of the first element's 40
                // x 40; the second begins at x 300.
                driver.MoveMouse(220, 220);
                break;
            case Away:
                driver.MoveMouse(10, 10);
                break;
            case Press:
                driver.ButtonDown();
                break;
            case Release:
                driver.ButtonUp();
                break;
            case Modal:
                g_ModalDialogs.push_back(&modal);
                break;
            }
            // Without a speed in the description a look fades in at 1000 a second, so 255 takes 16
            // frames of 16 ms. Twenty frames let each change finish, without which the next hover
            // or release would not be taken up.
            driver.Frames(20);
        }
        EXPECT_EQ(game->Elements()[0].mode, c.mode);
        EXPECT_EQ(game->ended, c.ended);
        EXPECT_EQ(game->Elements()[1].mode, kElementNormal) << "the other element was never under the mouse";
        driver.afterGuiUpdate = nullptr;
        g_ModalDialogs.clear();
    }
}

// Drives a single step on a bare element, with no game or engine, so each row checks one condition
// of the rule by itself.
TEST(PressLookTest, AnElementLightsPressesAndLetsGoOnceItsLastChangeHasFadedIn)
{
    struct Case
    {
        const char* label;
        int mode;
        float alpha;
        // Seconds the press must still last. With a step of 0.1, a timer of 0.15 leaves 0.05 and
        // the press goes on, while 0.1 runs out on this very step.
        float pressTimer;
        TPressLook look;
        int modeAfter;
        int prevModeAfter;
        // What the step returns. A press that ends keeps the pressed mode here; choosing the look
        // that follows is left to the caller.
        bool ended;
    };
    // Each element starts with the error look as the one it fades from; a step of 0.1 s.
    const Case cases[] = {
        {"a normal element lights under the pointer", kElementNormal, 255.0f, 0.0f, {.over = true}, kElementOver, kElementNormal, false},
        {"not before its fade has ended", kElementNormal, 100.0f, 0.0f, {.over = true}, kElementNormal, kElementError, false},
        {"nor when it may not light", kElementNormal, 255.0f, 0.0f, {.over = true, .hovers = false}, kElementNormal, kElementError, false},
        {"nor away from the pointer", kElementNormal, 255.0f, 0.0f, {}, kElementNormal, kElementError, false},
        {"an over element goes dark once the pointer left", kElementOver, 255.0f, 0.0f, {.hovers = false}, kElementNormal, kElementOver, false},
        {"still fading it stays over", kElementOver, 100.0f, 0.0f, {}, kElementOver, kElementError, false},
        {"a click on it presses it at once", kElementOver, 100.0f, 0.0f, {.over = true, .click = true}, kElementPressed, kElementOver, false},
        {"a click beside it does not", kElementOver, 100.0f, 0.0f, {.click = true}, kElementOver, kElementError, false},
        {"a press ends with the button up", kElementPressed, 255.0f, 0.0f, {}, kElementPressed, kElementError, true},
        {"not while the button is held", kElementPressed, 255.0f, 0.0f, {.over = true, .held = true}, kElementPressed, kElementError, false},
        {"nor before its time is out", kElementPressed, 255.0f, 0.15f, {.over = true}, kElementPressed, kElementError, false},
        {"its time out on this step", kElementPressed, 255.0f, 0.1f, {.over = true}, kElementPressed, kElementError, true},
        {"nor before its fade has ended", kElementPressed, 100.0f, 0.0f, {}, kElementPressed, kElementError, false},
        {"a finished element is left alone", kElementFinished, 255.0f, 0.0f, {.over = true, .click = true}, kElementFinished, kElementError, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        TSpriteStates e;
        e.mode = c.mode;
        // No row changes the mode from the error look, so finding it still here afterwards proves
        // that no change was recorded.
        e.prevMode = kElementError;
        e.alpha = c.alpha;
        e.pressTimer = c.pressTimer;
        EXPECT_EQ(StepPressLook(e, c.look, 0.1f), c.ended);
        EXPECT_EQ(e.mode, c.modeAfter);
        EXPECT_EQ(e.prevMode, c.prevModeAfter);
        // Where the mode stays, alpha must stay too: this step only reads the fade and does not
        // advance it.
        EXPECT_EQ(e.alpha, c.mode != c.modeAfter ? 0.0f : c.alpha) << "a change fades in from nothing";
    }
}

TEST_F(TemplateMiniGameTest, FadesRunAtTheDescriptionsSpeedAndEndWithinOneOfWhole)
{
    DrivenEngine engine;
    struct Case
    {
        const char* label;
        float speed; // "states_interpolation_speed"
        float alpha;
        float alphaAfter;
        int prevModeAfter;
    };
    // A step of 0.1 s; the element shows frame 2 and fades from the error look.
    const Case cases[] = {
        {"1000 a second without a speed", 0.0f, 0.0f, 100.0f, kElementError},
        {"the description's speed", 500.0f, 0.0f, 50.0f, kElementError},
        {"no further than whole", 500.0f, 230.0f, 255.0f, 2},
        {"within one of whole it is whole", 10.0f, 253.5f, 255.0f, 2},
        {"short of that it goes on", 10.0f, 252.5f, 253.5f, kElementError},
        {"a whole look is left alone", 10.0f, 255.0f, 255.0f, kElementError},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started(false);
        // The change in one step is speed times 0.1: 500 gives 50, and 230 + 50 stops at 255. At
        // 10 the gain is 1, so 253.5 becomes 254.5, within one of 255, and snaps to it, while
        // 252.5 becomes 253.5 and goes on.
        game->m_Words.states_interpolation_speed = c.speed;
        TSpriteStates& e = game->Elements()[0];
        e.alpha = c.alpha;
        e.frame = 2;
        // Differs from the frame, 2, so the check can tell a fade that ended on this step from one
        // still running or one that was whole before it.
        e.prevMode = kElementError;
        AdvanceElementFades(*game, 0.1f);
        EXPECT_FLOAT_EQ(e.alpha, c.alphaAfter);
        EXPECT_EQ(e.prevMode, c.prevModeAfter) << "a fade that ends sets the look it fades from to the frame";
    }
}

TEST_F(TemplateMiniGameTest, TwoStackedElementsLightTogether)
{
    DrivenEngine engine;
    GuiFrameDriver& driver = engine.driver;
    auto game = Started(true);
    driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
    driver.MoveMouse(220, 220);
    driver.Frames(20);
    // Hovering is not reserved for one element of a stack: both lie under the pointer and both
    // must light.
    EXPECT_EQ(game->Elements()[1].mode, kElementOver);
    EXPECT_EQ(game->Elements()[0].mode, kElementOver);
    driver.afterGuiUpdate = nullptr;
}

TEST_F(TemplateMiniGameTest, StatesOverwriteSlotZeroAndTheCurrentSpriteFollowsTheIndex)
{
    DrivenEngine engine;
    auto game = Started(false);
    TSpriteStates* element = game->GetElementById(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(game->FindElementByMutex(200), game->GetElementById(2));
    EXPECT_EQ(game->GetElementById(77), nullptr);
    EXPECT_EQ(game->FindElementByMutex(77), nullptr);
    ASSERT_EQ(element->statesSprites.size(), 3u);
    // The order matters. Choosing 2 copies `box2` into slot 0, over `box`; choosing 0 afterwards
    // shows whatever slot 0 now holds, so the first look does not come back.
    game->SetElementState(element, 2);
    game->SetElementState(element, 0);
    EXPECT_EQ(element->statesSprites[0], game->box2.sprite.get()) << "state 0 shows what state 2 wrote into slot 0";
    EXPECT_EQ(element->currentState, 0);
    EXPECT_EQ(game->GetCurrentSprite(element), game->box2.sprite.get());
    game->SetElementState(element, 3);
    EXPECT_EQ(element->currentState, 0) << "an index past the list changes nothing";
    EXPECT_EQ(game->SetElementState(nullptr, 1), nullptr);
}

TEST_F(TemplateMiniGameTest, OnlyFindElementAtRotatedUndoesTheTurn)
{
    DrivenEngine engine;
    auto game = Started(false);
    TSpriteStates* element = game->GetElementById(1);
    game->SetElementState(element, 1); // the bar: 40 x 10, along the top of its square
    const float quarter = kTwoPi / 4.0f;
    element->angle = quarter;
    // Turned a quarter clockwise the bar hangs down from the element's position, left of it.
    const engVector below(200.0f - 5.0f, 200.0f + 30.0f);
    // The point is (-5, 30) from the element's position. Turning it back a quarter gives (30, 5),
    // inside the 40 x 10 bar; taken as it is, it lies left of the sprite.
    EXPECT_EQ(game->HitTestElement(below, element), nullptr) << "the plain test places the sprite unturned";
    EXPECT_EQ(game->FindElementAtRotated(below), game->IndexOf(element));
    // The reverse case: (30, 5) lies on the unturned bar, but turned back it becomes (5, -30),
    // above it.
    EXPECT_EQ(game->FindElementAtRotated(engVector(230.0f, 205.0f)), -1) << "where the unturned bar lies";
    EXPECT_EQ(game->HitTestElement(engVector(230.0f, 205.0f), element), element);

    const engVector point(3.25f, -7.5f);
    // Exact equality is fair here: the coordinates are binary fractions, so moving them to the
    // centre and back loses nothing.
    EXPECT_EQ(CTemplateMiniGame::RotatePointAround(engVector(1.0f, 1.0f), point, 0.0f), point);
    // With y growing downwards, straight up is three quarters of a turn, about 4.71, and not a
    // negative quarter.
    EXPECT_FLOAT_EQ(CTemplateMiniGame::GetVectorAngle(engVector(0.0f, -1.0f)), 3.0f * kTwoPi / 4.0f);
    EXPECT_FLOAT_EQ(CTemplateMiniGame::GetVectorAngle(engVector(1.0f, 0.0f)), 0.0f);
}

TEST_F(TemplateMiniGameTest, ResetPutsBackTheStartLayoutWithTheBoundMembersUsedAtRunTime)
{
    DrivenEngine engine;
    auto game = Started(false);
    TSpriteStates* element = game->GetElementById(1);
    element->position = engVector(55.0f, 66.0f);
    element->mode = kElementFinished;
    element->angle = 1.0f;
    game->m_Words.step = 9.0f;
    game->Reset();
    // Looked up again, so that the checks do not depend on a pointer taken before the layout was
    // put back.
    element = game->GetElementById(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->position, engVector(0.0f, 0.0f));
    EXPECT_EQ(element->mode, kElementNormal);
    EXPECT_EQ(element->angle, 0.0f);
    EXPECT_EQ(game->m_Words.step, 2.5f);
    EXPECT_EQ(element->statesSprites.size(), 3u) << "the looks stay resolved";
}

TEST_F(TemplateMiniGameTest, ReloadsAndAFailedRestoreThenStartKeepOneSetOfEmitters)
{
    DrivenEngine engine;
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    std::string kind;
    for (const auto& [name, declaration] : g_ParticleManager.Declarations())
    {
        // Not every declared kind need give an emitter; a negative handle means it did not. The
        // first that works is used, and its probe is destroyed before the starting count is taken.
        int probe = g_ParticleManager.CreateEmitter(name.c_str());
        if (probe >= 0)
        {
            kind = name;
            g_ParticleManager.DestroyEmitter(&probe);
            break;
        }
    }
    ASSERT_FALSE(kind.empty()) << "no particle kind of the game's declarations can be made";
    const size_t initial = g_ParticleManager.LiveCount();
    {
        desc.path = folder.Write("elements.xml", ElementsXml(false, kind));
        auto game = std::make_unique<TestGame>();
        game->SetDescription(&desc);
        game->Init();
        // Counted after Init, so that the rise that follows is due to Start alone.
        const size_t before = g_ParticleManager.LiveCount();
        game->Start(&desc);
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2) << "the two game emitters";
        EXPECT_TRUE(game->StartElementEffect(engVector(1.0f, 1.0f), game->GetElementById(1)));
        EXPECT_FALSE(game->StartElementEffect(engVector(1.0f, 1.0f), game->GetElementById(2))) << "no particle kind";
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 3);
        game->LoadDescription(desc.path.c_str());
        // The count falls from three to two: the element's effect is gone and the two game
        // emitters exist once, not twice.
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2) << "a reload frees the emitters of the last load";

        TSaveSubLocation record;
        record.m_TextB = desc.path;
        // The saved coordinates hold an x and nothing else, which the restore is expected to
        // refuse.
        record.m_TextA = "<Serialize><fields><coords><x>5</x></coords></fields></Serialize>";
        EXPECT_FALSE(game->RestoreFromSave(record, false));
        game->Start(&desc);
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2) << "a failed restore and a start: one set";
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), initial) << "the game takes its emitters with it";
    // The manager is global, so anything still alive would carry over into the next test's counts.
    g_ParticleManager.DestroyAll();
}

// A falling element: it moves by its speed and gains speed each update (the frame time
// squared), in the template's fixed steps or in frame steps.
class FallingGame : public TestGame
{
public:
    void Step(const TMiniInput&, float dt) override
    {
        // Advance cuts the frame time into equal steps and calls Fall for each, so a frame may
        // bring none, one or several.
        if (fixed)
            m_FixedStep.Advance(dt, [this](float step) { Fall(step); });
        else
            Fall(dt);
    }
    void Fall(float dt)
    {
        TSpriteStates& e = Elements()[0];
        // Moving before gaining speed makes the distance depend on the step length: one second in
        // n steps gives 450 * (1 - 1/n).
        e.position.y += speed * dt;
        speed += 900.0f * dt;
    }
    bool fixed = true;
    float speed = 0.0f;
};

TEST_F(TemplateMiniGameTest, FixedStepsPlayTheSameAt60And144Hz)
{
    DrivenEngine engine;
    desc.path = folder.Write("elements.xml", ElementsXml(false));
    const auto fall = [&](bool fixed, int hertz) {
        FallingGame game;
        game.fixed = fixed;
        game.SetDescription(&desc);
        game.Start(&desc);
        game.Init();
        // As many frames as the rate, each 1/rate long, so each run covers one second of play.
        for (int frame = 0; frame < hertz; ++frame)
            game.Update(1.0f / static_cast<float>(hertz));
        return game.Elements()[0].position.y;
    };
    // Compared exactly, as both rates must come to the same number of identical steps. At 144 Hz a
    // frame is shorter than a step, so time left over has to carry into the next frame.
    EXPECT_EQ(fall(true, 60), fall(true, 144));
    EXPECT_FLOAT_EQ(fall(true, 60), fall(false, 60));
    // By frame steps the fall is about 442.5 at 60 Hz and 446.9 at 144 Hz. This shows that the
    // equality above comes from the fixed steps and not from a fall that ignores the rate.
    EXPECT_GT(std::fabs(fall(false, 60) - fall(false, 144)), 1.0f) << "frame steps alone would differ";
}
} // namespace

} // namespace template_mini_game_test
