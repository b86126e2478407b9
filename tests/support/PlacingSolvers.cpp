#include "support/PlacingSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
struct TSwitchBoard
{
    struct TPiece
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
    };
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
    const int played = game.State().Int("played");
    const auto ended = [&] {
        const TSolverAnswer state = game.State();
        return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
    };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        if (game.WaitUntil(step, [&] { return ended() || done(game.Ask("switch")); }))
            return true;
        *why = game.Failure(step);
        return false;
    };
    const auto waiting = [](const TSolverAnswer& a) { return a.Int("ready") == 1 && a.Int("phase") == 0; };
    for (int move = 0; move < 8; ++move)
    {
        if (!wait("the switch points waiting", [&](const TSolverAnswer& a) { return waiting(a) || a.Int("solved") == 1; }))
            return false;
        if (ended())
            return true;
        const TSwitchBoard board = ReadSwitchBoard(game.Ask("switch"));
        const TSwitchBoard::TPoint* point = nullptr;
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
        if (!wait("piece " + std::to_string(piece.id) + " taken up", [&](const TSolverAnswer& a) { return a.Int("held") == piece.id; }))
            return false;
        game.Click(point->x, point->y);
        if (!wait("the piece on point " + std::to_string(pointId), [&](const TSolverAnswer& a) { return a.Int("held") == 0; }))
            return false;
    }
    return wait("the end of the switch points", [](const TSolverAnswer&) { return false; });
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
        int occupant = 0;
        bool open = false;
    };
    std::vector<TPiece> pieces;
    std::vector<TPoint> points;
    float hangX = 0.0f, hangY = 0.0f;

    int MutexOf(int id) const
    {
        for (const TPiece& p : pieces)
            if (p.id == id)
                return p.mutex;
        return 0;
    }
    bool Right(const TPoint& t) const { return t.occupant != 0 && MutexOf(t.occupant) == t.need; }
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
    const int played = game.State().Int("played");
    const auto ended = [&] {
        const TSolverAnswer state = game.State();
        return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
    };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        if (game.WaitUntil(step, [&] { return ended() || done(game.Ask("drag")); }))
            return true;
        *why = game.Failure(step);
        return false;
    };
    for (int move = 0; move < 30; ++move)
    {
        if (!wait("the drag board waiting", [](const TSolverAnswer& a) {
                return a.Int("solved") == 1 || (a.Int("ready") == 1 && (a.Int("phase") == 0 || a.Int("phase") == 1));
            }))
            return false;
        if (ended())
            return true;
        const TSolverAnswer now = game.Ask("drag");
        const TDragBoard board = ReadDragBoard(now);
        int held = now.Int("held");
        if (held == 0)
        {
            const TDragBoard::TPiece* piece = nullptr;
            for (const TDragBoard::TPiece& p : board.pieces)
                if (!piece && !board.OnRightPoint(p.id) && board.WantingPoint(p.mutex))
                    piece = &p;
            if (!piece)
                break;
            held = piece->id;
            game.Click(piece->x, piece->y);
            if (!wait("piece " + std::to_string(held) + " taken", [&](const TSolverAnswer& a) { return a.Int("held") == held; }))
                return false;
        }
        const TDragBoard::TPoint* point = board.WantingPoint(board.MutexOf(held));
        float bottom = 0.0f;
        for (const TDragBoard::TPoint& t : board.points)
            bottom = std::max(bottom, t.y);
        if (point)
            game.Click(point->x + board.hangX, point->y + board.hangY);
        else
            game.Click(board.points.empty() ? 5.0f : board.points.front().x + board.hangX, bottom + 200.0f);
        if (!wait("piece " + std::to_string(held) + " dropped", [&](const TSolverAnswer& a) { return a.Int("held") != held; }))
            return false;
    }
    return wait("the end of the drag board", [](const TSolverAnswer&) { return false; });
}
