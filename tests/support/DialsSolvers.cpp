#include "support/DialsSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace dials_solvers {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegree = kPi / 180.0f;

float Wrap(float a)
{
    a = std::fmod(a, 2.0f * kPi);
    return a < 0.0f ? a + 2.0f * kPi : a;
}

float Apart(float a, float b)
{
    const float d = Wrap(a - b);
    return d > kPi ? 2.0f * kPi - d : d;
}

// The dial maze (type 206) as the "dialmaze" answer tells it.
struct TMaze
{
    int state = 0;
    bool open = false;
    bool playable = false;
    int stage = 0;
    int ring = 0;
    float cx = 0.0f, cy = 0.0f, angle = 0.0f;
    float pegX = 0.0f, pegY = 0.0f;
    std::vector<std::string> free;     // by ring from 1: 72 marks, one each 5 degrees
    std::vector<float> beads;          // by ring from 1: the catching bead's angle, NaN for none
};

TMaze ReadMaze(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("dialmaze");
    TMaze maze;
    maze.state = answer.Int("state");
    maze.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    maze.playable = answer.Int("playable") == 1;
    maze.stage = answer.Int("stage");
    maze.ring = answer.Int("ring");
    const std::vector<std::string> dial = SplitAnswerField(answer.Text("dial"), ',');
    if (dial.size() >= 3) {
        maze.cx = AnswerNumber(dial[0]);
        maze.cy = AnswerNumber(dial[1]);
        maze.angle = AnswerNumber(dial[2]) / 1000.0f;
    }
    const std::vector<std::string> peg = SplitAnswerField(answer.Text("peg"), ',');
    if (peg.size() >= 2) {
        maze.pegX = AnswerNumber(peg[0]);
        maze.pegY = AnswerNumber(peg[1]);
    }
    for (int k = 0; k < answer.Int("rings"); ++k) {
        maze.free.push_back(answer.Text(AnswerKey("free", k)));
        const std::string bead = answer.Text(AnswerKey("o", k));
        maze.beads.push_back(bead == "-" ? std::nanf("") : AnswerNumber(bead) / 1000.0f);
    }
    return maze;
}

// The peg on `ring` (from 1) at that angle lies off the walls, with a mark's margin each way.
bool IsFree(const TMaze& maze, int ring, float angle)
{
    if (ring < 1 || static_cast<size_t>(ring) > maze.free.size())
        return true;
    const std::string& marks = maze.free[static_cast<size_t>(ring - 1)];
    if (marks.size() != 72)
        return true;
    const int at = static_cast<int>(std::lround(Wrap(angle) / (5.0f * kDegree)));
    for (int d = -1; d <= 1; ++d)
        if (marks[static_cast<size_t>(((at + d) % 72 + 72) % 72)] != '1')
            return false;
    return true;
}

// The middle of the longest run of free marks of the ring.
float MiddleOfOpening(const TMaze& maze, int ring)
{
    const std::string& marks = maze.free[static_cast<size_t>(ring - 1)];
    int bestStart = 0;
    int bestLength = 0;
    for (int start = 0; start < 72; ++start) {
        if (marks[static_cast<size_t>(start)] != '1' || marks[static_cast<size_t>((start + 71) % 72)] == '1')
            continue;
        int length = 0;
        while (length < 72 && marks[static_cast<size_t>((start + length) % 72)] == '1')
            ++length;
        if (length > bestLength) {
            bestLength = length;
            bestStart = start;
        }
    }
    return Wrap((static_cast<float>(bestStart) + static_cast<float>(bestLength - 1) / 2.0f) * 5.0f * kDegree);
}

// The bead of `ring` stands at least `margin` from the angle (true without one).
bool BeadClear(const TMaze& maze, int ring, float angle, float margin)
{
    if (ring < 1 || static_cast<size_t>(ring) > maze.beads.size())
        return true;
    const float bead = maze.beads[static_cast<size_t>(ring - 1)];
    return std::isnan(bead) || Apart(bead, angle) >= margin;
}

} // namespace
} // namespace dials_solvers

// The dial maze (type 206): each drag grabs the dial on the peg's ray (at the peg, or 45 pixels
// from the centre for the inner grooves), turns it by the pointer round the centre in steps of
// at most 30 degrees to the middle of the next groove's opening where that groove bars the peg,
// then moves the pointer 42 pixels toward the centre, a groove in; each move waits until the
// beads of the grooves it touches stand well away. A catch starts the stage again.
bool SolveRotationAround11(IGameController& game, std::string* why)
{
    using namespace dials_solvers;
    const int played = game.State().Int("played");
    constexpr float kMargin = 50.0f * kDegree;
    const auto idle = [&] {
        const TMaze maze = ReadMaze(game);
        return maze.open && maze.state == 0;
    };
    for (int move = 0; move < 400; ++move) {
        if (!WaitFor(game, "the dial taking a grab", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        TMaze maze = ReadMaze(game);
        if (!maze.playable) {
            *why = "the dial maze has no dial or blockers to play";
            return false;
        }
        // The groove's turn, and a wait until the beads of this groove and the next stand clear
        // of where the peg is and goes.
        const int ring = maze.ring;
        float target = maze.angle;
        const auto clear = [&] {
            maze = ReadMaze(game);
            target = maze.angle;
            if (maze.ring < 6 && !IsFree(maze, maze.ring + 1, maze.angle))
                target = MiddleOfOpening(maze, maze.ring + 1);
            return maze.state != 0 || (BeadClear(maze, maze.ring, maze.angle, kMargin) &&
                                       BeadClear(maze, maze.ring, target, kMargin) &&
                                       BeadClear(maze, maze.ring + 1, target, kMargin));
        };
        if (!WaitFor(game, "the beads by groove " + std::to_string(ring) + " clear",
                     [&] { return GameEnded(game, played) || clear(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        if (maze.state != 0)
            continue;
        const float grab = std::max(std::hypot(maze.pegX - maze.cx, maze.pegY - maze.cy), 45.0f);
        // The peg's direction from the centre at a dial angle.
        const auto at = [&](float angle, float radius) {
            game.MoveTo(maze.cx - std::sin(angle) * radius, maze.cy + std::cos(angle) * radius);
            game.Settle();
        };
        at(maze.angle, grab);
        game.Button(true);
        game.Settle();
        float turn = Wrap(target - maze.angle);
        if (turn > kPi)
            turn -= 2.0f * kPi;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / (30.0f * kDegree))));
        if (std::fabs(turn) > 0.001f)
            for (int i = 1; i <= steps; ++i)
                at(maze.angle + turn * static_cast<float>(i) / static_cast<float>(steps), grab);
        for (int i = 1; i <= 3; ++i)
            at(target, grab - 14.0f * static_cast<float>(i));
        game.Button(false);
        game.Settle();
    }
    return WaitFor(game, "the dial maze won", [&] { return GameEnded(game, played); }, why);
}

namespace dials_solvers {
namespace {

// The crank and wheels (type 212) as the "crank" answer tells it.
struct TCrank
{
    int state = 0;
    bool open = false;
    float crankX = -1.0f, crankY = -1.0f, checkX = -1.0f, checkY = -1.0f;
    float tolerance = 0.0f;
    struct TPiece
    {
        float angle = 0.0f;
        float goal = 0.0f;
        float rate = 0.0f;
    };
    std::vector<TPiece> pieces;
};

TCrank ReadCrank(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("crank");
    TCrank crank;
    crank.state = answer.Int("state");
    crank.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    const auto point = [&](const char* key, float& x, float& y) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(key), ',');
        if (f.size() >= 2) {
            x = AnswerNumber(f[0]);
            y = AnswerNumber(f[1]);
        }
    };
    point("crank", crank.crankX, crank.crankY);
    point("check", crank.checkX, crank.checkY);
    crank.tolerance = static_cast<float>(answer.Int("tolerance")) / 1000.0f;
    for (int i = 0; i < answer.Int("tested"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("t", i)), ',');
        if (f.size() >= 4)
            crank.pieces.push_back({AnswerNumber(f[1]) / 1000.0f, AnswerNumber(f[2]) / 1000.0f, AnswerNumber(f[3]) / 1000.0f});
    }
    return crank;
}

// The pieces stand within `share` of the tolerance of their goals after `t` more seconds of
// cranking (the test takes no wrap of the difference).
bool AlignedAfter(const TCrank& crank, float t, float share)
{
    for (const TCrank::TPiece& p : crank.pieces)
        if (std::fabs(Wrap(p.angle + p.rate * t) - p.goal) > crank.tolerance * share)
            return false;
    return true;
}

// The seconds of cranking until the pieces are first aligned (a hundredth's steps, at most ten
// minutes); negative when never.
float SecondsToAlign(const TCrank& crank)
{
    for (int k = 0; k < 60000; ++k)
        if (AlignedAfter(crank, static_cast<float>(k) * 0.01f, 0.5f))
            return static_cast<float>(k) * 0.01f;
    return -1.0f;
}

} // namespace
} // namespace dials_solvers

// The crank and wheels (type 212): the crank held down until the pieces are a quarter second
// from their goals, then tapped a few frames at a time until they stand within half the
// tolerance, and the check button pressed. A tap that overshoots cranks on to the next time.
bool SolveRotationAround12(IGameController& game, std::string* why)
{
    using namespace dials_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 200; ++move) {
        if (!WaitFor(game, "the crank taking a press", [&] {
                if (GameEnded(game, played))
                    return true;
                const TCrank c = ReadCrank(game);
                return c.open && c.state == 0;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        TCrank crank = ReadCrank(game);
        if (crank.crankX < 0.0f || crank.checkX < 0.0f) {
            *why = "the crank and wheels have no crank or check button";
            return false;
        }
        if (AlignedAfter(crank, 0.0f, 0.5f)) {
            game.Click(crank.checkX, crank.checkY);
            if (!WaitFor(game, "the check taken", [&] { return GameEnded(game, played) || ReadCrank(game).state != 0; }, why))
                return false;
            continue;
        }
        const float left = SecondsToAlign(crank);
        if (left < 0.0f) {
            *why = "the crank and wheels never stand at their goals together";
            return false;
        }
        game.MoveTo(crank.crankX, crank.crankY);
        game.Settle();
        game.Button(true);
        if (left > 0.25f) {
            if (!WaitFor(game, "the wheels cranked near their goals", [&] {
                    const float now = SecondsToAlign(ReadCrank(game));
                    return GameEnded(game, played) || (now >= 0.0f && now <= 0.25f);
                }, why))
                return false;
        } else
            game.Settle();
        game.Button(false);
        game.Settle();
    }
    return WaitFor(game, "the crank and wheels won", [&] { return GameEnded(game, played); }, why);
}
