// The match-3 board on small hand-made boards: chips are made here without pictures and put on
// the cells directly, so that each test shows one rule of the board.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3Mini.h"
#include "games/match3/CMatch3WorldObject.h"

#include "media/CAnimationManager.h"
#include "profiles/CProfile.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TTutorialEvents.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryItem.h"
#include "data/TSaveLocation.h"
#include "data/TSaveSubLocation.h"
#include "engine/engDesignMouse.h"

#include "support/ProfileSandbox.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace match3_test {
namespace
{
// The fixture lends the tests a scratch profile, seven object descriptions and any number of
// boards. Chips are raw pointers that the registry's field holds, while a board just maps cells to
// them, so both sides must let go in the order TearDown uses.
class Match3Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sandbox comes first because the tests read and write its profile, through the
        // difficulty, the inventory record and the save file.
        sandbox.Enter("match3_test");
        for (int k = 0; k < 6; ++k) {
            // The reference stays good while the loop adds more, because a deque does not move its
            // elements when it grows at the end. Chips keep plain pointers into this container for
            // the same reason.
            THidingObjectDesc& d = descs.emplace_back();
            d.name = d.type = "m3_kind" + std::to_string(k);
        }
        // The artefact is a description outside the six kinds, so no letter of a chip row can name
        // it by accident.
        artefact.name = artefact.type = "m3_artefact";
        artefact.artefact = true;
    }
    void TearDown() override
    {
        // The maps are emptied before the boards go, so that no board still points at chips while
        // it is being destroyed. The fields with the chips themselves are released after that.
        for (auto& game : games)
            game->m_Chips.clear();
        games.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        sandbox.Leave();
    }

    // A board from rows of cell types (digits, holes '6') and rows of chips ('a'.. a kind,
    // '.' none, '*' an artefact); cells of 40 x 40 from (100, 100).
    template <class Game = CMatch3>
    Game& Board(const std::vector<std::string>& types, const std::vector<std::string>& chips, const std::string& clears = "")
    {
        // The board lives on the heap and its pointer moves into the list, so the returned
        // reference stays good when a test makes more boards and the list grows.
        auto owned = std::make_unique<Game>();
        Game& game = *owned;
        games.push_back(std::move(owned));
        game.m_Words.width = static_cast<int>(types[0].size());
        game.m_Words.height = static_cast<int>(types.size());
        // The cell size is given twice, once in the level's words for ReadMatrices and once in the
        // board's own members. With the corner at (100, 100), the centre of cell 0 is (120, 120).
        game.m_Words.width_segment = game.m_Words.height_segment = 40;
        game.m_CellWidth = game.m_CellHeight = 40;
        game.m_BoardCorner = engVector(100.0f, 100.0f);
        for (const std::string& row : types)
            game.m_Words.words += row + " ";
        game.m_Words.iterations_matrix = clears;
        // The names go in with the order of the descriptions, so the letter 'a' + k, the kind
        // index k and entry k of this list mean the same kind.
        for (int k = 0; k < 6; ++k)
            game.m_Words.random_objects.push_back(descs[static_cast<size_t>(k)].name);
        // This is an EXPECT because the fatal ASSERT form returns without a value, which a
        // function that returns a reference cannot do. A test goes on with the board even when its
        // matrices were refused.
        EXPECT_TRUE(game.ReadMatrices());
        // The field must exist before the first Put, which adds its chip to it.
        game.m_Field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1024, 768}, &game);
        for (size_t r = 0; r < chips.size(); ++r)
            for (size_t c = 0; c < chips[r].size(); ++c)
                if (chips[r][c] != '.')
                    Put(game, game.GetCellIndex(static_cast<int>(c), static_cast<int>(r)), chips[r][c]);
        return game;
    }
    // Makes a chip, hands it to the board's field and maps it to the cell. An earlier chip of that
    // cell loses its place in the map but is not released; the overlay test builds on this. The
    // look must be '*' or 'a' to 'f', since other letters index past the six descriptions.
    CMatch3WorldObject* Put(CMatch3& game, int cell, char look)
    {
        auto* chip = new CMatch3WorldObject();
        chip->desc = look == '*' ? &artefact : &descs[static_cast<size_t>(look - 'a')];
        // An artefact gets index 5, the same as kind 'f', so its description is what tells the two
        // apart.
        chip->kindIndex = look == '*' ? 5 : look - 'a';
        g_WorldObjectRegistry.AddObjectToField(game.m_Field, chip);
        const engVector at = game.GetCellCentre(cell);
        chip->SetPos(at.x, at.y);
        game.m_Chips[cell] = chip;
        return chip;
    }
    // Strips the kinds from the found matches and keeps the cells in the order of the search.
    // Comparisons with this result therefore check the order of the lines and of the cells too.
    static std::vector<std::vector<int>> MatchedCells(const CMatch3& game)
    {
        std::vector<std::vector<int>> out;
        for (const auto& match : game.m_Matches) {
            out.emplace_back();
            for (const auto& [kind, cell] : match)
                out.back().push_back(cell);
        }
        return out;
    }

    ProfileSandbox sandbox;
    // A deque and not a vector, because chips point at its elements.
    std::deque<THidingObjectDesc> descs;
    THidingObjectDesc artefact;
    // The boards of one test stay here until TearDown, so several can be alive at once, as with
    // the pairs of a full and a small board.
    std::vector<std::unique_ptr<CMatch3>> games;
};

// Cells are numbered along the rows from the top left, as column + row * width. A line gives at
// most one match, the longest run, and the upper or left one when two are equally long.
TEST_F(Match3Test, MatchSearchKeepsOneRunPerLine)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> types, chips;
        int difficulty;
        std::vector<std::vector<int>> matches;
    };
    // In "aaaabbbc" both runs are long enough, yet cells 4 to 6 are not reported, because they
    // share the line with the longer run of cells 0 to 3.
    const Case cases[] = {
        {"five in a row is one match of five", {"11111"}, {"aaaaa"}, 0, {{0, 1, 2, 3, 4}}},
        {"a row of four and three keeps the four", {"11111111"}, {"aaaabbbc"}, 0, {{0, 1, 2, 3}}},
        {"two threes in a column keep the upper", {"1", "1", "1", "1", "1", "1", "1"}, {"a", "a", "a", "b", "a", "a", "a"}, 0,
         {{0, 1, 2}}},
        {"three is too short at difficulty 1", {"111"}, {"aaa"}, 1, {}},
        {"blocked chips still line up", {"222"}, {"aaa"}, 0, {{0, 1, 2}}},
        {"an artefact breaks the run", {"11111"}, {"aa*aa"}, 0, {}},
        {"a hole breaks the run", {"1161111"}, {"aa.aaab"}, 0, {{3, 4, 5}}},
    };
    for (const Case& c : cases) {
        // The difficulty is set before the search because it decides the shortest run that counts:
        // three chips at 0, more than three at 1.
        sandbox.ann->m_Settings.difficulty = c.difficulty;
        // The blocked row gets one required clear per cell, so its cells are still locked when the
        // search runs over them.
        CMatch3& game = Board(c.types, c.chips, c.types[0] == "222" ? "111" : "");
        EXPECT_EQ(game.FindMatches(), !c.matches.empty()) << c.what;
        EXPECT_EQ(MatchedCells(game), c.matches) << c.what;
    }
}

// The reference: per line, the first run of the longest length of at least the minimum; the
// small game reads a line with its empty cells taken out.
std::vector<std::vector<int>> ReferenceMatches(const std::vector<int>& kinds, int w, int h, bool skipEmpty)
{
    // Lines are gathered in the order in which the board reports them, columns from left to right
    // and then rows from top to bottom, since the results are compared as ordered lists.
    std::vector<std::vector<int>> out;
    auto line = [&](std::vector<int> cells) {
        // With its empty cells taken out, a line "aa.a" becomes a run of three, cells 0, 1 and 3.
        // Without this step the gap would end the run at two.
        if (skipEmpty)
            cells.erase(std::remove_if(cells.begin(), cells.end(), [&](int cell) { return kinds[static_cast<size_t>(cell)] < 0; }),
                        cells.end());
        size_t bestStart = 0, best = 0;
        for (size_t i = 0; i < cells.size();) {
            size_t j = i;
            while (j < cells.size() && kinds[static_cast<size_t>(cells[j])] >= 0 &&
                   kinds[static_cast<size_t>(cells[j])] == kinds[static_cast<size_t>(cells[i])])
                ++j;
            // The strict comparison keeps the first of two equally long runs; with "greater or
            // equal" the last one would win and the reference would disagree with the board.
            if (j - i > best && kinds[static_cast<size_t>(cells[i])] >= 0) {
                best = j - i;
                bestStart = i;
            }
            // An empty cell does not advance j, so j equals i there. The step to i + 1 is what
            // keeps the loop from standing still on it.
            i = std::max(j, i + 1);
        }
        // The minimum is fixed at three here, so the test that uses this reference depends on the
        // profile starting at a difficulty where three chips are enough.
        if (best >= 3)
            out.emplace_back(cells.begin() + static_cast<long>(bestStart), cells.begin() + static_cast<long>(bestStart + best));
    };
    for (int c = 0; c < w; ++c) {
        std::vector<int> cells;
        for (int r = 0; r < h; ++r)
            cells.push_back(c + r * w);
        line(cells);
    }
    for (int r = 0; r < h; ++r) {
        std::vector<int> cells;
        for (int c = 0; c < w; ++c)
            cells.push_back(c + r * w);
        line(cells);
    }
    return out;
}

TEST_F(Match3Test, BothSearchesAgreeWithABruteForceReferenceOnRandomBoards)
{
    // The seed is fixed and the numbers are reduced with a plain remainder. The generator's
    // sequence is set by the C++ standard, so a failing round comes back with the same board on
    // another machine.
    std::mt19937 random(44);
    for (int round = 0; round < 60; ++round) {
        // Odd rounds test the small game and even rounds the full one, thirty boards for each.
        const bool small = round % 2 == 1;
        std::vector<std::string> types(6, "111111"), chips(6, "......");
        std::vector<int> kinds(36, -1);
        for (int cell = 0; cell < 36; ++cell) {
            // A pick of 3 leaves the cell empty one time in three and otherwise counts as kind 0.
            // On average 1 cell in 12 is empty, 5 in 12 are of kind 0, and kinds 1 and 2 have 3 in
            // 12 each, so runs are common.
            const int pick = static_cast<int>(random() % 4);
            if (pick == 3 && random() % 3 == 0)
                continue;
            // The number for the reference and the letter for the board are written together. A
            // skipped cell keeps -1 in one and '.' in the other, which both mean empty.
            kinds[static_cast<size_t>(cell)] = pick % 3;
            chips[static_cast<size_t>(cell / 6)][static_cast<size_t>(cell % 6)] = static_cast<char>('a' + pick % 3);
        }
        CMatch3& game = small ? static_cast<CMatch3&>(Board<CMatch3Mini>(types, chips)) : Board(types, chips);
        game.m_SwapSpeedFactor = 1.0f;
        game.FindMatches();
        EXPECT_EQ(MatchedCells(game), ReferenceMatches(kinds, 6, 6, small)) << "round " << round << (small ? " (small)" : "");
    }
}

// The boards are made by hand because the fixture's Board expects its matrices to be read.
TEST_F(Match3Test, BadMatricesGiveABoardWithoutCells)
{
    struct Case
    {
        const char* what;
        int width, height, segment;
        std::string words;
    };
    // A row breaks one rule and keeps the others. The last one, for example, supplies exactly 100
    // * 100 = 10000 digits, so its size is the reason for the refusal and not a wrong number of
    // cells.
    const Case cases[] = {
        {"a non-digit", 2, 1, 40, "1x"},
        {"fewer cells than the board", 3, 1, 40, "11"},
        {"more cells than the board", 2, 1, 40, "111"},
        {"cells of size 0", 2, 1, 0, "11"},
        {"a board past the limit", 100, 100, 40, std::string(10000, '1')},
    };
    for (const Case& c : cases) {
        CMatch3 game;
        game.m_Words.width = c.width;
        game.m_Words.height = c.height;
        game.m_Words.width_segment = game.m_Words.height_segment = c.segment;
        game.m_Words.words = c.words;
        EXPECT_FALSE(game.ReadMatrices()) << c.what;
        // A refused board must report no cells at all, so that loops over its cells do nothing
        // instead of running over a half-read matrix.
        EXPECT_EQ(game.CellCount(), 0) << c.what;
    }
    // The refusals also have to leave a trace in the log under the class's name.
    EXPECT_NE(sandbox.Log().find("CMatch3"), std::string::npos);
}

TEST_F(Match3Test, BlanksAreSkippedAndAShortFillMakesEveryCellFillable)
{
    CMatch3 game;
    game.m_Words.width = 3;
    game.m_Words.height = 1;
    game.m_Words.width_segment = game.m_Words.height_segment = 40;
    game.m_Words.words = "1 1 1";
    game.m_Words.matrix_fill = "0";
    game.m_Words.iterations_matrix = "0 0 2";
    ASSERT_TRUE(game.ReadMatrices());
    EXPECT_EQ(game.m_CellType, (std::vector<int>{1, 1, 1}));
    // The digits keep their places when the blanks go: the 2 belongs to cell 2.
    EXPECT_EQ(game.m_RequiredClears, (std::vector<int>{0, 0, 2}));
    // One flag for three cells is too short, and the board then keeps no flags at all rather than
    // a list that covers part of the cells.
    EXPECT_TRUE(game.m_FillFlag.empty());
}

TEST_F(Match3Test, CellsAtTheCornerAndAdjacencyThroughHoles)
{
    CMatch3& game = Board({"1661", "1111"}, {"a..a", "bbbb"});
    // Both start at 5, a value outside this board of four columns and two rows, so a result that
    // was not written would show.
    int column = 5, row = 5;
    EXPECT_FALSE(game.FindCellAtPoint(99.0f, 100.0f, &column, &row, false));
    // With the last argument true a point outside the board is accepted too. One pixel left of the
    // corner gives column -1, so the division rounds down: (99 - 100) / 40 is -0.025, which
    // cutting off the fraction would turn into column 0.
    EXPECT_TRUE(game.FindCellAtPoint(99.0f, 100.0f, &column, &row, true));
    EXPECT_EQ(column, -1);
    EXPECT_EQ(row, 0);
    // The corner pixel itself belongs to cell 0, so the left and upper edges are part of the
    // board.
    EXPECT_TRUE(game.FindCellAtPoint(100.0f, 100.0f, &column, &row, false));
    EXPECT_EQ(column, 0);
    EXPECT_FALSE(game.AreCellsAdjacent(0, 3)) << "the divider is hidden";
    // Raising the divider's opacity is the one change between the two checks of cells 0 and 3:
    // holes can be swapped across while the divider shows.
    game.m_DividerAlpha = 255.0f;
    EXPECT_TRUE(game.AreCellsAdjacent(0, 3)) << "only holes between them";
    EXPECT_FALSE(game.AreCellsAdjacent(4, 7)) << "plain cells between them";
    EXPECT_TRUE(game.AreCellsAdjacent(0, 4));
}

TEST_F(Match3Test, ChipsFallPastHolesBySlidingAndRefillFromTheEntrySide)
{
    // Column 0 ends in a hole; beside the chip is a hole too, so it slides down diagonally.
    CMatch3& game = Board({"16", "61"}, {"a.", ".."});
    // The plan maps the cell a chip leaves to the cell it takes. Nothing has moved yet at this
    // point; ApplyDrop carries the plan out.
    ASSERT_TRUE(game.PlanDrop());
    EXPECT_EQ(game.m_PlannedMoves, (std::map<int, int>{{0, 3}}));
    // Turned upside down (orientation 2) the bottom row is the entry row: nothing falls up.
    CMatch3& turned = Board({"1", "1", "1"}, {".", ".", "a"});
    turned.m_Orientation = 2;
    ASSERT_TRUE(turned.PlanDrop());
    // The chip moves one cell although cell 0 beyond it is empty too. A plan covers a single step,
    // and a longer fall is made of several plans.
    EXPECT_EQ(turned.m_PlannedMoves, (std::map<int, int>{{2, 1}}));
    // The landing updates the chip map: cell 1 gets the chip and cell 2 is left empty.
    turned.ApplyDrop(nullptr);
    EXPECT_EQ(turned.FindCellOfChip(turned.GetChipAt(1)), 1);
    EXPECT_EQ(turned.GetChipAt(2), nullptr);
}

// None of the swaps can make a line, since the three chips differ. Both limits run the same steps,
// so the limit alone decides between going back and staying.
TEST_F(Match3Test, AFailedSwapGoesBackUnlessTheClicksAreLimited)
{
    for (const int limit : {0, 5}) {
        CMatch3& game = Board({"111"}, {"abc"});
        game.m_ClickLimit = limit;
        CMatch3WorldObject* a = game.GetChipAt(0);
        CMatch3WorldObject* b = game.GetChipAt(1);
        // A frame of ten seconds ends the swap's movement in a single call of the state machine.
        game.m_Dt = 10.0f;
        game.StartSwap(a, b);
        ASSERT_EQ(game.m_MoveState, 1);
        game.RunMoveStateMachine();
        if (limit == 0) {
            EXPECT_EQ(game.m_MoveState, 2) << "it swaps back";
            // The map holds the old places again as soon as the movement back begins, not when it
            // ends.
            EXPECT_EQ(game.GetChipAt(0), a);
        } else {
            EXPECT_EQ(game.m_MoveState, 0) << "the swap stays";
            EXPECT_EQ(game.GetChipAt(0), b);
        }
        // A failed swap costs a click whether it stays or goes back, and the way back does not
        // count as a second one.
        EXPECT_EQ(game.m_Serialize.current_clicks, 1);
    }
}

TEST_F(Match3Test, ADropPlannedDuringASwapWaitsForItsChipsSoBothEnd)
{
    // b swaps with a while the cell under b is empty and a drop is being planned.
    CMatch3& game = Board({"11", "11"}, {"ab", "c."});
    CMatch3WorldObject* a = game.GetChipAt(0);
    CMatch3WorldObject* b = game.GetChipAt(1);
    // Without this the empty cell 3 could be filled by a new chip, and nothing would be left to
    // fall into it.
    game.m_NoSpawn = true;
    // The limit makes the swap stay. A board of two by two cannot hold a line of three, so without
    // it b would go back to cell 1.
    game.m_ClickLimit = 5;
    game.m_Dt = 1.0f / 60.0f;
    // The swap has to be running before the drop is planned. In the other order b could already be
    // planned to fall when its swap begins.
    game.StartSwap(a, b);
    game.SetDropState(3);
    game.StepDrop();
    EXPECT_TRUE(game.m_PlannedMoves.empty()) << "a swapping chip is not planned to fall";
    int frames = 0;
    // The bound is 600 frames of 1/60 second, ten seconds of play. If the two movements waited for
    // each other, the test would fail here instead of running forever.
    for (; frames < 600 && (game.m_MoveState != 0 || game.m_DropState != 0); ++frames) {
        game.RunMoveStateMachine();
        game.StepDrop();
    }
    EXPECT_LT(frames, 600) << "the swap and the drop wait for each other";
    EXPECT_EQ(game.GetChipAt(0), b);
    ASSERT_TRUE(game.PlanDrop()) << "the chip swapped over the empty cell falls afterwards";
    // After the swap a stands on cell 1, above the empty cell 3, so the chip that falls is a and
    // not b.
    EXPECT_EQ(game.m_PlannedMoves, (std::map<int, int>{{1, 3}}));
}

TEST_F(Match3Test, ASelectedChipIsNotSwappedOnItsWayDownNorSlidIntoACellAFallingChipTakes)
{
    // The variable is static because the lambda below captures nothing and could not reach a plain
    // local.
    static engVector s_Mouse;
    SetDesignMouseSource([](float* x, float* y) { *x = s_Mouse.x; *y = s_Mouse.y; });
    // The engine's mouse comes back however the test ends.
    const std::unique_ptr<void, void (*)(void*)> restore(&s_Mouse, [](void*) { SetDesignMouseSource(nullptr); });
    struct Case
    {
        std::vector<std::string> chips;
        bool swaps;
    };
    // b (cell 1) is selected; the button held since the last update over a (cell 0) swaps them,
    // unless the empty cell under b has b planned to fall.
    for (const Case& c : {Case{{"ab", "cd"}, true}, Case{{"ab", "c."}, false}}) {
        CMatch3& game = Board({"11", "11"}, c.chips);
        game.m_ClickLimit = 5;
        game.m_Selected = game.GetChipAt(1);
        // The plan finds a move just in the second case, where cell 3 under b is empty. With a
        // full board the drop state stays at rest and input is free to swap.
        if (game.PlanDrop())
            game.SetDropState(4);
        s_Mouse = game.GetCellCentre(0);
        // With both flags set the button counts as held since the last update and not as newly
        // pressed. A drag across chips is tested here, not a click.
        game.m_Button = game.m_PrevButton = true;
        game.HandleInput(true);
        EXPECT_EQ(game.m_MoveState, c.swaps ? 1 : 0) << c.chips[1];
    }
    // a (cell 2) is selected and the button held over the empty cell beside it, into which b
    // (cell 1) is planned to fall: a stays, and b's landing keeps both chips on the board.
    CMatch3& game = Board({"11", "11"}, {".b", "a."});
    CMatch3WorldObject* a = game.GetChipAt(2);
    CMatch3WorldObject* b = game.GetChipAt(1);
    game.m_Selected = a;
    ASSERT_TRUE(game.PlanDrop());
    game.SetDropState(4);
    s_Mouse = game.GetCellCentre(3);
    game.m_Button = game.m_PrevButton = true;
    game.HandleInput(true);
    // The landing writes b into cell 3. Had a been moved there by the input, it would be
    // overwritten in the map and cell 2 would be empty.
    game.ApplyDrop(nullptr);
    EXPECT_EQ(game.GetChipAt(2), a);
    EXPECT_EQ(game.GetChipAt(3), b);
}

TEST_F(Match3Test, ASecondSuccessfulSwapInARowEarnsTheStreakScore)
{
    // Swapping the first two chips turns "abaa" into "baaa", a line of three on cells 1 to 3.
    CMatch3& game = Board({"1111"}, {"abaa"});
    game.m_RetryScoreCoeff = 15;
    // One successful swap is already counted, so the coming one is the second in a row and earns
    // the extra score.
    game.m_BoardStreak = 1;
    game.m_Dt = 10.0f;
    game.StartSwap(game.GetChipAt(0), game.GetChipAt(1));
    game.RunMoveStateMachine();
    // The line gives 50 for each of its three chips and the streak adds its coefficient once: 150
    // + 15 = 165.
    EXPECT_EQ(game.m_BoardScore, 3 * 50 + 15);
    EXPECT_EQ(game.m_BoardStreak, 2);
    EXPECT_EQ(game.m_MoveState, 0);
}

TEST_F(Match3Test, BoostersAtTheBoardsEdgeAndTheDestroyersShare)
{
    // The share is seven tenths rounded down: 7 chips give 4.9 and so 4, while one chip gives 0.7
    // and so 0. This is the number of chips the destroyer leaves alone.
    EXPECT_EQ(CMatch3::DestroyerDrops(7), 4);
    EXPECT_EQ(CMatch3::DestroyerDrops(100), 70);
    EXPECT_EQ(CMatch3::DestroyerDrops(1), 0);
    CMatch3& game = Board({"111", "111", "111"}, {"abc", "bca", "cab"});
    std::map<CMatch3WorldObject*, int> chips;
    std::vector<int> cells;
    // A bomb of radius 1 on the corner cell hits the four cells that lie on the board.
    EXPECT_TRUE(game.CollectArea(game.GetCellCentre(0), 1, &chips, &cells));
    // The chips are keyed by pointer, whose order means nothing, so their cells go through a set
    // before the comparison.
    std::set<int> hit;
    for (const auto& [chip, cell] : chips)
        hit.insert(cell);
    EXPECT_EQ(hit, (std::set<int>{0, 1, 3, 4}));
}

TEST_F(Match3Test, ADestroyerOverSevenChipsHitsThreeOfThem)
{
    // The seven chips stand on a board of nine cells, and a radius of 1 around the middle cell 4
    // covers them all. Four are spared, so 7 - 4 = 3 are hit.
    for (const bool small : {false, true}) {
        CMatch3& game = small ? static_cast<CMatch3&>(Board<CMatch3Mini>({"111", "111", "111"}, {"ab.", "cab", "b.c"}))
                              : Board({"111", "111", "111"}, {"ab.", "cab", "b.c"});
        // The description is a local of the loop body and outlives both the use of the booster and
        // the application of its hits.
        THidingObjectDesc destroyer;
        destroyer.type = "destroyer";
        destroyer.radius_effect = 1;
        EXPECT_TRUE(game.UseBooster(&destroyer, game.GetCellCentre(4)));
        // The full board hits in its update once no booster animation runs; the small one at once.
        EXPECT_EQ(game.m_BoosterHitChips.size(), small ? 0u : 3u);
        // The call finishes the full board's waiting hits. On the small board none are waiting, so
        // the counts below hold for both.
        game.ApplyBoosterHits();
        int left = 0;
        for (int cell = 0; cell < 9; ++cell)
            left += game.GetChipAt(cell) ? 1 : 0;
        // The number of chips left is checked and not their cells, so the test does not depend on
        // which three are hit.
        EXPECT_EQ(left, 4) << (small ? "small" : "full");
        EXPECT_EQ(game.m_BoardScore, 3 * 50) << (small ? "small" : "full");
    }
}

// The flow closes a won board (its window, or the sub-game in place of the scene) as soon as it
// sees the win, sooner than the board's level-end pause: the reward is in the player's
// inventory record from the win on, stays when the board is destroyed before the pause is over,
// and is saved with the profile; a lost board gives nothing. The reward is listed as "m3_bomb"
// and kept by its type "bomb".
TEST_F(Match3Test, TheWinPutsTheRewardInTheInventoryBeforeTheFlowEndsTheBoard)
{
    // The object file is registered by a relative name, so the working folder has to be the
    // scratch folder while it is in use.
    ScopedWorkingFolder inFolder(sandbox.folder.Path());
    sandbox.folder.Write("m3_bomb.xml", "<Object><name>m3_bomb</name><type>bomb</type></Object>");
    g_WorldObjectRegistry.AddObjectDesc("m3_bomb", "bomb", "m3_bomb.xml");
    // The inventory is looked up anew at each call because the save location is replaced during
    // the test; a pointer kept from before would refer to old contents.
    const auto held = [&] {
        const TInventoryItem* item = sandbox.ann->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items.FindItem("bomb");
        return item ? item->count : 0;
    };
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "the small board" : "the board");
        sandbox.ann->m_SaveLocation = TSaveLocation();
        CMatch3& lost = small ? static_cast<CMatch3&>(Board<CMatch3Mini>({"111"}, {"abc"})) : Board({"111"}, {"abc"});
        lost.m_Goal = CMatch3::kFindObjects;
        lost.m_LevelReward = "m3_bomb";
        // A find_objects goal without finds counts as reached, so the loss flag is the one thing
        // that withholds the reward here.
        lost.m_Lost = true;
        lost.TestGoal();
        EXPECT_EQ(held(), 0) << "a lost board gave its reward";

        CMatch3& won = small ? static_cast<CMatch3&>(Board<CMatch3Mini>({"111"}, {"abc"})) : Board({"111"}, {"abc"});
        won.m_Goal = CMatch3::kFindObjects;
        won.m_LevelReward = "m3_bomb";
        won.TestGoal();
        ASSERT_TRUE(won.IsWon());
        // The second test of a goal already won must not hand out the reward again.
        won.TestGoal();
        EXPECT_EQ(held(), 1) << "the win did not put the reward in the inventory record once";
        // The flow ends the board before its level-end pause is over.
        won.Update(0.1f);
        // The board is taken apart as in TearDown, map first. It is the last one made, so pop_back
        // destroys this board, and "won" must not be used afterwards.
        won.m_Chips.clear();
        games.pop_back();
        EXPECT_EQ(held(), 1) << "the reward went with the board";
        ASSERT_TRUE(sandbox.ann->SaveGame());
        // The record in memory is blanked between saving and loading, so the count found
        // afterwards can have come just from the file.
        sandbox.ann->m_SaveLocation = TSaveLocation();
        ASSERT_TRUE(sandbox.ann->LoadGame());
        EXPECT_EQ(held(), 1) << "the reward is not in the saved game";
    }
    // The registry outlives the test, so descriptions added here would still be there for the next
    // one.
    g_WorldObjectRegistry.ClearDescriptions();
}

// A bonus special makes the chips of its "type_init" carry its booster: a line that takes such a
// chip gives the booster to the player; "max" pieces make one use. A chip without its effect, or
// a special that gives no uses, gives nothing.
TEST_F(Match3Test, ABoosterIsWonFromATakenChipThatCarriesIt)
{
    ScopedWorkingFolder inFolder(sandbox.folder.Path());
    sandbox.folder.Write("m3_bomb.xml", "<Object><name>m3_bomb</name><type>bomb</type></Object>");
    // The kind that carries the booster needs an entry as well, because the special names it by
    // its type in "type_init".
    sandbox.folder.Write("m3_kind0.xml", "<Object><name>m3_kind0</name><type>m3_kind0</type></Object>");
    g_WorldObjectRegistry.AddObjectDesc("m3_bomb", "bomb", "m3_bomb.xml");
    g_WorldObjectRegistry.AddObjectDesc("m3_kind0", "m3_kind0", "m3_kind0.xml");
    const auto bombs = [&]() -> const TInventoryItem* {
        return sandbox.ann->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items.FindItem("bomb");
    };
    struct Case
    {
        const char* what;
        bool armed, givesNoUses;
        int count, uses; // of the bomb entry after two lines, -1: no entry
    };
    // Two lines give two pieces, and with "max" at 2 they make one use: one entry with a count of
    // 1 and one use. The other two cases must leave no entry behind, not an entry of zero.
    const Case cases[] = {
        {"two carried pieces make a use", true, false, 1, 1},
        {"a chip without the effect", false, false, -1, -1},
        {"a special that gives no uses", true, true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox.ann->m_SaveLocation = TSaveLocation();
        for (int line = 0; line < 2; ++line) {
            // A new board is made for each line, so the first piece has to be remembered in the
            // player's inventory record and not by the board.
            CMatch3& game = Board({"111"}, {"aaa"});
            TBonusesSpecArray special;
            special.type_bonus = "bomb";
            special.type_init = "m3_kind0";
            special.max = 2;
            special.no_active_collect = c.givesNoUses;
            game.m_Words.bonus_special_array = {special};
            if (c.armed)
                game.GetChipAt(1)->SetActionDelay(0.5f);
            ASSERT_TRUE(game.FindMatches());
            // Accepting works on the matches that the search before it has stored.
            game.AcceptMatches();
        }
        const TInventoryItem* entry = bombs();
        EXPECT_EQ(entry ? entry->count : -1, c.count);
        EXPECT_EQ(entry ? entry->extraCount : -1, c.uses);
    }
    g_WorldObjectRegistry.ClearDescriptions();
}

// The group and spend hints light only chips a click or a path takes, and only where the player
// sees at least two of them; a spend hint also needs a path of the minimum size in the group.
TEST_F(Match3Test, GroupAndSpendHintsLightOnlyChipsThatCanBeTaken)
{
    struct Case
    {
        const char* what;
        int ruleSet, difficulty;
        std::vector<std::string> types, chips;
        std::string clears;
        float cornerX;
        std::vector<int> hinted;
    };
    // In the T-shaped group of cells 0, 1, 2 and 4, a path through the middle reaches three chips
    // at most, such as 4, 1, 0, and difficulty 1 asks for four. The L shape has the path 0, 1, 2,
    // 5. With the corner at 1000 the chip centres lie at 1020, 1060 and 1100, so one is on a
    // screen 1024 wide.
    const Case cases[] = {
        {"a blocked chip of the group is not lit", CMatch3::kGroup, 0, {"1112"}, {"aaaa"}, "0001", 100.0f, {0, 1, 2}},
        {"a group nearly all off the screen", CMatch3::kGroup, 0, {"1111"}, {"aaab"}, "", 1000.0f, {}},
        {"a group of four without a path of four: group", CMatch3::kGroup, 1, {"111", "111"}, {"aaa", ".a."}, "", 100.0f,
         {0, 1, 2, 4}},
        {"a group of four without a path of four: spend", CMatch3::kSpend, 1, {"111", "111"}, {"aaa", ".a."}, "", 100.0f, {}},
        {"a path of four: spend", CMatch3::kSpend, 1, {"111", "111"}, {"aaa", "..a"}, "", 100.0f, {0, 1, 2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox.ann->m_Settings.difficulty = c.difficulty;
        // The board is made without chips because its corner moves on the next line. Chips take
        // their position when they are put down, so they have to come after the move.
        CMatch3& game = Board(c.types, {}, c.clears);
        game.m_BoardCorner = engVector(c.cornerX, 100.0f);
        for (size_t r = 0; r < c.chips.size(); ++r)
            for (size_t k = 0; k < c.chips[r].size(); ++k)
                if (c.chips[r][k] != '.')
                    Put(game, game.GetCellIndex(static_cast<int>(k), static_cast<int>(r)), c.chips[r][k]);
        game.m_RuleSet = c.ruleSet;
        game.FindHint();
        std::vector<int> hinted = game.m_HintList;
        // The order of the list depends on how the search walks the group, so it is sorted first.
        std::sort(hinted.begin(), hinted.end());
        EXPECT_EQ(hinted, c.hinted);
        // A board on which nothing can be hinted asks for a restart, and one with a hint must not.
        EXPECT_EQ(game.m_RestartPending, c.hinted.empty());
    }
}

// An object over a chip (a layer above 1) leaves once its cell is no longer locked; an object
// lying exactly on a board chip, not the chip's own special object, is a chip made twice.
TEST_F(Match3Test, OverlaysOfFreedCellsAndChipsMadeTwiceLeaveTheBoard)
{
    CMatch3& game = Board({"121"}, {"abc"}, "010");
    // An object of the board's field on a cell, kept out of the chip map.
    auto lay = [&](int cell, char look) {
        // Put maps its new chip to the cell, so the chip that was there is remembered and mapped
        // back. The new object then lies on the cell in the field without being the board's chip.
        CMatch3WorldObject* chip = game.GetChipAt(cell);
        CMatch3WorldObject* made = Put(game, cell, look);
        game.m_Chips[cell] = chip;
        return made;
    };
    struct Overlay
    {
        const char* what;
        int cell, state;
        bool stays;
    };
    // The middle cell has type 2 and one clear to go, so it is locked and keeps its overlay. Cell
    // 2 is plain; what keeps the overlay there is its accepted state.
    const Overlay overlays[] = {
        {"over a plain cell", 0, CMatch3WorldObject::kBaseDefault, false},
        {"over a blocked cell", 1, CMatch3WorldObject::kBaseDefault, true},
        {"over a chip being taken", 2, CMatch3WorldObject::kAccepted, true},
    };
    std::vector<CMatch3WorldObject*> laid;
    for (const Overlay& o : overlays) {
        CMatch3WorldObject* over = lay(o.cell, 'd');
        over->layer = 2;
        over->state = o.state;
        over->specialObject = true;
        // The overlay is entered in the special-object map as well, so the test can see the entry
        // go together with the object.
        game.m_SpecialObjects[o.cell] = over;
        laid.push_back(over);
    }
    game.DropFreedOverlays();
    g_WorldObjectRegistry.Update(0.0f);
    for (size_t i = 0; i < laid.size(); ++i)
        EXPECT_EQ(game.IsChipAlive(laid[i]), overlays[i].stays) << overlays[i].what;
    EXPECT_EQ(game.m_SpecialObjects.count(0), 0u) << "the special-object map forgets what left";

    // Cell 2 now holds three objects on one spot: its chip, the overlay kept from before and this
    // extra one. One of them is to go.
    CMatch3WorldObject* twice = lay(2, 'e');
    game.ReleaseDuplicateChips();
    // A released chip stops counting as alive at once, before the registry's next update destroys
    // it.
    EXPECT_FALSE(game.IsChipAlive(twice)) << "the chip made twice stays";
    EXPECT_TRUE(game.IsChipAlive(laid[2])) << "a special object lies on its chip by right";
    EXPECT_TRUE(game.IsChipAlive(game.GetChipAt(2)));
    g_WorldObjectRegistry.Update(0.0f); // the released chip is destroyed
}

TEST_F(Match3Test, GoalsHoldOnlyWithoutAWaitingMatch)
{
    struct Case
    {
        const char* what;
        int goal;
        std::vector<std::string> types, chips;
        std::string clears;
        bool won;
    };
    // The two score rows differ in their chips alone: "aaa" is a line that has still to be taken,
    // so the level may not end yet. The casual goal passes over a blocked cell of type 2 but waits
    // for a counter cell of type 4.
    const Case cases[] = {
        {"no finds: find_objects is won", CMatch3::kFindObjects, {"111"}, {"abc"}, "", true},
        {"scores 0 waits for the line", CMatch3::kScores, {"111"}, {"aaa"}, "", false},
        {"scores 0 without a line", CMatch3::kScores, {"111"}, {"abc"}, "", true},
        {"casual clearing ignores blocked cells", CMatch3::kClearCellsCasual, {"121"}, {"abc"}, "010", true},
        {"casual clearing waits for counter cells", CMatch3::kClearCellsCasual, {"141"}, {"abc"}, "010", false},
        {"clearing waits for blocked cells", CMatch3::kClearCells, {"121"}, {"abc"}, "010", false},
        {"pairs wait for artefacts", CMatch3::kPairCells, {"111"}, {"ab*"}, "", false},
    };
    for (const Case& c : cases) {
        // Both boards run the same table, so a rule changed in one of them and not in the other
        // shows here.
        for (const bool small : {false, true}) {
            CMatch3& game = small ? static_cast<CMatch3&>(Board<CMatch3Mini>(c.types, c.chips, c.clears)) : Board(c.types, c.chips, c.clears);
            game.m_Goal = c.goal;
            game.TestGoal();
            EXPECT_EQ(game.m_Solved, c.won) << c.what << (small ? " (small)" : "");
        }
    }
    // The case of zero out of zero needs its own answer, as a percentage would divide by zero.
    // Progress beyond the goal is held at 100, so 300 of 100 does not give 300.
    EXPECT_EQ(CMatch3::GoalProgress(0, 0), 100) << "a counter needing nothing is full";
    EXPECT_EQ(CMatch3::GoalProgress(25, 100), 25);
    EXPECT_EQ(CMatch3::GoalProgress(300, 100), 100);
}

TEST_F(Match3Test, ChipStatesLock)
{
    CMatch3WorldObject chip;
    struct Step
    {
        int from, ask, expect;
    };
    // A blocked-free, an accepted and a selected chip refuse the states asked of them here. A
    // falling chip refuses the base state but can still be taken. The last row asks for
    // kBaseAgain, which is a request: the chip then reports kBaseDefault.
    const Step steps[] = {
        {CMatch3WorldObject::kBlockedFree, CMatch3WorldObject::kOver, CMatch3WorldObject::kBlockedFree},
        {CMatch3WorldObject::kAccepted, CMatch3WorldObject::kBaseDefault, CMatch3WorldObject::kAccepted},
        {CMatch3WorldObject::kSelected, CMatch3WorldObject::kOverArtefact, CMatch3WorldObject::kSelected},
        {CMatch3WorldObject::kFall, CMatch3WorldObject::kBaseDefault, CMatch3WorldObject::kFall},
        {CMatch3WorldObject::kFall, CMatch3WorldObject::kAccepted, CMatch3WorldObject::kAccepted},
        {CMatch3WorldObject::kOver, CMatch3WorldObject::kBaseAgain, CMatch3WorldObject::kBaseDefault},
    };
    for (const Step& s : steps) {
        // The starting state is written directly, since SetState could refuse it because of the
        // step before.
        chip.state = s.from;
        chip.hovered = false;
        chip.SetState(s.ask, 0);
        EXPECT_EQ(chip.GetState(), s.expect) << s.from << " asked " << s.ask;
    }
    EXPECT_EQ(chip.cellEmitter, -1) << "no emitter is -1; 0 is a valid handle";
}

TEST_F(Match3Test, SavedStatesRepeatHoldHolesAsMinusOneAndMatchTheSmallBoard)
{
    CMatch3& game = Board({"161", "111"}, {"a.b", "cab"});
    // Serialize returns a buffer made with new[], and the caller frees it, as at the end of this
    // test.
    char* first = game.Serialize();
    char* second = game.Serialize();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first, second);
    // The letters become kind indexes row by row, with a for 0, b for 1 and c for 2, and the hole
    // in cell 1 keeps its place as -1.
    EXPECT_EQ(game.m_Serialize.objects_matrix, (std::vector<int>{0, -1, 1, 2, 0, 1}));
    CMatch3& small = Board<CMatch3Mini>({"161", "111"}, {"a.b", "cab"});
    char* smallText = small.Serialize();
    EXPECT_STREQ(first, smallText);
    // A record naming a kind past "random_objects" or another board size is refused unchanged.
    std::string foreign = first;
    const size_t at = foreign.find("<param>2</param>");
    ASSERT_NE(at, std::string::npos);
    // The replaced text is 16 characters long. The board knows six kinds, 0 to 5, so 9 names none
    // of them.
    foreign.replace(at, 16, "<param>9</param>");
    // The 7 is a marker: it survives a refused record and becomes the saved 0 when a record is
    // taken. A record must therefore be checked in full before anything of the board is
    // overwritten.
    game.m_Serialize.current_clicks = 7;
    EXPECT_FALSE(game.Deserialize(foreign.c_str()));
    EXPECT_EQ(game.m_Serialize.current_clicks, 7);
    EXPECT_TRUE(game.Deserialize(first));
    EXPECT_EQ(game.m_Serialize.current_clicks, 0);
    delete[] first;
    delete[] second;
    delete[] smallText;
}
TEST_F(Match3Test, ARestoreAtTheClickLimitIsLostAndAForeignBoardStartsAfresh)
{
    const std::string level = sandbox.folder.Write("level.xml", "<TWordsDesc><width>3</width><height>1</height><width_segment>40</width_segment>"
                                "<height_segment>40</height_segment><words>111</words></TWordsDesc>");
    // The record says that five clicks are used, which is the whole limit set below, and that cell
    // 1 has been cleared once.
    const std::string saved = "<Serialize><iteration_matrix size=\"3\"><param>0</param><param>1</param><param>0</param>"
                              "</iteration_matrix><bonus_iteration_matrix size=\"3\"><param>0</param><param>0</param>"
                              "<param>0</param></bonus_iteration_matrix><current_clicks>5</current_clicks></Serialize>";
    TSaveSubLocation record;
    // The first text of a saved location holds the board's state and the second the path of the
    // level file.
    record.m_TextA = saved;
    record.m_TextB = level;
    CMatch3 game;
    // No line can be made on three cells: the goal of 100 points stays out of reach.
    game.SetParams({"click_limit:5", "game_accept:scores", "game_accept_param:100"});
    ASSERT_TRUE(game.RestoreFromSave(record, false));
    // The saved clears are in place before Init, which must not reset them on a restored board.
    EXPECT_EQ(game.m_ClearsDone, (std::vector<int>{0, 1, 0}));
    ASSERT_TRUE(game.Init());
    for (int frame = 0; frame < 100 && !game.IsLost(); ++frame)
        game.Update(0.05f);
    EXPECT_TRUE(game.IsLost());
    // The board runs on for another 100 frames, so the end of a lost level also passes without
    // turning it into a win.
    for (int frame = 0; frame < 100; ++frame)
        game.Update(0.05f);
    EXPECT_FALSE(game.IsWon()) << "the lost level ended solved";
    EXPECT_TRUE(game.IsLost());
    // A saved board of another size is not taken: the level starts afresh.
    TSaveSubLocation foreign;
    // Two entries do not fit a level of three cells.
    foreign.m_TextA = "<Serialize><bonus_iteration_matrix size=\"2\"><param>0</param><param>0</param></bonus_iteration_matrix>"
                      "</Serialize>";
    foreign.m_TextB = level;
    CMatch3 other;
    EXPECT_FALSE(other.RestoreFromSave(foreign, false));
    EXPECT_FALSE(other.m_Restoring);
    // The board is a local, so its objects are released from the registry before it goes out of
    // scope.
    g_WorldObjectRegistry.ReleaseGameObjects(&game);
}

// The twenty-move board's end: a level whose last allowed move makes the line that reaches its
// goal is won once the line's chips have left; one whose last move misses is lost once the board
// rests. The taken chips leave here as their accepted cycle would end them on the scene.
TEST_F(Match3Test, TheLastAllowedMoveDecidesTheLevelOnceTheBoardRests)
{
    struct Case
    {
        const char* what;
        const char* chips;
        bool won;
    };
    // Swapping the first two chips of "abaa" gives "baaa", whose three chips bring exactly the 150
    // points of the goal. With "abcd" no swap makes a line.
    for (const Case& c : {Case{"the last move makes the line", "abaa", true}, Case{"the last move misses", "abcd", false}}) {
        SCOPED_TRACE(c.what);
        CMatch3& game = Board({"1111"}, {c.chips});
        game.m_Goal = CMatch3::kScores;
        game.m_GoalTarget = 3 * 50;
        game.m_ClickLimit = 1;
        // Without new chips no line can come about by chance after the move, so the single move
        // decides.
        game.m_NoSpawn = true;
        game.StartSwap(game.GetChipAt(0), game.GetChipAt(1));
        bool lostWhileMoving = false;
        for (int frame = 0; frame < 400 && !game.IsWon() && !game.IsLost(); ++frame) {
            game.Update(1.0f / 60.0f);
            // The loss is watched in every frame, because a check after the loop could not tell
            // whether it came too early.
            lostWhileMoving = lostWhileMoving || (game.IsLost() && !game.IsBoardAtRest());
            for (auto& [cell, chip] : game.m_Chips)
                if (game.IsChipAlive(chip) && chip->GetState() == CMatch3WorldObject::kAccepted) {
                    // "chip" is a reference to the map's entry, and ForgetChip clears that entry.
                    // The copy keeps the pointer for the deletion. The loop relies on ForgetChip
                    // leaving the entry itself in the map.
                    CWorldObject* taken = chip;
                    game.ForgetChip(chip);
                    g_WorldObjectRegistry.DeleteObject(taken);
                }
        }
        EXPECT_EQ(game.m_Serialize.current_clicks, 1);
        EXPECT_EQ(game.IsWon(), c.won);
        EXPECT_EQ(game.IsLost(), !c.won);
        EXPECT_FALSE(lostWhileMoving) << "the loss came before the board was at rest";
    }
}

// Damaged counts of a saved state are held within what play reaches, so the sums the board
// makes of them (clears left, moves left) cannot overflow.
TEST_F(Match3Test, SavedCountsBeyondPlayAreHeldOnReading)
{
    // The record mixes the smallest and largest int with ordinary values, so both the clamping and
    // the untouched values are seen.
    const std::string saved = "<Serialize><iteration_matrix size=\"3\"><param>-2147483648</param><param>2147483647</param>"
                              "<param>1</param></iteration_matrix><bonus_iteration_matrix size=\"3\"><param>-5</param>"
                              "<param>9</param><param>2</param></bonus_iteration_matrix><counters_finding size=\"1\">"
                              "<action>m3_kind0</action></counters_finding><counters_finding_int size=\"1\">"
                              "<param>-2147483648</param></counters_finding_int><current_clicks>-2147483648</current_clicks>"
                              "<accepted_counters>2147483647</accepted_counters></Serialize>";
    TMatch3Serialize read;
    ASSERT_TRUE(CMatch3::ReadSavedRecord(saved.c_str(), 3, 6, &read));
    const int most = CMatch3::kMaxSavedCount;
    // Clears may be negative but are held within the limit on both sides. The bonus clears are
    // held from 0 to 2, so -5 becomes 0 and 9 becomes 2, and negative clicks and finds become 0.
    EXPECT_EQ(read.iteration_matrix, (std::vector<int>{-most, most, 1}));
    EXPECT_EQ(read.bonus_iteration_matrix, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(read.counters_finding_int, (std::vector<int>{0}));
    EXPECT_EQ(read.current_clicks, 0);
    EXPECT_EQ(read.accepted_counters, most);
    // The goal test over such clears, a click limit over such moves.
    CMatch3& game = Board({"222"}, {"abc"}, "999");
    // A cell that requires 9 clears and has -2147483648 would need 9 + 2147483648, more than an
    // int can hold. With the held value the difference fits.
    game.m_ClearsDone = read.iteration_matrix;
    game.m_Serialize = read;
    game.m_Goal = CMatch3::kClearCells;
    game.m_ClickLimit = 5;
    game.TestGoal();
    EXPECT_FALSE(game.IsWon()) << "cell 0 still needs its clears";
    EXPECT_FALSE(game.OutOfMoves());
}

TEST_F(Match3Test, EachLevelStartSavesTheGameAndTheFirstPairAndFallingLevelsTellTheTutorialOnce)
{
    const std::string level = sandbox.folder.Write("level.xml", "<TWordsDesc><width>3</width><height>1</height><width_segment>40</width_segment>"
                                "<height_segment>40</height_segment><words>111</words></TWordsDesc>");
    struct Case
    {
        const char* goal;
        bool small;
        bool pair, fallen; // raised at the profile's first start of such a level
    };
    const Case cases[] = {
        {"pair_cells", false, true, false},
        {"fallen_cells", true, false, true},
        {"scores", false, false, false},
        {"solve_all_problems", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // With the flags cleared the profile has not started such a level yet. The flags then stay
        // for both starts of the case, so the second start is recognised as a repeat.
        sandbox.ann->m_SaveLocation.m_FlagsByName.clear();
        for (int start = 0; start < 2; ++start) {
            g_TutorialEvents.Reset();
            // The flag is raised by hand so that the start can be seen to lower it.
            g_TutorialEvents.levelAccepted = true;
            std::unique_ptr<CMatch3> game = c.small ? std::make_unique<CMatch3Mini>() : std::make_unique<CMatch3>();
            game->SetParams({std::string("game_accept:") + c.goal});
            TSaveSubLocation record;
            record.m_TextB = level;
            // The record has no saved state and serves to hand over the level file, so the answer
            // is not checked.
            game->RestoreFromSave(record, false);
            const std::filesystem::path save(sandbox.ann->SaveFilePath());
            // The old file is removed first; a save left from an earlier start would otherwise
            // pass the check below.
            std::filesystem::remove(save);
            ASSERT_TRUE(game->Init());
            EXPECT_TRUE(std::filesystem::is_regular_file(save)) << "the level's start did not save the player's game";
            EXPECT_FALSE(g_TutorialEvents.levelAccepted) << "a match-3 level lowers the accepted level";
            EXPECT_EQ(g_TutorialEvents.pairGameFirstPlayed, c.pair && start == 0) << "start " << start;
            EXPECT_EQ(g_TutorialEvents.fallenGameFirstPlayed, c.fallen && start == 0) << "start " << start;
            // The board is destroyed at the end of this round, so its objects leave the registry
            // before that.
            g_WorldObjectRegistry.ReleaseGameObjects(game.get());
        }
    }
    // The tutorial events are global and would otherwise reach the next test.
    g_TutorialEvents.Reset();
}

TEST_F(Match3Test, AStretchDragStartsPast8PixelsAndSnapsBackWithoutAMatch)
{
    CMatch3& game = Board({"1111"}, {"abcd"});
    game.m_RuleSet = CMatch3::kStretch;
    CMatch3WorldObject* first = game.GetChipAt(0);
    // The hovered chip and the press point are set by hand because RunStretch is called directly,
    // without the input step before it. The press lies in the centre of cell 0.
    game.m_Hovered = first;
    game.m_Dt = 0.1f;
    game.m_PressPoint = engVector(120.0f, 120.0f);
    game.m_Button = true;
    game.m_Mouse = engVector(127.0f, 120.0f);
    game.RunStretch();
    EXPECT_EQ(game.m_StretchState, 0) << "7 pixels start no drag";
    // Ten pixels are past the threshold. The horizontal direction of this movement picks the row,
    // and the drag is measured from here.
    game.m_Mouse = engVector(130.0f, 120.0f);
    game.RunStretch();
    ASSERT_EQ(game.m_StretchState, 1);
    EXPECT_EQ(game.m_StretchAxis, 1);
    // From 130 to 170 is 40 pixels, the width of one cell, so the row turns by one: "abcd" becomes
    // "dabc".
    game.m_Mouse = engVector(170.0f, 120.0f);
    game.RunStretch();
    EXPECT_EQ(game.GetChipAt(1), first) << "the row moved one cell along";
    EXPECT_EQ(game.GetChipAt(0), game.m_DraggedChips.back()) << "the last chip came round to the front";
    game.m_Button = false;
    game.RunStretch();
    EXPECT_EQ(game.m_StretchState, 3) << "no match: it snaps back";
    // The drag counts as a move at its release although it made no line.
    EXPECT_EQ(game.m_Serialize.current_clicks, 1);
    for (int frame = 0; frame < 10 && game.m_StretchState == 3; ++frame)
        game.RunStretch();
    EXPECT_EQ(game.m_StretchState, 0);
    // After the snap back the map has the chips in their old cells again, not just their pictures.
    EXPECT_EQ(game.GetChipAt(0), first);
}

// A board left in the middle of play and opened again from what it saved, then switched to the
// stretch rules, plays as a fresh board: the drag of a column that makes a line scores.
TEST_F(Match3Test, ABoardOpenedAgainAndSwitchedToStretchScoresItsDragAsAFreshOne)
{
    // The gallery's stones, without their pictures.
    const char* const stones[4] = {"m3_ruby", "m3_sapphire", "m3_emerald", "m3_topaz"};
    // The declarations give each stone a base animation.
    std::string animations = "<Animations>";
    for (const std::string name : stones) {
        g_WorldObjectRegistry.AddObjectDesc(name.c_str(), name.c_str(), ("Data/Maps/Gallery/objects/" + name + ".xml").c_str());
        animations += "<Animation><name>" + name + "_base</name><path>Data/Maps/Gallery/m3_anims/" + name + "_base.xml</path></Animation>";
    }
    ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom(sandbox.folder.Write("Animations.xml", animations + "</Animations>").c_str()));
    TGame desc;
    desc.path = sandbox.folder.Write("level.xml",
                                     "<TWordsDesc><Puzzle><field_data><position x=\"100\" y=\"100\"/></field_data></Puzzle>"
                                     "<width>4</width><height>3</height><width_segment>40</width_segment><height_segment>40</height_segment>"
                                     "<words>1111 1111 1111</words><random_objects size=\"4\"><item>m3_ruby</item><item>m3_sapphire</item>"
                                     "<item>m3_emerald</item><item>m3_topaz</item></random_objects></TWordsDesc>");
    static engVector s_Mouse;
    SetDesignMouseSource([](float* x, float* y) { *x = s_Mouse.x; *y = s_Mouse.y; });
    // The pointer is a dummy, and it must not be null: a unique_ptr calls its deleter just for a
    // non-null pointer, and the deleter is what brings back the engine's mouse.
    const std::unique_ptr<void, void (*)(void*)> restore(&s_Mouse, [](void*) { SetDesignMouseSource(nullptr); });
    // Runs the board until it is idle with its chips in place and no bounce running, for at most
    // 600 updates of 0.05 seconds. The chips set by hand later need this rest, because chips still
    // moving could change cells.
    const auto settle = [](CMatch3& game) {
        for (int frame = 0; frame < 600 && !(game.m_Phase == CMatch3::kIdlePhase && game.ChipsInPlace() && !game.m_BounceRunning); ++frame)
            game.Update(0.05f);
        return game.m_Phase == CMatch3::kIdlePhase;
    };
    // The board the first time: switched to the group rules, then saved as the flow saves a game
    // left.
    TSaveSubLocation record;
    {
        CMatch3 first;
        first.SetDescription(&desc);
        first.Start(&desc);
        ASSERT_TRUE(first.Init());
        ASSERT_TRUE(settle(first));
        // Changing the rules before saving makes the record come from a board in the middle of
        // play and not from one just started.
        first.SwitchRuleSet(CMatch3::kGroup);
        ASSERT_TRUE(settle(first));
        first.SaveState(record);
        record.m_TextB = desc.path;
        // The description belongs to the test, so the board is parted from it and its objects are
        // released before the board is destroyed.
        first.SetDescription(nullptr);
        g_WorldObjectRegistry.ReleaseGameObjects(&first);
    }
    for (const bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "opened again" : "fresh");
        auto game = std::make_unique<CMatch3>();
        game->SetDescription(&desc);
        if (restored)
            ASSERT_TRUE(game->RestoreFromSave(record, false));
        else
            game->Start(&desc);
        ASSERT_TRUE(game->Init());
        ASSERT_TRUE(settle(*game));
        game->SwitchRuleSet(CMatch3::kStretch);
        ASSERT_TRUE(settle(*game));
        // Column 2 dragged one cell down makes a line of four on the top row.
        const char* rows[3] = {"aaba", "cdcd", "bcab"};
        for (int cell = 0; cell < 12; ++cell) {
            CMatch3WorldObject* chip = game->GetChipAt(cell);
            ASSERT_TRUE(game->IsChipAlive(chip)) << "cell " << cell;
            // The kind index and the description are changed together, since both say what kind a
            // chip is.
            chip->kindIndex = rows[cell / 4][cell % 4] - 'a';
            chip->desc = g_WorldObjectRegistry.FindDescByName(stones[chip->kindIndex]);
        }
        ASSERT_FALSE(game->FindMatches());
        // The score is noted here because lines made while the board settled may have scored
        // already; just the gain from the drag counts.
        const int score = game->m_BoardScore;
        s_Mouse = game->GetCellCentre(2);
        game->m_Dt = 0.05f;
        game->m_Button = false;
        // A first pass with the button up lets the board find the chip under the mouse before the
        // press.
        game->HandleInput(true);
        game->m_Button = true;
        // Step 0 presses in the centre of the cell, step 1 passes the 8 pixels and starts the
        // drag, and step 5 is 50 pixels down. Measured from the 10 pixels where the drag began,
        // that is 40, one cell.
        for (int step = 0; step <= 5; ++step) {
            s_Mouse.y = game->GetCellCentre(2).y + 10.0f * static_cast<float>(step);
            game->HandleInput(true);
            // HandleInput is called without Update here, so the test itself records the button as
            // held. Otherwise each step could count as a new press.
            game->m_PrevButton = true;
        }
        EXPECT_EQ(game->m_StretchState, 1) << "the drag did not start";
        for (int frame = 0; frame < 100 && game->m_BoardScore == score; ++frame)
            game->Update(0.05f);
        EXPECT_GT(game->m_BoardScore, score) << "the line made by the drag did not score";
        game->SetDescription(nullptr);
        g_WorldObjectRegistry.ReleaseGameObjects(game.get());
        // The chips were released one line above, so the map is emptied before the board is
        // destroyed at the end of the round.
        game->m_Chips.clear();
    }
    // This update destroys the released objects. It comes before the descriptions are cleared
    // because the chips point at them.
    g_WorldObjectRegistry.Update(0.0f);
    g_WorldObjectRegistry.ClearDescriptions();
    g_AnimationManager.UnloadAll();
}

// The test hook names the stones that stay when their line is dragged: those of locked cells
// (blocked, hard-blocked, walls) while they still need clears; a counter cell's stone moves.
TEST_F(Match3Test, TheReportNamesTheStonesADragLeavesInPlace)
{
    CMatch3& game = Board({"1", "2", "3", "4", "5", "1"}, {"a", "b", "c", "d", "a", "b"}, "0 1 1 1 1 0");
    // Reads the value after " fixed=", which is 7 characters long, up to the next blank or to the
    // end of the report.
    const auto fixed = [&] {
        const std::string report = game.ReportForTests("match3");
        const size_t at = report.find(" fixed=");
        return at == std::string::npos ? std::string("(none)") : report.substr(at + 7, report.find(' ', at + 7) - at - 7);
    };
    // Cells 1, 2 and 4 are of types 2, 3 and 5. Cell 3 of type 4 also needs a clear, but as a
    // counter cell it is left out.
    EXPECT_EQ(fixed(), "1,2,4");
    game.m_ClearsDone[1] = 1;
    game.m_ClearsDone[4] = 1;
    EXPECT_EQ(fixed(), "2");
    game.m_ClearsDone[2] = 1;
    // When no stone is fixed the report still has the field, with "-" as its value, so a reader
    // can tell an empty list from a missing one.
    EXPECT_EQ(fixed(), "-");
}

TEST_F(Match3Test, AShotStopsUnderTheFirstChipAndAPairStays)
{
    CMatch3& game = Board({"1", "1", "1"}, {"a", ".", "."});
    game.m_RuleSet = CMatch3::kGun;
    // The shot is not made with Put, because it must not be in the chip map until it has landed.
    CMatch3WorldObject* shot = new CMatch3WorldObject();
    shot->desc = &descs[0];
    shot->kindIndex = 0;
    g_WorldObjectRegistry.AddObjectToField(game.m_Field, shot);
    // The board ends at y = 220, three cells of 40 below 100, so the shot starts under it and
    // flies up through the empty cells 2 and 1.
    shot->SetPos(120.0f, 230.0f);
    game.m_Projectile = shot;
    game.m_Flying = true;
    for (int frame = 0; frame < 100 && game.m_Flying; ++frame)
        game.RunGun(0.01f);
    EXPECT_FALSE(game.m_Flying);
    // Cell 0 is taken, so the shot settles in cell 1, the last free one on its way.
    EXPECT_EQ(game.GetChipAt(1), shot);
    EXPECT_NE(game.GetChipAt(0), nullptr) << "two of a kind stay on the board";
    EXPECT_EQ(game.GetChipAt(2), nullptr);
}

TEST_F(Match3Test, ADyingChipIsForgottenByItsBoard)
{
    CMatch3& game = Board({"111"}, {"abc"});
    CMatch3WorldObject* chip = game.GetChipAt(1);
    game.m_Selected = chip;
    game.m_Hovered = chip;
    // A chip about to be destroyed has to leave the selection, the hover and the map together; one
    // pointer left behind would refer to a dead object.
    game.ForgetChip(chip);
    EXPECT_EQ(game.m_Selected, nullptr);
    EXPECT_EQ(game.m_Hovered, nullptr);
    EXPECT_EQ(game.GetChipAt(1), nullptr);
    EXPECT_TRUE(game.IsBoardSettled());
    // The full board answers from this flag, so clearing it alone changes the answer.
    game.m_BoardSettled = false;
    EXPECT_FALSE(game.IsBoardSettled());
    CMatch3& small = Board<CMatch3Mini>({"1"}, {"a"});
    small.m_BoardSettled = false;
    EXPECT_TRUE(small.IsBoardSettled()) << "the small board keeps no settled flag";
}
} // namespace
} // namespace match3_test
