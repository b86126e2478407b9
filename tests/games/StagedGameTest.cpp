// The staged hidden-object game on a field of two-state objects (found in their last state):
// which names each stage loads and how the list is sized, the win one second of game time after
// the last stage, that only the game's own completion ends it, and the pause while a modal
// dialog is open.
#include "games/hidden/variants/CHiddenObject.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace staged_game_test {

namespace
{
class StillObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// The listener pointer is the address of an int counter. The same address is what RemoveListener
// is given, so a counter must be removed before it goes out of scope.
void CountEvent(uintptr_t, void* listener)
{
    ++*static_cast<int*>(listener);
}

// Runs the game without a screen or a frame driver: objects are found by changing their state, and
// time passes only through Frame. SetUp and TearDown are also called by hand where a test needs a
// new field and game per case.
class StagedGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, game.get());
        ASSERT_NE(field, nullptr);
        for (const char* name : {"a", "b", "c", "d"})
            objects[name] = Place(name);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 11, EVENT_ANY_SOURCE, &completions, CountEvent, false);
    }

    // The counter leaves the dispatcher first, so nothing sent while the game goes away is
    // counted. Old descriptions stay in descs until the fixture ends, which keeps them valid while
    // their objects are released.
    void TearDown() override
    {
        g_ModalDialogs.clear();
        g_EventDispatcher.RemoveListener(&completions);
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    StillObject* Place(const std::string& name)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        desc->type = name;
        // State 1 is the last one, so leaving state 0 is all it takes for an object to count as
        // found.
        desc->states.resize(2);
        desc->states[0].mode = "Click";
        auto* object = new StillObject();
        object->desc = desc;
        object->Init(desc);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    void Find(const std::string& name) { objects.at(name)->IterateState(-1); }
    void FindAllPending()
    {
        // A pending name may have no object, like "ghost", and an object already in state 1 must
        // not be stepped again; both are skipped.
        for (const std::string& name : game->GetPendingNames())
            if (objects.count(name) && objects[name]->currentState == 0)
                Find(name);
    }
    // One frame: the game's step and its stage machine.
    void Frame(float dt)
    {
        // Both calls are needed: the stage changes and the win clock are tested through this pair,
        // in this order.
        game->Update(dt);
        game->UpdateAlways(dt);
    }

    std::unique_ptr<CHiddenObject> game = std::make_unique<CHiddenObject>();
    TObjectField* field = nullptr;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::map<std::string, StillObject*> objects;
    int completions = 0;
};

// Records the pending names whenever the number of loaded stages changes and compares the whole
// sequence with the table. A missing, zero or non-numeric stage count leaves just the first stage.
TEST_F(StagedGameTest, StagesLoadTheirNamesInOrderAndTheListCountsEveryStage)
{
    struct Case
    {
        const char* label;
        std::vector<std::string> params;
        // Counts the names of the stages in play, with "#2" counting as two: "a|b" and "c#2" give
        // 2 + 2 = 4. A name without an object still counts here, so "a|ghost" and "d" give 3.
        int listSize;
        std::vector<std::vector<std::string>> stages; // names pending when each stage loads
    };
    const Case cases[] = {
        {"two stages, a counted item", {"finds:a|b", "finds2:c#2", "finds_stage_count:2"}, 4, {{"a", "b"}, {"c"}}},
        {"no stage count: only the first", {"finds:a|b", "finds2:c"}, 2, {{"a", "b"}}},
        {"stage count 0", {"finds:a", "finds2:c", "finds_stage_count:0"}, 1, {{"a"}}},
        {"non-numeric stage count", {"finds:a", "finds2:c", "finds_stage_count:two"}, 1, {{"a"}}},
        {"an empty stage is passed", {"finds:a", "finds2:", "finds3:d", "finds_stage_count:3"}, 2, {{"a"}, {}, {"d"}}},
        {"no first stage", {"finds2:b|c", "finds_stage_count:2"}, 2, {{}, {"b", "c"}}},
        {"a name without object is dropped", {"finds:a|ghost", "finds2:d", "finds_stage_count:2"}, 3, {{"a", "ghost"}, {"d"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The fixture is rebuilt per case, as the objects found in one case would already be in
        // their last state in the next.
        TearDown();
        objects.clear();
        game = std::make_unique<CHiddenObject>();
        SetUp();
        game->SetParams(c.params);
        // The size is known from the parameters alone, before Init loads a stage.
        EXPECT_EQ(game->GetListSize(), c.listSize);
        game->Init();
        std::vector<std::vector<std::string>> seen{game->GetPendingNames()};
        int loaded = game->GetStagesLoaded();
        // The limit makes a game that gets stuck fail the checks below instead of looping forever.
        for (int frame = 0; frame < 20 && game->GetPhase() != CHiddenObject::PhaseDone; ++frame)
        {
            FindAllPending();
            Frame(0.1f);
            // At most one stage is recorded per frame, so the empty stage of "finds2:" shows up as
            // its own empty entry between "a" and "d".
            if (game->GetStagesLoaded() != loaded)
            {
                loaded = game->GetStagesLoaded();
                seen.push_back(game->GetPendingNames());
            }
        }
        EXPECT_EQ(seen, c.stages);
        EXPECT_EQ(game->GetPhase(), CHiddenObject::PhaseDone);
    }
}

TEST_F(StagedGameTest, TheGameIsWonOneSecondAfterItsLastStageAndSaysSoOnce)
{
    game->SetParams({"finds:a|b", "finds2:c", "finds_stage_count:2"});
    game->Init();
    Find("a");
    Frame(0.1f);
    EXPECT_EQ(game->GetPendingNames(), std::vector<std::string>{"b"});
    EXPECT_EQ(game->GetDoneCount(), 1);
    // An object that a script removed from the scene counts as done.
    CWorldObject* removed = objects["b"];
    g_WorldObjectRegistry.DeleteObject(removed);
    // The pointer in the map is no longer usable after DeleteObject, so the entry goes too.
    objects.erase("b");
    Frame(0.1f);
    EXPECT_EQ(game->GetStagesLoaded(), 2);
    EXPECT_EQ(game->GetDoneCount(), 2);
    Find("c");
    Frame(0.1f);
    ASSERT_EQ(game->GetPhase(), CHiddenObject::PhaseDone);
    EXPECT_EQ(game->GetDoneCount(), 3);
    for (int frame = 0; frame < 9; ++frame) // 0.9 s
    {
        Frame(0.1f);
        EXPECT_FALSE(game->IsWon()) << frame;
        EXPECT_FALSE(game->IsFinished()) << frame;
    }
    Frame(0.1f);
    // Ten steps of 0.1f need not add up to exactly one second, so a further frame gives the clock
    // some room. It also shows that the completion is not announced twice.
    Frame(0.1f);
    EXPECT_TRUE(game->IsWon());
    EXPECT_TRUE(game->IsFinished());
    EXPECT_EQ(completions, 1);
}

TEST_F(StagedGameTest, OnlyTheGamesOwnCompletionEndsIt)
{
    game->SetParams({"finds:a", "finds2:c", "finds_stage_count:2"});
    game->Init();
    // The scene game announces a complete scene with no particular source, e.g. after a stage.
    g_EventDispatcher.Send(EVENT_KIND_GAME, 11, EVENT_ANY_SOURCE);
    // Three seconds, well past the one-second win delay, so a wrongly accepted event would have
    // ended the game by now.
    for (int frame = 0; frame < 30; ++frame)
        Frame(0.1f);
    EXPECT_EQ(game->GetPhase(), CHiddenObject::PhasePlaying);
    EXPECT_FALSE(game->IsFinished());
    Find("a");
    Frame(0.1f);
    EXPECT_EQ(game->GetStagesLoaded(), 2);
    EXPECT_EQ(game->GetPendingNames(), std::vector<std::string>{"c"});
}

TEST_F(StagedGameTest, AModalDialogHoldsTheStagesAndTheWinClock)
{
    game->SetParams({"finds:a", "finds2:c", "finds_stage_count:2"});
    game->Init();
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    // The object changes state under the dialog, but the stage does not move on. It does so in the
    // first frame after the dialog is gone.
    Find("a");
    Frame(0.1f);
    EXPECT_EQ(game->GetStagesLoaded(), 1);
    g_ModalDialogs.clear();
    Frame(0.1f);
    Find("c");
    Frame(0.1f);
    ASSERT_EQ(game->GetPhase(), CHiddenObject::PhaseDone);
    g_ModalDialogs.push_back(&modal);
    // Three seconds that must not count towards the win. Once the dialog is gone, 1.2 seconds are
    // enough to finish.
    for (int frame = 0; frame < 30; ++frame)
        Frame(0.1f);
    EXPECT_FALSE(game->IsFinished());
    g_ModalDialogs.clear();
    for (int frame = 0; frame < 12; ++frame)
        Frame(0.1f);
    EXPECT_TRUE(game->IsFinished());
}

TEST_F(StagedGameTest, ForcedCompletionPlaysEveryRemainingStage)
{
    game->SetParams({"finds:a|b", "finds2:c|d", "finds_stage_count:2"});
    game->Init();
    EXPECT_EQ(game->GetNextObjectName(), "a");
    Find("a");
    Find("b");
    // No frame has run since both objects were found, yet the next name is already taken from the
    // second stage.
    EXPECT_EQ(game->GetNextObjectName(), "c");
    // Moves the remaining objects to their last state within the call, with no frames in between,
    // and loads the second stage on the way.
    EXPECT_TRUE(game->ForceComplete());
    for (const char* name : {"c", "d"})
        EXPECT_EQ(objects[name]->currentState, 1) << name;
    EXPECT_EQ(game->GetStagesLoaded(), 2);
    EXPECT_TRUE(game->GetNextObjectName().empty());
}
TEST_F(StagedGameTest, APressThatFindsNothingIsAMissOnlyWhileStagesRemain)
{
    TGame staged; // a staged game keeps a find list
    staged.game_type = 2000;
    // The game only borrows this local description, so the pointer is cleared at the end, before
    // TearDown destroys the game.
    game->m_Desc = &staged;
    int misses = 0;
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_MISS_CLICK, EVENT_ANY_SOURCE, &misses, CountEvent, false);
    game->SetParams({"finds:a", "finds2:c", "finds_stage_count:2"});
    game->Init();
    game->UpdatePointer(engVector(10.0f, 10.0f), true); // on no object
    EXPECT_EQ(misses, 1);
    for (int frame = 0; frame < 20 && game->GetPhase() != CHiddenObject::PhaseDone; ++frame)
    {
        FindAllPending();
        Frame(0.1f);
    }
    ASSERT_EQ(game->GetPhase(), CHiddenObject::PhaseDone);
    // The button is released first, so that the following call is a new press and not the first
    // one still held.
    game->UpdatePointer(engVector(10.0f, 10.0f), false);
    game->UpdatePointer(engVector(10.0f, 10.0f), true);
    EXPECT_EQ(misses, 1);
    g_EventDispatcher.RemoveListener(&misses);
    game->m_Desc = nullptr;
}
} // namespace

} // namespace staged_game_test
