// What the button, check box and slide button tests share: a screen read from a layout of
// their controls, whole frames with the mouse fed to the window, the control events of a
// control in the order sent, and a game link that records what the controls tell the
// layers above (world-object events, tutorial clicks, hints, cursors).
#pragma once

#include "gui/CGuiManager.h"
#include "gui/IGuiGameLink.h"
#include "shell/CEventDispatcher.h"
#include "engine/Engine_Impl.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class RecordingGameLink : public IGuiGameLink
{
public:
    explicit RecordingGameLink(CGuiManager& gui) : manager(gui) {}
    CBaseGui* FindGameGui(const std::string& name) override { return manager.FindControl(manager.currentScreen, name.c_str()); }
    void SendObjectEvent(int kind, const std::string& name) override { objectEvents.emplace_back(kind, name); }
    bool IsControlAllowed(CBaseGui* /*control*/) override { return allowed; }
    void NotifyTutorialButtonClick(CBaseGui* control) override { tutorialClicks.push_back(control ? control->uniqueName : std::string()); }
    void SetCurrentCursorByName(const std::string& cursorName) override { cursors.push_back(cursorName); }
    void ShowHintText(const std::string& text) override { hints.push_back(text); }

    CGuiManager& manager;
    bool allowed = true;
    std::vector<std::pair<int, std::string>> objectEvents;
    std::vector<std::string> tutorialClicks;
    std::vector<std::string> cursors;
    std::vector<std::string> hints;
};

// The control events 0 (pressed), 1 (clicked) and 4 (mouse over) of the controls watched.
class ControlEventLog
{
public:
    ~ControlEventLog() { g_EventDispatcher.RemoveListener(this); }
    void Watch(CBaseGui* control)
    {
        const uintptr_t source = reinterpret_cast<uintptr_t>(control);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 0, source, this, &Record<0>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 1, source, this, &Record<1>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 4, source, this, &Record<4>, false);
    }
    std::vector<int> Take() { return std::exchange(events, {}); }

private:
    template <int Id>
    static void Record(uintptr_t, void* listener)
    {
        static_cast<ControlEventLog*>(listener)->events.push_back(Id);
    }
    std::vector<int> events;
};

class ButtonScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resources = folder.Write("screen.res", "; nothing\n");
        driver.Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        SetGuiGameLink(&link);
    }
    void TearDown() override
    {
        SetGuiGameLink(nullptr);
        manager.ReleaseCurrentScreen();
        manager.currentScreen = -1;
        g_ModalDialogs.clear();
        driver.Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
    }

    // Reads the controls onto screen `index` and makes it current; one frame runs.
    void Load(int index, const std::string& ctrls)
    {
        const std::string path = folder.Write("layout" + std::to_string(loads++) + ".xml",
                                              "<?xml version=\"1.0\"?>\n<gui name=\"T\"><Resources>" + resources +
                                                  "</Resources><pos x=\"0\" y=\"0\"/><ctrls>" + ctrls + "</ctrls></gui>\n");
        manager.currentScreen = index; // current while its controls are initialised
        ASSERT_TRUE(manager.LoadInterfaceFile(index, path.c_str()));
        driver.MoveMouse(1000, 700);
        driver.Frame();
    }
    template <class T>
    T* Find(const char* name)
    {
        T* control = dynamic_cast<T*>(manager.FindControl(manager.currentScreen, name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // The lines the engine log gained since the last call.
    std::string NewLog()
    {
        const std::string log = ScratchFolder::Read(folder.File("engine.log"));
        const std::string fresh = log.substr(std::min(logSeen, log.size()));
        logSeen = log.size();
        return fresh;
    }

    ScratchFolder folder;
    std::string resources;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
    RecordingGameLink link{manager};
    ControlEventLog events;
    int loads = 0;
    size_t logSeen = 0;
};
