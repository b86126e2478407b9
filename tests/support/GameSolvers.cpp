#include "support/GameSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

bool PassFlowScreens(IGameController& game, int mapPlace)
{
    const TSolverAnswer state = game.State();
    if (state.Text("top").rfind("promt_dialog", 0) == 0) {
        // A prompt (the object prompts are numbered copies) takes the next click: the sky, away
        // from its box.
        const TSolverAnswer prompt = game.Ask("control", state.Text("top"));
        game.Click(prompt.Int("sx") > 512 ? 200.0f : 820.0f, 90.0f);
        return true;
    }
    // The solvers play with the tutorial ended, as a player may choose at its first note: its
    // steps hold clicks the solvers do not know of. The real-window runs follow the tutorials.
    const TSolverAnswer kill = game.Ask("control", "hint_splash/ch_kill_tutorial");
    if (kill.Int("hit") == 1 && kill.Int("checked") == 0) {
        game.Click(static_cast<float>(kill.Int("sx")), static_cast<float>(kill.Int("sy")));
        return true;
    }
    for (const char* control : {"title_game_dialog/button_close", "hint_splash/button_ok", "dialog_dialogs/button_ok",
                                "comics_dialog"}) {
        const TSolverAnswer at = game.Ask("control", control);
        if (at.Int("hit") == 1) {
            game.Click(static_cast<float>(at.Int("sx")), static_cast<float>(at.Int("sy")));
            return true;
        }
    }
    if (mapPlace < 0)
        return false;
    const TSolverAnswer place = game.Ask("place", std::to_string(mapPlace));
    if (place.Int("shown") == 1 && place.Int("hit") == 1) {
        game.Click(static_cast<float>(place.Int("sx")), static_cast<float>(place.Int("sy")));
        return true;
    }
    if (place.Int("found") == 1 || state.Text("top") != "global_map_dialog")
        return false;
    // The place is in another room of the map: the room's first open way there.
    for (int way = 0;; ++way) {
        const TSolverAnswer arrow = game.Ask("transition", std::to_string(way));
        if (arrow.Int("found") != 1)
            return false;
        if (arrow.Int("hit") == 1) {
            game.Click(static_cast<float>(arrow.Int("sx")), static_cast<float>(arrow.Int("sy")));
            return true;
        }
    }
}

namespace
{
// The played game has ended: won, finished, or another game (or none) is played now.
bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

// A window came up that holds the scene's clicks until a player closes it (a tutorial's note
// shown on a timer, an object's prompt): the move is given up and the next round closes it.
bool Interrupted(IGameController& game)
{
    return game.State().Text("top").rfind("promt_dialog", 0) == 0 ||
           game.Ask("control", "hint_splash/button_ok").Int("hit") == 1;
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
        // Where a press reaches the object (an opaque point of its picture), else its middle,
        // moved into the active picture.
        const TSolverPoint reach = game.Object(target.name);
        const float tx = reach.found && reach.hit ? reach.x : target.x;
        const float ty = reach.found && reach.hit ? reach.y : target.y;
        const float x = std::round(tx - own->left + active->left);
        const float y = std::round(ty - own->top + active->top);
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
    // Still for ten frames: a pan that stops short snaps on to the scene's next stop a few
    // frames later, and a scene slides on its own too (a door opened, a hint).
    int last = -100000;
    int still = 0;
    const auto panStopped = [&] {
        const int pan = game.State().Int("pan");
        still = pan == last ? still + 1 : 0;
        last = pan;
        return still >= 10;
    };
    // Away from the screen's edges, where the pointer pans the scene.
    const auto shown = [&] {
        const TSolverPoint now = game.Object(name);
        return now.hit && now.x >= 200.0f && now.x <= 824.0f;
    };
    if (!shown()) {
        game.WaitUntil("the object " + name + " panned into view", [&] { return shown() || panStopped(); },
                       [&] { game.MoveTo(left ? 1.0f : 1022.0f, 384.0f); });
        game.MoveTo(512.0f, 300.0f);
    }
    last = -100000;
    still = 0;
    game.WaitUntil("the scene to stop panning", panStopped);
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
        return !now.found || !now.visible || now.state != object.state || Ended(game, played) || Interrupted(game);
    });
    if (took && object.mode == "StartGame" && !Interrupted(game))
        game.WaitUntil("the game that " + object.name + " starts", [&] { return Ended(game, played); });
    return took;
}

// Until the item's slot stands still under the pointer: the inventory slides in and out, and
// closes again once the pointer is elsewhere. The pointer rests on the slot, or on the toolbar's
// handle while the inventory is closed, until the slot stood still three frames.
bool RestOnSlot(IGameController& game, const std::string& item)
{
    TSolverPoint before;
    int still = 0;
    const auto settled = [&] {
        const TSolverPoint now = game.Item(item);
        still = now.hit && before.hit && now.x == before.x && now.y == before.y ? still + 1 : 0;
        before = now;
        return still >= 3;
    };
    return game.WaitUntil("the inventory open on " + item, settled, [&] {
        const TSolverPoint slot = game.Item(item);
        if (slot.hit) {
            game.MoveTo(slot.x, slot.y);
            return;
        }
        const TSolverAnswer handle = game.Ask("control", "InventoryBtn2");
        if (handle.Int("visible") == 1)
            game.MoveTo(static_cast<float>(handle.Int("sx")), static_cast<float>(handle.Int("sy")));
    });
}

// The item taken up from its slot by a click, carried to the point and put down by a click
// there; with `drag`, pressed in its slot, dragged there and released.
void CarryItem(IGameController& game, const TSolverPoint& slot, const TSolverPoint& at, bool drag)
{
    if (drag) {
        game.Drag(slot.x, slot.y, at.x, at.y);
        return;
    }
    game.Click(slot.x, slot.y);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        game.MoveTo(slot.x + (at.x - slot.x) * t, slot.y + (at.y - slot.y) * t);
        game.Settle();
    }
    game.Click(at.x, at.y);
}

// The inventory item carried onto the object, by a carry, else by a drag. Until the object
// takes it.
bool UseItemOn(IGameController& game, const std::string& item, const TSolverObject& object, int played)
{
    if (!ShowObject(game, object.name))
        return false;
    bool interrupted = false;
    const auto taken = [&] {
        const TSolverPoint now = game.Object(object.name);
        interrupted = Interrupted(game);
        return !now.found || now.state != object.state || Ended(game, played) || interrupted;
    };
    for (int way = 0; way < 2; ++way) {
        if (!RestOnSlot(game, item))
            return false;
        CarryItem(game, game.Item(item), game.Object(object.name), way == 1);
        if (game.WaitUntil("the item " + item + " used on " + object.name + (way == 0 ? " by a carry" : " by a drag"),
                           taken))
            return !interrupted;
    }
    return false;
}

// The tutorial's step that waits for two items combined into `result`: each other item of the
// inventory carried onto `item` in turn, until the result is there.
bool CombineInto(IGameController& game, const std::string& item, const std::string& result)
{
    const TSolverAnswer items = game.Ask("items");
    for (int i = 0; i < items.Int("count"); ++i) {
        std::string key = std::to_string(i);
        key.insert(key.begin(), 'i');
        const std::string other = items.Text(key);
        if (other == item || other == result)
            continue;
        if (!RestOnSlot(game, other))
            continue;
        CarryItem(game, game.Item(other), game.Item(item), false);
        if (game.WaitUntil("the items " + other + " and " + item + " combined into " + result,
                           [&] { return game.Item(result).found; }))
            return true;
    }
    return false;
}

// A tutorial's step that waits for something else than a click on an object: done as its note
// asks. True when it was handled (or tried).
bool FollowTutorialStep(IGameController& game, const TSolverAnswer& step)
{
    const std::string close = step.Text("close");
    const std::string name = step.Text("step");
    const auto passed = [&] {
        const TSolverAnswer now = game.Ask("tutorial");
        return now.Int("shown") == 0 || now.Text("step") != name;
    };
    if (close == "ET_INVENTORY_OPEN") {
        return game.WaitUntil("the inventory opened for the tutorial's step " + name, passed, [&] {
            const TSolverAnswer handle = game.Ask("control", "InventoryBtn2");
            if (handle.Int("visible") == 1)
                game.MoveTo(static_cast<float>(handle.Int("sx")), static_cast<float>(handle.Int("sy")));
        });
    }
    if (close == "ET_COMBINE_INVENTORY_OBJ")
        return CombineInto(game, step.Text("p1"), step.Text("p2"));
    return false;
}

// The object a tutorial's shown step waits for a click on; empty when it waits for none.
std::string TutorialObject(const TSolverAnswer& step)
{
    if (step.Int("shown") != 1)
        return std::string();
    const std::string close = step.Text("close");
    if (close == "ET_CLICK_OBJECT" || close == "ET_CLICK_ACTIVE_OBJ" || close == "FIND_OBJ")
        return step.Text("p2") == "-" ? std::string() : step.Text("p2");
    if (close == "ET_START_GAME" && step.Text("start") == "ET_OBJECT_IN_STATE")
        return step.Text("p1") == "-" ? std::string() : step.Text("p1");
    return std::string();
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
    bool waited = false;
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
        // A tutorial's note holds the clicks it does not teach: its step comes first.
        const TSolverAnswer tutorial = game.Ask("tutorial");
        if (tutorial.Int("shown") == 1 && tries["tutorial#" + tutorial.Text("step")]++ < 2 &&
            FollowTutorialStep(game, tutorial))
            continue;
        const std::string taught = TutorialObject(tutorial);
        const std::vector<TSolverObject> objects = game.Objects();
        const TSolverObject* pick = nullptr;
        std::string item;
        std::string key;
        for (const TSolverObject& object : objects) {
            for (const std::string& wanted : object.items) {
                const std::string k = object.name + "#" + std::to_string(object.state) + "<" + wanted;
                if (!pick && taught.empty() && object.visible && tries[k] < 2 && game.Item(wanted).found) {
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
        for (const TSolverObject& object : objects) {
            const std::string k = object.name + "#" + std::to_string(object.state);
            if (!pick && !taught.empty() && object.name == taught && object.visible && object.items.empty() &&
                tries[k] < 2) {
                pick = &object;
                key = k;
            }
        }
        for (int wanted = 0; wanted < 3 && !pick; ++wanted)
            for (const TSolverObject& object : objects) {
                const std::string k = object.name + "#" + std::to_string(object.state);
                if (!pick && object.visible && object.items.empty() && rank(object) == wanted && tries[k] < 2) {
                    pick = &object;
                    key = k;
                }
            }
        if (!pick && !waited) {
            // Between two stages nothing may take a click for a while: wait for the scene to offer
            // something new once, then look again.
            waited = true;
            const size_t before = objects.size();
            game.WaitUntil("the scene to offer a move", [&] {
                const std::vector<TSolverObject> now = game.Objects();
                bool visible = false;
                for (const TSolverObject& object : now)
                    visible = visible || (object.visible && tries[object.name + "#" + std::to_string(object.state)] < 2);
                return Ended(game, played) || now.size() != before || visible;
            });
            continue;
        }
        waited = false;
        if (!pick) {
            *why = game.Failure("an object to take, an item to use or a sub-game to open in game " +
                                std::to_string(played)) +
                   "; its objects:" + [&] {
                       std::string all;
                       for (const auto& [key, value] : game.Ask("objects", "").values)
                           all += " " + key + "=" + value;
                       return all;
                   }();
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

// A cell of the played picture puzzle or word search, as the hook's "cells" answer gives it.
struct TSolverCell
{
    int index = -1;
    int piece = -1;
    float x = 0.0f;
    float y = 0.0f;
    uint32_t letter = 0;
};

std::vector<TSolverCell> Cells(IGameController& game, int* side)
{
    const TSolverAnswer answer = game.Ask("cells");
    *side = answer.Int("n");
    std::vector<TSolverCell> cells;
    for (const std::vector<std::string>& row : Rows(answer, "c"))
        if (row.size() >= 4)
            cells.push_back({std::atoi(row[0].c_str()), std::atoi(row[1].c_str()), Number(row[2]), Number(row[3]),
                             row.size() > 4 ? static_cast<uint32_t>(std::strtoul(row[4].c_str(), nullptr, 10)) : 0u});
    return cells;
}

// The picture puzzle (type 5): while a piece lies away from home, a click on it and a click on
// its home cell swap it home (the home of piece p is cell p, row by row).
bool SolvePicturePuzzle(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int move = 0; move < 400; ++move) {
        if (Ended(game, played))
            return true;
        int side = 0;
        const std::vector<TSolverCell> cells = Cells(game, &side);
        if (cells.empty() || side <= 0) {
            *why = game.Failure("the cells of the picture puzzle");
            return false;
        }
        const TSolverCell* away = nullptr;
        for (const TSolverCell& cell : cells)
            if (!away && cell.piece != cell.index)
                away = &cell;
        if (!away) {
            const std::string end = "the end of the picture puzzle with every piece home";
            if (!game.WaitUntil(end, [&] { return Ended(game, played); })) {
                *why = game.Failure(end);
                return false;
            }
            return true;
        }
        const TSolverCell* home = nullptr;
        for (const TSolverCell& cell : cells)
            if (cell.index == away->piece)
                home = &cell;
        if (!home) {
            *why = "piece " + std::to_string(away->piece) + " has no home cell";
            return false;
        }
        const int piece = away->piece;
        const float hx = home->x;
        const float hy = home->y;
        const int homeIndex = home->index;
        game.Click(away->x, away->y);
        game.Click(hx, hy);
        const std::string step = "piece " + std::to_string(piece) + " swapped home";
        if (!game.WaitUntil(step, [&] {
                int n = 0;
                for (const TSolverCell& cell : Cells(game, &n))
                    if (cell.index == homeIndex)
                        return cell.piece == piece;
                return Ended(game, played);
            })) {
            *why = game.Failure(step);
            return false;
        }
    }
    *why = game.Failure("the end of the picture puzzle within 400 moves");
    return false;
}

// The word search (type 11): each word still asked for is looked up in the grid along the
// eight directions, then its first and its last letter are clicked; `words` of them (all when
// negative).
bool PlayWordSearch(IGameController& game, int words, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 100; ++round) {
        if (Ended(game, played) || round == words)
            return true;
        int n = 0;
        const std::vector<TSolverCell> cells = Cells(game, &n);
        std::vector<const TSolverCell*> grid(static_cast<size_t>(std::max(n, 0) * std::max(n, 0)), nullptr);
        for (const TSolverCell& cell : cells)
            if (cell.index >= 0 && cell.index < static_cast<int>(grid.size()))
                grid[static_cast<size_t>(cell.index)] = &cell;
        const TSolverAnswer left = game.Ask("words");
        const std::vector<std::vector<std::string>> words = Rows(left, "w");
        if (words.empty()) {
            const std::string end = "the end of the word search with no word left";
            if (!game.WaitUntil(end, [&] { return Ended(game, played); })) {
                *why = game.Failure(end);
                return false;
            }
            return true;
        }
        std::vector<uint32_t> word;
        for (const std::string& point : Split(left.Text("w0"), '+'))
            word.push_back(static_cast<uint32_t>(std::strtoul(point.c_str(), nullptr, 10)));
        const TSolverCell* first = nullptr;
        const TSolverCell* last = nullptr;
        const int length = static_cast<int>(word.size());
        for (int start = 0; start < n * n && !first && length > 0; ++start)
            for (int dr = -1; dr <= 1 && !first; ++dr)
                for (int dc = -1; dc <= 1 && !first; ++dc) {
                    if ((dr == 0 && dc == 0) && length > 1)
                        continue;
                    const int c0 = start % n, r0 = start / n;
                    bool match = true;
                    for (int k = 0; k < length && match; ++k) {
                        const int c = c0 + k * dc, r = r0 + k * dr;
                        const TSolverCell* cell = c >= 0 && c < n && r >= 0 && r < n ? grid[static_cast<size_t>(r * n + c)] : nullptr;
                        match = cell && cell->letter == word[static_cast<size_t>(k)];
                    }
                    if (match) {
                        first = grid[static_cast<size_t>(start)];
                        last = grid[static_cast<size_t>((r0 + (length - 1) * dr) * n + c0 + (length - 1) * dc)];
                    }
                }
        if (!first || !last) {
            *why = "the word " + left.Text("w0") + " is nowhere in the grid";
            return false;
        }
        const int before = left.Int("count");
        game.Click(first->x, first->y);
        game.MoveTo(last->x, last->y);
        game.Settle();
        game.Click(last->x, last->y);
        const std::string step = "the word " + left.Text("w0") + " found by its first and last letter";
        if (!game.WaitUntil(step, [&] { return game.Ask("words").Int("count") < before || Ended(game, played); })) {
            *why = game.Failure(step);
            return false;
        }
    }
    *why = game.Failure("the end of the word search within 100 words");
    return false;
}

bool SolveWordSearch(IGameController& game, std::string* why)
{
    return PlayWordSearch(game, -1, why);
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
    {5, &SolvePicturePuzzle},  // the picture puzzle
    {11, &SolveWordSearch},    // the word search
    {15, &SolvePairs},     // find the pairs
    {43, &SolveItemPlacing}, // put the items in their places
};

} // namespace

bool FindWordsOfWordSearch(IGameController& game, int words, std::string* why)
{
    return PlayWordSearch(game, words, why);
}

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
    // A game entering fades in from black and takes no click until it is clear.
    const int played = state.Int("played");
    game.WaitUntil("game " + std::to_string(played) + " clear of the fade", [&] {
        const TSolverAnswer now = game.State();
        return now.Int("played") != played || now.Int("black") == 0;
    });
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
