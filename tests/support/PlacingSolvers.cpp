/*
 * Plays three placing puzzles with pointer clicks: pieces on switch points, pieces on matching
 * points, and passengers over a river. Each solver repeats one cycle: wait until the board takes
 * input, read it afresh, choose a move, click, and wait until the answer shows the change. The
 * first two choose greedily, while the river searches a model of its rules. When no move is left
 * to make, the solver waits for the game to end, and only that end gives success.
 */
#include "support/PlacingSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace
{
// The played game watched through one question of the hook: ended (won, finished or left) and
// waited on until the answer shows a step done.
class TWatch
{
public:
    // The played count is taken here as the baseline for Ended, so the watch must be made before
    // the first click. The question pointer is kept, not copied, and has to outlive the watch.
    TWatch(IGameController& game, const char* question, std::string* why)
        : m_Game(game), m_Question(question), m_Why(why), m_Played(game.State().Int("played"))
    {
    }
    bool Ended()
    {
        const TSolverAnswer state = m_Game.State();
        return state.Int("played") != m_Played || state.Int("won") == 1 || state.Int("finished") == 1;
    }
    TSolverAnswer Ask() { return m_Game.Ask(m_Question); }
    // Returns true when the game has ended as well as when the step is done, so a caller has to
    // ask Ended before it trusts the board. Each look passes a fresh answer to the test. Only a
    // failed wait writes the reason.
    bool Wait(const std::string& step, const std::function<bool(const TSolverAnswer&)>& done)
    {
        if (m_Game.WaitUntil(step, [&] { return Ended() || done(Ask()); }))
            return true;
        *m_Why = m_Game.Failure(step);
        return false;
    }

private:
    IGameController& m_Game;
    const char* m_Question;
    std::string* m_Why;
    int m_Played;
};
} // namespace

namespace
{
struct TSwitchBoard
{
    struct TPiece
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
    };
    // A point sets the indicator named by target to the point's group, when the piece put on it
    // fits the rule in piece.
    struct TPoint
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
        std::string piece; // the rule's piece "mutex", "-" for none
        int group = 0;
        int target = 0;
    };
    struct TIndicator
    {
        int id = 0;
        int group = 0;
        int need = 0;
    };
    std::vector<TPiece> pieces;
    std::vector<TPoint> points;
    std::vector<TIndicator> indicators;
};

// A row with any other number of fields than expected is left out, not filled with defaults.
TSwitchBoard ReadSwitchBoard(const TSolverAnswer& a)
{
    TSwitchBoard board;
    const auto row = [&](const char* prefix, int i) { return SplitAnswerField(a.Text(AnswerKey(prefix, i)), ','); };
    const auto n = [](const std::string& text) { return std::atoi(text.c_str()); };
    for (int i = 0; i < a.Int("pieces"); ++i)
        if (const std::vector<std::string> p = row("p", i); p.size() == 3)
            board.pieces.push_back({n(p[0]), AnswerNumber(p[1]), AnswerNumber(p[2])});
    for (int i = 0; i < a.Int("points"); ++i)
        if (const std::vector<std::string> t = row("t", i); t.size() == 7)
            board.points.push_back({n(t[0]), AnswerNumber(t[1]), AnswerNumber(t[2]), t[3], n(t[5]), n(t[6])});
    for (int i = 0; i < a.Int("indicators"); ++i)
        if (const std::vector<std::string> e = row("i", i); e.size() == 3)
            board.indicators.push_back({n(e[0]), n(e[1]), n(e[2])});
    return board;
}
} // namespace

// Per wrong indicator, at most as many moves as there are indicators: the first piece taken up
// and put on the first point whose rule (for pieces of "mutex" 1) switches that indicator to
// the group it wants.
bool SolveSwitchPoints(IGameController& game, std::string* why)
{
    TWatch watch(game, "switch", why);
    const auto waiting = [](const TSolverAnswer& a) { return a.Int("ready") == 1 && a.Int("phase") == 0; };
    // One piece is placed in each pass, and the indicators are read again before the next.
    for (int move = 0; move < 8; ++move)
    {
        if (!watch.Wait("the switch points waiting", [&](const TSolverAnswer& a) { return waiting(a) || a.Int("solved") == 1; }))
            return false;
        if (watch.Ended())
            return true;
        const TSwitchBoard board = ReadSwitchBoard(watch.Ask());
        const TSwitchBoard::TPoint* point = nullptr;
        // The first match is kept, as the null test blocks later ones. If indicator 3 shows group
        // 1 and needs 2, the choice is a point with piece "1", target 3 and group 2.
        for (const TSwitchBoard::TIndicator& e : board.indicators)
            for (const TSwitchBoard::TPoint& p : board.points)
                if (!point && e.group != e.need && p.piece == "1" && p.target == e.id && p.group == e.need)
                    point = &p;
        if (!point)
            break;
        if (board.pieces.empty())
        {
            *why = game.Failure("a piece to put on the switch points");
            return false;
        }
        const TSwitchBoard::TPiece& piece = board.pieces.back();
        const int pointId = point->id;
        game.Click(piece.x, piece.y);
        // The point is clicked only once the hook reports this piece as held. A held value of 0
        // then means the hand is empty again.
        if (!watch.Wait("piece " + std::to_string(piece.id) + " taken up", [&](const TSolverAnswer& a) { return a.Int("held") == piece.id; }))
            return false;
        game.Click(point->x, point->y);
        if (!watch.Wait("the piece on point " + std::to_string(pointId), [&](const TSolverAnswer& a) { return a.Int("held") == 0; }))
            return false;
    }
    // The test given here is never true, so only the end of the game can satisfy this wait.
    return watch.Wait("the end of the switch points", [](const TSolverAnswer&) { return false; });
}

namespace
{
struct TDragBoard
{
    struct TPiece
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
        int mutex = 0;
    };
    struct TPoint
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
        int need = 0;
        // The id of the piece on the point, 0 for none.
        int occupant = 0;
        bool open = false;
    };
    std::vector<TPiece> pieces;
    std::vector<TPoint> points;
    float hangX = 0.0f, hangY = 0.0f;

    // An unknown id gives 0, the same as a piece whose mutex is 0.
    int MutexOf(int id) const
    {
        for (const TPiece& p : pieces)
            if (p.id == id)
                return p.mutex;
        return 0;
    }
    // The occupant test must stay: without it an empty point with a need of 0 would match the 0
    // that MutexOf gives for no piece.
    bool Right(const TPoint& t) const { return t.occupant != 0 && MutexOf(t.occupant) == t.need; }
    // Keeps the solver from lifting a piece that is already where it belongs.
    bool OnRightPoint(int id) const
    {
        for (const TPoint& t : points)
            if (t.occupant == id && Right(t))
                return true;
        return false;
    }
    // The first open point that wants pieces of the mutex and holds no right one; null for none.
    const TPoint* WantingPoint(int mutex) const
    {
        // A point holding a wrong piece still qualifies, so the right piece may be dropped onto an
        // occupied point.
        for (const TPoint& t : points)
            if (t.open && !Right(t) && t.need == mutex)
                return &t;
        return nullptr;
    }
};

TDragBoard ReadDragBoard(const TSolverAnswer& a)
{
    TDragBoard board;
    const auto row = [&](const char* prefix, int i) { return SplitAnswerField(a.Text(AnswerKey(prefix, i)), ','); };
    const auto n = [](const std::string& text) { return std::atoi(text.c_str()); };
    for (int i = 0; i < a.Int("pieces"); ++i)
        if (const std::vector<std::string> p = row("p", i); p.size() == 4)
            board.pieces.push_back({n(p[0]), AnswerNumber(p[1]), AnswerNumber(p[2]), n(p[3])});
    for (int i = 0; i < a.Int("points"); ++i)
        if (const std::vector<std::string> t = row("t", i); t.size() == 6)
            board.points.push_back({n(t[0]), AnswerNumber(t[1]), AnswerNumber(t[2]), n(t[3]), n(t[4]), t[5] == "1"});
    // Without a proper pair of numbers the offset stays 0, and clicks go to the points themselves.
    const std::vector<std::string> hang = SplitAnswerField(a.Text("hang"), ',');
    if (hang.size() == 2)
    {
        board.hangX = AnswerNumber(hang[0]);
        board.hangY = AnswerNumber(hang[1]);
    }
    return board;
}
} // namespace

// At most 30 moves, each chosen on the board as it is now (a restored board too).
bool SolveDragPoints(IGameController& game, std::string* why)
{
    TWatch watch(game, "drag", why);
    for (int move = 0; move < 30; ++move)
    {
        if (!watch.Wait("the drag board waiting", [](const TSolverAnswer& a) {
                return a.Int("solved") == 1 || (a.Int("ready") == 1 && (a.Int("phase") == 0 || a.Int("phase") == 1));
            }))
            return false;
        if (watch.Ended())
            return true;
        const TSolverAnswer now = watch.Ask();
        const TDragBoard board = ReadDragBoard(now);
        // A move can begin with a piece already in hand. The taking is then skipped and this piece
        // is placed first.
        int held = now.Int("held");
        if (held == 0)
        {
            const TDragBoard::TPiece* piece = nullptr;
            // Takes the first piece that is not yet right and has a point to go to; a piece that
            // no open point wants stays where it is.
            for (const TDragBoard::TPiece& p : board.pieces)
                if (!piece && !board.OnRightPoint(p.id) && board.WantingPoint(p.mutex))
                    piece = &p;
            if (!piece)
                break;
            held = piece->id;
            game.Click(piece->x, piece->y);
            if (!watch.Wait("piece " + std::to_string(held) + " taken", [&](const TSolverAnswer& a) { return a.Int("held") == held; }))
                return false;
        }
        const TDragBoard::TPoint* point = board.WantingPoint(board.MutexOf(held));
        // The lowest point on the screen, used to find a free spot when no point wants the held
        // piece. With the lowest at y 420, the piece is put down at y 620.
        float bottom = 0.0f;
        for (const TDragBoard::TPoint& t : board.points)
            bottom = std::max(bottom, t.y);
        // The hang offset shifts the click: for a point at 300, 200 and a hang of 10, -15 the
        // click goes to 310, 185.
        if (point)
            game.Click(point->x + board.hangX, point->y + board.hangY);
        else
            game.Click(board.points.empty() ? 5.0f : board.points.front().x + board.hangX, bottom + 200.0f);
        // Waits for a different held id, not for 0, so a drop that leaves another piece in hand
        // also counts. The next pass then places that one.
        if (!watch.Wait("piece " + std::to_string(held) + " dropped", [&](const TSolverAnswer& a) { return a.Int("held") != held; }))
            return false;
    }
    return watch.Wait("the end of the drag board", [](const TSolverAnswer&) { return false; });
}

namespace
{
// Holds the screen places for clicking together with the rules as pure functions on a state. The
// search works on states alone and touches the game nowhere.
struct TRiver
{
    struct TFolk
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
        int mutex = 0, sequence = 0;
    };
    std::vector<TFolk> folk;
    float boatX = 0.0f, boatY = 0.0f;
    int boatId = 0;
    int usable = 0;

    // Who stands where (0 start bank, 1 boat, 2 far bank) and the boat's side (0 or 2).
    struct TState
    {
        std::vector<int> where;
        int side = 0;
        // Lets a state be a map key. Two states are the same when the boat's side and each
        // passenger's place agree.
        bool operator<(const TState& o) const { return side != o.side ? side < o.side : where < o.where; }
    };
    // A move: a click on passenger `who`, or on the boat (-1).
    struct TMove
    {
        int who = -1;
    };

    // On a bank, a passenger of mutex 100 needs one of mutex 200 with the same sequence on that
    // bank; in the boat it needs nobody. With its partner on bank 2, standing on bank 0 breaks the
    // rule and sitting in the boat does not.
    bool Unguarded(const std::vector<int>& where) const
    {
        for (size_t i = 0; i < folk.size(); ++i)
        {
            if (where[i] == 1 || folk[i].mutex != 100)
                continue;
            bool guarded = false;
            for (size_t j = 0; j < folk.size(); ++j)
                guarded = guarded || (where[j] == where[i] && folk[j].mutex == 200 && folk[j].sequence == folk[i].sequence);
            if (!guarded)
                return true;
        }
        return false;
    }
    static int InBoat(const TState& s) { return static_cast<int>(std::count(s.where.begin(), s.where.end(), 1)); }
    // Won when the start bank is empty and at most one passenger is still aboard: places 2,2,1 are
    // won, 2,1,1 are not.
    static bool Done(const TState& s)
    {
        return std::find(s.where.begin(), s.where.end(), 0) == s.where.end() && InBoat(s) <= 1;
    }
    std::vector<std::pair<TMove, TState>> Moves(const TState& s) const
    {
        std::vector<std::pair<TMove, TState>> out;
        const int aboard = InBoat(s);
        bool rower = false;
        for (size_t i = 0; i < folk.size(); ++i)
        {
            // Noted before the branches below, because their continue would skip it. The boat
            // crosses only with a passenger of mutex 100 aboard.
            rower = rower || (s.where[i] == 1 && folk[i].mutex == 100);
            TState next = s;
            // Boarding needs the boat on the same bank and a free seat. Leaving needs a second
            // passenger aboard, so the last one never steps out.
            if (s.where[i] == s.side && aboard < usable)
                next.where[i] = 1;
            else if (s.where[i] == 1 && aboard > 1)
                next.where[i] = s.side;
            else
                continue;
            if (!Unguarded(next.where))
                out.push_back({{static_cast<int>(i)}, next});
        }
        if (rower)
        {
            TState next = s;
            // Swaps 0 and 2. The crossing changes nobody's place, so the guard rule needs no new
            // test here.
            next.side = 2 - s.side;
            out.push_back({{-1}, next});
        }
        return out;
    }
    // The first move of a shortest way to a won board; who -2 when the board is won once any
    // passenger is clicked, -3 when there is no way.
    TMove FirstMove(const TState& from) const
    {
        if (Done(from))
            return {-2};
        // Maps each state reached to the state before it and the move between them. It also marks
        // states as visited.
        std::map<TState, std::pair<TState, TMove>> seen;
        std::vector<TState> queue = {from};
        seen[from] = {from, {}};
        for (size_t head = 0; head < queue.size(); ++head)
        {
            // A copy, since adding to the queue below may move its storage and would leave a
            // reference dangling.
            const TState now = queue[head];
            for (const auto& [move, next] : Moves(now))
            {
                if (seen.count(next))
                    continue;
                seen[next] = {now, move};
                if (Done(next))
                {
                    // Walks back until the state before is the starting one. For start, A, B it
                    // steps from B to A and returns the move that led into A.
                    TState at = next;
                    while (!(seen[at].first.side == from.side && seen[at].first.where == from.where))
                        at = seen[at].first;
                    return seen[at].second;
                }
                queue.push_back(next);
            }
        }
        return {-3};
    }
};

// A passenger and its place are added together, so one index serves both lists. The search's moves
// rely on that.
TRiver ReadRiver(const TSolverAnswer& a, TRiver::TState* state)
{
    TRiver river;
    const auto n = [](const std::string& text) { return std::atoi(text.c_str()); };
    state->where.clear();
    for (int i = 0; i < a.Int("passengers"); ++i)
        if (const std::vector<std::string> p = SplitAnswerField(a.Text(AnswerKey("p", i)), ','); p.size() == 6)
        {
            river.folk.push_back({n(p[0]), AnswerNumber(p[1]), AnswerNumber(p[2]), n(p[3]), n(p[4])});
            state->where.push_back(n(p[5]));
        }
    const std::vector<std::string> boat = SplitAnswerField(a.Text("boat"), ',');
    if (boat.size() == 4)
    {
        river.boatId = n(boat[0]);
        river.boatX = AnswerNumber(boat[1]);
        river.boatY = AnswerNumber(boat[2]);
        state->side = n(boat[3]);
    }
    river.usable = a.Int("usable");
    return river;
}
} // namespace

// At most 60 moves; each waits for the board to change as the move says.
bool SolveRiverCrossing(IGameController& game, std::string* why)
{
    TWatch watch(game, "river", why);
    // Only the first move of each search is played, and the next pass searches again from the
    // board as it then stands.
    for (int move = 0; move < 60; ++move)
    {
        if (!watch.Wait("the river waiting", [](const TSolverAnswer& a) {
                return a.Int("solved") == 1 || (a.Int("ready") == 1 && a.Int("phase") == 0);
            }))
            return false;
        if (watch.Ended())
            return true;
        TRiver::TState state;
        const TRiver river = ReadRiver(watch.Ask(), &state);
        const TRiver::TMove next = river.FirstMove(state);
        // The empty list has to be caught before the next branch: with no passengers the model
        // counts as won, and there would be nobody to click.
        if (next.who == -3 || river.folk.empty())
        {
            *why = game.Failure("a way across the river");
            return false;
        }
        if (next.who == -2)
        {
            // The one in the boat, if any: a click on it changes nothing but the judging.
            size_t poke = 0;
            // If nobody is aboard, the first passenger is clicked.
            for (size_t i = 0; i < state.where.size(); ++i)
                if (state.where[i] == 1)
                    poke = i;
            game.Click(river.folk[poke].x, river.folk[poke].y);
            break;
        }
        if (next.who == -1)
        {
            const int side = state.side;
            game.Click(river.boatX, river.boatY);
            if (!watch.Wait("the boat across", [&](const TSolverAnswer& a) {
                    TRiver::TState now;
                    ReadRiver(a, &now);
                    // The side must differ from the old one and must not be 1, which is neither
                    // bank in this model.
                    return now.side != side && now.side != 1 && a.Int("phase") != 5;
                }))
                return false;
            continue;
        }
        const TRiver::TFolk& who = river.folk[static_cast<size_t>(next.who)];
        // The place before the click, kept so that the wait can tell that this passenger has
        // moved.
        const int was = state.where[static_cast<size_t>(next.who)];
        const size_t index = static_cast<size_t>(next.who);
        game.Click(who.x, who.y);
        if (!watch.Wait("passenger " + std::to_string(who.id) + " moved", [&](const TSolverAnswer& a) {
                TRiver::TState now;
                ReadRiver(a, &now);
                // The length test covers an answer that lists fewer passengers than the board read
                // before the click.
                return index < now.where.size() && now.where[index] != was;
            }))
            return false;
    }
    return watch.Wait("the end of the river", [](const TSolverAnswer&) { return false; });
}
