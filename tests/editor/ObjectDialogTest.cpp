// The object dialog's editing over one object: Cancel puts back what the dialog began with and
// keeps the object's own description, OK keeps the edits, and adding and deleting states keeps
// the current state inside the list.
#include "editor/CEditor.h"
#include "editor/CObjectEditSession.h"
#include "editor/PropertyRows.h"

#include "support/MovieDeclarations.h"
#include "support/ScratchFolder.h"

#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace object_dialog_test {

namespace
{
// The least object that can stand in a field: it draws nothing and no point hits it, so the tests
// choose it through Select and never by a click.
class Plate : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

class ObjectDialogTest : public ::testing::Test
{
protected:
    // Sets the baseline that the expected values below repeat: name "lamp", layer 2, sprites spt_0
    // to spt_2, position (40, 50) and current state 2. The states are filled before Init receives
    // the description, and the object is in the editor's field before it is selected.
    void SetUp() override
    {
        CSceneWorldLink::Install();
        editor = std::make_unique<CEditor>();
        editor->SetDescription(&game);
        editor->Init();
        desc.name = "lamp";
        desc.layer = 2;
        desc.states.resize(3);
        for (size_t i = 0; i < desc.states.size(); ++i)
            desc.states[i].sprite = "spt_" + std::to_string(i);
        // The fixture never deletes this object itself; TearDown leaves it to the registry when
        // the fields are released.
        object = new Plate();
        object->desc = &desc;
        object->Init(&desc);
        object->SetPos(40, 50);
        object->layer = object->baseLayer = 2;
        ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(editor->Field(), object));
        object->SetCurrentState(2);
        editor->Select(object);
    }

    // Undoes SetUp from the inside out: the editor goes while its field and object still stand,
    // then the fields, and the world link last. game and desc are members, so they outlive all of
    // these steps.
    void TearDown() override
    {
        editor.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        CSceneWorldLink::Uninstall();
    }

    // The sprite name serves as a state's identity, so one comparison checks the count, the order
    // and the content of the list. A state that was just added shows up as an empty name.
    std::vector<std::string> Sprites() const
    {
        std::vector<std::string> names;
        for (const TStateHidingObjDesc& state : desc.states)
            names.push_back(state.sprite);
        return names;
    }

    TGame game;
    THidingObjectDesc desc;
    Plate* object = nullptr;
    std::unique_ptr<CEditor> editor;
};

TEST_F(ObjectDialogTest, CancelPutsBackPlacementStatesAndLayersIntoTheObjectsOwnDescription)
{
    editor->OpenObjectDialog();
    CObjectEditSession* session = editor->Session();
    ASSERT_NE(session, nullptr);
    object->SetPos(300, 310);
    object->layer = object->baseLayer = 9;
    desc.layer = 9;
    desc.name = "renamed";
    desc.states[1].sprite = "spt_new";
    // The list goes from spt_0, spt_new, spt_2 to spt_new, spt_2, and adding at 5, past the end,
    // makes it spt_new, spt_2 and a blank. The length is three again, so a restore that compared
    // sizes alone would miss the change.
    ASSERT_TRUE(session->DeleteState("0"));
    ASSERT_TRUE(session->AddState("5"));
    session->SetState(0);

    editor->CloseObjectDialog(false);
    EXPECT_FALSE(editor->IsObjectDialogOpen());
    // The checks on desc below mean something because of this one: the old values have to be
    // written back into the same record, not into a copy that the object is then pointed at.
    EXPECT_EQ(object->GetDesc(), &desc) << "the object must keep its own description";
    EXPECT_FLOAT_EQ(object->position.x, 40);
    EXPECT_FLOAT_EQ(object->position.y, 50);
    EXPECT_EQ(object->currentState, 2);
    EXPECT_EQ(object->layer, 2);
    EXPECT_EQ(object->baseLayer, 2);
    EXPECT_EQ(desc.layer, 2);
    EXPECT_EQ(desc.name, "lamp");
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"spt_0", "spt_1", "spt_2"}));
}

TEST_F(ObjectDialogTest, CancelGivesEveryStateALiveMovieOfItsRestoredName)
{
    ScratchFolder folder;
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"lid", "box"}));
    // The row of a state's key as the list shows it.
    const auto commit = [&](size_t stateIndex, const std::string& key, const std::string& text) {
        // Starts at -1 so that the description's own rows, which come before the first state
        // header, match no state index. The rows are built anew on every call, because deleting
        // and adding states leaves earlier rows out of date.
        int state = -1;
        for (const TPropertyRow& row : BuildPropertyRows(desc, {}))
        {
            if (row.kind == PropertyKind::StateHeader)
                ++state;
            else if (state == static_cast<int>(stateIndex) && row.key == key)
                return CommitPropertyEdit(row, text, nullptr);
        }
        // A key with no row ends here, and the ASSERT_TRUE around the call then stops the test.
        return false;
    };
    // These two commits come before the dialog opens, so "lid" on state 0 and "box" on state 1
    // belong to what Cancel has to bring back.
    ASSERT_TRUE(commit(0, "movie", "lid"));
    ASSERT_TRUE(commit(1, "click_anim", "box"));

    editor->OpenObjectDialog();
    // The list lets state 0's movie go, and the first state is deleted, so the states move up.
    ASSERT_TRUE(commit(0, "movie", ""));
    // State 0 held the one reference, so clearing its name ended the movie itself. Putting the old
    // pointer back would therefore not do; Cancel has to obtain the movie again by name.
    EXPECT_EQ(g_MovieManager.FindMovie("lid"), nullptr);
    ASSERT_TRUE(editor->Session()->DeleteState("0"));
    ASSERT_TRUE(editor->Session()->AddState("9"));
    // After the deletion and the append, index 2 is the new state. It now holds "lid", so Cancel
    // meets a live movie whose one holder is about to be thrown away.
    ASSERT_TRUE(commit(2, "translate_movie", "lid"));
    editor->CloseObjectDialog(false);

    ASSERT_EQ(desc.states.size(), 3u);
    EXPECT_EQ(desc.states[0].movie, "lid");
    ASSERT_NE(desc.states[0].decorationMovie, nullptr);
    EXPECT_EQ(desc.states[0].decorationMovie, g_MovieManager.FindMovie("lid"));
    // One reference means that the discarded state gave up its hold and the restored state took
    // exactly one. A count of 2 would show a leaked hold.
    EXPECT_EQ(desc.states[0].decorationMovie->references, 1);
    EXPECT_EQ(desc.states[1].clickMovie, g_MovieManager.FindMovie("box"));
    EXPECT_EQ(desc.states[1].clickMovie->references, 1);
    EXPECT_EQ(desc.states[2].translateMovieLive, nullptr);

    // The manager is global and the fixture's TearDown does not touch it, so the movies are ended
    // here. The pointers in desc are cleared straight after, because they would otherwise name
    // destroyed movies during the teardown.
    g_MovieManager.DestroyAll();
    for (TStateHidingObjDesc& state : desc.states)
        state.decorationMovie = state.clickMovie = nullptr;
    g_MovieManager.LoadDeclarationsFrom(folder.Write("none.xml", "<Movies><Movies_array/></Movies>").c_str());
}

TEST_F(ObjectDialogTest, OkKeepsTheEdits)
{
    editor->OpenObjectDialog();
    desc.name = "renamed";
    object->SetPos(7, 8);
    editor->CloseObjectDialog(true);
    EXPECT_EQ(desc.name, "renamed");
    EXPECT_FLOAT_EQ(object->position.x, 7);
    // A second open begins from the edited object.
    editor->OpenObjectDialog();
    // Cancel has to return to x = 7, the value kept by OK, and not to the 40 of SetUp: what Cancel
    // restores is taken at each opening, not once per object.
    object->SetPos(1, 1);
    editor->CloseObjectDialog(false);
    EXPECT_FLOAT_EQ(object->position.x, 7);
}

TEST_F(ObjectDialogTest, StatesAreAddedAndDeletedByTheIndexField)
{
    struct Case
    {
        const char* what;
        bool add;
        const char* index;
        bool changed;
        std::vector<std::string> sprites;
        int current; // the object stood in state 2
    };
    // The index is typed text. A blank is refused, while "x" reads as 0. Adding at 17 appends, but
    // deleting at 3, one past the end, is refused, and -1 deletes the first state. Adding leaves
    // the current index at 2 even when the states move up, so after an insert at 0 the object
    // stands in spt_1. Deleting index 1 moves it from 2 to 1, which is still spt_2.
    const Case cases[] = {
        {"add with a blank index", true, " ", false, {"spt_0", "spt_1", "spt_2"}, 2},
        {"add before the first", true, "0", true, {"", "spt_0", "spt_1", "spt_2"}, 2},
        {"add past the end appends", true, "17", true, {"spt_0", "spt_1", "spt_2", ""}, 2},
        {"add with text reads 0", true, "x", true, {"", "spt_0", "spt_1", "spt_2"}, 2},
        {"delete the middle", false, "1", true, {"spt_0", "spt_2"}, 1},
        {"delete the current last", false, "2", true, {"spt_0", "spt_1"}, 1},
        {"delete past the end", false, "3", false, {"spt_0", "spt_1", "spt_2"}, 2},
        {"delete a negative index", false, "-1", true, {"spt_1", "spt_2"}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case changes the list, so all three states are made fresh and the current state is
        // set back before the session is built over the object.
        desc.states.resize(3);
        for (size_t i = 0; i < 3; ++i)
            desc.states[i] = TStateHidingObjDesc(), desc.states[i].sprite = "spt_" + std::to_string(i);
        object->currentState = 2;
        CObjectEditSession session(*object, editor->PlaceholderSprite());
        EXPECT_EQ(c.add ? session.AddState(c.index) : session.DeleteState(c.index), c.changed);
        EXPECT_EQ(Sprites(), c.sprites);
        EXPECT_EQ(object->currentState, c.current);
        if (c.add && c.changed)
        {
            // Of the cases that add a state, "17" appends at index 3 and the others insert at 0.
            // The new state has no sprite name, yet it already carries the editor's placeholder
            // sprite.
            const size_t made = std::string(c.index) == "17" ? 3 : 0;
            EXPECT_EQ(desc.states[made].loadedSprite, editor->PlaceholderSprite());
        }
    }
}

TEST_F(ObjectDialogTest, TheLastStateStaysAndTheSpinnerStaysInRange)
{
    CObjectEditSession session(*object, nullptr);
    EXPECT_TRUE(session.DeleteState("0"));
    EXPECT_TRUE(session.DeleteState("0"));
    EXPECT_FALSE(session.DeleteState("0")) << "the only state must stay";
    EXPECT_EQ(session.StateCount(), 1);
    EXPECT_EQ(object->currentState, 0);
    // One state is left, so index 5 is out of range and 0 is the one index that the object may
    // stand in.
    session.SetState(5);
    EXPECT_EQ(object->currentState, 0);
}

TEST_F(ObjectDialogTest, TheDialogOpensOnlyOverASelectionAndCloseWithTheObjectGone)
{
    editor->Select(nullptr);
    editor->OpenObjectDialog();
    EXPECT_FALSE(editor->IsObjectDialogOpen());
    editor->Select(object);
    editor->OpenObjectDialog();
    ASSERT_TRUE(editor->IsObjectDialogOpen());
    g_WorldObjectRegistry.RemoveObject(object);
    // The editor learns of the removal during its next input step, and an empty input is enough
    // for that. The object pointer is not used again after RemoveObject.
    editor->ApplyInput(TEditorInput());
    EXPECT_FALSE(editor->IsObjectDialogOpen());
    EXPECT_EQ(editor->GetSelected(), nullptr);
}
} // namespace
} // namespace object_dialog_test
