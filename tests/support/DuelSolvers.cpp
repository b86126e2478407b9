#include "support/DuelSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace duel_solvers {
namespace {

constexpr int kPlayerAims = 0;
// Looks at a chain without a pair of the loaded colour before a clear ball is fired at: the
// chain brings pairs soon, and a shot that misses hands the computer its turn.
constexpr int kPatience = 150;

struct TChainBall
{
    int path = 0;
    float x = 0.0f;
    float y = 0.0f;
    int paint = -1;
    bool pair = false;
    bool clear = false;
};

struct TDuel
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int turn = -1;
    int shots = 0;
    int pending = 0;
    int loaded = -1;
    float chain = 0.0f;
    float shot = 0.0f;
    float muzzle = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
    std::vector<TChainBall> balls;
};

TDuel Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("zumma");
    TDuel duel;
    duel.open = answer.Int("open") == 1;
    duel.ready = answer.Int("ready") == 1;
    duel.solved = answer.Int("solved") == 1;
    duel.turn = answer.Int("turn");
    duel.shots = answer.Int("shots");
    duel.pending = answer.Int("pending");
    duel.loaded = answer.Int("loaded");
    duel.chain = AnswerNumber(answer.Text("chain"));
    duel.shot = AnswerNumber(answer.Text("shot"));
    duel.muzzle = AnswerNumber(answer.Text("muzzle"));
    const std::vector<std::string> shooter = SplitAnswerField(answer.Text("shooter"), ',');
    if (shooter.size() >= 2) {
        duel.sx = AnswerNumber(shooter[0]);
        duel.sy = AnswerNumber(shooter[1]);
    }
    const std::string balls = answer.Text("balls");
    if (balls == "-" || balls.empty())
        return duel;
    for (const std::string& ball : SplitAnswerField(balls, '+')) {
        const std::vector<std::string> f = SplitAnswerField(ball, ',');
        if (f.size() >= 6)
            duel.balls.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]),
                                  std::atoi(f[3].c_str()), f[4] == "1", f[5] == "1"});
    }
    return duel;
}

bool Aiming(const TDuel& duel)
{
    return duel.open && duel.ready && duel.turn == kPlayerAims && duel.shots == 0 && duel.pending == 0;
}

// The loss dialog's OK, pressed where it is shown; true when pressed.
bool CloseLoss(IGameController& game)
{
    const TSolverAnswer ok = game.Ask("control", "LoseDialog/button_ok");
    if (ok.Int("hit") != 1)
        return false;
    game.Click(static_cast<float>(ok.Int("sx")), static_cast<float>(ok.Int("sy")));
    return true;
}

// Where a ball at (x, y), rolling along (dx, dy) (a unit vector) at the chain's speed, will be
// when a shot fired now reaches it: led by the shot's flight from the muzzle.
std::pair<float, float> Lead(const TDuel& duel, float x, float y, float dx, float dy)
{
    if (!(duel.shot > 0.0f))
        return {x, y};
    const float flight = std::max(0.0f, std::hypot(x - duel.sx, y - duel.sy) - duel.muzzle) / duel.shot;
    return {x + dx * duel.chain * flight, y + dy * duel.chain * flight};
}

// Between the two balls of a pair of the loaded colour with a clear line, led by the flight;
// without `patient`, a clear ball of the loaded colour (a pair to be), else any clear ball.
std::optional<std::pair<float, float>> Aim(const TDuel& duel, bool patient)
{
    for (size_t i = 1; i < duel.balls.size(); ++i) {
        const TChainBall& b = duel.balls[i];
        const TChainBall& behind = duel.balls[i - 1];
        if (!b.pair || !b.clear || b.paint != duel.loaded || behind.path != b.path)
            continue;
        const float dx = b.x - behind.x, dy = b.y - behind.y;
        const float length = std::hypot(dx, dy);
        if (!(length > 0.0f))
            continue;
        return Lead(duel, (b.x + behind.x) / 2.0f, (b.y + behind.y) / 2.0f, dx / length, dy / length);
    }
    if (patient)
        return std::nullopt;
    for (const bool sameColour : {true, false})
        for (const TChainBall& b : duel.balls)
            if (b.clear && (!sameColour || b.paint == duel.loaded))
                return std::make_pair(b.x, b.y);
    return std::nullopt;
}

} // namespace
} // namespace duel_solvers

// The ball-chain duel (type 209): on each of the player's turns, the shot goes between the two
// balls of a pair of the loaded colour whose line of fire is clear, ahead of them by as far as
// the chain rolls while the shot flies; without one for a while, at a clear ball of that colour. A computer's win is closed by the loss dialog's OK, which starts
// the duel over.
bool SolveZumma(IGameController& game, std::string* why)
{
    using namespace duel_solvers;
    const int played = game.State().Int("played");
    int waited = 0;
    for (int look = 0; look < 3000; ++look) {
        if (GameEnded(game, played))
            return true;
        bool closed = false;
        if (!WaitFor(game, "the duel's turn to aim",
                     [&] { return GameEnded(game, played) || Read(game).solved || Aiming(Read(game)); },
                     [&] { closed = CloseLoss(game) || closed; }, why))
            return false;
        const TDuel duel = Read(game);
        if (GameEnded(game, played) || duel.solved)
            return true;
        if (closed)
            waited = 0;
        const std::optional<std::pair<float, float>> aim = Aim(duel, waited < kPatience);
        if (!aim) {
            ++waited;
            game.Settle();
            continue;
        }
        waited = 0;
        game.Click(aim->first, aim->second);
        game.Settle();
    }
    if (GameEnded(game, played) || Read(game).solved)
        return true;
    *why = game.Failure("the duel's win within 3000 looks");
    return false;
}
