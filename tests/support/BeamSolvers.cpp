#include "support/BeamSolvers.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace beam_solvers {
namespace {

constexpr int kGridIdle = 0;
constexpr int kGridDragging = 1;
constexpr int kSplitter = 60;
constexpr int kMirror = 70;
// Moves of the plan at most: a drag or a click each, and the shots.
constexpr int kMostMoves = 200;

struct TGridPiece
{
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int eighths = 0;
    float needX = 0.0f;
    float needY = 0.0f;
    int needEighths = 0;

    bool Placed() const { return std::fabs(x - needX) < 0.5f && std::fabs(y - needY) < 0.5f; }
};

struct TGrid
{
    bool open = false;
    int phase = 0;
    float buttonX = 0.0f;
    float buttonY = 0.0f;
    std::vector<TGridPiece> pieces;
};

TGrid ReadGrid(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("beams");
    TGrid grid;
    grid.open = answer.Int("open") == 1;
    grid.phase = answer.Int("phase");
    const std::vector<std::string> button = SplitAnswerField(answer.Text("button"), ',');
    if (button.size() >= 2) {
        grid.buttonX = AnswerNumber(button[0]);
        grid.buttonY = AnswerNumber(button[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 10)
            continue;
        TGridPiece p;
        p.mutex = std::atoi(f[2].c_str());
        if (p.mutex != kSplitter && p.mutex != kMirror)
            continue;
        p.x = AnswerNumber(f[3]);
        p.y = AnswerNumber(f[4]);
        p.eighths = std::atoi(f[5].c_str());
        p.needX = AnswerNumber(f[7]);
        p.needY = AnswerNumber(f[8]);
        p.needEighths = ((std::atoi(f[9].c_str()) % 8) + 8) % 8;
        grid.pieces.push_back(p);
    }
    return grid;
}

struct TBeamMirror
{
    float x = 0.0f;
    float y = 0.0f;
    int mirrorClass = 0;
    int need = 0;
};

struct TMirrorBeam
{
    bool open = false;
    int direction = -1;
    bool emitter = false;
    std::vector<TBeamMirror> mirrors;

    // A beam stopped by a Reset stands until a mirror is clicked.
    bool Standing() const { return direction < 0 && emitter; }
};

TMirrorBeam ReadMirrorBeam(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("mirror_beam");
    TMirrorBeam beam;
    beam.open = answer.Int("open") == 1;
    beam.direction = answer.Int("direction");
    beam.emitter = answer.Int("emitter") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 6)
            continue;
        TBeamMirror m;
        m.x = AnswerNumber(f[1]);
        m.y = AnswerNumber(f[2]);
        m.mirrorClass = std::atoi(f[4].c_str());
        m.need = std::atoi(f[5].c_str());
        beam.mirrors.push_back(m);
    }
    return beam;
}

// OK of a dialog of the play screen, when it takes a click now.
bool CloseScreenDialog(IGameController& game, const std::string& name)
{
    const TSolverAnswer at = game.Ask("control", name + "/button_ok");
    if (at.Int("hit") != 1)
        return false;
    game.Click(static_cast<float>(at.Int("sx")), static_cast<float>(at.Int("sy")));
    return true;
}

} // namespace
} // namespace beam_solvers

// The beam grid (type 85): every mirror and splitter dragged onto the cell its plan names and
// clicked round to its planned turn, then the fire button pressed; a failed shot's dialog is
// closed and the board waited for.
bool SolveBeamGrid(IGameController& game, std::string* why)
{
    using namespace beam_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < kMostMoves; ++move) {
        if (!WaitFor(game, "the beam grid taking input", [&] {
                if (GameEnded(game, played))
                    return true;
                CloseScreenDialog(game, "WrongDialog");
                const TGrid grid = ReadGrid(game);
                return grid.open && (grid.phase == kGridIdle || grid.phase == kGridDragging);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TGrid grid = ReadGrid(game);
        if (grid.phase == kGridDragging) {
            game.Button(false);
            game.Settle();
            continue;
        }
        bool moved = false;
        for (const TGridPiece& p : grid.pieces) {
            if (!p.Placed()) {
                game.Drag(p.x, p.y, p.needX, p.needY);
                moved = true;
            } else if (p.eighths != p.needEighths) {
                game.Click(p.x, p.y);
                moved = true;
            }
            if (moved)
                break;
        }
        if (!moved)
            game.Click(grid.buttonX, grid.buttonY);
        game.Settle();
    }
    if (GameEnded(game, played))
        return true;
    *why = "the beam grid was not won within " + std::to_string(kMostMoves) + " moves";
    return false;
}

// The mirror beam (type 75): every mirror clicked round to the class its plan names, then the
// beam waited for; a beam that stands (after a Reset) is sent again by half a turn of a mirror,
// which keeps its class.
bool SolveMirrorBeam(IGameController& game, std::string* why)
{
    using namespace beam_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < kMostMoves; ++move) {
        if (!WaitFor(game, "the mirror beam taking input",
                     [&] { return GameEnded(game, played) || ReadMirrorBeam(game).open; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TMirrorBeam beam = ReadMirrorBeam(game);
        if (beam.mirrors.empty()) {
            *why = "the mirror beam has no mirror";
            return false;
        }
        bool clicked = false;
        for (const TBeamMirror& m : beam.mirrors)
            if (m.mirrorClass != m.need) {
                game.Click(m.x, m.y);
                clicked = true;
                break;
            }
        if (clicked) {
            game.Settle();
            continue;
        }
        if (beam.Standing()) {
            for (int k = 0; k < 4; ++k)
                game.Click(beam.mirrors.front().x, beam.mirrors.front().y);
            game.Settle();
            continue;
        }
        if (!WaitFor(game, "the beam reaching the target", [&] {
                return GameEnded(game, played) || ReadMirrorBeam(game).Standing();
            }, why))
            return false;
    }
    if (GameEnded(game, played))
        return true;
    *why = "the mirror beam was not won within " + std::to_string(kMostMoves) + " moves";
    return false;
}
