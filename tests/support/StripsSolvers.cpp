#include "support/StripsSolvers.h"

#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace strips_solvers {
namespace {

std::vector<std::string> Fields(const TSolverAnswer& answer, const char* prefix, int k)
{
    return SplitAnswerField(answer.Text(AnswerKey(prefix, k)), ',');
}

// The film strips: each button's strip, step, top and limit; each frame's strip, y and target.
struct TButton
{
    float cx = 0.0f;
    float cy = 0.0f;
    int strip = -1;
    float step = 0.0f;
    float top = 0.0f;
    float limit = 0.0f;
};

struct TFrame
{
    int strip = -1;
    float y = 0.0f;
    bool tested = false;
    float target = 0.0f;
};

struct TFilm
{
    bool idle = false;
    bool solved = false;
    std::vector<TButton> buttons;
    std::vector<TFrame> frames;
};

TFilm ReadFilm(IGameController& game)
{
    const TSolverAnswer a = game.Ask("film");
    TFilm film;
    film.solved = a.Int("solved") == 1;
    film.idle = a.Int("open") == 1 && a.Int("ready") == 1 && a.Int("latch") == 0 && a.Int("busy") == 0;
    for (int k = 0; k < a.Int("buttons"); ++k)
        if (const std::vector<std::string> f = Fields(a, "b", k); f.size() >= 7)
            film.buttons.push_back({AnswerNumber(f[2]), AnswerNumber(f[3]), std::atoi(f[1].c_str()) - 55, AnswerNumber(f[4]),
                                    AnswerNumber(f[5]), AnswerNumber(f[6])});
    for (int k = 0; k < a.Int("frames"); ++k)
        if (const std::vector<std::string> f = Fields(a, "f", k); f.size() >= 5)
            film.frames.push_back({std::atoi(f[1].c_str()), AnswerNumber(f[2]), std::atoi(f[3].c_str()) == 1, AnswerNumber(f[4])});
    return film;
}

// The fewest presses from `least` on after which every tested frame of the button's strip
// stands at its target, moved as the game moves them (in float); -1 within 256 presses none.
int PressesToTargets(const TFilm& film, const TButton& button, int least)
{
    std::vector<TFrame> frames;
    for (const TFrame& f : film.frames)
        if (f.strip == button.strip)
            frames.push_back(f);
    for (int n = 0; n <= 256; ++n) {
        const bool at = std::all_of(frames.begin(), frames.end(), [](const TFrame& f) { return !f.tested || f.y == f.target; });
        if (at && n >= least)
            return n;
        for (TFrame& f : frames) {
            float y = f.y + button.step;
            f.y = y > button.limit ? button.top : y;
        }
    }
    return -1;
}

// The combinations: each switch's id, where a press reaches it and whether it is on; each
// plate's step, whether it is done and the ids it names.
struct TSwitch
{
    int id = 0;
    float cx = 0.0f;
    float cy = 0.0f;
    bool on = false;
};

struct TPlate
{
    int paint = 0;
    bool done = false;
    std::vector<int> ids;
};

struct TCombos
{
    bool idle = false;
    bool solved = false;
    int step = 0;
    std::vector<TSwitch> switches;
    std::vector<TPlate> plates;
};

TCombos ReadCombos(IGameController& game)
{
    const TSolverAnswer a = game.Ask("combos");
    TCombos c;
    c.solved = a.Int("solved") == 1;
    c.idle = a.Int("open") == 1 && a.Int("ready") == 1 && a.Int("latch") == 0;
    c.step = a.Int("step");
    for (int k = 0; k < a.Int("switches"); ++k)
        if (const std::vector<std::string> f = Fields(a, "s", k); f.size() >= 5)
            c.switches.push_back({std::atoi(f[1].c_str()), AnswerNumber(f[2]), AnswerNumber(f[3]), std::atoi(f[4].c_str()) == 2});
    for (int k = 0; k < a.Int("plates"); ++k)
        if (const std::vector<std::string> f = Fields(a, "p", k); f.size() >= 4)
            c.plates.push_back({std::atoi(f[1].c_str()), std::atoi(f[2].c_str()) == 1, AnswerInts(f[3], '+')});
    return c;
}

// The lamp tiles and the picture: tiles, lamps, pieces and the layout of tile ids.
struct TTile
{
    int id = 0;
    float cx = 0.0f;
    float cy = 0.0f;
    int brush = 0;
    int sequence = 0;
};

struct TPiece
{
    float cx = 0.0f;
    float cy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float need = 0.0f;
    bool turnable = false;
    bool right = false;
};

struct TPicture
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    std::vector<TTile> tiles;
    std::vector<std::pair<int, int>> lamps; // paint, brush
    std::vector<TPiece> pieces;
    std::vector<std::vector<int>> layout;
};

TPicture ReadPicture(IGameController& game)
{
    const TSolverAnswer a = game.Ask("picture");
    TPicture p;
    p.open = a.Int("open") == 1 && a.Int("ready") == 1;
    p.solved = a.Int("solved") == 1;
    p.phase = a.Int("phase");
    for (int k = 0; k < a.Int("tiles"); ++k)
        if (const std::vector<std::string> f = Fields(a, "t", k); f.size() >= 6)
            p.tiles.push_back({std::atoi(f[1].c_str()), AnswerNumber(f[2]), AnswerNumber(f[3]), std::atoi(f[4].c_str()),
                               std::atoi(f[5].c_str())});
    for (int k = 0; k < a.Int("lamps"); ++k)
        if (const std::vector<std::string> f = Fields(a, "l", k); f.size() >= 3)
            p.lamps.emplace_back(std::atoi(f[1].c_str()), std::atoi(f[2].c_str()));
    for (int k = 0; k < a.Int("pieces"); ++k)
        if (const std::vector<std::string> f = Fields(a, "p", k); f.size() >= 9)
            p.pieces.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]), AnswerNumber(f[4]), AnswerNumber(f[6]),
                                std::atoi(f[7].c_str()) == 1, std::atoi(f[8].c_str()) == 1});
    const std::string layout = a.Text("layout");
    if (layout != "-")
        for (const std::string& row : SplitAnswerField(layout, '/'))
            p.layout.push_back(AnswerInts(row, '|'));
    return p;
}

// The first press of the fewest that make every tile one state with a lamp still off, the
// tiles advanced as the game advances them; -1 for none.
int FirstTilePress(const TPicture& p)
{
    const size_t n = p.tiles.size();
    if (n == 0)
        return -1;
    std::map<int, size_t> byId;
    for (size_t t = 0; t < n; ++t)
        byId[p.tiles[t].id] = t;
    std::vector<std::vector<size_t>> touched(n);
    for (size_t t = 0; t < n; ++t) {
        touched[t].push_back(t);
        for (size_t y = 0; y < p.layout.size(); ++y) {
            const std::vector<int>& row = p.layout[y];
            const auto x = std::find(row.begin(), row.end(), p.tiles[t].id);
            if (x == row.end())
                continue;
            const int cx = static_cast<int>(x - row.begin());
            const int cy = static_cast<int>(y);
            const int cells[4][2] = {{cx, cy - 1}, {cx, cy + 1}, {cx - 1, cy}, {cx + 1, cy}};
            for (const auto& c : cells)
                if (c[1] >= 0 && c[1] < static_cast<int>(p.layout.size()) && c[0] >= 0 &&
                    c[0] < static_cast<int>(p.layout[static_cast<size_t>(c[1])].size()))
                    if (const auto at = byId.find(p.layout[static_cast<size_t>(c[1])][static_cast<size_t>(c[0])]); at != byId.end())
                        touched[t].push_back(at->second);
            break;
        }
    }
    std::set<int> dark;
    for (const auto& [paint, brush] : p.lamps)
        if (brush != 2)
            dark.insert(paint);
    const auto goal = [&](const std::vector<int>& s) {
        return std::all_of(s.begin(), s.end(), [&](int b) { return b == s[0]; }) && dark.count(s[0]);
    };
    std::vector<int> start;
    for (const TTile& t : p.tiles)
        start.push_back(t.brush);
    std::map<std::vector<int>, int> first;
    std::queue<std::vector<int>> open;
    first[start] = -1;
    open.push(start);
    while (!open.empty() && first.size() < 400000) {
        const std::vector<int> s = open.front();
        open.pop();
        for (size_t t = 0; t < n; ++t) {
            std::vector<int> next = s;
            for (size_t u : touched[t])
                next[u] = next[u] >= p.tiles[u].sequence ? 1 : next[u] + 1;
            if (first.count(next))
                continue;
            const int press = first[s] < 0 ? static_cast<int>(t) : first[s];
            if (goal(next))
                return press;
            first[next] = press;
            open.push(next);
        }
    }
    return -1;
}

} // namespace
} // namespace strips_solvers

// The film strips (type 201): a strip whose tested frames are off their targets is scrolled by
// its button; when every strip stands right before the press that would test it, a strip is
// scrolled round to right again (one without tested frames wins at its first press).
bool SolveScheduleFilm(IGameController& game, std::string* why)
{
    using namespace strips_solvers;
    TMovesPlayer player;
    player.what = "the film strips";
    player.most = 300;
    player.look = [&] {
        const TFilm film = ReadFilm(game);
        return TMovesBoard{film.idle, film.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TFilm film = ReadFilm(game);
        const TButton* best = nullptr;
        int bestPresses = -1;
        for (const TButton& b : film.buttons)
            if (const int n = PressesToTargets(film, b, 0); n > 0 && (!best || n < bestPresses)) {
                best = &b;
                bestPresses = n;
            }
        if (!best)
            for (const TButton& b : film.buttons)
                if (const int n = PressesToTargets(film, b, 1); n > 0 && (!best || n < bestPresses)) {
                    best = &b;
                    bestPresses = n;
                }
        if (!best)
            return {};
        return {{best->cx, best->cy}};
    };
    return player.Play(game, why);
}

// The switch combinations (type 224): the current plate's switches are set one press a move,
// each turning over a switch that differs from the plate; when none differs (the plate before
// wanted the same), one is turned away and back.
bool SolveSetCombinations(IGameController& game, std::string* why)
{
    using namespace strips_solvers;
    TMovesPlayer player;
    player.what = "the switch panel";
    player.most = 80;
    player.look = [&] {
        const TCombos c = ReadCombos(game);
        return TMovesBoard{c.idle, c.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TCombos c = ReadCombos(game);
        const auto plate = std::find_if(c.plates.begin(), c.plates.end(), [&](const TPlate& p) { return !p.done && p.paint == c.step; });
        if (plate == c.plates.end() || c.switches.empty())
            return {};
        for (const TSwitch& s : c.switches)
            if (s.on != (std::find(plate->ids.begin(), plate->ids.end(), s.id) != plate->ids.end()))
                return {{s.cx, s.cy}};
        return {{c.switches[0].cx, c.switches[0].cy}};
    };
    return player.Play(game, why);
}

// The lamp tiles and the picture (type 176): in the tile stage the first press of the fewest
// that make the tiles one state whose lamp is off; in the piece stage each turnable piece off
// its angle is held and dragged round to point at its angle, a piece at a time.
bool SolveSwitchPicture(IGameController& game, std::string* why)
{
    using namespace strips_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TPicture p = ReadPicture(game);
        if (p.solved)
            return true;
        if (!p.open)
            return false;
        if (p.phase == 0)
            return true;
        return p.phase == 5 && std::any_of(p.pieces.begin(), p.pieces.end(), [](const TPiece& q) { return q.turnable && !q.right; });
    };
    return PlayMoves(game, played, "lamp tiles and picture", 200, "moves", why,
                     [&] { return WaitFor(game, "the picture takes a move", [&] { return GameEnded(game, played) || idle(); }, why); },
                     [&]() -> std::optional<bool> {
                         const TPicture p = ReadPicture(game);
                         if (p.solved)
                             return WaitFor(game, "the picture won", [&] { return GameEnded(game, played); }, why);
                         if (p.phase == 0) {
                             const int t = FirstTilePress(p);
                             if (t < 0) {
                                 *why = "no press of the tiles lights a lamp";
                                 return false;
                             }
                             game.Click(p.tiles[static_cast<size_t>(t)].cx, p.tiles[static_cast<size_t>(t)].cy);
                             return std::nullopt;
                         }
                         for (const TPiece& q : p.pieces)
                             if (q.turnable && !q.right) {
                                 constexpr float kReach = 90.0f;
                                 game.Drag(q.cx, q.cy, q.x + kReach * std::sin(q.need), q.y - kReach * std::cos(q.need));
                                 return std::nullopt;
                             }
                         return std::nullopt;
                     });
}
