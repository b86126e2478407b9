// The status checks in whole frames: the value read from the layout (reversed, vertical, out of
// range), a press on the bar beside the knob, a drag of the knob with its events 17, 18 and
// 19, the ends of the bar, the wheel, and the particle status check's controllers driving the
// diagram factor of an attached emitter.
#include "engine/Engine.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CParticleControllerStatusCheck.h"
#include "gui/CStatusCheck.h"
#include "gui/ControlFactory.h"
#include "media/CParticleManager.h"
#include "platform/PlatformNullWindow.h"
#include "shell/CEventDispatcher.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace status_check_test {

namespace
{
std::vector<int> g_Events;

void Record17(uintptr_t, void*) { g_Events.push_back(17); }
void Record18(uintptr_t, void*) { g_Events.push_back(18); }
void Record19(uintptr_t, void*) { g_Events.push_back(19); }

class StatusCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Events.clear();
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        resources = folder.Write("screen.res", "; nothing\n");
    }

    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(&g_Events);
        manager.ReleaseCurrentScreen();
        g_ParticleManager.DestroyAll();
        g_ParticleManager.ReadDeclarationsFile(nullptr); // no kinds left for other tests
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    // A screen holding one status check "bar" at (100, 100), 200 x 20, whose child screen
    // holds the knob, a 20 x 20 box button of id 1; `keys` are more elements of the bar.
    CStatusCheck* Load(const std::string& keys, const char* type = "StatusCheck")
    {
        const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources +
                                 "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
        const std::string child = folder.Write(
            "knob.xml", head + "<ctrls><ctrl><type>Button</type><name>knob</name><id>1</id><subtype>box</subtype>"
                               "<size x=\"20\" y=\"20\"/></ctrl></ctrls></gui>\n");
        const std::string layout = folder.Write(
            "layout.xml", head + "<ctrls><ctrl><type>" + type + "</type><name>bar</name>"
                                 "<pos x=\"100\" y=\"100\"/><size x=\"200\" y=\"20\"/><ext_path>" + child +
                                 "</ext_path><act_but_id>1</act_but_id>" + keys + "</ctrl></ctrls></gui>\n");
        if (!manager.LoadInterfaceFile(1, layout.c_str()))
            return nullptr;
        manager.currentScreen = 1;
        auto* bar = dynamic_cast<CStatusCheck*>(manager.FindControl(1, "bar"));
        if (!bar)
            return nullptr;
        const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(bar));
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 17, source, &g_Events, Record17, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 18, source, &g_Events, Record18, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 19, source, &g_Events, Record19, false);
        driver.MoveMouse(0, 0);
        driver.Frame();
        return bar;
    }

    ScratchFolder folder;
    Engine* engine = nullptr;
    std::string resources;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
};

TEST_F(StatusCheckTest, TheLayoutValueIsReadReversedAndKeptOnTheBar)
{
    struct Case
    {
        const char* keys;
        float percent;
        float knobX;
        float knobY;
        bool logged;
    };
    const Case cases[] = {
        {"<cur_pos_per>30</cur_pos_per>", 30.0f, 60.0f, 0.0f, false},
        {"<cur_pos_per>30</cur_pos_per><status_check_reverse>1</status_check_reverse>", 30.0f, 140.0f, 0.0f, false},
        {"<cur_pos_per>40</cur_pos_per><status_check_type>1</status_check_type>", 40.0f, 0.0f, 8.0f, false},
        {"", 0.0f, 0.0f, 0.0f, false},
        {"<cur_pos_per>150</cur_pos_per>", 100.0f, 200.0f, 0.0f, true},
        {"<cur_pos_per>-20</cur_pos_per><status_check_reverse>1</status_check_reverse>", 0.0f, 200.0f, 0.0f, true},
    };
    for (const Case& c : cases)
    {
        const size_t logStart = Log().size();
        CStatusCheck* bar = Load(c.keys);
        ASSERT_NE(bar, nullptr) << c.keys;
        CBaseGui* knob = bar->GetKnob();
        ASSERT_NE(knob, nullptr);
        EXPECT_EQ(bar->GetPercent(), c.percent) << c.keys;
        EXPECT_EQ(knob->pos.x, c.knobX) << c.keys;
        EXPECT_EQ(knob->pos.y, c.knobY) << c.keys;
        EXPECT_EQ(Log().find("outside 0..100", logStart) != std::string::npos, c.logged) << c.keys;
        // Every button of the child screen stays pressed while it is dragged.
        auto* button = dynamic_cast<CButton*>(knob);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->holdWhileDragged);
        g_EventDispatcher.RemoveListener(&g_Events);
        manager.ReleaseCurrentScreen();
    }
    EXPECT_TRUE(g_Events.empty()); // values from the layout are not the player's
}

TEST_F(StatusCheckTest, APressBesideTheKnobMovesItThereAndAPressOnItStartsADrag)
{
    CStatusCheck* bar = Load("<cur_pos_per>10</cur_pos_per>");
    ASSERT_NE(bar, nullptr);
    CBaseGui* knob = bar->GetKnob();
    ASSERT_NE(knob, nullptr);

    driver.MoveMouse(250, 110);
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(bar->GetPercent(), 75.0f);
    EXPECT_EQ(knob->pos.x, 150.0f);
    EXPECT_EQ(g_Events, (std::vector<int>{18}));
    driver.ButtonUp();
    driver.Frame();
    EXPECT_EQ(g_Events, (std::vector<int>{18}));

    // The knob now stands under the cursor: a press drags it.
    g_Events.clear();
    driver.MoveMouse(255, 110);
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(g_Events, (std::vector<int>{17}));
    EXPECT_EQ(bar->GetKnobState(), CButton::Press);
    struct Move
    {
        int x;
        float percent;
        float knobX;
        std::vector<int> events;
    };
    const Move moves[] = {
        {235, 65.0f, 130.0f, {18}},
        {235, 65.0f, 130.0f, {}},    // no movement, no event
        {400, 100.0f, 200.0f, {18}}, // past the end: stops at the full width
        {450, 100.0f, 200.0f, {}},   // further outward changes nothing
        {380, 90.0f, 180.0f, {18}},  // back by the movement since the last step taken
        {100, 0.0f, 0.0f, {18}},
        {50, 0.0f, 0.0f, {}},
        {120, 10.0f, 20.0f, {18}},
    };
    for (const Move& move : moves)
    {
        g_Events.clear();
        driver.MoveMouse(move.x, 300); // off the bar and the knob: the drag goes on
        driver.Frame();
        EXPECT_FLOAT_EQ(bar->GetPercent(), move.percent) << "to x " << move.x;
        EXPECT_FLOAT_EQ(knob->pos.x, move.knobX) << "to x " << move.x;
        EXPECT_EQ(g_Events, move.events) << "to x " << move.x;
    }
    g_Events.clear();
    driver.ButtonUp();
    driver.Frame();
    EXPECT_EQ(g_Events, (std::vector<int>{19}));
    EXPECT_EQ(bar->dragState, 0);

    // The wheel is not an input of a status check.
    g_Events.clear();
    driver.MoveMouse(150, 110);
    driver.Window().PushWheel(3, 150, 110);
    driver.Frame();
    EXPECT_FLOAT_EQ(bar->GetPercent(), 10.0f);
    EXPECT_TRUE(g_Events.empty());
}

TEST_F(StatusCheckTest, AReversedBarReadsBackTheKnobPositionReversed)
{
    CStatusCheck* bar = Load("<cur_pos_per>0</cur_pos_per><status_check_reverse>1</status_check_reverse>");
    ASSERT_NE(bar, nullptr);
    driver.MoveMouse(150, 110);
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(bar->GetKnob()->pos.x, 50.0f);
    EXPECT_EQ(bar->GetPercent(), 75.0f);
    bar->SetPercent(40.0f);
    EXPECT_EQ(bar->GetKnob()->pos.x, 120.0f);
    EXPECT_EQ(bar->GetPercent(), 40.0f);
}

TEST_F(StatusCheckTest, ParticleControllersSetTheDiagramFactorOfAttachedEmitters)
{
    // Particles live 1 s times the factor of diagram 1; 100 are born each second.
    const std::string effect = folder.Write(
        "fx/life.fx", "particles 1\nemitter e\ntype t\nrate 100\nlife 1 1\ndiagrams 1\nend\nend\n");
    const std::string declarations =
        folder.Write("magic.xml", "<magic_particles><array><particle><name>life</name><dir>" + effect +
                                      "</dir></particle></array></magic_particles>");
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(declarations.c_str()));

    auto* bar = dynamic_cast<CParticleControllerStatusCheck*>(
        Load("<cur_pos_per>50</cur_pos_per>", "ParticleControllerStatusCheck"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(CreateControlOfClass("CParticleControllerStatusCheck"), nullptr); // made by type only

    struct Case
    {
        std::vector<std::string> params;
        size_t records;
        int32_t kind;
        float minimum;
        float maximum;
    };
    const Case cases[] = {
        {{" DIAGRAM_NUMBER : 0.5 , 2 "}, 1, 1, 0.5f, 2.0f},
        {{"DIAGRAM_NUMBER:3"}, 1, 1, 0.0f, 1.0f}, // no range: 0 to 1
        {{"OTHER:0.5,2"}, 1, 0, 0.0f, 1.0f},      // kept, does nothing
        {{"no colon"}, 0, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        int handle = g_ParticleManager.CreateEmitter("life");
        ASSERT_NE(handle, -1);
        TParticleStatusLink link;
        link.control = "bar";
        link.params = c.params;
        AttachParticleStatusCheck(manager, handle, link);
        const auto it = bar->controllers.find(handle);
        ASSERT_EQ(it == bar->controllers.end() ? 0u : it->second.size(), c.records) << c.params[0];
        if (c.records)
        {
            EXPECT_EQ(it->second[0].kind, c.kind) << c.params[0];
            EXPECT_EQ(it->second[0].minimum, c.minimum) << c.params[0];
            EXPECT_EQ(it->second[0].maximum, c.maximum) << c.params[0];
        }
        DetachParticleStatusCheck(manager, handle, "bar");
        EXPECT_EQ(bar->controllers.count(handle), 0u);
        g_ParticleManager.DestroyEmitter(&handle);
    }

    // At 50 percent the range 0.5 to 2 gives 1.25: after 1.2 s every particle still lives.
    // A value the player sets applies at once: at 0 percent they live 0.5 s.
    struct Run
    {
        float percent;
        size_t live;
    };
    const Run runs[] = {{50.0f, 120u}, {0.0f, 50u}};
    for (const Run& run : runs)
    {
        int handle = g_ParticleManager.CreateEmitter("life");
        ASSERT_NE(handle, -1);
        bar->SetPercent(run.percent);
        TParticleStatusLink link;
        link.control = "bar";
        link.params = {"DIAGRAM_NUMBER:0.5,2"};
        AttachParticleStatusCheck(manager, handle, link);
        g_ParticleManager.StartEmitter(handle);
        for (int i = 0; i < 12; ++i)
            g_ParticleManager.UpdateEmitter(0.1f, handle);
        const size_t live = g_ParticleManager.Runtime().LiveParticles(handle);
        EXPECT_NEAR(static_cast<double>(live), static_cast<double>(run.live), 2.0) << run.percent;
        DetachParticleStatusCheck(manager, handle, "bar");
        g_ParticleManager.DestroyEmitter(&handle);
    }

    // A press on the bar is the player's value: event 18 re-applies the controllers.
    int handle = g_ParticleManager.CreateEmitter("life");
    TParticleStatusLink link;
    link.control = "bar";
    link.params = {"DIAGRAM_NUMBER:0.5,2"};
    bar->SetPercent(50.0f);
    AttachParticleStatusCheck(manager, handle, link);
    driver.MoveMouse(100, 110);
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    ASSERT_EQ(bar->GetPercent(), 0.0f);
    g_ParticleManager.StartEmitter(handle);
    for (int i = 0; i < 12; ++i)
        g_ParticleManager.UpdateEmitter(0.1f, handle);
    EXPECT_NEAR(static_cast<double>(g_ParticleManager.Runtime().LiveParticles(handle)), 50.0, 2.0);
    g_ParticleManager.DestroyEmitter(&handle);

    // A copy has the controllers; a destroyed check is never called again.
    std::unique_ptr<CBaseGui> copy(bar->CreateCopy());
    ASSERT_NE(dynamic_cast<CParticleControllerStatusCheck*>(copy.get()), nullptr);
    const uintptr_t source = reinterpret_cast<uintptr_t>(copy.get());
    copy.reset();
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, 18, source);
}

TEST_F(StatusCheckTest, EmittersStartedBeforeTheirScreenAreTakenByTheCheckWhenItIsInitialised)
{
    // A scene starts its emitters before it loads its screen: the one naming "bar" must still
    // follow the bar; one of a kind naming another control, and a destroyed one, must not.
    const std::string effect = folder.Write(
        "fx/life.fx", "particles 1\nemitter e\ntype t\nrate 100\nlife 1 1\ndiagrams 1\nend\nend\n");
    const auto kind = [&](const char* name, const char* control) {
        return std::string("<particle><name>") + name + "</name><dir>" + effect + "</dir><param_control><status_check name=\"" +
               control + "\"><param>DIAGRAM_NUMBER:0.5,2</param></status_check></param_control></particle>";
    };
    const std::string declarations = folder.Write(
        "magic.xml", "<magic_particles><array>" + kind("life", "bar") + kind("other", "elsewhere") + "</array></magic_particles>");
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(declarations.c_str()));
    int early = g_ParticleManager.CreateEmitter("life");
    int gone = g_ParticleManager.CreateEmitter("life");
    int other = g_ParticleManager.CreateEmitter("other");
    ASSERT_NE(early, -1);
    ASSERT_NE(other, -1);
    g_ParticleManager.DestroyEmitter(&gone);

    auto* bar = dynamic_cast<CParticleControllerStatusCheck*>(
        Load("<cur_pos_per>0</cur_pos_per>", "ParticleControllerStatusCheck"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->controllers.size(), 1u);
    ASSERT_EQ(bar->controllers.count(early), 1u);
    EXPECT_EQ(bar->controllers[early].size(), 1u) << "taken once";
    // At 0 percent the early emitter's particles live 0.5 s.
    g_ParticleManager.StartEmitter(early);
    for (int i = 0; i < 12; ++i)
        g_ParticleManager.UpdateEmitter(0.1f, early);
    EXPECT_NEAR(static_cast<double>(g_ParticleManager.Runtime().LiveParticles(early)), 50.0, 2.0);
    g_ParticleManager.DestroyEmitter(&early);
    g_ParticleManager.DestroyEmitter(&other);
}

} // namespace

} // namespace status_check_test
