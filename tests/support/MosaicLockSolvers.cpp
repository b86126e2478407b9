#include "support/MosaicLockSolvers.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

// --- The padlock.

struct TLockElement
{
    int index = -1;
    int mutex = 0;
    bool shown = false;
    TPoint at;
    TPoint click;
};

struct TLock
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int carried = -1;
    TPoint grab;
    int slots = 0;
    std::vector<std::pair<int, int>> placed;
    std::vector<TLockElement> elements;

    const TLockElement* At(int index) const
    {
        for (const TLockElement& e : elements)
            if (e.index == index)
                return &e;
        return nullptr;
    }
    bool Placed(int piece) const
    {
        for (const auto& [slot, p] : placed)
            if (p == piece)
                return true;
        return false;
    }
};

TLock ReadLock(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("lock");
    TLock lock;
    lock.open = answer.Int("open") == 1;
    lock.solved = answer.Int("solved") == 1;
    lock.phase = answer.Int("phase");
    lock.carried = answer.Has("carried") ? answer.Int("carried") : -1;
    lock.slots = answer.Int("slots");
    if (const std::vector<std::string> g = SplitAnswerField(answer.Text("grab"), ','); g.size() == 2)
        lock.grab = {AnswerNumber(g[0]), AnswerNumber(g[1])};
    for (const std::string& pair : SplitAnswerField(answer.Text("placed"), '+')) {
        const std::vector<int> sp = AnswerInts(pair, ':');
        if (sp.size() == 2)
            lock.placed.emplace_back(sp[0], sp[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() == 7)
            lock.elements.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), f[2] == "1",
                                     {AnswerNumber(f[3]), AnswerNumber(f[4])}, {AnswerNumber(f[5]), AnswerNumber(f[6])}});
    }
    return lock;
}

// The group with a piece for every slot, the one with most pieces placed first; 0 for none.
int LockGroup(const TLock& lock)
{
    std::map<int, std::pair<int, int>> groups; // group -> (pieces, placed)
    for (const TLockElement& e : lock.elements)
        if (e.mutex != 10 && e.mutex != 0) {
            ++groups[e.mutex].first;
            groups[e.mutex].second += lock.Placed(e.index) ? 1 : 0;
        }
    int best = 0, placed = -1;
    for (const auto& [group, counts] : groups)
        if (counts.first >= lock.slots && counts.second > placed) {
            best = group;
            placed = counts.second;
        }
    return best;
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

bool SolveSlotLock(IGameController& game, std::string* why)
{
    using namespace mosaic_lock_solvers;
    const int played = game.State().Int("played");
    const auto wait = [&](const std::string& step, const std::function<bool(const TLock&)>& done) {
        return WaitOn(game, played, ReadLock, step, done, why);
    };
    const auto rest = [&] {
        return wait("the padlock taking a press",
                    [](const TLock& l) { return l.solved || l.phase == 3 || (l.open && (l.phase == 0 || l.phase == 1)); });
    };
    const auto move = [&]() -> std::optional<bool> {
        const TLock lock = ReadLock(game);
        if (lock.solved || GameEnded(game, played))
            return true;
        if (lock.phase == 3)
            return wait("the padlock opened", [](const TLock& l) { return l.solved; });
        const int group = LockGroup(lock);
        if (group == 0) {
            *why = game.Failure("a group of the padlock's pieces for every slot");
            return false;
        }
        // A piece of another group comes out of its slot first.
        for (const std::pair<int, int>& pair : lock.placed) {
            const int held = pair.second;
            const TLockElement* p = lock.At(held);
            const TLockElement* s = lock.At(pair.first);
            if (p && s && p->mutex != group) {
                game.Click(s->at.x, s->at.y);
                if (!wait("the padlock's slot " + std::to_string(pair.first) + " emptied",
                          [held](const TLock& l) { return !l.Placed(held); }))
                    return false;
                return std::nullopt;
            }
        }
        const TLockElement* piece = nullptr;
        const TLockElement* slot = nullptr;
        for (const TLockElement& e : lock.elements)
            if (!slot && e.mutex == 10 && !e.shown)
                slot = &e;
        // A piece already in the hand: onto a free slot when it is of the group, else anywhere
        // off the slots, so that it flies home.
        if (const TLockElement* held = lock.At(lock.carried); held && lock.phase == 1) {
            const TPoint to = held->mutex == group && slot ? slot->at + lock.grab : held->at + lock.grab;
            game.Click(to.x, to.y);
            if (!wait("the padlock's held piece put down", [](const TLock& l) { return l.carried < 0; }))
                return false;
            return std::nullopt;
        }
        for (const TLockElement& e : lock.elements) {
            if (!piece && e.mutex == group && e.shown && !lock.Placed(e.index) && e.click.x >= 0.0f)
                piece = &e;
        }
        if (!piece || !slot) {
            *why = game.Failure("a loose piece and a free slot of the padlock");
            return false;
        }
        const int index = piece->index;
        game.Click(piece->click.x, piece->click.y);
        if (!wait("the padlock's piece " + std::to_string(index) + " picked up", [&](const TLock& l) { return l.carried == index; }))
            return false;
        const TPoint to = slot->at + (piece->click - piece->at);
        game.Click(to.x, to.y);
        if (!wait("the padlock's piece " + std::to_string(index) + " put down", [](const TLock& l) { return l.carried < 0; }))
            return false;
        return std::nullopt;
    };
    return PlayMoves(game, played, "padlock", 32, "presses", why, rest, move);
}
