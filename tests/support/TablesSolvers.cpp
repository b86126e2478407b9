#include "support/TablesSolvers.h"

#include "support/QuarterWheels.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace tables_solvers {
namespace {

constexpr float kPi = 3.14159265f;

float Wrapped(float angle)
{
    float a = std::fmod(angle, 2.0f * kPi);
    if (a < 0.0f)
        a += 2.0f * kPi;
    return a;
}

// The smaller angle between two directions.
float Apart(float a, float b)
{
    const float d = std::fabs(Wrapped(a) - Wrapped(b));
    return std::fmin(d, 2.0f * kPi - d);
}

struct TPiece
{
    int id = 0;
    float angle = 0.0f;
    int pair = 1;
};

struct TPairWheels : TQuarterWheels
{
    float meet = 0.0f;
    std::vector<TPiece> onB;
    std::vector<TPiece> onA;
};

TPairWheels ReadPairWheels(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("pairwheels");
    TPairWheels board;
    ReadQuarterWheels(answer, board);
    board.meet = AnswerNumber(answer.Text("meet")) / 1000.0f;
    const auto pieces = [&](const char* prefix, const char* count, std::vector<TPiece>& out) {
        for (int i = 0; i < answer.Int(count); ++i) {
            const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ',');
            if (f.size() >= 3)
                out.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]) / 1000.0f, std::atoi(f[2].c_str())});
        }
    };
    pieces("pb", "bcount", board.onB);
    pieces("pa", "acount", board.onA);
    return board;
}

// The last piece at the meeting angle once its wheel has turned by `turn`; null for none.
const TPiece* LastAtMeeting(const std::vector<TPiece>& pieces, float turn, float meet)
{
    const TPiece* last = nullptr;
    for (const TPiece& p : pieces)
        if (Apart(p.angle + turn, meet) < 0.034f)
            last = &p;
    return last;
}

// The clicks ('A' or 'B') after which a pair not yet done meets, found over the sixteen quarter
// positions; false with none.
bool PlanPair(const TPairWheels& board, std::string* clicks)
{
    // a: the quarters wheel A has gone forward, b: those wheel B has gone back. Only the start
    // stands at (0, 0), and a pair is not looked for there.
    return PlanQuarterClicks(
        [](char wheel, int& a, int& b) {
            a = (a + (wheel == 'A' ? 1 : 2)) % 4;
            b = (b + 1) % 4;
        },
        [&](int a, int b) {
            if (a == 0 && b == 0)
                return false;
            const TPiece* onB = LastAtMeeting(board.onB, -static_cast<float>(b) * kPi / 2.0f, board.meet);
            const TPiece* onA = LastAtMeeting(board.onA, static_cast<float>(a) * kPi / 2.0f, board.meet);
            return onB && onA && onA->id == onB->id + 10 && onB->pair != 3;
        },
        clicks);
}


struct TTable
{
    double x = 0.0, y = 0.0, step = 0.0, reach = 0.0;
};

struct TPebble
{
    double x = 0.0, y = 0.0;
    std::vector<std::pair<double, double>> places;
};

struct TTurntables
{
    int state = 0;
    bool open = false;
    double near = 0.0;
    std::vector<TTable> tables;
    std::vector<TPebble> pieces;
};

TTurntables ReadTurntables(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("turntables");
    TTurntables board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    board.near = AnswerNumber(answer.Text("near")) / 1000.0;
    for (int i = 0; i < answer.Int("tables"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("t", i)), ',');
        if (f.size() >= 5)
            board.tables.push_back({AnswerNumber(f[1]) / 1000.0, AnswerNumber(f[2]) / 1000.0, AnswerNumber(f[3]) / 1000.0,
                                    AnswerNumber(f[4]) / 1000.0});
    }
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() < 5)
            continue;
        TPebble p{AnswerNumber(f[1]) / 1000.0, AnswerNumber(f[2]) / 1000.0, {}};
        if (f[4] != "-")
            for (const std::string& place : SplitAnswerField(f[4], '+')) {
                const std::vector<std::string> xy = SplitAnswerField(place, ':');
                if (xy.size() == 2)
                    p.places.push_back({AnswerNumber(xy[0]), AnswerNumber(xy[1])});
            }
        board.pieces.push_back(p);
    }
    return board;
}

using TLayout = std::vector<std::pair<double, double>>;

// The layout after a click on the table: each piece nearer than its reach turned round its
// centre by the step, as the game turns it.
TLayout TurnTable(const TLayout& layout, const TTable& t)
{
    TLayout out = layout;
    const double a = -t.step;
    for (auto& [x, y] : out) {
        const double dx = x - t.x;
        const double dy = y - t.y;
        if (std::sqrt(dx * dx + dy * dy) < t.reach) {
            x = t.x + std::cos(a) * dx + std::sin(a) * dy;
            y = t.y + std::cos(a) * dy - std::sin(a) * dx;
        }
    }
    return out;
}

bool AllInPlace(const TTurntables& board, const TLayout& layout)
{
    for (size_t i = 0; i < board.pieces.size(); ++i) {
        bool in = false;
        for (const auto& [px, py] : board.pieces[i].places)
            in = in || std::hypot(layout[i].first - px, layout[i].second - py) <= board.near - 0.01;
        if (!in)
            return false;
    }
    return true;
}

// The tables to click, in order, that bring every piece to a place: a search over the layouts
// (rounded to a pixel), the fewest clicks first; false with none within the bound.
bool PlanTurns(const TTurntables& board, std::vector<int>* clicks)
{
    TLayout start;
    for (const TPebble& p : board.pieces)
        start.push_back({p.x, p.y});
    const auto key = [](const TLayout& l) {
        std::string k;
        for (const auto& [x, y] : l)
            k += std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)) + ";";
        return k;
    };
    struct TNode
    {
        TLayout layout;
        std::vector<int> path;
    };
    std::vector<TNode> queue{{start, {}}};
    std::map<std::string, bool> seen{{key(start), true}};
    for (size_t at = 0; at < queue.size() && queue.size() < 200000; ++at) {
        if (AllInPlace(board, queue[at].layout)) {
            *clicks = queue[at].path;
            return true;
        }
        for (size_t t = 0; t < board.tables.size(); ++t) {
            TLayout next = TurnTable(queue[at].layout, board.tables[t]);
            const std::string k = key(next);
            if (seen.count(k))
                continue;
            seen[k] = true;
            std::vector<int> path = queue[at].path;
            path.push_back(static_cast<int>(t));
            queue.push_back({std::move(next), std::move(path)});
        }
    }
    return false;
}


struct TSpinWheel
{
    int index = -1;
    double x = 0.0, y = 0.0, speed = 0.0;
};

struct TChip
{
    int index = -1;
    double x = 0.0, y = 0.0, added = 0.0;
};

struct TSpinWheels
{
    int phase = 0;
    bool open = false;
    int first = -1;
    float buttonX = -1.0f, buttonY = -1.0f;
    std::vector<TSpinWheel> wheels;
    std::vector<TChip> chips;
};

TSpinWheels ReadSpinWheels(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("spinwheels");
    TSpinWheels board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    board.first = answer.Int("first");
    const std::vector<std::string> b = SplitAnswerField(answer.Text("button"), ',');
    if (b.size() == 2) {
        board.buttonX = AnswerNumber(b[0]);
        board.buttonY = AnswerNumber(b[1]);
    }
    for (int i = 0; i < answer.Int("wheels"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("w", i)), ',');
        if (f.size() >= 4)
            board.wheels.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]) / 1000.0, AnswerNumber(f[2]) / 1000.0,
                                    AnswerNumber(f[3]) / 1000.0});
    }
    for (int i = 0; i < answer.Int("chips"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", i)), ',');
        if (f.size() >= 4)
            board.chips.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]) / 1000.0, AnswerNumber(f[2]) / 1000.0,
                                   AnswerNumber(f[3]) / 1000.0});
    }
    return board;
}

// The chip lying on each wheel (by the chips' order), -1 for none.
std::vector<int> ChipsOnWheels(const TSpinWheels& board)
{
    std::vector<int> on(board.wheels.size(), -1);
    for (size_t w = 0; w < board.wheels.size(); ++w)
        for (size_t c = 0; c < board.chips.size(); ++c)
            if (std::fabs(board.chips[c].x - board.wheels[w].x) < 0.01 && std::fabs(board.chips[c].y - board.wheels[w].y) < 0.01) {
                on[w] = static_cast<int>(c);
                break;
            }
    return on;
}

// The chips lying on wheels dealt over those wheels so that every wheel's total speed is the
// same (the least spread found); the chip each wheel should carry.
std::vector<int> EvenDeal(const TSpinWheels& board, const std::vector<int>& on)
{
    std::vector<int> wheels;
    std::vector<int> chips;
    for (size_t w = 0; w < on.size(); ++w)
        if (on[w] >= 0) {
            wheels.push_back(static_cast<int>(w));
            chips.push_back(on[w]);
        }
    std::sort(chips.begin(), chips.end());
    std::vector<int> best = on;
    double bestSpread = 1e30;
    do {
        double lo = 1e30;
        double hi = -1e30;
        for (size_t k = 0; k < wheels.size(); ++k) {
            const double total = board.wheels[static_cast<size_t>(wheels[k])].speed + board.chips[static_cast<size_t>(chips[k])].added;
            lo = std::min(lo, total);
            hi = std::max(hi, total);
        }
        if (hi - lo < bestSpread) {
            bestSpread = hi - lo;
            for (size_t k = 0; k < wheels.size(); ++k)
                best[static_cast<size_t>(wheels[k])] = chips[k];
        }
    } while (std::next_permutation(chips.begin(), chips.end()));
    return best;
}

} // namespace
} // namespace tables_solvers

// The pair wheels (type 222): for the next pair not yet done, the fewest clicks on the wheels'
// hubs that bring both its pieces to the meeting angle, each once the last turn and slide have
// ended, until four pairs are done.
bool SolveRotationAround14(IGameController& game, std::string* why)
{
    using namespace tables_solvers;
    const TQuarterWheelsSteps steps{"the pair wheels taking a click", "the pair wheels have no wheels to play", "",
                                    "the four pairs done and won"};
    return PlayQuarterWheels<TPairWheels>(game, steps, 60, [&] { return ReadPairWheels(game); }, PlanPair, nullptr, why);
}

// The turntables (type 233): the fewest table clicks that bring every piece to one of its
// places (a search over the layouts, each turn worked out as the game turns it); each click on
// the table's hub once the last turn has ended, planned again after each.
bool SolveRotationAround15(IGameController& game, std::string* why)
{
    using namespace tables_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TTurntables board = ReadTurntables(game);
        return board.open && board.state == 0;
    };
    for (int move = 0; move < 60; ++move) {
        if (!WaitFor(game, "the turntables taking a click", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TTurntables board = ReadTurntables(game);
        std::vector<int> clicks;
        if (!PlanTurns(board, &clicks)) {
            *why = "no turns bring the pieces to their places";
            return false;
        }
        if (clicks.empty())
            break;
        const TTable& t = board.tables[static_cast<size_t>(clicks.front())];
        game.Click(static_cast<float>(t.x), static_cast<float>(t.y));
        if (!WaitFor(game, "a turntable turning",
                     [&] { return GameEnded(game, played) || ReadTurntables(game).state != 0; }, why))
            return false;
    }
    return WaitFor(game, "every piece in place and won", [&] { return GameEnded(game, played); }, why);
}

// The spinning wheels (type 130): the chips dealt so that every wheel spins at the same total,
// each wrong wheel's chip swapped (two clicks) with the chip that belongs there, then the start
// button; a chip left chosen (a save between the clicks) is clicked again first.
bool SolveRotationAround4(IGameController& game, std::string* why)
{
    using namespace tables_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TSpinWheels board = ReadSpinWheels(game);
        return board.open && board.phase == 0;
    };
    for (int move = 0; move < 40; ++move) {
        if (!WaitFor(game, "the spinning wheels taking a click", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        TSpinWheels board = ReadSpinWheels(game);
        const auto chipAt = [&](int index) -> const TChip* {
            for (const TChip& c : board.chips)
                if (c.index == index)
                    return &c;
            return nullptr;
        };
        if (const TChip* chosen = chipAt(board.first)) {
            game.Click(static_cast<float>(chosen->x), static_cast<float>(chosen->y));
            continue;
        }
        const std::vector<int> on = ChipsOnWheels(board);
        const std::vector<int> deal = EvenDeal(board, on);
        size_t wrong = 0;
        while (wrong < on.size() && on[wrong] == deal[wrong])
            ++wrong;
        if (wrong == on.size()) {
            game.Click(board.buttonX, board.buttonY);
            if (!WaitFor(game, "the run", [&] { return GameEnded(game, played) || ReadSpinWheels(game).phase != 0; }, why))
                return false;
            continue;
        }
        const TChip& a = board.chips[static_cast<size_t>(on[wrong])];
        const TChip& b = board.chips[static_cast<size_t>(deal[wrong])];
        game.Click(static_cast<float>(a.x), static_cast<float>(a.y));
        game.Click(static_cast<float>(b.x), static_cast<float>(b.y));
        if (!WaitFor(game, "the chips' swap", [&] { return GameEnded(game, played) || ReadSpinWheels(game).phase != 0; }, why))
            return false;
    }
    return WaitFor(game, "the wheels round together and won", [&] { return GameEnded(game, played); }, why);
}
