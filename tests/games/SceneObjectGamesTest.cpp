// The two games played on the world objects of a scene:
// - the object-morphing scene: a carried object used on its target, by a table (its turn at the
//   window's ends and past them, the radius, a target in another state or of no type, a target
//   whose state has a mask), where the used object ends up, and End driving every object home;
// - the world-object puzzle: the toolbar panel hidden only by "FALSE", the win on the objects
//   (decorations and single states), the lose dialog that starts it over on a nonzero result
//   only, and no call into the game once it is gone.
#include "games/mini/scene/CMorphObjectGame.h"
#include "games/mini/scene/CObjectGame.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "engine/EngineKeys.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CEventDispatcher.h"

#include "games/framework/FrameworkFixture.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace scene_object_games_test {

namespace
{
// An object without pictures: hit tests and drawing are not what these games decide.
class PlainObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// One state: its action and its parameters.
struct TStateOf
{
    // Place copies these to the description's mode, mode_param, mode_param2 and mode_param4; a
    // third parameter has no slot here. For the morphing tests they mean the action, the type of
    // the target, the state the target must be in, and whether the used object stays where it was
    // dropped.
    std::string mode;
    std::string param;
    std::string param2;
    std::string param4;
};

// Base of both suites: it owns the object descriptions and the driven engine, while the objects
// themselves go to the global world object registry. That registry outlives a single test, so a
// test that leaves a field behind would hand its objects to the next one.
class SceneObjectGamesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The list holds plain pointers to dialogs that live on a test's stack. They are gone by
        // now when a test returned early, so the entries are dropped without being looked at.
        g_ModalDialogs.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    TObjectField* Field(CBaseGame* owner)
    {
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        return g_WorldObjectRegistry.AddField(rect, owner);
    }

    // An object of the given states in state `state`, at (x, y).
    PlainObject* Place(TObjectField* field, const std::string& name, const std::vector<TStateOf>& states, int state, float x = 0,
                       float y = 0, bool decorate = false)
    {
        // The object keeps a plain pointer to its description. Holding each one through a
        // unique_ptr keeps its address stable while the vector grows, and as a member the vector
        // outlives the release of the fields in TearDown.
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* made = descs.back().get();
        made->name = name;
        // Name and type are the same text, so a target can be given by either.
        made->type = name;
        made->decorate = decorate;
        for (const TStateOf& s : states)
        {
            TStateHidingObjDesc entry;
            entry.mode = s.mode;
            entry.mode_param = s.param;
            entry.mode_param2 = s.param2;
            entry.mode_param4 = s.param4;
            made->states.push_back(entry);
        }
        // The object is handed to the registry and not deleted by the tests. The returned pointer
        // must not be used once the fields are released.
        auto* object = new PlainObject();
        object->desc = made;
        object->Init(made);
        // State and position come after Init, so nothing that Init sets up can replace the values
        // the test asked for.
        object->currentState = state;
        object->SetPos(x, y);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    framework_fixture::DrivenEngine engine;
    GuiFrameDriver& driver = engine.driver;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
};

// --- The object-morphing scene ---

class MorphObjectGameTest : public SceneObjectGamesTest
{
protected:
    void SetUp() override
    {
        // The radius of 10 is what the distance cases lean on: with the pot at x = 100, a drop at
        // 110 is just on the limit and one at 111 is outside.
        desc.n = 4;
        desc.game_type = 1000;
        game.m_Desc = &desc;
        game.m_Radius = 10.0f;
    }

    // The seed carried (state 0 names the pot, in the state asked), the pot at (100, 100).
    void Lay(const std::string& wantedState = "", const std::string& stays = "")
    {
        TObjectField* field = Field(&game);
        // Two states are enough to see a use: a drop that fits moves pot and seed from state 0 to
        // state 1.
        pot = Place(field, "pot", {{"", "", "", ""}, {"", "", "", ""}}, 0, 100, 100);
        // The seed's home is (40, 40), well away from the pot, so a test can tell an object that
        // went back from one that stayed at the drop point.
        seed = Place(field, "seed", {{"ActiveDrag", "pot", wantedState, stays}, {"", "", "", ""}}, 0, 40, 40);
        game.SetPressDraggedObject(seed);
    }

    TGame desc;
    CMorphObjectGame game;
    PlainObject* pot = nullptr;
    PlainObject* seed = nullptr;
};

// Walks the conditions of a use one at a time: the angle window from -0.3 to 0.1 with both ends
// included, the distance, the state asked of the target, and the mask.
TEST_F(MorphObjectGameTest, AUseFitsWhenTheCarriedObjectIsUprightEnoughAndCloseEnough)
{
    struct TCase
    {
        const char* what;
        float angle;
        float x;
        // Empty asks for no particular state. The pot lies in state 0, so "0" fits and "1" does
        // not.
        const char* wantedState;
        bool masked;
        bool fits;
    };
    const TCase cases[] = {
        {"upright on the target", 0.0f, 100, "", false, true},
        {"turned to the window's upper end, 0.1", 0.1f, 100, "", false, true},
        {"turned to its lower end, -0.3", -0.3f, 100, "", false, true},
        {"turned past it, 0.11", 0.11f, 100, "", false, false},
        {"turned past its lower end, -0.31", -0.31f, 100, "", false, false},
        {"at the radius", 0.0f, 110, "", false, true},
        {"beyond the radius", 0.0f, 111, "", false, false},
        {"the target in the state asked", 0.0f, 100, "0", false, true},
        {"the target in another state than asked", 0.0f, 100, "1", false, false},
        {"a target with a mask is tested by pixels, not by the radius", 0.0f, 100, "", true, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Lay(c.wantedState);
        seed->angle = c.angle;
        // Any non-null pointer will do to mark the state as masked; it is not a real sprite. The
        // test then goes through HitTest, which PlainObject answers with false, so a drop right on
        // the target is still refused.
        if (c.masked)
            pot->GetCurrentStateDesc()->loadedMaskSprite = reinterpret_cast<CSprite*>(&game);
        const bool fitted = game.DropCarriedObject(engVector(c.x, 100));
        pot->GetCurrentStateDesc()->loadedMaskSprite = nullptr;
        EXPECT_EQ(fitted, c.fits);
        EXPECT_EQ(pot->currentState, c.fits ? 1 : 0);
        EXPECT_EQ(seed->currentState, c.fits ? 1 : 0);
        EXPECT_EQ(game.GetDraggedObject(), c.fits ? nullptr : seed) << "a use that does not fit keeps the carry";
        EXPECT_EQ(game.m_PressDragReturn, !c.fits) << "and sends the object back";
        // Lay adds a new field per case, so the old one is released here; two pots in the registry
        // would make the target ambiguous.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        // After a refused drop the game still carries the seed, which went with its field. Both
        // the carry and the return flag are reset, or they would leak into the next case's checks.
        game.SetPressDraggedObject(nullptr);
        game.m_PressDragReturn = false;
    }
}

TEST_F(MorphObjectGameTest, AUsedObjectStaysWhereItWasUsedOnlyWhenItsStateSaysOne)
{
    for (const char* stays : {"1", "", "2"})
    {
        SCOPED_TRACE(std::string("mode_param4 \"") + stays + "\"");
        Lay("", stays);
        // The drop is 4 units from the pot, inside the radius but off its centre, so the seed ends
        // at x = 104 when it stays and at its home x = 40 when it does not. Only the exact text
        // "1" keeps it.
        ASSERT_TRUE(game.DropCarriedObject(engVector(104, 100)));
        const bool kept = std::string(stays) == "1";
        EXPECT_EQ(seed->GetPos().x, kept ? 104.0f : 40.0f);
        EXPECT_EQ(seed->layer, 100000) << "drawn above everything";
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // No object of the type named: no use, no state changed.
    TObjectField* field = Field(&game);
    PlainObject* stray = Place(field, "stray", {{"ActiveDrag", "nothing", "", ""}, {"", "", "", ""}}, 0);
    game.SetPressDraggedObject(stray);
    EXPECT_FALSE(game.DropCarriedObject(engVector(0, 0)));
    EXPECT_EQ(stray->currentState, 0);
    game.SetPressDraggedObject(nullptr);
}

// End works even with a modal dialog open, but the finish is checked only after the dialog has
// left the list and the game has had one more update.
TEST_F(MorphObjectGameTest, EndDrivesEveryObjectToItsLastStateAlsoUnderADialog)
{
    TObjectField* field = Field(&game);
    // Three states show that End goes straight to the last one, from 0 to 2, and not just one
    // state on. The leaf starts in its last state and must stay there.
    PlainObject* vase = Place(field, "vase", {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}}, 0);
    PlainObject* leaf = Place(field, "leaf", {{"", "", "", ""}, {"", "", "", ""}}, 1);
    // The game is stepped inside the driver's frame, so it runs while that frame's key press can
    // be seen.
    driver.afterGuiUpdate = [this](float dt) { game.Update(dt); };
    driver.Frame();
    EXPECT_FALSE(game.IsFinished());
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    driver.PressKey(VK_END);
    driver.Frame();
    driver.afterGuiUpdate = nullptr;
    EXPECT_EQ(vase->currentState, 2);
    EXPECT_EQ(leaf->currentState, 1);
    g_ModalDialogs.clear();
    game.Update(0.016f);
    EXPECT_TRUE(game.IsFinished());
    EXPECT_TRUE(game.IsWon());
}

// --- The world-object puzzle ---

class ObjectGameTest : public SceneObjectGamesTest
{
protected:
    // The controls are found by name: the panel as "toolbar_panel", the dialog through the
    // lose_dialog parameter a test passes to Open.
    void SetUp() override
    {
        desc.n = 6;
        desc.game_type = 3000;
        flow.stages[desc.n] = 1;
        toolbar.name = "toolbar_panel";
        lose.name = "lose_dialog_of_test";
        auto& controls = g_GuiManager.screens[GUI_SCREEN_PLAY]->controls;
        controls.push_back(&toolbar);
        controls.push_back(&lose);
    }
    // The play screen belongs to the engine in the base class, which outlives toolbar and lose.
    // Both have to leave its control list here, or the screen would keep pointers to destroyed
    // members.
    void TearDown() override
    {
        auto& controls = g_GuiManager.screens[GUI_SCREEN_PLAY]->controls;
        controls.erase(std::remove(controls.begin(), controls.end(), &toolbar), controls.end());
        controls.erase(std::remove(controls.begin(), controls.end(), &lose), controls.end());
        SceneObjectGamesTest::TearDown();
    }

    // Description and parameters are set before Init, which therefore finds both. The caller owns
    // the game and can destroy it in mid-test to check what its end undoes.
    std::unique_ptr<CObjectGame> Open(const std::vector<std::string>& params)
    {
        auto game = std::make_unique<CObjectGame>();
        game->SetDescription(&desc);
        game->SetParams(params);
        game->Init();
        return game;
    }

    // Sends the event with the dialog's address as its source, as a listener for this dialog
    // expects it. The dialog itself is neither opened nor closed.
    void Close(int event)
    {
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, event, reinterpret_cast<uintptr_t>(&lose));
    }

    framework_fixture::StageFlowLink flow;
    TGame desc;
    CBaseGui toolbar;
    CXDialog lose;
};

TEST_F(ObjectGameTest, OnlyTheExactTextFalseHidesTheToolbarPanelWhileTheGameLives)
{
    const struct
    {
        const char* value;
        bool hidden;
    } cases[] = {{"inventory_visible:FALSE", true}, {"inventory_visible:false", false}, {"inventory_visible:FALSE ", false},
                 {"inventory_visible:TRUE", false}, {"", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        // Shown again before each game, so a hidden panel can only be the work of the game just
        // opened.
        toolbar.SetVisible(true);
        auto game = Open({c.value});
        EXPECT_EQ(toolbar.IsVisible(), !c.hidden);
        // Destroying the game brings the panel back, whether or not it had been hidden.
        game.reset();
        EXPECT_TRUE(toolbar.IsVisible());
    }
}

TEST_F(ObjectGameTest, TheGameIsSolvedOnceEveryObjectThatIsNoDecorationIsInItsLastState)
{
    auto game = Open({});
    game->m_ScenePresent = true;
    TObjectField* field = Field(game.get());
    // The one object that holds the win back: it has two states and starts in the first.
    PlainObject* lamp = Place(field, "lamp", {{"Click", "", "", ""}, {"", "", "", ""}}, 0);
    // A decoration left in state 0 of two. If it counted, the game could not be won here.
    Place(field, "curtain", {{"", "", "", ""}, {"", "", "", ""}}, 0, 0, 0, true);
    // With a single state, state 0 is also the last one, so this object is done from the start.
    Place(field, "single", {{"", "", "", ""}}, 0);
    game->Update(0.016f);
    EXPECT_FALSE(game->IsWon());
    lamp->currentState = 1;
    // The win takes two updates: this one changes the game state, the next one sets the flag that
    // IsWon reports.
    game->Update(0.016f);
    EXPECT_EQ(game->m_GameState, CObjectGame::kWon);
    EXPECT_FALSE(game->IsWon()) << "the solved flag follows in the next frame";
    game->Update(0.016f);
    EXPECT_TRUE(game->IsWon());
    // Reset plays again, the solved flag stays.
    game->Reset();
    EXPECT_EQ(game->m_GameState, CObjectGame::kPlaying);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ObjectGameTest, TheLoseDialogClosedWithAResultStartsTheGameOverAndNothingOnceTheGameIsGone)
{
    auto game = Open({"lose_dialog:lose_dialog_of_test"});
    game->m_ScenePresent = true;
    Place(Field(game.get()), "lamp", {{"Click", "", "", ""}, {"", "", "", ""}}, 0);
    // Reaches the won state directly, although the lamp is still in state 0 and the objects alone
    // would not give a win.
    game->ShowSolved();
    Close(GUI_EVENT_CLOSED_WITHOUT_RESULT);
    EXPECT_EQ(game->m_GameState, CObjectGame::kWon) << "a close with result 0 changes nothing";
    EXPECT_NE(g_WorldObjectRegistry.GetGameField(game.get()), nullptr);
    Close(GUI_EVENT_CLOSED_WITH_RESULT);
    EXPECT_EQ(game->m_GameState, CObjectGame::kPlaying);
    EXPECT_EQ(g_WorldObjectRegistry.GetGameField(game.get()), nullptr) << "the scene's objects went for a fresh start";

    // Once the game is destroyed a close reaches nothing (the sanitizer catches a call into it).
    game.reset();
    Close(GUI_EVENT_CLOSED_WITH_RESULT);
    EXPECT_FALSE(g_EventDispatcher.HasListener(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT,
                                               reinterpret_cast<uintptr_t>(&lose)));
}

} // namespace
} // namespace scene_object_games_test
