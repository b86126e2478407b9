// The gallery's match-3 boards in the real window, played through the test hook and the real
// pointer: the board within twenty moves is played to its loss by swaps that make no line (its
// window closes, the exhibit stays to play, and the next opening starts afresh); the small
// board is won by its solver and gives the bomb; on the 2000-point board the rule-set boxes
// switch the rules and back, the bomb is carried from the inventory onto the board and blasts
// its stones, and the board is played to its win.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace match3_play_test {

namespace
{
constexpr int kHall = 0;
constexpr int kBoardType = 14;
constexpr int kSmallBoardType = 51;

struct TCell
{
    int kind = -1;
    int x = 0;
    int y = 0;
};

struct TBoard
{
    int width = 0;
    int height = 0;
    std::vector<TCell> cells;
    TSolverAnswer answer;
};

TBoard ReadBoard(SessionGameController& controller)
{
    TBoard board;
    board.answer = controller.Ask("match3", "");
    board.width = board.answer.Int("w");
    board.height = board.answer.Int("h");
    for (int i = 0; i < board.answer.Int("count"); ++i) {
        TCell cell;
        int index = 0;
        std::sscanf(board.answer.Text(AnswerKey("c", i)).c_str(), "%d,%d,%d,%d", &index, &cell.kind, &cell.x, &cell.y);
        board.cells.push_back(cell);
    }
    return board;
}

// True when the kinds make a line of three through the cell.
bool LineThrough(const std::vector<int>& kinds, int w, int h, int cell)
{
    const int c = cell % w, r = cell / w, kind = kinds[static_cast<size_t>(cell)];
    if (kind < 0)
        return false;
    auto at = [&](int cc, int rr) { return cc < 0 || rr < 0 || cc >= w || rr >= h ? -2 : kinds[static_cast<size_t>(cc + rr * w)]; };
    for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
        int run = 1;
        for (int k = 1; at(c + dc * k, r + dr * k) == kind; ++k)
            ++run;
        for (int k = 1; at(c - dc * k, r - dr * k) == kind; ++k)
            ++run;
        if (run >= 3)
            return true;
    }
    return false;
}

// The kinds of the board's cells.
std::vector<int> Kinds(const TBoard& board)
{
    std::vector<int> kinds;
    for (const TCell& cell : board.cells)
        kinds.push_back(cell.kind);
    return kinds;
}

// Calls visit(a, b, kinds after the swap, a line through a, a line through b) for every pair of
// neighbouring stones of different kinds.
template <typename Visit>
void ForEachSwap(const TBoard& board, Visit visit)
{
    const std::vector<int> kinds = Kinds(board);
    for (int a = 0; a < static_cast<int>(kinds.size()); ++a)
        for (int b : {a + 1, a + board.width}) {
            if ((b == a + 1 && b % board.width == 0) || b >= static_cast<int>(kinds.size()))
                continue;
            if (kinds[static_cast<size_t>(a)] < 0 || kinds[static_cast<size_t>(b)] < 0 || kinds[static_cast<size_t>(a)] == kinds[static_cast<size_t>(b)])
                continue;
            std::vector<int> swapped = kinds;
            std::swap(swapped[static_cast<size_t>(a)], swapped[static_cast<size_t>(b)]);
            visit(a, b, swapped, LineThrough(swapped, board.width, board.height, a), LineThrough(swapped, board.width, board.height, b));
        }
}

// The pairs of neighbouring stones of different kinds whose swap makes no line.
std::vector<std::pair<int, int>> HarmlessSwaps(const TBoard& board)
{
    std::vector<std::pair<int, int>> swaps;
    ForEachSwap(board, [&](int a, int b, const std::vector<int>&, bool lineA, bool lineB) {
        if (!lineA && !lineB)
            swaps.emplace_back(a, b);
    });
    return swaps;
}

bool Adjacent(const TBoard& board, int a, int b)
{
    return (a / board.width == b / board.width && std::abs(a - b) == 1) || std::abs(a - b) == board.width;
}

// The pairs of neighbouring stones of different kinds whose swap makes a line, those that line
// up a wanted kind first (any kind when none is wanted).
std::vector<std::pair<int, int>> LineSwaps(const TBoard& board, const std::vector<int>& wanted)
{
    std::vector<std::pair<int, int>> first, others;
    const auto isWanted = [&](int kind) { return wanted.empty() || std::find(wanted.begin(), wanted.end(), kind) != wanted.end(); };
    ForEachSwap(board, [&](int a, int b, const std::vector<int>& swapped, bool lineA, bool lineB) {
        if (!lineA && !lineB)
            return;
        const bool good = (lineA && isWanted(swapped[static_cast<size_t>(a)])) || (lineB && isWanted(swapped[static_cast<size_t>(b)]));
        (good ? first : others).emplace_back(a, b);
    });
    first.insert(first.end(), others.begin(), others.end());
    return first;
}

// Clicks the first of the swaps that it can make. A stone left selected (a page that opened
// between the two clicks of a swap took the second) takes part: a click on its neighbour swaps
// them, a click on a stone away from it selects that one instead. False when there is none.
bool ClickSwapOf(SessionGameController& controller, const TBoard& board, const std::vector<std::pair<int, int>>& swaps,
                 std::pair<int, int>* clicked = nullptr)
{
    const auto click = [&](int cell) {
        controller.Click(static_cast<float>(board.cells[static_cast<size_t>(cell)].x), static_cast<float>(board.cells[static_cast<size_t>(cell)].y));
    };
    const int selected = board.answer.Int("sel");
    if (selected >= 0) {
        for (const auto& [a, b] : swaps)
            if (a == selected || b == selected) {
                click(a == selected ? b : a);
                if (clicked)
                    *clicked = {a, b};
                return true;
            }
    }
    for (const auto& [a, b] : swaps) {
        if (selected >= 0 && (a == selected || Adjacent(board, a, selected)))
            continue;
        click(a);
        click(b);
        if (clicked)
            *clicked = {a, b};
        return true;
    }
    return false;
}

// Clicks a swap that makes no line (see ClickSwapOf).
bool ClickHarmlessSwap(SessionGameController& controller, const TBoard& board)
{
    return ClickSwapOf(controller, board, HarmlessSwaps(board));
}

testing::AssertionResult InHall(GameSession& game, SessionGameController& controller, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == kHall && state.Text("top") == "-" && state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, 0); });
}

// Until the board rests and takes clicks (tutorial pages read and closed).
testing::AssertionResult BoardAtRest(GameSession& game, SessionGameController& controller, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer board = controller.Ask("match3", "");
        return board.Int("count") > 0 && board.Int("busy") == 0 && controller.State().Text("top") == "-";
    }, [&] { PassFlowScreens(controller, -1); });
}

// Plays swaps that make lines, of the wanted kinds first, until the played board ends (its
// window closes or it is left). A move counts, or the board moves on by itself, before the next
// is read; a page that opens over the board (its rules, a booster) is read and closed, and a
// click it took is made again in the next round.
testing::AssertionResult PlayLinesToTheEnd(GameSession& game, SessionGameController& controller, const std::vector<int>& wanted,
                                           const std::string& what)
{
    const int played = controller.State().Int("played");
    // A board playing its level end takes no more clicks: its window closes under them, and a
    // click that reaches the hall then would take the ribbon of an exhibit.
    const auto ended = [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1 ||
               controller.Ask("match3", "").Int("ending") == 1;
    };
    std::set<std::pair<int, int>> refused;
    // Only the swaps made count toward the 150: rounds that wait for the replay of a board without
    // a line are bounded by the session's time.
    for (int move = 0; move < 150;) {
        const std::string step = what + ", move " + std::to_string(move + 1);
        testing::AssertionResult rest = game.WaitUntil(step + ": the board at rest", [&] {
            if (ended())
                return true;
            const TSolverAnswer board = controller.Ask("match3", "");
            return board.Int("count") > 0 && board.Int("busy") == 0 && controller.State().Text("top") == "-";
        }, [&] { PassFlowScreens(controller, -1); });
        if (!rest)
            return rest;
        if (ended())
            return testing::AssertionSuccess();
        const TBoard board = ReadBoard(controller);
        // A swap the board turned away (a stone held under ice) is not tried again until a move
        // counts.
        std::vector<std::pair<int, int>> swaps = LineSwaps(board, wanted);
        swaps.erase(std::remove_if(swaps.begin(), swaps.end(), [&](const std::pair<int, int>& swap) { return refused.count(swap) != 0; }),
                    swaps.end());
        if (swaps.empty())
            refused.clear();
        std::pair<int, int> clicked;
        if (!ClickSwapOf(controller, board, swaps, &clicked)) {
            // No line to make: the board offers its replay, which the flow screens take.
            PassFlowScreens(controller, -1);
            game.WaitGameTime("the replay offer of a board without a line", std::chrono::milliseconds(500));
            continue;
        }
        ++move;
        // A few seconds of the game's time for the swap to count; a page that opened over the
        // board took the click, and the swap is made again once it is closed.
        bool paged = false;
        const bool counted = game.WithinGameTime([&] {
            const TSolverAnswer after = controller.Ask("match3", "");
            if (ended() || after.Int("clicks") > board.answer.Int("clicks") || after.Int("score") != board.answer.Int("score"))
                return true;
            paged = controller.State().Text("top") != "-";
            return paged;
        }, std::chrono::seconds(4), std::chrono::milliseconds(50)) && !paged;
        if (counted)
            refused.clear();
        else if (!paged)
            refused.insert(clicked);
    }
    if (ended())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << ": the board did not end within 150 moves";
}

// The rule-set box clicked until the board plays by its rules: once a click reaches it, the pages
// that open over the board (at its idle moments) read and closed on the way, again while the box
// is not ticked (a page that opened under the click took it).
testing::AssertionResult SwitchRules(GameSession& game, SessionGameController& controller, const std::string& box, int rules)
{
    return game.WaitUntil("the rules " + std::to_string(rules) + " after their box " + box,
                          [&] { return controller.Ask("match3", "").Int("rules") == rules; }, [&] {
        if (PassFlowScreens(controller, -1))
            return;
        const THookAnswer at = game.Ask("control", box);
        if (at.Int("hit") == 1 && at.Int("checked") != 1)
            game.ClickAt(at.Int("px"), at.Int("py"));
    }, std::chrono::milliseconds(1000));
}

// A session of a new player in the gallery's hall.
class Match3PlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        options.gameRoot = GalleryFirstRoot(root);
        ASSERT_FALSE(options.gameRoot.empty());
        session = std::make_unique<GameSession>(root, options);
        ASSERT_TRUE(session->Started());
        ASSERT_TRUE(ReachMenuAsNewPlayer(*session));
        ASSERT_TRUE(PlayUntilHiddenObjectScreen(*session));
        hook = std::make_unique<SessionGameController>(*session);
        ASSERT_TRUE(InHall(*session, *hook, "the gallery's hall"));
    }
    ScratchFolder root;
    GameSession::Options options;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<SessionGameController> hook;
};
} // namespace

TEST_F(Match3PlayTest, TheLimitedBoardIsLostByItsMovesAndComesBackFresh)
{
    ASSERT_TRUE(session && hook);
    GameSession& game = *session;
    SessionGameController& controller = *hook;

    // Twenty swaps that make no line use the twenty moves; the board is lost and its window
    // closes without a ribbon for its exhibit.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_match3_limit", kBoardType));
    for (int move = 0; move < 20; ++move) {
        ASSERT_TRUE(BoardAtRest(game, controller, "the limited board at rest before move " + std::to_string(move + 1)));
        const TBoard board = ReadBoard(controller);
        ASSERT_EQ(board.answer.Int("clicks"), move);
        const THookAnswer moves = game.Ask("control", "clicks_text");
        EXPECT_EQ(moves.Int("visible"), 1) << "the moves left are not shown";
        ASSERT_TRUE(ClickHarmlessSwap(controller, board)) << "no swap without a line on the board";
        // A board left idle shows a page of its rules, which takes the clicks meant for the board:
        // read and closed, the swap is made again. A board at rest with a stone still selected
        // lost a click the same way.
        ASSERT_TRUE(game.WaitUntil("move " + std::to_string(move + 1) + " counted", [&] {
            const TSolverAnswer after = controller.Ask("match3", "");
            return after.Int("count") == 0 || after.Int("clicks") > move;
        }, [&] {
            if (controller.State().Text("top") == "-") {
                const TSolverAnswer now = controller.Ask("match3", "");
                if (now.Int("busy") != 0 || now.Int("sel") < 0)
                    return;
            }
            PassFlowScreens(controller, -1);
            if (!BoardAtRest(game, controller, "the limited board at rest after its page"))
                return;
            const TBoard again = ReadBoard(controller);
            if (again.answer.Int("clicks") > move)
                return;
            ClickHarmlessSwap(controller, again);
        }));
    }
    ASSERT_TRUE(InHall(game, controller, "the hall after the lost board's window closed"));
    EXPECT_EQ(game.Ask("object", "gallery_match3_limit").Int("state"), 0) << "a lost board earned its ribbon";
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_match3_limit", kBoardType));
    ASSERT_TRUE(BoardAtRest(game, controller, "the limited board opened again"));
    const TBoard fresh = ReadBoard(controller);
    EXPECT_EQ(fresh.answer.Int("clicks"), 0) << "the lost board came back instead of a fresh one";
    // The fresh board takes moves again.
    ASSERT_TRUE(ClickHarmlessSwap(controller, fresh)) << "no swap without a line on the board";
    EXPECT_TRUE(game.WaitUntil("the fresh board's first move counted", [&] { return controller.Ask("match3", "").Int("clicks") == 1; }));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

TEST_F(Match3PlayTest, TheSmallBoardGivesTheBombWhichTheBigBoardTakesWithItsRuleSetBoxes)
{
    ASSERT_TRUE(session && hook);
    GameSession& game = *session;
    SessionGameController& controller = *hook;
    // The small board's win gives the bomb.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_match3_small", kSmallBoardType));
    // The small board, the player's first, explains its rules once on a page that holds the
    // board until it is closed; it comes at one of the board's idle moments, and the play reads
    // and closes it (and makes again the swap it took) whenever it comes.
    ASSERT_TRUE(BoardAtRest(game, controller, "the small board at rest"));
    // Its goal: five rubies and five topazes (the first and the fourth kind of its stones).
    ASSERT_TRUE(PlayLinesToTheEnd(game, controller, {0, 3}, "the small board played to its win"));
    ASSERT_TRUE(InHall(game, controller, "the hall after the small board was won"));
    // The hall's inventory row stays folded away below the scene: the bomb is in it, shown once
    // the big board's own inventory holds it.
    ASSERT_TRUE(game.WaitUntil("the small board's reward in the inventory", [&] { return game.Ask("item", "bomb").Int("found") == 1; }))
        << "the small board's reward is not in the inventory";

    // The big board: a rule-set box switches the rules, the other one back.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_match3", kBoardType));
    ASSERT_TRUE(BoardAtRest(game, controller, "the big board at rest"));
    ASSERT_EQ(controller.Ask("match3", "").Int("rules"), 0);
    ASSERT_TRUE(SwitchRules(game, controller, "group_btn", 1));
    EXPECT_EQ(game.Ask("control", "group_btn").Int("checked"), 1);
    EXPECT_EQ(game.Ask("control", "classic_btn").Int("checked"), 0);
    ASSERT_TRUE(BoardAtRest(game, controller, "the big board rebuilt with the group rules"));
    ASSERT_TRUE(SwitchRules(game, controller, "classic_btn", 0));
    ASSERT_TRUE(BoardAtRest(game, controller, "the big board rebuilt with the swap rules"));

    // The bomb, carried onto the middle of the board, takes the stones around it and is used up.
    // The first time it is held, the bomb's page explains it; it is picked up again after.
    const TBoard before = ReadBoard(controller);
    const TCell& middle = before.cells[static_cast<size_t>(3 + 3 * before.width)];
    bool blasted = false;
    const auto pageOpen = [&] { return controller.State().Text("top") != "-"; };
    for (int attempt = 0; attempt < 5 && !blasted; ++attempt) {
        // A page over the board (the bomb's, which opens once while the bomb is held, at the
        // board's next idle moment) is read and closed first; the bomb is picked up again after.
        ASSERT_TRUE(BoardAtRest(game, controller, "the big board at rest before the bomb, attempt " + std::to_string(attempt + 1)));
        // The board plays in a window over the hall: the hall's inventory row slides open while
        // the mouse rests on its handle.
        THookAnswer bomb;
        ASSERT_TRUE(game.WaitUntil("the bomb in the open inventory", [&] {
            bomb = game.Ask("item", "bomb");
            return bomb.Int("hit") == 1 && !pageOpen();
        }, [&] {
            if (pageOpen()) {
                PassFlowScreens(controller, -1);
                return;
            }
            const THookAnswer handle = game.Ask("control", "InventoryBtn2");
            if (handle.Int("visible") == 1)
                game.MoveTo(handle.Int("px"), handle.Int("py"));
        }));
        game.ClickAt(bomb.Int("px"), bomb.Int("py"));
        // The game sees the held bomb at each step of the way in a frame of its own.
        for (int step = 1; step <= 8 && !pageOpen(); ++step) {
            game.MoveToDesign(bomb.Int("sx") + (middle.x - bomb.Int("sx")) * step / 8,
                              bomb.Int("sy") + (middle.y - bomb.Int("sy")) * step / 8);
            LetFramesPass(game, 2);
        }
        if (pageOpen())
            continue;
        game.ClickAtDesign(middle.x, middle.y);
        // A few seconds of the game's time for the blast; a page that took the click, or a bomb
        // that went back to the inventory, makes another attempt.
        blasted = game.WithinGameTime([&] {
            return pageOpen() || controller.Ask("match3", "").Int("score") >= before.answer.Int("score") + 9 * 50;
        }, std::chrono::seconds(5)) && controller.Ask("match3", "").Int("score") >= before.answer.Int("score") + 9 * 50;
    }
    ASSERT_TRUE(blasted) << "the bomb let go over the board took no stones";
    ASSERT_TRUE(game.WaitUntil("the bomb used up", [&] { return game.Ask("item", "bomb").Int("found") == 0; }));

    ASSERT_TRUE(PlayLinesToTheEnd(game, controller, {}, "the big board played to its win"));
    ASSERT_TRUE(InHall(game, controller, "the hall after the big board was won"));
    EXPECT_EQ(game.Ask("object", "gallery_match3").Int("state"), 1) << "the big board's exhibit wears no ribbon";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace match3_play_test
