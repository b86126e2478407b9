#include "support/MosaicLockSolvers.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mosaic_lock_solvers {
namespace {

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }

// --- The mosaic.

struct TMosaicPiece
{
    int index = -1;
    TPoint click;
    TPoint at;
    TPoint need;
    int milliradians = 0;
    int angles = 0;
    int look = 0;
    bool InPlace() const { return milliradians == 0 && at.x == need.x && at.y == need.y; }
};

struct TMosaic
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool busy = false;
    int phase = 0;
    int carried = -1;
    std::vector<TMosaicPiece> pieces;
};

TMosaic ReadMosaic(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("placing");
    TMosaic m;
    m.open = answer.Int("open") == 1;
    m.ready = answer.Int("ready") == 1;
    m.solved = answer.Int("solved") == 1;
    m.busy = answer.Int("busy") == 1;
    m.phase = answer.Int("phase");
    m.carried = answer.Has("carried") ? answer.Int("carried") : -1;
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() != 13)
            continue;
        TMosaicPiece p;
        p.index = std::atoi(f[0].c_str());
        p.click = {AnswerNumber(f[1]), AnswerNumber(f[2])};
        p.at = {AnswerNumber(f[3]), AnswerNumber(f[4])};
        p.need = {AnswerNumber(f[5]), AnswerNumber(f[6])};
        p.milliradians = std::atoi(f[9].c_str());
        p.angles = std::atoi(f[10].c_str());
        p.look = std::atoi(f[12].c_str());
        m.pieces.push_back(p);
    }
    return m;
}

// Waits until the played game has ended or its answer, read by `read`, holds `done`.
template <class T>
bool WaitOn(IGameController& game, int played, T (*read)(IGameController&), const std::string& step,
            const std::function<bool(const T&)>& done, std::string* why)
{
    return WaitFor(game, step, [&] { return GameEnded(game, played) || done(read(game)); }, why);
}

} // namespace
} // namespace mosaic_lock_solvers

bool SolveMosaic(IGameController& game, std::string* why)
{
    using namespace mosaic_lock_solvers;
    const int played = game.State().Int("played");
    const auto wait = [&](const std::string& step, const std::function<bool(const TMosaic&)>& done) {
        return WaitOn(game, played, ReadMosaic, step, done, why);
    };
    const auto rest = [&] {
        return wait("the mosaic taking a press", [](const TMosaic& m) {
            return m.solved || m.phase == 10 || (m.open && m.ready && !m.busy && m.phase == 0);
        });
    };
    const auto move = [&]() -> std::optional<bool> {
        const TMosaic m = ReadMosaic(game);
        if (m.solved || GameEnded(game, played))
            return true;
        if (m.phase == 10)
            return wait("the mosaic won", [](const TMosaic& b) { return b.solved; });
        const TMosaicPiece* piece = nullptr;
        for (const TMosaicPiece& p : m.pieces)
            if (!p.InPlace() && (p.milliradians == 0 || p.angles != 0)) {
                piece = &p;
                break;
            }
        if (!piece) {
            *why = game.Failure("a piece of the mosaic that can be placed");
            return false;
        }
        const int index = piece->index;
        game.Click(piece->click.x, piece->click.y);
        if (!wait("the mosaic's piece " + std::to_string(index) + " picked up",
                  [&](const TMosaic& b) { return b.carried == index; }))
            return false;
        // Turned: a press where it was picked up turns it; else it is put down on its place.
        const TPoint to = piece->milliradians != 0 ? piece->click : piece->need + (piece->click - piece->at);
        game.Click(to.x, to.y);
        if (!wait("the mosaic's piece " + std::to_string(index) + " put down",
                  [](const TMosaic& b) { return b.carried < 0 || b.phase != 1; }))
            return false;
        return std::nullopt;
    };
    return PlayMoves(game, played, "mosaic", 64, "presses", why, rest, move);
}
