#include "support/BubbleSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace
{
struct TSlot
{
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    bool occupied = false;
    int colour = 0;
};

struct TBubbleView
{
    int phase = -1;
    bool ready = false;
    float sx = 0.0f, sy = 0.0f;
    int colour = 0;
    float speed = 0.0f, fall = 0.0f, step = 0.0f;
    int level = 1;
    int levels = 1;
    float left = 0.0f, right = 0.0f, top = 0.0f;
    std::vector<TSlot> slots;
};

TBubbleView Read(const TSolverAnswer& a)
{
    TBubbleView v;
    v.phase = a.Int("phase");
    v.ready = a.Int("ready") == 1;
    v.sx = static_cast<float>(a.Int("sx"));
    v.sy = static_cast<float>(a.Int("sy"));
    v.colour = a.Int("colour");
    v.speed = static_cast<float>(a.Int("speed"));
    v.fall = static_cast<float>(a.Int("fall"));
    v.step = static_cast<float>(a.Int("step"));
    v.level = std::max(1, a.Int("level"));
    v.levels = std::max(1, a.Int("levels"));
    v.left = static_cast<float>(a.Int("left"));
    v.right = static_cast<float>(a.Int("right"));
    v.top = static_cast<float>(a.Int("top"));
    for (int i = 0; i < a.Int("count"); ++i)
    {
        const std::vector<int> f = AnswerInts(a.Text(AnswerKey("e", i)), ',');
        if (f.size() == 5)
            v.slots.push_back({f[0], static_cast<float>(f[1]), static_cast<float>(f[2]), f[3] == 1, f[4]});
    }
    return v;
}

// The shooter's phase, readiness, shot colour and charge alone: what the waits between shots
// look at on every frame, without the slots.
TBubbleView ReadShot(const TSolverAnswer& a)
{
    TBubbleView v;
    v.phase = a.Int("phase");
    v.ready = a.Int("ready") == 1;
    v.colour = a.Int("colour");
    v.level = std::max(1, a.Int("level"));
    return v;
}

// A wait's look taken on every third call only, for a state that holds once reached (the
// field's whole answer is long, and the field settles over many frames).
std::function<bool()> EveryThirdLook(std::function<bool()> look)
{
    return [look = std::move(look), calls = 0]() mutable { return calls++ % 3 == 0 && look(); };
}

bool Near(const TSlot& a, const TSlot& b, float step)
{
    return std::fabs(a.x - b.x) < step && std::fabs(a.y - b.y) < step;
}

// The group of the colour that the shot would join at the slot, the slot counted.
int GroupAt(const TBubbleView& v, size_t landing)
{
    std::vector<bool> in(v.slots.size(), false);
    std::vector<size_t> group{landing};
    in[landing] = true;
    for (size_t k = 0; k < group.size(); ++k)
        for (size_t i = 0; i < v.slots.size(); ++i)
            if (!in[i] && v.slots[i].occupied && v.slots[i].colour == v.colour && Near(v.slots[group[k]], v.slots[i], v.step))
            {
                in[i] = true;
                group.push_back(i);
            }
    return static_cast<int>(group.size());
}

// The slot a shot fired toward the angle (0 straight up) at the charge level lands in; -1 when
// none.
// The occupied slots, and the box around them that a shot must enter to touch one: the
// flight is simulated for every aim, so each frame's test is cheap while the shot is away.
struct TTargets
{
    std::vector<const TSlot*> slots;
    float left = 0.0f, right = -1.0f, top = 0.0f, bottom = -1.0f;
};

TTargets Targets(const TBubbleView& v)
{
    TTargets t;
    const float reach = v.step;
    for (const TSlot& s : v.slots)
    {
        if (!s.occupied)
            continue;
        if (t.slots.empty())
        {
            t.left = t.right = s.x;
            t.top = t.bottom = s.y;
        }
        t.slots.push_back(&s);
        t.left = std::min(t.left, s.x);
        t.right = std::max(t.right, s.x);
        t.top = std::min(t.top, s.y);
        t.bottom = std::max(t.bottom, s.y);
    }
    t.left -= reach;
    t.right += reach;
    t.top -= reach;
    t.bottom += reach;
    return t;
}

int Landing(const TBubbleView& v, const TTargets& targets, float angle, int level)
{
    const float dt = 1.0f / 60.0f;
    const float radius = v.step / 2.0f;
    const float touch = 2.0f * radius - 1.0f;
    float x = v.sx, y = v.sy, dx = std::sin(angle), dy = -std::cos(angle), fallSpeed = 0.0f;
    for (int frame = 0; frame < 1200; ++frame)
    {
        x += dx * v.speed * static_cast<float>(level) * dt;
        y += dy * v.speed * static_cast<float>(level) * dt;
        fallSpeed += v.fall * dt;
        y += fallSpeed;
        if (x - radius < v.left || x + radius > v.right)
            dx = -dx;
        int touched = -1;
        if (y - radius < v.top)
            touched = 900;
        // Falling below every bubble, the shot only falls further: it lands nowhere.
        if (y - radius >= v.top && y > targets.bottom && v.fall >= 0.0f &&
            dy * v.speed * static_cast<float>(level) * dt + fallSpeed >= 0.0f)
            return -1;
        if (x >= targets.left && x <= targets.right && y >= targets.top && y <= targets.bottom)
            for (const TSlot* s : targets.slots)
                if (std::hypot(s->x - x, s->y - y) < touch)
                    touched = s->id;
        if (touched < 0)
            continue;
        int best = -1;
        float bestDistance = 1280.0f;
        for (size_t i = 0; i < v.slots.size(); ++i)
        {
            const TSlot& s = v.slots[i];
            if (s.occupied || s.id > touched + 199 || !(std::fabs(s.x - x) < v.step && std::fabs(s.y - y) < v.step))
                continue;
            const float d = std::hypot(s.x - x, s.y - y);
            if (d < bestDistance)
            {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        return best;
    }
    return -1;
}
} // namespace

bool SolveBubbles(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto aiming = [&] {
        const TBubbleView v = ReadShot(game.Ask("bubbles"));
        return GameEnded(game, played) || (v.ready && v.phase == 0);
    };
    constexpr int kNoAim = -1;
    std::set<int> lost;
    int lastOccupied = -1;
    int lastAim = kNoAim;
    for (int shot = 0; shot < 600; ++shot)
    {
        if (!game.WaitUntil("the bubbles ready for a shot", EveryThirdLook(aiming)))
        {
            *why = game.Failure("the bubbles ready for a shot");
            return false;
        }
        if (GameEnded(game, played))
            return true;
        const TBubbleView v = Read(game.Ask("bubbles"));
        if (v.slots.empty() || v.speed <= 0.0f)
        {
            *why = "the bubble shooter shows no slots or its shot does not move";
            return false;
        }
        int occupied = 0;
        for (const TSlot& s : v.slots)
            occupied += s.occupied ? 1 : 0;
        // An aim whose shot was lost last time (the flight differs from the simulation) is not
        // taken again until a shot lands.
        if (occupied != lastOccupied)
            lost.clear();
        else if (lastAim != kNoAim)
            lost.insert(lastAim);
        lastOccupied = occupied;
        int bestAim = kNoAim;
        float bestAngle = 0.0f;
        float bestScore = -1.0e9f;
        int bestLevel = 1;
        const TTargets targets = Targets(v);
        // A charged shot flies faster and falls less: the lowest level that does best.
        for (int level = 1; level <= std::min(v.levels, 3); ++level)
            for (int k = -300; k <= 300; ++k)
            {
                const int aim = k + 1000 * level;
                if (lost.count(aim))
                    continue;
                const float angle = static_cast<float>(k) * 0.0045f;
                const int landing = Landing(v, targets, angle, level);
                if (landing < 0)
                    continue;
                const int group = GroupAt(v, static_cast<size_t>(landing));
                // Pops first; else the largest group, high up.
                const float score = (group >= 3 ? 1000.0f : 0.0f) + 10.0f * static_cast<float>(group) -
                                    0.01f * v.slots[static_cast<size_t>(landing)].y - static_cast<float>(level);
                if (score > bestScore)
                {
                    bestScore = score;
                    bestAngle = angle;
                    bestAim = aim;
                    bestLevel = level;
                }
            }
        lastAim = bestAim;
        game.MoveTo(v.sx + 120.0f * std::sin(bestAngle), v.sy - 120.0f * std::cos(bestAngle));
        game.Settle();
        game.Button(true);
        if (bestLevel > 1)
            game.WaitUntil("the charge at level " + std::to_string(bestLevel), [&] {
                const TBubbleView now = ReadShot(game.Ask("bubbles"));
                return GameEnded(game, played) || now.level >= bestLevel || now.phase != 0;
            });
        else
            game.Settle();
        game.Button(false);
        game.Settle();
        const std::string step = "shot " + std::to_string(shot + 1) + " fired and settled";
        if (!game.WaitUntil(step, [&] {
                const TBubbleView now = ReadShot(game.Ask("bubbles"));
                return GameEnded(game, played) || now.phase != 0 || now.colour != v.colour;
            }))
        {
            *why = game.Failure(step);
            return false;
        }
    }
    *why = game.Failure("the end of the bubbles within 600 shots");
    return false;
}
