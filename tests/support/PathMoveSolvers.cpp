#include "support/PathMoveSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace path_move_solvers {
namespace {

constexpr int kPieceMutex = 10;
// The search of the slot cycles stops after this many layouts.
constexpr size_t kSearchBound = 200000;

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

constexpr int kHandleMutex = 10;
constexpr int kSliderMutex = 20;

struct TSliderElement
{
    int mutex = 0;
    float x = -1.0f;
    float y = -1.0f;
    float ax = 0.0f;
    float ay = 0.0f;
    float gx = 0.0f;
    float gy = 0.0f;
    float tolerance = 0.0f;
    int number = 0;             // a handle's
    std::map<int, float> links; // a slider's: handle number to rate
    float Away() const { return std::hypot(gx - ax, gy - ay); }
    // Within the game's tolerance, with a margin for the report's rounding.
    float Near() const { return tolerance * 0.9f; }
};

std::vector<TSliderElement> ReadSliders(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sliders");
    std::vector<TSliderElement> elements;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 11)
            continue;
        TSliderElement e;
        e.mutex = std::atoi(f[2].c_str());
        e.x = AnswerNumber(f[3]);
        e.y = AnswerNumber(f[4]);
        e.ax = AnswerNumber(f[5]);
        e.ay = AnswerNumber(f[6]);
        e.gx = AnswerNumber(f[7]);
        e.gy = AnswerNumber(f[8]);
        e.tolerance = AnswerNumber(f[9]);
        if (e.mutex == kHandleMutex)
            e.number = std::atoi(f[10].c_str());
        else
            for (const std::string& link : SplitAnswerField(f[10], '+'))
                if (const size_t colon = link.find(':'); colon != std::string::npos)
                    e.links[std::atoi(link.substr(0, colon).c_str())] = AnswerNumber(link.substr(colon + 1));
        elements.push_back(e);
    }
    return elements;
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
        if (GameEnded(game, played))
            return true;
        const std::string rest = "the slot cycles at rest";
        if (!game.WaitUntil(rest, [&] { return GameEnded(game, played) || !ReadCycles(game).busy; })) {
            *why = game.Failure(rest);
            return false;
        }
        if (GameEnded(game, played))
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
                if (GameEnded(game, played))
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

// The handle sliders (type 149): a slider that one handle alone (of those not yet turned)
// drives is brought to its mark by holding that handle until the slider is within its
// tolerance (a glide's step of a frame may be more than half of it); the handle is then done,
// and the next such slider taken, until none is left. The last release wins.
bool SolveHandleSliders(IGameController& game, std::string* why)
{
    using namespace path_move_solvers;
    const int played = game.State().Int("played");
    std::set<int> turned;
    for (int hold = 0; hold < 20; ++hold) {
        if (GameEnded(game, played))
            return true;
        const std::vector<TSliderElement> board = ReadSliders(game);
        int slider = -1;
        int number = 0;
        for (size_t i = 0; i < board.size() && slider < 0; ++i) {
            if (board[i].mutex != kSliderMutex)
                continue;
            std::vector<int> open;
            for (const auto& [handle, rate] : board[i].links)
                if (!turned.count(handle) && rate != 0.0f)
                    open.push_back(handle);
            if (open.size() == 1 && board[i].Away() >= board[i].Near()) {
                slider = static_cast<int>(i);
                number = open.front();
            }
        }
        if (slider < 0)
            break;
        const auto handle = std::find_if(board.begin(), board.end(), [number](const TSliderElement& e) {
            return e.mutex == kHandleMutex && e.number == number;
        });
        if (handle == board.end()) {
            *why = game.Failure("a handle numbered " + std::to_string(number));
            return false;
        }
        turned.insert(number);
        const std::string step = "slider " + std::to_string(slider) + " at its mark by handle " + std::to_string(number);
        // A slider carried past its mark never comes back by this handle.
        const auto away = [&] {
            const std::vector<TSliderElement> now = ReadSliders(game);
            return static_cast<size_t>(slider) < now.size() ? now[static_cast<size_t>(slider)].Away() : 0.0f;
        };
        const auto aim = [&](float) {
            game.MoveTo(handle->x, handle->y);
            return true;
        };
        if (!HoldInSteps(game, away, board[static_cast<size_t>(slider)].Near(), aim,
                         [&] { return GameEnded(game, played); })) {
            *why = game.Failure(step);
            return false;
        }
    }
    // A release anywhere runs the win test; clicked again while input is not open yet.
    game.Click(5.0f, 5.0f);
    if (game.WaitUntil("the handle sliders won", [&] { return GameEnded(game, played); }, [&] { game.Click(5.0f, 5.0f); }))
        return true;
    *why = game.Failure("the handle sliders won");
    return false;
}
