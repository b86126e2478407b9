#include "support/HeightSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace height_solvers {
namespace {

constexpr int kWaiting = 0;
// The pointer moves at most this far between looks; a drag gives up after this many looks.
constexpr float kMaxPointerStep = 6.0f;
constexpr int kMaxLooks = 400;

struct TSlider
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    float px = 0.0f;
    float py = 0.0f;
    float needX = 0.0f;
    float needY = 0.0f;
    float within = 0.0f;
    std::vector<int> links;

    float Distance() const { return std::hypot(px - needX, py - needY); }
    bool InPlace() const { return Distance() < within; }
};

struct TPanel
{
    bool open = false;
    int state = 0;
    bool sideways = false;
    std::vector<TSlider> sliders;

    const TSlider* Slider(int index) const
    {
        for (const TSlider& s : sliders)
            if (s.index == index)
                return &s;
        return nullptr;
    }
};

TPanel Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sliders");
    TPanel panel;
    panel.open = answer.Int("open") == 1;
    panel.state = answer.Int("state");
    panel.sideways = answer.Int("sideways") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 12)
            continue;
        TSlider s;
        s.index = std::atoi(f[0].c_str());
        s.x = AnswerNumber(f[1]);
        s.y = AnswerNumber(f[2]);
        s.px = AnswerNumber(f[3]);
        s.py = AnswerNumber(f[4]);
        s.needX = AnswerNumber(f[5]);
        s.needY = AnswerNumber(f[6]);
        s.within = AnswerNumber(f[7]);
        if (f[11] != "-")
            for (const std::string& link : SplitAnswerField(f[11], '+'))
                s.links.push_back(std::atoi(link.c_str()));
        panel.sliders.push_back(s);
    }
    return panel;
}

// Pressed on the slider, the pointer moved along the drag's coordinate, look by look, until the
// slider stands well within its target, then released.
bool DragHome(IGameController& game, int played, int index, bool sideways, std::string* why)
{
    TPanel panel = Read(game);
    const TSlider* start = panel.Slider(index);
    if (!start)
        return true;
    float x = start->x;
    float y = start->y;
    game.MoveTo(x, y);
    game.Settle();
    game.Button(true);
    game.Settle();
    for (int look = 0; look < kMaxLooks && !GameEnded(game, played); ++look) {
        panel = Read(game);
        const TSlider* s = panel.Slider(index);
        if (!s || s->Distance() < s->within / 2.0f)
            break;
        if (sideways)
            x += std::clamp(s->needX - s->px, -kMaxPointerStep, kMaxPointerStep);
        else
            y += std::clamp(s->needY - s->py, -kMaxPointerStep, kMaxPointerStep);
        game.MoveTo(x, y);
        game.Settle();
    }
    game.Button(false);
    const std::string step = "the release of slider " + std::to_string(index);
    if (game.WaitUntil(step, [&] { return GameEnded(game, played) || Read(game).state == kWaiting; }))
        return true;
    *why = game.Failure(step);
    return false;
}

} // namespace
} // namespace height_solvers

// The linked sliders (type 115) and the upright sliders (type 28, no links): the sliders are dragged home in an order in which no later
// drag moves an earlier one (those that others move go first); a second round mends what a
// link still moved.
bool SolveHeightControl(IGameController& game, std::string* why)
{
    using namespace height_solvers;
    const int played = game.State().Int("played");
    if (!game.WaitUntil("the sliders open to presses", [&] {
            const TPanel p = Read(game);
            return GameEnded(game, played) || (p.open && p.state == kWaiting);
        })) {
        *why = game.Failure("the sliders open to presses");
        return false;
    }
    const TPanel panel = Read(game);
    // A slider that moves others goes before them: the linked ones are fixed after it.
    std::vector<int> order;
    std::vector<int> pending;
    for (const TSlider& s : panel.sliders)
        pending.push_back(s.index);
    while (!pending.empty()) {
        size_t pick = 0;
        for (size_t i = 0; i < pending.size(); ++i) {
            bool movedByPending = false;
            for (int other : pending)
                if (const TSlider* o = panel.Slider(other); o && other != pending[i])
                    movedByPending = movedByPending || std::count(o->links.begin(), o->links.end(), pending[i]) > 0;
            if (!movedByPending) {
                pick = i;
                break;
            }
        }
        order.push_back(pending[pick]);
        pending.erase(pending.begin() + static_cast<long>(pick));
    }
    for (int round = 0; round < 3; ++round)
        for (int index : order) {
            if (GameEnded(game, played))
                return true;
            const TSlider* s = Read(game).Slider(index);
            if (s && round > 0 && s->InPlace())
                continue;
            if (!DragHome(game, played, index, panel.sideways, why))
                return false;
        }
    if (game.WaitUntil("the sliders won", [&] { return GameEnded(game, played); }))
        return true;
    *why = game.Failure("the sliders won");
    return false;
}
