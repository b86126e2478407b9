#include "support/WheelsSolvers.h"

#include "support/QuarterWheels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace wheels_solvers {
namespace {

constexpr float kPi = 3.14159265f;

// A piece of the turned pieces (type 153) as the "turnpieces" answer tells it.
struct TPiece
{
    int index = -1;
    int phase = 0;
    float x = 0.0f;
    float y = 0.0f;
    float clickX = 0.0f;
    float clickY = 0.0f;
    float angle = 0.0f;
    float slotX = 0.0f;
    float slotY = 0.0f;
    std::vector<std::pair<int, std::string>> names; // (degrees, name), ascending
};

struct TObjects
{
    int state = 0;
    bool open = false;
    int active = -1;
    std::vector<std::string> required;
    std::vector<TPiece> pieces;
};

TObjects ReadObjects(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("turnpieces");
    TObjects board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1;
    board.active = answer.Int("active");
    if (answer.Text("required") != "-")
        board.required = SplitAnswerField(answer.Text("required"), '+');
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 11)
            continue;
        TPiece p;
        p.index = std::atoi(f[0].c_str());
        p.phase = std::atoi(f[2].c_str());
        p.x = AnswerNumber(f[3]);
        p.y = AnswerNumber(f[4]);
        p.clickX = AnswerNumber(f[5]);
        p.clickY = AnswerNumber(f[6]);
        p.angle = AnswerNumber(f[7]) / 1000.0f;
        p.slotX = AnswerNumber(f[8]);
        p.slotY = AnswerNumber(f[9]);
        if (f[10] != "-")
            for (const std::string& entry : SplitAnswerField(f[10], '/')) {
                const size_t colon = entry.find(':');
                if (colon != std::string::npos)
                    p.names.emplace_back(std::atoi(entry.substr(0, colon).c_str()), entry.substr(colon + 1));
            }
        board.pieces.push_back(p);
    }
    return board;
}

// The angle (degrees) each piece is to show: for a piece, in list order, its first listed
// name still required and not yet taken, else its first listed angle; -1 for a piece without.
std::vector<int> Goals(const TObjects& board)
{
    std::vector<std::string> open = board.required;
    std::vector<int> goals;
    for (const TPiece& p : board.pieces) {
        int goal = p.names.empty() ? -1 : p.names.front().first;
        for (const auto& [degrees, name] : p.names)
            if (const auto at = std::find(open.begin(), open.end(), name); at != open.end()) {
                goal = degrees;
                open.erase(at);
                break;
            }
        goals.push_back(goal);
    }
    return goals;
}

// The signed turn from one angle to another, the shorter way (radians).
float Turn(float from, float to)
{
    float d = std::fmod(to - from, 2.0f * kPi);
    if (d > kPi)
        d -= 2.0f * kPi;
    if (d < -kPi)
        d += 2.0f * kPi;
    return d;
}

} // namespace
} // namespace wheels_solvers

// The turned pieces (type 153): each unplaced piece picked up by a click, carried by the pointer
// onto its slot and dropped by a second click; then each placed piece pressed a little right of
// its centre and turned by the pointer round it in steps of 15 degrees to the angle whose name is
// asked for, and let go there (it snaps). One move at a time, read afresh before each.
bool SolveRotateObjects(IGameController& game, std::string* why)
{
    using namespace wheels_solvers;
    const int played = game.State().Int("played");
    // Idle, or carrying a piece (the player's before the solver's).
    const auto idle = [&] {
        const TObjects board = ReadObjects(game);
        return board.open && (board.state == 0 || board.state == 1);
    };
    for (int move = 0; move < 60; ++move) {
        if (!WaitFor(game, "the pieces taking a click", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TObjects board = ReadObjects(game);
        if (board.state == 1) {
            // A carried piece is put down where it is: on its slot it stays, elsewhere it flies home.
            for (const TPiece& p : board.pieces)
                if (p.index == board.active)
                    game.Click(p.clickX, p.clickY);
            if (!WaitFor(game, "the carried piece put down",
                         [&] { return GameEnded(game, played) || ReadObjects(game).state != 1; }, why))
                return false;
            continue;
        }
        const std::vector<int> goals = Goals(board);
        bool moved = false;
        for (const TPiece& p : board.pieces) {
            if (p.phase != 0)
                continue;
            // Picked up on the release; it keeps the grab offset while carried.
            game.Click(p.clickX, p.clickY);
            if (!WaitFor(game, "piece " + std::to_string(p.index) + " picked up",
                         [&] { return GameEnded(game, played) || ReadObjects(game).state == 1; }, why))
                return false;
            const float toX = p.slotX + (p.clickX - p.x);
            const float toY = p.slotY + (p.clickY - p.y);
            for (int i = 1; i <= 8; ++i) {
                const float t = static_cast<float>(i) / 8.0f;
                game.MoveTo(p.clickX + (toX - p.clickX) * t, p.clickY + (toY - p.clickY) * t);
                game.Settle();
            }
            game.Click(toX, toY);
            moved = true;
            break;
        }
        if (moved)
            continue;
        for (size_t k = 0; k < board.pieces.size(); ++k) {
            const TPiece& p = board.pieces[k];
            if (goals[k] < 0)
                continue;
            const float goal = static_cast<float>(goals[k]) * kPi / 180.0f;
            const float turn = Turn(p.angle, goal);
            if (p.phase == 2 && std::fabs(turn) < 0.01f)
                continue;
            constexpr float kRadius = 24.0f;
            game.MoveTo(p.x + kRadius, p.y);
            game.Settle();
            game.Button(true);
            game.Settle();
            const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / (kPi / 12.0f))));
            for (int i = 1; i <= steps; ++i) {
                const float a = turn * static_cast<float>(i) / static_cast<float>(steps);
                game.MoveTo(p.x + kRadius * std::cos(a), p.y + kRadius * std::sin(a));
                game.Settle();
            }
            game.Button(false);
            game.Settle();
            moved = true;
            break;
        }
        if (!moved)
            break;
    }
    return WaitFor(game, "the pieces placed, turned and won", [&] { return GameEnded(game, played); }, why);
}

namespace wheels_solvers {
namespace {

struct TRider
{
    int id = 0;
    float angle = 0.0f;
    bool shown = false;
};

struct TTwoWheels : TQuarterWheels
{
    float buttonX = -1.0f, buttonY = -1.0f;
    std::vector<TRider> items;
    std::vector<TRider> places;
};

TTwoWheels ReadTwoWheels(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("twowheels");
    TTwoWheels board;
    ReadQuarterWheels(answer, board);
    AnswerPoint(answer, "button", 0, board.buttonX, board.buttonY);
    const auto riders = [&](const char* prefix, const char* count, std::vector<TRider>& out) {
        for (int i = 0; i < answer.Int(count); ++i) {
            const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ',');
            if (f.size() >= 3)
                out.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]) / 1000.0f, f[2] == "1"});
        }
    };
    riders("i", "items", board.items);
    riders("p", "places", board.places);
    return board;
}

bool AtMeeting(float angle)
{
    float a = std::fmod(angle, 2.0f * kPi);
    if (a < 0.0f)
        a += 2.0f * kPi;
    return a >= 0.99f * kPi && a <= 1.01f * kPi;
}

// The id of the last rider at the meeting point once its wheel has turned by `turn`; 0 for none.
int LastAtMeeting(const std::vector<TRider>& riders, float turn, bool* found)
{
    int id = 0;
    *found = false;
    for (const TRider& r : riders)
        if (AtMeeting(r.angle + turn)) {
            id = r.id;
            *found = true;
        }
    return id;
}

// The clicks ('A' or 'B') after which the button moves an item to a hidden place; empty with
// none (or when the button already would).
bool PlanTransfer(const TTwoWheels& board, std::string* clicks)
{
    // a: the quarters wheel A has gone back, b: those wheel B has gone forward.
    return PlanQuarterClicks(
        [](char wheel, int& a, int& b) {
            a = (a + 1) % 4;
            b = (b + (wheel == 'A' ? 2 : 1)) % 4;
        },
        [&](int a, int b) {
            bool item = false;
            bool place = false;
            const int f = LastAtMeeting(board.items, static_cast<float>(b) * kPi / 2.0f, &item);
            const int e = LastAtMeeting(board.places, -static_cast<float>(a) * kPi / 2.0f, &place);
            if (item && place && e == f + 10)
                for (const TRider& p : board.places)
                    if (p.id == e && !p.shown)
                        return true;
            return false;
        },
        clicks);
}

} // namespace
} // namespace wheels_solvers

// The two wheels (type 185): for the next item whose place is still hidden, the fewest clicks
// on the wheels (found over the sixteen quarter positions) that bring it and its place to the
// meeting point, each once the last turn has ended; then a press on the button, until four
// places show.
bool SolveRotationAroud10(IGameController& game, std::string* why)
{
    using namespace wheels_solvers;
    const TQuarterWheelsSteps steps{"the wheels taking a click", "the two wheels have no wheels to play",
                                    "the button's transfer", "the four places shown and won"};
    return PlayQuarterWheels<TTwoWheels>(
        game, steps, 40, [&] { return ReadTwoWheels(game); }, PlanTransfer,
        [&](const TTwoWheels& board) { game.Click(board.buttonX, board.buttonY); }, why);
}
