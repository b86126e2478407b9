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

namespace dials_solvers {
namespace {

// The gear train (type 216) as the "gears" answer tells it.
struct TTrain
{
    int state = 0;
    bool open = false;
    bool playable = false;
    float tolerance = 0.0f;
    struct TGear
    {
        int id = 0;
        float x = 0.0f, y = 0.0f, radius = 0.0f, angle = 0.0f;
    };
    struct TPiece
    {
        int gear = 0;
        float rotate = 0.0f;
        int paint = 0;
    };
    struct TSign
    {
        int paint = 0;
        bool shown = false;
        float x = 0.0f, y = 0.0f, reference = 0.0f;
    };
    std::vector<TGear> gears;
    std::vector<TPiece> pieces;
    std::vector<TSign> signs;
};

TTrain ReadTrain(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("gears");
    TTrain train;
    train.state = answer.Int("state");
    train.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    train.playable = answer.Int("playable") == 1;
    train.tolerance = static_cast<float>(answer.Int("tolerance")) / 1000.0f;
    for (int i = 0; i < answer.Int("gears"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("g", i)), ',');
        if (f.size() >= 5)
            train.gears.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                   AnswerNumber(f[4]) / 1000.0f});
    }
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 3)
            train.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]) / 1000.0f, std::atoi(f[2].c_str())});
    }
    for (int i = 0; i < answer.Int("signs"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("s", i)), ',');
        if (f.size() >= 5)
            train.signs.push_back({std::atoi(f[0].c_str()), f[1] == "1", AnswerNumber(f[2]), AnswerNumber(f[3]),
                                   AnswerNumber(f[4]) / 1000.0f});
    }
    return train;
}

// The signed turn the shorter way from one angle to another.
float TurnBetween(float from, float to)
{
    float d = Wrap(to - from);
    return d > kPi ? d - 2.0f * kPi : d;
}

std::vector<float> Solve(const float m[3][3], const std::vector<int>& involved, const float want[3]);

// How far each gear (102, 103, 104) is to be dragged, each drag turning the others by the
// train's ratios, so that the group's pieces stand at its first element's angle: only the gears
// carrying the group's pieces are dragged (the others' angles do not matter).
std::vector<float> DragsFor(const TTrain& train, const TTrain::TSign& sign)
{
    // A drag of gear k by x turns gear r by x times m[r][k].
    const float m[3][3] = {{1.0f, -0.5f, 0.0f}, {-1.0f / 3.0f, 1.0f, -2.0f}, {-1.5f, -5.0f / 3.0f, 1.0f}};
    float want[3] = {0.0f, 0.0f, 0.0f};
    std::vector<int> involved;
    for (const TTrain::TPiece& p : train.pieces) {
        if (p.paint != sign.paint)
            continue;
        for (const TTrain::TGear& g : train.gears)
            if (g.id == p.gear && g.id >= 102 && g.id <= 104) {
                want[g.id - 102] = TurnBetween(p.rotate + g.angle, sign.reference);
                if (std::find(involved.begin(), involved.end(), g.id - 102) == involved.end())
                    involved.push_back(g.id - 102);
            }
    }
    // Gaussian elimination over the gears involved, each goal taken a whole turn either way
    // too: the plan whose drags are the shortest in all.
    const size_t n = involved.size();
    std::vector<float> best(3, 0.0f);
    float bestLength = -1.0f;
    int combos = 1;
    for (size_t i = 0; i < n; ++i)
        combos *= 3;
    for (int combo = 0; combo < combos; ++combo) {
        float shifted[3] = {want[0], want[1], want[2]};
        int rest = combo;
        for (size_t i = 0; i < n; ++i) {
            shifted[involved[i]] += static_cast<float>(rest % 3 - 1) * 2.0f * kPi;
            rest /= 3;
        }
        const std::vector<float> drags = Solve(m, involved, shifted);
        const float length = std::fabs(drags[0]) + std::fabs(drags[1]) + std::fabs(drags[2]);
        if (bestLength < 0.0f || length < bestLength) {
            bestLength = length;
            best = drags;
        }
    }
    return best;
}

// The drags of the involved gears that turn them by `want`.
std::vector<float> Solve(const float m[3][3], const std::vector<int>& involved, const float want[3])
{
    const size_t n = involved.size();
    std::vector<std::vector<float>> a(n, std::vector<float>(n + 1, 0.0f));
    for (size_t r = 0; r < n; ++r) {
        for (size_t c = 0; c < n; ++c)
            a[r][c] = m[involved[r]][involved[c]];
        a[r][n] = want[involved[r]];
    }
    for (size_t c = 0; c < n; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        std::swap(a[c], a[pivot]);
        if (std::fabs(a[c][c]) < 1e-6f)
            continue;
        for (size_t r = 0; r < n; ++r)
            if (r != c) {
                const float f = a[r][c] / a[c][c];
                for (size_t k = c; k <= n; ++k)
                    a[r][k] -= f * a[c][k];
            }
    }
    std::vector<float> drags(3, 0.0f);
    for (size_t r = 0; r < n; ++r)
        if (std::fabs(a[r][r]) >= 1e-6f)
            drags[static_cast<size_t>(involved[r])] = a[r][n] / a[r][r];
    return drags;
}

} // namespace
} // namespace dials_solvers

// The gear train (type 216): for the first closed sign, the drags of the three gears that bring
// its group's pieces to the group's first element's angle (the train's ratios inverted), each
// made one after the other by a press on the gear's rim away from its pieces, the pointer out
// along its ray and round the centre in steps of at most 8 degrees; planned and made again until the group stands
// within half the tolerance, then a press on the sign, until every sign is open.
bool SolveRotationAround13(IGameController& game, std::string* why)
{
    using namespace dials_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 120; ++move) {
        if (!WaitFor(game, "the gears taking a press", [&] {
                if (GameEnded(game, played))
                    return true;
                const TTrain t = ReadTrain(game);
                return t.open && t.state == 0;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TTrain train = ReadTrain(game);
        if (!train.playable) {
            *why = "the gear train has no three gears to play";
            return false;
        }
        const auto sign = std::find_if(train.signs.begin(), train.signs.end(), [](const TTrain::TSign& s) { return s.shown; });
        if (sign == train.signs.end())
            break;
        const std::vector<float> drags = DragsFor(train, *sign);
        bool aligned = true;
        for (const TTrain::TPiece& p : train.pieces)
            if (p.paint == sign->paint)
                for (const TTrain::TGear& g : train.gears)
                    if (g.id == p.gear && std::fabs(TurnBetween(p.rotate + g.angle, sign->reference)) > train.tolerance * 0.5f)
                        aligned = false;
        if (aligned) {
            game.Click(sign->x, sign->y);
            game.Settle();
            continue;
        }
        for (const TTrain::TGear& planned : train.gears) {
            const float drag = drags[static_cast<size_t>(planned.id - 102)];
            // Turned from 120 pixels out (the pointer taken out along its ray once the gear is
            // held), where a pixel is half a degree; a drag under a pixel is not made.
            constexpr float kReach = 120.0f;
            if (std::fabs(drag) * kReach < 1.0f)
                continue;
            // The gear as it stands now, the drags before having turned it.
            TTrain::TGear g = planned;
            for (const TTrain::TGear& now : ReadTrain(game).gears)
                if (now.id == planned.id)
                    g = now;
            // The gear's rim where none of its pieces points (a direction clockwise from up).
            float grab = 0.0f;
            float best = -1.0f;
            for (int k = 0; k < 36; ++k) {
                const float dir = static_cast<float>(k) * 10.0f * kDegree;
                float nearest = 2.0f * kPi;
                for (const TTrain::TPiece& p : train.pieces)
                    if (p.gear == g.id)
                        nearest = std::min(nearest, Apart(dir, p.rotate + g.angle));
                if (nearest > best) {
                    best = nearest;
                    grab = dir;
                }
            }
            const auto at = [&](float dir, float radius) {
                game.MoveTo(g.x + std::sin(dir) * radius, g.y - std::cos(dir) * radius);
                game.Settle();
            };
            const float onGear = g.radius * 0.6f;
            at(grab, onGear);
            game.Button(true);
            game.Settle();
            for (int i = 1; i <= 3; ++i)
                at(grab, onGear + (kReach - onGear) * static_cast<float>(i) / 3.0f);
            const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(drag) / (8.0f * kDegree))));
            for (int i = 1; i <= steps; ++i)
                at(grab + drag * static_cast<float>(i) / static_cast<float>(steps), kReach);
            game.Button(false);
            game.Settle();
        }
    }
    return WaitFor(game, "the gear train won", [&] { return GameEnded(game, played); }, why);
}
