#include "support/BoardbSolvers.h"

#include "support/TMovesPlayer.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace boardb_solvers {
namespace {

using TPoints = std::vector<std::pair<float, float>>;

std::vector<std::string> Row(const TSolverAnswer& answer, const char* prefix, int i)
{
    return SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ',');
}

int IntOf(const std::string& text)
{
    return std::atoi(text.c_str());
}

// ---- The shooting gallery.

struct TTarget
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int paint = 0;
    bool shown = false;
    bool reach = false;
};

struct TRange
{
    bool open = false;
    bool solved = false;
    int latch = 0;
    int count = 0;
    int first = -1;
    std::vector<TTarget> targets;
    TPoints controls;
};

TRange ReadRange(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("range");
    TRange range;
    range.open = answer.Int("open") == 1;
    range.solved = answer.Int("solved") == 1;
    range.latch = answer.Int("latch");
    range.count = answer.Int("count");
    range.first = answer.Int("first");
    for (int i = 0; i < answer.Int("targets"); ++i) {
        const std::vector<std::string> f = Row(answer, "t", i);
        if (f.size() >= 6)
            range.targets.push_back({IntOf(f[0]), AnswerNumber(f[1]), AnswerNumber(f[2]), IntOf(f[3]), f[4] == "1", f[5] == "1"});
    }
    for (int i = 0; i < answer.Int("controls"); ++i) {
        const std::vector<std::string> f = Row(answer, "c", i);
        if (f.size() >= 3)
            range.controls.emplace_back(AnswerNumber(f[1]), AnswerNumber(f[2]));
    }
    return range;
}

// The next shots: the partner of a target left selected (or the target again, to let it go),
// else a pair of one kind both in reach, else a knob (the knobs in turn).
TPoints NextShots(const TRange& range, int& turns)
{
    const TTarget* first = nullptr;
    bool any = false;
    for (const TTarget& t : range.targets) {
        any = any || t.shown;
        if (range.count == 1 && t.index == range.first && t.shown)
            first = &t;
    }
    if (!any)
        return {};
    if (first) {
        for (const TTarget& t : range.targets)
            if (&t != first && t.shown && t.reach && t.paint == first->paint)
                return {{t.x, t.y}};
        if (first->reach)
            return {{first->x, first->y}};
    }
    if (!first)
        for (const TTarget& a : range.targets)
            for (const TTarget& b : range.targets)
                if (&a < &b && a.shown && b.shown && a.reach && b.reach && a.paint == b.paint)
                    return {{a.x, a.y}, {b.x, b.y}};
    if (range.controls.empty())
        return {};
    const auto& knob = range.controls[static_cast<size_t>(turns++) % range.controls.size()];
    return {knob};
}

// ---- The telescope.

struct TStar
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int constellation = 0;
    int look = 0;
};

struct TPan
{
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
};

struct TSky
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int phase = 0;
    int asked = -1;
    float viewX = 0.0f;
    std::vector<float> window;
    std::vector<TStar> stars;
    std::vector<TPan> pans;
};

TSky ReadSky(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("telescope");
    TSky sky;
    sky.open = answer.Int("open") == 1;
    sky.ready = answer.Int("ready") == 1;
    sky.solved = answer.Int("solved") == 1;
    sky.phase = answer.Int("phase");
    sky.asked = answer.Int("asked");
    const std::vector<std::string> view = SplitAnswerField(answer.Text("view"), ',');
    if (!view.empty())
        sky.viewX = AnswerNumber(view[0]);
    for (const std::string& v : SplitAnswerField(answer.Text("window"), ','))
        sky.window.push_back(AnswerNumber(v));
    for (int i = 0; i < answer.Int("stars"); ++i) {
        const std::vector<std::string> f = Row(answer, "s", i);
        if (f.size() >= 5)
            sky.stars.push_back({IntOf(f[0]), AnswerNumber(f[1]), AnswerNumber(f[2]), IntOf(f[3]), IntOf(f[4])});
    }
    for (int i = 0; i < answer.Int("controls"); ++i) {
        const std::vector<std::string> f = Row(answer, "c", i);
        if (f.size() >= 5)
            sky.pans.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]), AnswerNumber(f[4])});
    }
    return sky;
}

// Inside the game's window, clear of its frame, or no window told.
bool InSight(const TSky& sky, float x)
{
    if (sky.window.size() < 4)
        return true;
    constexpr float kMargin = 24.0f;
    return x >= sky.window[0] + kMargin && x <= sky.window[0] + sky.window[2] - kMargin;
}

const TStar* NextStar(const TSky& sky)
{
    for (const TStar& s : sky.stars)
        if (s.constellation == sky.asked && s.look != 3)
            return &s;
    return nullptr;
}

// ---- The plates.

struct TPlate
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int id = 0;
    int brush = 0;
    int paint = 0;
    bool shown = false;
};

struct TTable
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int phase = 0;
    int selected = -1;
    std::vector<TPlate> plates;
};

TTable ReadTable(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("plates");
    TTable table;
    table.open = answer.Int("open") == 1;
    table.ready = answer.Int("ready") == 1;
    table.solved = answer.Int("solved") == 1;
    table.phase = answer.Int("phase");
    table.selected = answer.Int("selected");
    for (int i = 0; i < answer.Int("plates"); ++i) {
        const std::vector<std::string> f = Row(answer, "p", i);
        if (f.size() >= 7)
            table.plates.push_back({IntOf(f[0]), AnswerNumber(f[1]), AnswerNumber(f[2]), IntOf(f[3]), IntOf(f[4]),
                                    IntOf(f[5]), f[6] == "1"});
    }
    return table;
}

// The plate a load of `from` may go to: a shown plate other than it whose id its paint names.
int LinkOf(const std::vector<TPlate>& plates, const std::vector<bool>& shown, size_t from)
{
    for (size_t to = 0; to < plates.size(); ++to)
        if (to != from && shown[to] && plates[to].id == plates[from].paint)
            return static_cast<int>(to);
    return -1;
}

// A run of moves (giver, taker) that leaves one plate; false when none does.
bool Plan(const std::vector<TPlate>& plates, std::vector<bool> shown, std::vector<bool> loaded,
          std::vector<std::pair<int, int>>& moves, int depth = 0)
{
    int left = 0;
    for (bool s : shown)
        left += s ? 1 : 0;
    if (left <= 1)
        return left == 1 && depth > 0;
    for (size_t from = 0; from < plates.size(); ++from) {
        if (!shown[from] || !loaded[from])
            continue;
        const int to = LinkOf(plates, shown, from);
        if (to < 0)
            continue;
        std::vector<bool> s = shown, l = loaded;
        s[from] = false;
        l[static_cast<size_t>(to)] = true;
        moves.emplace_back(static_cast<int>(from), to);
        // The last move takes the taker away too.
        if (left == 2)
            return true;
        if (Plan(plates, s, l, moves, depth + 1))
            return true;
        moves.pop_back();
    }
    return false;
}

// The presses of a move: the giver then the taker, or the other way where the plate selected
// now would join the first press to a move not planned.
TPoints MovePresses(const TTable& table, const TPlate& giver, const TPlate& taker)
{
    const TPlate* s = nullptr;
    for (const TPlate& p : table.plates)
        if (p.index == table.selected)
            s = &p;
    if (s == &giver)
        return {{taker.x, taker.y}};
    if (s == &taker)
        return {{giver.x, giver.y}};
    const auto joins = [&](const TPlate& e) {
        return s && ((e.brush == 2 && e.paint == s->id) || (s->brush == 2 && s->paint == e.id));
    };
    if (joins(giver) && !joins(taker))
        return {{taker.x, taker.y}, {giver.x, giver.y}};
    return {{giver.x, giver.y}, {taker.x, taker.y}};
}

} // namespace
} // namespace boardb_solvers

// The shooting gallery (type 252): a target left selected is shot with its partner (or let go),
// then every pair of one kind with both targets in reach is shot; with none in reach a knob
// turns its wheel, the knobs in turn.
bool SolveShootingRange(IGameController& game, std::string* why)
{
    using namespace boardb_solvers;
    int turns = 0;
    TMovesPlayer player;
    player.what = "the shooting gallery";
    player.most = 120;
    player.look = [&] {
        const TRange range = ReadRange(game);
        return TMovesBoard{range.open && range.latch == 0, range.solved};
    };
    player.next = [&]() -> TPoints { return NextShots(ReadRange(game), turns); };
    return player.Play(game, why);
}

// The telescope (type 158): the asked constellation's stars are pressed in list order; a star
// not well inside the window is first brought there by holding the arrow that pans toward it
// (let go once it is there, or once the sky stops at its edge; then it is pressed where it is).
bool SolveTelescope(IGameController& game, std::string* why)
{
    using namespace boardb_solvers;
    const int played = game.State().Int("played");
    const auto waitIdle = [&](const std::string& step) {
        return WaitFor(game, step, [&] {
            if (GameEnded(game, played))
                return true;
            const TSky sky = ReadSky(game);
            return sky.solved || (sky.open && sky.ready && sky.phase == 0);
        }, why);
    };
    if (!waitIdle("the telescope takes presses"))
        return false;
    // A star the sky could not be panned to bring into sight is pressed where it stands.
    int pannedFor = -1;
    for (int move = 0; move < 200; ++move) {
        if (GameEnded(game, played))
            return true;
        const TSky sky = ReadSky(game);
        if (sky.solved)
            return true;
        const TStar* star = NextStar(sky);
        if (!star) {
            if (WaitFor(game, "the telescope won", [&] { return GameEnded(game, played) || ReadSky(game).solved; }, why))
                return true;
            return false;
        }
        if (!InSight(sky, star->x) && !sky.pans.empty() && pannedFor != star->index) {
            pannedFor = star->index;
            const float centre = sky.window[0] + sky.window[2] / 2.0f;
            const TPan* best = &sky.pans.front();
            for (const TPan& p : sky.pans)
                if (p.vx * (centre - star->x) > best->vx * (centre - star->x))
                    best = &p;
            const int index = star->index;
            game.MoveTo(best->x, best->y);
            game.Settle();
            game.Button(true);
            float lastView = sky.viewX;
            int still = 0;
            const bool came = game.WaitUntil("the star panned into sight", [&] {
                const TSky now = ReadSky(game);
                still = now.viewX == lastView ? still + 1 : 0;
                lastView = now.viewX;
                for (const TStar& s : now.stars)
                    if (s.index == index && InSight(now, s.x))
                        return true;
                return still > 3;
            });
            game.Button(false);
            if (!came) {
                *why = game.Failure("the star panned into sight");
                return false;
            }
            if (!waitIdle("the telescope at rest after a pan"))
                return false;
            continue;
        }
        game.Click(star->x, star->y);
        if (!waitIdle("the telescope at rest after a press"))
            return false;
    }
    if (GameEnded(game, played) || ReadSky(game).solved)
        return true;
    *why = "the telescope is not won after 200 presses";
    return false;
}

// The plates (type 198): the moves that leave one plate are searched from the table as it
// stands, and the first one pressed.
bool SolvePlates(IGameController& game, std::string* why)
{
    using namespace boardb_solvers;
    TMovesPlayer player;
    player.what = "the plates";
    player.most = 40;
    player.look = [&] {
        const TTable table = ReadTable(game);
        return TMovesBoard{table.open && table.ready && table.phase == 0, table.solved};
    };
    player.next = [&]() -> TPoints {
        const TTable table = ReadTable(game);
        std::vector<bool> shown, loaded;
        for (const TPlate& p : table.plates) {
            shown.push_back(p.shown);
            loaded.push_back(p.brush == 2);
        }
        std::vector<std::pair<int, int>> moves;
        if (!Plan(table.plates, shown, loaded, moves) || moves.empty())
            return {};
        const TPlate& giver = table.plates[static_cast<size_t>(moves.front().first)];
        const TPlate& taker = table.plates[static_cast<size_t>(moves.front().second)];
        return MovePresses(table, giver, taker);
    };
    return player.Play(game, why);
}
