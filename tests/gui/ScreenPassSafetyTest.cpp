// A screen's update and input passes while a control's own handler deletes controls (itself
// included), adds one, empties the screen or deletes the screen: the pass never reaches a
// deleted control (AddressSanitizer would report it) and goes on with the controls that remain.
#include "gui/CBaseGui.h"
#include "gui/CInterface.h"
#include "gui/GuiLiveness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace screen_pass_safety_test {

namespace
{
class ActingControl : public CBaseGui
{
public:
    ActingControl(std::vector<std::string>* log, const std::string& label) : m_Log(log)
    {
        name = label;
        visible = true;
        enabled = true;
    }
    void UpdateInput(float) override { Act(); }
    void Update(float) override { Act(); }

    std::function<void()> action;

private:
    void Act()
    {
        m_Log->push_back(name);
        if (action)
        {
            // The action may delete this control: nothing of it is touched afterwards.
            const std::function<void()> run = action;
            run();
        }
    }
    std::vector<std::string>* m_Log;
};

void Remove(CInterface* screen, CBaseGui* control)
{
    screen->controls.erase(std::remove(screen->controls.begin(), screen->controls.end(), control),
                           screen->controls.end());
    delete control;
}
} // namespace

TEST(ScreenPassSafetyTest, AHandlerThatChangesTheScreenNeverLeavesThePassOnFreedMemory)
{
    struct Case
    {
        const char* name;
        // What the second of three controls does in its handler.
        std::function<void(CInterface*, std::vector<ActingControl*>&, std::vector<std::string>*)> act;
        std::vector<std::string> reached; // the controls whose handler ran, in order
        bool screenDeleted;
    };
    const Case cases[] = {
        {"deletes itself", [](CInterface* s, auto& c, auto*) { Remove(s, c[1]); }, {"a", "b", "c"}, false},
        {"deletes the next", [](CInterface* s, auto& c, auto*) { Remove(s, c[2]); }, {"a", "b"}, false},
        {"deletes the one before", [](CInterface* s, auto& c, auto*) { Remove(s, c[0]); }, {"a", "b", "c"}, false},
        {"adds one", [](CInterface* s, auto&, auto* log) { s->controls.insert(s->controls.begin(), new ActingControl(log, "new")); },
         {"a", "b", "c"}, false},
        {"empties the screen", [](CInterface* s, auto&, auto*) { s->Release(true); }, {"a", "b"}, false},
        {"deletes the screen",
         [](CInterface* s, auto&, auto*) {
             s->Release(true);
             delete s;
         },
         {"a", "b"}, true},
    };
    for (const Case& c : cases)
    {
        for (bool input : {true, false})
        {
            SCOPED_TRACE(std::string(c.name) + (input ? " (input)" : " (update)"));
            std::vector<std::string> log;
            auto* screen = new CInterface();
            std::vector<ActingControl*> controls;
            for (const char* label : {"a", "b", "c"})
            {
                controls.push_back(new ActingControl(&log, label));
                screen->controls.push_back(controls.back());
            }
            controls[1]->action = [&, screen] {
                controls[1]->action = nullptr;
                c.act(screen, controls, &log);
            };
            if (input)
                screen->UpdateInput(0.016f);
            else
                screen->Update(0.016f);
            EXPECT_EQ(log, c.reached);
            EXPECT_EQ(WasScreenDestroyed(screen), c.screenDeleted);
            if (!c.screenDeleted)
            {
                screen->Release(true);
                delete screen;
            }
        }
    }
}

TEST(ScreenPassSafetyTest, AControlIsLiveFromItsMakingToItsDeletion)
{
    auto* control = new CBaseGui();
    EXPECT_TRUE(IsLiveControl(control));
    auto* copy = new CBaseGui(*control);
    EXPECT_TRUE(IsLiveControl(copy));
    delete control;
    EXPECT_FALSE(IsLiveControl(control));
    EXPECT_TRUE(IsLiveControl(copy));
    delete copy;
    EXPECT_FALSE(IsLiveControl(nullptr));
}

} // namespace screen_pass_safety_test
