// Reversi against the computer, a field at (100, 100), boards drawn as rows of text: "." an
// empty cell, "P" the player's stone, "C" the computer's, "#" a piece without numbers (no cell,
// but it takes its column). Cell (column, row) stands at (40 column, 40 row) of the field, the
// click radius is 15:
// - the moves found (perft of the 8 x 8 start, and a table of lines on small boards);
// - the computer's answer after its second: the last legal move in cell order;
// - the end: a tie wins, a loss opens the dialog whose closing starts again, a loss without it
//   starts again on the next frame, however the start leaves the player;
// - the saved turn and stones; a save in the computer's wait restores its turn;
// - a dialog closing after the game is gone.
#include "../collect/CollectFixture.h"

#include "games/mini/board/CReversy.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"

#include <map>
#include <set>
#include <utility>

namespace reversy_test {

using namespace collect_fixture;

namespace
{
using Reversy = Painted<CReversy>;
using TCellName = std::pair<int, int>; // (column, row)

constexpr float kCell = 40.0f;

std::string Texts(const char* tag, const std::vector<std::string>& texts)
{
    std::string out = std::string("<") + tag + ">";
    for (const std::string& t : texts)
        out += "<action>" + t + "</action>";
    return out + "</" + tag + ">";
}

// The description of a board; `extra` goes to its head.
std::string Board(const std::vector<std::string>& rows, const std::string& extra = "")
{
    std::vector<std::string> strings;
    std::string player;
    std::string computer;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        std::string text;
        for (size_t c = 0; c < rows[r].size(); ++c)
        {
            const std::string at = std::to_string(c) + "," + std::to_string(r);
            text += (c ? " | " : "") + (rows[r][c] == '#' ? std::string("x") : Num(kCell * c) + ", " + Num(kCell * r));
            if (rows[r][c] == 'P')
                player += (player.empty() ? "" : "|") + at;
            if (rows[r][c] == 'C')
                computer += (computer.empty() ? "" : "|") + at;
        }
        strings.push_back(text);
    }
    const std::string head = Texts("strings", strings) + Texts("random_objects", {player, computer}) +
                             "<divide_min_lim>15</divide_min_lim>\n" + extra;
    return Description({Element(1, 1, "square", 0, 0, ""), Element(2, 2, "square", 0, 0, ""),
                        Element(3, 10, "square", 0, 0, ""), Element(4, 11, "square", 0, 0, ""),
                        Element(5, 100, "square", 0, 0, "")},
                       head);
}

// The board's stones as rows of text, as the rows of Board name them (moves shown as empty).
std::vector<std::string> Stones(const CReversy& game)
{
    std::vector<std::string> rows;
    for (const CReversy::TCell& cell : game.m_BoardCells)
    {
        while (rows.size() <= static_cast<size_t>(cell.row))
            rows.emplace_back();
        std::string& row = rows[static_cast<size_t>(cell.row)];
        while (row.size() < static_cast<size_t>(cell.column))
            row += '#';
        row += cell.state == CReversy::kPlayer ? 'P' : cell.state == CReversy::kComputer ? 'C' : '.';
    }
    return rows;
}

// The moves the game found, by cell names.
std::map<TCellName, std::set<TCellName>> Named(const CReversy& game)
{
    std::map<TCellName, std::set<TCellName>> named;
    const auto name = [&](int i) {
        return TCellName(game.m_BoardCells[static_cast<size_t>(i)].column, game.m_BoardCells[static_cast<size_t>(i)].row);
    };
    for (const auto& [cell, turned] : game.m_MoveTargets)
        for (int t : turned)
            named[name(cell)].insert(name(t));
    return named;
}

// The leaves of the move tree `depth` plies deep from the cells' position, `side` to move.
long Perft(CReversy& game, int side, int depth)
{
    if (depth == 0)
        return 1;
    game.ClearMoveHints();
    game.FindMoves(side);
    const CReversy::TMoves moves = game.m_MoveTargets;
    const std::vector<CReversy::TCell> before = game.m_BoardCells;
    long leaves = 0;
    for (const auto& [cell, turned] : moves)
    {
        game.m_BoardCells[static_cast<size_t>(cell)].state = side;
        for (int t : turned)
            game.m_BoardCells[static_cast<size_t>(t)].state = side;
        leaves += Perft(game, side == CReversy::kPlayer ? CReversy::kComputer : CReversy::kPlayer, depth - 1);
        game.m_BoardCells = before;
    }
    return leaves;
}

const std::vector<std::string> kStart8 = {"........", "........", "........", "...CP...",
                                           "...PC...", "........", "........", "........"};

class ReversyTest : public CollectTest
{
protected:
    std::unique_ptr<Reversy> Start(const std::vector<std::string>& rows, const std::string& extra = "", bool ready = true)
    {
        auto game = Started<Reversy>(Board(rows, extra), ready);
        if (ready)
            driver().Frame();
        return game;
    }
    // A click on cell (column, row).
    void ClickCell(int column, int row) { ClickAndLeave(100 + kCell * column, 100 + kCell * row); }
    std::string Saved(CReversy& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
};
} // namespace

TEST_F(ReversyTest, TheMovesOfTheStartCountAsPerftDoes)
{
    auto game = Start(kStart8);
    const long expected[] = {4, 12, 56, 244};
    for (int depth = 1; depth <= 4; ++depth)
        EXPECT_EQ(Perft(*game, CReversy::kPlayer, depth), expected[depth - 1]) << "depth " << depth;
}

TEST_F(ReversyTest, AMoveTurnsTheEnclosedStonesOfEveryLineAndOnlyThose)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        std::map<TCellName, std::set<TCellName>> moves;
    };
    const Case cases[] = {
        {"the crosswise start: four moves, each turning one", kStart8,
         {{{3, 2}, {{3, 3}}}, {{2, 3}, {{3, 3}}}, {{5, 4}, {{4, 4}}}, {{4, 5}, {{4, 4}}}}},
        {"one move enclosing in all eight directions",
         {"P.P.P", ".CCC.", "PC.CP", ".CCC.", "P.P.P"},
         {{{2, 2}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}}}},
        {"player, computer, player, computer, empty: only the last is turned", {"PCPC."}, {{{4, 0}, {{3, 0}}}}},
        {"a missing cell ends the line", {"PC#."}, {}},
        {"no stone of the other side between: no move", {"P.C", "PP."}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.rows);
        game->ClearMoveHints();
        game->FindMoves(CReversy::kPlayer);
        EXPECT_EQ(Named(*game), c.moves);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(ReversyTest, TheComputerPlaysTheLastLegalMoveInCellOrderAfterItsSecond)
{
    // The player's only move (3, 1) leaves the computer two: (0, 0) turning two stones and (2, 2),
    // later in cell order, turning one.
    auto game = Start({".PPC", ".PC.", "CP."});
    ClickCell(3, 1);
    ASSERT_EQ(game->m_Phase, CReversy::kComputerWait);
    EXPECT_EQ(game->Turn(), 1);
    EXPECT_EQ(Stones(*game), (std::vector<std::string>{".PPC", ".PPP", "CP."}));
    driver().Frame(0.9f);
    EXPECT_EQ(game->m_Phase, CReversy::kComputerWait) << "the computer waits a second";
    driver().Frame(0.1f);
    EXPECT_EQ(Stones(*game), (std::vector<std::string>{".PPC", ".PPP", "CCC"}));
    EXPECT_EQ(game->m_Phase, CReversy::kWon) << "the player has no move left, ahead by one";
    EXPECT_EQ(game->m_PlayerCount, 5);
    EXPECT_EQ(game->m_ComputerCount, 4);
}

TEST_F(ReversyTest, TheGameEndsWhenNeitherSideCanMoveATieWinning)
{
    // The player's move (2, 0) fills the board.
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        bool won;
    };
    const Case cases[] = {
        {"three stones each: a tie is the player's", {"PC.", "CCC"}, true},
        {"three against two", {"PC.", "CC#"}, true},
        {"three against six", {"PC.", "CCC", "CCC"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.rows);
        ClickCell(2, 0);
        driver().Frames(3, 0.6f);
        if (c.won)
        {
            EXPECT_EQ(game->m_Phase, CReversy::kWon);
            EXPECT_TRUE(game->IsWon());
        }
        else
        {
            EXPECT_FALSE(game->IsWon());
            EXPECT_EQ(Stones(*game), c.rows) << "a loss without a dialog starts the game again";
        }
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(ReversyTest, ALossOpensTheDialogWhoseClosingStartsAgainAndAGoneGameHearsNoClose)
{
    CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
    ASSERT_NE(screen, nullptr);
    auto* dialog = new CXDialog();
    dialog->name = "reversy_lost";
    g_GuiManager.RegisterControl(dialog);
    screen->controls.push_back(dialog);
    {
        auto game = Start({"PC.", "CCC", "CCC"}, "<fire_anim>reversy_lost</fire_anim>");
        ClickCell(2, 0);
        EXPECT_EQ(g_ModalDialogs.size(), 1u) << "the loss opened its dialog";
        driver().Frames(3, 0.6f);
        EXPECT_EQ(Stones(*game), (std::vector<std::string>{"PPP", "CCC", "CCC"})) << "the dialog holds the game";
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(dialog));
        EXPECT_EQ(Stones(*game), (std::vector<std::string>{"PC.", "CCC", "CCC"})) << "the closing starts again";
        EXPECT_EQ(game->m_Phase, CReversy::kPlayerTurn);
        g_ModalDialogs.clear();
    }
    // Under the address checks a call into the gone game fails here.
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(dialog));
    EXPECT_FALSE(g_EventDispatcher.HasListener(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(dialog)));
    screen->Release(true);
}

TEST_F(ReversyTest, AStartLeavingThePlayerNoMoveWithTheComputerAheadDoesNotRecurse)
{
    // No loss dialog; the start gives the player no move, and a restored board has the computer
    // ahead: the end test starts the game again on the next frame instead of at once.
    auto game = Start({"PCC"}, "", false);
    ASSERT_TRUE(game->Deserialize("<Serialize><int_array size=\"4\"><param>0</param><param>10</param>"
                                  "<param>10</param><param>10</param></int_array></Serialize>"));
    EXPECT_EQ(game->m_Phase, CReversy::kLost);
    driver().Frames(4, 0.4f);
    EXPECT_EQ(Stones(*game), (std::vector<std::string>{"PCC"}));
    EXPECT_NE(Log().find("CReversy game_n=9: the start position (random_objects) leaves the player no move"), std::string::npos)
        << Log();
}

TEST_F(ReversyTest, ASaveInTheComputersWaitRestoresItsTurn)
{
    auto game = Start({".PPC", ".PC.", "CP."});
    const std::string before = Saved(*game);
    const auto turnOf = [](const std::string& text) {
        const size_t at = text.find("<param>");
        return at == std::string::npos ? std::string() : text.substr(at + 7, 2);
    };
    EXPECT_EQ(turnOf(before), "0<") << "the player's turn saves 0 first: " << before;
    ClickCell(3, 1);
    ASSERT_EQ(game->m_Phase, CReversy::kComputerWait);
    const std::string waiting = Saved(*game);
    EXPECT_EQ(turnOf(waiting), "1<") << waiting;

    // Restored before its start delay is over, as a saved game comes back.
    driver().afterGuiUpdate = nullptr;
    auto restored = Start({".PPC", ".PC.", "CP."}, "", false);
    ASSERT_TRUE(restored->Deserialize(waiting.c_str()));
    EXPECT_EQ(Saved(*restored), waiting) << "the same text again";
    EXPECT_EQ(restored->Turn(), 1);
    driver().Frames(2, 0.4f);
    ASSERT_TRUE(restored->m_Started);
    EXPECT_EQ(restored->m_Phase, CReversy::kComputerWait) << "the start keeps the computer's turn";
    driver().Frames(3, 0.4f);
    EXPECT_EQ(Stones(*restored), (std::vector<std::string>{".PPC", ".PPP", "CCC"})) << "the computer answered";
    EXPECT_EQ(restored->Turn(), 0);

    // A text that is not the game's restores nothing.
    EXPECT_FALSE(restored->Deserialize("<Serialize><int_array size=\"0\"/></Serialize>"));
    EXPECT_FALSE(restored->Deserialize("<Serialize><float_array size=\"1\"><param>1</param></float_array></Serialize>"));
    EXPECT_EQ(Stones(*restored), (std::vector<std::string>{".PPC", ".PPP", "CCC"}));
}

} // namespace reversy_test
