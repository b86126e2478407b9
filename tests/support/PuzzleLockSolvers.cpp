/*
 * Opens lock puzzles by reading the game's answer, choosing a press from it and waiting until a
 * later answer differs. The dial groups are planned as a whole before the first press; the other
 * solvers plan nothing and choose each press from a fresh answer, so a round depends only on what
 * the game shows now. Lists in an answer are split at '+', the parts of an entry at ':' and lists
 * inside a part at '/'. The rounds are bounded, so a lock that does not open ends in a failure
 * naming the game's goal instead of an endless loop.
 */
#include "support/PuzzleLockSolvers.h"

#include "support/TStepsPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <queue>
#include <vector>

// The dial groups (type 116): the fewest presses that bring every dial to its picture, found
// over the dials' pictures breadth first, each press waited for until the game takes the next.
bool SolveDialGroups(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "dial groups");
    if (!play.WaitReady(0))
        return false;
    if (play.Ended())
        return true;
    const TSolverAnswer steps = play.Steps();
    std::map<int, size_t> dialOfMutex;
    std::vector<int> start;
    std::vector<int> need;
    std::vector<int> count;
    for (const std::string& dial : SplitAnswerField(steps.Text("dials"), '+')) {
        // Of a dial's five numbers, the second is the mutex the buttons name it by, then come the
        // picture shown, the picture needed and one more than the number of pictures. "0:7:2:4:5"
        // is reached by mutex 7, starts at 2, needs 4 and cycles through 1 to 4.
        const std::vector<int> d = AnswerInts(dial, ':');
        if (d.size() != 5 || d[4] < 2)
            return play.Fail("a dial of pictures in " + dial);
        // Where dials share a mutex, the first one is linked to the buttons; a later one still has
        // its place in start and need but is never turned by the search.
        if (!dialOfMutex.count(d[1]))
            dialOfMutex[d[1]] = start.size();
        start.push_back(d[2]);
        need.push_back(d[3]);
        count.push_back(d[4] - 1);
    }
    struct TButton
    {
        int index;
        std::vector<size_t> dials;
    };
    std::vector<TButton> buttons;
    for (const std::string& button : SplitAnswerField(steps.Text("buttons"), '+')) {
        const std::vector<std::string> parts = SplitAnswerField(button, ':');
        if (parts.size() != 2)
            continue;
        TButton b{std::atoi(parts[0].c_str()), {}};
        // Mutexes that belong to no listed dial are passed over; they have no place in the
        // searched state.
        for (int mutex : AnswerInts(parts[1], '/'))
            if (dialOfMutex.count(mutex))
                b.dials.push_back(dialOfMutex[mutex]);
        buttons.push_back(b);
    }
    // Breadth first over the dials' pictures (each 1 .. count).
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> cameFrom;
    std::queue<std::vector<int>> open;
    open.push(start);
    // The map is both the set of states seen and the trail back: each state holds the one before
    // it and the button pressed there. Button -1 marks the start, where the walk back stops.
    cameFrom[start] = {start, -1};
    // The limit on states bounds time and memory when the needed pictures cannot be reached. The
    // check after the loop looks in the map, so a goal that was found but not yet taken from the
    // queue still counts.
    while (!open.empty() && open.front() != need && cameFrom.size() < 200000) {
        const std::vector<int> now = open.front();
        open.pop();
        for (size_t b = 0; b < buttons.size(); ++b) {
            // One press moves all of the button's dials on by one picture, the last wrapping to 1.
            // With four pictures each, a button for dials 0 and 2 takes (4, 1, 2) to (1, 1, 3).
            std::vector<int> next = now;
            for (size_t d : buttons[b].dials)
                next[d] = next[d] >= count[d] ? 1 : next[d] + 1;
            // emplace refuses a state already seen, so the first way found to it stays, which
            // breadth first is also a shortest one.
            if (cameFrom.emplace(next, std::pair{now, static_cast<int>(b)}).second)
                open.push(next);
        }
    }
    if (!cameFrom.count(need))
        return play.Fail("presses that bring every dial to its picture");
    std::vector<int> presses;
    // Walks from the goal back to the start and puts each button in front, so the list ends up in
    // playing order. It is empty when the dials already show their pictures.
    for (std::vector<int> at = need; cameFrom[at].second >= 0; at = cameFrom[at].first)
        presses.insert(presses.begin(), cameFrom[at].second);
    for (size_t p = 0; p < presses.size(); ++p) {
        const TButton& b = buttons[static_cast<size_t>(presses[p])];
        const std::string step = "press " + std::to_string(p + 1) + " (element " + std::to_string(b.index) + ") taken";
        // Read before the click, so that the wait can tell the turned dials from the old ones.
        const std::string before = play.Steps().Text("dials");
        if (!play.Click(b.index, step, [&](const TSolverAnswer& s) {
                return s.Int("phase") != 5 && (s.Text("dials") != before || b.dials.empty());
            }))
            return false;
    }
    return play.End();
}

// The code wheels (type 187): each wheel off its mark pressed until it shows it, a press at a
// time, until the lock opens.
bool SolveCodeWheels(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "code wheels");
    // A press turns one wheel one step, so the 64 are shared by all wheels: a wheel three steps
    // off uses three rounds.
    for (int press = 0; press < 64; ++press) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const std::string wheels = play.Steps().Text("wheels");
        int index = -1;
        for (const std::string& wheel : SplitAnswerField(wheels, '+')) {
            const std::vector<int> w = AnswerInts(wheel, ':');
            // The first wheel whose shown value differs from its mark is taken. In "3:1:1+4:2:5"
            // wheel 3 is right, and wheel 4 is pressed round after round until it shows 5.
            if (w.size() == 3 && w[1] != w[2] && index < 0)
                index = w[0];
        }
        if (index < 0)
            return play.End();
        if (!play.Click(index, "wheel " + std::to_string(index) + " turned",
                        [&](const TSolverAnswer& s) { return s.Text("wheels") != wheels; }))
            return false;
    }
    return play.Fail("the code wheels open within 64 presses");
}

// The locks in order (type 218): a shut lock that may open now pressed, its slide waited for,
// until every lock is open.
bool SolveMovingLocks(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "locks in order");
    for (int press = 0; press < 64; ++press) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const std::string locks = play.Steps().Text("locks");
        std::vector<std::string> next;
        for (const std::string& lock : SplitAnswerField(locks, '+')) {
            const std::vector<std::string> l = SplitAnswerField(lock, ':');
            // The first lock that is shut ("0") and may open now ("1") is taken; its last two
            // parts are the point to click. "2:0:1:310:220" is clicked at (310, 220), while
            // "2:0:0:310:220" has to wait for its turn.
            if (l.size() == 5 && l[1] == "0" && l[2] == "1" && next.empty())
                next = l;
        }
        // Nothing is left to press, either because all locks are open or because none may open;
        // End settles the result.
        if (next.empty())
            return play.End();
        game.Click(AnswerNumber(next[3]), AnswerNumber(next[4]));
        if (!play.Wait("lock " + next[0] + " open", [&](const TSolverAnswer& s) { return s.Text("locks") != locks; }))
            return false;
    }
    return play.Fail("the locks open within 64 presses");
}

// The keypad (type 144): the key of each character of the code after what is entered, a press
// at a time, until the code is in.
bool SolveKeypad(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "keypad");
    for (int press = 0; press < 64; ++press) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        const std::vector<int> code = AnswerInts(steps.Text("code"), '/');
        const std::vector<int> entry = AnswerInts(steps.Text("entry"), '/');
        // The size is checked first: it keeps std::equal inside the code and makes
        // code[entry.size()] below a valid character. With code 4/7/1, entry 4/7 leads on to 1,
        // while entry 4/2 fails, as no further key could complete it.
        if (entry.size() >= code.size() || !std::equal(entry.begin(), entry.end(), code.begin()))
            return play.Fail("an entry that begins the code (entry " + steps.Text("entry") + ", code " + steps.Text("code") + ")");
        int key = -1;
        for (const std::string& k : SplitAnswerField(steps.Text("keys"), '+')) {
            const std::vector<std::string> parts = SplitAnswerField(k, ':');
            // A key fits only when its list is exactly the one wanted character, so a key that
            // lists several is passed over.
            if (key < 0 && parts.size() == 2 && AnswerInts(parts[1], '/') == std::vector<int>{code[entry.size()]})
                key = std::atoi(parts[0].c_str());
        }
        if (key < 0)
            return play.Fail("a key of character " + std::to_string(code[entry.size()]));
        const std::string before = steps.Text("entry");
        // A phase other than 0 counts as well, for a press that moves the game on without a
        // changed entry to see.
        if (!play.Click(key, "key " + std::to_string(key) + " typed",
                        [&](const TSolverAnswer& s) { return s.Text("entry") != before || s.Int("phase") != 0; }))
            return false;
    }
    return play.Fail("the code typed within 64 presses");
}

// The wheel lock (type 131): each wheel off its value turned (on or back, as it turns) until it
// shows it, then the lever, and the trial waited for until the lock opens.
bool SolveWheelLock(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "wheel lock");
    for (int press = 0; press < 80; ++press) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        const std::string wheels = steps.Text("wheels");
        std::vector<std::string> next;
        for (const std::string& wheel : SplitAnswerField(wheels, '+')) {
            const std::vector<std::string> w = SplitAnswerField(wheel, ':');
            // The first wheel whose two compared parts differ is turned; its last two parts are
            // the point to click, so the answer settles which way it turns.
            if (w.size() == 7 && w[1] != w[2] && next.empty())
                next = w;
        }
        // With every wheel right the lever is pulled, once: this branch returns whether or not the
        // trial opens the lock. Phase 10 is awaited before End, so that the result is not asked
        // for before the trial has begun.
        if (next.empty()) {
            const std::vector<std::string> lever = SplitAnswerField(steps.Text("lever"), ':');
            if (lever.size() != 3)
                return play.Fail("a lever to try the wheels");
            game.Click(AnswerNumber(lever[1]), AnswerNumber(lever[2]));
            if (!play.Wait("the trial", [](const TSolverAnswer& s) { return s.Int("phase") == 10; }))
                return false;
            return play.End();
        }
        game.Click(AnswerNumber(next[5]), AnswerNumber(next[6]));
        if (!play.Wait("wheel " + next[0] + " turned", [&](const TSolverAnswer& s) { return s.Text("wheels") != wheels; }))
            return false;
    }
    return play.Fail("the wheel lock open within 80 presses");
}

// The paired tiles (type 195): in stage r the tile of id 10 + r, then its partner 20 + r, each
// pick waited for, until the fourth stage is won.
bool SolvePairedTiles(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "paired tiles");
    for (int pick = 0; pick < 40; ++pick) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        const int stage = steps.Int("stage");
        // A negative "first" means that no tile of the pair is picked yet. In stage 2 the pick is
        // tile 12, and once "first" is set, tile 22.
        const int want = steps.Int("first") < 0 ? 10 + stage : 20 + stage;
        std::vector<std::string> tile;
        for (const std::string& t : SplitAnswerField(steps.Text("tiles"), '+')) {
            const std::vector<std::string> parts = SplitAnswerField(t, ':');
            if (parts.size() == 5 && std::atoi(parts[1].c_str()) == want)
                tile = parts;
        }
        if (tile.empty() || tile[2] != "1")
            return play.Fail("a tile of id " + std::to_string(want) + " to pick in stage " + std::to_string(stage));
        // Both are watched because a pick may show in either one: the first of a pair sets
        // "first", the second may move the stage on. The wait also wants phase 0, so the next pick
        // is not chosen from an answer halfway through.
        const std::string before = steps.Text("first") + "/" + steps.Text("stage");
        game.Click(AnswerNumber(tile[3]), AnswerNumber(tile[4]));
        if (!play.Wait("tile " + tile[1] + " picked", [&](const TSolverAnswer& s) {
                return s.Int("phase") == 0 && s.Text("first") + "/" + s.Text("stage") != before;
            }))
            return false;
    }
    return play.Fail("the paired tiles open within 40 picks");
}

// The pick and pin lock (type 166): the pick raised while it holds a cylinder, steered a column
// at a time to the current cylinder's next pin, lowered onto it; the cylinders slide out on
// their own once their pins are set.
bool SolvePickAndPin(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "pick and pin lock");
    for (int press = 0; press < 200; ++press) {
        if (!play.WaitReady(0))
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        std::map<int, std::pair<float, float>> buttons;
        for (const std::string& b : SplitAnswerField(steps.Text("buttons"), '+')) {
            const std::vector<std::string> parts = SplitAnswerField(b, ':');
            if (parts.size() == 3)
                buttons[std::atoi(parts[0].c_str())] = {AnswerNumber(parts[1]), AnswerNumber(parts[2])};
        }
        const std::vector<std::string> pins = SplitAnswerField(steps.Text("pins"), '+');
        // An answer of "-" stands for no pins and needs its own test, as splitting it would give
        // one entry and not an empty list.
        if (steps.Text("pins") == "-" || pins.empty())
            return play.Fail("a pin left on the current cylinder");
        // The first pin listed is the next one to set, and the last part of its entry is its x.
        const float pinX = AnswerNumber(SplitAnswerField(pins.front(), ':').back());
        const float pickX = AnswerNumber(steps.Text("pick"));
        // Button 9 lowers the pick and is left when nothing else applies: no cylinder held and the
        // pick within 0.5 of the pin. A held cylinder comes first, since the pick has to be raised
        // (10) before it is steered. With the pin at 200, a pick at 180 takes button 8, one at 220
        // button 7 and one at 200.3 button 9.
        int button = 9;
        if (steps.Int("held") == 1)
            button = 10;
        else if (pickX < pinX - 0.5f)
            button = 8;
        else if (pickX > pinX + 0.5f)
            button = 7;
        if (!buttons.count(button))
            return play.Fail("button " + std::to_string(button));
        // The four fields are joined because the buttons change different ones: steering shows in
        // the pick's x, raising in "held". A change in any of them, with the phase back at 0,
        // means the press was taken.
        const std::string before = steps.Text("pick") + steps.Text("pins") + steps.Text("held") + steps.Text("current");
        game.Click(buttons[button].first, buttons[button].second);
        if (!play.Wait("button " + std::to_string(button) + " taken", [&](const TSolverAnswer& s) {
                return s.Int("phase") == 0 &&
                       s.Text("pick") + s.Text("pins") + s.Text("held") + s.Text("current") != before;
            }))
            return false;
    }
    return play.Fail("the pick and pin lock open within 200 presses");
}
