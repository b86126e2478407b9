#include "support/PlacingSolvers.h"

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
