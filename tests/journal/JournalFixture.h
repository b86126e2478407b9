// The journal tests' common ground: the shared engine on the null window with a current
// profile "Ann" in a scratch folder, the control classes of the upper layers, a resource script
// of opaque 64 x 64 sprites ("spt_a" ... "spt_d") and screen 2 built from a layout of dialogs
// whose children are given as ctrl texts.
#pragma once

#include "app/UpperControlClasses.h"
#include "journal/TNotebookHooks.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A test writes its control texts with Ctrl(), Inner() and Dialog(), hands them to LoadScreen()
// and fetches the built controls with Find(). The files go to the sandbox folder and every layout
// refers to the one sprite script written in SetUp(), so the helpers work only after it has run.
class JournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sandbox comes first, as its folder receives the sprite script and it supplies Ann.
        // The device and the control classes must be in place before a test loads a screen.
        sandbox.Enter("journal_tests");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        SetNotebookHooks(TNotebookHooks());
        profile = sandbox.ann;
        // Four neighbouring pieces of one texture at x 0, 64, 128 and 192: a sprite's regionX is
        // enough to tell which one it is.
        sprites = sandbox.folder.Write("sprites.res",
                                       "Texture \"tex_a\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                                       "Sprite \"spt_a\" { texture = \"tex_a\" rect = 0, 0, 64, 64 }\n"
                                       "Sprite \"spt_b\" { texture = \"tex_a\" rect = 64, 0, 64, 64 }\n"
                                       "Sprite \"spt_c\" { texture = \"tex_a\" rect = 128, 0, 64, 64 }\n"
                                       "Sprite \"spt_d\" { texture = \"tex_a\" rect = 192, 0, 64, 64 }\n");
    }
    void TearDown() override
    {
        // The screen goes first, while the engine, the control classes and the files its controls
        // came from still exist. The globals after it are reset so the next test starts with no
        // screen and no modal dialogs.
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        SetNotebookHooks(TNotebookHooks());
        UninstallUpperControlClasses();
        driver.reset();
        sandbox.Leave();
    }

    static std::string Ctrl(const char* type, const char* name, int id, int x, int y, int w, int h,
                            const std::string& extra = "")
    {
        return std::string("<ctrl><type>") + type + "</type><name>" + name + "</name><id>" + std::to_string(id) +
               "</id><pos x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/><size x=\"" +
               std::to_string(w) + "\" y=\"" + std::to_string(h) + "\"/>" + extra + "</ctrl>";
    }
    // Returns the path of the written file, which Dialog() puts into ext_path. The name is also
    // the file name, so a second call with the same name in one test overwrites the first.
    std::string Inner(const std::string& name, const std::string& ctrls)
    {
        return sandbox.folder.Write(name + ".xml", Head() + "<ctrls>" + ctrls + "</ctrls></gui>\n");
    }
    std::string Head()
    {
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + sprites + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }
    // The dialog starts hidden and disabled, so tests open it themselves. The default place (100,
    // 50) is what the screen coordinates in the tests are worked out from; params is raw text put
    // in before the closing tag.
    static std::string Dialog(const char* cls, const char* name, const std::string& inner, const std::string& params,
                              int x = 100, int y = 50)
    {
        return std::string("<ctrl><class_name>") + cls + "</class_name><type>Dialog</type><name>" + name +
               "</name><pos x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\"/><size x=\"640\" y=\"480\"/><visible>0</visible><enable>0</enable><ext_path>" + inner +
               "</ext_path><fade_to_blackscreen>0</fade_to_blackscreen>" + params + "</ctrl>";
    }
    // Screen 2 made current from the dialogs' ctrl texts.
    void LoadScreen(const std::string& dialogs)
    {
        const std::string layout = sandbox.folder.Write("screen.xml", Head() + "<ctrls>" + dialogs + "</ctrls></gui>\n");
        g_GuiManager.currentScreen = 2;
        // A failed ASSERT leaves just this helper, not the test, which is why tests check the
        // result of Find() as well.
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
    }
    template <class T>
    T* Find(const char* name)
    {
        return dynamic_cast<T*>(g_GuiManager.FindControl(2, name));
    }
    void SetCount(const std::string& resource, int count)
    {
        // The ":0" entry makes sure the resource exists before its count is set directly, so even
        // a count of 0 has a record behind it.
        profile->m_SaveLocation.AddResources(resource + ":0");
        profile->m_SaveLocation.FindResource(resource)->m_Count = count;
    }

    ProfileSandbox sandbox;
    // Declared before the driver and so destroyed after it, because the driver's engine is given
    // this device's address.
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    CProfile* profile = nullptr;
    std::string sprites;
};
