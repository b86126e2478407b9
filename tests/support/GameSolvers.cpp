#include "support/GameSolvers.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

TSolverAnswer TSolverAnswer::Parse(const std::string& words)
{
    TSolverAnswer answer;
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos)
            answer.values[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return answer;
}

int TSolverAnswer::Int(const std::string& key) const
{
    const auto it = values.find(key);
    return it == values.end() ? -1 : std::atoi(it->second.c_str());
}

std::string TSolverAnswer::Text(const std::string& key) const
{
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

namespace
{
std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    return parts;
}

float Number(const std::string& text)
{
    return static_cast<float>(std::atof(text.c_str()));
}

// The words "PREFIX0" .. "PREFIX(count-1)" of an answer, each split at its commas.
std::vector<std::vector<std::string>> Rows(const TSolverAnswer& answer, const char* prefix)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < answer.Int("count"); ++i)
        rows.push_back(Split(answer.Text(prefix + std::to_string(i)), ','));
    return rows;
}

TSolverPoint PointOf(const TSolverAnswer& answer)
{
    TSolverPoint point;
    point.found = answer.Int("found") == 1;
    point.visible = answer.Int("visible") == 1;
    point.hit = answer.Int("hit") == 1;
    point.state = answer.Has("state") ? answer.Int("state") : -1;
    point.x = static_cast<float>(answer.Int("sx"));
    point.y = static_cast<float>(answer.Int("sy"));
    return point;
}
} // namespace

std::vector<TSolverField> IGameController::Fields()
{
    std::vector<TSolverField> fields;
    for (const std::vector<std::string>& row : Rows(Ask("fields"), "f"))
        if (row.size() == 5)
            fields.push_back({std::atoi(row[0].c_str()), Number(row[1]), Number(row[2]), Number(row[3]), Number(row[4])});
    return fields;
}

std::vector<TSolverTarget> IGameController::Targets()
{
    std::vector<TSolverTarget> targets;
    for (const std::vector<std::string>& row : Rows(Ask("targets"), "t"))
        if (row.size() == 4)
            targets.push_back({row[0], Number(row[2]), Number(row[3]), std::atoi(row[1].c_str())});
    return targets;
}

std::vector<TSolverObject> IGameController::Objects()
{
    std::vector<TSolverObject> objects;
    for (const std::vector<std::string>& row : Rows(Ask("objects"), "o")) {
        if (row.size() != 6)
            continue;
        TSolverObject object;
        object.name = row[0];
        object.state = std::atoi(row[1].c_str());
        object.mode = row[2] == "-" ? std::string() : row[2];
        if (row[3] != "-")
            object.items = Split(row[3], '+');
        object.listed = row[4] == "1";
        object.visible = row[5] == "1";
        objects.push_back(object);
    }
    return objects;
}

TSolverPoint IGameController::Object(const std::string& name)
{
    return PointOf(Ask("object", name));
}

TSolverPoint IGameController::Item(const std::string& name)
{
    return PointOf(Ask("item", name));
}

void IGameController::Click(float x, float y)
{
    MoveTo(x, y);
    Settle();
    Button(true);
    Settle();
    Button(false);
    Settle();
}

void IGameController::Drag(float fromX, float fromY, float toX, float toY)
{
    MoveTo(fromX, fromY);
    Settle();
    Button(true);
    Settle();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        MoveTo(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        Settle();
    }
    Button(false);
    Settle();
}

bool IGameController::Finished()
{
    const TSolverAnswer state = State();
    return state.Int("won") == 1 || state.Int("finished") == 1;
}

std::string IGameController::Failure(const std::string& step)
{
    const std::string last = LastReport();
    return step + " did not happen (the game's last report: " + (last.empty() ? "none" : last) + ")";
}

bool PassFlowScreens(IGameController& game, bool map)
{
    const TSolverAnswer state = game.State();
    if (state.Text("top") == "promt_dialog") {
        // The prompt takes the next click: the sky, away from its box.
        const TSolverAnswer prompt = game.Ask("control", "promt_dialog");
        game.Click(prompt.Int("sx") > 512 ? 200.0f : 820.0f, 90.0f);
        return true;
    }
    for (const char* control : {"title_game_dialog/button_close", "hint_splash/button_ok", "dialog_dialogs/button_ok"}) {
        const TSolverAnswer at = game.Ask("control", control);
        if (at.Int("hit") == 1) {
            game.Click(static_cast<float>(at.Int("sx")), static_cast<float>(at.Int("sy")));
            return true;
        }
    }
    const TSolverAnswer place = game.Ask("place", "0");
    if (map && place.Int("shown") == 1 && place.Int("hit") == 1) {
        game.Click(static_cast<float>(place.Int("sx")), static_cast<float>(place.Int("sy")));
        return true;
    }
    return false;
}

namespace
{
// The played game has ended: won, finished, or another game (or none) is played now.
bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

// The differences game (type 4): the mouse stays in the active picture, the one that holds
// (700, 10); each difference is clicked there, at its own offset inside its own picture.
bool SolveDifferences(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const std::vector<TSolverField> fields = game.Fields();
    const TSolverField* active = nullptr;
    for (const TSolverField& field : fields)
        if (field.Contains(700.0f, 10.0f))
            active = &field;
    if (!active) {
        *why = game.Failure("a picture of the differences game that holds (700, 10)");
        return false;
    }
    const std::vector<TSolverTarget> targets = game.Targets();
    if (targets.empty()) {
        *why = game.Failure("a difference to find");
        return false;
    }
    for (const TSolverTarget& target : targets) {
        const TSolverField* own = nullptr;
        for (const TSolverField& field : fields)
            if (field.index == target.field)
                own = &field;
        if (!own) {
            *why = target.name + " lies in no picture";
            return false;
        }
        const float x = std::round(target.x - own->left + active->left);
        const float y = std::round(target.y - own->top + active->top);
        const auto gone = [&] {
            for (const TSolverTarget& left : game.Targets())
                if (left.name == target.name)
                    return false;
            return true;
        };
        game.Click(x, y);
        const std::string step = "the difference " + target.name + " found by a click in the active picture";
        if (!game.WaitUntil(step, gone)) {
            *why = game.Failure(step);
            return false;
        }
    }
    const std::string end = "the end of the differences game";
    if (!game.WaitUntil(end, [&] { return Ended(game, played); })) {
        *why = game.Failure(end);
        return false;
    }
    return true;
}

// Until a point of the object shows where a click reaches it: the pointer at the screen's edge
// toward it pans the scene (until the pan stops at the scene's end), then back in the middle
// until the pan stops.
bool ShowObject(IGameController& game, const std::string& name)
{
    TSolverPoint at = game.Object(name);
    if (!at.found || !at.visible)
        return false;
    const bool left = at.x < 512.0f;
    int last = -100000;
    const auto panStopped = [&] {
        const int pan = game.State().Int("pan");
        const bool still = pan == last;
        last = pan;
        return still;
    };
    // Away from the screen's edges, where the pointer pans the scene.
    const auto shown = [&] {
        const TSolverPoint now = game.Object(name);
        return now.hit && now.x >= 100.0f && now.x <= 924.0f;
    };
    if (!shown()) {
        game.WaitUntil("the object " + name + " panned into view", [&] { return shown() || panStopped(); },
                       [&] { game.MoveTo(left ? 1.0f : 1022.0f, 384.0f); });
        game.MoveTo(512.0f, 300.0f);
        last = -100000;
        game.WaitUntil("the scene to stop panning", panStopped);
    }
    return game.Object(name).hit;
}

// The sub-game that a click opened, played by its own solver, then back in the scene.
bool PlaySubGame(IGameController& game, int scene, std::string* why)
{
    const TSolverAnswer state = game.State();
    const int type = state.Int("type");
    if (!SolvePlayedGame(game, why))
        return false;
    const std::string step = "the return to game " + std::to_string(scene) + " after the sub-game " +
                             state.Text("played") + " (type " + std::to_string(type) + ")";
    if (!game.WaitUntil(step, [&] {
            const TSolverAnswer now = game.State();
            return now.Int("played") == scene && now.Text("top") == "-";
        }, [&] { PassFlowScreens(game); })) {
        *why = game.Failure(step);
        return false;
    }
    return true;
}

// A click on the object until it takes (gone, hidden or another state), or the game ends, or
// another game opens (the click on an object that starts one waits for it). False when nothing
// came of it.
bool TakeObject(IGameController& game, const TSolverObject& object, int played)
{
    if (!ShowObject(game, object.name))
        return false;
    const TSolverPoint at = game.Object(object.name);
    game.Click(at.x, at.y);
    const bool took = game.WaitUntil("the object " + object.name + " taken by a click", [&] {
        const TSolverPoint now = game.Object(object.name);
        return !now.found || !now.visible || now.state != object.state || Ended(game, played);
    });
    if (took && object.mode == "StartGame")
        game.WaitUntil("the game that " + object.name + " starts", [&] { return Ended(game, played); });
    return took;
}

// The inventory item carried onto the object: picked up from its slot by a click, moved there
// and put down by a click; else pressed in its slot, dragged there and released. Until the
// object takes it.
bool UseItemOn(IGameController& game, const std::string& item, const TSolverObject& object, int played)
{
    if (!ShowObject(game, object.name))
        return false;
    const auto taken = [&] {
        const TSolverPoint now = game.Object(object.name);
        return !now.found || now.state != object.state || Ended(game, played);
    };
    // The slot where it stands still: the inventory slides in and out.
    TSolverPoint before;
    const auto settled = [&] {
        const TSolverPoint now = game.Item(item);
        const bool still = now.hit && before.hit && now.x == before.x && now.y == before.y;
        before = now;
        return still;
    };
    const auto openInventory = [&] {
        before = TSolverPoint();
        if (game.WaitUntil("the inventory slot of " + item + " standing still", settled))
            return true;
        // A closed inventory slides open while the pointer rests on the toolbar's handle.
        const TSolverAnswer handle = game.Ask("control", "InventoryBtn2");
        if (handle.Int("visible") != 1)
            return false;
        before = TSolverPoint();
        return game.WaitUntil("the inventory open on " + item, settled, [&] {
            game.MoveTo(static_cast<float>(handle.Int("sx")), static_cast<float>(handle.Int("sy")));
        });
    };
    for (int way = 0; way < 2; ++way) {
        if (!openInventory())
            return false;
        const TSolverPoint slot = game.Item(item);
        const TSolverPoint at = game.Object(object.name);
        if (way == 0) {
            game.Click(slot.x, slot.y);
            constexpr int kSteps = 8;
            for (int i = 1; i <= kSteps; ++i) {
                const float t = static_cast<float>(i) / kSteps;
                game.MoveTo(slot.x + (at.x - slot.x) * t, slot.y + (at.y - slot.y) * t);
                game.Settle();
            }
            game.Click(at.x, at.y);
        } else {
            game.Drag(slot.x, slot.y, at.x, at.y);
        }
        if (game.WaitUntil("the item " + item + " used on " + object.name + (way == 0 ? " by a carry" : " by a drag"),
                           taken))
            return true;
    }
    return false;
}

// The hidden-object scenes (types 0, 2000, 8 and their kin): a scripted player from the game's
// own objects. Tools and keys first (what goes to the inventory without the find list asking
// for it), then the listed objects, then the objects that open sub-games, which their own
// solvers play; an item the inventory holds is used on the object that takes it. Hints are
// never asked for.
bool SolveScene(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    std::map<std::string, int> tries;
    for (int round = 0; round < 200; ++round) {
        const TSolverAnswer state = game.State();
        if (state.Int("played") == played && (state.Int("won") == 1 || state.Int("finished") == 1))
            return true;
        if (state.Int("played") != played) {
            // A sub-game this scene opened: its own solver plays it, then the scene goes on.
            if (state.Int("played") == -1) {
                if (!game.WaitUntil("a game to play after game " + std::to_string(played),
                                    [&] { return game.State().Int("played") != -1; }))
                    break;
                continue;
            }
            if (!PlaySubGame(game, played, why))
                return false;
            continue;
        }
        if (PassFlowScreens(game))
            continue;
        const std::vector<TSolverObject> objects = game.Objects();
        const TSolverObject* pick = nullptr;
        std::string item;
        std::string key;
        for (const TSolverObject& object : objects) {
            for (const std::string& wanted : object.items) {
                const std::string k = object.name + "#" + std::to_string(object.state) + "<" + wanted;
                if (!pick && object.visible && tries[k] < 2 && game.Item(wanted).found) {
                    pick = &object;
                    item = wanted;
                    key = k;
                }
            }
        }
        const auto rank = [](const TSolverObject& object) {
            if (object.mode == "ToInventory" && !object.listed)
                return 0;
            if (object.listed)
                return 1;
            if (object.mode == "StartGame" || object.mode == "SubGame")
                return 2;
            return 3;
        };
        for (int wanted = 0; wanted < 3 && !pick; ++wanted)
            for (const TSolverObject& object : objects) {
                const std::string k = object.name + "#" + std::to_string(object.state);
                if (!pick && object.visible && object.items.empty() && rank(object) == wanted && tries[k] < 2) {
                    pick = &object;
                    key = k;
                }
            }
        if (!pick) {
            *why = game.Failure("an object to take, an item to use or a sub-game to open in game " +
                                std::to_string(played));
            return false;
        }
        ++tries[key];
        const TSolverObject object = *pick;
        if (item.empty())
            TakeObject(game, object, played);
        else
            UseItemOn(game, item, object, played);
    }
    if (why->empty())
        *why = game.Failure("the end of game " + std::to_string(played) + " within 200 moves");
    return false;
}

// The pairs game (type 15): the objects it still lets pick by their pair numbers (the hook's
// "pairs"); the two of one number are clicked in turn until both have gone.
bool SolvePairs(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 50; ++round) {
        if (Ended(game, played))
            return true;
        std::map<int, std::vector<std::string>> byPair;
        for (const std::vector<std::string>& row : Rows(game.Ask("pairs"), "p"))
            if (row.size() == 2)
                byPair[std::atoi(row[1].c_str())].push_back(row[0]);
        const std::vector<std::string>* pair = nullptr;
        for (const auto& [number, names] : byPair)
            if (!pair && names.size() >= 2)
                pair = &names;
        if (!pair) {
            const std::string step = "the end of the pairs game with no pair left";
            if (!game.WaitUntil(step, [&] { return Ended(game, played); })) {
                *why = game.Failure(step);
                return false;
            }
            return true;
        }
        const std::string first = (*pair)[0];
        const std::string second = (*pair)[1];
        for (const std::string& name : {first, second}) {
            const TSolverPoint at = game.Object(name);
            if (!at.hit) {
                *why = game.Failure("a click reaching the card " + name);
                return false;
            }
            game.Click(at.x, at.y);
        }
        const std::string step = "the pair " + first + " and " + second + " taken away";
        if (!game.WaitUntil(step, [&] { return !game.Object(first).found && !game.Object(second).found; })) {
            *why = game.Failure(step);
            return false;
        }
    }
    *why = game.Failure("the end of the pairs game within 50 pairs");
    return false;
}

// The item-placing game (type 43): every item the inventory holds is used on the object whose
// current state takes it, until the game ends.
bool SolveItemPlacing(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    std::map<std::string, int> tries;
    for (int round = 0; round < 50; ++round) {
        if (Ended(game, played))
            return true;
        const TSolverObject* pick = nullptr;
        std::string item;
        const std::vector<TSolverObject> objects = game.Objects();
        for (const TSolverObject& object : objects)
            for (const std::string& wanted : object.items)
                if (!pick && object.visible && tries[object.name + "<" + wanted] < 2 && game.Item(wanted).found) {
                    pick = &object;
                    item = wanted;
                }
        if (!pick) {
            const std::string step = "the end of the item-placing game once nothing is left to place";
            if (!game.WaitUntil(step, [&] { return Ended(game, played); })) {
                *why = game.Failure(step);
                return false;
            }
            return true;
        }
        ++tries[pick->name + "<" + item];
        const TSolverObject object = *pick;
        if (!UseItemOn(game, item, object, played) && tries[object.name + "<" + item] >= 2) {
            *why = game.Failure("the item " + item + " used on " + object.name);
            return false;
        }
    }
    *why = game.Failure("the end of the item-placing game within 50 moves");
    return false;
}

struct TSolverEntry
{
    int gameType;
    GameSolver solve;
};

const TSolverEntry kSolvers[] = {
    {0, &SolveScene},      // the hidden-object scene
    {2000, &SolveScene},   // staged: pictures, then list lines
    {4, &SolveDifferences}, // find the differences
    {8, &SolveScene},      // the magnifier
    {15, &SolvePairs},     // find the pairs
    {43, &SolveItemPlacing}, // put the items in their places
};

} // namespace

bool SolvePlayedGame(IGameController& game, std::string* why)
{
    const TSolverAnswer state = game.State();
    const int type = state.Int("type");
    const GameSolver solve = FindGameSolver(type);
    if (!solve) {
        *why = "game " + state.Text("played") + " of type " + std::to_string(type) + " has no solver";
        return false;
    }
    game.Solving(state.Int("played"), type);
    return solve(game, why);
}

GameSolver FindGameSolver(int gameType)
{
    for (const TSolverEntry& entry : kSolvers)
        if (entry.gameType == gameType)
            return entry.solve;
    return nullptr;
}

std::vector<int> SolvedGameTypes()
{
    std::vector<int> types;
    for (const TSolverEntry& entry : kSolvers)
        types.push_back(entry.gameType);
    return types;
}
