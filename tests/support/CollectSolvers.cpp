/*
 * Plays four collecting games from the hook's "collect" answer. Board() turns the answer into a
 * snapshot; a solver picks one move from it, clicks, and waits until a later snapshot shows that
 * the move was taken. The three games that stand still between moves hand their move to PlayMoves
 * together with WaitIdle, and that move returns no value after a played step and true or false
 * when the attempt is over. The curve has a loop of its own, since its objects are caught while
 * they travel. All four share one element type, whose fields mean different things depending on
 * the role.
 */
#include "support/CollectSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace collect_solvers {
namespace {

constexpr float kPi = 3.1415927f;

// An element of the played collecting game, as the hook's "collect" answer gives it.
struct TCollectElement
{
    // The answer's own number for the element; the two-mode board compares it with "held" and
    // looks the piece up by it.
    int index = -1;
    int id = 0;
    int mutex = 0;
    // The first letter of the role field, or '-' for an empty one; it decides how a solver reads
    // the fields below.
    char role = '-';
    float x = 0.0f; // where a click reaches it
    float y = 0.0f;
    float px = 0.0f; // its position
    float py = 0.0f;
    float nx = 0.0f; // its target (a collector's catch point)
    float ny = 0.0f;
    float angle = 0.0f; // radians
    // The kind of an object or collector on the curve, and the group of a tile or a wheel piece in
    // the other games.
    int paint = 0;
    // For a swap button, the angle at which it takes a tile from group v0; for a launcher, the
    // angle at which a piece can be shot.
    int first = 0; // degrees
    // For a tile, its angle at home; for a swap button, the angle at which it takes a tile from
    // group v1; for a launcher or its pieces, a part of the facing sum in SolveCollectSprites2.
    int need = 0;  // degrees
    int v0 = 0;
    int v1 = 0;
    int state = 0;
    bool visible = false;
    // For a loose piece, the mode in which it can be carried.
    int sequence = 0;
    // Negative while the element is not travelling; otherwise it gives the order in which objects
    // are looked at.
    int travel = -1;
    bool right = false;
    float radius = 0.0f;
};

// The raw answer is kept beside the elements so that values of the whole game, such as "phase" or
// "mode", come from the same moment as they do.
struct TCollectBoard
{
    TSolverAnswer answer;
    std::vector<TCollectElement> elements;
    int Int(const char* key) const { return answer.Int(key); }
};

TCollectBoard Board(IGameController& game)
{
    TCollectBoard board;
    board.answer = game.Ask("collect");
    for (int i = 0; i < board.answer.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(board.answer.Text(AnswerKey("e", i)), ',');
        // A shorter row is skipped whole, although only the first 22 fields are read.
        if (f.size() < 23)
            continue;
        const auto n = [&](size_t k) { return std::atoi(f[k].c_str()); };
        TCollectElement e;
        e.index = n(0);
        e.id = n(1);
        e.mutex = n(2);
        e.role = f[3].empty() ? '-' : f[3][0];
        e.x = static_cast<float>(n(4));
        e.y = static_cast<float>(n(5));
        e.px = static_cast<float>(n(6));
        e.py = static_cast<float>(n(7));
        e.nx = static_cast<float>(n(8));
        e.ny = static_cast<float>(n(9));
        // The answer gives thousandths of a radian: 1571 becomes 1.571, about 90 degrees.
        e.angle = static_cast<float>(n(10)) / 1000.0f;
        e.paint = n(11);
        e.first = n(12);
        e.need = n(13);
        e.v0 = n(14);
        e.v1 = n(15);
        e.state = n(16);
        e.visible = n(17) == 1;
        e.sequence = n(18);
        e.travel = n(19);
        e.right = n(20) == 1;
        e.radius = static_cast<float>(n(21));
        board.elements.push_back(e);
    }
    return board;
}

// The game takes clicks and nothing moves (or it has ended).
bool WaitIdle(IGameController& game, int played, std::string* why)
{
    return WaitFor(game, "the collecting game idle and taking clicks", [&] {
        const TCollectBoard board = Board(game);
        return GameEnded(game, played) || (board.Int("ready") == 1 && board.Int("phase") == 0);
    }, why);
}

// For use once no move is left; solvers return its result as their own.
bool WaitForEnd(IGameController& game, int played, const char* what, std::string* why)
{
    return WaitFor(game, std::string("the end of the ") + what, [&] { return GameEnded(game, played); }, why);
}

// Degrees of a description to radians in [0, 2pi).
float Radians(int degrees)
{
    float a = static_cast<float>(degrees) * kPi / 180.0f;
    // fmod keeps the sign, so negative angles need the added turn: -90 degrees becomes -1.571 and
    // then 4.712, while 450 degrees comes down to 1.571.
    a = std::fmod(a, 2.0f * kPi);
    return a < 0.0f ? a + 2.0f * kPi : a;
}

bool SameAngle(float a, float b, float tolerance)
{
    // Measures the shorter way round. For 0.05 and 6.25 the plain difference is 6.20, but the
    // angles are only about 0.08 apart.
    float d = std::fmod(std::fabs(a - b), 2.0f * kPi);
    return std::min(d, 2.0f * kPi - d) < tolerance;
}

// What a press changes: places, groups and angles.
std::string BoardKey(const TCollectBoard& board)
{
    // Places are cut to whole units and angles rounded to hundredths of a radian, so a smaller
    // change leaves the key as it was.
    std::string key;
    for (const TCollectElement& e : board.elements)
        key += std::to_string(static_cast<int>(e.px)) + ',' + std::to_string(static_cast<int>(e.py)) + ',' +
               std::to_string(e.paint) + ',' + std::to_string(static_cast<int>(std::lround(e.angle * 100.0f))) + ';';
    return key;
}

float Distance(float ax, float ay, float bx, float by)
{
    return std::hypot(ax - bx, ay - by);
}

} // namespace
} // namespace collect_solvers

using namespace collect_solvers;

// The curve (type 169): the pointer waits on the collector of a travelling object's kind, and
// presses when the first object inside the catch radius is of that kind and well inside.
bool SolveCollectObject(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 200; ++round)
    {
        if (GameEnded(game, played))
            return true;
        if (!WaitFor(game, "the curve taking clicks", [&] { return GameEnded(game, played) || Board(game).Int("ready") == 1; }, why))
            return false;
        const TCollectBoard board = Board(game);
        std::vector<TCollectElement> travelling;
        for (const TCollectElement& e : board.elements)
            if (e.travel >= 0)
                travelling.push_back(e);
        // Nothing travels any more, so there is no press to make and only the end of the game is
        // awaited.
        if (travelling.empty())
            return WaitForEnd(game, played, "curve with every object caught", why);
        const TCollectElement* collector = nullptr;
        // Takes the first collector in list order whose kind matches some travelling object,
        // whichever object that is.
        for (const TCollectElement& e : board.elements)
            for (const TCollectElement& o : travelling)
                if (!collector && e.role == 'c' && e.paint == o.paint)
                    collector = &e;
        if (!collector)
        {
            *why = "no collector takes object " + std::to_string(travelling.front().id);
            return false;
        }
        const TCollectElement c = *collector;
        // The pointer is in place before the wait begins, so the press can follow as soon as an
        // object is ripe.
        game.MoveTo(c.x, c.y);
        game.Settle();
        const auto ripe = [&] {
            const TCollectBoard now = Board(game);
            std::vector<TCollectElement> order;
            for (const TCollectElement& e : now.elements)
                if (e.travel >= 0)
                    order.push_back(e);
            // The objects have to be in travel order, because the loop below lets the first one
            // inside the radius decide.
            std::sort(order.begin(), order.end(),
                      [](const TCollectElement& a, const TCollectElement& b) { return a.travel < b.travel; });
            for (const TCollectElement& o : order)
            {
                const float d = Distance(o.px, o.py, c.nx, c.ny);
                // This object settles the answer even when it is the wrong one. With a radius of
                // 50, a matching object counts only below 30, and one of another kind at 45 that
                // comes earlier in the order holds the press back.
                if (d < c.radius)
                    return o.paint == c.paint && d < 0.6f * c.radius;
            }
            return false;
        };
        const std::string step = "an object of kind " + std::to_string(c.paint) + " at collector " + std::to_string(c.id);
        if (!WaitFor(game, step, [&] { return GameEnded(game, played) || ripe(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const size_t before = travelling.size();
        game.Button(true);
        game.Settle();
        game.Button(false);
        game.Settle();
        // The result is ignored on purpose of the loop: a press that caught nothing just leads to
        // another round with a new reading.
        game.WaitUntil("the object caught", [&] {
            size_t now = 0;
            for (const TCollectElement& e : Board(game).elements)
                now += e.travel >= 0 ? 1 : 0;
            return GameEnded(game, played) || now < before;
        });
    }
    *why = game.Failure("the end of the curve within 200 catches");
    return false;
}

// The board of two modes (type 108): each loose piece of the mode shown is carried onto its
// target; with none left, the switch brings the other mode.
bool SolveCollectorPuzzle2(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto idle = [&] { return WaitIdle(game, played, why); };
    return PlayMoves(game, played, "two-mode board", 60, "moves", why, idle, [&]() -> std::optional<bool> {
        const TCollectBoard board = Board(game);
        const int mode = board.Int("mode");
        const TCollectElement* piece = nullptr;
        const TCollectElement* toggle = nullptr;
        // Counts loose pieces of both modes, while piece takes only one of the mode shown. None
        // loose means the board is done; loose pieces but none in this mode means the switch is
        // needed.
        bool loose = false;
        for (const TCollectElement& e : board.elements)
        {
            if (e.role == 's' && !toggle)
                toggle = &e;
            if (e.role != 'p' || e.right)
                continue;
            loose = true;
            if (!piece && e.sequence == mode)
                piece = &e;
        }
        if (!loose)
            return WaitForEnd(game, played, "two-mode board with every piece home", why);
        if (!piece)
        {
            if (!toggle)
            {
                *why = "the pieces left belong to another mode and there is no switch";
                return false;
            }
            game.Click(toggle->x, toggle->y);
            // The new mode alone is not enough; phase must be back at 0 before the next piece is
            // chosen.
            if (!WaitFor(game, "the board in the other mode", [&] {
                    const TCollectBoard now = Board(game);
                    return GameEnded(game, played) || (now.Int("mode") != mode && now.Int("phase") == 0);
                }, why))
                return false;
            return std::nullopt;
        }
        // The click point and the position can differ, and the offset between them is kept for the
        // drop. A piece at 200,100 clicked at 215,90 with its target at 400,300 is put down by a
        // click at 415,290.
        const TCollectElement p = *piece;
        game.Click(p.x, p.y);
        if (!WaitFor(game, "piece " + std::to_string(p.id) + " picked up",
                     [&] { return GameEnded(game, played) || Board(game).Int("held") == p.index; }, why))
            return false;
        // Held where it was taken: the same offset over its target.
        game.Click(p.nx + (p.x - p.px), p.ny + (p.y - p.py));
        if (!WaitFor(game, "piece " + std::to_string(p.id) + " home", [&] {
                const TCollectBoard now = Board(game);
                // The size is checked before the piece is looked up in the new list, as each poll
                // reads a fresh answer.
                return GameEnded(game, played) ||
                       (now.Int("phase") == 0 && static_cast<int>(now.elements.size()) > p.index &&
                        now.elements[static_cast<size_t>(p.index)].right);
            }, why))
            return false;
        return std::nullopt;
    });
}

namespace collect_solvers {
namespace {

// The turning groups as the solver models them: per tile its place, group and angle (degrees).
struct TTileModel
{
    int x = 0;
    int y = 0;
    int group = 0;
    int angle = 0;
};

using TTiles = std::vector<TTileModel>;

int Degrees(float radians)
{
    // The remainder turns a rounded 360 into 0, and the line below lifts negative values: -1.571
    // radians gives -90 and then 270.
    const int d = static_cast<int>(std::lround(radians * 180.0f / kPi)) % 360;
    return d < 0 ? d + 360 : d;
}

bool NearDegrees(int a, int b, int tolerance)
{
    // Works across the zero mark: 355 and 3 are 8 apart, which passes a tolerance of 10 but not
    // one of 5.
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d) < tolerance;
}

// Applies a press of button `b`; false when it would change nothing.
bool Press(TTiles& tiles, const TCollectElement& b)
{
    // A turn button's id is its group plus 100, so button 103 turns each tile of group 3 by 90
    // degrees. An empty group changes nothing and gives false.
    if (b.role == 'r')
    {
        bool any = false;
        for (TTileModel& t : tiles)
            if (t.group == b.id - 100)
            {
                t.angle = (t.angle + 90) % 360;
                any = true;
            }
        return any;
    }
    // A swap needs one tile from each of two groups, each standing at the button's angle for that
    // group. The double remainder brings negative angles into range, so -90 is looked for at 270.
    int a = -1;
    int c = -1;
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        if (tiles[i].group == b.v0 && NearDegrees(tiles[i].angle, ((b.first % 360) + 360) % 360, 10))
            a = static_cast<int>(i);
        if (tiles[i].group == b.v1 && NearDegrees(tiles[i].angle, ((b.need % 360) + 360) % 360, 10))
            c = static_cast<int>(i);
    }
    // Without two different tiles the press has no effect, and the search drops it.
    if (a < 0 || c < 0 || a == c)
        return false;
    TTileModel& ta = tiles[static_cast<size_t>(a)];
    TTileModel& tc = tiles[static_cast<size_t>(c)];
    // All four values change hands while the entries stay where they are in the list, so entry i
    // still stands for the same tile and can be checked against that tile's own target.
    std::swap(ta.x, tc.x);
    std::swap(ta.y, tc.y);
    std::swap(ta.group, tc.group);
    std::swap(ta.angle, tc.angle);
    return true;
}

// The order of the tiles is part of the key: two tiles that have changed places make a new state,
// since each has its own home.
std::string Key(const TTiles& tiles)
{
    std::string key;
    for (const TTileModel& t : tiles)
        key += std::to_string(t.x) + ',' + std::to_string(t.y) + ',' + std::to_string(t.group) + ',' +
               std::to_string(t.angle) + ';';
    return key;
}

} // namespace
} // namespace collect_solvers

// The turning groups (type 229): the shortest series of turns and swaps home is searched on a
// model of the tiles, and its first press made; the board is read again after each.
bool SolveCollectSprites(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto idle = [&] { return WaitIdle(game, played, why); };
    return PlayMoves(game, played, "turning groups", 60, "presses", why, idle, [&]() -> std::optional<bool> {
        const TCollectBoard board = Board(game);
        TTiles start;
        std::vector<TCollectElement> tiles;
        std::vector<TCollectElement> buttons;
        for (const TCollectElement& e : board.elements)
        {
            if (e.role == 't')
            {
                // tiles and start grow together, so the same number means the same tile in both;
                // home() relies on this to find the targets.
                tiles.push_back(e);
                start.push_back({static_cast<int>(e.px), static_cast<int>(e.py), e.paint, Degrees(e.angle)});
            }
            else if (e.role == 'r' || (e.role == 'w' && e.v0 != e.v1))
            {
                // Swap buttons that name the same group twice are left out above, so the search
                // never presses them.
                buttons.push_back(e);
            }
        }
        // A tile is home when its place matches exactly and its angle is less than 5 degrees off;
        // its group is not compared.
        const auto home = [&](const TTiles& model) {
            for (size_t i = 0; i < model.size(); ++i)
                if (model[i].x != static_cast<int>(tiles[i].nx) || model[i].y != static_cast<int>(tiles[i].ny) ||
                    !NearDegrees(model[i].angle, ((tiles[i].need % 360) + 360) % 360, 5))
                    return false;
            return true;
        };
        if (home(start))
            return WaitForEnd(game, played, "turning groups with every tile home", why);
        // Breadth first over presses; each state remembers the press that first led away from
        // the start toward it.
        std::deque<std::pair<TTiles, int>> queue{{start, -1}};
        // The start is marked as seen, so a series that leads back to it is not followed again.
        std::set<std::string> seen{Key(start)};
        int first = -1;
        // The limit on seen states bounds the time and memory that one move may take.
        while (!queue.empty() && first < 0 && seen.size() < 200000)
        {
            auto [tilesNow, via] = queue.front();
            queue.pop_front();
            for (size_t b = 0; b < buttons.size() && first < 0; ++b)
            {
                TTiles next = tilesNow;
                // The insertion both tests and marks the state, so each state enters the queue
                // once, by the shortest way to it.
                if (!Press(next, buttons[b]) || !seen.insert(Key(next)).second)
                    continue;
                // From the start, where via is -1, the press itself is the lead; deeper states
                // inherit it. If button 2 and then button 0 bring the tiles home, the lead is 2,
                // the press to make now.
                const int lead = via < 0 ? static_cast<int>(b) : via;
                if (home(next))
                    first = lead;
                queue.emplace_back(std::move(next), lead);
            }
        }
        // Also reached when the limit on states stops the search.
        if (first < 0)
        {
            *why = "no series of turns and swaps brings the tiles home";
            return false;
        }
        const TCollectElement& button = buttons[static_cast<size_t>(first)];
        // A swap button picks its tiles while the pointer rests on it.
        game.MoveTo(button.x, button.y);
        game.Settle();
        const std::string before = Key(start);
        game.Click(button.x, button.y);
        if (!WaitFor(game, "button " + std::to_string(button.id) + " taken", [&] {
                const TCollectBoard now = Board(game);
                if (GameEnded(game, played))
                    return true;
                // Built in the same order and with the same rounding as start, so a differing key
                // means that the tiles have really changed.
                TTiles model;
                for (const TCollectElement& e : now.elements)
                    if (e.role == 't')
                        model.push_back({static_cast<int>(e.px), static_cast<int>(e.py), e.paint, Degrees(e.angle)});
                return now.Int("phase") != 2 && Key(model) != before;
            }, why))
            return false;
        return std::nullopt;
    });
}

// The launchers (type 235): the wheel turns until a piece stands at the launch angle, the
// target until that piece's slot faces the launcher, then the shot; a piece no turn of the
// target can take is passed by another turn of the wheel.
bool SolveCollectSprites2(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // Presses on the target in a row. It lives outside the move because each call of the move
    // makes only one press.
    int targetTurns = 0;
    const auto idle = [&] { return WaitIdle(game, played, why); };
    return PlayMoves(game, played, "launchers", 300, "presses", why, idle, [&]() -> std::optional<bool> {
        const TCollectBoard board = Board(game);
        const TCollectElement* launcher = nullptr;
        const TCollectElement* target = nullptr;
        // The first launcher in the list is used, and the last target.
        for (const TCollectElement& e : board.elements)
        {
            if (e.role == 'l' && !launcher)
                launcher = &e;
            if (e.role == 'g')
                target = &e;
        }
        if (!launcher || !target)
        {
            *why = "the launchers' board has no launcher or no target";
            return false;
        }
        const TCollectElement* wheel = nullptr;
        const TCollectElement* shot = nullptr;
        for (const TCollectElement& e : board.elements)
        {
            // The wheel's button is matched by its id less 100, as turn buttons are in Press().
            if (e.role == 'r' && e.id - 100 == launcher->v0)
                wheel = &e;
            // A piece counts as standing at the launch angle when it is less than 10 degrees away
            // from it.
            if (e.role == 'p' && e.paint == launcher->v0 && SameAngle(e.angle, Radians(launcher->first), kPi / 18.0f))
                shot = &e;
        }
        const TCollectElement* press = nullptr;
        if (shot)
        {
            // The slot faces the launcher when the launcher's need plus the target's turn equals
            // 360 less the piece's need, to within 5 degrees. With a launcher need of 90 and the
            // target turned by 180, the sum is 270, so a piece that needs 90 fits and one that
            // needs 0 does not.
            const float a = std::fmod(Radians(launcher->need) + target->angle, 2.0f * kPi);
            const float b = Radians(360 - shot->need);
            if (SameAngle(a, b, kPi / 36.0f))
                press = launcher;
            else if (target->mutex == 100 && targetTurns < 36)
                press = target;
        }
        // Reached without a piece to shoot, with a target that cannot be turned, or after 36
        // target presses in a row; the wheel then brings up another piece.
        if (!press)
            press = wheel;
        if (!press)
        {
            *why = "no piece stands at the launch angle and the wheel has no turn button";
            return false;
        }
        // Any press other than one on the target starts the count again, so the next piece gets
        // its full set of target turns.
        targetTurns = press == target ? targetTurns + 1 : 0;
        const std::string before = BoardKey(board);
        const int id = press->id;
        game.Click(press->x, press->y);
        if (!WaitFor(game, "the press on " + std::to_string(id) + " taken", [&] {
                const TCollectBoard now = Board(game);
                // A phase other than 0 shows that the press has started something even before
                // places or angles differ; the idle wait ahead of the next move then lets it
                // finish.
                return GameEnded(game, played) || now.Int("phase") != 0 || BoardKey(now) != before;
            }, why))
            return false;
        return std::nullopt;
    });
}
