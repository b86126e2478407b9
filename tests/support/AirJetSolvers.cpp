/*
 * Plays the air jets by polling the game's "vents" answer and clicking one deflector at a time.
 * Every round reads a fresh answer, picks the first deflector off its place, carries it there and
 * looks again, so no plan is kept between rounds. The play count taken at the start tells each
 * wait whether this game has ended.
 */
#include "support/AirJetSolvers.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace air_jet_solvers {
namespace {

constexpr int kIdle = 0;
constexpr int kTurnLeft = 60;
constexpr int kTurnRight = 70;
// A deflector this near its place stays.
constexpr float kNear = 3.0f;

struct TPiece
{
    int index = -1;
    int mutex = 0;
    float x = 0.0f, y = 0.0f;
    float needX = 0.0f, needY = 0.0f;
};

// The defaults match no idle action and no held deflector, so an answer without these keys is not
// taken for one accepting clicks.
struct TVents
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int action = -1;
    int held = -1;
    std::vector<TPiece> pieces;
};

TVents Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("vents");
    TVents vents;
    vents.open = answer.Int("open") == 1;
    vents.ready = answer.Int("ready") == 1;
    vents.solved = answer.Int("solved") == 1;
    vents.action = answer.Has("action") ? answer.Int("action") : -1;
    vents.held = answer.Has("held") ? answer.Int("held") : -1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Short rows are dropped, so a piece is identified by its own index field and not by its
        // position in the vector.
        if (f.size() < 7)
            continue;
        vents.pieces.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                AnswerNumber(f[4]), AnswerNumber(f[5])});
    }
    return vents;
}

// The first deflector away from its place; null when every one stands on it.
const TPiece* NextToPlace(const TVents& vents)
{
    // The result points into the given TVents and is valid only while that lives. With a place at
    // (100, 100), a deflector at (102, 102) is about 2.8 away and stays, while one at (103, 101)
    // is about 3.2 away and is returned.
    for (const TPiece& p : vents.pieces)
        if ((p.mutex == kTurnLeft || p.mutex == kTurnRight) && std::hypot(p.x - p.needX, p.y - p.needY) > kNear)
            return &p;
    return nullptr;
}

} // namespace
} // namespace air_jet_solvers

// The air jets (type 88): each deflector away from its "need_position" is picked up by a click
// on it and put down by a click there; then the fans are left to spin until the win.
bool SolveAirJets(IGameController& game, std::string* why)
{
    using namespace air_jet_solvers;
    const int played = game.State().Int("played");
    for (int round = 0; round < 40; ++round) {
        if (!WaitFor(game, "the air jets taking clicks or won", [&] {
                if (GameEnded(game, played))
                    return true;
                const TVents vents = Read(game);
                // Also stops when nothing is left to carry, since the fans may then keep the game
                // from ever being idle again.
                return vents.solved || !NextToPlace(vents) || (vents.open && vents.ready && vents.action == kIdle);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TVents vents = Read(game);
        const TPiece* piece = NextToPlace(vents);
        if (vents.solved || !piece)
            return WaitFor(game, "the air jets' fans all spinning", [&] { return GameEnded(game, played); }, why);
        const TPiece target = *piece;
        game.Click(target.x, target.y);
        if (!WaitFor(game, "the air jets' deflector " + std::to_string(target.index) + " picked up", [&] {
                return GameEnded(game, played) || Read(game).held == target.index;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        game.Click(target.needX, target.needY);
        if (!WaitFor(game, "the air jets' deflector " + std::to_string(target.index) + " put down", [&] {
                // Only the empty hand is awaited here. A deflector that landed too far off is
                // found again by the next round, which uses up one of the 40.
                return GameEnded(game, played) || Read(game).held == -1;
            }, why))
            return false;
    }
    *why = game.Failure("the air jets' deflectors on their places within 40 carries");
    return false;
}
