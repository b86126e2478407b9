// The editor's Dear ImGui windows driven without a window: a right click opens the menu where
// the mouse is, and its first item creates an object at that point; a dismissed menu changes
// nothing. The object dialog ends with its object, and keeps the keys from the scene while it
// has the focus.
#include "editor/CEditor.h"
#include "editor/CEditorSideWindows.h"
#include "editor/EditorWindows.h"

#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "platform/ImGuiSeam.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

namespace editor_windows_test {

namespace
{
class EditorWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSceneWorldLink::Install();
        editor = std::make_unique<CEditor>();
        editor->SetDescription(&game);
        editor->Init();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1024, 768);
        io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE; // as the SDL backend maps it
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override
    {
        ImGui::DestroyContext();
        editor.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        CSceneWorldLink::Uninstall();
    }

    void Frame(float x, float y, bool down)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        DrawEditorWindows();
        ImGui::Render();
    }

    // Whether the seam keeps the key's event from the scene; Dear ImGui sees the key as it
    // stands from the next frame on.
    bool KeyKept(SDL_Scancode key, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        ImGui::GetIO().KeysDown[key] = down;
        return ImGuiSeamKeepsEvent(&event);
    }

    // A selected object of the editor's own with its dialog open and drawn once.
    CWorldObject* EditedObject()
    {
        CWorldObject* object = editor->CreateObjectAt(engVector(100, 100));
        EXPECT_NE(object, nullptr);
        editor->Select(object);
        editor->OpenObjectDialog();
        Frame(900, 700, false);
        EXPECT_TRUE(editor->IsObjectDialogOpen());
        return object;
    }

    void RightClick(float x, float y)
    {
        TEditorInput input;
        input.mouse = engVector(x, y);
        input.rightUp = true;
        editor->ApplyInput(input);
        Frame(x, y, false);
        Frame(x, y, false);
    }

    TGame game;
    std::unique_ptr<CEditor> editor;
};

TEST_F(EditorWindowsTest, TheMenuOpensAtTheMouseAndItsFirstItemCreatesAnObjectThere)
{
    RightClick(300, 300);
    // The first item lies just inside the popup's corner.
    Frame(340, 314, false);
    Frame(340, 314, true);
    Frame(340, 314, false);
    ASSERT_EQ(editor->CreatedObjects().size(), 1u);
    EXPECT_FLOAT_EQ(editor->CreatedObjects()[0]->position.x, 300);
    EXPECT_FLOAT_EQ(editor->CreatedObjects()[0]->position.y, 300);
    EXPECT_EQ(editor->GetSelected(), nullptr);
}

TEST_F(EditorWindowsTest, AMenuDismissedElsewhereDoesNothing)
{
    RightClick(300, 300);
    Frame(900, 700, false);
    Frame(900, 700, true);
    Frame(900, 700, false);
    Frame(340, 314, true); // where the first item was
    Frame(340, 314, false);
    EXPECT_TRUE(editor->CreatedObjects().empty());
    EXPECT_EQ(editor->GetMode(), EditorMode::Editor);
}
TEST_F(EditorWindowsTest, IteratedObjectsAddedWhileTheListShowsThemAreShownFromTheNewList)
{
    CWorldObject* object = editor->CreateObjectAt(engVector(100, 100));
    ASSERT_NE(object, nullptr);
    std::vector<TActivateObj>& list = object->GetDesc()->states[0].iterated_objects;
    list = {TActivateObj{"gate", 1}, TActivateObj{"rope", 2}};
    editor->Select(object);
    editor->OpenObjectDialog();
    Frame(0, 0, false); // the list's rows now point into the entries
    EditorSideWindows().OpenIterate(&list);
    Frame(0, 0, false);
    ASSERT_NE(EditorSideWindows().Iterate(), nullptr);
    for (int i = 0; i < 40; ++i) // the entries move to new storage
        ASSERT_TRUE(EditorSideWindows().AddIterated("gate", std::to_string(i)));
    Frame(0, 0, false);
    Frame(0, 0, false);
    EXPECT_EQ(list.size(), 42u);

    // The side windows go with the object dialog.
    editor->CloseObjectDialog(true);
    Frame(0, 0, false);
    EXPECT_FALSE(EditorSideWindows().AnyOpen());
}

TEST_F(EditorWindowsTest, TheObjectDialogEndsWithAnObjectTheSceneTakesInGameMode)
{
    CWorldObject* object = EditedObject();
    ASSERT_NE(object, nullptr);
    // Game mode clears the selection; the dialog stays open over the playing scene.
    editor->RunCommand(kCmdModeGame, engVector());
    Frame(900, 700, false);
    ASSERT_TRUE(editor->IsObjectDialogOpen());

    g_WorldObjectRegistry.RemoveObject(object); // the scene takes it
    editor->Update(0.016f);
    g_WorldObjectRegistry.Update(0.0f); // and deletes it
    Frame(900, 700, false);             // nothing draws from the deleted object
    EXPECT_FALSE(editor->IsObjectDialogOpen());
    editor->CloseObjectDialog(false); // nothing to put back
    Frame(900, 700, false);
}

TEST_F(EditorWindowsTest, EscapeOnTheObjectDialogCancelsItAndGoesNoFurther)
{
    CWorldObject* object = EditedObject();
    ASSERT_NE(object, nullptr);
    object->SetPos(300, 310);

    // The dialog has the focus, though no box in it is being edited.
    EXPECT_TRUE(KeyKept(SDL_SCANCODE_ESCAPE, true)) << "Escape reached the scene, which leaves for the menu";
    Frame(900, 700, false);
    EXPECT_FALSE(editor->IsObjectDialogOpen()) << "Escape did not cancel the dialog";
    EXPECT_FLOAT_EQ(object->position.x, 100) << "Cancel put back the place";
    EXPECT_TRUE(KeyKept(SDL_SCANCODE_ESCAPE, false)) << "the release goes where the press went";
    Frame(900, 700, false);

    // With no window of the editor's in front the keys are the scene's again.
    EXPECT_FALSE(KeyKept(SDL_SCANCODE_ESCAPE, true));
    EXPECT_FALSE(KeyKept(SDL_SCANCODE_ESCAPE, false));
    Frame(900, 700, false);

    // A click on the scene beside an open dialog takes the focus from it.
    editor->Select(object);
    editor->OpenObjectDialog();
    Frame(900, 700, false);
    EXPECT_TRUE(KeyKept(SDL_SCANCODE_LEFT, true));
    EXPECT_TRUE(KeyKept(SDL_SCANCODE_LEFT, false));
    Frame(1000, 750, true);
    Frame(1000, 750, false);
    EXPECT_TRUE(editor->IsObjectDialogOpen());
    EXPECT_FALSE(KeyKept(SDL_SCANCODE_LEFT, true));
    EXPECT_FALSE(KeyKept(SDL_SCANCODE_LEFT, false));
}
} // namespace
} // namespace editor_windows_test
