#include "support/ColorGunSolvers.h"

#include "support/DialogOk.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace color_gun_solvers {
namespace {

struct TTarget
{
    float x = 0.0f;
    float y = 0.0f;
    int wants = 0;
};

struct TGun
{
    bool open = false;
    int phase = -1;
    int ball = 0;
    int flying = 0;
    float cooldown = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    bool hasStart = false;
    float startX = 0.0f;
    float startY = 0.0f;
    std::string dialog;
    std::vector<TTarget> targets;
};

TGun Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("colorgun");
    TGun gun;
    gun.open = answer.Int("open") == 1;
    gun.phase = answer.Int("phase");
    gun.ball = answer.Int("ball");
    gun.flying = answer.Int("flying");
    gun.cooldown = AnswerNumber(answer.Text("cooldown"));
    gun.dialog = answer.Text("dialog");
    const std::vector<std::string> at = SplitAnswerField(answer.Text("gun"), ',');
    if (at.size() >= 2) {
        gun.x = AnswerNumber(at[0]);
        gun.y = AnswerNumber(at[1]);
    }
    const std::vector<std::string> start = SplitAnswerField(answer.Text("start"), ':');
    if (start.size() >= 2) {
        gun.hasStart = true;
        gun.startX = AnswerNumber(start[0]);
        gun.startY = AnswerNumber(start[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("t", i)), ',');
        if (f.size() < 4)
            continue;
        gun.targets.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str())});
    }
    return gun;
}


} // namespace
} // namespace color_gun_solvers

// The colour gun (type 91): the start button pressed, then each loaded ball fired at the middle
// of a target of its colour (or straight down, off the field, when none takes it), one ball at a
// time once the last has landed and the gun may fire again. A lost attempt's dialog is closed
// by its OK and the next attempt started.
bool SolveColorGun(IGameController& game, std::string* why)
{
    using namespace color_gun_solvers;
    const int played = game.State().Int("played");
    for (int round = 0; round < 600; ++round) {
        if (!WaitFor(game, "the colour gun taking presses or its lost dialog", [&] {
                if (GameEnded(game, played))
                    return true;
                const TGun gun = Read(game);
                return gun.open || DialogOkShown(game, gun.dialog);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TGun gun = Read(game);
        if (ClickDialogOk(game, gun.dialog)) {
            game.Settle();
            continue;
        }
        if (!gun.open) {
            game.Settle();
            continue;
        }
        if (gun.phase == 0) {
            if (!gun.hasStart) {
                *why = "the colour gun has no start button";
                return false;
            }
            game.Click(gun.startX, gun.startY);
            game.Settle();
            continue;
        }
        if (gun.phase != 1 || gun.flying > 0 || gun.cooldown > 0.0f || gun.ball == 0) {
            game.Settle();
            continue;
        }
        float x = gun.x;
        float y = gun.y + 120.0f;
        for (const TTarget& t : gun.targets)
            if (t.wants == gun.ball) {
                x = t.x;
                y = t.y;
                break;
            }
        game.Click(x, y);
        game.Settle();
    }
    if (GameEnded(game, played))
        return true;
    *why = "the colour gun was not won within six hundred rounds";
    return false;
}
