// The picture puzzle: its deal over many seeds, clicks that select, swap and clear, and its
// saved state: the document's exact text, save -> restore -> save, and the texts it refuses
// without changing anything.
#include "FrameworkFixture.h"

#include "data/TSaveSubLocation.h"
#include "engine/Engine_Impl.h"
#include "games/framework/CPuzzleGame.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace puzzle_game_test {

using framework_fixture::PuzzleXml;
using framework_fixture::StageFlowLink;

namespace
{
// The puzzle with pictures of its own, so that every cell has its three layers.
class PicturedPuzzle : public CPuzzleGame
{
public:
    // One sprite answers for any non-empty name, so no image files have to be loaded. An empty
    // name still gives null, which keeps the path for a layer without a picture.
    CSprite* FindPicture(const std::string& name) override { return name.empty() ? nullptr : &picture; }
    CSprite picture{nullptr, 0.0f, 0.0f, 64.0f, 64.0f};
};

// The games take the address of desc, and desc is a fixture member, so it outlives the games a
// test body creates. A test that restores a second game reuses the same desc and the puzzle file
// its path names.
class PuzzleGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 3;
        desc.game_type = 5;
        link.stages[desc.n] = 1;
    }
    // These globals outlive a test. A dialog left in the list would make the next test's clicks do
    // nothing, and the pointer would refer to a dialog on a finished test's stack.
    void TearDown() override
    {
        g_ModalDialogs.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // Writes the puzzle file first, because the description must name it before the game starts.
    // Each call repoints desc.path, so later uses of desc.path in a test mean the file of the
    // latest call.
    std::unique_ptr<PicturedPuzzle> Started(int segments, int side = 40)
    {
        desc.path = folder.Write("puzzle_" + std::to_string(segments) + ".xml", PuzzleXml(segments, side, 200.0f, 100.0f));
        auto game = std::make_unique<PicturedPuzzle>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        return game;
    }

    // Reduces the cells to key (column, row) and piece number, leaving the layers out, so two
    // games compare equal when their pieces lie alike.
    static std::map<CFieldMiniGame::TCellKey, int> Arrangement(const CFieldMiniGame& game)
    {
        std::map<CFieldMiniGame::TCellKey, int> out;
        for (const auto& [key, cell] : game.m_Cells)
            out[key] = cell.piece;
        return out;
    }

    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};

TEST_F(PuzzleGameTest, NoPieceIsDealtHomeAndEveryPieceOnceOverManySeeds)
{
    GuiFrameDriver driver(g_GuiManager);
    for (int segments : {4, 9, 16, 25, 36})
    {
        auto game = Started(segments);
        const int n = CFieldMiniGame::CellsPerSide(game->m_Puzzle.field_data);
        for (uint32_t seed = 1; seed <= 300; ++seed)
        {
            // Seeding just before Reset ties each deal to one seed, so a failure can be repeated.
            // The messages print seed itself; the value to set is that number times 7919.
            driver.Engine().Random_SetSeed(seed * 7919u);
            game->Reset();
            std::vector<int> seen(static_cast<size_t>(segments), 0);
            for (const auto& [key, cell] : game->m_Cells)
            {
                // The range is asserted before the piece is used as an index: a failed ASSERT
                // leaves the test, so the count below never writes outside the vector.
                ASSERT_GE(cell.piece, 0);
                ASSERT_LT(cell.piece, segments);
                ++seen[static_cast<size_t>(cell.piece)];
                // A piece's home is row * n + column. With 9 pieces n is 3, so the cell at column
                // 2, row 1 is the home of piece 5.
                ASSERT_NE(cell.piece, key.second * n + key.first)
                    << "piece " << cell.piece << " dealt home with " << segments << " pieces, seed " << seed;
                ASSERT_EQ(cell.layers.size(), 3u);
            }
            // With every piece in range, a count of one for each also proves that there are
            // exactly as many cells as segments.
            for (int count : seen)
                ASSERT_EQ(count, 1) << segments << " pieces, seed " << seed;
            ASSERT_FALSE(game->IsWon());
        }
    }
}

TEST_F(PuzzleGameTest, ClicksCompleteOnReleaseSelectSwapAndClear)
{
    GuiFrameDriver driver(g_GuiManager);
    auto game = Started(4);
    // The game is updated inside each driver frame, after the GUI. The lambda holds game by
    // reference, so no frame may run once game is gone.
    driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
    // Cells of 40 pixels from (200, 100): the middle of cell (column, row).
    const auto click = [&](int column, int row) { driver.Click(220 + 40 * column, 120 + 40 * row); driver.Frame(); };
    // Only the two pieces of the top row are exchanged, so a single swap solves the puzzle. This
    // replaces the random deal, which never leaves a piece at home.
    std::map<CFieldMiniGame::TCellKey, int> start;
    start[{0, 0}] = 1;
    start[{1, 0}] = 0;
    start[{0, 1}] = 2; // at home
    start[{1, 1}] = 3; // at home
    game->BuildCells(start);

    click(0, 1);
    EXPECT_EQ(game->m_SelectedPiece, -1) << "a piece at home is not selected";
    driver.MoveMouse(220, 160);
    driver.Frame();
    EXPECT_EQ(game->m_HoveredPiece, -1) << "nor highlighted";

    click(0, 0);
    // m_SelectedPiece holds the piece number and not the cell: cell (0, 0) holds piece 1. The
    // value -1 means that nothing is selected.
    EXPECT_EQ(game->m_SelectedPiece, 1);
    click(0, 0);
    EXPECT_EQ(game->m_SelectedPiece, -1) << "the selected piece clicked again is let go";

    // A press alone changes nothing: the click completes on release.
    driver.MoveMouse(220, 120);
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(game->m_SelectedPiece, -1);
    driver.ButtonUp();
    driver.Frame();
    EXPECT_EQ(game->m_SelectedPiece, 1);

    // While a modal dialog is open clicks do nothing.
    CXDialog modal;
    // Piece 1 is still selected from the release above, so a click that got through to cell (1, 0)
    // would swap at once and show up in the arrangement.
    g_ModalDialogs.push_back(&modal);
    click(1, 0);
    EXPECT_EQ(Arrangement(*game), start);
    g_ModalDialogs.clear();
    // The release that closes a dialog swaps nothing: the frame a dialog closes on is its own.
    driver.MoveMouse(260, 120);
    driver.ButtonDown();
    // The dialog opens after the press and is gone before the release, so the game sees a release
    // whose press belongs to the time before the dialog. The second frame afterwards would catch a
    // swap that came late.
    g_ModalDialogs.push_back(&modal);
    driver.Frame();
    g_ModalDialogs.clear();
    driver.ButtonUp();
    driver.Frame();
    driver.Frame();
    EXPECT_EQ(Arrangement(*game), start);

    // The selection made before the dialogs is still in force, so this one click swaps pieces 1
    // and 0 and brings both home.
    click(1, 0);
    EXPECT_EQ(game->m_SelectedPiece, -1);
    EXPECT_EQ(game->m_Cells[CFieldMiniGame::TCellKey(0, 0)].piece, 0);
    EXPECT_EQ(game->m_Cells[CFieldMiniGame::TCellKey(1, 0)].piece, 1);
    EXPECT_TRUE(game->IsWon());
    // m_Solved is checked one frame after IsWon, so the test does not require both to change in
    // the same update.
    driver.Frame();
    EXPECT_TRUE(game->m_Solved);
}

TEST_F(PuzzleGameTest, TheSavedArrangementComesBackExactly)
{
    auto game = Started(4);
    std::map<CFieldMiniGame::TCellKey, int> arrangement;
    arrangement[{0, 0}] = 3;
    arrangement[{1, 0}] = 2;
    arrangement[{0, 1}] = 0;
    arrangement[{1, 1}] = 1;
    game->BuildCells(arrangement);
    TSaveSubLocation record;
    game->SaveState(record);
    // Cells are written in key order, column before row: (0, 0), (0, 1), (1, 0), (1, 1), giving
    // pieces 3, 0, 2, 1. The comparison covers the whitespace too, so any change of layout fails
    // here.
    const std::string golden = "<?xml version=\"1.0\" ?>\n"
                               "<Serialize size=\"4\">\n"
                               "    <coords>\n        <i>3</i>\n        <x>0</x>\n        <y>0</y>\n    </coords>\n"
                               "    <coords>\n        <i>0</i>\n        <x>0</x>\n        <y>1</y>\n    </coords>\n"
                               "    <coords>\n        <i>2</i>\n        <x>1</x>\n        <y>0</y>\n    </coords>\n"
                               "    <coords>\n        <i>1</i>\n        <x>1</x>\n        <y>1</y>\n    </coords>\n"
                               "</Serialize>\n";
    EXPECT_EQ(record.m_TextA, golden);

    record.m_TextB = desc.path;
    // This game gets neither Start nor Init: the restore alone has to read the description and
    // build the cells.
    PicturedPuzzle again;
    again.SetDescription(&desc);
    ASSERT_TRUE(again.RestoreFromSave(record, false));
    EXPECT_EQ(Arrangement(again), arrangement);
    for (const auto& [key, cell] : again.m_Cells)
        EXPECT_EQ(cell.layers.size(), 3u) << "restored cells are cut from the pictures";
    TSaveSubLocation second;
    again.SaveState(second);
    EXPECT_EQ(second.m_TextA, record.m_TextA);
}

// The state text comes back from whichever slot of the record holds it, and the description
// from the record's path, else the game's own; a record with no text restores nothing.
TEST_F(PuzzleGameTest, TheSavedTextRestoresFromWhicheverSlotHoldsIt)
{
    auto game = Started(4);
    const std::map<CFieldMiniGame::TCellKey, int> arrangement{{{0, 0}, 1}, {{1, 0}, 3}, {{0, 1}, 2}, {{1, 1}, 0}};
    game->BuildCells(arrangement);
    TSaveSubLocation saved;
    game->SaveState(saved);
    EXPECT_EQ(saved.m_SceneText3, saved.m_TextA);
    // Each case fills one text slot through a pointer to member and leaves the others as
    // constructed. The case without a path relies on the description given to the game.
    const struct
    {
        const char* slot;
        std::string TSaveSubLocation::*text;
        bool ownPath;
    } cases[] = {
        {"own text", &TSaveSubLocation::m_TextA, true},
        {"first scene", &TSaveSubLocation::m_SceneText1, false},
        {"third scene", &TSaveSubLocation::m_SceneText3, true},
    };
    for (const auto& c : cases)
    {
        TSaveSubLocation record;
        record.*c.text = saved.m_TextA;
        if (c.ownPath)
            record.m_TextB = desc.path;
        PicturedPuzzle again;
        again.SetDescription(&desc);
        ASSERT_TRUE(again.RestoreFromSave(record, false)) << c.slot;
        EXPECT_EQ(Arrangement(again), arrangement) << c.slot;
    }
    // The path is valid here, so the refusal can only come from the missing text.
    TSaveSubLocation none;
    none.m_TextB = desc.path;
    PicturedPuzzle fresh;
    fresh.SetDescription(&desc);
    EXPECT_FALSE(fresh.RestoreFromSave(none, false));
}

TEST_F(PuzzleGameTest, SavedTextsItCannotUseChangeNothing)
{
    // Three sound cells of a 2 x 2 grid, holding pieces 0 to 2. Most cases add a fourth cell with
    // one fault, so that fault alone decides. The children stand in another order than SaveState
    // writes them.
    const std::string cell = "<coords><x>0</x><y>0</y><i>0</i></coords><coords><x>1</x><y>0</y><i>1</i></coords>"
                             "<coords><x>0</x><y>1</y><i>2</i></coords>";
    const struct
    {
        const char* label;
        std::string text;
    } cases[] = {
        {"not XML", "<Serialize size=\"4\"><coords>"},
        {"root in lower case", "<serialize>" + cell + "</serialize>"},
        {"root with a longer name", "<SerializeState>" + cell + "</SerializeState>"},
        {"a cell outside the grid", "<Serialize>" + cell + "<coords><x>2</x><y>1</y><i>3</i></coords></Serialize>"},
        {"a piece the grid has not", "<Serialize>" + cell + "<coords><x>1</x><y>1</y><i>4</i></coords></Serialize>"},
        {"a piece twice", "<Serialize>" + cell + "<coords><x>1</x><y>1</y><i>2</i></coords></Serialize>"},
        {"a cell without its piece", "<Serialize>" + cell + "<coords><x>1</x><y>1</y></coords></Serialize>"},
        {"a cell missing", "<Serialize>" + cell + "</Serialize>"},
        {"a negative column", "<Serialize>" + cell + "<coords><x>-1</x><y>1</y><i>3</i></coords></Serialize>"},
    };
    auto game = Started(4);
    // A good text is loaded first, so the saved arrangement is not empty and a refused text that
    // cleared or partly overwrote it would be noticed.
    ASSERT_TRUE(game->Deserialize(("<Serialize size=\"4\">" + cell + "<coords><x>1</x><y>1</y><i>3</i></coords></Serialize>").c_str()));
    const auto before = game->m_SavedArrangement;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(game->Deserialize(c.text.c_str()));
        EXPECT_EQ(game->m_SavedArrangement, before);
    }
    EXPECT_FALSE(game->Deserialize(nullptr));
    // Also the control for the cases above: they leave out the size attribute as well, and this
    // shows that its absence is not what gets them refused.
    EXPECT_TRUE(game->Deserialize(("<Serialize>" + cell + "<coords><x>1</x><y>1</y><i>3</i></coords></Serialize>").c_str()))
        << "the size attribute is not needed";
}
TEST_F(PuzzleGameTest, GridsThatDoNotAddUpStillLoadDealAndPlay)
{
    GuiFrameDriver driver(g_GuiManager);
    const struct
    {
        const char* label;
        const char* field;
        // The number of cells the grid must end up with. Five segments give a 2 x 2 grid of 4
        // cells, and counts that cannot be used give none.
        size_t cells;
    } cases[] = {
        {"segments not a square", "<width>90</width><height>90</height><segments>5</segments>", 4},
        {"no width", "<width>0</width><height>90</height><segments>9</segments>", 9},
        {"negative segments", "<width>90</width><height>90</height><segments>-4</segments>", 0},
        {"a billion segments", "<width>90</width><height>90</height><segments>1000000000</segments>", 0},
        {"a word for a number", "<width>ninety</width><height>90</height><segments>4</segments>", 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        desc.path = folder.Write("bad.xml", std::string("<Puzzle><field_data>") + c.field +
                                                "<position x=\"10\" y=\"10\"/></field_data></Puzzle>");
        PicturedPuzzle game;
        game.SetDescription(&desc);
        game.Start(&desc);
        game.Init();
        EXPECT_EQ(game.m_Cells.size(), c.cells);
        // With 5 segments and 4 cells the homes are 0 to 3, so a dealt piece 4 could never be
        // brought home and the puzzle could not be won.
        for (const auto& [key, cell] : game.m_Cells)
            EXPECT_LT(cell.piece, static_cast<int>(c.cells)) << "a piece the grid has no home for";
        // Render runs as well, so that odd sizes such as a width of 0 pass through the drawing and
        // not only the update.
        driver.afterGuiUpdate = [&](float dt) {
            game.Update(dt);
            game.Render();
        };
        driver.Click(30, 30);
        driver.Click(60, 60);
        // The lambda refers to this round's game, which is destroyed at the end of the loop body,
        // while the driver lives on into the next round.
        driver.afterGuiUpdate = nullptr;
        TSaveSubLocation record;
        game.SaveState(record);
        EXPECT_FALSE(record.m_TextA.empty());
        PicturedPuzzle again;
        again.SetDescription(&desc);
        const bool restored = again.RestoreFromSave(record, false);
        // For a grid without cells either result is accepted; only the text saved afterwards has
        // to match the first one.
        EXPECT_TRUE(restored || c.cells == 0) << "the deal it saved restores";
        TSaveSubLocation second;
        again.SaveState(second);
        EXPECT_EQ(second.m_TextA, record.m_TextA);
    }
}
} // namespace

} // namespace puzzle_game_test
