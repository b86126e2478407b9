#include "support/FlipSwapSolvers.h"

#include "support/OrderBoards.h"
#include "support/TMovesPlayer.h"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace flip_swap_solvers {
namespace {

constexpr int kPicking = 0;

using TPiece = TOrderPiece;

struct TTrack : TBoardHead
{
    std::vector<int> row;
    std::vector<TPiece> pieces;
    const TPiece* Piece(int index) const { return ByIndex(pieces, index); }
};

TTrack Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("flips");
    TTrack track;
    ReadBoardHead(answer, track);
    track.row = AnswerOrder(answer, "row");
    for (const std::vector<std::string>& f : AnswerRows(answer, 7))
        track.pieces.push_back(ReadOrderPiece(f));
    return track;
}

// The first press of the shortest run home, as a row index; -1 when none is needed or found.
// Slot i is where the piece at row index i stands while the track rests.
int FirstPress(const TTrack& track)
{
    const size_t n = track.row.size();
    std::vector<const TPiece*> at(n);
    for (size_t i = 0; i < n; ++i)
        if (!(at[i] = track.Piece(track.row[i])))
            return -1;
    // A press at k flips the first k + 1 pieces and puts them behind the rest.
    return FirstMoveHome(
        FirstOrder(n), n == 0 ? 0 : n - 1, 100000,
        [&](const std::vector<int>& order, size_t k, std::vector<int>& next) {
            next.assign(order.begin() + static_cast<std::ptrdiff_t>(k) + 1, order.end());
            for (size_t j = k + 1; j-- > 0;)
                next.push_back(order[j]);
            return true;
        },
        [&](const std::vector<int>& order) { return OrderHome(at, order); });
}

} // namespace
} // namespace flip_swap_solvers

// The track flip (type 255): before each press, the shortest run of flips home is searched from
// the track as it rests (breadth first over the orders of the row), and its first press made.
bool SolveFlipSwap(IGameController& game, std::string* why)
{
    using namespace flip_swap_solvers;
    TMovesPlayer player;
    player.what = "the track";
    player.most = 40;
    player.look = [&] {
        const TTrack track = Read(game);
        return TMovesBoard{track.open && track.phase == kPicking, track.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TTrack track = Read(game);
        const int k = FirstPress(track);
        if (k < 0)
            return {};
        const TPiece* p = track.Piece(track.row[static_cast<size_t>(k)]);
        return {{p->cx, p->cy}};
    };
    return player.Play(game, why);
}
