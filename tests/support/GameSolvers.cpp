#include "support/GameSolvers.h"
#include "support/LayeredSolvers.h"
#include "support/LockSolvers.h"
#include "support/Match3HelperSolvers.h"
#include "support/Match3Solvers.h"

#include "support/AssemblySolvers.h"
#include "support/BeltPopSolvers.h"
#include "support/BubbleSolvers.h"
#include "support/CardSolvers.h"
#include "support/FlipCardSolvers.h"
#include "support/CarrySolvers.h"
#include "support/GatherSolvers.h"
#include "support/CollectSolvers.h"
#include "support/FlowerSolvers.h"
#include "support/PuzzleLockSolvers.h"
#include "support/SceneSolvers.h"
#include "support/SequenceSolvers.h"
#include "support/MainRoadSolvers.h"
#include "support/TimingSolvers.h"
#include "support/SwapSolvers.h"
#include "support/ChainBoardSolvers.h"
#include "support/SteamSolvers.h"
#include "support/TurningSolvers.h"
#include "support/BoardSolvers.h"
#include "support/HexagonSolvers.h"
#include "support/AirJetSolvers.h"
#include "support/PathMoveSolvers.h"
#include "support/KnightsSolvers.h"
#include "support/KnightMovesSolvers.h"
#include "support/DiscSolvers.h"
#include "support/PushSolvers.h"
#include "support/PathsSolvers.h"
#include "support/NetPathsSolvers.h"
#include "support/FlightSolvers.h"
#include "support/HeightSolvers.h"
#include "support/RaySolvers.h"
#include "support/LensSolvers.h"
#include "support/LinkedDiscSolvers.h"
#include "support/RopeSolvers.h"
#include "support/ExhibitionSolvers.h"
#include "support/WalkerSolvers.h"
#include "support/PlacingSolvers.h"
#include "support/PathWalkSolvers.h"
#include "support/RotationSolvers.h"
#include "support/FitSolvers.h"
#include "support/ToggleSolvers.h"
#include "support/ReliefSolvers.h"
#include "support/PegGearsSolvers.h"
#include "support/DraggedDiscSolvers.h"
#include "support/PivotsSolvers.h"
#include "support/SumsSolvers.h"
#include "support/WheelsSolvers.h"
#include "support/RingsSolvers.h"
#include "support/WheelSolvers.h"
#include "support/DialsSolvers.h"
#include "support/ColorSwapSolvers.h"
#include "support/HubSwapSolvers.h"
#include "support/PairSwapSolvers.h"
#include "support/SumSwapSolvers.h"
#include "support/FlipSwapSolvers.h"
#include "support/SwapbSolvers.h"
#include "support/SwapaSolvers.h"
#include "support/SwapcSolvers.h"
#include "support/TrueClickSolvers.h"
#include "support/TimedSolvers.h"
#include "support/DuelSolvers.h"
#include "support/VacuumSolvers.h"
#include "support/ColorGunSolvers.h"
#include "support/CurveRopeSolvers.h"
#include "support/RainbowSolvers.h"
#include "support/SpringSolvers.h"
#include "support/CupsSolvers.h"
#include "support/DragWaySolvers.h"
#include "support/SlotSolvers.h"
#include "support/GuidedDragSolvers.h"
#include "support/ReadWordsSolvers.h"
#include "support/ShapesSolvers.h"
#include "support/StonePaintSolvers.h"
#include "support/BoardbSolvers.h"
#include "support/TilesSolvers.h"
#include "support/PictureTileSolvers.h"
#include "support/StripsSolvers.h"
#include "support/LinkedStateSolvers.h"
#include "support/LinkSolvers.h"
#include "support/PaletteSolvers.h"
#include "support/WaterFlowSolvers.h"
#include "support/HelperSolvers.h"
#include "support/GateSolvers.h"
#include "support/CodeLockSolvers.h"
#include "support/TablesSolvers.h"
#include "support/DiscsSolvers.h"
#include "support/TrackSolvers.h"
#include "support/ShieldSolvers.h"
#include "support/PickSwapSolvers.h"
#include "support/MosaicLockSolvers.h"
#include "support/BeamSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>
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

std::vector<std::string> SplitAnswerField(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    return parts;
}

float AnswerNumber(const std::string& text)
{
    return static_cast<float>(std::atof(text.c_str()));
}

std::vector<int> AnswerInts(const std::string& text, char by)
{
    std::vector<int> out;
    if (text == "-" || text.empty())
        return out;
    for (const std::string& part : SplitAnswerField(text, by))
        out.push_back(std::atoi(part.c_str()));
    return out;
}

std::string AnswerKey(const char* prefix, int index)
{
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

namespace
{
// The words "PREFIX0" .. "PREFIX(count-1)" of an answer, each split at its commas.
std::vector<std::vector<std::string>> Rows(const TSolverAnswer& answer, const char* prefix)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < answer.Int("count"); ++i)
        rows.push_back(SplitAnswerField(answer.Text(prefix + std::to_string(i)), ','));
    return rows;
}

TSolverPoint PointOf(const TSolverAnswer& answer)
{
    TSolverPoint point;
    point.found = answer.Int("found") == 1;
    point.visible = answer.Int("visible") == 1;
    point.hit = answer.Int("hit") == 1;
    point.busy = answer.Int("busy") == 1;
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
            fields.push_back({std::atoi(row[0].c_str()), AnswerNumber(row[1]), AnswerNumber(row[2]), AnswerNumber(row[3]), AnswerNumber(row[4])});
    return fields;
}

std::vector<TSolverTarget> IGameController::Targets()
{
    std::vector<TSolverTarget> targets;
    for (const std::vector<std::string>& row : Rows(Ask("targets"), "t"))
        if (row.size() == 4)
            targets.push_back({row[0], AnswerNumber(row[2]), AnswerNumber(row[3]), std::atoi(row[1].c_str())});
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
            object.items = SplitAnswerField(row[3], '+');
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
                                "comics_dialog", "tutorial_splash/button_ok", "tutorial_hint_splash/button_ok",
                                "restart_splash/button_replay"}) {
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
// A window came up that holds the scene's clicks until a player closes it (a tutorial's note
// shown on a timer, an object's prompt): the move is given up and the next round closes it.
bool Interrupted(IGameController& game)
{
    return game.State().Text("top").rfind("promt_dialog", 0) == 0 ||
           game.Ask("control", "hint_splash/button_ok").Int("hit") == 1;
}

// The differences game (type 4): the pointer moves freely. Each difference is clicked at its own
// offset in a picture other than its own, the pointer coming there from its own picture, so that
// a game holding the pointer in one picture misses it.
bool SolveDifferences(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const std::vector<TSolverField> fields = game.Fields();
    if (fields.size() < 2) {
        *why = game.Failure("two pictures of the differences game");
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
        const TSolverField* other = &fields.front() == own ? &fields.back() : &fields.front();
        // Where a press reaches the object (an opaque point of its picture), else its middle,
        // moved into the other picture.
        const TSolverPoint reach = game.Object(target.name);
        const float tx = reach.found && reach.hit ? reach.x : target.x;
        const float ty = reach.found && reach.hit ? reach.y : target.y;
        const float x = std::round(tx - own->left + other->left);
        const float y = std::round(ty - own->top + other->top);
        // From the difference's own picture, so that a game holding the pointer in one picture
        // would keep it from the other.
        game.MoveTo(tx, ty);
        game.Settle();
        const auto gone = [&] {
            for (const TSolverTarget& left : game.Targets())
                if (left.name == target.name)
                    return false;
            return true;
        };
        game.Click(x, y);
        const std::string step = "the difference " + target.name + " found by a click in the other picture";
        if (!WaitFor(game, step, gone, why))
            return false;
    }
    const std::string end = "the end of the differences game";
    return WaitFor(game, end, [&] { return GameEnded(game, played); }, why);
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
    // A scene that rests at whole pages glides back to the nearest one when the push ends short
    // of half a page: the push goes on until the object has passed the screen's middle.
    const auto pastMiddle = [&] {
        const TSolverPoint now = game.Object(name);
        return now.hit && (left ? now.x >= 512.0f : now.x <= 512.0f);
    };
    for (int push = 0; push < 3 && !shown(); ++push) {
        last = -100000;
        still = 0;
        game.WaitUntil("the object " + name + " panned into view",
                       [&] { return (push == 0 ? shown() : pastMiddle()) || panStopped(); },
                       [&] { game.MoveTo(left ? 1.0f : 1022.0f, 384.0f); });
        game.MoveTo(512.0f, 300.0f);
        last = -100000;
        still = 0;
        game.WaitUntil("the scene to stop panning", panStopped);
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
    if (!SolvePlayedGame(game, why) && !game.PassUnsolved(*why))
        return false;
    const std::string step = "the return to game " + std::to_string(scene) + " after the sub-game " +
                             state.Text("played") + " (type " + std::to_string(type) + ")";
    return WaitFor(game, step, [&] {
            const TSolverAnswer now = game.State();
            return now.Int("played") == scene && now.Text("top") == "-";
        }, [&] { PassFlowScreens(game); }, why);
}

// A click on the object until it takes (gone, hidden or another state), or the game ends, or
// another game opens (the click on an object that starts one waits for it). False when nothing
// came of it.
bool TakeObject(IGameController& game, const TSolverObject& object, int played)
{
    if (!ShowObject(game, object.name))
        return false;
    // An object still changing its look from the last click, or in a window still opening,
    // refuses a click.
    game.WaitUntil("the object " + object.name + " at rest", [&] { return !game.Object(object.name).busy; });
    const TSolverPoint at = game.Object(object.name);
    game.Click(at.x, at.y);
    const bool took = game.WaitUntil("the object " + object.name + " taken by a click", [&] {
        const TSolverPoint now = game.Object(object.name);
        return !now.found || !now.visible || now.state != object.state || GameEnded(game, played) || Interrupted(game);
    });
    if (took && object.mode == "StartGame" && !Interrupted(game))
        game.WaitUntil("the game that " + object.name + " starts", [&] { return GameEnded(game, played); });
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
        return !now.found || now.state != object.state || GameEnded(game, played) || interrupted;
    };
    for (int way = 0; way < 2; ++way) {
        if (!RestOnSlot(game, item))
            return false;
        const TSolverPoint at = game.Object(object.name);
        CarryItem(game, game.Item(item), at, way == 1);
        if (!game.WaitUntil("the item " + item + " used on " + object.name + (way == 0 ? " by a carry" : " by a drag"),
                            taken))
            continue;
        if (!interrupted)
            return true;
        if (way == 1)
            return false;
        // The press of a carry on an object with a prompt opens the prompt, and the item stays
        // carried: the click that closes the prompt, made on the object, puts the item there.
        game.Click(at.x, at.y);
        return game.WaitUntil("the item " + item + " used on " + object.name + " once its prompt closed", [&] {
            const TSolverPoint now = game.Object(object.name);
            return !now.found || now.state != object.state || GameEnded(game, played);
        });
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

// The object a tutorial's shown step waits for a click on; empty when it waits for none. A step
// waiting for a game's start waits for the object that opens that game.
std::string TutorialObject(IGameController& game, const TSolverAnswer& step)
{
    if (step.Int("shown") != 1 || step.Text("p2") == "-")
        return std::string();
    const std::string close = step.Text("close");
    if (close == "ET_CLICK_OBJECT" || close == "ET_CLICK_ACTIVE_OBJ" || close == "FIND_OBJ")
        return step.Text("p2");
    if (close == "ET_START_GAME") {
        const TSolverAnswer opener = game.Ask("opens", step.Text("p2"));
        return opener.Int("found") == 1 ? opener.Text("name") : std::string();
    }
    return std::string();
}

// The hidden-object scenes (types 0, 2000, 8 and their kin): a scripted player from the game's
// own objects. Tools and keys first (what goes to the inventory without the find list asking
// for it), then the listed objects, then the objects that open sub-games, which their own
// solvers play; an item the inventory holds is used on the object that takes it. Hints are
// never asked for. With `acting`, objects whose state moves on by a click (the object-action
// field's) are clicked too, after the listed ones.

bool PlayScene(IGameController& game, std::string* why, bool acting);

// A room that a door of the scene (game `played` of sub-location `sub`) led into: its scene
// played by its solver to its end, then the way back to the scene, through the map between
// games where the room's end leads.
bool PlayRoom(IGameController& game, int sub, int played, std::string* why)
{
    const auto inRoom = [&] {
        const TSolverAnswer now = game.State();
        return now.Int("sub") != sub && now.Int("sub") >= 0 && now.Int("played") >= 0 && now.Text("top") == "-";
    };
    const auto back = [&] {
        const TSolverAnswer now = game.State();
        return now.Int("sub") == sub && now.Int("played") == played && now.Text("top") == "-";
    };
    if (!WaitFor(game, "the room behind the door of sub-location " + std::to_string(sub), [&] { return inRoom() || back(); },
                 [&] { PassFlowScreens(game); }, why))
        return false;
    if (!back() && !SolvePlayedGame(game, why))
        return false;
    return WaitFor(game, "the return to game " + std::to_string(played) + " of sub-location " + std::to_string(sub), back,
                   [&] { PassFlowScreens(game, sub); }, why);
}

bool PlayScene(IGameController& game, std::string* why, bool acting)
{
    const int played = game.State().Int("played");
    const int sub = game.State().Int("sub");
    // The sub-locations whose scenes are being played, outermost first: a room's scene takes no
    // door, the hall's play waits for it to end and leads back.
    static std::vector<int> subs;
    const bool inRoom = std::find_if(subs.begin(), subs.end(), [&](int s) { return s != sub; }) != subs.end();
    subs.push_back(sub);
    const struct TPopSub
    {
        std::vector<int>& list;
        ~TPopSub() { list.pop_back(); }
    } popSub{subs};
    // The scenes being played, outermost first: when the play goes back to one that opened this
    // one before this one's end was seen (its window closed by a stray click), this play fails
    // rather than starting the opener's again inside it.
    static std::vector<int> openers;
    const std::vector<int> outer = openers;
    openers.push_back(played);
    const struct TPop
    {
        std::vector<int>& list;
        ~TPop() { list.pop_back(); }
    } pop{openers};
    std::map<std::string, int> tries;
    bool waited = false;
    // A few moves per object (open its game, take its ribbon, a wait between), 200 at least.
    const int rounds = std::max(200, 4 * static_cast<int>(game.Objects().size()));
    for (int round = 0; round < rounds; ++round) {
        const TSolverAnswer state = game.State();
        if (state.Int("sub") != sub && state.Int("sub") >= 0 && !inRoom) {
            // A door of the scene led into a room: played there, then back here.
            if (!PlayRoom(game, sub, played, why))
                return false;
            continue;
        }
        if (state.Int("played") == played && (state.Int("won") == 1 || state.Int("finished") == 1))
            return true;
        if (state.Int("played") != played) {
            // A sub-game this scene opened: its own solver plays it, then the scene goes on.
            if (std::find(outer.begin(), outer.end(), state.Int("played")) != outer.end()) {
                *why = game.Failure("game " + std::to_string(played) + " to end before game " +
                                    state.Text("played") + " that opened it came back");
                return false;
            }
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
        const std::string taught = TutorialObject(game, tutorial);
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
        const auto rank = [acting, inRoom](const TSolverObject& object) {
            // A door into a room first: the scene may end with its last find.
            if (object.mode == "SubLocation")
                return inRoom ? 4 : 0;
            if (object.mode == "ToInventory" && !object.listed)
                return 0;
            // A room's painter's things before its games: the palette's games are painted with them.
            if (inRoom && (object.mode == "ToBrush" || object.mode == "ToPaint" || object.mode == "CreatePalette"))
                return 0;
            if (object.listed)
                return 1;
            if (acting && object.mode == "Click")
                return 2;
            if (object.mode == "StartGame" || object.mode == "SubGame")
                return 3;
            return 4;
        };
        for (const TSolverObject& object : objects) {
            const std::string k = object.name + "#" + std::to_string(object.state);
            if (!pick && !taught.empty() && object.name == taught && object.visible && object.items.empty() &&
                tries[k] < 2) {
                pick = &object;
                key = k;
            }
        }
        for (int wanted = 0; wanted < 4 && !pick; ++wanted)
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
                return GameEnded(game, played) || now.size() != before || visible;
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
        *why = game.Failure("the end of game " + std::to_string(played) + " within " + std::to_string(rounds) + " moves");
    return false;
}

bool SolveScene(IGameController& game, std::string* why)
{
    return PlayScene(game, why, false);
}

// The object-action field (type 18): every object driven to its last state by clicks, and the
// scene's find list taken.
bool SolveObjectAction(IGameController& game, std::string* why)
{
    return PlayScene(game, why, true);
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
            cells.push_back({std::atoi(row[0].c_str()), std::atoi(row[1].c_str()), AnswerNumber(row[2]), AnswerNumber(row[3]),
                             row.size() > 4 ? static_cast<uint32_t>(std::strtoul(row[4].c_str(), nullptr, 10)) : 0u});
    return cells;
}

// The picture puzzle (type 5): while a piece lies away from home, a click on it and a click on
// its home cell swap it home (the home of piece p is cell p, row by row).
bool SolvePicturePuzzle(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int move = 0; move < 400; ++move) {
        if (GameEnded(game, played))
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
            return WaitFor(game, end, [&] { return GameEnded(game, played); }, why);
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
        if (!WaitFor(game, step, [&] {
                int n = 0;
                for (const TSolverCell& cell : Cells(game, &n))
                    if (cell.index == homeIndex)
                        return cell.piece == piece;
                return GameEnded(game, played);
            }, why))
            return false;
    }
    *why = game.Failure("the end of the picture puzzle within 400 moves");
    return false;
}

// The word search (type 11): each word still asked for is looked up in the grid along the
// eight directions, then its first and its last letter are clicked; `words` of them (all when
// negative). A first letter found chosen is dropped first.
bool PlayWordSearch(IGameController& game, int words, std::string* why)
{
    const int played = game.State().Int("played");
    // A first letter left chosen (a Reset keeps it) is clicked again, which chooses no word.
    const std::string chosenText = game.Ask("words").Text("chosen");
    const int chosen = chosenText.empty() ? -1 : std::atoi(chosenText.c_str());
    int side = 0;
    for (const TSolverCell& cell : Cells(game, &side))
        if (chosen >= 0 && cell.index == chosen) {
            game.Click(cell.x, cell.y);
            const std::string step = "the first letter chosen before dropped";
            if (!WaitFor(game, step, [&] { return game.Ask("words").Text("chosen") == "-1" || GameEnded(game, played); }, why))
                return false;
            break;
        }
    for (int round = 0; round < 100; ++round) {
        if (GameEnded(game, played) || round == words)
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
            return WaitFor(game, end, [&] { return GameEnded(game, played); }, why);
        }
        std::vector<uint32_t> word;
        for (const std::string& point : SplitAnswerField(left.Text("w0"), '+'))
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
        if (!WaitFor(game, step, [&] { return game.Ask("words").Int("count") < before || GameEnded(game, played); }, why))
            return false;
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
        if (GameEnded(game, played))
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
            return WaitFor(game, step, [&] { return GameEnded(game, played); }, why);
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
        if (!WaitFor(game, step, [&] { return !game.Object(first).found && !game.Object(second).found; }, why))
            return false;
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
        if (GameEnded(game, played))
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
            return WaitFor(game, step, [&] { return GameEnded(game, played); }, why);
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

// An element of the played template game, as the hook's "elements" answer gives it.
struct TSolverElement
{
    int index = -1;
    int id = 0;
    int mode = 0;
    float px = -1.0f; // a point where a click reaches it
    float py = -1.0f;
    float cx = 0.0f; // its position on the screen
    float cy = 0.0f;
    int angles = 1;
    int step = 0;
    int need = 0;
};

std::vector<TSolverElement> Elements(const TSolverAnswer& answer)
{
    std::vector<TSolverElement> elements;
    for (const std::vector<std::string>& row : Rows(answer, "e"))
        if (row.size() >= 10)
            elements.push_back({std::atoi(row[0].c_str()), std::atoi(row[1].c_str()), std::atoi(row[2].c_str()),
                                AnswerNumber(row[3]), AnswerNumber(row[4]), AnswerNumber(row[5]), AnswerNumber(row[6]), std::atoi(row[7].c_str()),
                                std::atoi(row[8].c_str()), std::atoi(row[9].c_str())});
    return elements;
}

// The sequence game (type 21): once the sequence has been shown and input is open, its
// elements are pressed in order, each once the pointer's hover has lit it.
bool SolvePressButtons(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 10; ++round) {
        if (GameEnded(game, played))
            return true;
        const std::string input = "the sequence shown and input open";
        if (!WaitFor(game, input, [&] { return GameEnded(game, played) || game.Ask("elements").Int("phase") == 1; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer answer = game.Ask("elements");
        const std::vector<TSolverElement> elements = Elements(answer);
        bool broken = false;
        for (const std::string& entry : SplitAnswerField(answer.Text("seq"), '+')) {
            const int index = std::atoi(entry.c_str());
            if (index < 0 || index >= static_cast<int>(elements.size()) || elements[static_cast<size_t>(index)].px < 0.0f) {
                *why = "the sequence names element " + entry + ", which no click reaches";
                return false;
            }
            const TSolverElement& element = elements[static_cast<size_t>(index)];
            game.MoveTo(element.px, element.py);
            const std::string lit = "element " + entry + " lit under the pointer";
            if (!WaitFor(game, lit, [&] {
                    const TSolverAnswer now = game.Ask("elements");
                    return GameEnded(game, played) || now.Int("phase") != 1 ||
                           Elements(now)[static_cast<size_t>(index)].mode == 1;
                }, why))
                return false;
            if (GameEnded(game, played))
                return true;
            const int before = game.Ask("elements").Int("presses");

            game.Button(true);
            game.Settle();
            game.Button(false);
            const std::string taken = "the press on element " + entry + " taken";
            if (!WaitFor(game, taken, [&] {
                    const TSolverAnswer now = game.Ask("elements");
                    return GameEnded(game, played) || now.Int("presses") != before || now.Int("phase") != 1;
                }, why))
                return false;
            if (GameEnded(game, played))
                return true;
            if (game.Ask("elements").Int("phase") != 1) {
                broken = true; // a wrong attempt: the sequence is shown again
                break;
            }
        }
        if (!broken) {
            const std::string end = "the end of the sequence game once the sequence is pressed";
            return WaitFor(game, end, [&] { return GameEnded(game, played); }, why);
        }
    }
    *why = game.Failure("the end of the sequence game within 10 rounds");
    return false;
}

// The drop game (type 22): the wanted element is picked up by a click and dropped by a click
// on the target, until the game ends.
bool SolveDropWanted(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int drop = 0; drop < 40; ++drop) {
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer answer = game.Ask("elements");
        const std::vector<TSolverElement> elements = Elements(answer);
        const int wanted = answer.Int("wanted");
        const float tx = AnswerNumber(answer.Text("tx"));
        const float ty = AnswerNumber(answer.Text("ty"));
        if (tx < 0.0f || ty < 0.0f) {
            *why = "the drop game's target has no point a click reaches";
            return false;
        }
        if (answer.Int("carry") == 0) {
            if (wanted < 0 || wanted >= static_cast<int>(elements.size()) || elements[static_cast<size_t>(wanted)].px < 0.0f) {
                *why = game.Failure("a click reaching the wanted element " + std::to_string(wanted));
                return false;
            }
            const TSolverElement& element = elements[static_cast<size_t>(wanted)];
            game.Click(element.px, element.py);
            const std::string picked = "the wanted element " + std::to_string(wanted) + " picked up";
            if (!WaitFor(game, picked, [&] { return GameEnded(game, played) || game.Ask("elements").Int("carry") == 1; }, why))
                return false;
        }
        const int right = game.Ask("elements").Int("right");
        game.Click(tx, ty);
        const std::string dropped = "the element dropped on the target";
        if (!WaitFor(game, dropped, [&] {
                const TSolverAnswer now = game.Ask("elements");
                return GameEnded(game, played) || (now.Int("carry") == 0 && now.Int("right") != right);
            }, why))
            return false;
    }
    *why = game.Failure("the end of the drop game within 40 drops");
    return false;
}

// Drags a ring of the rings games one position on (`forward`: its step index up) or back: the
// drag grabs the ring straight below its centre and goes sideways as far as the game's turn
// turns one position (leftwards turns forwards); then waits until it is at rest.
bool DragRingOnePosition(IGameController& game, const TSolverElement& ring, bool forward, int played, std::string* why)
{
    const float radius = ring.py - ring.cy;
    if (ring.px < 0.0f || radius < 4.0f) {
        *why = "ring " + std::to_string(ring.index) + " has no point below its centre that a click reaches";
        return false;
    }
    const int n = std::max(ring.angles, 1);
    const float direction = forward ? -1.0f : 1.0f;
    // The sideways distance that turns one position in kMoves moves, as the game sums them.
    constexpr int kMoves = 16;
    const float step = 6.2831855f / static_cast<float>(n);
    const auto turned = [&](float distance) {
        float sum = 0.0f;
        for (int k = 1; k <= kMoves; ++k) {
            const float x = distance * static_cast<float>(k) / kMoves;
            sum += (distance / kMoves) / (std::sqrt(radius * radius + x * x) * 1.28f);
        }
        return sum;
    };
    float low = 0.0f;
    float high = 20.0f * radius;
    for (int k = 0; k < 40; ++k)
        (turned((low + high) / 2.0f) < step ? low : high) = (low + high) / 2.0f;
    const float distance = (low + high) / 2.0f;
    game.MoveTo(ring.px, ring.py);
    game.Settle();
    game.Button(true);
    game.Settle();
    for (int k = 1; k <= kMoves; ++k) {
        game.MoveTo(ring.px + direction * distance * static_cast<float>(k) / kMoves, ring.py);
        game.Settle();
    }
    game.Button(false);
    const std::string rest = "ring " + std::to_string(ring.index) + " at rest after its drag";
    return WaitFor(game, rest, [&] {
        const TSolverAnswer now = game.Ask("elements");
        return GameEnded(game, played) || now.Int("turn") == 0;
    }, why);
}

// The rings (type 23): every ring from the second on is turned, one position per drag, to
// "need" positions past the first ring.
bool SolveRings(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int drag = 0; drag < 80; ++drag) {
        if (GameEnded(game, played))
            return true;
        const std::vector<TSolverElement> rings = Elements(game.Ask("elements"));
        const TSolverElement* turn = nullptr;
        int wantedStep = 0;
        for (size_t i = 1; i < rings.size() && !turn; ++i) {
            const int n = std::max(rings[i].angles, 1);
            const int n0 = std::max(rings[0].angles, 1);
            if ((rings[0].step * n) % n0 != 0) {
                *why = "the first ring stands between the positions of ring " + std::to_string(i);
                return false;
            }
            const int wanted = (((rings[0].step * n / n0 + rings[i].need) % n) + n) % n;
            if (rings[i].step != wanted) {
                turn = &rings[i];
                wantedStep = wanted;
            }
        }
        if (!turn) {
            const std::string end = "the end of the rings game with every ring in place";
            return WaitFor(game, end, [&] { return GameEnded(game, played); }, why);
        }
        const TSolverElement ring = *turn;
        const int n = std::max(ring.angles, 1);
        const int forward = ((wantedStep - ring.step) % n + n) % n;
        if (!DragRingOnePosition(game, ring, forward <= n / 2, played, why))
            return false;
    }
    *why = game.Failure("the end of the rings game within 80 drags");
    return false;
}

// The partner rings (type 30): rings of one count of positions, each drag of a ring one position
// turning its partner ("partners", by index) one back; the fewest drags that bring every ring
// from the second on to its "need" positions past the first, found by a search over the
// positions, made one at a time.
bool SolvePartnerRings(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int drag = 0; drag < 80; ++drag) {
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer answer = game.Ask("elements");
        const std::vector<TSolverElement> rings = Elements(answer);
        const std::vector<int> partners = AnswerInts(answer.Text("partners"), '+');
        if (rings.empty() || partners.size() != rings.size()) {
            *why = "the partner rings tell no partner for every ring";
            return false;
        }
        const int n = std::max(rings[0].angles, 1);
        for (const TSolverElement& ring : rings)
            if (std::max(ring.angles, 1) != n) {
                *why = "the partner rings differ in their counts of positions";
                return false;
            }
        const size_t count = rings.size();
        const auto done = [&](const std::vector<int>& at) {
            for (size_t i = 1; i < count; ++i)
                if (at[i] != ((at[0] + rings[i].need) % n + n) % n)
                    return false;
            return true;
        };
        // Moves: ring i on (+1) or back (-1), its partner the other way; inert and self-partnered
        // rings do not move.
        std::vector<std::pair<size_t, int>> moves;
        for (size_t i = 0; i < count; ++i)
            if (partners[i] >= 0 && static_cast<size_t>(partners[i]) < count && static_cast<size_t>(partners[i]) != i)
                for (int way : {1, -1})
                    moves.emplace_back(i, way);
        std::vector<int> start;
        for (const TSolverElement& ring : rings)
            start.push_back(ring.step);
        if (done(start))
            return WaitFor(game, "the end of the partner rings with every ring in place", [&] { return GameEnded(game, played); }, why);
        std::map<std::vector<int>, std::pair<std::vector<int>, int>> seen;
        std::deque<std::vector<int>> open{start};
        seen[start] = {{}, -1};
        int first = -1;
        while (!open.empty() && first < 0 && seen.size() < 200000) {
            const std::vector<int> at = open.front();
            open.pop_front();
            for (size_t m = 0; m < moves.size() && first < 0; ++m) {
                std::vector<int> next = at;
                const auto [ring, way] = moves[m];
                next[ring] = ((next[ring] + way) % n + n) % n;
                const size_t partner = static_cast<size_t>(partners[ring]);
                next[partner] = ((next[partner] - way) % n + n) % n;
                if (!seen.emplace(next, std::make_pair(at, static_cast<int>(m))).second)
                    continue;
                if (done(next)) {
                    std::vector<int> back = next;
                    while (seen[back].first != start)
                        back = seen[back].first;
                    first = seen[back].second;
                }
                open.push_back(next);
            }
        }
        if (first < 0) {
            *why = "no row of drags brings the partner rings home";
            return false;
        }
        const auto [ring, way] = moves[static_cast<size_t>(first)];
        if (!DragRingOnePosition(game, rings[ring], way > 0, played, why))
            return false;
    }
    *why = game.Failure("the end of the partner rings within 80 drags");
    return false;
}

// A piece of the played jigsaw, swaps, lock or door, as the hook's "pieces" answer gives it.
struct TSolverPiece
{
    int index = -1;
    int id = 0;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    int frame = 0;
    int state = 0;
    bool right = false;
    int sequence = 0;
    int need = 0;
};

std::vector<TSolverPiece> Pieces(IGameController& game, TSolverAnswer* whole = nullptr)
{
    const TSolverAnswer answer = game.Ask("pieces");
    std::vector<TSolverPiece> elements;
    for (const std::vector<std::string>& row : Rows(answer, "e"))
        if (row.size() >= 13)
            elements.push_back({std::atoi(row[0].c_str()), std::atoi(row[1].c_str()), std::atoi(row[2].c_str()),
                                AnswerNumber(row[3]), AnswerNumber(row[4]), AnswerNumber(row[5]), AnswerNumber(row[6]), std::atoi(row[7].c_str()),
                                std::atoi(row[8].c_str()), row[9] == "1", std::atoi(row[10].c_str()),
                                std::atoi(row[11].c_str())});
    if (whole)
        *whole = answer;
    return elements;
}

// Waits until nothing of the played data-driven game moves any more (or it has ended).
bool PiecesSettle(IGameController& game, int played, std::string* why)
{
    const std::string step = "the pieces of game " + std::to_string(played) + " at rest";
    return WaitFor(game, step, [&] { return game.Ask("pieces").Int("busy") != 1 || GameEnded(game, played); }, why);
}

// Waits for the end of a game whose elements are all done.
bool PiecesEnd(IGameController& game, int played, const char* what, std::string* why)
{
    const std::string step = std::string("the end of the ") + what + " with every element done";
    return WaitFor(game, step, [&] { return GameEnded(game, played); }, why);
}

// Until the first piece that `which` picks satisfies `holds` (with none picked, until the game
// ends); false with the step named otherwise.
bool WaitForPiece(IGameController& game, int played, const std::string& step,
                  const std::function<bool(const TSolverPiece&)>& which, const std::function<bool(const TSolverPiece&)>& holds,
                  std::string* why)
{
    return WaitFor(
        game, step,
        [&] {
            for (const TSolverPiece& e : Pieces(game))
                if (which(e))
                    return holds(e);
            return GameEnded(game, played);
        },
        why);
}

// Until piece `id` counts as done (or the game ends); false with the step named otherwise.
bool PieceComesHome(IGameController& game, int played, int id, const std::string& step, std::string* why)
{
    return WaitForPiece(
        game, played, step, [id](const TSolverPiece& e) { return e.id == id; }, [](const TSolverPiece& e) { return e.right; },
        why);
}


// The jigsaw (type 19): each movable piece away from home is dragged from its middle to the
// middle of its target, where it snaps.
bool SolveJigsaw(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto settle = [&] { return PiecesSettle(game, played, why); };
    return PlayMoves(game, played, "jigsaw", 100, "moves", why, settle, [&]() -> std::optional<bool> {
        const std::vector<TSolverPiece> elements = Pieces(game);
        const TSolverPiece* away = nullptr;
        for (const TSolverPiece& e : elements)
            if (!away && !e.right && e.mutex == 0)
                away = &e;
        if (!away)
            return PiecesEnd(game, played, "jigsaw", why);
        const int id = away->id;
        game.Drag(away->x, away->y, away->nx, away->ny);
        if (!PieceComesHome(game, played, id, "piece " + std::to_string(id) + " snapped home", why))
            return false;
        return std::nullopt;
    });
}

// The glide swaps (type 20): a piece away from home is clicked, then the piece lying where it
// belongs; the two change places.
bool SolveGlideSwaps(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto settle = [&] { return PiecesSettle(game, played, why); };
    return PlayMoves(game, played, "glide swaps", 100, "moves", why, settle, [&]() -> std::optional<bool> {
        const std::vector<TSolverPiece> elements = Pieces(game);
        const TSolverPiece* away = nullptr;
        for (const TSolverPiece& e : elements)
            if (!away && !e.right)
                away = &e;
        if (!away)
            return PiecesEnd(game, played, "glide swaps", why);
        const TSolverPiece* there = nullptr;
        float best = 1e9f;
        for (const TSolverPiece& e : elements) {
            const float d = std::hypot(e.x - away->nx, e.y - away->ny);
            if (&e != away && d < best) {
                best = d;
                there = &e;
            }
        }
        if (!there) {
            *why = "no piece lies where piece " + std::to_string(away->id) + " belongs";
            return false;
        }
        const int id = away->id;
        const float tx = there->x;
        const float ty = there->y;
        game.Click(away->x, away->y);
        game.Click(tx, ty);
        if (!PieceComesHome(game, played, id, "piece " + std::to_string(id) + " swapped home", why))
            return false;
        return std::nullopt;
    });
}

// The lock (type 17): the first dial that is not right is clicked, one state at a time, until
// every dial is right (the demo's links let that order open it).
bool SolveLock(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto settle = [&] { return PiecesSettle(game, played, why); };
    return PlayMoves(game, played, "lock", 200, "clicks", why, settle, [&]() -> std::optional<bool> {
        const std::vector<TSolverPiece> elements = Pieces(game);
        const TSolverPiece* wrong = nullptr;
        for (const TSolverPiece& e : elements)
            if (!wrong && !e.right)
                wrong = &e;
        if (!wrong)
            return PiecesEnd(game, played, "lock", why);
        const int id = wrong->id;
        const int frame = wrong->frame;
        game.Click(wrong->x, wrong->y);
        if (!WaitForPiece(
                game, played, "dial " + std::to_string(id) + " turned", [id](const TSolverPiece& e) { return e.id == id; },
                [frame](const TSolverPiece& e) { return e.frame != frame; }, why))
            return false;
        return std::nullopt;
    });
}

// The ordering puzzle (type 26): the shortest series of allowed exchanges (by the places'
// "sequence" values and the game's links) is searched from the arrangement shown, and its first
// exchange made by clicking both pieces; again until every piece stands at its place.
bool SolveOrdering(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto settle = [&] { return PiecesSettle(game, played, why); };
    return PlayMoves(game, played, "ordering puzzle", 60, "exchanges", why, settle, [&]() -> std::optional<bool> {
        TSolverAnswer answer;
        const std::vector<TSolverPiece> elements = Pieces(game, &answer);
        std::set<std::pair<int, int>> links;
        for (const std::string& link : SplitAnswerField(answer.Text("links"), '+')) {
            const std::vector<std::string> ends = SplitAnswerField(link, ':');
            if (ends.size() == 2)
                links.insert({std::atoi(ends[0].c_str()), std::atoi(ends[1].c_str())});
        }
        const int n = static_cast<int>(elements.size());
        std::vector<bool> fixed(static_cast<size_t>(n));
        std::vector<int> start(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            fixed[static_cast<size_t>(i)] = elements[static_cast<size_t>(i)].mutex == 100;
            start[static_cast<size_t>(i)] = elements[static_cast<size_t>(i)].need;
        }
        auto allowed = [&](int a, int b) {
            const int sa = elements[static_cast<size_t>(a)].sequence;
            const int sb = elements[static_cast<size_t>(b)].sequence;
            if (links.empty())
                return sa == sb;
            return links.count({sa, sb}) != 0 || links.count({sb, sa}) != 0;
        };
        auto done = [&](const std::vector<int>& order) {
            for (int i = 0; i < n; ++i)
                if (!fixed[static_cast<size_t>(i)] && order[static_cast<size_t>(i)] != i)
                    return false;
            return true;
        };
        if (done(start))
            return PiecesEnd(game, played, "ordering puzzle", why);
        // Breadth first over the arrangements; the first exchange of the shortest way.
        std::map<std::vector<int>, std::pair<int, int>> firstMove;
        std::vector<std::vector<int>> queue{start};
        firstMove[start] = {-1, -1};
        std::pair<int, int> chosen{-1, -1};
        for (size_t head = 0; head < queue.size() && chosen.first < 0 && queue.size() < 200000; ++head) {
            const std::vector<int> order = queue[head];
            for (int a = 0; a < n && chosen.first < 0; ++a)
                for (int b = a + 1; b < n && chosen.first < 0; ++b) {
                    if (fixed[static_cast<size_t>(a)] || fixed[static_cast<size_t>(b)] || !allowed(a, b))
                        continue;
                    std::vector<int> next = order;
                    std::swap(next[static_cast<size_t>(a)], next[static_cast<size_t>(b)]);
                    if (firstMove.count(next))
                        continue;
                    const std::pair<int, int> first = head == 0 ? std::make_pair(a, b) : firstMove[order];
                    firstMove[next] = first;
                    if (done(next))
                        chosen = first;
                    queue.push_back(next);
                }
        }
        if (chosen.first < 0) {
            *why = "no series of allowed exchanges puts the pieces of game " + std::to_string(played) + " in place";
            return false;
        }
        const TSolverPiece a = elements[static_cast<size_t>(chosen.first)];
        const TSolverPiece b = elements[static_cast<size_t>(chosen.second)];
        game.Click(a.x, a.y);
        game.Click(b.x, b.y);
        const int slot = chosen.first;
        const int wanted = b.need;
        const std::string step = "pieces " + std::to_string(a.id) + " and " + std::to_string(b.id) + " exchanged";
        if (!WaitFor(game, step, [&] {
                const std::vector<TSolverPiece> now = Pieces(game);
                return GameEnded(game, played) || (static_cast<int>(now.size()) > slot &&
                                               now[static_cast<size_t>(slot)].need == wanted &&
                                               game.Ask("pieces").Int("busy") != 1);
            }, why))
            return false;
        return std::nullopt;
    });
}

// The memory game (type 16): the cards' types are the game's own data; a pair is turned up card
// by card (the open card's partner alone when a card is open already).
bool SolveMemory(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 60; ++round) {
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer board = game.Ask("cards");
        const std::vector<std::vector<std::string>> cards = Rows(board, "c");
        if (cards.empty()) {
            const std::string step = "the end of the memory game with no card left";
            if (!game.WaitUntil(step, [&] { return GameEnded(game, played); })) {
                *why = game.Failure(step);
                return false;
            }
            return true;
        }
        std::map<std::string, std::vector<const std::vector<std::string>*>> byType;
        const std::vector<std::string>* open = nullptr;
        for (const std::vector<std::string>& card : cards) {
            if (card.size() != 5)
                continue;
            byType[card[1]].push_back(&card);
            if (std::atoi(card[0].c_str()) == board.Int("open"))
                open = &card;
        }
        std::vector<const std::vector<std::string>*> clicks;
        if (open) {
            for (const std::vector<std::string>* card : byType[(*open)[1]])
                if (card != open && clicks.empty())
                    clicks.push_back(card);
        }
        for (const auto& [type, same] : byType)
            if (clicks.empty() && same.size() >= 2)
                clicks = {same[0], same[1]};
        if (clicks.empty()) {
            *why = game.Failure("a pair of cards of one type on the board");
            return false;
        }
        const int before = board.Int("count");
        for (const std::vector<std::string>* card : clicks)
            game.Click(AnswerNumber((*card)[2]), AnswerNumber((*card)[3]));
        const std::string step = "a pair of " + (*clicks[0])[1] + " taken off the board";
        if (!game.WaitUntil(step, [&] { return game.Ask("cards").Int("count") < before || GameEnded(game, played); })) {
            *why = game.Failure(step);
            return false;
        }
    }
    *why = game.Failure("the end of the memory game within 60 pairs");
    return false;
}

// One element of the flower of rotors as the hook tells it.
struct TFlowerElement
{
    int id = 0;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    int sequence = 0;
    int paint = 0;
    float reach = 0.0f;
};

std::vector<TFlowerElement> FlowerElements(const TSolverAnswer& answer)
{
    std::vector<TFlowerElement> elements;
    for (const std::vector<std::string>& row : Rows(answer, "e"))
        if (row.size() == 8)
            elements.push_back({std::atoi(row[0].c_str()), std::atoi(row[1].c_str()), AnswerNumber(row[2]), AnswerNumber(row[3]),
                                AnswerNumber(row[4]) / 1000.0f, std::atoi(row[5].c_str()), std::atoi(row[6].c_str()),
                                AnswerNumber(row[7])});
    return elements;
}

// The angle from a to b in [-pi, pi).
float AngleGap(float a, float b)
{
    const float twoPi = 6.2831855f;
    float d = std::fmod(b - a, twoPi);
    if (d < -3.1415927f)
        d += twoPi;
    if (d >= 3.1415927f)
        d -= twoPi;
    return d;
}

// The flower of rotors (type 93): a petal on the wrong rotor and one of the rotor it wants are
// turned (a click a step) until they point at each other across the gap, then both are clicked
// and swap; a move at a time, the flower read again after each.
bool SolveFlower(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TSolverAnswer now = game.Ask("flower");
        return GameEnded(game, played) || (now.Int("ready") == 1 && now.Int("phase") == 0);
    };
    for (int move = 0; move < 120; ++move) {
        if (GameEnded(game, played))
            return true;
        if (!WaitFor(game, "the flower idle and taking clicks", idle, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::vector<TFlowerElement> elements = FlowerElements(game.Ask("flower"));
        std::map<int, const TFlowerElement*> rotors;
        for (const TFlowerElement& e : elements)
            if (e.mutex >= 1 && e.mutex <= 99 && !rotors.count(e.mutex))
                rotors[e.mutex] = &e;
        const TFlowerElement* a = nullptr;
        const TFlowerElement* b = nullptr;
        for (const TFlowerElement& e : elements)
            if (!a && e.mutex == 100 && e.sequence != e.paint && rotors.count(e.sequence) && rotors.count(e.paint))
                a = &e;
        if (!a) {
            const std::string step = "the end of the flower with every petal on its rotor";
            return WaitFor(game, step, [&] { return GameEnded(game, played); }, why);
        }
        for (const TFlowerElement& e : elements)
            if (e.mutex == 100 && e.sequence == a->paint && e.paint != e.sequence && (!b || e.paint == a->sequence))
                b = &e;
        if (!b) {
            *why = "no petal of rotor " + std::to_string(a->paint) + " can take the place of petal " + std::to_string(a->id);
            return false;
        }
        const TFlowerElement& from = *rotors[a->sequence];
        const TFlowerElement& to = *rotors[a->paint];
        const float across = std::atan2(to.y - from.y, to.x - from.x);
        const TFlowerElement* turn = nullptr;
        if (std::fabs(AngleGap(a->angle, across)) > 0.05f)
            turn = &from;
        else if (std::fabs(AngleGap(b->angle, across + 3.1415927f)) > 0.05f)
            turn = &to;
        if (turn) {
            const int rotor = turn->id;
            const float before = turn->angle;
            game.Click(turn->x, turn->y);
            const std::string step = "rotor " + std::to_string(rotor) + " turned a step";
            if (!WaitFor(game, step, [&] {
                    for (const TFlowerElement& e : FlowerElements(game.Ask("flower")))
                        if (e.id == rotor)
                            return std::fabs(AngleGap(before, e.angle)) > 0.05f && idle();
                    return GameEnded(game, played);
                }, why))
                return false;
            continue;
        }
        const int petal = a->id;
        const int wanted = a->paint;
        for (const TFlowerElement* p : {a, b})
            game.Click(p->x + 0.65f * p->reach * std::cos(p->angle), p->y + 0.65f * p->reach * std::sin(p->angle));
        const std::string step = "petal " + std::to_string(petal) + " swapped onto rotor " + std::to_string(wanted);
        if (!WaitFor(game, step, [&] {
                for (const TFlowerElement& e : FlowerElements(game.Ask("flower")))
                    if (e.id == petal)
                        return e.sequence == wanted && idle();
                return GameEnded(game, played);
            }, why))
            return false;
    }
    *why = game.Failure("the end of the flower within 120 moves");
    return false;
}

struct TSolverEntry
{
    int gameType;
    GameSolver solve;
};

// The click-in-order game (type 117): the buttons ("mutex" 11 to 99) are clicked a group at a
// time, the group begun first, each click waited for until the button shows as clicked.
bool SolveClickInOrder(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int click = 0; click < 200; ++click) {
        if (GameEnded(game, played))
            return true;
        const std::vector<TSolverPiece> elements = Pieces(game);
        std::map<int, int> total;
        std::map<int, int> clicked;
        for (const TSolverPiece& e : elements)
            if (e.mutex > 10 && e.mutex < 100) {
                ++total[e.mutex];
                clicked[e.mutex] += e.right ? 1 : 0;
            }
        int group = -1;
        for (const auto& [mutex, count] : total)
            if (clicked[mutex] > 0 && clicked[mutex] < count)
                group = mutex;
        for (const auto& [mutex, count] : total)
            if (group < 0 && clicked[mutex] < count)
                group = mutex;
        if (group < 0)
            return PiecesEnd(game, played, "click-in-order game", why);
        const auto next = std::find_if(elements.begin(), elements.end(),
                                       [group](const TSolverPiece& e) { return e.mutex == group && !e.right; });
        const int index = next->index;
        game.Click(next->x, next->y);
        const std::string step = "button " + std::to_string(next->id) + " of group " + std::to_string(group) + " clicked";
        if (!WaitFor(game, step, [&] {
                const std::vector<TSolverPiece> now = Pieces(game);
                return GameEnded(game, played) ||
                       (static_cast<int>(now.size()) > index && now[static_cast<size_t>(index)].right);
            }, why))
            return false;
    }
    *why = game.Failure("the end of the click-in-order game within 200 clicks");
    return false;
}

// The three-of-a-kind game (type 190): three cards of one "sequence" are picked, each once the
// game takes clicks, until the three are gone.
bool SolveTriples(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto settle = [&] { return PiecesSettle(game, played, why); };
    return PlayMoves(game, played, "three-of-a-kind game", 60, "rounds", why, settle, [&]() -> std::optional<bool> {
        std::map<int, std::vector<TSolverPiece>> kinds;
        for (const TSolverPiece& e : Pieces(game))
            if (e.mutex == 100 && !e.right)
                kinds[e.sequence].push_back(e);
        const auto three = std::find_if(kinds.begin(), kinds.end(), [](const auto& kind) { return kind.second.size() >= 3; });
        if (three == kinds.end())
            return PiecesEnd(game, played, "three-of-a-kind game", why);
        for (size_t k = 0; k < 3; ++k) {
            const TSolverPiece card = three->second[k];
            game.Click(card.x, card.y);
            if (!WaitForPiece(
                    game, played, "card " + std::to_string(card.id) + " picked",
                    [&card](const TSolverPiece& e) { return e.index == card.index; },
                    [](const TSolverPiece& e) { return e.right || e.state == 3; }, why))
                return false;
        }
        const std::string gone = "the cards of kind " + std::to_string(three->first) + " gone";
        if (!WaitFor(game, gone, [&] {
                for (const TSolverPiece& e : Pieces(game))
                    if (e.mutex == 100 && e.sequence == three->first && !e.right)
                        return GameEnded(game, played);
                return true;
            }, why))
            return false;
        return std::nullopt;
    });
}

// The solver of every type, from the rows of games/GameClasses.inc: a row naming a solver that
// does not exist does not compile.
constexpr GameSolver NoSolver = nullptr;
const TSolverEntry kSolvers[] = {
#define GAME_CLASS(cls, gameType, solver, ...) {gameType, solver},
#define GAME_CLASS_ABOVE GAME_CLASS
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS
};

} // namespace

bool FindWordsOfWordSearch(IGameController& game, int words, std::string* why)
{
    return PlayWordSearch(game, words, why);
}

// A mini window's top or inside scene (the game's "path_top" or "path_inside"): its objects
// clicked into their last states until the window shows the game, or closes.
bool PlayFieldScene(IGameController& game, int played, std::string* why)
{
    std::map<std::string, int> tries;
    for (int round = 0; round < 50; ++round) {
        const TSolverAnswer state = game.State();
        if (state.Int("played") != played || state.Int("field") != 1)
            return true;
        const std::vector<TSolverObject> objects = game.Objects();
        const TSolverObject* pick = nullptr;
        for (const TSolverObject& object : objects)
            if (!pick && object.visible && object.mode == "Click" && tries[object.name + "#" + std::to_string(object.state)] < 2)
                pick = &object;
        if (!pick) {
            game.WaitUntil("the scene of game " + std::to_string(played) + " to offer a click", [&] {
                const TSolverAnswer now = game.State();
                if (now.Int("played") != played || now.Int("field") != 1)
                    return true;
                for (const TSolverObject& object : game.Objects())
                    if (object.visible && object.mode == "Click" && tries[object.name + "#" + std::to_string(object.state)] < 2)
                        return true;
                return false;
            });
            continue;
        }
        const TSolverObject object = *pick;
        ++tries[object.name + "#" + std::to_string(object.state)];
        TakeObject(game, object, played);
    }
    *why = game.Failure("the scene of game " + std::to_string(played) + " played within 50 clicks");
    return false;
}

bool GameEnded(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

bool WaitFor(IGameController& game, const std::string& step, const std::function<bool()>& done, std::string* why)
{
    return WaitFor(game, step, done, nullptr, why);
}

bool WaitFor(IGameController& game, const std::string& step, const std::function<bool()>& done,
             const std::function<void()>& poke, std::string* why)
{
    if (game.WaitUntil(step, done, poke))
        return true;
    *why = game.Failure(step);
    return false;
}

bool PlayMoves(IGameController& game, int played, const std::string& what, int most, const char* unit, std::string* why,
               const std::function<bool()>& rest, const std::function<std::optional<bool>()>& move)
{
    for (int k = 0; k < most; ++k) {
        if (GameEnded(game, played))
            return true;
        if (!rest())
            return false;
        if (GameEnded(game, played))
            return true;
        if (const std::optional<bool> result = move())
            return *result;
    }
    *why = game.Failure("the end of the " + what + " within " + std::to_string(most) + " " + unit);
    return false;
}

bool HoldInSteps(IGameController& game, const std::function<float()>& left, float near,
                 const std::function<bool(float)>& aim, const std::function<bool()>& ended)
{
    float now = left();
    for (int hold = 0; hold < 200; ++hold) {
        if (ended() || std::fabs(now) < near)
            return true;
        const float from = now;
        if (!aim(from))
            return false;
        game.Settle();
        game.Button(true);
        for (int look = 0, still = 0; look < 2000 && still < 30; ++look) {
            game.Settle();
            const float was = now;
            now = left();
            still = now == was ? still + 1 : 0;
            if (ended() || std::fabs(now) < near || from * now < 0.0f || std::fabs(now) > std::fabs(from) ||
                std::fabs(from - now) >= (std::fabs(from) - near / 2.0f) / 2.0f)
                break;
        }
        game.Button(false);
        game.Settle();
        now = left();
        if (ended() || std::fabs(now) < near)
            return true;
        if (now == from)
            return false;
        if (from * now > 0.0f && std::fabs(now) > std::fabs(from))
            return false;
    }
    return false;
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
    if (state.Int("field") == 1 && !PlayFieldScene(game, played, why))
        return false;
    if (!solve(game, why))
        return false;
    if (state.Int("inside") != 1)
        return true;
    // Won, the window turns to the game's inside scene, which is played before it closes.
    const std::string step = "the inside scene of game " + std::to_string(played);
    if (!WaitFor(game, step, [&] {
            const TSolverAnswer now = game.State();
            return now.Int("played") != played || now.Int("field") == 1;
        }, why))
        return false;
    if (game.State().Int("played") != played) {
        *why = game.Failure(step + " before its window closed");
        return false;
    }
    return PlayFieldScene(game, played, why);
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
        if (entry.solve)
            types.push_back(entry.gameType);
    return types;
}

bool PanToObject(IGameController& game, const std::string& name)
{
    return ShowObject(game, name);
}
