// The scene editor over a small field of boxes: selection by click, name and keys, dragging,
// the nudging and layer keys, deletion, object creation, renaming, the two modes, the status
// line and the player's cursor option.
#include "editor/CEditor.h"

#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/EngineKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace editor_test {

namespace
{
// A scene object with no picture, hit anywhere in a 100 x 100 square from its position. The right
// and bottom edges are exclusive, so a box at 100 takes 199 but not 200.
class Box : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

// The frame in which the button goes down: both leftDown and leftHeld are set. A later frame of
// the same drag sets leftHeld alone, and that difference is what tells a new grab from a continued
// one.
TEditorInput Click(float x, float y)
{
    TEditorInput input;
    input.mouse = engVector(x, y);
    input.leftDown = true;
    input.leftHeld = true;
    return input;
}

TEditorInput Keys(std::initializer_list<int> keys, bool shift = false)
{
    TEditorInput input;
    input.pressed = keys;
    input.shiftHeld = shift;
    return input;
}

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSceneWorldLink::Install();
        // The profile has to be current before the editor is made, because the editor switches off
        // the current profile's cursor option while it is open.
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.SetCurrentProfile(L"Ann");
        game.n = 1;
        editor = std::make_unique<CEditor>();
        editor->SetDescription(&game);
        editor->Init();
        ASSERT_NE(editor->Field(), nullptr);
    }

    void TearDown() override
    {
        // The editor goes first, while the field and the profile still exist: closing it writes
        // the cursor option back to the profile. The registry's Update then carries out pending
        // deletions, and the descriptions, being fixture members, outlive the objects that point
        // at them.
        editor.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        CSceneWorldLink::Uninstall();
    }

    // Puts a box straight into the editor's field, so it does not appear in CreatedObjects. The
    // description stays with the fixture, held by unique_ptr so that its address survives growth
    // of the vector; the box itself is left to the registry to delete.
    Box* Place(const std::string& name, float x, float y, int layer = 0, size_t states = 1)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* d = descs.back().get();
        d->name = name;
        d->layer = layer;
        // The number of states bounds what a test may pass to SetCurrentState: with 3 states the
        // last index is 2.
        d->states.resize(states);
        auto* box = new Box();
        box->desc = d;
        box->Init(d);
        box->SetPos(x, y);
        // The layer lives in the description, in layer and in baseLayer. They start equal here,
        // and the layer keys must keep them so.
        box->layer = box->baseLayer = layer;
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(editor->Field(), box));
        return box;
    }

    TGame game;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::unique_ptr<CEditor> editor;
};

TEST_F(EditorTest, AClickSelectsTheTopmostObjectAndDragsItByItsGrabOffset)
{
    Box* low = Place("low", 100, 100, 0);
    Box* high = Place("high", 150, 150, 3);
    // Both boxes cover this point, and layer 3 wins over layer 0. The grab offset is (160 - 150,
    // 170 - 150) = (10, 20).
    editor->ApplyInput(Click(160, 170));
    EXPECT_EQ(editor->GetSelected(), high);
    EXPECT_FLOAT_EQ(high->position.x, 150);

    // Held: the object follows the mouse, the grab point staying under it.
    TEditorInput drag;
    drag.mouse = engVector(200, 240);
    drag.leftHeld = true;
    editor->ApplyInput(drag);
    // The mouse at (200, 240) less the grab offset (10, 20) gives (190, 220).
    EXPECT_FLOAT_EQ(high->position.x, 190);
    EXPECT_FLOAT_EQ(high->position.y, 220);
    // Released: moving the mouse moves nothing.
    TEditorInput hover;
    hover.mouse = engVector(600, 600);
    editor->ApplyInput(hover);
    EXPECT_FLOAT_EQ(high->position.x, 190);

    // The dragged box now starts at (190, 220), so only the lower one is under this click.
    editor->ApplyInput(Click(110, 110));
    EXPECT_EQ(editor->GetSelected(), low);
    // A click on empty scene clears the selection, and the earlier grab must not carry the lower
    // box along.
    editor->ApplyInput(Click(900, 700));
    EXPECT_EQ(editor->GetSelected(), nullptr);
    EXPECT_FLOAT_EQ(low->position.x, 100);
}

TEST_F(EditorTest, EachKeyActsAloneInItsOrderOfPrecedence)
{
    // One row of input and what it should do to a box that starts at (300, 200) on layer 2: the
    // move, the layer afterwards, and whether the object dialog ends up open.
    struct Case
    {
        const char* what;
        std::vector<int> keys;
        bool shift;
        float dx, dy;
        int layer;
        bool dialog;
    };
    // An arrow moves 1 pixel, or 5 with shift. When several keys come down in one frame only one
    // acts, and it is not the order in the row that decides: "left wins over right" names VK_RIGHT
    // first.
    const Case cases[] = {
        {"left", {VK_LEFT}, false, -1, 0, 2, false},
        {"right with shift", {VK_RIGHT}, true, 5, 0, 2, false},
        {"up", {VK_UP}, false, 0, -1, 2, false},
        {"down with shift", {VK_DOWN}, true, 0, 5, 2, false},
        {"left wins over right", {VK_RIGHT, VK_LEFT}, false, -1, 0, 2, false},
        {"down wins over page up", {VK_PRIOR, VK_DOWN}, false, 0, 1, 2, false},
        {"page up", {VK_PRIOR}, false, 0, 0, 3, false},
        {"page down", {VK_NEXT}, false, 0, 0, 1, false},
        {"page up wins over page down", {VK_NEXT, VK_PRIOR}, false, 0, 0, 3, false},
        {"E opens the dialog and moves nothing", {'E', VK_PRIOR}, false, 0, 0, 2, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Boxes from earlier rows stay in the field at the same place. Selecting by pointer rather
        // than by a click keeps them from being picked instead.
        Box* box = Place("box", 300, 200, 2);
        editor->Select(box);
        // An open dialog keeps keys off the scene, so each row starts with it closed.
        editor->CloseObjectDialog(true);
        TEditorInput input;
        input.pressed.insert(c.keys.begin(), c.keys.end());
        input.shiftHeld = c.shift;
        editor->ApplyInput(input);
        EXPECT_FLOAT_EQ(box->position.x, 300 + c.dx);
        EXPECT_FLOAT_EQ(box->position.y, 200 + c.dy);
        EXPECT_EQ(box->desc->layer, c.layer);
        EXPECT_EQ(box->layer, c.layer);
        EXPECT_EQ(box->baseLayer, c.layer);
        EXPECT_EQ(editor->IsObjectDialogOpen(), c.dialog);
    }
}

TEST_F(EditorTest, NextAndFirstWalkTheFieldWithoutMovingAnything)
{
    Box* a = Place("a", 0, 0);
    Box* b = Place("b", 200, 0);
    Box* c = Place("c", 400, 0);
    TEditorInput s;
    // "S" acts when the key is released, while "N" below acts when it is pressed.
    s.released.insert('S');
    editor->ApplyInput(s);
    EXPECT_EQ(editor->GetSelected(), a);
    // "S" with a selection keeps it.
    editor->Select(c);
    editor->ApplyInput(s);
    EXPECT_EQ(editor->GetSelected(), c);
    // "N" wraps to the first.
    editor->ApplyInput(Keys({'N'}));
    EXPECT_EQ(editor->GetSelected(), a);
    editor->ApplyInput(Keys({'N'}));
    EXPECT_EQ(editor->GetSelected(), b);
    EXPECT_FLOAT_EQ(a->position.x, 0);
    EXPECT_FLOAT_EQ(b->position.x, 200);
    EXPECT_FLOAT_EQ(c->position.x, 400);
}

TEST_F(EditorTest, DeleteTakesTheSelectionOutOfTheSceneAndTheCreatedList)
{
    Place("kept", 0, 0);
    CWorldObject* made = editor->CreateObjectAt(engVector(500, 500));
    ASSERT_NE(made, nullptr);
    editor->ApplyInput(Keys({VK_DELETE})); // nothing selected: nothing happens
    // Two objects: the placed one and the created one, which is in the field as well as in the
    // created list.
    EXPECT_EQ(editor->Field()->m_Objects.size(), 2u);

    editor->Select(made);
    editor->ApplyInput(Keys({VK_DELETE}));
    EXPECT_EQ(editor->GetSelected(), nullptr);
    EXPECT_TRUE(editor->CreatedObjects().empty());
    EXPECT_EQ(editor->Field()->m_Objects.size(), 1u);
    // The object leaves the field at once but is destroyed only by this Update. The empty frame
    // after it makes the editor run with the object gone.
    g_WorldObjectRegistry.Update(0.0f);
    editor->ApplyInput(TEditorInput());
}

TEST_F(EditorTest, TheCreatedListForgetsObjectsTheRegistryDeletes)
{
    CWorldObject* made = editor->CreateObjectAt(engVector(10, 10));
    ASSERT_NE(made, nullptr);
    editor->Select(made);
    // Removed behind the editor's back while it is both selected and in the created list. The next
    // input must drop both pointers before the left key tries to move anything.
    g_WorldObjectRegistry.RemoveObject(made);
    g_WorldObjectRegistry.Update(0.0f); // destroyed now
    editor->ApplyInput(Keys({VK_LEFT}));
    EXPECT_TRUE(editor->CreatedObjects().empty());
    EXPECT_EQ(editor->GetSelected(), nullptr);
}

TEST_F(EditorTest, NewObjectsGetUniqueNamesAndStayUnselected)
{
    // The new number is one above the largest in use, so 4 leads to 5. A name whose ending is not
    // a number does not count.
    Place("New_Object_4", 0, 0);
    Place("New_Object_x", 0, 0);
    CWorldObject* first = editor->CreateObjectAt(engVector(320, 240));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "New_Object_5");
    EXPECT_FLOAT_EQ(first->position.x, 320);
    EXPECT_EQ(first->kind, 0);
    ASSERT_EQ(first->GetDesc()->states.size(), 1u);
    // A new object has one state showing the editor's placeholder, so there is something to see
    // before a sprite is chosen.
    EXPECT_EQ(first->GetDesc()->states[0].loadedSprite, editor->PlaceholderSprite());
    EXPECT_EQ(editor->GetSelected(), nullptr);

    // Deleting one does not bring its name back while a larger one is in use.
    CWorldObject* second = editor->CreateObjectAt(engVector(0, 0));
    editor->Select(first);
    editor->ApplyInput(Keys({VK_DELETE}));
    CWorldObject* third = editor->CreateObjectAt(engVector(0, 0));
    EXPECT_EQ(second->GetName(), "New_Object_6");
    // With 5 deleted, 6 is the largest left, so the gap is not filled.
    EXPECT_EQ(third->GetName(), "New_Object_7");
}

TEST_F(EditorTest, SelectionByNameTakesTheFirstOfNamesakes)
{
    Place("rope", 0, 0);
    Box* lamp = Place("lamp", 0, 0);
    Place("lamp", 0, 0);
    // The list is sorted and keeps duplicates, one entry for each object. Selecting by name goes
    // by field order instead, so the lamp placed first is taken.
    EXPECT_EQ(editor->ObjectNames(), (std::vector<std::string>{"lamp", "lamp", "rope"}));
    EXPECT_TRUE(editor->SelectByName("lamp"));
    EXPECT_EQ(editor->GetSelected(), lamp);
    EXPECT_FALSE(editor->SelectByName("anchor"));
    // A name that is not found leaves the selection as it was.
    EXPECT_EQ(editor->GetSelected(), lamp);
}

TEST_F(EditorTest, ARenameToANameAnotherObjectHasIsRefusedAndTheOldNameKept)
{
    Place("rope", 0, 0);
    Box* lamp = Place("lamp", 200, 0);
    THidingObjectDesc& desc = *lamp->GetDesc();

    EXPECT_FALSE(editor->RenameObject(desc, "rope"));
    EXPECT_EQ(desc.name, "lamp");
    EXPECT_EQ(editor->Message(), "Another object is already named \"rope\"; the name stays \"lamp\".");
    EXPECT_EQ(editor->ObjectNames(), (std::vector<std::string>{"lamp", "rope"}));
    EXPECT_TRUE(editor->SelectByName("lamp"));
    EXPECT_EQ(editor->GetSelected(), lamp);

    // Its own name again and a fresh name are taken.
    editor->ClearMessage();
    EXPECT_TRUE(editor->RenameObject(desc, "lamp"));
    EXPECT_TRUE(editor->RenameObject(desc, "Rope_2"));
    EXPECT_EQ(desc.name, "Rope_2");
    EXPECT_TRUE(editor->Message().empty());

    // Objects made from one description share its name: a rename of it meets only itself.
    auto* twin = new Box();
    // The names are read from the shared description, so a single rename changes both entries in
    // the list.
    twin->desc = &desc;
    twin->Init(&desc);
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(editor->Field(), twin));
    EXPECT_TRUE(editor->RenameObject(desc, "lantern"));
    EXPECT_EQ(editor->ObjectNames(), (std::vector<std::string>{"lantern", "lantern", "rope"}));
}

TEST_F(EditorTest, AnOpenObjectDialogKeepsClicksAndKeysOffTheScene)
{
    Box* box = Place("box", 100, 100);
    editor->Select(box);
    editor->OpenObjectDialog();
    ASSERT_TRUE(editor->IsObjectDialogOpen());
    // With the dialog closed this click on empty scene would clear the selection, and the keys
    // after it would move or delete the box.
    editor->ApplyInput(Click(700, 700));
    editor->ApplyInput(Keys({VK_LEFT, VK_DELETE}));
    EXPECT_EQ(editor->GetSelected(), box);
    EXPECT_FLOAT_EQ(box->position.x, 100);
    EXPECT_EQ(editor->Field()->m_Objects.size(), 1u);
}

TEST_F(EditorTest, GameModePlaysFromStateZeroAndStillOpensTheMenu)
{
    Box* box = Place("box", 100, 100, 0, 3);
    // A state other than 0, so that the reset on entering game mode can be seen.
    box->SetCurrentState(2);
    editor->Select(box);
    editor->RunCommand(kCmdModeGame, engVector());
    EXPECT_EQ(editor->GetMode(), EditorMode::Game);
    EXPECT_EQ(editor->GetSelected(), nullptr);
    EXPECT_EQ(box->currentState, 0);

    // One frame carries both a left click on the box and a right button release. In game mode the
    // click must not select, but the release still asks for the menu.
    TEditorInput input = Click(110, 110);
    input.rightUp = true;
    editor->ApplyInput(input);
    EXPECT_EQ(editor->GetSelected(), nullptr);
    EXPECT_TRUE(editor->TakeMenuRequest());
    // Taking the request also clears it, so the menu opens once for each right click.
    EXPECT_FALSE(editor->TakeMenuRequest());
    editor->Update(0.016f);
    EXPECT_FALSE(editor->IsFinished());
    EXPECT_FALSE(editor->IsWon());

    editor->RunCommand(kCmdModeEditor, engVector());
    editor->ApplyInput(Click(110, 110));
    EXPECT_EQ(editor->GetSelected(), box);
    // Returning to the editor does not bring back state 2, which the box had before play.
    EXPECT_EQ(box->currentState, 0);
}

TEST_F(EditorTest, TheStatusLineNamesTheSelection)
{
    EXPECT_EQ(editor->StatusText(), L"");
    Box* box = Place("rope", 12.4f, 99.6f, 4, 2);
    // Coordinates are rounded to the nearest whole number, not cut off: 12.4 shows as 12 and 99.6
    // as 100.
    box->SetCurrentState(1);
    editor->Select(box);
    EXPECT_EQ(editor->StatusText(), L"Name : rope Position: x=12 y=100 State=1 Layer=4");
}

TEST_F(EditorTest, ThePlayersCursorOptionComesBackWhenTheEditorCloses)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->m_Settings.custom_cursor);
    // Closes the editor before TearDown does, so the profile can still be looked at; the later
    // reset then finds nothing to close.
    editor.reset();
    EXPECT_TRUE(profile->m_Settings.custom_cursor);
}
} // namespace
} // namespace editor_test
