// The scene manager on the demo data: the main menu built at once and after the wait,
// the scene-created event with its type, the types that build nothing, and the menu's
// screen, background and element lists.
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/Engine.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "media/CAnimationManager.h"
#include "flow/CAuthorizeScene.h"
#include "scenes/CSceneManager.h"
#include "flow/SceneTypes.h"
#include "scenes/SceneGlobals.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scene_manager_test {

namespace
{
// The type argument of each scene-created event, in order. Its address also serves as the listener
// key when subscribing and removing.
std::vector<std::string> g_SceneEvents;

void OnSceneCreated(uintptr_t, void*)
{
    // The scene type arrives as text, so type 1 is "1". A null argument is stored as an empty
    // string, because a std::string must not be built from null.
    const char* type = g_EventDispatcher.GetArgument(0);
    g_SceneEvents.push_back(type ? type : "");
}

// Runs a manager of its own on the demo data, which is found by relative path, so the tests need
// the working folder that holds Data. Resources, animations, GUI and draw queue are globals, and
// TearDown puts them back for the next test.
class SceneManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // The main resources and the animation declarations are in place before a test asks for a
        // scene, since the menu is built from them.
        g_MainResources = new CResourceManager("Data/main.res");
        g_AnimationManager.LoadDeclarations();
        RegisterSceneTypes();
        // The menu as it is built after the first start: no start-up slides, the menu screen.
        g_MenuShownOnce = true;
        g_SceneEvents.clear();
        // The last argument false keeps the subscription across scene switches. With true it would
        // go with the next scene, and the second event of the deferred test would not be counted.
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 23, EVENT_ANY_SOURCE, &g_SceneEvents, OnSceneCreated, false);
    }
    void TearDown() override
    {
        // The scene goes first, while the resources and animations it was built from are still
        // there.
        manager.Release();
        g_EventDispatcher.RemoveListener(&g_SceneEvents);
        g_AnimationManager.UnloadAll();
        // The global background may still point at sprites of the menu, so it is emptied before
        // the main resources are deleted.
        g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, nullptr);
        g_SceneDrawQueue.background.SetTileTexture(nullptr);
        delete g_MainResources;
        g_MainResources = nullptr;
        g_GuiManager.currentScreen = -1;
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    CSceneManager manager;
};

TEST_F(SceneManagerTest, MainMenuIsBuiltAtOnceOnTheDemoData)
{
    // With true the scene is built before the call returns; with false the call returns null here
    // and Update does the work.
    CBaseScene* scene = manager.SetScene(1, true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(manager.GetSceneType(), 1);
    EXPECT_NE(dynamic_cast<CAuthorizeScene*>(scene), nullptr);
    ASSERT_EQ(g_SceneEvents.size(), 1u);
    EXPECT_EQ(g_SceneEvents[0], "1");

    EXPECT_EQ(g_GuiManager.currentScreen, 1);
    EXPECT_NE(g_GuiManager.FindControl(1, "Play"), nullptr);
    EXPECT_NE(g_GuiManager.FindControl(1, "Exit"), nullptr);
    EXPECT_NE(g_SceneDrawQueue.background.mainSprite, nullptr);
    EXPECT_NE(scene->m_Resources, nullptr);
    EXPECT_EQ(scene->m_Animations.size(), 2u); // the two sparkles of the demo list
    EXPECT_EQ(manager.GetGameControlCenter(), nullptr);

    // No values are checked here: the frames have to get through each render stage of a live menu.
    for (int frame = 0; frame < 5; ++frame)
    {
        manager.Update(0.02f);
        manager.RenderBase();
        manager.RenderBack();
        manager.RenderAfterGui();
        manager.RenderFront();
        manager.RenderOverlay();
        manager.RenderLast();
    }
    manager.Release();
    EXPECT_EQ(manager.GetScene(), nullptr);
    EXPECT_EQ(g_GuiManager.FindControl(1, "Play"), nullptr); // the screen went with the scene
}

TEST_F(SceneManagerTest, DeferredSwitchWaitsOneUpdateThenBuilds)
{
    // Nothing is built yet, so there is no scene to return. The first Update just ends the wait
    // and the second one builds.
    EXPECT_EQ(manager.SetScene(1, false), nullptr);
    EXPECT_EQ(manager.GetScene(), nullptr);
    manager.Update(0.02f); // the wait ends
    EXPECT_EQ(manager.GetScene(), nullptr);
    manager.Update(0.02f); // the build
    ASSERT_NE(manager.GetScene(), nullptr);
    EXPECT_EQ(g_SceneEvents.size(), 1u);

    // A second menu replaces the first.
    CBaseScene* first = manager.GetScene();
    // An immediate switch needs no Update in between, even with a scene already running, and sends
    // its own event, the second in the list.
    ASSERT_NE(manager.SetScene(1, true), nullptr);
    EXPECT_NE(manager.GetScene(), nullptr);
    (void)first;
    EXPECT_EQ(g_SceneEvents.size(), 2u);
}

TEST_F(SceneManagerTest, UnknownTypesBuildNothing)
{
    ASSERT_NE(manager.SetScene(1, true), nullptr);
    CBaseScene* menu = manager.GetScene();
    // Values on both sides of the scene types 1 to 4.
    for (int type : {0, 5, -1})
    {
        SCOPED_TRACE(type);
        // A refused switch returns the running scene and not null, so the result alone does not
        // tell that a switch took place.
        EXPECT_EQ(manager.SetScene(type, true), menu); // the current scene stays
        EXPECT_EQ(manager.GetSceneType(), 1);
    }
    EXPECT_EQ(g_SceneEvents.size(), 1u);
}

// There is no fixture, so no engine reference is taken and no resources are loaded here: each
// forwarder has to stop at the missing scene before it touches either.
TEST(SceneManagerNoScene, ForwardersDoNothingWithoutAScene)
{
    CSceneManager manager;
    manager.Update(0.1f);
    manager.UpdateLoading(0.1f);
    manager.RenderLoading();
    manager.RenderBase();
    manager.RenderBack();
    manager.RenderFront();
    manager.RenderLast();
    manager.OnDeviceLost();
    manager.OnDeviceRestored();
    manager.Release();
    EXPECT_EQ(manager.GetScene(), nullptr);
    EXPECT_EQ(manager.GetGameControlCenter(), nullptr);
}
} // namespace

} // namespace scene_manager_test
