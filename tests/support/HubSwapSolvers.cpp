#include "support/HubSwapSolvers.h"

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
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const THub hub = Read(game);
        return hub.solved || (hub.open && hub.phase == kPicking);
    };
    const auto waitIdle = [&](const std::string& step) {
        if (game.WaitUntil(step, [&] { return GameEnded(game, played) || idle(); }))
            return true;
        *why = game.Failure(step);
        return false;
    };
    if (!waitIdle("the hub opens to releases"))
        return false;
    int turns = 0;
    for (int move = 0; move < 200 && !GameEnded(game, played); ++move) {
        const THub hub = Read(game);
        if (hub.solved)
            break;
        // A pick left over (a restore mid-choice keeps none, but a pick before a turn stays)
        // is dropped by a second release on a stone no path joins it to, or taken back here.
        if (hub.first >= 0) {
            for (const TStone& s : hub.stones)
                if (s.index == hub.first) {
                    game.Click(s.click.x, s.click.y);
                    break;
                }
            if (!waitIdle("the pick dropped"))
                return false;
            if (Read(game).first >= 0) {
                *why = "the hub keeps a pick that a second release on it should drop";
                return false;
            }
            continue;
        }
        const TStone* away = nullptr;
        for (const TStone& s : hub.stones)
            if (!s.Home()) {
                away = &s;
                break;
            }
        if (!away) {
            if (!game.WaitUntil("the hub won", [&] { return GameEnded(game, played) || Read(game).solved; })) {
                *why = game.Failure("the hub won");
                return false;
            }
            break;
        }
        const TStone* other = StoneAt(hub, away->need);
        if (!other) {
            *why = "no stone stands on the home of the stone at " + std::to_string(away->place.x) + "," +
                   std::to_string(away->place.y);
            return false;
        }
        if (Joined(hub, away->place, other->place)) {
            turns = 0;
            game.Click(away->click.x, away->click.y);
            game.Click(other->click.x, other->click.y);
        } else {
            if (++turns > 8 || hub.button.x < 0.0f) {
                *why = "no turn of the hub joins two sockets";
                return false;
            }
            game.Click(hub.button.x, hub.button.y);
        }
        if (!waitIdle("the hub rests"))
            return false;
    }
    if (!GameEnded(game, played) && !Read(game).solved) {
        *why = "the hub is not won after its moves";
        return false;
    }
    return true;
}
