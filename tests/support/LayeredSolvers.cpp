/*
 * Plays seven layered picture games to their end, each from repeated snapshots of the "layers"
 * answer. A solver takes a snapshot with Layers(), scans its elements for the one or two to press,
 * clicks them and looks again, so no plan outlives a move. The swap, wheel, slot and row solvers
 * hand PlayMoves a rest check and a move function, which gives nullopt after its clicks and a bool
 * when nothing is left to move or no partner is found. The pop-up and flying targets share
 * ClickTargets, while the jump keeps a loop of its own. The "played" count, read before the first
 * move, is what the end checks are given.
 */
#include "support/LayeredSolvers.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// One element as the hook lists it, in the order of the answer's fields. The solvers tell pieces,
// buttons and rings apart by ranges of mutex, and these ranges differ from game to game.
struct TLayerElement
{
    int index = -1;
    int id = 0;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int state = 0;
    bool inLayer = false;
    bool onStart = false;
    // Slots compare angle and need with a tolerance of 100, so 8950 and 9000 count as the same
    // angle.
    long angle = 0;
    long need = 0;
    int paint = 0;
    // What a to d hold depends on the game: in the swaps a and b are the goal's place and c is 0
    // off the goal; in the row shifts a tile has its cell in a and b and its goal cell in c and d.
    long a = 0;
    long b = 0;
    long c = 0;
    long d = 0;
};

// One snapshot of the game. The solvers keep pointers into elements, so a snapshot has to stay
// alive and unchanged until its clicks are done.
struct TLayers
{
    TSolverAnswer answer;
    std::vector<TLayerElement> elements;
    int Layer() const { return answer.Int("layer"); }
    int Phase() const { return answer.Int("phase"); }
    bool Busy() const { return answer.Int("busy") == 1; }
};

TLayers Layers(IGameController& game)
{
    TLayers layers;
    layers.answer = game.Ask("layers");
    for (int i = 0; i < layers.answer.Int("count"); ++i) {
        const std::vector<std::string> v = SplitAnswerField(layers.answer.Text(std::string("e").append(std::to_string(i))), ',');
        // A short or absent entry is left out, so an element's position in the vector need not be
        // its index.
        if (v.size() < 15)
            continue;
        TLayerElement e;
        e.index = std::atoi(v[0].c_str());
        e.id = std::atoi(v[1].c_str());
        e.mutex = std::atoi(v[2].c_str());
        e.x = AnswerNumber(v[3]);
        e.y = AnswerNumber(v[4]);
        e.state = std::atoi(v[5].c_str());
        e.inLayer = v[6] == "1";
        e.onStart = v[7] == "1";
        e.angle = std::atol(v[8].c_str());
        e.need = std::atol(v[9].c_str());
        e.paint = std::atoi(v[10].c_str());
        e.a = std::atol(v[11].c_str());
        e.b = std::atol(v[12].c_str());
        e.c = std::atol(v[13].c_str());
        e.d = std::atol(v[14].c_str());
        layers.elements.push_back(e);
    }
    return layers;
}

// Until the game takes input and nothing of it moves (or it has ended).
bool AtRest(IGameController& game, int played, const char* what, std::string* why)
{
    // An ended game also stops the wait, so true does not tell rest from end.
    return WaitFor(game, std::string("the ") + what + " at rest", [&] { return GameEnded(game, played) || !Layers(game).Busy(); },
                   why);
}

bool WaitForEnd(IGameController& game, int played, const char* what, std::string* why)
{
    return WaitFor(game, std::string("the end of the ") + what, [&] { return GameEnded(game, played); }, why);
}

long Distance(long a, long b)
{
    // A plain difference with no wrap at a full turn: angles just either side of the turn count as
    // far apart.
    return a > b ? a - b : b - a;
}

// Looks at the game `looks` times, each time clicking the target `pick` chooses (or letting the
// game run when it chooses none), until the game ends; `end` names that step.
bool ClickTargets(IGameController& game, int played, int looks, const std::string& end, std::string* why,
                  const std::function<const TLayerElement*(const TLayers&)>& pick)
{
    for (int look = 0; look < looks; ++look) {
        if (GameEnded(game, played))
            return true;
        // The snapshot is held in a local because the target that pick returns points into it.
        const TLayers now = Layers(game);
        if (const TLayerElement* target = pick(now))
            game.Click(target->x, target->y);
        else
            game.Settle();
    }
    // The click of the last look may have ended the game, which the loop itself would no longer
    // notice.
    if (GameEnded(game, played))
        return true;
    *why = game.Failure(end);
    return false;
}
} // namespace

// Swaps by layer (type 106): a piece off its goal is picked, then the piece standing on that
// goal; the two swap.
bool SolveLayerSwaps(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto rest = [&] { return AtRest(game, played, "layer swaps", why); };
    return PlayMoves(game, played, "layer swaps", 100, "swaps", why, rest, [&]() -> std::optional<bool> {
        const TLayers now = Layers(game);
        const TLayerElement* away = nullptr;
        // The first piece off its goal is taken. Elements with mutex 0 are no pieces here, neither
        // as the one to move nor as its partner.
        for (const TLayerElement& e : now.elements)
            if (!away && e.inLayer && e.mutex != 0 && e.c == 0)
                away = &e;
        // With every piece home there is nothing to click, and only the game's own ending is
        // awaited.
        if (!away)
            return WaitForEnd(game, played, "layer swaps", why);
        const TLayerElement* there = nullptr;
        // Places are rounded and may differ by 1 on each axis: for a goal at x 200, a piece at
        // 199.4 rounds to 199 and matches, while one at 198.4 rounds to 198 and does not.
        for (const TLayerElement& e : now.elements)
            if (e.inLayer && e.mutex != 0 && &e != away && Distance(std::lround(e.x), away->a) <= 1 &&
                Distance(std::lround(e.y), away->b) <= 1)
                there = &e;
        if (!there) {
            *why = game.Failure("a piece on the goal of piece " + std::to_string(away->id));
            return false;
        }
        // The order matters: the first click picks the piece up, the second names the one it
        // changes places with.
        game.Click(away->x, away->y);
        game.Click(there->x, there->y);
        game.Settle();
        return std::nullopt;
    });
}

// Combination wheels (type 107): for the smallest combination not found yet, each wheel is turned
// on by its button until it shows that picture.
bool SolveLayerWheels(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto rest = [&] { return AtRest(game, played, "wheels", why); };
    return PlayMoves(game, played, "wheels", 200, "presses", why, rest, [&]() -> std::optional<bool> {
        const TLayers now = Layers(game);
        std::set<int> found;
        // "-" stands for none found; otherwise the numbers are joined by '+', so "0+2" gives 0 and
        // 2.
        if (now.answer.Text("found") != "-")
            for (const std::string& c : SplitAnswerField(now.answer.Text("found"), '+'))
                found.insert(std::atoi(c.c_str()));
        // The first wheel tells the number of pictures for all of them. Without a wheel it stays
        // 0, and the solver goes straight to waiting for the end.
        int pictures = 0;
        for (const TLayerElement& e : now.elements)
            if (e.mutex >= 1 && e.mutex <= 99 && pictures == 0)
                pictures = static_cast<int>(e.a);
        // Combinations count from 0: with 4 pictures and 0 and 1 found, wanted stops at 2; with
        // all four found it reaches 4 and the end is awaited.
        int wanted = 0;
        while (wanted < pictures && found.count(wanted))
            ++wanted;
        if (wanted >= pictures)
            return WaitForEnd(game, played, "wheels", why);
        const TLayerElement* button = nullptr;
        // A wheel has a mutex from 1 to 99, and its button has mutex 100 with the wheel's mutex in
        // b. A wheel off the picture but without a button is passed over for the next one.
        for (const TLayerElement& wheel : now.elements)
            if (!button && wheel.mutex >= 1 && wheel.mutex <= 99 && wheel.state != wanted)
                for (const TLayerElement& e : now.elements)
                    if (e.mutex == 100 && e.b == wheel.mutex)
                        button = &e;
        if (!button) {
            *why = game.Failure("a button for a wheel off combination " + std::to_string(wanted));
            return false;
        }
        // One press a move: the wheel's new state is read before deciding whether it needs
        // another.
        game.Click(button->x, button->y);
        game.Settle();
        return std::nullopt;
    });
}

// Slots then swaps (type 155): each tile on its start is carried onto the ring that takes its
// code; then a tile off its angle is swapped with the one of its colour that shows that angle.
bool SolveLayerSlots(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto rest = [&] { return AtRest(game, played, "rings", why); };
    return PlayMoves(game, played, "rings", 60, "moves", why, rest, [&]() -> std::optional<bool> {
        const TLayers now = Layers(game);
        const TLayerElement* first = nullptr;
        const TLayerElement* second = nullptr;
        // Layer 1 is the carrying of tiles to rings; any other layer is played as swaps.
        if (now.Layer() == 1) {
            for (const TLayerElement& e : now.elements)
                if (!first && e.inLayer && e.mutex >= 1 && e.mutex <= 999 && e.onStart)
                    first = &e;
            // A ring has mutex 1000 and names in a the tile it takes: a tile with mutex 12 goes to
            // the ring whose a is 12.
            if (first)
                for (const TLayerElement& e : now.elements)
                    if (e.inLayer && e.mutex == 1000 && e.a == first->mutex)
                        second = &e;
        } else {
            for (const TLayerElement& e : now.elements)
                if (!first && e.inLayer && e.mutex != 0 && Distance(e.angle, e.need) > 100)
                    first = &e;
            if (first)
                for (const TLayerElement& e : now.elements)
                    if (!second && e.inLayer && e.mutex != 0 && &e != first && e.paint == first->paint &&
                        Distance(e.angle, first->need) <= 100)
                        second = &e;
        }
        if (!first)
            return WaitForEnd(game, played, "rings", why);
        if (!second) {
            *why = game.Failure("a partner for element " + std::to_string(first->id) + " in layer " + std::to_string(now.Layer()));
            return false;
        }
        game.Click(first->x, first->y);
        game.Click(second->x, second->y);
        game.Settle();
        return std::nullopt;
    });
}

// Row shifts (type 159): a tile off its goal cell is shifted along its row or column toward it.
bool SolveLayerRows(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto rest = [&] { return AtRest(game, played, "row shifts", why); };
    return PlayMoves(game, played, "row shifts", 100, "presses", why, rest, [&]() -> std::optional<bool> {
        const TLayers now = Layers(game);
        const TLayerElement* piece = nullptr;
        // Tiles have a mutex from 101 to 999, the buttons one from 1 to 99. A tile is off when
        // either coordinate of its cell differs from its goal.
        for (const TLayerElement& e : now.elements)
            if (!piece && e.inLayer && e.mutex >= 101 && e.mutex <= 999 && (e.a != e.c || e.b != e.d))
                piece = &e;
        if (!piece)
            return WaitForEnd(game, played, "row shifts", why);
        const TLayerElement* button = nullptr;
        for (const TLayerElement& e : now.elements) {
            if (!e.inLayer || e.mutex < 1 || e.mutex > 99)
                continue;
            // A negative coordinate on a button marks the axis it shifts along, and c is 1 for the
            // rising direction. A tile at (1, 2) with goal (3, 2) takes the button with a below 0,
            // b 2 and c 1; with goal (1, 0) it takes a 1, b below 0 and c other than 1. A tile off
            // on both axes matches neither branch and ends in the failure below.
            if (piece->b == piece->d && e.a < 0 && e.b == piece->b && (e.c == 1) == (piece->c > piece->a))
                button = &e;
            else if (piece->a == piece->c && e.a == piece->a && e.b < 0 && (e.c == 1) == (piece->d > piece->b))
                button = &e;
        }
        if (!button) {
            *why = game.Failure("a button that moves tile " + std::to_string(piece->id) + " toward its cell");
            return false;
        }
        game.Click(button->x, button->y);
        game.Settle();
        return std::nullopt;
    });
}

// Pop-up targets (type 170): the highest target of the layer that has not dropped away is
// clicked, again and again.
bool SolveLayerPopup(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    if (!AtRest(game, played, "pop-up targets", why))
        return false;
    // The smallest y is the highest on the screen, and b above 330 marks a target as dropped away.
    // On equal heights the earlier element stays chosen.
    return ClickTargets(game, played, 400, "the end of the pop-up targets within 400 clicks", why, [](const TLayers& now) {
        const TLayerElement* best = nullptr;
        for (const TLayerElement& e : now.elements)
            if (e.inLayer && e.mutex == 200 && e.b <= 330 && (!best || e.y < best->y))
                best = &e;
        return best;
    });
}

// Flying targets (type 244): a catchable object in flight grown to 0.4 is clicked.
bool SolveLayerFlying(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // There is no wait for rest here, as the targets are caught in motion: each click uses the
    // place from the look just taken. a holds the size in thousandths, so 400 is the 0.4 asked
    // for.
    return ClickTargets(game, played, 1500, "the end of the flying targets", why, [](const TLayers& now) {
        const TLayerElement* ready = nullptr;
        for (const TLayerElement& e : now.elements)
            if (!ready && e.inLayer && e.mutex == 200 && e.b == 1 && e.c == 1 && e.a >= 400)
                ready = &e;
        return ready;
    });
}

// Jump and catch (type 245): a press as a ball comes near enough that the leap meets it (the
// leap rises twice as fast as the balls drift).
bool SolveLayerJump(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int look = 0; look < 3000; ++look) {
        if (GameEnded(game, played))
            return true;
        const TLayers now = Layers(game);
        // A busy look still counts toward the 3000, so a game that never comes to rest cannot hold
        // the loop for ever.
        if (now.Busy()) {
            game.Settle();
            continue;
        }
        const TLayerElement* jumper = nullptr;
        for (const TLayerElement& e : now.elements)
            if (e.id == 501)
                jumper = &e;
        if (!jumper) {
            *why = game.Failure("the jumper (id 501)");
            return false;
        }
        bool press = false;
        for (int i = 0; i < now.answer.Int("items"); ++i) {
            const std::vector<std::string> at = SplitAnswerField(now.answer.Text(std::string("i").append(std::to_string(i))), ',');
            if (at.size() != 2)
                continue;
            // While the leap rises by the height between jumper and ball, the ball drifts half
            // that far, so the press is due when the lead is about half the height. With the
            // jumper at (300, 500) and a ball at (390, 300), lead is 90 and want 100: within 20,
            // so press. At x 430 the lead is 130, and it waits.
            const float lead = AnswerNumber(at[0]) - jumper->x;
            const float want = (jumper->y - AnswerNumber(at[1])) / 2.0f;
            if (lead - want < 20.0f && lead - want > -20.0f)
                press = true;
        }
        if (press) {
            // The button is held down across a Settle, so the game runs with it pressed before the
            // release.
            game.Button(true);
            game.Settle();
            game.Button(false);
        }
        game.Settle();
    }
    // The last look may have brought the end after the loop's own check.
    if (GameEnded(game, played))
        return true;
    *why = game.Failure("the end of the jump and catch");
    return false;
}
