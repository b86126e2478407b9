#include "support/SumSwapSolvers.h"

#include "support/TMovesPlayer.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace sum_swap_solvers {
namespace {

constexpr int kPicking = 0;

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};

struct TStone
{
    TPoint click;
    TPoint place;
    int number = 0;
};

struct TBoard
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int first = -1;
    int target = 0;
    std::vector<TStone> stones;
    std::vector<std::pair<TPoint, TPoint>> pairs;
};

TPoint PointAt(const std::vector<std::string>& f, size_t at)
{
    return {AnswerNumber(f[at]), AnswerNumber(f[at + 1])};
}

TBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sums");
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.first = answer.Int("first");
    board.target = answer.Int("target");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 6)
            board.stones.push_back({PointAt(f, 1), PointAt(f, 3), std::atoi(f[5].c_str())});
    }
    for (int i = 0; i < answer.Int("pairs"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("pair", i)), ',');
        if (f.size() >= 4)
            board.pairs.push_back({PointAt(f, 0), PointAt(f, 2)});
    }
    return board;
}

int StoneAt(const TBoard& board, const TPoint& place)
{
    for (size_t s = 0; s < board.stones.size(); ++s)
        if (board.stones[s].place == place)
            return static_cast<int>(s);
    return -1;
}

// The next trade: the first pair of spots, in the pairs' order, whose stones miss the sum gets
// the stone it wants on its second spot from a spot of no pair kept so far; none when every pair
// sums (or none can be mended that way).
bool NextTrade(const TBoard& board, int* a, int* b)
{
    std::set<int> kept;
    for (const auto& [from, to] : board.pairs) {
        const int p = StoneAt(board, from);
        const int q = StoneAt(board, to);
        if (p < 0 || q < 0 || kept.count(p) || kept.count(q))
            continue;
        const int want = board.target - board.stones[static_cast<size_t>(p)].number;
        if (board.stones[static_cast<size_t>(q)].number == want) {
            kept.insert(p);
            kept.insert(q);
            continue;
        }
        for (size_t r = 0; r < board.stones.size(); ++r)
            if (static_cast<int>(r) != p && !kept.count(static_cast<int>(r)) && board.stones[r].number == want) {
                *a = q;
                *b = static_cast<int>(r);
                return true;
            }
        kept.insert(p);
    }
    return false;
}

} // namespace
} // namespace sum_swap_solvers

// The paired-sum swap (type 102): pair after pair, the stone its first spot holds keeps its
// place and the stone that makes up the sum is traded onto its second spot; a pair made up is
// kept, so each trade mends one pair for good.
bool SolveSumSwap(IGameController& game, std::string* why)
{
    using namespace sum_swap_solvers;
    TMovesPlayer player;
    player.what = "the stones";
    player.most = 32;
    player.look = [&] {
        const TBoard board = Read(game);
        TMovesBoard moves{board.open && board.phase == kPicking, board.solved, board.first >= 0};
        if (!board.stones.empty())
            moves.dropX = board.stones[0].click.x, moves.dropY = board.stones[0].click.y;
        return moves;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TBoard board = Read(game);
        int a = -1;
        int b = -1;
        if (!NextTrade(board, &a, &b))
            return {};
        const TStone& p = board.stones[static_cast<size_t>(a)];
        const TStone& q = board.stones[static_cast<size_t>(b)];
        return {{p.click.x, p.click.y}, {q.click.x, q.click.y}};
    };
    return player.Play(game, why);
}
