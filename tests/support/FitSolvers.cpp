#include "support/FitSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fit_solvers {
namespace {

constexpr int kWon = 10;

struct TKnob
{
    float x = 0.0f;
    float y = 0.0f;
    int kind = 0;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct TPiece
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    bool locked = false;
    float tx = 0.0f;
    float ty = 0.0f;
    float values[4] = {1.0f, 0.0f, 1.0f, 1.0f}; // zoom, turn, stretch x, stretch y
    float ranges[4][2] = {};
    float turn = 0.0f;
    float sx = 1.0f;
    float sy = 1.0f;
    float tolTurn = 0.0f;
    float tolSx = 0.0f;
    float tolSy = 0.0f;
};

struct TFit
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int selected = -1;
    std::vector<TKnob> knobs;
    std::vector<TPiece> pieces;
};

TFit Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("fit");
    TFit fit;
    fit.open = answer.Int("open") == 1;
    fit.solved = answer.Int("solved") == 1;
    fit.phase = answer.Int("phase");
    fit.selected = answer.Int("selected");
    for (int i = 0; i < answer.Int("knobs"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("k", i)), ',');
        if (f.size() >= 6)
            fit.knobs.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()), AnswerNumber(f[4]),
                                 AnswerNumber(f[5])});
    }
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 27)
            continue;
        TPiece p;
        p.index = std::atoi(f[0].c_str());
        p.x = AnswerNumber(f[1]);
        p.y = AnswerNumber(f[2]);
        p.locked = f[3] == "1";
        p.tx = AnswerNumber(f[5]);
        p.ty = AnswerNumber(f[6]);
        for (int k = 0; k < 4; ++k) {
            p.values[k] = AnswerNumber(f[7 + static_cast<size_t>(k)]);
            p.ranges[k][0] = AnswerNumber(f[11 + 2 * static_cast<size_t>(k)]);
            p.ranges[k][1] = AnswerNumber(f[12 + 2 * static_cast<size_t>(k)]);
        }
        p.turn = AnswerNumber(f[19]);
        p.sx = AnswerNumber(f[20]);
        p.sy = AnswerNumber(f[21]);
        p.tolTurn = AnswerNumber(f[24]);
        p.tolSx = AnswerNumber(f[25]);
        p.tolSy = AnswerNumber(f[26]);
        fit.pieces.push_back(p);
    }
    return fit;
}

bool Within(float v, const float range[2])
{
    return v >= std::min(range[0], range[1]) && v <= std::max(range[0], range[1]);
}

// The values the piece's sliders should show: zoom 1 where its slider reaches it, the target
// turn a whole turn either way as the slider reaches it, the stretches that make the target
// scales at the zoom the piece has now. Each with how far from it the piece may stay.
void Wanted(const TPiece& p, float wanted[4], float near[4])
{
    wanted[0] = Within(1.0f, p.ranges[0]) ? 1.0f : (p.ranges[0][0] + p.ranges[0][1]) / 2.0f;
    wanted[1] = p.turn;
    for (const float turn : {p.turn, p.turn - 360.0f, p.turn + 360.0f})
        if (Within(turn, p.ranges[1])) {
            wanted[1] = turn;
            break;
        }
    const float zoom = std::fabs(p.values[0]) > 1e-3f ? p.values[0] : 1.0f;
    wanted[2] = p.sx / zoom;
    wanted[3] = p.sy / zoom;
    near[0] = 0.01f;
    near[1] = p.tolTurn / 2.0f;
    near[2] = p.tolSx / (2.0f * std::fabs(zoom));
    near[3] = p.tolSy / (2.0f * std::fabs(zoom));
}

const TKnob* KnobOf(const TFit& fit, int kind)
{
    for (const TKnob& k : fit.knobs)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

} // namespace
} // namespace fit_solvers

namespace fit_solvers {
namespace {

int LockedCount(const TFit& fit)
{
    int locked = 0;
    for (const TPiece& p : fit.pieces)
        locked += p.locked ? 1 : 0;
    return locked;
}

// Plays the fitted pictures until `done` holds of the board after a drag (or the game ends).
bool PlayFit(IGameController& game, std::string* why, const std::function<bool(const TFit&)>& done)
{
    const int played = game.State().Int("played");
    const auto rest = [&] {
        return WaitFor(
            game, "the fitted pictures taking a drag",
            [&] {
                const TFit fit = Read(game);
                return fit.solved || fit.phase == kWon || (fit.open && fit.phase == 0);
            },
            why);
    };
    const auto move = [&]() -> std::optional<bool> {
        const TFit fit = Read(game);
        if (fit.solved || fit.phase == kWon)
            return WaitFor(game, "the fitted pictures' end", [&] { return GameEnded(game, played); }, why);
        if (done(fit))
            return true;
        const TPiece* piece = nullptr;
        for (const TPiece& p : fit.pieces)
            if (fit.selected >= 0 ? p.index == fit.selected : !p.locked) {
                piece = &p;
                break;
            }
        if (!piece) {
            *why = game.Failure("a piece to fit");
            return false;
        }
        if (fit.selected >= 0) {
            float wanted[4];
            float near[4];
            Wanted(*piece, wanted, near);
            for (int k = 0; k < 4; ++k) {
                const TKnob* knob = KnobOf(fit, 12 + k);
                const float a = piece->ranges[k][0];
                const float b = piece->ranges[k][1];
                if (!knob || a == b || std::fabs(piece->values[k] - wanted[k]) <= near[k])
                    continue;
                const float y = knob->top + (wanted[k] - a) / (b - a) * (knob->bottom - knob->top);
                game.Drag(knob->x, knob->y, knob->x, y);
                return std::nullopt;
            }
        }
        game.Drag(piece->x, piece->y, piece->tx, piece->ty);
        return std::nullopt;
    };
    return PlayMoves(game, played, "fitted pictures", 80, "drags", why, rest, move);
}

} // namespace
} // namespace fit_solvers

// The fitted pictures (type 118): with no piece selected the first piece not locked is dragged
// by its middle onto its target (inside the working area, where the drop selects it); then the
// knob of the first value off by more than half its tolerance is dragged to the height that
// shows it (zoom, turn, stretch x, stretch y in turn), until a release locks the piece. A
// selected piece whose values all hold is dragged onto its target again.
bool SolveFitPictures(IGameController& game, std::string* why)
{
    return fit_solvers::PlayFit(game, why, [](const fit_solvers::TFit&) { return false; });
}

bool FitNextPicture(IGameController& game, std::string* why)
{
    using namespace fit_solvers;
    const int before = LockedCount(Read(game));
    return PlayFit(game, why, [before](const TFit& fit) { return LockedCount(fit) > before; });
}
