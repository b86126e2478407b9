// The helper board beside a scene on a 4 x 4 description: chips are laid from strings (a to d
// are ordinary chips, g a chip that must reach the bottom row, . an empty cell) so that each
// test shows one rule; play goes through the frame driver with the mouse.
#include "games/framework/FrameworkFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/CFindObject.h"
#include "profiles/CProfileManager.h"
#include "games/match3/helper/CGameMatch3FromHidden.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace match3_helper_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
constexpr int kSide = 50;
constexpr float kLeft = 100.0f;
constexpr float kTop = 80.0f;

struct Level
{
    std::string words = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    std::string fill;
    std::string iterations;
    std::string specials;
    float step = 0.0f;
    int groupOfBToD = 1; // 3: a is the only ordinary kind
    int lamps = 0;       // lamps of four looks each
};

std::string Lamps(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += "<Sprite><States><action>lamp</action><action>lamp</action><action>lamp</action><action>lamp</action>"
               "</States><id>" +
               std::to_string(20 + i) + "</id><mutex>300</mutex></Sprite>\n";
    return out;
}

// Kinds a, b, c, d (group 1) and g (group 2), the layer look (200) with three layer sprites; the
// board at (100, 80): puzzle position (90, 70) + border (4, 6) + moving border (6, 4).
std::string HelperXml(const Level& level)
{
    const auto kind = [](int id, int mutex, const std::string& look) {
        return "<Sprite><States><action>" + look + "</action></States><id>" + std::to_string(id) + "</id><mutex>" +
               std::to_string(mutex) + "</mutex></Sprite>\n";
    };
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"90\" y=\"70\"/></field_data>"
           "</Puzzle>\n<border_local_position x=\"4\" y=\"6\"/><dynamic_border_local_position x=\"6\" y=\"4\"/>\n"
           "<width>4</width><height>4</height><width_segment>50</width_segment><height_segment>50</height_segment>\n"
           "<step>" +
           std::to_string(level.step) + "</step><words>" + level.words + "</words><matrix_fill>" + level.fill +
           "</matrix_fill><iterations_matrix>" + level.iterations + "</iterations_matrix>\n<special_counters_pos>" +
           level.specials + "</special_counters_pos>\n<Sprites_Desc_States>\n" + kind(1, 1, "a") + kind(2, level.groupOfBToD, "b") +
           kind(3, level.groupOfBToD, "c") + kind(4, level.groupOfBToD, "d") + kind(5, 2, "g") +
           "<Sprite><States><action>l0</action><action>l1</action><action>l2</action></States><id>9</id>"
           "<mutex>200</mutex></Sprite>\n" +
           Lamps(level.lamps) + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class TestHelper : public CGameMatch3FromHidden
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        const std::string names = "abcdg";
        const size_t at = names.find(name);
        if (name.size() == 1 && at != std::string::npos)
            return looks[at].sprite.get();
        return name == "lamp" ? looks[0].sprite.get() : nullptr;
    }
    bool RewardLinkedGame() override
    {
        rewardsAt.push_back(m_LayeredCount);
        return CGameMatch3FromHidden::RewardLinkedGame();
    }
    // One cell's chip removed as the removal phase removes it.
    void Remove(int index)
    {
        m_RemovalSet = {&m_HelperCells[static_cast<size_t>(index)]};
        m_Phase = kPhaseRemoval;
        UpdateRemoval(0.0f);
    }
    std::vector<int> LampStates() const
    {
        std::vector<int> out;
        for (const TSpriteStates* lamp : m_Lamps)
            out.push_back(lamp->currentState);
        return out;
    }
    std::vector<int> rewardsAt;
    // Rows top to bottom; a letter is that kind, '.' an empty cell.
    void Lay(const std::vector<std::string>& rows)
    {
        for (int row = 0; row < 4; ++row)
        {
            for (int column = 0; column < 4; ++column)
            {
                TMatch3HelperCell& cell = *CellAt(column, row);
                cell.chip.Clear();
                const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
                if (c == '.')
                    continue;
                const int k = c == 'g' ? 4 : c - 'a';
                cell.chip.kind = m_Kinds[static_cast<size_t>(k)];
                cell.chip.kindIndex = k;
                cell.chip.position = cell.home;
            }
        }
    }
    std::string Row(int row)
    {
        std::string out;
        for (int column = 0; column < 4; ++column)
        {
            const int k = CellAt(column, row)->chip.kindIndex;
            out += k < 0 ? '.' : (k == 4 ? 'g' : static_cast<char>('a' + k));
        }
        return out;
    }
    // Which cells the removal set holds, as rows of x and '.'.
    std::vector<std::string> Removed()
    {
        std::vector<std::string> rows(4, "....");
        for (TMatch3HelperCell* cell : m_RemovalSet)
        {
            const int i = IndexOf(cell);
            rows[static_cast<size_t>(i / 4)][static_cast<size_t>(i % 4)] = 'x';
        }
        return rows;
    }
    PaintedSprite looks[5] = {{48, 0, 0, 48, 48}, {48, 0, 0, 48, 48}, {48, 0, 0, 48, 48}, {48, 0, 0, 48, 48},
                              {48, 0, 0, 48, 48}};
};

class Match3HelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 12;
        desc.game_type = 65;
        link.stages[desc.n] = 1;
        CGameMatch3FromHidden::s_SpeedFactor = 1.0f;
    }
    void TearDown() override
    {
        g_ModalDialogs.clear();
    }

    std::unique_ptr<TestHelper> Started(const Level& level = Level())
    {
        desc.path = folder.Write("helper.xml", HelperXml(level));
        auto game = std::make_unique<TestHelper>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        driver().afterGuiUpdate = [g = game.get()](float dt) { g->Update(dt); };
        return game;
    }
    // Restored from a saved text as the controller restores it (on the level's description).
    std::unique_ptr<TestHelper> Restored(const std::string& text, const Level& level = Level())
    {
        desc.path = folder.Write("helper.xml", HelperXml(level));
        auto game = std::make_unique<TestHelper>();
        game->SetDescription(&desc);
        TSaveSubLocation record;
        record.m_TextA = text;
        EXPECT_TRUE(game->RestoreFromSave(record, false));
        game->Init();
        driver().afterGuiUpdate = [g = game.get()](float dt) { g->Update(dt); };
        return game;
    }
    static std::string Saved(TestHelper& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
    GuiFrameDriver& driver() { return engine.driver; }
    static engVector Centre(int column, int row)
    {
        return engVector(kLeft + column * kSide + kSide / 2.0f, kTop + row * kSide + kSide / 2.0f);
    }
    void Click(int column, int row)
    {
        const engVector at = Centre(column, row);
        driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
    // One frame of that much game time.
    void Wait(float seconds) { driver().Frame(seconds); }
    // A frame that takes the board past its opening wait.
    void PastOpening() { Wait(1.0f); }
    // Frames until the board waits for input again (or is solved).
    void Settle(TestHelper& game)
    {
        for (int i = 0; i < 2000 && game.m_Phase != CGameMatch3FromHidden::kPhaseInput &&
                        game.m_Phase != CGameMatch3FromHidden::kPhaseSolved;
             ++i)
            driver().Frame();
    }

    DrivenEngine engine;
    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};

TEST_F(Match3HelperTest, TheLoadReadsTheCellStringsPlacesSpecialChipsAndKeepsABoardItHas)
{
    Level level;
    // Group 2 on cell 1; "words" shorter than the board: the rest takes group 1.
    level.words = "1,2,1";
    level.fill = "2,0,1";
    level.iterations = "3";
    // (3, 3) gets a g chip; a counter outside the board and one naming no element are skipped.
    level.specials = "<special_counter><type_name>2</type_name><x>3</x><y>3</y></special_counter>"
                     "<special_counter><type_name>2</type_name><x>4</x><y>0</y></special_counter>"
                     "<special_counter><type_name>77</type_name><x>0</x><y>3</y></special_counter>";
    auto game = Started(level);
    ASSERT_EQ(game->m_HelperCells.size(), 16u);
    ASSERT_EQ(game->m_Kinds.size(), 5u);
    ASSERT_NE(game->m_LayerElement, nullptr);
    EXPECT_EQ(game->m_HelperCells[1].chip.kindIndex, 4) << "group 2 holds only g";
    for (size_t i : {0u, 2u, 3u, 15u - 3u})
    {
        EXPECT_TRUE(game->m_HelperCells[i].chip.kindIndex >= 0 && game->m_HelperCells[i].chip.kindIndex <= 3) << i;
    }
    EXPECT_EQ(game->m_HelperCells[0].layers, 2);
    EXPECT_EQ(game->m_HelperCells[1].layers, 0);
    EXPECT_EQ(game->m_HelperCells[2].layers, 1);
    EXPECT_EQ(game->m_HelperCells[3].layers, 0) << "past the string's end";
    EXPECT_EQ(game->m_HelperCells[0].iterations, 3);
    EXPECT_EQ(game->m_HelperCells[1].iterations, 0);
    EXPECT_EQ(game->m_HelperCells[5].home, engVector(kLeft + kSide, kTop + kSide));
    EXPECT_EQ(game->m_HelperCells[5].chip.position, game->m_HelperCells[5].home);
    const TMatch3HelperChip& special = game->m_HelperCells[15].chip;
    ASSERT_NE(special.kind, nullptr);
    EXPECT_EQ(special.kind->mutex, 2);
    EXPECT_EQ(special.kindIndex, -1) << "a placed chip has no kind index";
    EXPECT_NE(game->m_HelperCells[12].chip.kindIndex, -1) << "the counter naming no element left its cell alone";

    // The rectangle is half-open: left and top edges inside, right and bottom outside.
    EXPECT_EQ(game->GetCellAt(engVector(kLeft, kTop)), &game->m_HelperCells[0]);
    EXPECT_EQ(game->GetCellAt(engVector(kLeft + 199.9f, kTop + 199.9f)), &game->m_HelperCells[15]);
    EXPECT_EQ(game->GetCellAt(engVector(kLeft + 200.0f, kTop)), nullptr);
    EXPECT_EQ(game->GetCellAt(engVector(kLeft, kTop + 200.0f)), nullptr);
    EXPECT_EQ(game->GetCellAt(engVector(kLeft - 0.1f, kTop)), nullptr);

    // A second load keeps the board as it stands; its chips, a placed one too, take the
    // elements read anew (the old ones are gone with the first description).
    game->Lay({"abcd", "bcda", "cdab", "dabc"});
    game->m_HelperCells[15].chip.kind = game->m_Kinds[4];
    game->m_HelperCells[15].chip.kindIndex = -1;
    game->LoadDescription(desc.path.c_str());
    EXPECT_EQ(game->Row(0), "abcd");
    EXPECT_EQ(game->Row(3).substr(0, 3), "dab");
    const std::vector<TSpriteStates>& elements = game->Elements();
    ASSERT_EQ(game->m_Kinds.size(), 5u);
    EXPECT_EQ(game->m_Kinds[0], &elements[0]);
    for (size_t i = 0; i < 15; ++i)
    {
        const TMatch3HelperChip& chip = game->m_HelperCells[i].chip;
        ASSERT_GE(chip.kindIndex, 0) << i;
        EXPECT_EQ(chip.kind, game->m_Kinds[static_cast<size_t>(chip.kindIndex)]) << i;
    }
    ASSERT_NE(game->m_HelperCells[15].chip.kind, nullptr);
    EXPECT_EQ(game->m_HelperCells[15].chip.kind->mutex, 2);
    EXPECT_EQ(game->m_HelperCells[15].chip.kind, game->m_Kinds[4]);
    EXPECT_EQ(game->m_HelperCells[15].chip.kindIndex, -1);
}

TEST_F(Match3HelperTest, TheMatchSearchTakesRunsOfThreeOrMoreAndEachCellOnce)
{
    auto game = Started();
    struct Case
    {
        const char* label;
        std::vector<std::string> board;
        std::vector<std::string> removed;
    };
    const Case cases[] = {
        {"no line", {"abab", "baba", "abab", "baba"}, {"....", "....", "....", "...."}},
        {"a row of three at the row's end", {"babb", "cdcd", "abab", "cdcd"}, {"....", "....", "....", "...."}},
        {"a row of three ending the row", {"abbb", "cdcd", "abab", "cdcd"}, {".xxx", "....", "....", "...."}},
        {"a row of four", {"cdcd", "aaaa", "cdcd", "abab"}, {"....", "xxxx", "....", "...."}},
        {"a column", {"acdc", "adcd", "acdc", "bdcd"}, {"x...", "x...", "x...", "...."}},
        {"an L shape", {"aaab", "acdc", "adcd", "bcdc"}, {"xxx.", "x...", "x...", "...."}},
        {"a T shape", {"aaac", "cadc", "dacd", "cdcd"}, {"xxx.", ".x..", ".x..", "...."}},
        {"an empty cell breaks a run", {"aa.a", "cdcd", "a.da", "cdcd"}, {"....", "....", "....", "...."}},
        {"empty cells never match", {"....", "cdcd", "dcdc", "cdcd"}, {"....", "....", "....", "...."}},
        {"group 2 chips match too", {"gggc", "cdcd", "dcdc", "cdcd"}, {"xxx.", "....", "....", "...."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        game->Lay(c.board);
        for (TMatch3HelperCell& cell : game->m_HelperCells)
            cell.matchCount = 0;
        const bool any = game->FindMatches();
        EXPECT_EQ(game->Removed(), c.removed);
        EXPECT_EQ(any, c.removed != std::vector<std::string>(4, "...."));
        for (TMatch3HelperCell* cell : game->m_RemovalSet)
        {
            EXPECT_EQ(cell->matchCount, 1) << "counted once";
        }
    }
}

TEST_F(Match3HelperTest, TheHintSearchFindsOnlySwapsThatMakeALine)
{
    auto game = Started();
    struct Case
    {
        const char* label;
        std::vector<std::string> board;
        bool found;
    };
    const Case cases[] = {
        {"no move at all", {"abab", "cdcd", "abab", "cdcd"}, false},
        {"the odd chip's neighbour above", {"bbab", "aacd", "cdcd", "dcdc"}, true},
        {"left of the window's first cell", {"abaa", "cdcd", "dcdc", "cdcd"}, true},
        {"a column window, neighbour to the right", {"acdc", "dacd", "acdc", "cdcd"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        game->Lay(c.board);
        game->m_HintA = game->m_HintB = nullptr;
        ASSERT_EQ(game->FindHintMove(), c.found);
        if (!c.found)
            continue;
        // The hinted swap, made on the board, gives a line.
        std::swap(game->m_HintA->chip, game->m_HintB->chip);
        EXPECT_TRUE(game->FindMatches());
    }
}

TEST_F(Match3HelperTest, AMoveWithoutALineGoesBackAndAMatchClearsLayersUntilTheBoardIsSolved)
{
    Level level;
    level.fill = "0,0,0,0,0,0,0,0,0,0,0,0,0,2,0,0";
    level.iterations = "0,0,0,0,0,0,0,0,0,0,0,0,0,2,0,0";
    auto game = Started(level);
    game->Lay({"abcd", "cdab", "badc", "abaa"});

    Wait(0.5f);
    Click(1, 3);
    EXPECT_EQ(game->m_Selected, nullptr) << "clicks in the first 700 ms do nothing";

    PastOpening();
    Click(0, 0);
    EXPECT_EQ(game->m_Selected, &game->m_HelperCells[0]);
    Click(0, 0);
    EXPECT_EQ(game->m_Selected, nullptr) << "the selected chip clicked again is let go";
    Click(0, 0);
    Click(1, 1);
    EXPECT_EQ(game->m_Selected, &game->m_HelperCells[5]) << "a diagonal neighbour takes the selection";
    EXPECT_EQ(game->m_Phase, CGameMatch3FromHidden::kPhaseInput);

    // d and b swapped make no line: the chips go and come back, nothing stays selected.
    Click(1, 0);
    EXPECT_EQ(game->m_Phase, CGameMatch3FromHidden::kPhaseSwap);
    Settle(*game);
    EXPECT_EQ(game->Row(0), "abcd");
    EXPECT_EQ(game->Row(1), "cdab");
    EXPECT_EQ(game->m_Selected, nullptr);
    EXPECT_FALSE(game->m_SwapBack);
    EXPECT_EQ(game->m_HelperCells[1].chip.position, game->m_HelperCells[1].home);

    // The first two chips of "abaa" swapped make "baaa", a line through (1, 3).
    // Each match on (1, 3) counts toward its two iterations; a layer goes when they are reached.
    Click(0, 3);
    Click(1, 3);
    Settle(*game);
    EXPECT_EQ(game->m_HelperCells[13].layers, 2) << "one match of the two it needs";
    EXPECT_EQ(game->m_HelperCells[13].matchCount, 1);
    EXPECT_FALSE(game->IsWon());

    // Two more lines through (1, 3) clear both layers; then the board is solved.
    for (int round = 0; round < 4 && game->m_HelperCells[13].layers > 0; ++round)
    {
        Settle(*game);
        game->Lay({"abcd", "cdab", "badc", "baaa"});
        ASSERT_TRUE(game->FindMatches());
        game->m_Phase = CGameMatch3FromHidden::kPhaseRemoval;
        Settle(*game);
    }
    EXPECT_EQ(game->m_HelperCells[13].layers, 0);
    Settle(*game);
    driver().Frames(2);
    EXPECT_EQ(game->m_Phase, CGameMatch3FromHidden::kPhaseSolved);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(Match3HelperTest, TheOpeningWaitCountsOnlyFramesWithoutADialog)
{
    auto game = Started();
    game->Lay({"abcd", "cdab", "badc", "abcd"});
    const auto ready = [&] { return game->ReportForTests("match3helper").find(" ready=1") != std::string::npos; };
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Wait(5.0f);
    g_ModalDialogs.clear();
    Wait(0.3f);
    Wait(0.399f);
    EXPECT_FALSE(ready()) << "699 ms without the dialog";
    Wait(0.001f);
    EXPECT_TRUE(ready()) << "700 ms";

    // A second load waits again.
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    EXPECT_FALSE(ready());
    Wait(0.7f);
    EXPECT_TRUE(ready());
}

TEST_F(Match3HelperTest, ADragSwapsWithTheNeighbourAndAnOpenDialogStopsTheBoard)
{
    auto game = Started();
    game->Lay({"abcd", "cdab", "badc", "abcd"});
    PastOpening();
    // Pressed on (1, 1) and dragged 12 pixels right and 12 down, still over the chip: a tie
    // counts as vertical, so the partner is the chip below.
    const engVector at = Centre(1, 1);
    driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_Selected, &game->m_HelperCells[5]);
    driver().MoveMouse(static_cast<int>(at.x) + 12, static_cast<int>(at.y) + 12);
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CGameMatch3FromHidden::kPhaseSwap);
    EXPECT_EQ(game->m_Partner, &game->m_HelperCells[9]);

    // An open dialog: no chip moves while it stays.
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    const engVector held = game->m_HelperCells[5].chip.position;
    driver().Frames(5);
    EXPECT_EQ(game->m_HelperCells[5].chip.position, held);
    g_ModalDialogs.clear();
    driver().ButtonUp();
    Settle(*game);
    EXPECT_EQ(game->Row(1), "cdab") << "d and a make no line: they went back";
    EXPECT_EQ(game->Row(2), "badc");
}

TEST_F(Match3HelperTest, ChipsFallOneRowPerStepAndTheTopRefillsOnlyOverARestingCell)
{
    auto game = Started();
    game->Lay({"abcd", "....", "....", "cdab"});
    game->m_Phase = CGameMatch3FromHidden::kPhaseFalling;
    EXPECT_TRUE(game->FallStep());
    EXPECT_EQ(game->Row(0), "....") << "the cell below is moving: no refill yet";
    EXPECT_EQ(game->Row(1), "abcd");
    EXPECT_EQ(game->Row(2), "....");
    EXPECT_EQ(game->m_HelperCells[4].chip.position, game->m_HelperCells[0].home) << "it starts where it stood";
    EXPECT_TRUE(game->m_HelperCells[4].chip.moving);

    // Arrived, the next step moves them on and the top row refills from group 1.
    for (TMatch3HelperCell& cell : game->m_HelperCells)
    {
        cell.chip.moving = false;
        cell.chip.position = cell.home;
    }
    EXPECT_TRUE(game->FallStep());
    EXPECT_EQ(game->Row(2), "abcd");
    EXPECT_EQ(game->Row(1), "....");
    for (int column = 0; column < 4; ++column)
    {
        const int k = game->CellAt(column, 0)->chip.kindIndex;
        EXPECT_TRUE(k >= 0 && k <= 3) << column;
    }
}

TEST_F(Match3HelperTest, WithoutAMoveTheBoardIsRedrawnFromGroupOneAndWithOneTheHintPulses)
{
    Level level;
    level.fill = "1";
    auto game = Started(level);
    PastOpening();
    game->Lay({"abab", "cdcd", "abab", "cdcg"});
    game->m_HintDelay = 0.05f;
    driver().Frames(5);
    EXPECT_EQ(game->m_HelperCells[0].layers, 1) << "a reshuffle keeps the layers";
    for (TMatch3HelperCell& cell : game->m_HelperCells)
    {
        ASSERT_NE(cell.chip.kind, nullptr);
        EXPECT_EQ(cell.chip.kind->mutex, 1) << "the g chip was redrawn too";
    }

    // A board with a move: the hint shows its two cells and, without a hint animation, ends
    // after as many frames as the repeat limit.
    game->Lay({"bbab", "aacd", "cdcd", "dcdc"});
    game->m_HintRepeatLimit = 3;
    for (int i = 0; i < 10 && !game->m_HintShown; ++i)
        driver().Frame();
    ASSERT_TRUE(game->m_HintShown);
    ASSERT_NE(game->m_HintA, nullptr);
    ASSERT_NE(game->m_HintB, nullptr);
    driver().Frames(3);
    EXPECT_FALSE(game->m_HintShown);
    EXPECT_EQ(game->m_HintA, nullptr);
}

TEST_F(Match3HelperTest, TheSavedBoardKeepsLayersAndKindsAndARestoreDropsReadyLines)
{
    Level level;
    level.fill = "2,1";
    auto game = Started(level);
    game->Lay({"abcd", "cd.b", "badc", "abcd"});
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(text, &points));
    ASSERT_EQ(points.size(), 16u);
    EXPECT_EQ(points[0], engVector(2.0f, 0.0f));
    EXPECT_EQ(points[6], engVector(0.0f, -1.0f)) << "an empty cell";

    auto restored = Started();
    EXPECT_TRUE(restored->Deserialize(text));
    delete[] text;
    EXPECT_EQ(restored->m_HelperCells[0].layers, 2);
    EXPECT_EQ(restored->m_HelperCells[1].layers, 1);
    EXPECT_EQ(restored->Row(0), "abcd");
    EXPECT_EQ(restored->Row(1), "cd.b");
    EXPECT_EQ(restored->m_Phase, CGameMatch3FromHidden::kPhaseInput);
    EXPECT_TRUE(restored->m_SoundOn);

    // A saved line of three is replaced at the restore until the board holds none.
    std::vector<engVector> lined(16, engVector(0.0f, 3.0f));
    for (size_t i = 0; i < 16; ++i)
        lined[i].y = static_cast<float>((i + i / 4) % 4);
    lined[0].y = lined[1].y = lined[2].y = 1.0f;
    char* withLine = SerializePoints(lined);
    EXPECT_TRUE(restored->Deserialize(withLine));
    delete[] withLine;
    EXPECT_FALSE(restored->FindMatches());
    EXPECT_EQ(restored->m_Phase, CGameMatch3FromHidden::kPhaseSolved) << "no layers and no g chip";
    PastOpening();
    EXPECT_TRUE(restored->IsWon());

    // A text that is no saved board changes nothing and answers false.
    restored->Lay({"abcd", "cdab", "badc", "abcd"});
    EXPECT_FALSE(restored->Deserialize("<Other/>"));
    EXPECT_FALSE(restored->Deserialize(""));
    EXPECT_EQ(restored->Row(2), "badc");
}

TEST_F(Match3HelperTest, ABoardRestoresAsItWasSavedBeforeItsFirstMoveAndInTheMiddleOfOne)
{
    // Every cell laid with a g: the board starts with its lines drawn away, none counted.
    Level lined;
    lined.words = "2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2";
    auto fresh = Started(lined);
    for (const TMatch3HelperCell& cell : fresh->m_HelperCells)
        EXPECT_EQ(cell.matchCount, 0);
    EXPECT_FALSE(fresh->FindMatches());
    const std::string first = Saved(*fresh);
    auto again = Restored(first, lined);
    EXPECT_EQ(Saved(*again), first);

    // Saved while a swap moves: the swap, its line's removal and the fall run to their end first.
    Level level;
    level.fill = "0,0,0,0,0,0,0,0,0,0,0,0,0,2";
    auto game = Started(level);
    game->Lay({"abcd", "cdab", "badc", "abaa"});
    PastOpening();
    Click(0, 3);
    Click(1, 3);
    ASSERT_EQ(game->m_Phase, CGameMatch3FromHidden::kPhaseSwap);
    const std::string moved = Saved(*game);
    EXPECT_EQ(game->m_Phase, CGameMatch3FromHidden::kPhaseInput);
    EXPECT_EQ(game->m_HelperCells[13].layers, 1) << "the line through (1, 3) took a layer";
    auto restored = Restored(moved, level);
    EXPECT_EQ(Saved(*restored), moved);
}

TEST_F(Match3HelperTest, ABoardSavedDoneIsWonFromItsRestoreOn)
{
    auto game = Started();
    game->Lay({"abcd", "cdab", "badc", "abcd"});
    const std::string done = Saved(*game);
    auto restored = Restored(done);
    EXPECT_TRUE(restored->IsWon()) << "no layers and no g chip";
    Wait(0.1f);
    EXPECT_TRUE(restored->IsWon()) << "also within its opening wait";
}

TEST_F(Match3HelperTest, AStepOfZeroKeepsTheSpeedOfThePreviousHelperGame)
{
    Level fast;
    fast.step = 2.5f;
    auto first = Started(fast);
    EXPECT_FLOAT_EQ(CGameMatch3FromHidden::s_SpeedFactor, 2.5f);
    first.reset();
    auto second = Started();
    EXPECT_FLOAT_EQ(CGameMatch3FromHidden::s_SpeedFactor, 2.5f);
}

TEST_F(Match3HelperTest, AHelperClosedInTheMiddleOfASwapBackLeavesTheNextOneItsOwnSwapBack)
{
    const std::vector<std::string> board = {"abcd", "cdab", "badc", "abcd"};
    auto first = Started();
    first->Lay(board);
    PastOpening();
    Click(1, 1);
    Click(1, 0);
    for (int i = 0; i < 200 && !first->m_SwapBack; ++i)
        driver().Frame();
    ASSERT_TRUE(first->m_SwapBack) << "the first helper is on its way back";
    driver().afterGuiUpdate = nullptr;
    first.reset();

    auto second = Started();
    second->Lay(board);
    PastOpening();
    Click(1, 1);
    Click(1, 0);
    Settle(*second);
    EXPECT_EQ(second->Row(0), "abcd") << "the second helper's swap without a line went back as well";
    EXPECT_EQ(second->Row(1), "cdab");
}

TEST_F(Match3HelperTest, ARestoreWithOneOrdinaryKindEndsWithoutALine)
{
    Level level;
    level.groupOfBToD = 3;
    auto game = Started(level);
    // Every cell saved as an a: only a can be drawn again, so re-drawing alone never ends.
    std::vector<engVector> saved(16, engVector(1.0f, 0.0f));
    char* text = SerializePoints(saved);
    EXPECT_TRUE(game->Deserialize(text));
    delete[] text;
    EXPECT_FALSE(game->FindMatches());
    int chips = 0;
    for (const TMatch3HelperCell& cell : game->m_HelperCells)
    {
        EXPECT_EQ(cell.layers, 1);
        chips += cell.chip.kind ? 1 : 0;
    }
    EXPECT_GT(chips, 0) << "cells that make no line keep their a";
}

TEST_F(Match3HelperTest, EveryFourthClearedLayerRewardsTheSceneAndTheLampsLightOneByOne)
{
    Level level;
    // Cells 0 to 6 with a layer, cell 7 with two; "max_count" 0 becomes 4.
    level.fill = "1,1,1,1,1,1,1,2";
    level.lamps = 4;
    auto game = Started(level);
    ASSERT_EQ(game->m_Words.max_count, 4);
    ASSERT_EQ(game->m_Lamps.size(), 4u);
    EXPECT_EQ(game->LampStates(), (std::vector<int>{1, 1, 1, 1})) << "all off after the load";

    for (int cell : {0, 1, 2})
        game->Remove(cell);
    EXPECT_EQ(game->LampStates(), (std::vector<int>{3, 3, 3, 1}));
    EXPECT_TRUE(game->rewardsAt.empty());
    game->Remove(3);
    EXPECT_EQ(game->rewardsAt, std::vector<int>{4}) << "the count fell to 4";
    EXPECT_EQ(game->LampStates(), (std::vector<int>{3, 3, 3, 3}));
    // The last lamp stays lit for half a second, then all go out.
    game->UpdateLamps(0.3f);
    EXPECT_EQ(game->LampStates(), (std::vector<int>{3, 3, 3, 3}));
    game->UpdateLamps(0.3f);
    EXPECT_EQ(game->LampStates(), (std::vector<int>{1, 1, 1, 1}));

    // Cell 7 keeps a layer: the count stays at 4, a multiple, and the reward runs again.
    game->Remove(7);
    EXPECT_EQ(game->m_HelperCells[7].layers, 1);
    EXPECT_EQ(game->rewardsAt, (std::vector<int>{4, 4}));
    for (int cell : {4, 5, 6})
        game->Remove(cell);
    EXPECT_EQ(game->rewardsAt, (std::vector<int>{4, 4}));
    game->Remove(7);
    EXPECT_EQ(game->rewardsAt, (std::vector<int>{4, 4, 0})) << "and at 0";
    // A removal from a bare cell clears no layer and rewards nothing.
    game->Remove(8);
    EXPECT_EQ(game->rewardsAt.size(), 3u);
}

TEST_F(Match3HelperTest, TheLinkedSceneCanSilenceTheHelperAndIsFinishedOnlyByASolvedOne)
{
    CFindObject scene;
    CBaseGame* const previous = g_MainGame;
    g_MainGame = &scene;
    Level level;
    level.fill = "1,1";
    level.lamps = 2;
    {
        auto game = Started(level);
        ASSERT_EQ(game->m_LinkedGame, &scene);
        scene.m_Params = {"no_linked_helper_minigame:1"};
        game->Remove(0);
        game->Remove(1);
        EXPECT_EQ(game->m_HelperCells[1].layers, 0) << "layers still clear";
        EXPECT_TRUE(game->rewardsAt.empty()) << "no reward step";
        EXPECT_EQ(game->LampStates(), (std::vector<int>{1, 1})) << "no lamp";
        driver().afterGuiUpdate = nullptr;
    }
    EXPECT_FALSE(scene.IsFinished()) << "an unsolved helper changes nothing";
    {
        auto game = Started(level);
        game->m_Solved = true;
        driver().afterGuiUpdate = nullptr;
    }
    EXPECT_TRUE(scene.IsFinished()) << "a solved helper completes its scene as it closes";
    g_MainGame = previous;
}

// A scene whose find-list check (the next pending object found for the player) is counted.
class CountingScene : public CFindObject
{
public:
    bool CheckFindList() override
    {
        ++checks;
        return CFindObject::CheckFindList();
    }
    int checks = 0;
};

TEST_F(Match3HelperTest, TheRewardChecksTheSceneFindListAndARestoreKeepsLayersForTheObjectsLeft)
{
    CountingScene scene;
    scene.m_PlainFinds = {TFindEntry{"coin", 1}, TFindEntry{"key", 1}};
    CBaseGame* const previous = g_MainGame;
    g_MainGame = &scene;
    g_ProfileManager.m_Profiles[L"Ivy"];
    g_ProfileManager.SetCurrentProfile(L"Ivy");

    Level level;
    level.fill = "1,1,1,1,1,1,1,1";
    {
        auto game = Started(level);
        ASSERT_EQ(game->m_LinkedGame, &scene);
        // Opened with two objects to find: 8 layered cells cover them (4 each) and stay.
        EXPECT_FALSE(game->Deserialize(""));
        EXPECT_EQ(game->CountLayeredCells(), 8);
        for (int cell : {0, 1, 2})
            game->Remove(cell);
        EXPECT_EQ(scene.checks, 0);
        game->Remove(3);
        EXPECT_EQ(scene.checks, 1) << "the fourth cleared layer asks the scene to find its next object";
        driver().afterGuiUpdate = nullptr;
    }
    // One object found: a fresh board of 8 layered cells keeps layers on 4 of them.
    scene.m_FoundCounts["coin"] = 1;
    {
        auto game = Started(level);
        EXPECT_FALSE(game->Deserialize(""));
        EXPECT_EQ(game->CountLayeredCells(), 4);
        driver().afterGuiUpdate = nullptr;
    }
    // Without a current profile nothing is brought in line.
    g_ProfileManager.m_Profiles.clear();
    {
        auto game = Started(level);
        EXPECT_FALSE(game->Deserialize(""));
        EXPECT_EQ(game->CountLayeredCells(), 8);
        driver().afterGuiUpdate = nullptr;
    }
    g_MainGame = previous;
}
} // namespace
} // namespace match3_helper_test
