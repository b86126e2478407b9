#include "support/FlipSwapSolvers.h"

#include "support/TMovesPlayer.h"

#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace flip_swap_solvers {
namespace {

constexpr int kPicking = 0;

struct TPiece
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
};

struct TTrack
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    std::vector<int> row;
    std::vector<TPiece> pieces;
    const TPiece* Piece(int index) const
    {
        for (const TPiece& p : pieces)
            if (p.index == index)
                return &p;
        return nullptr;
    }
};

TTrack Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("flips");
    TTrack track;
    track.open = answer.Int("open") == 1;
    track.solved = answer.Int("solved") == 1;
    track.phase = answer.Int("phase");
    const std::string row = answer.Text("row");
    if (row != "-")
        for (const std::string& f : SplitAnswerField(row, '+'))
            track.row.push_back(std::atoi(f.c_str()));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 7)
            track.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                    AnswerNumber(f[4]), AnswerNumber(f[5]), AnswerNumber(f[6])});
    }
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
    const auto home = [&](const std::vector<int>& order) {
        for (size_t i = 0; i < n; ++i) {
            const TPiece& p = *at[static_cast<size_t>(order[i])];
            if (p.nx != at[i]->x || p.ny != at[i]->y)
                return false;
        }
        return true;
    };
    std::vector<int> start(n);
    for (size_t i = 0; i < n; ++i)
        start[i] = static_cast<int>(i);
    if (home(start))
        return -1;
    // Breadth first over the orders, each remembering its first press.
    std::map<std::vector<int>, int> first;
    std::queue<std::vector<int>> open;
    first[start] = -1;
    open.push(start);
    while (!open.empty() && first.size() < 100000) {
        const std::vector<int> order = open.front();
        open.pop();
        for (size_t k = 0; k + 1 < n; ++k) {
            std::vector<int> next(order.begin() + static_cast<std::ptrdiff_t>(k) + 1, order.end());
            for (size_t j = k + 1; j-- > 0;)
                next.push_back(order[j]);
            if (first.count(next))
                continue;
            const int press = first[order] < 0 ? static_cast<int>(k) : first[order];
            first[next] = press;
            if (home(next))
                return press;
            open.push(next);
        }
    }
    return -1;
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
