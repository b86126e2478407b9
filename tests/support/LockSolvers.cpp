#include "support/LockSolvers.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The element of the "pieces" answer whose field (1 id, 2 mutex) is `value`: where a click
// reaches it; false when none.
bool PointOf(const TSolverAnswer& pieces, size_t field, int value, float* x, float* y)
{
    for (int i = 0; i < pieces.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(pieces.Text(AnswerKey("e", i)), ',');
        if (row.size() >= 5 && std::atoi(row[field].c_str()) == value) {
            *x = AnswerNumber(row[3]);
            *y = AnswerNumber(row[4]);
            return true;
        }
    }
    return false;
}

constexpr size_t kById = 1;
constexpr size_t kByMutex = 2;

// What a lock's solver chooses from its answer: the element to press next (by id or by mutex;
// none when the code is through) and the text that changes once a press has been taken.
struct TNextPress
{
    bool any = false;
    size_t field = kById;
    int value = 0;
};

// Presses until the lock ends: once it is at rest ("busy" 0) the chosen element is clicked, and
// the click waited for until `progress` of the answer has changed with the lock at rest again
// (or the lock was busy meanwhile and is at rest again).
bool PressUntilEnd(IGameController& game, std::string* why, const std::string& what,
                   const std::function<TNextPress(const TSolverAnswer&)>& choose,
                   const std::function<std::string(const TSolverAnswer&)>& progress, int limit = 60)
{
    const int played = game.State().Int("played");
    const auto atRest = [&] { return GameEnded(game, played) || game.Ask("pieces").Int("busy") == 0; };
    for (int press = 0; press < limit; ++press) {
        const std::string rest = "the " + what + " at rest";
        if (!game.WaitUntil(rest, atRest)) {
            *why = game.Failure(rest);
            return false;
        }
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer pieces = game.Ask("pieces");
        const TNextPress next = choose(pieces);
        if (!next.any) {
            const std::string end = "the end of the " + what;
            if (game.WaitUntil(end, [&] { return GameEnded(game, played); }))
                return true;
            *why = game.Failure(end);
            return false;
        }
        float x = 0.0f;
        float y = 0.0f;
        if (!PointOf(pieces, next.field, next.value, &x, &y)) {
            *why = game.Failure("element " + std::to_string(next.value) + " of the " + what + " somewhere");
            return false;
        }
        const std::string before = progress(pieces);
        game.Click(x, y);
        const std::string step = "the " + what + " taking the press on " + std::to_string(next.value);
        std::string last = before;
        // A lock that went busy and came to rest again without the press (a game left and
        // opened again shows its sequence anew) is chosen for again.
        bool wasBusy = false;
        if (!game.WaitUntil(step, [&] {
                const TSolverAnswer now = game.Ask("pieces");
                last = progress(now);
                const bool busy = now.Int("busy") != 0;
                wasBusy = wasBusy || busy;
                return GameEnded(game, played) || (!busy && (last != before || wasBusy));
            })) {
            *why = game.Failure(step) + " (its progress " + before + " then " + last + ")";
            return false;
        }
    }
    *why = game.Failure("the end of the " + what + " within " + std::to_string(limit) + " presses");
    return false;
}

// The code's entry at `done`, pressed by `field`; none past the code.
TNextPress EntryOf(const std::vector<int>& code, size_t done, size_t field)
{
    if (done >= code.size())
        return {};
    return {true, field, code[done]};
}

int RightCount(const TSolverAnswer& pieces)
{
    int right = 0;
    for (int i = 0; i < pieces.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(pieces.Text(AnswerKey("e", i)), ',');
        right += row.size() >= 10 && row[9] == "1" ? 1 : 0;
    }
    return right;
}
} // namespace

// The buttons by "mutex" in the order of the code; the pressed ones count right.
bool SolveButtonCode(IGameController& game, std::string* why)
{
    return PressUntilEnd(
        game, why, "button code lock",
        [](const TSolverAnswer& a) { return EntryOf(AnswerInts(a.Text("code"), '+'), static_cast<size_t>(RightCount(a)), kByMutex); },
        [](const TSolverAnswer& a) { return std::to_string(RightCount(a)) + "/" + a.Text("phase"); });
}

// The keys of the code's digits in order, each waited for until its movie has ended.
bool SolveMovieKeypad(IGameController& game, std::string* why)
{
    size_t pressed = 0;
    return PressUntilEnd(
        game, why, "keypad with movies",
        [&](const TSolverAnswer& a) { return EntryOf(AnswerInts(a.Text("code"), '+'), pressed++, kById); },
        [](const TSolverAnswer& a) { return a.Text("entry") + "/" + a.Text("phase"); });
}

// The buttons by id in the order of the code, each waited for until its clip has ended.
bool SolveClipSequence(IGameController& game, std::string* why)
{
    return PressUntilEnd(
        game, why, "button sequence lock",
        [](const TSolverAnswer& a) { return EntryOf(AnswerInts(a.Text("code"), '+'), static_cast<size_t>(a.Int("progress")), kById); },
        [](const TSolverAnswer& a) { return a.Text("progress") + "/" + a.Text("phase"); });
}

// Each step's buttons by id in the order of its list, step after step.
bool SolveChainedSequence(IGameController& game, std::string* why)
{
    return PressUntilEnd(
        game, why, "chained sequence lock",
        [](const TSolverAnswer& a) { return EntryOf(AnswerInts(a.Text("order"), '+'), static_cast<size_t>(a.Int("pressed")), kById); },
        [](const TSolverAnswer& a) { return a.Text("step") + "/" + a.Text("pressed") + "/" + a.Text("phase"); });
}

// The buttons by id in the order of the sequence element.
bool SolveOrderedPresses(IGameController& game, std::string* why)
{
    return PressUntilEnd(
        game, why, "ordered presses",
        [](const TSolverAnswer& a) { return EntryOf(AnswerInts(a.Text("order"), '+'), static_cast<size_t>(a.Int("progress")), kById); },
        [](const TSolverAnswer& a) { return a.Text("progress") + "/" + a.Text("state"); });
}

// Each level's answer by "mutex", once its show has ended.
bool SolveShownSequence(IGameController& game, std::string* why)
{
    return PressUntilEnd(
        game, why, "shown sequence",
        [](const TSolverAnswer& a) {
            return EntryOf(AnswerInts(a.Text("answer"), '+'), static_cast<size_t>(a.Int("pressed")), kByMutex);
        },
        [](const TSolverAnswer& a) { return a.Text("level") + "/" + a.Text("pressed") + "/" + a.Text("state"); });
}

// Each number of the sequence made with its tool: a stop of the slider by its distance from
// where the slider stands, an angle of the pick by a drag from its middle toward that angle
// (clockwise from straight up about its pivot); each waited for until its pin has slid.
bool SolveLockpick(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto numbers = [](const std::string& text) {
        std::vector<float> out;
        if (text != "-")
            for (const std::string& part : SplitAnswerField(text, '+'))
                out.push_back(AnswerNumber(part));
        return out;
    };
    for (int move = 0; move < 20; ++move) {
        const std::string rest = "the lock picking at rest";
        if (!game.WaitUntil(rest, [&] { return GameEnded(game, played) || game.Ask("pieces").Int("busy") == 0; })) {
            *why = game.Failure(rest);
            return false;
        }
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer a = game.Ask("pieces");
        const std::vector<int> sequence = AnswerInts(a.Text("ints"), '+');
        const size_t done = static_cast<size_t>(a.Int("progress"));
        if (a.Int("busy") != 0)
            continue;
        if (done >= sequence.size()) {
            if (game.WaitUntil("the end of the lock picking", [&] { return GameEnded(game, played); }))
                return true;
            *why = game.Failure("the end of the lock picking");
            return false;
        }
        const std::vector<float> stops = numbers(a.Text("stops"));
        const std::vector<float> angles = numbers(a.Text("angles"));
        const int n = sequence[done];
        float x = 0.0f;
        float y = 0.0f;
        if (n >= 0 && static_cast<size_t>(n) < stops.size()) {
            if (!PointOf(a, kByMutex, 1000, &x, &y)) {
                *why = game.Failure("the slider somewhere");
                return false;
            }
            game.Drag(x, y, x + stops[static_cast<size_t>(n)] - AnswerNumber(a.Text("sliderx")), y);
        } else {
            const int k = n - static_cast<int>(stops.size()) + 1;
            const std::vector<std::string> pivot = SplitAnswerField(a.Text("pivot"), ':');
            if (k < 1 || static_cast<size_t>(k) >= angles.size() || pivot.size() != 2 || !PointOf(a, kByMutex, 2000, &x, &y)) {
                *why = game.Failure("a tool for the number " + std::to_string(n));
                return false;
            }
            const float angle = angles[static_cast<size_t>(k)];
            const float px = AnswerNumber(pivot[0]);
            const float py = AnswerNumber(pivot[1]);
            game.Drag(x, y, px + 90.0f * std::sin(angle), py - 90.0f * std::cos(angle));
        }
        const std::string step = "the pin of the lock picking's number " + std::to_string(done + 1);
        if (!game.WaitUntil(step, [&] {
                const TSolverAnswer now = game.Ask("pieces");
                return GameEnded(game, played) || (now.Int("busy") == 0 && now.Int("progress") != static_cast<int>(done));
            })) {
            *why = game.Failure(step);
            return false;
        }
    }
    *why = game.Failure("the end of the lock picking within 20 moves");
    return false;
}
