// The extras screen tests' common ground: the shared engine on the null window with a current
// profile "Ann", the control classes of the upper layers, a resource script of sprites of known
// sizes ("spt_a" 64 x 64 ... "spt_wide" 400 x 100), the main-menu screen built from a layout of
// the controls under test, and the current profile's extras groups set directly.
#pragma once

#include "app/UpperControlClasses.h"
#include "extras/CExtrasManager.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class ExtrasScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("extras_screen_tests");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        profile = sandbox.ann;
        savedGroups = g_ExtrasManager.GetStateGroups();
        g_ExtrasManager.GetStateGroups().clear();
        sprites = sandbox.folder.Write("sprites.res",
                                       "Texture \"tex_a\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                                       "Sprite \"spt_a\" { texture = \"tex_a\" rect = 0, 0, 64, 64 }\n"
                                       "Sprite \"spt_b\" { texture = \"tex_a\" rect = 64, 0, 64, 64 }\n"
                                       "Sprite \"spt_c\" { texture = \"tex_a\" rect = 128, 0, 64, 64 }\n"
                                       "Sprite \"spt_off\" { texture = \"tex_a\" rect = 192, 0, 64, 64 }\n"
                                       "Sprite \"spt_wide\" { texture = \"tex_a\" rect = 0, 100, 400, 100 }\n"
                                       "Sprite \"spt_tall\" { texture = \"tex_a\" rect = 0, 200, 100, 400 }\n");
    }
    void TearDown() override
    {
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        g_ExtrasManager.GetStateGroups() = savedGroups;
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
    static std::string Button(const char* name, int id, int x, int y, const std::string& extra = "")
    {
        return Ctrl("Button", name, id, x, y, 32, 32, "<sprites><spt>spt_a</spt></sprites>" + extra);
    }
    std::string Inner(const std::string& name, const std::string& ctrls)
    {
        return sandbox.folder.Write(name + ".xml", Head() + "<ctrls>" + ctrls + "</ctrls></gui>\n");
    }
    std::string Head()
    {
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + sprites + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }
    // A control of a class with its own child screen, at (0, 0) of the screen.
    std::string Owner(const char* cls, const char* type, const char* name, const std::string& inner,
                      const std::string& params)
    {
        return std::string("<ctrl><class_name>") + cls + "</class_name><type>" + type + "</type><name>" + name +
               "</name><pos x=\"0\" y=\"0\"/><size x=\"1024\" y=\"768\"/>" +
               (std::string(type) == "Dialog" ? "<visible>0</visible><enable>0</enable>" : "") + "<ext_path>" +
               inner + "</ext_path><fade_to_blackscreen>0</fade_to_blackscreen>" + params + "</ctrl>";
    }
    // The main-menu screen made current from the ctrl texts.
    void LoadScreen(const std::string& ctrls)
    {
        const std::string layout = sandbox.folder.Write("screen.xml", Head() + "<ctrls>" + ctrls + "</ctrls></gui>\n");
        g_GuiManager.currentScreen = 1;
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(1, layout.c_str()));
    }
    template <class T>
    T* Find(const char* name)
    {
        return dynamic_cast<T*>(g_GuiManager.FindControl(1, name));
    }

    // An element: its id, opened flag and pictures; parameters as name, value pairs.
    static TExtraElement Element(int id, bool opened, const std::string& spt = "spt_a",
                                 const std::map<std::string, std::string>& params = {})
    {
        TExtraElement element;
        element.id = id;
        element.opened = opened;
        element.spt_name = spt;
        element.spt_name_disabled = "spt_off";
        for (const auto& [name, value] : params)
            element.params[name] = value;
        return element;
    }
    // The group of the kind in the current profile's extras (and in the definitions).
    TExtraGroup& SetGroup(int kind, bool enabled, std::vector<TExtraElement> elements)
    {
        TExtraGroup group;
        group.type = kind;
        group.enabled = enabled;
        group.disabled_image_spt_name = "spt_off";
        group.enabled_image_spt_name = "spt_c";
        group.elements = std::move(elements);
        g_ExtrasManager.GetStateGroups()[kind] = group;
        return g_ExtrasManager.GetStateGroups()[kind];
    }

    ProfileSandbox sandbox;
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    CProfile* profile = nullptr;
    std::string sprites;
    std::map<int, TExtraGroup> savedGroups;
};
