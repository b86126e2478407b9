// The control base driven frame by frame with the engine's timers stepped by the frame
// driver: slides and fades move by the frame step, a destroyed control is never called
// back by the event dispatcher, copies own their emitters, and handled messages are
// recorded into the profile's record through the GUI's game link.
#include "data/CPropertyGuiControl.h"
#include "data/TGameParams.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/IGuiGameLink.h"
#include "gui/MessageNames.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace c_base_gui_test {

namespace
{
std::vector<int> g_Events;

void Record24(uintptr_t, void*) { g_Events.push_back(24); }
void Record25(uintptr_t, void*) { g_Events.push_back(25); }

class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override { g_Events.clear(); }
    void TearDown() override { g_EventDispatcher.RemoveListener(&g_Events); }

    // One frame of the clock, then the control's update.
    void Step(CBaseGui& control, float dt)
    {
        driver.Frame(dt);
        control.Update(dt);
    }

    void Listen(CBaseGui& control)
    {
        const auto source = reinterpret_cast<uintptr_t>(&control);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 24, source, &g_Events, &Record24, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 25, source, &g_Events, &Record25, false);
    }

    CGuiManager manager;
    GuiFrameDriver driver{manager};
};

TEST_F(ControlTest, SlidesMoveByTheFrameStepAndReportTheirArrival)
{
    CBaseGui panel;
    panel.name = "panel";
    panel.pos = engVector(0.0f, 0.0f);
    panel.Init(); // home (0, 0)
    panel.deltaSecond = {100.0f, 0.0f};
    panel.coeffIntSecond = 1.0f; // 333 units a second
    Listen(panel);

    panel.StartSlide(true, false);
    Step(panel, 0.02f);
    EXPECT_NEAR(panel.pos.x, 6.66f, 0.01f);
    Step(panel, 0.2f); // a frame of 0.05 s or more moves as far as one of 0.05 s
    EXPECT_NEAR(panel.pos.x, 6.66f + 16.65f, 0.01f);
    EXPECT_TRUE(g_Events.empty());
    for (int i = 0; i < 10 && panel.slideState != 0; ++i)
        Step(panel, 0.05f);
    EXPECT_EQ(panel.slideState, 0);
    EXPECT_FLOAT_EQ(panel.pos.x, 100.0f);
    EXPECT_TRUE(panel.IsAtShownPosition());
    EXPECT_EQ(g_Events, std::vector<int>{25});

    // Home again: 16.65 a frame, there in the seventh; a control without a parent stays
    // sliding home and reports it every frame after.
    g_Events.clear();
    panel.StartSlide(false, false);
    for (int i = 0; i < 10; ++i)
        Step(panel, 0.05f);
    EXPECT_FLOAT_EQ(panel.pos.x, 0.0f);
    EXPECT_EQ(panel.slideState, 2);
    EXPECT_EQ(g_Events, std::vector<int>(4, 24));

    // Instantly: there at once, no event.
    g_Events.clear();
    panel.StartSlide(true, true);
    EXPECT_FLOAT_EQ(panel.pos.x, 100.0f);
    EXPECT_EQ(panel.slideState, 0);
    EXPECT_TRUE(g_Events.empty());
}

TEST_F(ControlTest, ASlidingRootHoldsTheNamedPanelsBack)
{
    CBaseGui root;
    root.name = "root";
    CBaseGui list;
    list.name = "list_game";
    list.parent = &root;
    list.Init();
    list.deltaSecond = {50.0f, 0.0f};
    list.coeffIntSecond = 1.0f;
    root.slideState = 1;

    list.StartSlide(true, false);
    Step(list, 0.05f);
    EXPECT_FLOAT_EQ(list.pos.x, 0.0f); // the root still slides
    root.slideState = 0;
    Step(list, 0.05f);
    EXPECT_GT(list.pos.x, 0.0f);
}

TEST_F(ControlTest, FadesMoveTheAlphaByTheTimerStep)
{
    CBaseGui label;
    label.fadeSpeed = 1000.0f;

    label.StartFade(false, false);
    Step(label, 0.1f);
    EXPECT_EQ(label.GetAlpha(), 155);
    EXPECT_TRUE(label.IsVisible());
    Step(label, 0.1f);
    Step(label, 0.1f);
    EXPECT_EQ(label.fadeState, 0);
    EXPECT_EQ(label.GetAlpha(), 0);
    EXPECT_FALSE(label.IsVisible()); // a fade out ends hidden

    label.StartFade(true, false); // shown again, from transparent
    EXPECT_TRUE(label.IsVisible());
    EXPECT_EQ(label.GetAlpha(), 0);
    Step(label, 0.1f);
    EXPECT_EQ(label.GetAlpha(), 100);
    Step(label, 0.2f);
    EXPECT_EQ(label.GetAlpha(), 255);
    EXPECT_EQ(label.fadeState, 0);
}

int g_CallsAfterDeath = 0;
void CountCall(uintptr_t, void*) { ++g_CallsAfterDeath; }

TEST_F(ControlTest, ADestroyedControlIsNeverCalledBack)
{
    auto* control = new CBaseGui();
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 1, EVENT_ANY_SOURCE, control, &CountCall, false);
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, 1, EVENT_ANY_SOURCE);
    EXPECT_EQ(g_CallsAfterDeath, 1);
    delete control;
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, 1, EVENT_ANY_SOURCE);
    EXPECT_EQ(g_CallsAfterDeath, 1);
}

TEST_F(ControlTest, ACopyOwnsItsEmittersAndNoRegistration)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations()); // the demo's kinds
    const size_t before = g_ParticleManager.LiveCount();
    {
        auto original = std::make_unique<CBaseGui>();
        manager.RegisterControl(original.get());
        TMagicParticleDescStruct entry;
        entry.name = "dialog_sparkle";
        entry.emitter = g_ParticleManager.CreateEmitter("dialog_sparkle");
        ASSERT_NE(entry.emitter, -1);
        original->particles.push_back(entry);

        CBaseGui copy(*original);
        EXPECT_EQ(copy.uniqueId, -1);
        ASSERT_EQ(copy.particles.size(), 1u);
        EXPECT_NE(copy.particles[0].emitter, -1);
        EXPECT_NE(copy.particles[0].emitter, original->particles[0].emitter);
        const int copied = copy.particles[0].emitter;

        const int id = original->uniqueId;
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2);
        original.reset(); // frees its own emitter and leaves the registry
        EXPECT_EQ(manager.FindControlByUniqueId(id), nullptr);
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
        EXPECT_NE(copied, -1);
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
}

class RecordingLink : public IGuiGameLink
{
public:
    CPropertyGuiControl* GuiControlRecord(const std::string& name) override
    {
        if (!profile)
            return nullptr;
        CPropertyGuiControl& r = records[name];
        r.name = name;
        return &r;
    }
    bool HasCurrentProfile() override { return profile; }

    bool profile = true;
    std::map<std::string, CPropertyGuiControl> records;
};

TEST_F(ControlTest, HandledMessagesAreRecordedForTheSavedControls)
{
    RecordingLink link;
    SetGuiGameLink(&link);
    g_GameParams.save_gui_objects = {"saved"};
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations()); // the demo's kinds
    TMagicParticleDescStruct manual;
    manual.name = "dialog_sparkle";

    CBaseGui saved;
    saved.name = "saved";
    saved.skins[0].sprites = {};
    saved.skins[1].sprites = {};
    saved.particlesManual = {manual, manual};
    CBaseGui other;
    other.name = "other";

    struct Row
    {
        Msg message;
        int result;
    };
    const Row rows[] = {
        {Msg(GBM_HIDE), 1},
        {Msg(GBM_DISABLE), 1},
        {Msg(GBM_SETSKIN, 1, 0), 1},
        {Msg(GBM_SETSKIN, 2, 0), 0}, // no skin 2: nothing
        {Msg(GBM_PLAY_PARTICLE_MANUAL, std::string("dialog_sparkle"), std::string()), 1},
        {Msg(GBM_PLAY_PARTICLE_MANUAL, std::string("dialog_sparkle"), std::string()), 1},
        {Msg(GBM_PLAY_PARTICLE_MANUAL, std::string("dialog_sparkle"), std::string()), 0}, // both started
        {Msg(GBM_STOP_PARTICLE_MANUAL, std::string("dialog_sparkle"), std::string()), 1},
        {Msg(GBM_SETNEXTSKIN), 1}, // from the last skin back to 0
        {Msg(22), 0},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(saved.HandleMessage(&row.message), row.result) << row.message.code;
        other.HandleMessage(&row.message);
    }
    EXPECT_FALSE(saved.IsVisible());
    EXPECT_EQ(saved.GetCurrentSkin(), 0);
    ASSERT_EQ(link.records.count("saved"), 1u);
    EXPECT_EQ(link.records.count("other"), 0u);
    const CPropertyGuiControl& record = link.records["saved"];
    EXPECT_FALSE(record.visible);
    EXPECT_FALSE(record.enable);
    EXPECT_EQ(record.skin, 0);
    EXPECT_EQ(record.texts, std::vector<std::string>{"particle_instance_manual:dialog_sparkle"});

    g_GameParams.save_gui_objects.clear();
    SetGuiGameLink(nullptr);
}
} // namespace

} // namespace c_base_gui_test
