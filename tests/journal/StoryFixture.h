// The story dialogs' tests: whole GUI frames on the null window against a fake clock, a
// current profile "Ann" in a scratch folder, the upper control classes, screen 2 holding
// "dialog_dialogs" (its OK ends it, as in the game's layout), "comics_dialog" and
// "FinalDialog", a resource script of sprites and the close events of the dialogs counted.
#pragma once

#include "app/UpperControlClasses.h"
#include "journal/story/CComicsDialog.h"
#include "journal/story/CDialogsDialog.h"
#include "journal/story/CFinalDialog.h"
#include "gui/CGuiManager.h"
#include "data/TGameParams.h"
#include "shell/CEventDispatcher.h"
#include "shell/ScreenBlack.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// Builds the screen for a test from strings: small helpers return XML fragments or write them to
// scratch files, and LoadScreen joins these into a layout that the GUI manager loads. SetUp
// prepares the globals but loads no screen, so a test calls LoadScreen before it touches a dialog
// pointer. RunUntil then drives frames, and close events come back through OnClosed into a map
// read by Closes. The GUI manager, event dispatcher and black-screen values are global, so
// TearDown has to undo what a test left in them.
class StoryTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override
    {
        // Comes first because the resource script below is written into the sandbox's folder.
        sandbox.Enter("story_tests");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        // Write returns the path of the new file, so this member holds a path and not the script
        // itself; Head puts it between the Resources tags.
        sprites = sandbox.folder.Write("story.res",
                                       "Texture \"tex_a\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                                       "Sprite \"spt_a\" { texture = \"tex_a\" rect = 0, 0, 64, 64 }\n"
                                       "Sprite \"spt_portrait\" { texture = \"tex_a\" rect = 0, 0, 160, 200 }\n"
                                       "Sprite \"spt_page_1\" { texture = \"tex_a\" rect = 0, 0, 1024, 768 }\n"
                                       "Sprite \"spt_page_2\" { texture = \"tex_a\" rect = 0, 0, 1024, 768 }\n"
                                       "Sprite \"spt_page_3\" { texture = \"tex_a\" rect = 0, 0, 1024, 768 }\n");
        ScreenBlackAlpha = 0.0f;
        ConversationEnded = false;
        g_GameParams.delay_skip = 0.0f;
    }
    void TearDown() override
    {
        // The subscriptions hold a raw pointer to this fixture, so they go before it is destroyed.
        // The screen is then released while its control classes, the driver and the sandbox are
        // still in place.
        g_EventDispatcher.RemoveListener(this);
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        UninstallUpperControlClasses();
        driver.reset();
        sandbox.Leave();
        ScreenBlackAlpha = 0.0f;
        ConversationEnded = false;
    }

    // The extra text is raw XML placed just before the closing tag, so a caller can add any child
    // element; nothing is escaped.
    static std::string Ctrl(const char* type, const char* name, int id, int x, int y, int w, int h,
                            const std::string& extra = "")
    {
        return std::string("<ctrl><type>") + type + "</type><name>" + name + "</name><id>" + std::to_string(id) +
               "</id><pos x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/><size x=\"" +
               std::to_string(w) + "\" y=\"" + std::to_string(h) + "\"/>" + extra + "</ctrl>";
    }
    // Leaves the gui element open on purpose: the caller appends the controls and the closing tag.
    std::string Head() const
    {
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + sprites +
               "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }
    // Returns the path of the written file, which is what Dialog expects as its inner argument.
    std::string Layout(const std::string& name, const std::string& ctrls)
    {
        return sandbox.folder.Write(name + ".xml", Head() + "<ctrls>" + ctrls + "</ctrls></gui>\n");
    }
    // The dialog starts hidden and disabled, so a test has to open it. Its children come from the
    // file named in ext_path, not from this fragment.
    static std::string Dialog(const char* cls, const char* name, const std::string& inner, const std::string& extra = "")
    {
        return std::string("<ctrl><class_name>") + cls + "</class_name><type>Dialog</type><name>" + name +
               "</name><pos x=\"0\" y=\"0\"/><size x=\"1024\" y=\"768\"/><visible>0</visible><enable>0</enable>"
               "<ext_path>" + inner + "</ext_path><fade_to_blackscreen>0</fade_to_blackscreen>" + extra + "</ctrl>";
    }
    static std::string Button(const char* name, int id, int x, int y)
    {
        return Ctrl("Button", name, id, x, y, 64, 64, "<sprites><spt>spt_a</spt></sprites>");
    }
    // Screen 2 with the three dialogs; the comic's OK button only when asked for.
    void LoadScreen(bool comicsOk = false, bool conversationChildren = true)
    {
        // The inner layouts are written before the screen because their paths go into its text.
        // The conversation's ok_id of 3 matches the id of button_ok here; in the variant without
        // children, no control has that id.
        const std::string conversation =
            conversationChildren
                ? Layout("conversation", Ctrl("TextBox", "pers_text", 1, 300, 600, 400, 80) +
                                             Ctrl("TextBox", "all_text", 2, 100, 100, 800, 80) +
                                             Button("button_ok", 3, 900, 700) + Button("button_skip_to_next", 4, 800, 700))
                : Layout("conversation", Ctrl("BackGround", "panel", 1, 0, 0, 64, 64));
        const std::string comics = Layout("comics", comicsOk ? Button("button_ok", 1, 900, 700)
                                                             : Ctrl("BackGround", "panel", 1, 0, 0, 64, 64));
        const std::string final = Layout("final", Ctrl("BackGround", "MainImage", 1, 0, 0, 64, 64));
        const std::string layout =
            sandbox.folder.Write("screen.xml", Head() + "<ctrls>" + Dialog("CDialogsDialog", "dialog_dialogs", conversation, "<ok_id>3</ok_id>") +
                                                   Dialog("CComicsDialog", "comics_dialog", comics) +
                                                   Dialog("CFinalDialog", "FinalDialog", final) + "</ctrls></gui>\n");
        g_GuiManager.currentScreen = 2;
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with
        // null or unset dialog pointers.
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        // The cast gives null both for a missing control and for one built as another class, so
        // the checks below cover the class registration too.
        conversationDialog = dynamic_cast<CDialogsDialog*>(g_GuiManager.FindControl(2, "dialog_dialogs"));
        comicsDialog = dynamic_cast<CComicsDialog*>(g_GuiManager.FindControl(2, "comics_dialog"));
        finalDialog = dynamic_cast<CFinalDialog*>(g_GuiManager.FindControl(2, "FinalDialog"));
        ASSERT_NE(conversationDialog, nullptr);
        ASSERT_NE(comicsDialog, nullptr);
        ASSERT_NE(finalDialog, nullptr);
        // Each pointer is converted to CBaseGui before it becomes an integer, because OnClosed
        // turns that integer straight back into a CBaseGui pointer and the map is keyed by it.
        // Both events raise the same count.
        for (CBaseGui* dialog : {static_cast<CBaseGui*>(conversationDialog), static_cast<CBaseGui*>(comicsDialog),
                                 static_cast<CBaseGui*>(finalDialog)})
            for (int event : {8, 9})
                g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, event, reinterpret_cast<uintptr_t>(dialog), this,
                                            &StoryTest::OnClosed, false);
    }
    // Static, as the dispatcher hands the fixture back as an untyped pointer.
    static void OnClosed(uintptr_t source, void* listener)
    {
        ++static_cast<StoryTest*>(listener)->closes[reinterpret_cast<CBaseGui*>(source)];
    }
    // A dialog that never closed has no entry yet; the lookup adds one with 0.
    int Closes(CBaseGui* dialog) { return closes[dialog]; }

    // Frames of kFrame seconds until `done` holds or `seconds` have passed; the seconds used.
    template <class Done>
    float RunUntil(Done done, float seconds)
    {
        // The condition is tested before each frame, so one that already holds costs no frame and
        // returns 0. Time moves in whole frames and may overshoot: a limit of 0.12 runs three
        // frames and returns about 0.15.
        float t = 0.0f;
        while (!done() && t < seconds)
        {
            driver->Frame(kFrame);
            t += kFrame;
        }
        return t;
    }
    void Run(float seconds) { RunUntil([] { return false; }, seconds); }

    ProfileSandbox sandbox;
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    std::string sprites;
    // These three point to controls found in the GUI manager; the fixture never deletes them.
    CDialogsDialog* conversationDialog = nullptr;
    CComicsDialog* comicsDialog = nullptr;
    CFinalDialog* finalDialog = nullptr;
    std::map<CBaseGui*, int> closes;
};
