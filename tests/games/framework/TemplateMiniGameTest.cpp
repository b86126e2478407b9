// The template mini-game: its element machine's gates by a table of hooks and inputs, state
// selection that overwrites slot 0, hit tests with the element's turn undone only by
// FindElementAtRotated, Reset from the start layout, emitters across reloads and a failed
// restore, and fixed update steps that make 60 Hz and 144 Hz play alike.
#include "FrameworkFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/Engine_Impl.h"
#include "games/framework/CTemplateMiniGame.h"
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
    const std::string second = overlapping ? "0" : "100";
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

class TestGame : public CTemplateMiniGame
{
public:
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
    bool OnElementClick(int index) override
    {
        ++clicks;
        return accept && index == 0;
    }
    void OnElementReleased(int) override { ++released; }
    bool CanHoverElement(TSpriteStates*) override { return canHover; }
    bool IsInputEnabled() override { return inputEnabled; }
    bool CanActivateElement(TSpriteStates*) override { return canActivate; }
    bool IsExclusiveInput() override { return exclusive; }
    uint32_t StartDelayMs() override { return startDelay; }

    bool solved = false;
    bool accept = false;
    bool canHover = true;
    bool inputEnabled = true;
    bool canActivate = true;
    bool exclusive = false;
    uint32_t startDelay = 0;
    int clicks = 0;
    int released = 0;
    PaintedSprite box{40, 0, 0, 40, 40};
    PaintedSprite bar{40, 0, 0, 40, 10};
    PaintedSprite box2{40, 0, 0, 40, 40};
};

class TemplateMiniGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 9;
        desc.game_type = 1000;
        link.stages[desc.n] = 1;
    }
    void TearDown() override
    {
        g_ModalDialogs.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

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

TEST_F(TemplateMiniGameTest, TheElementMachineGoesThroughItsGatesAsTheHooksAllow)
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
        std::function<void(TestGame&)> hooks;
        std::vector<Step> steps;
        int mode;     // the first element's mode at the end
        int clicks;   // OnElementClick calls
        int released; // OnElementReleased calls
    };
    const Case cases[] = {
        {"hover", {}, {Over}, kElementOver, 0, 0},
        {"hover and leave", {}, {Over, Away}, kElementNormal, 0, 0},
        {"a click not accepted returns to over", {}, {Over, Press, Release}, kElementOver, 1, 1},
        {"a click not accepted, released away, returns to normal", {}, {Over, Press, Away, Release}, kElementNormal, 1, 1},
        {"a held press waits", {}, {Over, Press}, kElementPressed, 0, 0},
        {"an accepted click finishes for good", [](TestGame& g) { g.accept = true; },
         {Over, Press, Release, Away, Over, Press, Release}, kElementFinished, 1, 1},
        {"no hover allowed", [](TestGame& g) { g.canHover = false; }, {Over, Press, Release}, kElementNormal, 0, 0},
        {"input disabled", [](TestGame& g) { g.inputEnabled = false; }, {Over, Press, Release}, kElementNormal, 0, 0},
        {"not activatable", [](TestGame& g) { g.canActivate = false; }, {Over, Press, Release}, kElementNormal, 0, 0},
        {"a modal dialog freezes it", {}, {Modal, Over, Press, Release}, kElementNormal, 0, 0},
        // Every case runs 20 frames of 16 ms before its first step and after each.
        {"the start delay", [](TestGame& g) { g.startDelay = 2000; }, {Over, Press, Release}, kElementNormal, 0, 0},
        {"the start delay passed", [](TestGame& g) { g.startDelay = 300; }, {Over, Press, Release}, kElementOver, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        g_ModalDialogs.clear();
        auto game = std::make_unique<TestGame>();
        if (c.hooks)
            c.hooks(*game);
        desc.path = folder.Write("elements.xml", ElementsXml(false));
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
        CXDialog modal;
        driver.MoveMouse(10, 10);
        driver.Frames(20);
        for (Step step : c.steps)
        {
            switch (step)
            {
            case Over:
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
            driver.Frames(20);
        }
        EXPECT_EQ(game->Elements()[0].mode, c.mode);
        EXPECT_EQ(game->clicks, c.clicks);
        EXPECT_EQ(game->released, c.released);
        EXPECT_EQ(game->Elements()[1].mode, kElementNormal) << "the other element was never under the mouse";
        driver.afterGuiUpdate = nullptr;
        g_ModalDialogs.clear();
    }
}

TEST_F(TemplateMiniGameTest, ExclusiveInputLetsOneOfTwoStackedElementsHover)
{
    DrivenEngine engine;
    GuiFrameDriver& driver = engine.driver;
    for (bool exclusive : {false, true})
    {
        SCOPED_TRACE(exclusive ? "exclusive" : "shared");
        auto game = Started(true);
        game->exclusive = exclusive;
        driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
        driver.MoveMouse(220, 220);
        driver.Frames(20);
        EXPECT_EQ(game->Elements()[1].mode, kElementOver) << "the last element is examined first";
        EXPECT_EQ(game->Elements()[0].mode, exclusive ? kElementNormal : kElementOver);
        driver.afterGuiUpdate = nullptr;
    }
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
    EXPECT_EQ(game->HitTestElement(below, element), nullptr) << "the plain test places the sprite unturned";
    EXPECT_EQ(game->FindElementAtRotated(below), game->IndexOf(element));
    EXPECT_EQ(game->FindElementAtRotated(engVector(230.0f, 205.0f)), -1) << "where the unturned bar lies";
    EXPECT_EQ(game->HitTestElement(engVector(230.0f, 205.0f), element), element);

    const engVector point(3.25f, -7.5f);
    EXPECT_EQ(CTemplateMiniGame::RotatePointAround(engVector(1.0f, 1.0f), point, 0.0f), point);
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
    game->m_HeldElement = element;
    game->Reset();
    element = game->GetElementById(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->position, engVector(0.0f, 0.0f));
    EXPECT_EQ(element->mode, kElementNormal);
    EXPECT_EQ(element->angle, 0.0f);
    EXPECT_EQ(game->m_Words.step, 2.5f);
    EXPECT_EQ(game->m_HeldElement, nullptr);
    EXPECT_EQ(element->statesSprites.size(), 3u) << "the looks stay resolved";
}

TEST_F(TemplateMiniGameTest, ReloadsAndAFailedRestoreThenStartKeepOneSetOfEmitters)
{
    DrivenEngine engine;
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    std::string kind;
    for (const auto& [name, declaration] : g_ParticleManager.Declarations())
    {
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
        const size_t before = g_ParticleManager.LiveCount();
        game->Start(&desc);
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2) << "the two game emitters";
        EXPECT_TRUE(game->StartElementEffect(engVector(1.0f, 1.0f), game->GetElementById(1)));
        EXPECT_FALSE(game->StartElementEffect(engVector(1.0f, 1.0f), game->GetElementById(2))) << "no particle kind";
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 3);
        game->LoadDescription(desc.path.c_str());
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2) << "a reload frees the emitters of the last load";

        TSaveSubLocation record;
        record.m_TextB = desc.path;
        record.m_TextA = "<Serialize><fields><coords><x>5</x></coords></fields></Serialize>";
        EXPECT_FALSE(game->RestoreFromSave(record, false));
        game->Start(&desc);
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2) << "a failed restore and a start: one set";
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), initial) << "the game takes its emitters with it";
    g_ParticleManager.DestroyAll();
}

// A falling element: it moves by its speed and gains speed each update (the frame time
// squared), in fixed steps or in frame steps.
class FallingGame : public TestGame
{
public:
    bool UsesFixedSteps() override { return fixed; }
    void UpdateGame(float dt) override
    {
        TSpriteStates& e = Elements()[0];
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
        for (int frame = 0; frame < hertz; ++frame)
            game.Update(1.0f / static_cast<float>(hertz));
        return game.Elements()[0].position.y;
    };
    EXPECT_EQ(fall(true, 60), fall(true, 144));
    EXPECT_FLOAT_EQ(fall(true, 60), fall(false, 60));
    EXPECT_GT(std::fabs(fall(false, 60) - fall(false, 144)), 1.0f) << "frame steps alone would differ";
}
} // namespace

} // namespace template_mini_game_test
