/*
 * Solves the board in one look: it reads the cells and pieces, searches a placing in memory, and
 * only then clicks it out piece by piece. The search shares one list, placed, between the
 * recursion that fills it and the test that reads it, and the clicks follow what it holds at
 * success. Unlike a solver that looks again after each move, it relies on the positions read at
 * the start.
 */
#include "support/KnightsSolvers.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
struct TCell
{
    float x, y;
};
struct TPiece
{
    int index;
    float x, y;
    // Offsets counted in segments, not pixels; they are scaled by the segment size when tested.
    std::vector<std::pair<float, float>> moves;
};

// Compares squares, which avoids a root; a distance of exactly the radius is not near.
bool Near(float ax, float ay, float bx, float by, float radius)
{
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) < radius * radius;
}
} // namespace

// Every placing of the pieces on distinct cells, depth first, until one lights every cell (a
// move's target within 2 px of a cell); each piece then picked at its place and dropped on its
// cell, once the board takes clicks.
bool SolveKnightsBoard(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("knights")); }, why);
    };
    if (!wait("the knights ready", [](const TSolverAnswer& a) { return a.Int("ready") == 1; }))
        return false;
    if (ended())
        return true;
    const TSolverAnswer board = game.Ask("knights");
    const std::vector<std::string> segment = SplitAnswerField(board.Text("segment"), ',');
    if (segment.size() != 2)
    {
        *why = game.Failure("a readable knights' board");
        return false;
    }
    const float sx = AnswerNumber(segment[0]);
    const float sy = AnswerNumber(segment[1]);
    std::vector<TCell> cells;
    std::vector<TPiece> pieces;
    for (const auto& [key, value] : board.values)
    {
        const std::vector<std::string> f = SplitAnswerField(value, ',');
        if (key.size() > 1 && key[0] == 'c' && f.size() == 3)
            cells.push_back({AnswerNumber(f[0]), AnswerNumber(f[1])});
        else if (key.size() > 1 && key[0] == 'p' && f.size() == 5)
        {
            TPiece piece{std::atoi(key.c_str() + 1), AnswerNumber(f[0]), AnswerNumber(f[1]), {}};
            if (f[4] != "-")
                for (const std::string& m : SplitAnswerField(f[4], '+'))
                {
                    const std::vector<std::string> xy = SplitAnswerField(m, ':');
                    if (xy.size() == 2)
                        piece.moves.emplace_back(AnswerNumber(xy[0]), AnswerNumber(xy[1]));
                }
            pieces.push_back(piece);
        }
    }
    // One cell per piece, with -1 for a piece left in its tray.
    std::vector<int> placed(pieces.size(), -1);
    // Looks at the whole list, whatever the depth of the search. From x 100 with a segment of 40,
    // a move of 2 aims at 180, and a cell at 181 in the same row is lit.
    const auto lightsAll = [&] {
        std::vector<bool> lit(cells.size(), false);
        for (size_t p = 0; p < pieces.size(); ++p)
        {
            if (placed[p] < 0)
                continue;
            const TCell& from = cells[static_cast<size_t>(placed[p])];
            for (const auto& [dx, dy] : pieces[p].moves)
                for (size_t c = 0; c < cells.size(); ++c)
                    if (Near(from.x + sx * dx, from.y + sy * dy, cells[c].x, cells[c].y, 2.0f))
                    {
                        lit[c] = true;
                        break;
                    }
        }
        for (const bool l : lit)
            if (!l)
                return false;
        return true;
    };
    // A std::function because the lambda has to call itself by name.
    std::function<bool(size_t)> place = [&](size_t p) {
        // Tested before placing another piece, so pieces that aren't needed stay at -1 and are
        // never clicked.
        if (lightsAll())
            return true;
        if (p == pieces.size())
            return false;
        for (size_t c = 0; c < cells.size(); ++c)
        {
            bool taken = false;
            // Only earlier pieces can hold a cell at this depth.
            for (size_t q = 0; q < p; ++q)
                taken = taken || placed[q] == static_cast<int>(c);
            if (taken)
                continue;
            placed[p] = static_cast<int>(c);
            if (place(p + 1))
                return true;
        }
        // Or left in its tray.
        placed[p] = -1;
        // The reset to -1 has to come first, or the test would go on counting this piece on the
        // last cell tried.
        return place(p + 1);
    };
    if (!place(0))
    {
        *why = game.Failure("a placing of the knights that lights every cell");
        return false;
    }
    for (size_t p = 0; p < pieces.size(); ++p)
    {
        if (placed[p] < 0)
            continue;
        // The game may end before all planned pieces are down, and then no more clicks are made.
        if (ended())
            return true;
        const std::string carried = std::to_string(pieces[p].index);
        game.Click(pieces[p].x, pieces[p].y);
        // The drop waits until the game names this piece as carried, so the next click puts down
        // the right one.
        if (!wait("knight " + carried + " picked up", [&](const TSolverAnswer& a) { return a.Text("carried") == carried; }))
            return false;
        const TCell& cell = cells[static_cast<size_t>(placed[p])];
        game.Click(cell.x, cell.y);
        if (!wait("knight " + carried + " put down", [](const TSolverAnswer& a) { return a.Int("carried") == -1; }))
            return false;
    }
    // The condition never holds by itself, so this succeeds only when the game ends.
    return wait("the end of the knights' board", [](const TSolverAnswer&) { return false; });
}
