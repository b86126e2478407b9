#include "support/VacuumSolvers.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

namespace vacuum_solvers {
namespace {

struct TRing
{
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    int wanted = 0;
    int collected = 0;
    int needed = 0;
    bool locked = false;
    int muzzle = 0;
    float left = 0.0f;
    bool holds = false;
};

struct TGun
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool playable = false;
    int phase = 0;
    std::string win;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<TRing> rings;
};

TGun Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("vacuum");
    TGun gun;
    gun.open = answer.Int("open") == 1;
    gun.ready = answer.Int("ready") == 1;
    gun.solved = answer.Int("solved") == 1;
    gun.playable = answer.Int("playable") == 1;
    gun.phase = answer.Int("phase");
    gun.win = answer.Text("win");
    const std::vector<std::string> at = SplitAnswerField(answer.Text("at"), ',');
    if (at.size() >= 2) {
        gun.x = AnswerNumber(at[0]);
        gun.y = AnswerNumber(at[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("r", i)), ',');
        if (f.size() < 11)
            continue;
        TRing r;
        r.mutex = std::atoi(f[0].c_str());
        r.x = AnswerNumber(f[1]);
        r.y = AnswerNumber(f[2]);
        r.angle = AnswerNumber(f[3]);
        r.wanted = std::atoi(f[4].c_str());
        r.collected = std::atoi(f[5].c_str());
        r.needed = std::atoi(f[6].c_str());
        r.locked = f[7] == "1";
        r.muzzle = std::atoi(f[8].c_str());
        r.left = AnswerNumber(f[9]);
        r.holds = f[10] == "1";
        gun.rings.push_back(r);
    }
    return gun;
}

// OK of a dialog of the play screen, when it takes a click now.
bool CloseDialog(IGameController& game, const std::string& name)
{
    if (name.empty() || name == "-")
        return false;
    const TSolverAnswer at = game.Ask("control", name + "/button_ok");
    if (at.Int("hit") != 1)
        return false;
    game.Click(static_cast<float>(at.Int("sx")), static_cast<float>(at.Int("sy")));
    return true;
}

const TRing* Ring(const TGun& gun, int mutex)
{
    for (const TRing& r : gun.rings)
        if (r.mutex == mutex)
            return &r;
    return nullptr;
}

// A point near the gun in a direction no ring locks it onto: a press there only re-deals.
std::pair<float, float> Away(const TGun& gun)
{
    for (int step = 0; step < 16; ++step) {
        const float a = 1.5707964f + 0.3926991f * static_cast<float>(step);
        bool free = true;
        for (const TRing& r : gun.rings)
            free = free && std::fabs(std::remainder(a - r.angle, 6.2831855f)) > 0.4f;
        if (free)
            return {gun.x + std::cos(a) * 30.0f, gun.y + std::sin(a) * 30.0f};
    }
    return {gun.x, gun.y + 30.0f};
}

// The seconds a wanted ball must still stay at the nozzle for a press to reach it: the real
// program's answers come frames apart.
constexpr float kMargin = 0.35f;

} // namespace
} // namespace vacuum_solvers

// The vacuum gun (type 97): the pointer on the middle of the first ring that still needs balls
// and shows one of its kind locks the gun onto it; once a ball of the ring's colour sits at the nozzle with time to spare,
// a press sucks it in. The winning dialog (and a losing one, should a press miss) is closed by
// its OK.
bool SolveVacuumGun(IGameController& game, std::string* why)
{
    using namespace vacuum_solvers;
    const int played = game.State().Int("played");
    for (int round = 0; round < 200; ++round) {
        if (!WaitFor(game, "the vacuum gun taking presses or its winning dialog", [&] {
                if (GameEnded(game, played))
                    return true;
                const TGun gun = Read(game);
                return (gun.open && gun.ready) || gun.phase == 9 || gun.solved ||
                       game.Ask("control", "WrongDialog/button_ok").Int("hit") == 1;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        TGun gun = Read(game);
        if (!gun.playable) {
            *why = "the vacuum gun deals no balls";
            return false;
        }
        if (CloseDialog(game, "WrongDialog") || (gun.phase == 9 && CloseDialog(game, gun.win))) {
            game.Settle();
            continue;
        }
        if (gun.phase != 0 || !gun.open) {
            game.Settle();
            continue;
        }
        const TRing* todo = nullptr;
        bool left = false;
        for (const TRing& r : gun.rings)
            if (r.collected < r.needed) {
                left = true;
                if (r.holds) {
                    todo = &r;
                    break;
                }
            }
        if (!todo) {
            // The last balls still fly into the gun; or no ring left shows its kind: a press
            // where no ring lies re-deals every ring (the timer would not while a full ring
            // shows its own).
            if (left) {
                const auto [x, y] = Away(gun);
                game.Click(x, y);
            }
            game.Settle();
            continue;
        }
        const TRing ring = *todo;
        game.MoveTo(ring.x, ring.y);
        game.Settle();
        const std::string step = "a ball of kind " + std::to_string(ring.wanted) + " at the nozzle of ring " +
                                 std::to_string(ring.mutex);
        if (!WaitFor(game, step, [&] {
                if (GameEnded(game, played))
                    return true;
                const TGun now = Read(game);
                const TRing* r = Ring(now, ring.mutex);
                return now.phase != 0 || !now.open || !r || !r->holds ||
                       (r->locked && r->muzzle == r->wanted && r->left > kMargin);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        gun = Read(game);
        const TRing* r = Ring(gun, ring.mutex);
        if (gun.phase != 0 || !gun.open || !r || !r->locked || r->muzzle != r->wanted)
            continue;
        game.Button(true);
        game.Settle();
        game.Button(false);
        game.Settle();
    }
    if (GameEnded(game, played))
        return true;
    *why = "the vacuum gun was not won within two hundred rounds";
    return false;
}
