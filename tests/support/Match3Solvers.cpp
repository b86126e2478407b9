#include "support/Match3Solvers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
struct TBoardCell
{
    int kind = -1;
    float x = 0.0f;
    float y = 0.0f;
};

std::vector<TBoardCell> Cells(const TSolverAnswer& board)
{
    std::vector<TBoardCell> cells(static_cast<size_t>(std::max(0, board.Int("count"))));
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<std::string> parts = SplitAnswerField(board.Text(AnswerKey("c", static_cast<int>(i))), ',');
        if (parts.size() == 4)
            cells[i] = {std::atoi(parts[1].c_str()), static_cast<float>(std::atof(parts[2].c_str())),
                        static_cast<float>(std::atof(parts[3].c_str()))};
    }
    return cells;
}

// The board's level is over: it was won or finished, another game is played, or no match-3
// board is (a won board's window closes and the flow may open its map before the state tells of
// another game).
bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1 ||
           game.Ask("match3").Int("count") == 0;
}

enum : int { kClassic = 0, kGroup = 1, kSpend = 2, kStretch = 3 };
// The rule sets a box of the play screen offers, by rule-set number.
const char* const kRuleBoxes[] = {"classic_btn", "group_btn", "spend_btn", "stretch_btn"};

// A move of a rule set other than the swap: the cells the pointer goes through with the button
// held (one cell: a click), or, for a drag, its start and its end.
struct TGesture
{
    std::vector<int> cells;
    bool drag = false;
};

// The kinds of the board's cells, -1 where no stone stands; the cells whose stones stay when
// their line is dragged.
struct TGrid
{
    int w = 0;
    int h = 0;
    std::vector<int> kinds;
    std::vector<bool> fixed;
    int At(int c, int r) const { return c < 0 || r < 0 || c >= w || r >= h ? -1 : kinds[static_cast<size_t>(c + r * w)]; }
};

TGrid GridOf(const TSolverAnswer& board, const std::vector<TBoardCell>& cells)
{
    TGrid grid;
    grid.w = std::max(1, board.Int("w"));
    grid.h = static_cast<int>(cells.size()) / grid.w;
    for (const TBoardCell& cell : cells)
        grid.kinds.push_back(cell.kind);
    grid.fixed.assign(grid.kinds.size(), false);
    for (const std::string& cell : SplitAnswerField(board.Text("fixed"), ','))
        if (const int at = std::atoi(cell.c_str()); cell != "-" && at >= 0 && static_cast<size_t>(at) < grid.fixed.size())
            grid.fixed[static_cast<size_t>(at)] = true;
    return grid;
}

bool HasRun(const TGrid& grid, int size)
{
    for (int across = 0; across < 2; ++across) {
        const int lines = across ? grid.h : grid.w, length = across ? grid.w : grid.h;
        for (int line = 0; line < lines; ++line) {
            int run = 0, last = -1;
            for (int k = 0; k < length; ++k) {
                const int kind = across ? grid.At(k, line) : grid.At(line, k);
                run = kind >= 0 && kind == last ? run + 1 : 1;
                last = kind;
                if (kind >= 0 && run >= size)
                    return true;
            }
        }
    }
    return false;
}

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The first step of a stretch drag: past the 8 pixels that start it, well within half a cell.
constexpr float kDragStart = 12.0f;

// Groups of equal neighbours of at least `size` stones, the largest first: one click each.
std::vector<TGesture> GroupMoves(const TGrid& grid, int size)
{
    std::vector<std::vector<int>> groups;
    std::vector<bool> seen(grid.kinds.size(), false);
    for (size_t start = 0; start < grid.kinds.size(); ++start) {
        if (seen[start] || grid.kinds[start] < 0)
            continue;
        std::vector<int> group, stack{static_cast<int>(start)};
        seen[start] = true;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            group.push_back(cell);
            for (const auto& step : kSteps) {
                const int c = cell % grid.w + step[0], r = cell / grid.w + step[1];
                const int next = c + r * grid.w;
                if (grid.At(c, r) == grid.kinds[start] && !seen[static_cast<size_t>(next)]) {
                    seen[static_cast<size_t>(next)] = true;
                    stack.push_back(next);
                }
            }
        }
        if (static_cast<int>(group.size()) >= size)
            groups.push_back(group);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::vector<TGesture> moves;
    for (const auto& group : groups)
        moves.push_back({{group.front()}, false});
    return moves;
}

// Paths of `size` equal neighbours, each stone once: the pointer is drawn along them.
std::vector<TGesture> SpendMoves(const TGrid& grid, int size)
{
    std::vector<TGesture> moves;
    std::vector<int> path;
    std::function<bool(int)> walk = [&](int cell) {
        path.push_back(cell);
        if (static_cast<int>(path.size()) >= size)
            return true;
        for (const auto& step : kSteps) {
            const int c = cell % grid.w + step[0], r = cell / grid.w + step[1];
            const int next = c + r * grid.w;
            if (grid.At(c, r) == grid.kinds[static_cast<size_t>(cell)] && std::find(path.begin(), path.end(), next) == path.end() &&
                walk(next))
                return true;
        }
        path.pop_back();
        return false;
    };
    for (size_t start = 0; start < grid.kinds.size(); ++start) {
        path.clear();
        if (grid.kinds[start] >= 0 && walk(static_cast<int>(start)))
            moves.push_back({path, false});
    }
    return moves;
}

// Rows and columns, full of stones that all move with the drag (the board refuses a line that
// holds a locked stone), that a drag of whole cells along makes a line on.
std::vector<TGesture> StretchMoves(const TGrid& grid, int size)
{
    std::vector<TGesture> moves;
    for (int across = 0; across < 2; ++across) {
        const int lines = across ? grid.h : grid.w, length = across ? grid.w : grid.h;
        for (int line = 0; line < lines; ++line) {
            const auto cellOf = [&](int k) { return across ? k + line * grid.w : line + k * grid.w; };
            bool full = true;
            for (int k = 0; k < length; ++k)
                full = full && grid.kinds[static_cast<size_t>(cellOf(k))] >= 0 && !grid.fixed[static_cast<size_t>(cellOf(k))];
            for (int shift = 1; full && shift < length; ++shift) {
                TGrid moved = grid;
                for (int k = 0; k < length; ++k)
                    moved.kinds[static_cast<size_t>(cellOf((k + shift) % length))] = grid.kinds[static_cast<size_t>(cellOf(k))];
                if (HasRun(moved, size))
                    moves.push_back({{cellOf(0), cellOf(shift)}, true});
            }
        }
    }
    return moves;
}

// What a failure tells of the board.
std::string BoardText(const TSolverAnswer& board)
{
    std::string text = " (board:";
    for (const char* key : {"rules", "busy", "move", "drop", "phase", "planned", "leaving", "ending", "hint", "sel", "clicks", "score"}) {
        text += ' ';
        text += key;
        text += '=';
        text += board.Text(key);
    }
    return text + ")";
}

// A step's name with the rule set's number.
std::string Step(const char* what, int ruleSet)
{
    std::string step = what;
    step += std::to_string(ruleSet);
    return step;
}

// A board at rest with nothing over it: the page of its rules comes up at its first rest under
// them and takes the clicks meant for the board until it is read and closed.
bool BoardAtRest(IGameController& game, int played, const std::string& step, TSolverAnswer* board)
{
    game.Settle();
    return game.WaitUntil(step, [&] {
        *board = game.Ask("match3");
        const std::string top = game.State().Text("top");
        return Ended(game, played) || (board->Int("busy") == 0 && (top == "-" || top.empty()));
    }, [&] { PassFlowScreens(game); });
}

// A page over the board hides the box from clicks for a while; it is offered all the same.
bool BoxOffered(IGameController& game, int ruleSet)
{
    const TSolverAnswer box = game.Ask("control", kRuleBoxes[ruleSet]);
    return box.Int("visible") == 1 && box.Int("enabled") == 1;
}

// The rule set's box pressed on a board at rest, until the board is rebuilt with those rules.
bool SwitchRules(IGameController& game, int played, int ruleSet, std::string* why)
{
    std::string step = "the board rebuilt after a press of ";
    step += kRuleBoxes[ruleSet];
    TSolverAnswer board;
    for (int press = 0; press < 4; ++press) {
        if (!BoardAtRest(game, played, "the board at rest for its rule-set box", &board))
            break;
        if (Ended(game, played))
            return true;
        const TSolverAnswer box = game.Ask("control", kRuleBoxes[ruleSet]);
        if (box.Int("hit") != 1)
            continue;
        game.Click(static_cast<float>(box.Int("sx")), static_cast<float>(box.Int("sy")));
        if (game.WaitUntil(step, [&] {
                board = game.Ask("match3");
                return Ended(game, played) || (board.Int("rules") == ruleSet && board.Int("busy") == 0);
            }, [&] { PassFlowScreens(game); }))
            return true;
    }
    *why = game.Failure(step) + BoardText(board);
    return false;
}

// One move of the group, spend or stretch rules that scores: tried on the next candidate when a
// page took it or the board refused it.
bool PlayRuleSetMove(IGameController& game, int played, int ruleSet, std::string* why)
{
    constexpr int kTries = 6;
    TSolverAnswer board;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (!BoardAtRest(game, played, "the board at rest for a move", &board))
            break;
        if (Ended(game, played))
            return true;
        const auto movesOf = [&](const TSolverAnswer& answer) {
            const TGrid grid = GridOf(answer, Cells(answer));
            const int size = std::max(1, answer.Int("min"));
            return ruleSet == kGroup ? GroupMoves(grid, size) : ruleSet == kSpend ? SpendMoves(grid, size) : StretchMoves(grid, size);
        };
        std::vector<TGesture> moves = movesOf(board);
        // A board without such a move offers a new one (its replay, which the flow screens take).
        if (moves.empty() && !game.WaitUntil(Step("a board with a move of rule set ", ruleSet), [&] {
                board = game.Ask("match3");
                return Ended(game, played) || (board.Int("busy") == 0 && !(moves = movesOf(board)).empty());
            }, [&] { PassFlowScreens(game); }))
            break;
        if (Ended(game, played))
            return true;
        const std::vector<TBoardCell> cells = Cells(board);
        const TGesture& move = moves[static_cast<size_t>(attempt) % moves.size()];
        const auto at = [&](int cell) { return cells[static_cast<size_t>(cell)]; };
        const int score = board.Int("score");
        if (move.drag) {
            // The line starts moving only once the pointer is 8 pixels away, from where it is
            // then: a short first step, as a hand makes, keeps it under the pointer.
            const TBoardCell from = at(move.cells.front()), to = at(move.cells.back());
            const float dx = to.x - from.x, dy = to.y - from.y;
            const float length = std::max(1.0f, std::hypot(dx, dy));
            const float startX = from.x + dx / length * kDragStart, startY = from.y + dy / length * kDragStart;
            game.MoveTo(from.x, from.y);
            game.Settle();
            game.Button(true);
            game.Settle();
            game.MoveTo(startX, startY);
            game.Settle();
            constexpr int kDragSteps = 8;
            for (int i = 1; i <= kDragSteps; ++i) {
                const float t = static_cast<float>(i) / kDragSteps;
                game.MoveTo(startX + (to.x - startX) * t, startY + (to.y - startY) * t);
                game.Settle();
            }
            game.Button(false);
            game.Settle();
        } else {
            game.MoveTo(at(move.cells.front()).x, at(move.cells.front()).y);
            game.Settle();
            game.Button(true);
            game.Settle();
            for (size_t k = 1; k < move.cells.size(); ++k) {
                game.MoveTo(at(move.cells[k]).x, at(move.cells[k]).y);
                game.Settle();
            }
            game.Button(false);
            game.Settle();
        }
        if (game.WaitUntil(Step("a scoring move of rule set ", ruleSet), [&] {
                return Ended(game, played) || game.Ask("match3").Int("score") != score;
            }, [&] { PassFlowScreens(game); }))
            return true;
    }
    std::string kinds;
    for (const TBoardCell& cell : Cells(board)) {
        if (!kinds.empty())
            kinds += ',';
        kinds += std::to_string(cell.kind);
    }
    *why = game.Failure(Step("a scoring move of rule set ", ruleSet)) + BoardText(board) + " kinds " + kinds;
    return false;
}
} // namespace

bool SolveMatch3(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // Every rule set its boxes offer plays a move that scores (a switch starts the board anew),
    // then the board's own rules play it to its end.
    // The boxes are shown and take clicks once the board has come in.
    TSolverAnswer start;
    if (!BoardAtRest(game, played, "the match-3 board at rest", &start)) {
        *why = game.Failure("the match-3 board at rest");
        return false;
    }
    // Boards of the gun rules (no box offers them) and boards not told are played by swaps.
    int own = start.Int("rules");
    if (own < kClassic || own > kStretch)
        own = kClassic;
    for (const int ruleSet : {kGroup, kSpend, kStretch, kClassic}) {
        if (Ended(game, played))
            return true;
        if (ruleSet == own || !BoxOffered(game, ruleSet))
            continue;
        if (!SwitchRules(game, played, ruleSet, why))
            return false;
        // A rule set tried on the way is told, not failed, when its board gives no scoring move:
        // a fresh board may hold no group or line of enough stones, and the next switch deals
        // another. The board's own rules below are played to the end.
        std::string tried;
        if (ruleSet != kClassic && !PlayRuleSetMove(game, played, ruleSet, &tried)) {
            std::printf("sweep: rule set %d tried without a scoring move: %s\n", ruleSet, tried.c_str());
            std::fflush(stdout);
        }
    }
    if (!Ended(game, played) && game.Ask("match3").Int("rules") != own && BoxOffered(game, own) && !SwitchRules(game, played, own, why))
        return false;
    if (own != kClassic) {
        for (int move = 0; move < 200; ++move) {
            if (Ended(game, played))
                return true;
            if (!PlayRuleSetMove(game, played, own, why))
                return false;
        }
        *why = game.Failure("the end of the match-3 level within 200 moves");
        return false;
    }
    // A board without a move waits for its restart offer, which may be withdrawn while a hint
    // shows and comes at most every 15 s; a swap whose click a page took (a stone is left
    // selected) is made again from the next hint.
    constexpr int kHintWaits = 4;
    constexpr int kMissedSwaps = 3;
    int missed = 0;
    for (int move = 0; move < 200; ++move) {
        if (Ended(game, played))
            return true;
        TSolverAnswer board;
        const std::string step = "a hint on the match-3 board (move " + std::to_string(move + 1) + ")";
        bool hinted = false;
        for (int wait = 0; wait < kHintWaits && !hinted; ++wait) {
            hinted = game.WaitUntil(step, [&] {
                if (Ended(game, played))
                    return true;
                board = game.Ask("match3");
                // A page over the board (its rules, shown at a rest) takes the clicks: the
                // hint is played once the page is closed.
                const std::string top = game.State().Text("top");
                return board.Int("busy") == 0 && board.Int("hint") == 1 && (top == "-" || top.empty());
            }, [&] { PassFlowScreens(game); });
            // A board with a click limit offers no replay when it has no move (one wait shows
            // it): a swap of two neighbouring stones stays there and uses a move, so the board
            // changes.
            if (!hinted && board.Int("limit") > 0)
                break;
        }
        const bool limitedWithoutMove = !hinted && !Ended(game, played) && board.Int("limit") > 0 && board.Int("busy") == 0;
        if (!hinted && !limitedWithoutMove) {
            *why = game.Failure(step) + " (board: rules=" + board.Text("rules") + " busy=" + board.Text("busy") + " move=" + board.Text("move") +
                   " drop=" + board.Text("drop") +
                   " phase=" + board.Text("phase") + " planned=" + board.Text("planned") + " hint=" + board.Text("hint") + " h0=" +
                   board.Text("h0") + " sel=" + board.Text("sel") + " clicks=" + board.Text("clicks") + ")";
            return false;
        }
        if (Ended(game, played))
            return true;
        const std::vector<TBoardCell> cells = Cells(board);
        int a = board.Int("h0");
        int b = board.Int("h1");
        if (limitedWithoutMove) {
            const int width = std::max(1, board.Int("w"));
            a = b = -1;
            for (size_t cell = 0; cell + 1 < cells.size() && a < 0; ++cell)
                if ((cell + 1) % static_cast<size_t>(width) != 0 && cells[cell].kind >= 0 && cells[cell + 1].kind >= 0) {
                    a = static_cast<int>(cell);
                    b = a + 1;
                }
        }
        if (a < 0 || b < 0 || static_cast<size_t>(a) >= cells.size() || static_cast<size_t>(b) >= cells.size()) {
            *why = game.Failure("a hint naming two cells of the board");
            return false;
        }
        const int clicks = board.Int("clicks");
        const int score = board.Int("score");
        // A stone left selected takes part in the next click: one of the pair is clicked alone,
        // or the one away from the selection first (it selects that one instead).
        const int selected = board.Text("sel").empty() ? -1 : board.Int("sel");
        const int width = std::max(1, board.Int("w"));
        const auto adjacent = [&](int p, int q) {
            return (p / width == q / width && std::abs(p - q) == 1) || std::abs(p - q) == width;
        };
        const auto click = [&](int cell) { game.Click(cells[static_cast<size_t>(cell)].x, cells[static_cast<size_t>(cell)].y); };
        if (selected == a) {
            click(b);
        } else if (selected == b) {
            click(a);
        } else {
            if (selected >= 0 && adjacent(selected, a))
                std::swap(a, b);
            click(a);
            click(b);
        }
        const std::string swapped = "the hinted swap of cells " + std::to_string(a) + " and " + std::to_string(b);
        TSolverAnswer after;
        if (!game.WaitUntil(swapped, [&] {
                after = game.Ask("match3");
                // A line the board was still to take (a chip not yet free to match) may go
                // first and turn the clicks away: the score moved, so the next hint is played.
                return Ended(game, played) || after.Int("clicks") > clicks || after.Int("score") != score;
            }, [&] { PassFlowScreens(game); })) {
            if (++missed < kMissedSwaps)
                continue;
            *why = game.Failure(swapped) + " (board: rules=" + after.Text("rules") + " busy=" + after.Text("busy") + " move=" +
                   after.Text("move") + " drop=" + after.Text("drop") + " phase=" + after.Text("phase") + " planned=" +
                   after.Text("planned") + " sel=" + after.Text("sel") + " clicks=" + after.Text("clicks") + " at " +
                   std::to_string(static_cast<int>(cells[static_cast<size_t>(a)].x)) + "," +
                   std::to_string(static_cast<int>(cells[static_cast<size_t>(a)].y)) + ")";
            return false;
        }
        missed = 0;
    }
    *why = game.Failure("the end of the match-3 level within 200 moves");
    return false;
}
