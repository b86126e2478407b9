// What the solvers of the boards of two wheels share, each wheel turned a quarter a click and
// their pieces meeting at one angle: the words both answers hold, the search over the sixteen
// quarter positions and the loop of clicks on the wheels' hubs.
#pragma once

#include "support/GameSolvers.h"

#include <cstddef>
#include <functional>
#include <string>

// The play's state (0 at rest), open (and ready), whether there are wheels to play, and the
// wheels' hubs.
struct TQuarterWheels
{
    int state = 0;
    bool open = false;
    bool playable = false;
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
};

// The hubs are the fields after the first of "a" and "b".
void ReadQuarterWheels(const TSolverAnswer& answer, TQuarterWheels& board);
// The point of fields `from` and `from + 1` under `key`; x and y stay as they are without them.
void AnswerPoint(const TSolverAnswer& answer, const char* key, size_t from, float& x, float& y);

// The clicks ('A' or 'B') of the shortest run over the quarters each wheel has gone (0 to 3) to
// the first position `meets` takes (the start too); `click(wheel, a, b)` turns the quarters as a
// click on that wheel does. False when none does.
bool PlanQuarterClicks(const std::function<void(char wheel, int& a, int& b)>& click,
                       const std::function<bool(int a, int b)>& meets, std::string* clicks);

// The names of the loop's steps, as its failures tell them.
struct TQuarterWheelsSteps
{
    std::string taking;     // the board at rest
    std::string unplayable; // the failure where the board has no wheels
    std::string pressed;    // what `press` starts
    std::string won;
};

// Until `plan` finds no clicks (false): waits for the board at rest, then clicks the hub of the
// plan's first wheel and waits for it to turn; where the plan holds no clicks `press` is made
// instead and waited for. Then waits for the win.
// The looks between two clicks on a hub that does not turn.
constexpr int kPokesPerClick = 8;

template <class TBoard>
bool PlayQuarterWheels(IGameController& game, const TQuarterWheelsSteps& steps, int most,
                       const std::function<TBoard()>& read,
                       const std::function<bool(const TBoard&, std::string* clicks)>& plan,
                       const std::function<void(const TBoard&)>& press, std::string* why)
{
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TBoard board = read();
        return board.open && board.state == 0;
    };
    const auto turning = [&] { return GameEnded(game, played) || read().state != 0; };
    for (int move = 0; move < most; ++move) {
        if (!WaitFor(game, steps.taking, [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TBoard board = read();
        if (!board.playable) {
            *why = steps.unplayable;
            return false;
        }
        std::string clicks;
        if (!plan(board, &clicks))
            break;
        if (clicks.empty()) {
            if (!press)
                break;
            press(board);
            if (!WaitFor(game, steps.pressed, turning, why))
                return false;
            continue;
        }
        const bool onA = clicks.front() == 'A';
        const auto hub = [&] { game.Click(onA ? board.ax : board.bx, onA ? board.ay : board.by); };
        hub();
        // A click the program did not take (a slow frame) is made again now and then; one
        // taken late turns the wheel once more, which the next plan reads.
        int pokes = 0;
        if (!WaitFor(game, std::string("wheel ") + clicks.front() + " turning", turning,
                     [&] {
                         if (++pokes % kPokesPerClick == 0)
                             hub();
                     },
                     why))
            return false;
    }
    return WaitFor(game, steps.won, [&] { return GameEnded(game, played); }, why);
}
