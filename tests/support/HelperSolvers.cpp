#include "support/HelperSolvers.h"

#include <string>
#include <vector>

namespace
{
// A tray slot as the answer gives it: the piece's id, where a press takes it, where the pointer
// takes it home, and whether the press lies in the tray.
struct TSlot
{
    int id = -1;
    float x = 0.0f;
    float y = 0.0f;
    float tx = 0.0f;
    float ty = 0.0f;
    bool reachable = false;
};

std::vector<TSlot> Slots(const TSolverAnswer& tray)
{
    std::vector<TSlot> slots;
    for (int k = 0; k < tray.Int("slots"); ++k) {
        const std::vector<int> f = AnswerInts(tray.Text(AnswerKey("s", k)), ':');
        if (f.size() >= 6)
            slots.push_back({f[0], static_cast<float>(f[1]), static_cast<float>(f[2]), static_cast<float>(f[3]),
                             static_cast<float>(f[4]), f[5] == 1});
    }
    return slots;
}

bool Left(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}
} // namespace

bool PlayHelperPuzzleUntil(IGameController& game, std::string* why, const std::function<bool(const TSolverAnswer&)>& enough)
{
    const int played = game.State().Int("played");
    for (int move = 0; move < 200; ++move) {
        TSolverAnswer tray;
        const std::string step = "the helper puzzle at rest (move " + std::to_string(move + 1) + ")";
        if (!game.WaitUntil(step, [&] {
                if (Left(game, played))
                    return true;
                tray = game.Ask("helperpuzzle");
                if (tray.Int("solved") == 1 || (enough && enough(tray)))
                    return true;
                // At rest, or a piece carried and nothing else moving.
                return tray.Int("open") == 1 && (tray.Int("busy") == 0 || tray.Text("held") != "-");
            })) {
            *why = game.Failure(step) + " (tray: busy=" + tray.Text("busy") + " held=" + tray.Text("held") + ")";
            return false;
        }
        if (Left(game, played) || tray.Int("solved") == 1 || (enough && enough(tray)))
            return true;
        const int placed = tray.Int("placed");
        const std::vector<int> held = AnswerInts(tray.Text("held"), ':');
        std::string what;
        if (held.size() == 3) {
            what = "the carried piece " + std::to_string(held[0]) + " dropped";
            game.MoveTo(static_cast<float>(held[1]), static_cast<float>(held[2]));
            game.Settle();
            game.Click(static_cast<float>(held[1]), static_cast<float>(held[2]));
        } else {
            const std::vector<TSlot> slots = Slots(tray);
            const TSlot* next = nullptr;
            for (const TSlot& slot : slots)
                if (!next && slot.reachable && slot.id >= 0)
                    next = &slot;
            if (!next) {
                *why = game.Failure("a piece in reach in the tray") + " (" + std::to_string(slots.size()) + " slots)";
                return false;
            }
            what = "piece " + std::to_string(next->id) + " placed";
            // Taken by a click, carried without the button, dropped by the next click.
            game.Click(next->x, next->y);
            game.MoveTo(next->tx, next->ty);
            game.Settle();
            game.Click(next->tx, next->ty);
        }
        // Placed, or (a save put it back, a click went astray) back in the tray to try again.
        if (!game.WaitUntil(what, [&] {
                if (Left(game, played))
                    return true;
                const TSolverAnswer now = game.Ask("helperpuzzle");
                return now.Int("placed") > placed || now.Int("solved") == 1 || now.Text("held") == "-";
            })) {
            *why = game.Failure(what);
            return false;
        }
    }
    *why = game.Failure("the helper puzzle solved within 200 moves");
    return false;
}

bool SolveHelperPuzzle(IGameController& game, std::string* why)
{
    return PlayHelperPuzzleUntil(game, why, nullptr);
}
