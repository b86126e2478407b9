#include "support/PathMoveSolvers.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace path_move_solvers {
namespace {

constexpr int kPieceMutex = 10;
// The search of the slot cycles stops after this many layouts.
constexpr size_t kSearchBound = 200000;

bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

struct TCycleElement
{
    int mutex = 0;
    float x = -1.0f;
    float y = -1.0f;
    int slot = 0;
    int paint = 0;
    std::vector<int> cycle;
};

struct TCycleBoard
{
    bool busy = false;
    std::vector<TCycleElement> elements;
};

TCycleBoard ReadCycles(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("moveinpath");
    TCycleBoard board;
    board.busy = answer.Int("busy") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 8)
            continue;
        TCycleElement e;
        e.mutex = std::atoi(f[2].c_str());
        e.x = AnswerNumber(f[3]);
        e.y = AnswerNumber(f[4]);
        e.slot = std::atoi(f[5].c_str());
        e.paint = std::atoi(f[6].c_str());
        for (const std::string& s : SplitAnswerField(f[7], '+'))
            if (s != "-" && !s.empty())
                e.cycle.push_back(std::atoi(s.c_str()));
        board.elements.push_back(e);
    }
    return board;
}

// The game's rule on a layout (the slot of each piece, in element order).
class TCycleRule
{
public:
    explicit TCycleRule(const TCycleBoard& board)
    {
        for (const TCycleElement& e : board.elements) {
            if (e.mutex == kPieceMutex)
                m_Paints.push_back(e.paint);
            else if (e.mutex != 0 && !m_Slots.count(e.mutex))
                m_Slots[e.mutex] = &e;
        }
    }
    bool Placed(const std::vector<int>& layout) const
    {
        for (size_t i = 0; i < layout.size(); ++i) {
            const auto slot = m_Slots.find(layout[i]);
            if (slot != m_Slots.end() && slot->second->paint != m_Paints[i])
                return false;
        }
        return true;
    }
    // The layout after a click on piece `piece`; false when it moves nothing.
    bool Turn(const std::vector<int>& layout, size_t piece, std::vector<int>* out) const
    {
        const auto slot = m_Slots.find(layout[piece]);
        if (slot == m_Slots.end() || slot->second->cycle.size() < 2)
            return false;
        const std::vector<int>& cycle = slot->second->cycle;
        *out = layout;
        bool moved = false;
        for (size_t i = 0; i < cycle.size(); ++i) {
            const int to = cycle[(i + 1) % cycle.size()];
            if (!m_Slots.count(to))
                continue;
            for (size_t p = 0; p < layout.size(); ++p)
                if (layout[p] == cycle[i]) {
                    (*out)[p] = to;
                    moved = moved || to != cycle[i];
                    break;
                }
        }
        return moved;
    }

private:
    std::vector<int> m_Paints;
    std::map<int, const TCycleElement*> m_Slots;
};

// The piece (its place among the pieces) whose click starts the shortest way home; -1 when
// none is found within the bound, or the layout is home already.
int FirstClickHome(const TCycleBoard& board)
{
    std::vector<int> start;
    for (const TCycleElement& e : board.elements)
        if (e.mutex == kPieceMutex)
            start.push_back(e.slot);
    const TCycleRule rule(board);
    if (rule.Placed(start))
        return -1;
    std::map<std::vector<int>, int> first;
    std::deque<std::vector<int>> queue;
    first[start] = -1;
    queue.push_back(start);
    std::vector<int> next;
    while (!queue.empty() && first.size() < kSearchBound) {
        const std::vector<int> layout = queue.front();
        queue.pop_front();
        for (size_t p = 0; p < layout.size(); ++p) {
            if (!rule.Turn(layout, p, &next) || first.count(next))
                continue;
            const int click = layout == start ? static_cast<int>(p) : first[layout];
            if (rule.Placed(next))
                return click;
            first[next] = click;
            queue.push_back(next);
        }
    }
    return -1;
}

} // namespace
} // namespace path_move_solvers

// The slot cycles (type 120): the shortest run of cycle turns that brings every piece onto a
// slot of its colour is searched on the game's own data; its first click is made on the piece,
// waited for until the pieces rest, and the search made again.
bool SolveSlotCycles(IGameController& game, std::string* why)
{
    using namespace path_move_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 60; ++move) {
        if (Ended(game, played))
            return true;
        const std::string rest = "the slot cycles at rest";
        if (!game.WaitUntil(rest, [&] { return Ended(game, played) || !ReadCycles(game).busy; })) {
            *why = game.Failure(rest);
            return false;
        }
        if (Ended(game, played))
            return true;
        const TCycleBoard board = ReadCycles(game);
        // A layout restored home wins with a further move: any turn, then the way back.
        int click = FirstClickHome(board);
        std::vector<const TCycleElement*> pieces;
        for (const TCycleElement& e : board.elements)
            if (e.mutex == kPieceMutex)
                pieces.push_back(&e);
        if (click < 0) {
            for (size_t p = 0; p < pieces.size() && click < 0; ++p)
                for (const TCycleElement& e : board.elements)
                    if (e.mutex == pieces[p]->slot && e.mutex != kPieceMutex && e.cycle.size() >= 2) {
                        click = static_cast<int>(p);
                        break;
                    }
            if (click < 0) {
                *why = game.Failure("a turn of the slot cycles");
                return false;
            }
        }
        const TCycleElement& piece = *pieces[static_cast<size_t>(click)];
        std::vector<int> before;
        for (const TCycleElement* p : pieces)
            before.push_back(p->slot);
        // Pressed again while the pieces rest: the game takes no press in its first 700 ms.
        const auto press = [&] {
            if (!ReadCycles(game).busy)
                game.Click(piece.x, piece.y);
        };
        press();
        const std::string turned = "the cycle of slot " + std::to_string(piece.slot) + " turned";
        if (!game.WaitUntil(turned, [&] {
                if (Ended(game, played))
                    return true;
                const TCycleBoard now = ReadCycles(game);
                std::vector<int> slots;
                for (const TCycleElement& e : now.elements)
                    if (e.mutex == kPieceMutex)
                        slots.push_back(e.slot);
                return !now.busy && slots != before;
            }, press)) {
            *why = game.Failure(turned);
            return false;
        }
    }
    *why = game.Failure("the end of the slot cycles within 60 turns");
    return false;
}
