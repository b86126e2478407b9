// The laboratory, rename, bonus-chapter and palette tests: whole GUI frames on the null window,
// a current profile "Ann" in a scratch folder, the upper control classes (with the journal
// dialogs' link), small pictures as the main resources, and layouts written to the scratch
// folder and loaded as one screen.
#pragma once

#include "app/UpperControlClasses.h"
#include "data/TGameParams.h"
#include "engine/Engine_Impl.h"
#include "gui/CGuiManager.h"
#include "platform/NullGfxDevice.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MenuShopTest : public ::testing::Test
{
protected:
    // The profile comes first, then the driver with its device, then the control classes and last
    // the resources. Screens are loaded later by the tests, once all of these are in place.
    void SetUp() override
    {
        sandbox.Enter("menu_shop_tests");
        // Only the player of the test.
        for (auto it = g_ProfileManager.m_Profiles.begin(); it != g_ProfileManager.m_Profiles.end();)
            it = it->first == L"Ann" ? std::next(it) : g_ProfileManager.m_Profiles.erase(it);
        // Chosen after the loop above, so the current profile is one that is still in the map.
        g_ProfileManager.SetCurrentProfile(L"Ann");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        // A 64 x 64 star (opaque in its middle, clear in its corners) and the opaque menu picture.
        sprites = "Texture \"tex_back\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                  "Texture \"tex_star\" { filename = \"Data/Textures/notice_star.png\" }\n"
                  "Sprite \"spt_a\" { texture = \"tex_back\" rect = 0, 0, 64, 64 }\n"
                  "Sprite \"spt_back_lab\" { texture = \"tex_back\" rect = 0, 0, 1024, 768 }\n"
                  "Sprite \"spt_star\" { texture = \"tex_star\" rect = 0, 0, 64, 64 }\n"
                  "Sprite \"spt_big_back\" { texture = \"tex_back\" rect = 0, 0, 400, 300 }\n";
        // The text has to be a real file, because both the resource manager and the layouts' heads
        // refer to it by path.
        const std::string main = sandbox.folder.Write("main.res", sprites);
        savedResources = g_MainResources;
        resources = std::make_unique<CResourceManager>(main.c_str());
        g_MainResources = resources.get();
    }
    // Screen and dialogs go while their classes, resources and driver still exist. The global
    // resource pointer is put back before the test's manager is destroyed, so it does not point at
    // a dead object in between.
    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(this);
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        UninstallUpperControlClasses();
        g_MainResources = savedResources;
        resources.reset();
        driver.reset();
        sandbox.Leave();
    }

    // Looked up on each call, so no pointer into the profile map is kept.
    CProfile* Ann() { return g_ProfileManager.FindProfile(L"Ann"); }

    // Names and extra text are pasted in without escaping, so they must already be valid XML. The
    // extra elements come last in the control.
    static std::string Ctrl(const char* type, const char* name, int id, int x, int y, int w, int h,
                            const std::string& extra = "")
    {
        return std::string("<ctrl><type>") + type + "</type><name>" + name + "</name><id>" + std::to_string(id) +
               "</id><pos x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/><size x=\"" +
               std::to_string(w) + "\" y=\"" + std::to_string(h) + "\"/>" + extra + "</ctrl>";
    }
    // The 64 x 64 size matches the region of spt_a.
    static std::string Button(const char* name, int id, int x, int y)
    {
        return Ctrl("Button", name, id, x, y, 64, 64, "<sprites><spt>spt_a</spt></sprites>");
    }
    // The file name here must stay the one SetUp() writes, or the layouts would refer to resources
    // that are not there.
    std::string Head() const
    {
        const std::string res = sandbox.folder.File("main.res");
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + res + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }
    // Returns the path of the written file, which is what Dialog() expects as its inner argument.
    // Two layouts on one screen need different names.
    std::string Layout(const std::string& name, const std::string& ctrls)
    {
        return sandbox.folder.Write(name + ".xml", Head() + "<ctrls>" + ctrls + "</ctrls></gui>\n");
    }
    // The inner argument is a path, not control text. The dialog starts hidden and disabled, so a
    // test has to open it, and the fade to black is switched off.
    static std::string Dialog(const char* cls, const char* name, const std::string& inner)
    {
        return std::string("<ctrl><class_name>") + cls + "</class_name><type>Dialog</type><name>" + name +
               "</name><pos x=\"0\" y=\"0\"/><size x=\"1024\" y=\"768\"/><visible>0</visible><enable>0</enable>"
               "<ext_path>" + inner + "</ext_path><fade_to_blackscreen>0</fade_to_blackscreen></ctrl>";
    }
    // One screen of the given controls, made current.
    void LoadScreen(int screen, const std::string& ctrls)
    {
        const std::string layout = sandbox.folder.Write("screen.xml", Head() + "<ctrls>" + ctrls + "</ctrls></gui>\n");
        g_GuiManager.currentScreen = screen;
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(screen, layout.c_str()));
    }
    // Gives null both when no control has that name and when the control is of another type, so
    // callers check the result.
    template <class T>
    T* Find(int screen, const char* name)
    {
        return dynamic_cast<T*>(g_GuiManager.FindControl(screen, name));
    }
    // Each frame advances 0.05 s, so Frames(2) covers a tenth of a second.
    void Frames(int count) { driver->Frames(count, 0.05f); }

    ProfileSandbox sandbox;
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    std::unique_ptr<CResourceManager> resources;
    // Borrowed from the global and only put back in TearDown(); the manager made for the test is
    // the one owned above.
    CResourceManager* savedResources = nullptr;
    std::string sprites;
};
