// The object-action field: when its objects count as done, how a moving object holds back the
// field's end while a mini window is open, and its win with and without a find list.
#include "games/framework/CObjectActionGame.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace object_action_game_test {

namespace
{
// An object that says itself busy (a cross-fade running) while the test says so.
class StillObject : public CWorldObject
{
public:
    // Draws nothing and notes the alpha in force at each call, which the object's alpha after the
    // frame could not show.
    void Render() override { drawnAlpha.push_back(alpha); }
    bool HitTest(float, float) override { return false; }
    bool IsBusy() override { return busy; }
    bool busy = false;
    std::vector<float> drawnAlpha;
};

// Holds two games, each with its own description, so that objects can be put in the tested game's
// field or in the other's. The registry and the two globals outlive a test, so TearDown has to
// empty them.
class ObjectActionGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 4;
        desc.game_type = 18;
        game.m_Desc = &desc;
        windowDesc.n = 9;
        window.m_Desc = &windowDesc;
    }
    void TearDown() override
    {
        // This global and the dialog list hold plain pointers to objects of the test, so they are
        // cleared before the next test can follow them.
        g_AddlyGame = nullptr;
        g_ModalDialogs.clear();
        // Runs while the fixture's members still exist, so the descriptions the objects point to
        // are still there when the registry lets go of them.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // The owner decides whose objects these are: the same rectangle serves both games.
    TObjectField* Field(CBaseGame* owner)
    {
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        return g_WorldObjectRegistry.AddField(rect, owner);
    }

    // An object of `states` states standing in state `state`, in the field.
    StillObject* Place(TObjectField* field, const std::string& name, int states, int state, bool decorate = false)
    {
        // Each description is allocated on its own, so its address stays valid when the vector
        // grows and later objects are placed.
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* made = descs.back().get();
        made->name = name;
        made->type = name;
        made->decorate = decorate;
        made->states.resize(static_cast<size_t>(states));
        auto* object = new StillObject();
        object->desc = made;
        object->Init(made);
        // Set after Init, so the state the test asks for is the one that stands. States count from
        // 0: the last of 3 is 2.
        object->currentState = state;
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    // Updates the tested game alone, so a change to an object reaches the game's result at the
    // next Frame.
    void Frame() { game.Update(0.04f); }

    GuiFrameDriver driver{g_GuiManager};
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    TGame desc;
    TGame windowDesc;
    CObjectActionGame game;
    CBaseGame window; // the game of an open mini window
};

TEST_F(ObjectActionGameTest, ObjectsCountAsDoneInTheirLastStateUnlessTheyAreDecorationsOrOfAnotherGame)
{
    struct Case
    {
        const char* name;
        int states;
        int state;
        bool decorate;
        bool otherGame;
        bool done;
    };
    // An object is done at index states - 1. Decorations, objects without states and those of
    // another game's field must not hold the game back.
    const Case cases[] = {
        {"short of its last state", 3, 1, false, false, false},
        {"in its last state", 3, 2, false, false, true},
        {"a decoration short of it", 3, 0, true, false, true},
        {"without states", 0, 0, false, false, true},
        {"of another game's field", 3, 0, false, true, true},
    };
    EXPECT_TRUE(game.AllObjectsInLastState()) << "a field without objects";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Place(Field(c.otherGame ? &window : &game), c.name, c.states, c.state, c.decorate);
        EXPECT_EQ(game.AllObjectsInLastState(), c.done);
        // Each case needs the field to itself, as an unfinished object left from the row before
        // would make the next one fail.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }
}

// A lamp of the field is lit; another object (the scene's under the window) is still fading.
TEST_F(ObjectActionGameTest, AMovingObjectHoldsBackTheFieldOnlyWhileAMiniWindowGameOfMostTypesIsOpen)
{
    struct Case
    {
        const char* name;
        bool windowOpen;
        int windowType;
        bool done;
    };
    // One game runs through all rows. The second expects false after the first ended true, so
    // being finished is worked out anew at each update and does not stick.
    const Case cases[] = {
        {"no mini window", false, 0, true},
        {"a picture puzzle in the window", true, 5, false},
        {"a jigsaw in the window", true, 19, true},
        {"type 28 in the window", true, 28, true},
    };
    Place(Field(&game), "lamp", 2, 1);
    // Already in its last state and in the other game's field, so only its busy flag can make a
    // difference.
    StillObject* fading = Place(Field(&window), "exhibit", 2, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        windowDesc.game_type = c.windowType;
        g_AddlyGame = c.windowOpen ? &window : nullptr;
        fading->busy = true;
        Frame();
        EXPECT_EQ(game.IsFinished(), c.done);
        // At rest, nothing holds the field back.
        fading->busy = false;
        Frame();
        EXPECT_TRUE(game.IsFinished());
    }
}

TEST_F(ObjectActionGameTest, AFieldWhoseSceneAsksForNothingIsWonOnceEveryObjectIsInItsLastState)
{
    // No find list is set, so the win depends on the states alone; 1 is one short of the last
    // state.
    StillObject* lamp = Place(Field(&game), "lamp", 3, 1);
    Frame();
    EXPECT_FALSE(game.IsWon());
    EXPECT_FALSE(game.IsFinished());
    lamp->currentState = 2;
    Frame();
    EXPECT_TRUE(game.IsFinished());
    EXPECT_TRUE(game.IsWon()) << "finished, yet never won: the controller would wait for ever";
}

TEST_F(ObjectActionGameTest, AFieldWithAFindIsWonOnlyOnceTheFindIsTaken)
{
    TObjectField* field = Field(&game);
    Place(field, "lamp", 2, 1);
    // With a single state the key is in its last state from the start, and so is the lamp. Only
    // the untaken find can hold back the win.
    StillObject* key = Place(field, "key", 1, 0);
    game.CBaseGame::m_FindList = {{"key", 1}};
    Frame();
    EXPECT_FALSE(game.IsWon());
    EXPECT_FALSE(game.IsFinished());
    ASSERT_TRUE(game.OnObjectFound(key, true, nullptr, false));
    // No Frame runs in between: taking the last find has to count within the call itself.
    EXPECT_TRUE(game.IsWon());
}

TEST_F(ObjectActionGameTest, NothingAdvancesWhileAModalDialogIsOpen)
{
    StillObject* lamp = Place(Field(&game), "lamp", 2, 0);
    Frame();
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    // The lamp reaches its last state while the dialog is open. The update must not notice it
    // until the first Frame after the dialog list is emptied.
    lamp->currentState = 1;
    Frame();
    EXPECT_FALSE(game.IsFinished());
    g_ModalDialogs.clear();
    Frame();
    EXPECT_TRUE(game.IsFinished());
}

// The field's objects drawn once more over the scene fade with the game's window and keep their
// own alpha afterwards.
TEST_F(ObjectActionGameTest, TheExtraObjectPassFadesWithTheWindow)
{
    StillObject* lamp = Place(Field(&game), "lamp", 2, 0);
    lamp->alpha = 255.0f;
    for (const float windowAlpha : {255.0f, 90.0f}) {
        // Without this the 255 noted in the first round would still be the maximum when 90 is
        // expected.
        lamp->drawnAlpha.clear();
        game.m_Alpha = windowAlpha;
        game.Render();
        ASSERT_FALSE(lamp->drawnAlpha.empty());
        // The maximum covers every pass: none may draw the lamp stronger than the window, and at
        // least one must draw it at exactly the window's alpha.
        EXPECT_EQ(*std::max_element(lamp->drawnAlpha.begin(), lamp->drawnAlpha.end()), windowAlpha);
        // The fade is applied for the drawing only; if it stayed on the object, repeated frames
        // would build on the faded value.
        EXPECT_EQ(lamp->alpha, 255.0f);
    }
}

} // namespace
} // namespace object_action_game_test
