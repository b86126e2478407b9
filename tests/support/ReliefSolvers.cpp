#include "support/ReliefSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace relief_solvers {
namespace {

// The relief's turn: the eighth of a turn as a float, and its circle.
constexpr float kStep = 0.78539819f;
constexpr float kCircle = 6.2831855f;

struct TPiece
{
    int index = -1;
    int mutex = 0;
    int link = 0;
    bool down = false;
    float angle = 0.0f;
    int reading = 0;
    int target = 0;
    float x = -1.0f;
    float y = -1.0f;
};

struct TRelief
{
    bool open = false;
    std::vector<TPiece> pieces;
};

TRelief Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("relief");
    TRelief relief;
    relief.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 9)
            continue;
        TPiece p;
        p.index = std::atoi(f[0].c_str());
        p.mutex = std::atoi(f[1].c_str());
        p.link = std::atoi(f[2].c_str());
        p.down = f[3] == "1";
        p.angle = std::strtof(f[4].c_str(), nullptr);
        p.reading = std::atoi(f[5].c_str());
        p.target = std::atoi(f[6].c_str());
        p.x = AnswerNumber(f[7]);
        p.y = AnswerNumber(f[8]);
        relief.pieces.push_back(p);
    }
    return relief;
}

// The game's reading and turn, made the same way in floats.
int Reading(float angle)
{
    int degrees = static_cast<int>(std::trunc(std::trunc(static_cast<double>(angle) * 100.0) * 1.8 / 3.14));
    return degrees >= 360 ? degrees - 360 : degrees;
}

float Turned(float angle, bool down)
{
    if (!down) {
        angle = angle + kStep;
        return angle >= kCircle ? angle - kCircle : angle;
    }
    angle = angle - kStep;
    if (angle < 0.0f)
        angle = angle + kCircle;
    return angle >= kCircle ? angle - kCircle : angle;
}

void TurnGroup(const TRelief& relief, std::vector<float>& angles, int group)
{
    if (group > 0 && static_cast<size_t>(group) > relief.pieces.size())
        return;
    for (size_t i = 0; i < relief.pieces.size(); ++i)
        if (relief.pieces[i].mutex == group)
            angles[i] = Turned(angles[i], relief.pieces[i].down);
}

// The fewest presses (piece positions in relief.pieces) that make every piece read its target,
// searched over the readings; none when no press is needed or none reaches them.
std::vector<size_t> Plan(const TRelief& relief)
{
    const size_t n = relief.pieces.size();
    std::vector<float> start(n);
    for (size_t i = 0; i < n; ++i)
        start[i] = relief.pieces[i].angle;
    const auto readings = [&](const std::vector<float>& angles) {
        std::vector<int> out(n);
        for (size_t i = 0; i < n; ++i)
            out[i] = Reading(angles[i]);
        return out;
    };
    const auto done = [&](const std::vector<int>& r) {
        for (size_t i = 0; i < n; ++i)
            if (r[i] != relief.pieces[i].target)
                return false;
        return true;
    };
    // One press of each kind (group and link) on a piece a click reaches.
    std::vector<size_t> presses;
    for (size_t i = 0; i < n; ++i) {
        const TPiece& p = relief.pieces[i];
        if (p.x < 0.0f || p.y < 0.0f)
            continue;
        bool seen = false;
        for (size_t j : presses)
            seen = seen || (relief.pieces[j].mutex == p.mutex && relief.pieces[j].link == p.link);
        if (!seen)
            presses.push_back(i);
    }
    struct TNode
    {
        std::vector<float> angles;
        std::vector<int> from;
        int press;
    };
    std::map<std::vector<int>, TNode> seen;
    const std::vector<int> first = readings(start);
    seen[first] = {start, first, -1};
    std::deque<std::vector<int>> queue{first};
    while (!queue.empty() && seen.size() < 300000) {
        const std::vector<int> now = queue.front();
        queue.pop_front();
        if (done(now)) {
            std::vector<size_t> path;
            for (std::vector<int> at = now; seen[at].press >= 0; at = seen[at].from)
                path.insert(path.begin(), static_cast<size_t>(seen[at].press));
            return path;
        }
        const std::vector<float> angles = seen[now].angles;
        for (size_t press : presses) {
            std::vector<float> next = angles;
            TurnGroup(relief, next, relief.pieces[press].mutex);
            if (relief.pieces[press].link != 0)
                TurnGroup(relief, next, relief.pieces[press].link);
            const std::vector<int> key = readings(next);
            if (!seen.count(key)) {
                seen[key] = {next, now, static_cast<int>(press)};
                queue.push_back(key);
            }
        }
    }
    return {};
}

} // namespace
} // namespace relief_solvers

// The relief (type 38): the fewest presses that bring every piece to its reading, found by a
// search over the turns its groups and links make, pressed one at a time, each once the
// readings show the last one; the win comes with the next drawing.
bool SolveBasRelief(IGameController& game, std::string* why)
{
    using namespace relief_solvers;
    const int played = game.State().Int("played");
    for (int press = 0; press < 60; ++press) {
        if (!WaitFor(game, "the relief taking a press", [&] { return GameEnded(game, played) || Read(game).open; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TRelief relief = Read(game);
        const std::vector<size_t> plan = Plan(relief);
        if (plan.empty())
            break;
        const TPiece piece = relief.pieces[plan.front()];
        std::vector<int> before;
        for (const TPiece& p : relief.pieces)
            before.push_back(p.reading);
        game.Click(piece.x, piece.y);
        if (!WaitFor(game, "piece " + std::to_string(piece.index) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                const TRelief now = Read(game);
                for (size_t i = 0; i < now.pieces.size() && i < before.size(); ++i)
                    if (now.pieces[i].reading != before[i])
                        return true;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the relief read home and won", [&] { return GameEnded(game, played); }, why);
}

namespace lever_solvers {
namespace {

struct TElement
{
    int index = -1;
    int mutex = 0;
    int sequence = 0;
    int look = 0;
    int looks = 0;
    bool shown = false;
    float x = -1.0f;
    float y = -1.0f;
};

struct TLevers
{
    int phase = 0;
    bool open = false;
    bool ready = false;
    std::vector<TElement> elements;
};

TLevers Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("levers");
    TLevers levers;
    levers.phase = answer.Int("phase");
    levers.open = answer.Int("open") == 1;
    levers.ready = answer.Int("ready") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 8)
            continue;
        TElement e;
        e.index = std::atoi(f[0].c_str());
        e.mutex = std::atoi(f[1].c_str());
        e.sequence = std::atoi(f[2].c_str());
        e.look = std::atoi(f[3].c_str());
        e.looks = std::atoi(f[4].c_str());
        e.shown = f[5] == "1";
        e.x = AnswerNumber(f[6]);
        e.y = AnswerNumber(f[7]);
        levers.elements.push_back(e);
    }
    return levers;
}

bool IsPiece(const TElement& e)
{
    return e.mutex == 0 && e.sequence > 0;
}

// The pulls the lever still needs to bring its pieces to their last looks; -1 when its pieces
// ask for different counts (no pull brings them all home).
int PullsNeeded(const TLevers& levers, const TElement& lever)
{
    int needed = 0;
    bool first = true;
    for (const TElement& e : levers.elements) {
        if (!IsPiece(e) || e.sequence != lever.mutex || e.looks <= 0)
            continue;
        const int pulls = ((e.looks - 1 - e.look) % e.looks + e.looks) % e.looks;
        if (!first && pulls != needed)
            return -1;
        needed = pulls;
        first = false;
    }
    return needed;
}

std::vector<int> PieceLooks(const TLevers& levers)
{
    std::vector<int> looks;
    for (const TElement& e : levers.elements)
        looks.push_back(IsPiece(e) ? e.look : -1);
    return looks;
}

} // namespace
} // namespace lever_solvers

// The levers (type 62): each lever pulled as often as its pieces need to show their last looks,
// one pull at a time once the last one's work is done; with every piece home and the board not
// yet won, one pull of a lever working nothing (else a whole round of one lever's pieces).
bool SolveGameLevers(IGameController& game, std::string* why)
{
    using namespace lever_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TLevers now = Read(game);
        return now.open && now.ready && now.phase == 0;
    };
    for (int pull = 0; pull < 60; ++pull) {
        if (!WaitFor(game, "the levers taking a pull", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TLevers levers = Read(game);
        const TElement* chosen = nullptr;
        const TElement* idleLever = nullptr;
        const TElement* anyLever = nullptr;
        for (const TElement& e : levers.elements) {
            if (e.mutex == 0 || !e.shown || e.x < 0.0f)
                continue;
            const int needed = PullsNeeded(levers, e);
            if (needed < 0) {
                if (why)
                    *why = "the pieces of lever " + std::to_string(e.index) + " ask for different pulls";
                return false;
            }
            bool works = false;
            for (const TElement& p : levers.elements)
                works = works || (IsPiece(p) && p.sequence == e.mutex);
            if (needed > 0 && !chosen)
                chosen = &e;
            if (!works && !idleLever)
                idleLever = &e;
            if (works && !anyLever)
                anyLever = &e;
        }
        if (!chosen)
            chosen = idleLever ? idleLever : anyLever;
        if (!chosen)
            break;
        const TElement lever = *chosen;
        const std::vector<int> before = PieceLooks(levers);
        game.Click(lever.x, lever.y);
        if (!WaitFor(game, "lever " + std::to_string(lever.index) + " pulled", [&] {
                if (GameEnded(game, played))
                    return true;
                const TLevers now = Read(game);
                return now.phase == 0 && PieceLooks(now) != before;
            }, why))
            return false;
    }
    return WaitFor(game, "the levers' pieces home and won", [&] { return GameEnded(game, played); }, why);
}

namespace relief2_solvers {
namespace {

struct TLinkedPiece
{
    int index = -1;
    bool down = false;
    float angle = 0.0f;
    float first = 0.0f;
    float target = 0.0f;
    int steps = 0;
    std::vector<int> linked;
    float x = -1.0f;
    float y = -1.0f;
};

struct TLinkedRelief
{
    bool open = false;
    float step = 1.5707964f;
    // By element index; scenery (mutex 0) has no entry in `pieces`.
    std::vector<TLinkedPiece> pieces;
};

TLinkedRelief Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("relief2");
    TLinkedRelief relief;
    relief.open = answer.Int("open") == 1;
    relief.step = AnswerNumber(answer.Text("step"));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 10 || std::atoi(f[1].c_str()) == 0)
            continue;
        TLinkedPiece p;
        p.index = std::atoi(f[0].c_str());
        p.down = f[2] == "1";
        p.angle = std::strtof(f[3].c_str(), nullptr);
        p.first = std::strtof(f[4].c_str(), nullptr);
        p.target = std::strtof(f[5].c_str(), nullptr);
        p.steps = std::atoi(f[6].c_str());
        p.linked = AnswerInts(f[7], '+');
        p.x = AnswerNumber(f[8]);
        p.y = AnswerNumber(f[9]);
        relief.pieces.push_back(p);
    }
    return relief;
}

// The game's turn of one piece: its first angle plus whole steps, a whole turn counted as none.
void Turn(const TLinkedRelief& relief, const TLinkedPiece& piece, int& steps, float& angle)
{
    steps += piece.down ? -1 : 1;
    const double turn = 2.0 * 3.1415927;
    const double travelled = std::fmod(static_cast<double>(steps) * static_cast<double>(relief.step), turn);
    if (std::fabs(travelled) < 1e-6 || std::fabs(std::fabs(travelled) - turn) < 1e-6)
        steps = 0;
    double a = std::fmod(static_cast<double>(piece.first) + (steps == 0 ? 0.0 : travelled), turn);
    if (a < 0.0)
        a += turn;
    if (a > turn - 1e-5)
        a = 0.0;
    angle = static_cast<float>(a);
    if (angle >= 6.2831855f)
        angle = 0.0f;
}

// The fewest clicks (positions in relief.pieces) that bring every piece within 0.1 of its target.
std::vector<size_t> Plan(const TLinkedRelief& relief)
{
    const size_t n = relief.pieces.size();
    std::map<int, size_t> byIndex;
    for (size_t i = 0; i < n; ++i)
        byIndex[relief.pieces[i].index] = i;
    struct TNode
    {
        std::vector<int> steps;
        std::vector<float> angles;
        std::vector<std::int64_t> from;
        int click = -1;
    };
    const auto key = [&](const std::vector<int>& steps, const std::vector<float>& angles) {
        std::vector<std::int64_t> k;
        for (size_t i = 0; i < n; ++i) {
            k.push_back(steps[i]);
            k.push_back(std::llround(static_cast<double>(angles[i]) * 1e6));
        }
        return k;
    };
    const auto done = [&](const std::vector<float>& angles) {
        for (size_t i = 0; i < n; ++i)
            if (std::fabs(angles[i] - relief.pieces[i].target) > 0.1f)
                return false;
        return true;
    };
    std::vector<int> steps0;
    std::vector<float> angles0;
    for (const TLinkedPiece& p : relief.pieces) {
        steps0.push_back(p.steps);
        angles0.push_back(p.angle);
    }
    std::map<std::vector<std::int64_t>, TNode> seen;
    const auto first = key(steps0, angles0);
    seen[first] = {steps0, angles0, {}, -1};
    std::deque<std::vector<std::int64_t>> queue{first};
    while (!queue.empty() && seen.size() < 200000) {
        const auto now = queue.front();
        queue.pop_front();
        const TNode node = seen[now];
        if (done(node.angles)) {
            std::vector<size_t> path;
            for (auto at = now; seen[at].click >= 0; at = seen[at].from)
                path.insert(path.begin(), static_cast<size_t>(seen[at].click));
            return path;
        }
        for (size_t c = 0; c < n; ++c) {
            const TLinkedPiece& clicked = relief.pieces[c];
            if (clicked.x < 0.0f || clicked.y < 0.0f)
                continue;
            TNode next{node.steps, node.angles, now, static_cast<int>(c)};
            Turn(relief, clicked, next.steps[c], next.angles[c]);
            for (int linked : clicked.linked)
                if (byIndex.count(linked)) {
                    const size_t j = byIndex[linked];
                    Turn(relief, relief.pieces[j], next.steps[j], next.angles[j]);
                }
            const auto k = key(next.steps, next.angles);
            if (!seen.count(k)) {
                seen[k] = next;
                queue.push_back(k);
            }
        }
    }
    return {};
}

} // namespace
} // namespace relief2_solvers

// The linked relief (type 90): the fewest clicks that bring every piece within its tolerance,
// found by a search over the turns a click and its neighbours make, clicked one at a time, each
// once the report shows the last one landed.
bool SolveBasRelief2(IGameController& game, std::string* why)
{
    using namespace relief2_solvers;
    const int played = game.State().Int("played");
    for (int click = 0; click < 80; ++click) {
        if (!WaitFor(game, "the linked relief taking a click", [&] { return GameEnded(game, played) || Read(game).open; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TLinkedRelief relief = Read(game);
        const std::vector<size_t> plan = Plan(relief);
        if (plan.empty())
            break;
        const TLinkedPiece piece = relief.pieces[plan.front()];
        game.Click(piece.x, piece.y);
        if (!WaitFor(game, "piece " + std::to_string(piece.index) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                for (const TLinkedPiece& p : Read(game).pieces)
                    if (p.index == piece.index)
                        return p.steps != piece.steps || p.angle != piece.angle;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the linked relief matched and won", [&] { return GameEnded(game, played); }, why);
}

namespace box_rotate_solvers {
namespace {

struct TBox
{
    int index = -1;
    int mutex = 0;
    int count = 0;
    int need = 0;
    float x = -1.0f;
    float y = -1.0f;
};

struct TBoxes
{
    bool open = false;
    bool busy = false;
    int side = 1;
    std::vector<TBox> boxes;
};

TBoxes Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("boxes");
    TBoxes boxes;
    boxes.open = answer.Int("open") == 1;
    boxes.busy = answer.Int("busy") == 1;
    boxes.side = std::max(1, static_cast<int>(answer.Int("side")));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 7)
            continue;
        TBox b;
        b.index = std::atoi(f[0].c_str());
        b.mutex = std::atoi(f[1].c_str());
        b.count = std::atoi(f[2].c_str());
        b.need = std::atoi(f[3].c_str());
        b.x = AnswerNumber(f[5]);
        b.y = AnswerNumber(f[6]);
        boxes.boxes.push_back(b);
    }
    return boxes;
}

// How far a box lies from the corner of its quarter of the grid: a press turns the box and
// neighbours one nearer that corner, never one farther.
int Depth(const TBoxes& boxes, int index)
{
    const int k = boxes.side, h = k / 2;
    const int r = index / k, c = index % k;
    return (r < h ? r : k - 1 - r) + (c < h ? c : k - 1 - c);
}

} // namespace
} // namespace box_rotate_solvers

// The rotating boxes (type 52): presses a wrong clickable box that lies deepest from its
// quarter's corner (a press there turns it and boxes nearer the corner only, so a box once right
// stays right), one quarter at a time, each once the boxes are at rest again.
bool SolveGameBoxRotate(IGameController& game, std::string* why)
{
    using namespace box_rotate_solvers;
    const int played = game.State().Int("played");
    for (int press = 0; press < 200; ++press) {
        if (!WaitFor(game, "the boxes at rest and taking a press", [&] {
                if (GameEnded(game, played))
                    return true;
                const TBoxes now = Read(game);
                return now.open && !now.busy;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TBoxes boxes = Read(game);
        const TBox* pick = nullptr;
        for (const TBox& b : boxes.boxes)
            if (b.mutex != 0 && b.count != b.need && b.x >= 0.0f &&
                (!pick || Depth(boxes, b.index) > Depth(boxes, pick->index)))
                pick = &b;
        if (!pick)
            break;
        const TBox box = *pick;
        game.Click(box.x, box.y);
        if (!WaitFor(game, "box " + std::to_string(box.index) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                for (const TBox& b : Read(game).boxes)
                    if (b.index == box.index)
                        return b.count != box.count;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the boxes right and won", [&] { return GameEnded(game, played); }, why);
}
