// The memory game: clicks by a run of turns (an open card turned twice, a mismatch, pairs that
// leave and score), only the player's own press turning a card (not the one that opened the game
// nor one a dialog took), a deal that frees only its own cards (Reset too), and saved cards that
// come back face down while damaged cells are refused.
#include "games/mini/cards/CMemoryGame.h"

#include "data/THidingObjectDesc.h"
#include "data/TRECT.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"

#include "FrameworkFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace memory_game_test {

namespace
{
// A card of 100 x 100 from its position that draws nothing.
class TestCard : public CSpriteWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

class MemoryGameTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
    }

    THidingObjectDesc* Desc(const std::string& type)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        descs.back()->name = descs.back()->type = type;
        descs.back()->states.emplace_back();
        return descs.back().get();
    }

    // Cards of the types in cell order, 150 pixels apart in a row, on the game's own field.
    void Lay(CMemoryGame& game, const std::vector<std::string>& types)
    {
        game.m_Words.Memory_Desc.clear();
        game.Deal();
        game.m_Board.assign(types.size(), nullptr);
        for (size_t i = 0; i < types.size(); ++i)
        {
            auto* card = new TestCard();
            card->desc = Desc(types[i]);
            card->position = engVector(150.0f * static_cast<float>(i), 0.0f);
            ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(g_WorldObjectRegistry.FindField(game.m_FieldId), card));
            game.m_Board[i] = card;
        }
    }
    void Click(CMemoryGame& game, int cell)
    {
        const engVector at(150.0f * static_cast<float>(cell) + 50.0f, 50.0f);
        game.UpdateAt(0.02f, at, true);
        game.UpdateAt(0.02f, at, false);
    }

    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    ScratchFolder folder;
};

TEST_F(MemoryGameTest, CardsTurnUpByNewPressesAndPairsOfOneTypeLeave)
{
    CMemoryGame game;
    Lay(game, {"sun", "moon", "sun", "moon", "moon", "moon"});
    struct Step
    {
        const char* label;
        int cell;     // clicked
        int open;     // the open card's cell after it (-1 none)
        int up;       // a cell that shows its face after it (-1 none)
        int cards;    // cards left on the board
    };
    const Step steps[] = {
        {"a card turns up and is open", 0, 0, 0, 6},
        {"the open card clicked again turns down and stays open", 0, 0, -1, 6},
        {"it turns up again, no pair test", 0, 0, 0, 6},
        {"a card of another type: the old one turns down", 1, 1, 1, 6},
        {"a face-down open card still counts: moon with moon", 3, -1, -1, 4},
        {"three pairs of one type: any two match", 4, 4, 4, 4},
        {"the last moons", 5, -1, -1, 2},
        {"a sun", 2, 2, 2, 2},
        {"and the other sun ends the game", 0, -1, -1, 0},
    };
    int score = 0;
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.label);
        if (s.label == steps[4].label)
            CMemoryGame::SetFaceUp(game.m_Board[1], false);
        const int before = game.CountCards();
        Click(game, s.cell);
        EXPECT_EQ(game.CellOf(game.m_OpenCard), s.open);
        EXPECT_EQ(game.CountCards(), s.cards);
        if (s.up >= 0)
        {
            EXPECT_TRUE(CMemoryGame::IsFaceUp(game.m_Board[static_cast<size_t>(s.up)]));
        }
        if (s.cards < before)
            score += CMemoryGame::kPairScore;
        EXPECT_EQ(game.m_Score, score);
        EXPECT_EQ(game.IsWon(), s.cards == 0);
    }
    // Holding the button over a card turns nothing.
    CMemoryGame held;
    Lay(held, {"sun", "sun"});
    held.UpdateAt(0.02f, engVector(50.0f, 50.0f), true);
    held.UpdateAt(0.02f, engVector(200.0f, 50.0f), true);
    EXPECT_EQ(held.CellOf(held.m_OpenCard), 0);
    EXPECT_EQ(held.CountCards(), 2);
}

// The click that opened the game's window is still held when the game begins, and a press may
// go to a dialog over the game or close it: none of them, nor its release, turns a card; the
// next press does.
TEST_F(MemoryGameTest, OnlyThePlayersOwnPressTurnsACard)
{
    CXDialog dialog;
    for (const auto& c : framework_fixture::ForeignPressCases())
    {
        SCOPED_TRACE(c.label);
        framework_fixture::DrivenEngine engine;
        if (c.heldAtStart)
            engine.driver.ButtonDown();
        engine.driver.Frames(1);
        CMemoryGame game;
        Lay(game, {"sun", "sun"});
        game.TurnAllDown();
        game.Init();
        engine.driver.ButtonUp();
        engine.driver.Frames(1);
        const engVector onFirst(50.0f, 50.0f);
        framework_fixture::PlayForeignPress(c, game, onFirst, dialog);
        EXPECT_EQ(game.m_OpenCard, nullptr);
        EXPECT_FALSE(CMemoryGame::IsFaceUp(game.m_Board[0]));
        game.UpdateAt(0.02f, onFirst, true);
        EXPECT_EQ(game.CellOf(game.m_OpenCard), 0);
        EXPECT_TRUE(CMemoryGame::IsFaceUp(game.m_Board[0]));
    }
}

TEST_F(MemoryGameTest, ADealFreesOnlyItsOwnCards)
{
    // Another game's field and an object of its own.
    CMemoryGame scene;
    const TRECT whole{0, 0, 1024, 768};
    TObjectField* other = g_WorldObjectRegistry.AddField(whole, &scene);
    auto* kept = new TestCard();
    kept->desc = Desc("lamp");
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(other, kept));

    CMemoryGame game;
    // A field of the game's own besides the cards' (as a top scene would be).
    TObjectField* top = g_WorldObjectRegistry.AddField(whole, &game);
    auto* lever = new TestCard();
    lever->desc = Desc("lever");
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(top, lever));
    const int topId = top->m_Id;
    const int otherId = other->m_Id;
    Lay(game, {"sun", "sun"});
    const int firstDeal = game.m_FieldId;
    game.Reset();
    g_WorldObjectRegistry.Update(0.0f);
    EXPECT_NE(game.m_FieldId, firstDeal);
    EXPECT_EQ(g_WorldObjectRegistry.FindField(firstDeal), nullptr) << "the old deal's field is gone";
    ASSERT_NE(g_WorldObjectRegistry.FindField(otherId), nullptr);
    EXPECT_TRUE(g_WorldObjectRegistry.FindField(otherId)->Holds(kept));
    ASSERT_NE(g_WorldObjectRegistry.FindField(topId), nullptr);
    EXPECT_TRUE(g_WorldObjectRegistry.FindField(topId)->Holds(lever));
    EXPECT_EQ(game.m_OpenCard, nullptr);
}

TEST_F(MemoryGameTest, SavedCardsComeBackInTheirCellsAndDamagedCellsAreRefused)
{
    CMemoryGame game;
    Lay(game, {"sun", "moon", "sun", "moon"});
    Click(game, 0);
    Click(game, 2);
    ASSERT_EQ(game.CountCards(), 2);
    game.m_Words.Memory_Desc = {{"sun", 1}, {"moon", 1}};
    char* text = game.Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("<type_obj>moon</type_obj>"), std::string::npos);
    EXPECT_NE(saved.find("<index>3</index>"), std::string::npos);

    const struct
    {
        const char* label;
        std::string text;
    } refused[] = {
        {"a cell before the board", "<?xml version=\"1.0\" ?><Serialize size=\"1\"><block><type_obj>sun</type_obj>"
                                    "<index>-1</index></block></Serialize>"},
        {"a cell past the board", "<?xml version=\"1.0\" ?><Serialize size=\"1\"><block><type_obj>sun</type_obj>"
                                  "<index>4</index></block></Serialize>"},
        {"one cell twice", "<?xml version=\"1.0\" ?><Serialize size=\"2\"><block><type_obj>sun</type_obj><index>1</index>"
                           "</block><block><type_obj>moon</type_obj><index>1</index></block></Serialize>"},
        {"another root", "<?xml version=\"1.0\" ?><serialize size=\"0\"/>"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.label);
        const int field = game.m_FieldId;
        EXPECT_FALSE(game.Deserialize(c.text.c_str()));
        EXPECT_EQ(game.m_FieldId, field) << "no new deal";
        EXPECT_EQ(game.CountCards(), 2);
    }
    // Read back, the cards are made anew from the catalogue: none here, so the cells stay empty
    // but the state reads.
    EXPECT_TRUE(game.Deserialize(saved.c_str()));
}

} // namespace
} // namespace memory_game_test
