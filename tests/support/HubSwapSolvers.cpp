#include "support/HubSwapSolvers.h"

#include "support/TMovesPlayer.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace hub_swap_solvers {
namespace {

constexpr int kPicking = 0;
constexpr float kNear = 2.0f;

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

bool Near(const TPoint& a, const TPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) < kNear;
}

struct TStone
{
    int index = -1;
    TPoint click;
    TPoint place;
    TPoint need;
    bool Home() const { return Near(place, need); }
};

struct THub
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int first = -1;
    int second = -1;
    std::vector<TStone> stones;
    TPoint button{-1.0f, -1.0f};
    std::vector<std::pair<TPoint, TPoint>> paths;
};

TPoint PointAt(const std::vector<std::string>& f, size_t at)
{
    return {AnswerNumber(f[at]), AnswerNumber(f[at + 1])};
}

THub Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("hub");
    THub hub;
    hub.open = answer.Int("open") == 1;
    hub.solved = answer.Int("solved") == 1;
    hub.phase = answer.Int("phase");
    hub.first = answer.Int("first");
    hub.second = answer.Int("second");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 7)
            hub.stones.push_back({std::atoi(f[0].c_str()), PointAt(f, 1), PointAt(f, 3), PointAt(f, 5)});
    }
    if (answer.Int("buttons") > 0) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("b", 0)), ',');
        if (f.size() >= 3)
            hub.button = PointAt(f, 1);
    }
    for (int i = 0; i < answer.Int("paths"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("path", i)), ',');
        if (f.size() >= 4)
            hub.paths.push_back({PointAt(f, 0), PointAt(f, 2)});
    }
    return hub;
}

const TStone* StoneAt(const THub& hub, const TPoint& place)
{
    for (const TStone& s : hub.stones)
        if (Near(s.place, place))
            return &s;
    return nullptr;
}

bool Joined(const THub& hub, const TPoint& a, const TPoint& b)
{
    for (const auto& [start, end] : hub.paths)
        if ((Near(start, a) && Near(end, b)) || (Near(start, b) && Near(end, a)))
            return true;
    return false;
}

} // namespace
} // namespace hub_swap_solvers

// The path swap (type 123): the first stone away from home trades places with the stone on its
// home socket once a path joins the two, the hub turned until one does (the hub's paths reach
// from one socket to each of the next four round it, so some turn joins any two sockets). Each
// trade puts a stone home for good.
bool SolveHubSwap(IGameController& game, std::string* why)
{
    using namespace hub_swap_solvers;
    int turns = 0;
    TMovesPlayer player;
    player.what = "the hub";
    player.most = 200;
    player.look = [&] {
        const THub hub = Read(game);
        TMovesBoard board{hub.open && hub.phase == kPicking, hub.solved, hub.first >= 0};
        for (const TStone& s : hub.stones)
            if (s.index == hub.first)
                board.dropX = s.click.x, board.dropY = s.click.y;
        return board;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const THub hub = Read(game);
        const TStone* away = nullptr;
        for (const TStone& s : hub.stones)
            if (!s.Home()) {
                away = &s;
                break;
            }
        const TStone* other = away ? StoneAt(hub, away->need) : nullptr;
        if (!other)
            return {};
        if (Joined(hub, away->place, other->place)) {
            turns = 0;
            return {{away->click.x, away->click.y}, {other->click.x, other->click.y}};
        }
        // Eight turns bring the hub round: past them no turn joins the two.
        if (++turns > 8 || hub.button.x < 0.0f)
            return {};
        return {{hub.button.x, hub.button.y}};
    };
    return player.Play(game, why);
}
