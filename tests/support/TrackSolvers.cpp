#include "support/TrackSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace track_solvers {
namespace {

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

// A piece of the "tracks" answer: where a press reaches it, its place and its target.
struct TTrackPiece
{
    int index = -1;
    int id = 0;
    TPoint click;
    TPoint place;
    TPoint target;
    bool right = false;
};

struct TTrackBoard
{
    TSolverAnswer answer;
    std::vector<TTrackPiece> pieces;
};

TPoint PointOf(const std::vector<std::string>& f, size_t k)
{
    return {AnswerNumber(f[k]), AnswerNumber(f[k + 1])};
}

TTrackBoard ReadTracks(IGameController& game)
{
    TTrackBoard board;
    board.answer = game.Ask("tracks");
    for (int i = 0; i < board.answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(board.answer.Text(AnswerKey("p", i)), ',');
        if (f.size() < 14)
            continue;
        TTrackPiece p;
        p.index = std::atoi(f[0].c_str());
        p.id = std::atoi(f[1].c_str());
        p.click = PointOf(f, 2);
        p.place = PointOf(f, 4);
        p.target = PointOf(f, 6);
        p.right = f[13] == "1";
        board.pieces.push_back(p);
    }
    return board;
}

} // namespace
} // namespace track_solvers

// The pieces on tracks (type 66): each piece off its target is pressed where a press reaches
// it, the pointer slid in steps by the way from its place to its target (the grab point stays
// under the pointer), and let go there, within its snapping distance.
bool SolveCollectorPuzzle(IGameController& game, std::string* why)
{
    using namespace track_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        return WaitFor(game, "the tracks take a press", [&] {
            const TSolverAnswer a = game.Ask("tracks");
            return GameEnded(game, played) || (a.Int("ready") == 1 && a.Int("open") == 1 && a.Int("phase") == 0);
        }, why);
    };
    return PlayMoves(game, played, "pieces on tracks", 24, "drags", why, idle, [&]() -> std::optional<bool> {
        const TTrackBoard board = ReadTracks(game);
        if (board.answer.Int("solved") == 1)
            return WaitFor(game, "the end of the tracks with every piece home", [&] { return GameEnded(game, played); }, why);
        const auto off = std::find_if(board.pieces.begin(), board.pieces.end(), [](const TTrackPiece& p) { return !p.right; });
        if (off == board.pieces.end()) {
            *why = board.pieces.empty() ? "the tracks tell no piece" : "every piece is home but the tracks are not solved";
            return false;
        }
        game.Drag(off->click.x, off->click.y, off->click.x + off->target.x - off->place.x,
                  off->click.y + off->target.y - off->place.y);
        return std::nullopt;
    });
}
