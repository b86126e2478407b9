#include "support/PegGearsSolvers.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace peg_gears_solvers {
namespace {

struct TGear
{
    int id = 0;
    int mutex = 0;
    float clickX = 0.0f, clickY = 0.0f;
    float x = 0.0f, y = 0.0f;
    float needX = 0.0f, needY = 0.0f;
    float startX = 0.0f, startY = 0.0f;
    bool turning = false;
};

struct TTrain
{
    int phase = 0;
    bool ready = false;
    int held = 0;
    bool solved = false;
    float board[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<TGear> gears;

    const TGear* Gear(int id) const
    {
        for (const TGear& g : gears)
            if (g.id == id)
                return &g;
        return nullptr;
    }
    bool OnBoard(float x, float y) const { return x >= board[0] && x < board[2] && y >= board[1] && y < board[3]; }
};

TTrain Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("gears");
    TTrain train;
    train.phase = answer.Int("phase");
    train.ready = answer.Int("ready") == 1;
    train.held = answer.Int("held");
    train.solved = answer.Int("solved") == 1;
    const std::vector<std::string> board = SplitAnswerField(answer.Text("board"), ',');
    for (size_t i = 0; i < 4 && i < board.size(); ++i)
        train.board[i] = AnswerNumber(board[i]);
    for (int i = 0; i < answer.Int("gears"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("g", i)), ',');
        if (f.size() < 11)
            continue;
        TGear g;
        g.id = std::atoi(f[0].c_str());
        g.mutex = std::atoi(f[1].c_str());
        g.clickX = AnswerNumber(f[2]);
        g.clickY = AnswerNumber(f[3]);
        g.x = AnswerNumber(f[4]);
        g.y = AnswerNumber(f[5]);
        g.needX = AnswerNumber(f[6]);
        g.needY = AnswerNumber(f[7]);
        g.startX = AnswerNumber(f[8]);
        g.startY = AnswerNumber(f[9]);
        g.turning = f[10] == "1";
        train.gears.push_back(g);
    }
    return train;
}

bool IsLoose(const TGear& g)
{
    return g.mutex > 1 && g.mutex < 99;
}

bool At(float x, float y, float toX, float toY)
{
    return std::fabs(x - toX) < 0.5f && std::fabs(y - toY) < 0.5f;
}

// Carries the gear from where it stands to the design point: a release on it picks it up, the
// pointer moves the way over in steps (the gear following at its grab offset) and a release
// lets it go with its middle on the point.
bool Carry(IGameController& game, int played, const TGear& gear, float toX, float toY, std::string* why)
{
    const std::string name = "gear " + std::to_string(gear.id);
    game.Click(gear.clickX, gear.clickY);
    if (!WaitFor(game, name + " picked up", [&] { return GameEnded(game, played) || Read(game).held == gear.id; }, why))
        return false;
    if (GameEnded(game, played))
        return true;
    const TTrain now = Read(game);
    const TGear* held = now.Gear(gear.id);
    if (!held)
        return false;
    // The gear stands at the pointer less its grab offset.
    const float aimX = gear.clickX + (toX - held->x), aimY = gear.clickY + (toY - held->y);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        game.MoveTo(gear.clickX + (aimX - gear.clickX) * t, gear.clickY + (aimY - gear.clickY) * t);
        game.Settle();
    }
    game.Click(aimX, aimY);
    return WaitFor(game, name + " let go", [&] { return GameEnded(game, played) || Read(game).held == 0; }, why);
}

} // namespace
} // namespace peg_gears_solvers

bool SolvePegGears(IGameController& game, std::string* why)
{
    using namespace peg_gears_solvers;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the gears taking a release", [&] { return GameEnded(game, played) || Read(game).ready; }, why))
        return false;
    for (int move = 0; move < 40 && !GameEnded(game, played); ++move) {
        const TTrain train = Read(game);
        if (train.phase == 10 || train.solved)
            break;
        // First every loose gear standing on the board off its peg goes back to where it
        // started (off the board in the gallery's train), so that no gear holds another's peg;
        // then each goes to its own.
        const TGear* next = nullptr;
        bool parking = false;
        for (const TGear& g : train.gears)
            if (IsLoose(g) && !At(g.x, g.y, g.needX, g.needY) && train.OnBoard(g.x, g.y)) {
                next = &g;
                parking = true;
                break;
            }
        if (!next)
            for (const TGear& g : train.gears)
                if (IsLoose(g) && !At(g.x, g.y, g.needX, g.needY)) {
                    next = &g;
                    break;
                }
        if (!next)
            break;
        const TGear gear = *next;
        float toX = gear.needX, toY = gear.needY;
        if (parking) {
            toX = gear.startX;
            toY = gear.startY;
        }
        if (!Carry(game, played, gear, toX, toY, why))
            return false;
    }
    return WaitFor(game, "every gear turning and the train won", [&] { return GameEnded(game, played); }, why);
}
