/*
 * Plays five puzzle games through a TStepsPlayer, which supplies the state answers, the waits and
 * the clicks by id. Four solvers work in rounds: wait until ready, leave if the game has ended,
 * read the state afresh, make the next click and wait for its effect, so no plan outlives a round.
 * The gears solver instead reads once, searches for a whole series of turns and replays it. Loops
 * have a fixed limit, so a game that stops making progress ends in a failure message rather than a
 * hang.
 */
#include "support/SequenceSolvers.h"

#include "support/TStepsPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <sstream>
#include <vector>

namespace
{
constexpr float kTwoPi = 6.2831855f;
} // namespace

// Each rod in turn: every bead packed at the end (a click on its first bead), then the beads
// too many sent back to the start (a click on the bead just before the wanted ones).
bool SolveAbacus(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "abacus");
    for (int move = 0; move < 100; ++move) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        // Zero marks an empty place on a rod, so it can also stand for "no click needed"; the
        // first rod that needs a move ends the scan.
        int clickId = 0;
        for (int r = 0; r < steps.Int("rods") && clickId == 0; ++r) {
            const std::vector<std::string> rod = SplitAnswerField(steps.Text(AnswerKey("r", r)), ',');
            if (rod.size() < 2)
                continue;
            const int need = std::atoi(rod[0].c_str());
            const std::vector<int> places = AnswerInts(rod[1], '+');
            const int n = static_cast<int>(places.size());
            int packed = 0;
            // Counts the beads that touch the end of the rod without a gap, which is the number
            // compared with the wanted one.
            while (packed < n && places[static_cast<size_t>(n - 1 - packed)] != 0)
                ++packed;
            if (packed == need)
                continue;
            const int beads = static_cast<int>(std::count_if(places.begin(), places.end(), [](int id) { return id != 0; }));
            // Two rods cannot be set: one with too few beads, and one with no empty place, where a
            // gap can never open between the wanted beads and the rest.
            if (beads < need || (beads == n && need < n))
                return play.Fail("a rod that can be set (rod " + std::to_string(r) + " wants " + std::to_string(need) +
                                 " of " + std::to_string(beads) + " beads)");
            if (packed < beads)
                clickId = *std::find_if(places.begin(), places.end(), [](int id) { return id != 0; });
            else
                clickId = places[static_cast<size_t>(n - need - 1)];
        }
        if (clickId == 0)
            return play.End();
        const std::string before = play.Steps().Text("r0") + play.Steps().Text("r1") + play.Steps().Text("r2");
        // Both conditions are needed: phase 0 alone could still be the state from before the
        // slide, while the changed text shows that the click moved something.
        if (!play.ClickId(clickId, "bead " + std::to_string(clickId) + " slid", [&](const TSolverAnswer& s) {
                return s.Int("phase") == 0 && s.Text("r0") + s.Text("r1") + s.Text("r2") != before;
            }))
            return false;
    }
    return play.Fail("the end of the abacus within 100 clicks");
}

// The keys of each level in order, then the accordion.
bool SolveAccordion(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "accordion");
    for (int move = 0; move < 200; ++move) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        const int level = steps.Int("level");
        const int progress = steps.Int("progress");
        // A completed level is handled before the key lookup, since its progress need not point at
        // a key any more.
        if (steps.Int("complete") == 1) {
            if (!play.ClickId(401, "level " + std::to_string(level) + " confirmed",
                              [&](const TSolverAnswer& s) { return s.Int("level") != level; }))
                return false;
            continue;
        }
        const std::vector<int> sequence = AnswerInts(steps.Text("seq"), '+');
        if (progress < 0 || progress >= static_cast<int>(sequence.size()))
            return play.Fail("a key to press at level " + std::to_string(level));
        const int key = sequence[static_cast<size_t>(progress)];
        // The last key of a level may show as completion rather than as new progress, so either
        // one ends the wait.
        if (!play.ClickId(key, "key " + std::to_string(key) + " taken", [&](const TSolverAnswer& s) {
                return s.Int("progress") != progress || s.Int("complete") == 1;
            }))
            return false;
    }
    return play.Fail("the end of the accordion within 200 clicks");
}

// The tune composed note by note (a wrong entry clicked away first), then played.
bool SolveCasket(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "casket");
    for (int move = 0; move < 60; ++move) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        const std::vector<int> tune = AnswerInts(steps.Text("tune"), '+');
        const std::vector<int> composed = AnswerInts(steps.Text("composed"), '+');
        std::map<int, int> keyOfNote;
        for (const std::string& key : SplitAnswerField(steps.Text("keys"), '+')) {
            const std::vector<std::string> parts = SplitAnswerField(key, ':');
            // Several keys can carry the same note; the first one listed is used.
            if (parts.size() == 2 && !keyOfNote.count(std::atoi(parts[1].c_str())))
                keyOfNote[std::atoi(parts[1].c_str())] = std::atoi(parts[0].c_str());
        }
        if (composed == tune) {
            if (!play.ClickId(25, "the tune played", [](const TSolverAnswer& s) { return s.Int("phase") != 1; }))
                return false;
            continue;
        }
        size_t same = 0;
        while (same < composed.size() && same < tune.size() && composed[same] == tune[same])
            ++same;
        // After the common start, a wrong entry goes first, by pressing its own key again. With
        // tune 3+5+2 and 3+4 composed, one note agrees and 4 is pressed; once only 3 is left, 5
        // comes next. The tune index stays in range, because a composed list that is a full prefix
        // and not equal must be shorter than the tune.
        const int note = same < composed.size() ? composed[same] : tune[same];
        if (!keyOfNote.count(note))
            return play.Fail("a key of note " + std::to_string(note));
        // Compared as text, so a note added and a note taken away both count as the change waited
        // for.
        const std::string before = steps.Text("composed");
        if (!play.ClickId(keyOfNote[note], "note " + std::to_string(note) + " composed",
                          [&](const TSolverAnswer& s) { return s.Text("composed") != before; }))
            return false;
    }
    return play.Fail("the end of the casket within 60 clicks");
}

// Letters brought to their places from the left: the frame slid over the pair that moves the
// first letter that fits a wrong place one place left, and an exchange.
bool SolveWordFrame(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "word frame");
    struct TSlot
    {
        int id;
        int x;
        int need;
        int need2;
    };
    for (int move = 0; move < 300; ++move) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        std::vector<TSlot> slots;
        for (const std::string& text : SplitAnswerField(steps.Text("slots"), '+')) {
            const std::vector<std::string> p = SplitAnswerField(text, ':');
            if (p.size() == 4)
                slots.push_back({std::atoi(p[0].c_str()), std::atoi(p[1].c_str()), std::atoi(p[2].c_str()),
                                 std::atoi(p[3].c_str())});
        }
        // A letter fits by position value, not by slot number: one of its two wanted values must
        // equal the x of the place tested.
        auto fits = [&](const TSlot& letter, size_t place) {
            return letter.need == slots[place].x || letter.need2 == slots[place].x;
        };
        size_t wrong = 0;
        while (wrong < slots.size() && fits(slots[wrong], wrong))
            ++wrong;
        if (wrong == slots.size())
            return play.End();
        // The search runs only to the right of the first wrong place, so the exchange never
        // touches the places already set.
        size_t from = wrong + 1;
        while (from < slots.size() && !fits(slots[from], wrong))
            ++from;
        if (from == slots.size())
            return play.Fail("a letter for place " + std::to_string(wrong));
        // The frame covers places target and target + 1. With place 1 wrong and its letter at 4,
        // the targets of successive rounds are 3, 2 and 1, one exchange each.
        const int target = static_cast<int>(from) - 1;
        // The cursor in steps dates from the start of the round, so this test only skips the loop
        // when the frame is already in place; after a slide, the fresh reading inside ends it.
        for (int slide = 0; slide < 20 && steps.Int("cursor") != target; ++slide) {
            const int cursor = play.Steps().Int("cursor");
            if (cursor == target)
                break;
            if (!play.ClickId(cursor < target ? 202 : 201, "the frame slid", [&](const TSolverAnswer& s) {
                    return s.Int("phase") == 0 && s.Int("cursor") != cursor;
                }))
                return false;
            const int now = play.Steps().Int("cursor");
            // A slide can move the frame by more than one place. Going from 0 to 2 with target 1
            // would otherwise swing back and forth until the slides ran out.
            if ((cursor < target && now > target) || (cursor > target && now < target))
                return play.Fail("the frame over places " + std::to_string(target) + " and " + std::to_string(target + 1));
        }
        const std::string before = steps.Text("slots");
        if (!play.ClickId(203, "letters exchanged", [&](const TSolverAnswer& s) { return s.Text("slots") != before; }))
            return false;
    }
    return play.Fail("the end of the word frame within 300 clicks");
}

// The shortest series of turns (station, way) that sets every goal, found over the gears' step
// indices, then played: the hand taken to each station and the button pressed.
bool SolveGears(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "gears game");
    if (!play.WaitReady(0))
        return false;
    if (play.Ended())
        return true;
    const TSolverAnswer steps = play.Steps();
    struct TGear
    {
        int id;
        int steps;
        bool accept;
        int index;
        int goal; // -1: not a goal
    };
    std::vector<TGear> gears;
    const std::vector<int> goals = AnswerInts(steps.Text("goal"), '+');
    for (int g = 0; g < steps.Int("gears"); ++g) {
        const std::vector<std::string> p = SplitAnswerField(steps.Text(AnswerKey("g", g)), ',');
        if (p.size() != 5)
            continue;
        // At least one step per gear keeps the divisions and remainders below from dividing by
        // zero.
        TGear gear{std::atoi(p[0].c_str()), std::max(1, std::atoi(p[1].c_str())), p[2] == "1", 0, -1};
        float angle = AnswerNumber(p[3]) / 1000.0f;
        angle = std::fmod(angle, kTwoPi);
        if (angle < 0.0f)
            angle += kTwoPi;
        // Thousandths of a radian become a step index. With 12 steps, 1571 is 1.571 / 0.5236,
        // index 3; 6280 rounds to 12, just short of a full turn, and the remainder makes it 0.
        gear.index = static_cast<int>(std::lround(angle / (kTwoPi / static_cast<float>(gear.steps)))) % gear.steps;
        if (std::find(goals.begin(), goals.end(), gear.id) != goals.end()) {
            const int need = std::atoi(p[4].c_str());
            // The goal is in degrees and may be negative: with 12 steps, 90 gives 3, and -90 gives
            // -3, which the next line turns into 9.
            gear.goal = static_cast<int>(std::lround(static_cast<double>(need) / 360.0 * gear.steps)) % gear.steps;
            gear.goal = (gear.goal + gear.steps) % gear.steps;
        }
        gears.push_back(gear);
    }
    const std::vector<int> stations = AnswerInts(steps.Text("stations"), '+');
    // One press of a button at one station. The station is a position in the stations list, not an
    // id, and delta holds the step change of each gear in the order of gears.
    struct TMove
    {
        int station;
        int button;
        std::vector<int> delta;
    };
    std::vector<TMove> moves;
    for (size_t s = 0; s < stations.size(); ++s) {
        const std::vector<std::string> p = SplitAnswerField(steps.Text(AnswerKey("s", stations[s])), ',');
        if (p.size() != 2)
            continue;
        const bool stationAccepts = p[0] == "1";
        const std::vector<int> driven = AnswerInts(p[1], '+');
        for (int button : {103, 104}) {
            TMove m{static_cast<int>(s), button, std::vector<int>(gears.size(), 0)};
            const int way = button == 103 ? 1 : -1;
            const int direction = stationAccepts ? way : -way;
            for (int id : driven)
                for (size_t g = 0; g < gears.size(); ++g)
                    if (gears[g].id == id) {
                        // A gear steps forward when its accept flag agrees with the direction, and
                        // back otherwise. Button 103 at an accepting station turns accepting gears
                        // by 1 and the others by -1; at a station that does not accept, both signs
                        // swap.
                        const bool forward = (direction > 0 && gears[g].accept) || (direction <= 0 && !gears[g].accept);
                        m.delta[g] += forward ? 1 : -1;
                    }
            moves.push_back(m);
        }
    }
    // Packs the indices into one number, with each gear's step count as the base of its digit.
    // Steps 12 and 8 with indices 3 and 5 give 3 * 8 + 5 = 29. States stay distinct only while
    // every index is below its step count, which the wrapping in the search ensures.
    auto key = [&](const std::vector<int>& state) {
        long k = 0;
        for (size_t g = 0; g < state.size(); ++g)
            k = k * gears[g].steps + state[g];
        return k;
    };
    auto done = [&](const std::vector<int>& state) {
        for (size_t g = 0; g < gears.size(); ++g)
            if (gears[g].goal >= 0 && state[g] != gears[g].goal)
                return false;
        return true;
    };
    std::vector<int> start;
    for (const TGear& g : gears)
        start.push_back(g.index);
    // Keys are never negative for wrapped indices, so -1 is free to mark the start, which has no
    // previous state or move.
    std::map<long, std::pair<long, int>> from; // state -> (previous state, move)
    std::map<long, std::vector<int>> states;
    std::queue<std::vector<int>> open;
    open.push(start);
    from[key(start)] = {-1, -1};
    states[key(start)] = start;
    long goalKey = -1;
    while (!open.empty() && goalKey < 0 && from.size() < 200000) {
        const std::vector<int> state = open.front();
        open.pop();
        // Tested when a state leaves the queue, in order of distance, so the first match has the
        // fewest turns. A start that already meets the goals gives an empty path and goes straight
        // to the final wait.
        if (done(state)) {
            goalKey = key(state);
            break;
        }
        for (size_t m = 0; m < moves.size(); ++m) {
            std::vector<int> next = state;
            // The second remainder keeps turns back in range: index 0 with a delta of -1 and 12
            // steps becomes 11.
            for (size_t g = 0; g < gears.size(); ++g)
                next[g] = ((next[g] + moves[m].delta[g]) % gears[g].steps + gears[g].steps) % gears[g].steps;
            const long k = key(next);
            if (from.count(k))
                continue;
            from[k] = {key(state), static_cast<int>(m)};
            states[k] = next;
            open.push(next);
        }
    }
    if (goalKey < 0)
        return play.Fail("a series of turns that sets the gears");
    std::vector<int> path;
    for (long k = goalKey; from[k].second >= 0; k = from[k].first)
        path.push_back(from[k].second);
    std::reverse(path.begin(), path.end());
    // The turns are replayed without reading the gears again, so the plan holds only if the gears
    // move exactly as the deltas say and stay put while the hand travels.
    for (int m : path) {
        const TMove& move = moves[static_cast<size_t>(m)];
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        // Successive turns at one station need no travel: the hand is sent only when it stands
        // elsewhere, by the station's id, while its arrival is checked by list position.
        if (play.Steps().Int("at") != move.station &&
            !play.ClickId(stations[static_cast<size_t>(move.station)], "the hand at station " + std::to_string(move.station),
                          [&](const TSolverAnswer& s) { return s.Int("phase") == 0 && s.Int("at") == move.station; }))
            return false;
        if (!play.ClickId(move.button, "a turn at station " + std::to_string(move.station), [](const TSolverAnswer& s) {
                return s.Int("phase") == 0 || s.Int("phase") == 10;
            }))
            return false;
    }
    return play.End();
}
