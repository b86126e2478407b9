#include "support/DiscsSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace discs_solvers {
namespace {

constexpr float kPi = 3.14159265f;

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

float Distance(const TPoint& a, const TPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The point turned about the centre by `radians` (clockwise on the screen for a positive turn).
TPoint Turned(const TPoint& p, const TPoint& centre, float radians)
{
    const float dx = p.x - centre.x;
    const float dy = p.y - centre.y;
    return {centre.x + dx * std::cos(radians) - dy * std::sin(radians), centre.y + dx * std::sin(radians) + dy * std::cos(radians)};
}

// A disc of the ring (type 112) as the "ringdiscs" answer tells it.
struct TRingDisc
{
    int index = -1;
    int mutex = 0;
    TPoint at;
    TPoint click;
    float step = 0.0f; // degrees a click
    float radius = 0.0f;
    int need = 0;
    std::vector<int> partners; // "mutex" values
};

struct TRingPiece
{
    int index = -1;
    TPoint at;
    TPoint click;
    int value = 0;
};

struct TRing
{
    int phase = 0;
    bool open = false;
    int first = -1;
    int second = -1;
    float limit = 0.0f;
    std::vector<TRingDisc> discs;
    std::vector<TRingPiece> pieces;
};

TRing ReadRing(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("ringdiscs");
    TRing ring;
    ring.phase = answer.Int("phase");
    ring.open = answer.Int("open") == 1;
    ring.first = answer.Int("first");
    ring.second = answer.Int("second");
    ring.limit = AnswerNumber(answer.Text("limit"));
    for (int i = 0; i < answer.Int("discs"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("d", i)), ',');
        if (f.size() < 11)
            continue;
        TRingDisc d;
        d.index = std::atoi(f[0].c_str());
        d.mutex = std::atoi(f[1].c_str());
        d.at = {AnswerNumber(f[2]), AnswerNumber(f[3])};
        d.click = {AnswerNumber(f[4]), AnswerNumber(f[5])};
        d.step = AnswerNumber(f[6]);
        d.radius = AnswerNumber(f[7]);
        d.need = std::atoi(f[8].c_str());
        d.partners = AnswerInts(f[10], '+');
        ring.discs.push_back(d);
    }
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() < 9)
            continue;
        TRingPiece p;
        p.index = std::atoi(f[0].c_str());
        p.at = {AnswerNumber(f[2]), AnswerNumber(f[3])};
        p.click = {AnswerNumber(f[4]), AnswerNumber(f[5])};
        p.value = std::atoi(f[6].c_str());
        ring.pieces.push_back(p);
    }
    return ring;
}

bool Holds(const TRingDisc& disc, const TPoint& at)
{
    return Distance(disc.at, at) < disc.radius;
}

// How far the sums are from right with the pieces where `at` says.
int SumError(const TRing& ring, const std::vector<TPoint>& at)
{
    int error = 0;
    for (const TRingDisc& d : ring.discs) {
        int sum = 0;
        for (size_t k = 0; k < ring.pieces.size(); ++k)
            if (Holds(d, at[k]))
                sum += ring.pieces[k].value;
        error += std::abs(sum - d.need);
    }
    return error;
}

// The next move toward right sums: a ring swap of a piece of disc A with one of a partner B that
// lowers the error most (the fewest turns among equals), and the turns of A and B that bring the
// two near enough first. False when no swap lowers the error.
struct TPlan
{
    const TRingDisc* a = nullptr;
    const TRingDisc* b = nullptr;
    int turnsA = 0;
    int turnsB = 0;
    size_t p = 0;
    size_t q = 0;
};

int StepsRound(const TRingDisc& d)
{
    if (std::fabs(d.step) < 1.0f)
        return 1;
    const int steps = static_cast<int>(std::lround(360.0f / std::fabs(d.step)));
    return steps < 1 ? 1 : steps > 36 ? 36 : steps;
}

bool PlanSwap(const TRing& ring, TPlan* plan)
{
    std::vector<TPoint> at;
    for (const TRingPiece& p : ring.pieces)
        at.push_back(p.at);
    const int now = SumError(ring, at);
    int best = now;
    int bestTurns = 0;
    bool found = false;
    for (const TRingDisc& a : ring.discs)
        for (int partner : a.partners)
            for (const TRingDisc& b : ring.discs) {
                if (b.mutex != partner || b.index == a.index)
                    continue;
                for (size_t p = 0; p < ring.pieces.size(); ++p) {
                    if (!Holds(a, at[p]) || Holds(b, at[p]))
                        continue;
                    for (size_t q = 0; q < ring.pieces.size(); ++q) {
                        if (!Holds(b, at[q]) || Holds(a, at[q]))
                            continue;
                        std::vector<TPoint> swapped = at;
                        std::swap(swapped[p], swapped[q]);
                        const int error = SumError(ring, swapped);
                        if (error >= now || error > best)
                            continue;
                        // The fewest turns that bring them near enough.
                        int turns = -1;
                        TPlan candidate{&a, &b, 0, 0, p, q};
                        for (int ka = 0; ka < StepsRound(a); ++ka)
                            for (int kb = 0; kb < StepsRound(b); ++kb) {
                                const TPoint pa = Turned(at[p], a.at, static_cast<float>(ka) * a.step * kPi / 180.0f);
                                const TPoint qb = Turned(at[q], b.at, static_cast<float>(kb) * b.step * kPi / 180.0f);
                                if (Distance(pa, qb) < ring.limit - 0.5f && (turns < 0 || ka + kb < turns)) {
                                    turns = ka + kb;
                                    candidate.turnsA = ka;
                                    candidate.turnsB = kb;
                                }
                            }
                        if (turns < 0 || (found && error == best && turns >= bestTurns))
                            continue;
                        best = error;
                        bestTurns = turns;
                        *plan = candidate;
                        found = true;
                    }
                }
            }
    return found;
}

} // namespace
} // namespace discs_solvers

// The ring of discs (type 112): while a disc's sum is wrong, the ring swap between partner discs
// that lowers the sums' error most, each disc first turned (a click each, once the last turn has
// ended) until the two pieces face each other, then the two pieces clicked in turn. With every
// sum right but the game not won (a restore, or sums right at the load), one disc is turned.
bool SolveRotationAround2(IGameController& game, std::string* why)
{
    using namespace discs_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TRing ring = ReadRing(game);
        return ring.open && ring.phase == 0;
    };
    for (int move = 0; move < 80; ++move) {
        if (!WaitFor(game, "the discs taking a click", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TRing ring = ReadRing(game);
        if (ring.discs.empty()) {
            *why = "the ring of discs has no disc";
            return false;
        }
        const auto clickDisc = [&](const TRingDisc& d) {
            game.Click(d.click.x, d.click.y);
            return WaitFor(game, "disc " + std::to_string(d.index) + " turning",
                           [&] { return GameEnded(game, played) || ReadRing(game).phase != 0; }, why);
        };
        const auto findPiece = [&](int index) -> const TRingPiece* {
            for (const TRingPiece& p : ring.pieces)
                if (p.index == index)
                    return &p;
            return nullptr;
        };
        if (ring.first >= 0) {
            // A piece chosen before: chosen again, it is let go.
            if (const TRingPiece* p = findPiece(ring.first))
                game.Click(p->click.x, p->click.y);
            if (!WaitFor(game, "the chosen piece let go", [&] { return GameEnded(game, played) || ReadRing(game).first < 0; }, why))
                return false;
            continue;
        }
        TPlan plan;
        if (!PlanSwap(ring, &plan)) {
            if (!clickDisc(ring.discs.front()))
                return false;
            continue;
        }
        if (plan.turnsA > 0 || plan.turnsB > 0) {
            if (!clickDisc(plan.turnsA > 0 ? *plan.a : *plan.b))
                return false;
            continue;
        }
        const TRingPiece& p = ring.pieces[plan.p];
        const TRingPiece& q = ring.pieces[plan.q];
        game.Click(p.click.x, p.click.y);
        if (!WaitFor(game, "piece " + std::to_string(p.index) + " chosen",
                     [&] { return GameEnded(game, played) || ReadRing(game).first == p.index; }, why))
            return false;
        game.Click(q.click.x, q.click.y);
        if (!WaitFor(game, "pieces " + std::to_string(p.index) + " and " + std::to_string(q.index) + " swapping", [&] {
                const TRing now = ReadRing(game);
                return GameEnded(game, played) || now.phase != 0 || now.first < 0;
            }, why))
            return false;
    }
    return WaitFor(game, "every disc's sum right and won", [&] { return GameEnded(game, played); }, why);
}

namespace discs_solvers {
namespace {

// A disc of the shifting discs (type 113) as the "shiftdiscs" answer tells it, with the places
// it holds in the order of their angles about it.
struct TShiftDisc
{
    int index = -1;
    TPoint at;
    TPoint click;
    float radius = 0.0f;
    int need = 0;
    std::vector<size_t> places;
};

struct TShift
{
    int phase = 0;
    bool open = false;
    bool back = false;
    std::vector<TShiftDisc> discs;
    std::vector<TPoint> places; // where the pieces stand now
    std::vector<int> values;    // the value of the piece on each place
};

TShift ReadShift(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("shiftdiscs");
    TShift board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    board.back = answer.Int("back") == 1;
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() < 5)
            continue;
        board.places.push_back({AnswerNumber(f[2]), AnswerNumber(f[3])});
        board.values.push_back(std::atoi(f[4].c_str()));
    }
    for (int i = 0; i < answer.Int("discs"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("d", i)), ',');
        if (f.size() < 9)
            continue;
        TShiftDisc d;
        d.index = std::atoi(f[0].c_str());
        d.at = {AnswerNumber(f[2]), AnswerNumber(f[3])};
        d.click = {AnswerNumber(f[4]), AnswerNumber(f[5])};
        d.radius = AnswerNumber(f[6]);
        d.need = std::atoi(f[7].c_str());
        std::multimap<float, size_t> byAngle;
        for (size_t k = 0; k < board.places.size(); ++k)
            if (Distance(board.places[k], d.at) < d.radius) {
                float a = std::atan2(board.places[k].y - d.at.y, board.places[k].x - d.at.x);
                if (a < 0.0f)
                    a += 2.0f * kPi;
                byAngle.emplace(a, k);
            }
        for (const auto& [angle, k] : byAngle)
            d.places.push_back(k);
        board.discs.push_back(d);
    }
    return board;
}

bool SumsRight(const TShift& board, const std::vector<int>& values)
{
    for (const TShiftDisc& d : board.discs) {
        if (d.need == 0)
            continue;
        int sum = 0;
        for (size_t k : d.places)
            sum += values[k];
        if (sum != d.need)
            return false;
    }
    return true;
}

// The values on the places after a click on the disc: each piece one place on, toward larger
// angles (smaller ones going back).
std::vector<int> Shifted(const TShift& board, const TShiftDisc& d, const std::vector<int>& values)
{
    std::vector<int> out = values;
    const size_t n = d.places.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t to = board.back ? (i + n - 1) % n : (i + 1) % n;
        out[d.places[to]] = values[d.places[i]];
    }
    return out;
}

// The disc to click first on the shortest way (at least one click) to right sums; -1 for none.
int FirstClick(const TShift& board)
{
    struct TNode
    {
        std::vector<int> values;
        int first;
    };
    std::map<std::vector<int>, bool> seen;
    std::vector<TNode> queue{{board.values, -1}};
    seen[board.values] = true;
    for (size_t at = 0; at < queue.size() && queue.size() < 200000; ++at) {
        for (size_t d = 0; d < board.discs.size(); ++d) {
            std::vector<int> next = Shifted(board, board.discs[d], queue[at].values);
            const int first = queue[at].first < 0 ? static_cast<int>(d) : queue[at].first;
            if (SumsRight(board, next))
                return first;
            if (!seen[next]) {
                seen[next] = true;
                queue.push_back({next, first});
            }
        }
    }
    return -1;
}

} // namespace
} // namespace discs_solvers

// The shifting discs (type 113): the shortest run of clicks (found over the arrangements of the
// pieces on their places, at least one click) to every disc's sum right, its first click made
// once the last shift has ended, read afresh each time; then the win effect waited out.
bool SolveRotationAround3(IGameController& game, std::string* why)
{
    using namespace discs_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 40; ++move) {
        if (!WaitFor(game, "the discs taking a click", [&] {
                if (GameEnded(game, played))
                    return true;
                const TShift board = ReadShift(game);
                return board.open && (board.phase == 0 || board.phase == 10);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TShift board = ReadShift(game);
        if (board.phase == 10)
            break;
        const int first = FirstClick(board);
        if (first < 0) {
            *why = "no clicks of the shifting discs bring every sum right";
            return false;
        }
        const TShiftDisc& d = board.discs[static_cast<size_t>(first)];
        game.Click(d.click.x, d.click.y);
        if (!WaitFor(game, "disc " + std::to_string(d.index) + " shifting",
                     [&] { return GameEnded(game, played) || ReadShift(game).phase != 0; }, why))
            return false;
    }
    return WaitFor(game, "every disc's sum right and the win effect ended", [&] { return GameEnded(game, played); }, why);
}

namespace discs_solvers {
namespace {

// An element of the current stage of the two stages (type 173) as the "stagediscs" answer
// tells it.
struct TStaged
{
    int mutex = 0;
    TPoint at;
    TPoint click;
    TPoint goal;
    int angles = 0;
    float reach = 0.0f;
    std::string line;
    std::string home;
};

struct TStages
{
    int stage = 0;
    int phase = 0;
    bool open = false;
    std::vector<TStaged> elements;
};

TStages ReadStages(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("stagediscs");
    TStages board;
    board.stage = answer.Int("stage");
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 12)
            continue;
        TStaged e;
        e.mutex = std::atoi(f[1].c_str());
        e.at = {AnswerNumber(f[2]), AnswerNumber(f[3])};
        e.click = {AnswerNumber(f[4]), AnswerNumber(f[5])};
        e.goal = {AnswerNumber(f[6]), AnswerNumber(f[7])};
        e.angles = std::atoi(f[8].c_str());
        e.reach = AnswerNumber(f[9]);
        e.line = f[10];
        e.home = f[11];
        board.elements.push_back(e);
    }
    return board;
}

// The disc to click first on the shortest way to every piece with a goal within 2 of it; -1
// for none.
int FirstDiscClick(const TStages& board)
{
    std::vector<size_t> discs;
    std::vector<size_t> pieces;
    for (size_t k = 0; k < board.elements.size(); ++k) {
        if (board.elements[k].mutex == 100)
            discs.push_back(k);
        else if (board.elements[k].mutex == 200 && board.elements[k].home != "-")
            pieces.push_back(k);
    }
    struct TNode
    {
        std::vector<TPoint> at;
        int first;
    };
    const auto done = [&](const std::vector<TPoint>& at) {
        for (size_t p = 0; p < pieces.size(); ++p)
            if (Distance(at[p], board.elements[pieces[p]].goal) >= 2.0f)
                return false;
        return true;
    };
    const auto key = [](const std::vector<TPoint>& at) {
        std::string out;
        for (const TPoint& p : at)
            out += std::to_string(std::lround(p.x)) + ":" + std::to_string(std::lround(p.y)) + ";";
        return out;
    };
    std::vector<TNode> queue(1);
    for (size_t p : pieces)
        queue[0].at.push_back(board.elements[p].at);
    queue[0].first = -1;
    std::map<std::string, bool> seen{{key(queue[0].at), true}};
    for (size_t at = 0; at < queue.size() && queue.size() < 20000; ++at)
        for (size_t d = 0; d < discs.size(); ++d) {
            const TStaged& disc = board.elements[discs[d]];
            TNode next{queue[at].at, queue[at].first < 0 ? static_cast<int>(discs[d]) : queue[at].first};
            for (TPoint& p : next.at)
                if (Distance(p, disc.at) < disc.reach)
                    p = Turned(p, disc.at, static_cast<float>(disc.angles) * kPi / 180.0f);
            if (done(next.at))
                return next.first;
            if (!seen[key(next.at)]) {
                seen[key(next.at)] = true;
                queue.push_back(next);
            }
        }
    return -1;
}

} // namespace
} // namespace discs_solvers

// The two stages (type 173): in the disc stage the first click of the shortest run of disc
// turns that brings every piece onto its goal, read afresh after each turn; in the slider stage
// a press of the row button while a piece lies in the row of its goal, else of the column
// button while one lies in its column, until the game is won.
bool SolveRotationAround7(IGameController& game, std::string* why)
{
    using namespace discs_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 60; ++move) {
        if (!WaitFor(game, "the stages taking a click", [&] {
                if (GameEnded(game, played))
                    return true;
                const TStages board = ReadStages(game);
                return board.open && (board.phase == 0 || board.phase == 10);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TStages board = ReadStages(game);
        if (board.phase == 10)
            break;
        const TStaged* target = nullptr;
        if (board.stage == 1) {
            const int first = FirstDiscClick(board);
            if (first >= 0)
                target = &board.elements[static_cast<size_t>(first)];
        } else if (board.stage == 2) {
            bool row = false;
            bool column = false;
            for (const TStaged& e : board.elements)
                if (e.mutex == 200 && e.home == "0") {
                    row = row || e.line.find('r') != std::string::npos;
                    column = column || e.line.find('c') != std::string::npos;
                }
            for (const TStaged& e : board.elements)
                if (!target && ((row && e.mutex == 300) || (!row && column && e.mutex == 400)))
                    target = &e;
            // Every piece home but not won (a restore): a press and release wins.
            if (!row && !column)
                for (const TStaged& e : board.elements)
                    if (!target && (e.mutex == 300 || e.mutex == 400))
                        target = &e;
        }
        if (!target) {
            *why = "no move of the two stages brings the pieces home (stage " + std::to_string(board.stage) + ")";
            return false;
        }
        const TStages before = board;
        game.Click(target->click.x, target->click.y);
        if (!WaitFor(game, "the stage taking the move", [&] {
                if (GameEnded(game, played))
                    return true;
                const TStages now = ReadStages(game);
                if (now.stage != before.stage || now.phase != 0)
                    return true;
                for (size_t k = 0; k < now.elements.size() && k < before.elements.size(); ++k)
                    if (Distance(now.elements[k].at, before.elements[k].at) > 0.5f)
                        return true;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "every piece home and won", [&] { return GameEnded(game, played); }, why);
}
