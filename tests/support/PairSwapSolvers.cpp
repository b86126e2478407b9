#include "support/PairSwapSolvers.h"

#include "support/TMovesPlayer.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace pair_swap_solvers {
namespace {

constexpr int kPicking = 0;

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

float Distance(const TPoint& a, const TPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct TPiece
{
    TPoint click;
    TPoint place;
    TPoint need;
    std::string links;
};

struct TBoard
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int first = -1;
    float step = 1.0f;
    std::vector<TPiece> pieces;
};

TPoint PointAt(const std::vector<std::string>& f, size_t at)
{
    return {AnswerNumber(f[at]), AnswerNumber(f[at + 1])};
}

TBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("pairs");
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.first = answer.Int("first");
    board.step = AnswerNumber(answer.Text("step"));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 8)
            board.pieces.push_back({PointAt(f, 1), PointAt(f, 3), PointAt(f, 5), f[7] == "-" ? std::string() : f[7]});
    }
    return board;
}

bool Linked(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] == b[i])
            return true;
    return false;
}

// The shortest run of trades that brings every piece home: the places are where the pieces
// stand now, a trade exchanges the pieces on two places within the reach whose links match.
// Each trade is the two places' indexes; empty when none is found (or none is needed).
std::vector<std::pair<int, int>> Plan(const TBoard& board)
{
    const int n = static_cast<int>(board.pieces.size());
    // The place each piece wants, by the places' indexes; -1 when its goal is no place.
    std::vector<int> wants(static_cast<size_t>(n), -1);
    for (int p = 0; p < n; ++p)
        for (int q = 0; q < n; ++q)
            if (Distance(board.pieces[static_cast<size_t>(p)].need, board.pieces[static_cast<size_t>(q)].place) < 2.0f)
                wants[static_cast<size_t>(p)] = q;
    // A state: the piece on each place.
    std::vector<int> start(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p)
        start[static_cast<size_t>(p)] = p;
    const auto home = [&](const std::vector<int>& s) {
        for (int place = 0; place < n; ++place)
            if (wants[static_cast<size_t>(s[static_cast<size_t>(place)])] != place)
                return false;
        return true;
    };
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> from;
    std::queue<std::vector<int>> open;
    open.push(start);
    from[start] = {start, {-1, -1}};
    while (!open.empty() && from.size() < 200000) {
        const std::vector<int> s = open.front();
        open.pop();
        if (home(s)) {
            std::vector<std::pair<int, int>> moves;
            for (std::vector<int> at = s; at != start; at = from[at].first)
                moves.insert(moves.begin(), from[at].second);
            return moves;
        }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const TPiece& pa = board.pieces[static_cast<size_t>(s[static_cast<size_t>(a)])];
                const TPiece& pb = board.pieces[static_cast<size_t>(s[static_cast<size_t>(b)])];
                if (Distance(board.pieces[static_cast<size_t>(a)].place, board.pieces[static_cast<size_t>(b)].place) >
                        board.step ||
                    !Linked(pa.links, pb.links))
                    continue;
                std::vector<int> next = s;
                std::swap(next[static_cast<size_t>(a)], next[static_cast<size_t>(b)]);
                if (from.emplace(next, std::make_pair(s, std::make_pair(a, b))).second)
                    open.push(next);
            }
    }
    return {};
}

} // namespace
} // namespace pair_swap_solvers

// The linked-pair swap (type 134): the shortest run of trades home, planned afresh from the
// board as it stands before each trade (by breadth over the pieces' arrangements), each trade two
// releases on the pieces standing on its two places.
bool SolvePairSwap(IGameController& game, std::string* why)
{
    using namespace pair_swap_solvers;
    TMovesPlayer player;
    player.what = "the tiles";
    player.look = [&] {
        const TBoard board = Read(game);
        TMovesBoard moves{board.open && board.phase == kPicking, board.solved, board.first >= 0};
        if (!board.pieces.empty())
            moves.dropX = board.pieces[0].click.x, moves.dropY = board.pieces[0].click.y;
        return moves;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TBoard board = Read(game);
        const std::vector<std::pair<int, int>> plan = Plan(board);
        if (plan.empty())
            return {};
        const TPiece& a = board.pieces[static_cast<size_t>(plan.front().first)];
        const TPiece& b = board.pieces[static_cast<size_t>(plan.front().second)];
        return {{a.click.x, a.click.y}, {b.click.x, b.click.y}};
    };
    return player.Play(game, why);
}
