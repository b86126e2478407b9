/*
 * Solves three click games whose elements switch between looks. The doll's parts are clicked one
 * at a time until each shows the picture it needs. The eyes and the lamps are packed into bit
 * masks, and FirstMove searches a model of what each click does for the shortest way to the
 * all-set mask. Only the first click of that way is played; the solver then waits until the game
 * shows exactly the predicted mask, and plans again from a fresh reading. The model in each next
 * lambda must therefore agree with the game, or the wait after the click is not met.
 */
#include "support/ToggleSolvers.h"

#include <cstdlib>
#include <functional>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace toggle_solvers {
namespace {

// An element as the games' rows tell it: where a click reaches it and its numbers after that.
struct TRow
{
    // The INDEX column as sent. The masks below use a row's place in the vector instead, not this
    // number.
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    // The columns skipped before X, and those after Y.
    std::vector<std::string> skipped;
    // Field and List count their column k from here, so 0 is the first column after Y.
    std::vector<std::string> rest;
};

// The rows of an answer whose columns are INDEX, [skip more,] X, Y, then the rest.
std::vector<TRow> Rows(const TSolverAnswer& answer, size_t skip)
{
    std::vector<TRow> rows;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // A row needs INDEX, the skipped columns, X and Y; rest may be empty. With skip 1,
        // "4,7,120,80,3,2+5" gives index 4, skipped "7", the point 120,80 and rest "3" and "2+5".
        if (f.size() < 3 + skip)
            continue;
        TRow row;
        row.index = std::atoi(f[0].c_str());
        row.x = AnswerNumber(f[1 + skip]);
        row.y = AnswerNumber(f[2 + skip]);
        row.skipped.assign(f.begin() + 1, f.begin() + static_cast<std::ptrdiff_t>(1 + skip));
        row.rest.assign(f.begin() + static_cast<std::ptrdiff_t>(3 + skip), f.end());
        rows.push_back(row);
    }
    return rows;
}

// A missing column reads as 0, so callers cannot tell it from a real 0.
int Field(const TRow& row, size_t k)
{
    return k < row.rest.size() ? std::atoi(row.rest[k].c_str()) : 0;
}

// Reads a column of numbers joined by '+'; a missing column gives an empty list.
std::vector<int> List(const TRow& row, size_t k)
{
    return k < row.rest.size() ? AnswerInts(row.rest[k], '+') : std::vector<int>{};
}

// The shortest moves from `start` to `goal` over masks of up to 20 bits, each move of the
// `moves` count taken by `next` (none where it answers -1); the first move, or -1 for none.
int FirstMove(unsigned start, unsigned goal, int moves, const std::function<long(unsigned, int)>& next)
{
    // The same -1 also means that no way exists, so callers test for start == goal beforehand.
    if (start == goal)
        return -1;
    // Maps each mask reached to the mask before it and the move that led there. It also serves as
    // the visited set, so a mask is queued once and a move that changes nothing is dropped.
    std::map<unsigned, std::pair<unsigned, int>> from{{start, {start, -1}}};
    std::deque<unsigned> queue{start};
    // Masks leave the queue in the order they were found, so the goal is first met by a shortest
    // way. The size limit ends the search if the masks reach 2^20.
    while (!queue.empty() && from.size() < (1u << 20)) {
        const unsigned now = queue.front();
        queue.pop_front();
        for (int m = 0; m < moves; ++m) {
            const long to = next(now, m);
            if (to < 0 || from.count(static_cast<unsigned>(to)))
                continue;
            from[static_cast<unsigned>(to)] = {now, m};
            if (static_cast<unsigned>(to) == goal) {
                // Walks back from the goal to the mask right after start. If move 0 leads from 00
                // to 01 and move 1 from 01 to 11, the walk goes from 11 to 01, whose predecessor
                // is start, and returns move 0.
                unsigned at = goal;
                while (from[at].first != start)
                    at = from[at].first;
                return from[at].second;
            }
            queue.push_back(static_cast<unsigned>(to));
        }
    }
    return -1;
}

} // namespace
} // namespace toggle_solvers

// The doll (type 69): each part ("doll" rows: INDEX,X,Y,FRAME,NEED,LOOKS) is clicked until it
// shows its wanted picture, each click once the last is shown.
bool SolveDoll(IGameController& game, std::string* why)
{
    using namespace toggle_solvers;
    const int played = game.State().Int("played");
    const auto parts = [&] { return Rows(game.Ask("doll"), 0); };
    for (int click = 0; click < 80; ++click) {
        if (!WaitFor(game, "the doll taking clicks", [&] {
                const TSolverAnswer a = game.Ask("doll");
                return GameEnded(game, played) || (a.Int("open") == 1 && a.Int("ready") == 1);
            }, why))
            return false;
        // The wait above passes both for a ready game and for an ended one, so the two are told
        // apart here before anything is clicked.
        if (GameEnded(game, played))
            return true;
        const std::vector<TRow> now = parts();
        const TRow* wrong = nullptr;
        // Columns 0, 1 and 2 are FRAME, NEED and LOOKS. A part with a single look, or with a NEED
        // outside 0 to LOOKS - 1, is passed over, since no click could bring it to that picture.
        for (const TRow& part : now)
            if (Field(part, 0) != Field(part, 1) && Field(part, 2) > 1 && Field(part, 1) >= 0 && Field(part, 1) < Field(part, 2)) {
                wrong = &part;
                break;
            }
        if (!wrong)
            break;
        const TRow part = *wrong;
        game.Click(part.x, part.y);
        if (!WaitFor(game, "part " + std::to_string(part.index) + " on its next picture", [&] {
                if (GameEnded(game, played))
                    return true;
                // Any change of picture is enough; whether it is the wanted one is judged in the
                // next turn. A part absent from the answer keeps the wait going.
                for (const TRow& p : parts())
                    if (p.index == part.index)
                        return Field(p, 0) != Field(part, 0);
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the doll dressed and won", [&] { return GameEnded(game, played); }, why);
}

// The eyes (type 58): the shortest presses that open every eye ("eyes" rows:
// INDEX,X,Y,LOOK,OPENS,SHUTS), each once the game takes one, waited for until its effect shows.
bool SolveEyes(IGameController& game, std::string* why)
{
    using namespace toggle_solvers;
    const int played = game.State().Int("played");
    for (int press = 0; press < 60; ++press) {
        if (!WaitFor(game, "the eyes taking a press", [&] {
                return GameEnded(game, played) || game.Ask("eyes").Int("takes") == 1;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::vector<TRow> eyes = Rows(game.Ask("eyes"), 0);
        const int n = static_cast<int>(eyes.size());
        // The search takes masks of at most 20 bits; with no eyes or too many, the loop is left
        // for the final wait without a click.
        if (n == 0 || n > 20)
            break;
        const auto mask = [&](const std::vector<TRow>& rows) {
            unsigned m = 0;
            // LOOK 2 counts as open; bit i stands for the eye in row i.
            for (size_t i = 0; i < rows.size(); ++i)
                m |= Field(rows[i], 0) == 2 ? 1u << i : 0u;
            return m;
        };
        // Models one press. An open eye offers no move; a shut one opens, then its SHUTS are
        // cleared and its OPENS set, so an eye in both lists ends open. With eye 1 open, pressing
        // eye 0 that shuts 1 and opens 2 turns 010 into 011, then 001, then 101.
        const auto next = [&](unsigned now, int eye) -> long {
            if (now & (1u << eye))
                return -1;
            unsigned to = now | (1u << eye);
            for (int shut : List(eyes[static_cast<size_t>(eye)], 2))
                if (shut >= 0 && shut < n)
                    to &= ~(1u << shut);
            for (int open : List(eyes[static_cast<size_t>(eye)], 1))
                if (open >= 0 && open < n)
                    to |= 1u << open;
            return static_cast<long>(to);
        };
        const unsigned start = mask(eyes);
        const unsigned goal = (n == 32 ? 0u : (1u << n)) - 1u;
        if (start == goal)
            break;
        const int eye = FirstMove(start, goal, n, next);
        if (eye < 0) {
            *why = game.Failure("a way to open every eye");
            return false;
        }
        // Never equals start, because FirstMove drops moves back to it, so the wait below cannot
        // pass before the press has had an effect.
        const unsigned after = static_cast<unsigned>(next(start, eye));
        game.Click(eyes[static_cast<size_t>(eye)].x, eyes[static_cast<size_t>(eye)].y);
        if (!WaitFor(game, "eye " + std::to_string(eye) + " pressed and its effect shown", [&] {
                return GameEnded(game, played) || mask(Rows(game.Ask("eyes"), 0)) == after;
            }, why))
            return false;
    }
    return WaitFor(game, "every eye open and won", [&] { return GameEnded(game, played); }, why);
}

// The pushed lamps (type 83): the shortest clicks that light every switch ("switches" rows:
// INDEX,MUTEX,X,Y,LOOK,NEIGHBOURS), each waited for until its switches show it.
bool SolvePushNeighbor(IGameController& game, std::string* why)
{
    using namespace toggle_solvers;
    const int played = game.State().Int("played");
    for (int click = 0; click < 60; ++click) {
        if (!WaitFor(game, "the switches taking a click", [&] {
                const TSolverAnswer a = game.Ask("switches");
                return GameEnded(game, played) || (a.Int("open") == 1 && a.Int("ready") == 1);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer answer = game.Ask("switches");
        const std::vector<TRow> switches = Rows(answer, 1);
        const int n = static_cast<int>(switches.size());
        if (n == 0 || n > 20)
            break;
        // Neighbours are named by MUTEX, the one column skipped before X, so it is kept in row
        // order to turn those numbers into bits.
        std::vector<int> mutex;
        for (const TRow& row : switches)
            mutex.push_back(std::atoi(row.skipped.front().c_str()));
        const auto mask = [](const std::vector<TRow>& rows) {
            unsigned m = 0;
            for (size_t i = 0; i < rows.size(); ++i)
                m |= Field(rows[i], 0) == 3 ? 1u << i : 0u;
            return m;
        };
        // Models one click: switch k is lit, then every switch whose mutex is among its neighbours
        // goes dark, k too if it is listed. A lit switch may be clicked as well. With mutexes 11,
        // 12 and 13 and 011 lit, clicking the third with neighbour 12 gives 111, then 101.
        const auto next = [&](unsigned now, int k) -> long {
            unsigned to = now | (1u << k);
            for (int number : List(switches[static_cast<size_t>(k)], 1))
                for (int j = 0; j < n; ++j)
                    if (number != 0 && mutex[static_cast<size_t>(j)] == number)
                        to &= ~(1u << j);
            return static_cast<long>(to);
        };
        const unsigned start = mask(switches);
        const unsigned goal = (1u << n) - 1u;
        if (start == goal)
            break;
        const int k = FirstMove(start, goal, n, next);
        if (k < 0) {
            *why = game.Failure("a way to light every switch");
            return false;
        }
        const unsigned after = static_cast<unsigned>(next(start, k));
        game.Click(switches[static_cast<size_t>(k)].x, switches[static_cast<size_t>(k)].y);
        // As with the eyes, the predicted mask differs from the one before the click, so an
        // unchanged board keeps this waiting.
        if (!WaitFor(game, "switch " + std::to_string(k) + " clicked", [&] {
                return GameEnded(game, played) || mask(Rows(game.Ask("switches"), 1)) == after;
            }, why))
            return false;
    }
    return WaitFor(game, "every switch on and won", [&] { return GameEnded(game, played); }, why);
}
