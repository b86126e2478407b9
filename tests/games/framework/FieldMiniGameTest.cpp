// The field mini-game's two faces through a whole play (top field, puzzle, inside field, done)
// on a stage-keeping flow link, its swap of two pieces, and the speed of its flying pieces.
#include "FrameworkFixture.h"

#include "data/THidingObjectDesc.h"
#include "data/TMiniGameField.h"
#include "games/framework/CPuzzleGame.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace field_mini_game_test {

using framework_fixture::PuzzleXml;
using framework_fixture::StageFlowLink;

namespace
{
// The least a field object needs: it draws nothing and no point hits it, so its state changes when
// a test calls SetCurrentState in place of a click.
class StillObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

void CountEvent(uintptr_t, void* listener)
{
    // The listener is the address of the fixture's int counter, passed as void*; a subscription
    // with another type of listener must not use this function.
    ++*static_cast<int*>(listener);
}

class FieldMiniGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This number is the key under which the flow link keeps the stage of the game, as in
        // link.stages[desc.n].
        desc.n = 7;
        desc.game_type = 5;
        desc.path = folder.Write("puzzle.xml", PuzzleXml(4, 10, 100.0f, 100.0f));
        // The fixture writes neither scene file, so the fields that the whole-play test needs come
        // from AddFieldObject.
        desc.path_top = folder.File("no_top_scene.xml");
        desc.path_inside = folder.File("no_inside_scene.xml");
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_MINI_GAME_STARTED, EVENT_ANY_SOURCE, &started,
                                    CountEvent, false);
    }
    void TearDown() override
    {
        // The counter's address was the listener at Subscribe, so the same address takes it off,
        // before the fixture and its counter are gone. The registry's fields are released here
        // too, while the descriptions their objects point to still exist in descs.
        g_EventDispatcher.RemoveListener(&started);
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // A field of this game with one object of two states, at its first state.
    StillObject* AddFieldObject(const std::string& name)
    {
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        // The field is tied to the game by its pointer, the same key that ReleaseGameObjects and
        // GetGameField take.
        TObjectField* field = g_WorldObjectRegistry.AddField(rect, game.get());
        // Each description has its own allocation, so the pointers kept by objects stay good when
        // the vector grows.
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* object = descs.back().get();
        object->name = name;
        object->type = name;
        // State 0 waits for a click; state 1 keeps the default mode. Moving the object to state 1
        // is how the tests finish a field.
        object->states.resize(2);
        object->states[0].mode = "Click";
        auto* placed = new StillObject();
        placed->desc = object;
        placed->Init(object);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, placed));
        return placed;
    }

    // Every piece at home: the puzzle is solved.
    void SolvePuzzle()
    {
        // Cells are keyed by column, then row, and the home piece of a cell is row * 2 + column:
        // cell (1, 0) takes piece 1 and cell (0, 1) takes piece 2.
        std::map<CFieldMiniGame::TCellKey, int> home;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                home[{column, row}] = row * 2 + column;
        // This just rearranges the cells; the game finds the win in its later Update calls.
        game->BuildCells(home);
    }

    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
    std::unique_ptr<CPuzzleGame> game = std::make_unique<CPuzzleGame>();
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    int started = 0;
};

TEST_F(FieldMiniGameTest, FacesGoFromTheTopFieldThroughThePuzzleToTheInsideFieldAndEnd)
{
    const float dt = 0.02f;
    link.stages[desc.n] = 0;
    game->SetDescription(&desc);
    game->Start(&desc);
    StillObject* lid = AddFieldObject("lid");
    game->Init();
    ASSERT_EQ(game->m_Cells.size(), 4u) << "the puzzle is dealt beside the top field";

    // Stage 0: the top field plays; the puzzle waits.
    game->UpdateInactive(dt);
    EXPECT_EQ(link.GameState(desc.n), 0);
    EXPECT_FALSE(link.IsShowingMiniGameView(game.get()));
    // The single object of the field reaches its last state, which completes the field; the next
    // UpdateInactive notices it and moves the stage from 0 to 1.
    lid->SetCurrentState(1);
    game->UpdateInactive(dt);
    EXPECT_EQ(link.GameState(desc.n), 1) << "the top field done opens the puzzle";
    EXPECT_EQ(started, 1) << "a skippable mini-game has begun (event 1, 16), once";
    EXPECT_TRUE(link.IsShowingMiniGameView(game.get()));
    EXPECT_FALSE(game->IsFieldShown());

    // Stage 1: the puzzle plays until solved; solved, the done field leaves the view open.
    game->Update(dt);
    EXPECT_FALSE(game->IsWon());
    SolvePuzzle();
    game->Update(dt);
    game->Update(dt);
    EXPECT_TRUE(game->IsWon());
    EXPECT_TRUE(game->IsFinished());
    EXPECT_FALSE(game->IsFieldShown());
    EXPECT_EQ(started, 1);

    // The controller enters the inside field (stage 2) as its FinishFieldGame does.
    game->SetFinished(true);
    link.AdvanceGameState(desc.n);
    game->SetMiniGameOpen(false);
    // The finished top field goes before StartInside and the drawer's field, so the lid no longer
    // counts among this game's objects.
    g_WorldObjectRegistry.ReleaseGameObjects(game.get());
    g_WorldObjectRegistry.Update(0.0f);
    game->StartInside(&desc);
    StillObject* drawer = AddFieldObject("drawer");
    // Both updates run in each round: UpdateInactive plays the field, and Update then settles
    // whether the field or the puzzle view shows.
    game->UpdateInactive(dt);
    game->Update(dt);
    EXPECT_TRUE(game->IsFieldShown()) << "the inside field shows while it is not done";
    EXPECT_FALSE(link.IsShowingMiniGameView(game.get()));
    drawer->SetCurrentState(1);
    game->UpdateInactive(dt);
    EXPECT_EQ(link.GameState(desc.n), 2) << "the game never advances stage 2 itself";
    game->Update(dt);
    EXPECT_FALSE(game->IsFieldShown()) << "the done inside field closes back onto the solved view";
    EXPECT_TRUE(game->IsWon());

    // Stage 3: done; the field is no longer played.
    link.AdvanceGameState(desc.n);
    // The drawer is put back to its unfinished state on purpose: if the field were still played at
    // stage 3, this would be the state to reopen it.
    drawer->SetCurrentState(0);
    game->UpdateInactive(dt);
    EXPECT_EQ(link.GameState(desc.n), 3);
    EXPECT_EQ(started, 1);
}

TEST_F(FieldMiniGameTest, StartLoadsTheFieldOfTheStageOnly)
{
    // Stages 2 and 3 load no field: a restored game gets it from the saved field.
    for (int stage : {2, 3})
    {
        SCOPED_TRACE(stage);
        link.stages[desc.n] = stage;
        desc.path_inside = folder.Write("inside.xml", "<?xml version=\"1.0\" ?>\n<not_a_scene/>\n");
        // The registry looks fields up by game, so a new game for each stage cannot find a field
        // left by another. The puzzle's four cells are still dealt at both stages.
        auto fresh = std::make_unique<CPuzzleGame>();
        fresh->SetDescription(&desc);
        fresh->Start(&desc);
        EXPECT_EQ(fresh->m_Cells.size(), 4u);
        EXPECT_EQ(g_WorldObjectRegistry.GetGameField(fresh.get()), nullptr);
    }
}

TEST_F(FieldMiniGameTest, ApplyMoveCountsTheCellsThatNowHoldTheirOwnPiece)
{
    struct Case
    {
        const char* label;
        std::vector<int> pieces; // the piece of cells (0,0), (1,0), (0,1), (1,1)
        // a and b are piece numbers, not cell positions. In the second row pieces 0 and 1 stand in
        // cells (0, 0) and (0, 1); after the swap piece 0 is home, while piece 1 is in the cell of
        // piece 2, so the result is 1.
        int a;
        int b;
        // Counts just the two swapped pieces: the first row ends with all four at home and still
        // gives 2.
        int homes;
    };
    const Case cases[] = {
        {"both land home", {1, 0, 2, 3}, 0, 1, 2},
        {"one lands home", {1, 2, 0, 3}, 0, 1, 1},
        {"both leave home", {0, 1, 2, 3}, 0, 1, 0},
        {"a piece no cell holds", {1, 0, 2, 3}, 0, 9, 0},
    };
    link.stages[desc.n] = 1;
    game->SetDescription(&desc);
    game->Start(&desc);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        std::map<CFieldMiniGame::TCellKey, int> arrangement;
        arrangement[{0, 0}] = c.pieces[0];
        arrangement[{1, 0}] = c.pieces[1];
        arrangement[{0, 1}] = c.pieces[2];
        arrangement[{1, 1}] = c.pieces[3];
        game->BuildCells(arrangement);
        // One game serves all the rows, so the effects of the row before must go or the count of
        // two below would not hold.
        game->m_SwapEffects.clear();
        const int homes = game->ApplyMove(c.a, c.b, game->m_Puzzle.field_data);
        EXPECT_EQ(homes, c.homes);
        // No cell holds piece 9, so the move is refused as a whole: no effect starts, and piece 0
        // is not moved on its own.
        if (c.b == 9)
        {
            EXPECT_TRUE(game->m_SwapEffects.empty());
            EXPECT_EQ(game->m_Cells[CFieldMiniGame::TCellKey(0, 0)].piece, c.pieces[0]) << "nothing moves";
            continue;
        }
        ASSERT_EQ(game->m_SwapEffects.size(), 2u);
        // Each piece flies from the other's cell into its new one.
        EXPECT_EQ(game->m_SwapEffects[0].piece, c.a);
        // The two flights are mirror images: where one starts, the other ends.
        EXPECT_EQ(game->m_SwapEffects[0].current, game->m_SwapEffects[1].target);
        EXPECT_EQ(game->m_SwapEffects[1].current, game->m_SwapEffects[0].target);
    }
}

TEST_F(FieldMiniGameTest, PiecesFlyAtTheGivenPositiveSpeedElseAt500)
{
    struct Case
    {
        // Null stands for a game that is given no parameters at all; SetParams is then not called.
        const char* param;
        float speed;
    };
    const Case cases[] = {
        {nullptr, 500.0f}, {"effect_coeff:0", 500.0f}, {"effect_coeff:-3", 500.0f},
        {"effect_coeff:fast", 500.0f}, {"effect_coeff:2.5", 2.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.param ? c.param : "absent");
        CPuzzleGame fresh;
        fresh.SetDescription(&desc);
        if (c.param)
            fresh.SetParams({c.param});
        // The speed is checked after Init, so the parameters have to be set before it. Zero, a
        // negative number and a word that is no number all end at 500, while 2.5 is taken as
        // given, however slow.
        fresh.Init();
        EXPECT_FLOAT_EQ(fresh.m_EffectSpeed, c.speed);
    }
}
} // namespace

} // namespace field_mini_game_test
