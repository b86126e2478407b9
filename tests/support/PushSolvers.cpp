#include "support/PushSolvers.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace push_solvers {
namespace {

// The pointer rests this far behind an item, on its picture, opposite the target.
constexpr float kBehind = 12.0f;

struct TPushItem
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    bool visible = false;
};

struct TPushBoard
{
    int state = 0;
    bool target = false;
    float tx = 0.0f;
    float ty = 0.0f;
    std::vector<TPushItem> items;
    const TPushItem* Item(int index) const
    {
        for (const TPushItem& item : items)
            if (item.index == index)
                return &item;
        return nullptr;
    }
};

TPushBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("push");
    TPushBoard board;
    board.state = answer.Int("state");
    const std::vector<std::string> t = SplitAnswerField(answer.Text("target"), ',');
    if (t.size() >= 2) {
        board.target = true;
        board.tx = AnswerNumber(t[0]);
        board.ty = AnswerNumber(t[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 4)
            continue;
        board.items.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), f[3] == "1"});
    }
    return board;
}

} // namespace
} // namespace push_solvers

// The pushing game (type 242): for each item in turn the pointer is put behind it, on the side
// away from the target, and put there again at every look, so that each new push sets off
// toward the target, until the item is taken; then the win is awaited.
bool SolveMoveSptToField(IGameController& game, std::string* why)
{
    using namespace push_solvers;
    const int played = game.State().Int("played");
    const TPushBoard first = Read(game);
    if (!first.target) {
        *why = game.Failure("the pushing game's target in the answer");
        return false;
    }
    for (const TPushItem& start : first.items) {
        const int index = start.index;
        const auto poke = [&] {
            const TPushBoard board = Read(game);
            const TPushItem* item = board.Item(index);
            if (!item || !item->visible)
                return;
            const float dx = board.tx - item->x;
            const float dy = board.ty - item->y;
            const float length = std::sqrt(dx * dx + dy * dy);
            if (length <= 0.0f)
                return;
            game.MoveTo(item->x - dx / length * kBehind, item->y - dy / length * kBehind);
        };
        const auto taken = [&] {
            if (GameEnded(game, played))
                return true;
            const TPushBoard board = Read(game);
            const TPushItem* item = board.Item(index);
            return !item || !item->visible;
        };
        if (!game.WaitUntil("item " + std::to_string(index) + " pushed into the target", taken, poke)) {
            *why = game.Failure("item " + std::to_string(index) + " pushed into the target");
            return false;
        }
    }
    game.MoveTo(5, 5);
    if (game.WaitUntil("the pushing game won", [&] { return GameEnded(game, played); }))
        return true;
    *why = game.Failure("the pushing game won");
    return false;
}
