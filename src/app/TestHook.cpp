#include "app/TestHook.h"

#include "app/GlobalObjects.h"
#include "app/MusicReport.h"
#include "app/ScreenLayout.h"
#include "app/ShellServices.h"
#include "app/TestHookClock.h"
#include "app/TestHookEditor.h"
#include "app/TestHookInput.h"
#include "engine/CSprite.h"
#include "flow/CAuthorizeScene.h"
#include "flow/CGameControlCenter.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSceneManager.h"
#include "engine/engDesignToWindow.h"
#include "engine/engParse.h"
#include "engine/Engine.h"
#include "engine/engSceneView.h"
#include "games/CBaseGame.h"
#include "media/CParticleManager.h"
#include "games/IGameFlowLink.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/GlobalMapRoom.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSpriteStates.h"
#include "data/TStepHint.h"
#include "shell/ScreenBlack.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace {
// Points tried across an object, per axis.
constexpr int kGrid = 15;

struct TWindowPoint
{
    int x = 0;
    int y = 0;
};

TWindowPoint ToWindow(float x, float y)
{
    DesignToWindowPoint(&x, &y);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

bool HasAncestorNamed(CBaseGui* control, const std::string& name)
{
    for (CBaseGui* p = control->parent; p; p = p->parent)
        if (p->name == name)
            return true;
    return false;
}

bool Covers(CBaseGui* hit, CBaseGui* control)
{
    for (CBaseGui* c = hit; c; c = c->parent)
        if (c == control)
            return true;
    return false;
}

// The control of that path a player would mean: shown and enabled before shown before any,
// the newest among equals.
// A control that only holds another state's look of one of the screen's controls (a state's
// override of an inherited control): never drawn nor clicked, so never the answer.
bool IsStateTemplate(CBaseGui* control)
{
    CInterface* owner = control->parent ? control->parent->GetChildInterface() : nullptr;
    if (!owner || std::find(owner->controls.begin(), owner->controls.end(), control) != owner->controls.end())
        return false;
    for (const auto& state : owner->states)
        if (std::find(state.second.begin(), state.second.end(), control) != state.second.end())
            return true;
    return false;
}

CBaseGui* FindNamedControl(const std::string& path)
{
    const size_t slash = path.find('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash);
    CBaseGui* best = nullptr;
    int bestRank = -1;
    for (auto& entry : g_GuiManager.registeredControls) {
        CBaseGui* control = entry.second;
        if (!control || control->name != name || (!parent.empty() && !HasAncestorNamed(control, parent)) ||
            IsStateTemplate(control))
            continue;
        const bool shown = control->IsVisible(true);
        const int rank = shown && control->IsEnabled() ? 2 : shown ? 1 : 0;
        if (rank >= bestRank) {
            best = control;
            bestRank = rank;
        }
    }
    return best;
}

// True when a click on the shown control reaches it: with a modal dialog open only that
// dialog's controls take input. (Screens may update controls of another screen by hand, as
// the menu does its movie skip buttons, so the current screen is not asked.)
bool TakesInput(CBaseGui* control)
{
    if (!control->IsVisible(true))
        return false;
    for (CBaseGui* c = control; c; c = c->parent) {
        if (!c->IsEnabled())
            return false;
        // A dialog that zooms or fades in or out draws its controls elsewhere than they stay.
        // (One shown by hand, never opened, stays "closed" and takes clicks.)
        if (TGuiTestReport dialog; c->ReportForTests("dialog", {}, dialog) &&
                                   (dialog.state == CXDialog::kOpening || dialog.state == CXDialog::kClosing ||
                                    dialog.state == CXDialog::kPauseBeforeClose))
            return false;
    }
    if (CXDialog* top = g_GuiManager.GetTopModalDialog())
        return Covers(control, top);
    return true;
}

std::string AnswerControl(const std::string& path)
{
    CBaseGui* control = FindNamedControl(path);
    if (!control)
        return "found=0";
    // Where it was last drawn; a click at its middle reaches it while it has the input.
    const engVector at = control->drawnPos;
    const float w = static_cast<float>(control->width);
    const float h = static_cast<float>(control->height);
    const float mx = at.x + w / 2.0f;
    const float my = at.y + h / 2.0f;
    const bool onScreen = mx >= 0.0f && my >= 0.0f && mx < DESIGN_SCREEN_WIDTH && my < DESIGN_SCREEN_HEIGHT;
    const bool hit = onScreen && TakesInput(control);
    const TWindowPoint topLeft = ToWindow(at.x, at.y);
    const TWindowPoint bottomRight = ToWindow(at.x + w, at.y + h);
    const TWindowPoint point = ToWindow(mx, my);
    char buffer[288];
    std::snprintf(buffer, sizeof buffer, "found=1 visible=%d enabled=%d x=%d y=%d w=%d h=%d px=%d py=%d hit=%d sx=%d sy=%d",
                  control->IsVisible(true) ? 1 : 0, control->IsEnabled() ? 1 : 0, topLeft.x, topLeft.y,
                  bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, point.x, point.y, hit ? 1 : 0,
                  static_cast<int>(std::lround(mx)), static_cast<int>(std::lround(my)));
    std::string answer = buffer;
    // Its own words: a check box's checked, a slider's percent.
    if (TGuiTestReport own; control->ReportForTests("control", {}, own))
        answer += own.words;
    // The state its screen shows, where the screen's layout has states.
    if (CInterface* owner = control->parent ? control->parent->GetChildInterface() : nullptr; owner && !owner->states.empty())
        answer += " layout_state=" + std::to_string(owner->currentState);
    return answer;
}

// The live emitters tied to the named status check and their particles: "count=N live=L".
// The age of the emitter's oldest live particle, in milliseconds of the time it was run.
long OldestParticleMs(int handle)
{
    ParticleRuntime& runtime = g_ParticleManager.Runtime();
    float oldest = 0.0f;
    for (int type = 0; type < runtime.GetParticlesTypeCount(handle); ++type) {
        if (!runtime.LockParticlesType(handle, type))
            continue;
        while (const Particle* p = runtime.GetNextParticle())
            oldest = std::max(oldest, p->age);
        runtime.UnlockParticlesType();
    }
    return std::lround(oldest * 1000.0f);
}

std::string AnswerParticles(const std::string& control)
{
    const auto emitters = g_ParticleManager.FindLinkedEmitters(control);
    size_t live = 0;
    long oldest = 0;
    for (const auto& [handle, link] : emitters) {
        live += g_ParticleManager.Runtime().LiveParticles(handle);
        oldest = std::max(oldest, OldestParticleMs(handle));
    }
    return "count=" + std::to_string(emitters.size()) + " live=" + std::to_string(live) +
           " oldest=" + std::to_string(oldest);
}

// The object of that name in the newest field that holds one (a mini window's over the scene's).
CWorldObject* FindNamedObject(const std::string& name)
{
    CWorldObject* found = nullptr;
    for (auto& field : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* object : field.second.m_Objects)
            if (object && object->GetName() == name && (!found || object->IsVisible() || !found->IsVisible()))
                found = object;
    return found;
}

// A window game draws and plays unpanned, whatever the pan of the scene under it: while one is
// held, its screen points are reckoned as the game reckons them.
class TWindowView
{
public:
    explicit TWindowView(bool window) : m_View(CurrentSceneView()), m_X(m_View.offsetX), m_Y(m_View.offsetY)
    {
        if (window) {
            m_View.offsetX = 0.0f;
            m_View.offsetY = 0.0f;
        }
    }
    ~TWindowView()
    {
        m_View.offsetX = m_X;
        m_View.offsetY = m_Y;
    }
    TWindowView(const TWindowView&) = delete;
    TWindowView& operator=(const TWindowView&) = delete;

private:
    engSceneView& m_View;
    float m_X;
    float m_Y;
};

std::string AnswerObject(const std::string& name)
{
    CWorldObject* object = FindNamedObject(name);
    if (!object)
        return "found=0";
    const TObjectField* ownField = g_WorldObjectRegistry.FindFieldOfObject(object);
    const TWindowView view(g_AddlyGame && ownField && ownField->m_OwnerGame == g_AddlyGame);
    // The object's box in scene coordinates: its sprite's region from the anchor, or a small
    // square at its position.
    engVector origin = object->GetPos();
    float w = 64.0f;
    float h = 64.0f;
    if (CSprite* sprite = object->GetCurrentSprite()) {
        float ax = 0.0f;
        float ay = 0.0f;
        sprite->GetAnchor(ax, ay);
        origin = origin - engVector(ax, ay);
        w = sprite->GetRegionWidth();
        h = sprite->GetRegionHeight();
    } else {
        origin = origin - engVector(w / 2.0f, h / 2.0f);
    }
    const engVector middle = origin + engVector(w / 2.0f, h / 2.0f);
    bool hit = false;
    bool bestInside = false;
    engVector best;
    float bestDistance = 1e30f;
    // A click at a screen point goes to the object the game picks there: the top one that hits
    // (the one in the mini window while one is open).
    CBaseGame* played = g_AddlyGame ? g_AddlyGame : g_MainGame;
    const auto takes = [&](const engVector& screen) {
        if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= DESIGN_SCREEN_WIDTH || screen.y >= DESIGN_SCREEN_HEIGHT)
            return false;
        engVector scene;
        CurrentSceneView().ScreenToScene(scene, screen);
        if (!object->HitTest(scene.x, scene.y))
            return false;
        return !played || played->GetObjectAt(screen.x, screen.y, played) == object;
    };
    // Scene clicks reach the newest field's objects, and those of every picture of the played
    // game (the differences game has two), while no modal dialog is open. A point whose
    // neighbours a few pixels off are taken as well goes first: the edge of a ring or of an
    // object in front is no place to click.
    const bool reachable = g_WorldObjectRegistry.IsInNewestField(object) ||
                           (played && ownField && ownField->m_OwnerGame == played);
    if (object->IsVisible() && !g_GuiManager.GetTopModalDialog() && reachable)
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                const engVector scene = origin + engVector(w * (static_cast<float>(i) + 0.5f) / kGrid,
                                                           h * (static_cast<float>(j) + 0.5f) / kGrid);
                engVector screen;
                CurrentSceneView().SceneToScreen(screen, scene);
                if (!takes(screen))
                    continue;
                constexpr float kAround = 3.0f;
                const bool inside = takes(screen + engVector(kAround, 0.0f)) && takes(screen - engVector(kAround, 0.0f)) &&
                                    takes(screen + engVector(0.0f, kAround)) && takes(screen - engVector(0.0f, kAround));
                const float d = std::hypot(scene.x - middle.x, scene.y - middle.y);
                if ((inside && !bestInside) || (inside == bestInside && d < bestDistance)) {
                    bestDistance = d;
                    bestInside = inside;
                    best = screen;
                    hit = true;
                }
            }
    if (!hit)
        CurrentSceneView().SceneToScreen(best, middle);
    const TWindowPoint point = ToWindow(best.x, best.y);
    // A click is refused while the object changes its look, while a mini window opens and while
    // the played game fades.
    const bool fading = played && played->m_Alpha != 0.0f && played->m_Alpha != 255.0f;
    const bool busy = object->IsBusy() || (g_AddlyGame && GameFlowLink().IsMiniWindowWaitRunning()) || fading;
    char buffer[240];
    std::snprintf(buffer, sizeof buffer, "found=1 visible=%d state=%d busy=%d px=%d py=%d hit=%d sx=%d sy=%d",
                  object->IsVisible() ? 1 : 0, object->currentState, busy ? 1 : 0, point.x, point.y, hit ? 1 : 0,
                  static_cast<int>(std::lround(best.x)), static_cast<int>(std::lround(best.y)));
    return buffer;
}

// The element of that name in a shown element row (the inventory first shown), else in any.
std::string AnswerItem(const std::string& name)
{
    CBaseGui* row = nullptr;
    TGuiTestReport element;
    for (auto& entry : g_GuiManager.registeredControls) {
        CBaseGui* candidate = entry.second;
        if (!candidate || (row && row->IsVisible(true)))
            continue;
        if (TGuiTestReport at; candidate->ReportForTests("item", name, at) && at.found) {
            row = candidate;
            element = at;
        }
    }
    if (!row)
        return "found=0";
    const bool shown = element.shown;
    const engVector middle = element.point;
    const bool onScreen = middle.x >= 0.0f && middle.y >= 0.0f && middle.x < DESIGN_SCREEN_WIDTH && middle.y < DESIGN_SCREEN_HEIGHT;
    const bool hit = shown && onScreen && TakesInput(row);
    const TWindowPoint point = ToWindow(middle.x, middle.y);
    char buffer[224];
    std::snprintf(buffer, sizeof buffer, "found=1 row=%s visible=%d px=%d py=%d hit=%d sx=%d sy=%d", row->name.c_str(),
                  shown ? 1 : 0, point.x, point.y, hit ? 1 : 0, static_cast<int>(std::lround(middle.x)),
                  static_cast<int>(std::lround(middle.y)));
    return buffer;
}

// The map between games while it shows.
CBaseGui* ShownMap(bool* takesPresses = nullptr)
{
    CBaseGui* map = nullptr;
    for (auto& entry : g_GuiManager.registeredControls)
        if (TGuiTestReport at; entry.second && entry.second->IsVisible(true) && entry.second->ReportForTests("map", {}, at)) {
            map = entry.second;
            if (takesPresses)
                *takesPresses = at.takes;
        }
    return map;
}

// Where a press reaches the place of that number on the map between games: the middle of the
// points of the design screen that fall in its hit box.
std::string AnswerPlace(const std::string& number)
{
    const TGlobalMapSub* place = nullptr;
    for (const TGlobalMapSub& p : g_GlobalMapRoom.location)
        if (std::to_string(p.n) == number)
            place = &p;
    if (!place)
        return "found=0";
    bool takesPresses = false;
    CBaseGui* map = ShownMap(&takesPresses);
    // A map not shown may still hold the looks of a location already released.
    if (!map)
        return "found=1 shown=0 px=0 py=0 hit=0 sx=0 sy=0";
    constexpr float kStep = 8.0f;
    float sumX = 0.0f;
    float sumY = 0.0f;
    int points = 0;
    for (float y = kStep / 2.0f; y < DESIGN_SCREEN_HEIGHT; y += kStep)
        for (float x = kStep / 2.0f; x < DESIGN_SCREEN_WIDTH; x += kStep)
            if (CGlobalMapHidingDialog::FindPlaceAt(x, y) == place) {
                sumX += x;
                sumY += y;
                ++points;
            }
    float x = points ? sumX / static_cast<float>(points) : 0.0f;
    float y = points ? sumY / static_cast<float>(points) : 0.0f;
    // The middle of a ring may miss it: then the hit point nearest the middle.
    if (points && CGlobalMapHidingDialog::FindPlaceAt(x, y) != place) {
        float best = 1e30f;
        for (float py = kStep / 2.0f; py < DESIGN_SCREEN_HEIGHT; py += kStep)
            for (float px = kStep / 2.0f; px < DESIGN_SCREEN_WIDTH; px += kStep)
                if (CGlobalMapHidingDialog::FindPlaceAt(px, py) == place && std::hypot(px - x, py - y) < best) {
                    best = std::hypot(px - x, py - y);
                    x = px;
                    y = py;
                }
    }
    const bool hit = points > 0 && map && takesPresses && TakesInput(map);
    const TWindowPoint point = ToWindow(x, y);
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "found=1 shown=%d px=%d py=%d hit=%d sx=%d sy=%d", map ? 1 : 0, point.x, point.y,
                  hit ? 1 : 0, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    // The look it is drawn with now, by its sprite's name.
    const std::string& look = CGlobalMapHidingDialog::GetPlaceState(*place).sprite;
    return buffer + std::string(" look=") + (look.empty() ? "-" : look);
}

// The game the player plays now: the one in the mini window over the scene, else the main one,
// else the game of the level mode's current level.
CBaseGame* PlayedGame()
{
    if (g_AddlyGame)
        return g_AddlyGame;
    if (g_MainGame)
        return g_MainGame;
    CBaseScene* scene = g_SceneManager.GetScene();
    return scene ? CBaseGame::From(scene->GetPlayedGame()) : nullptr;
}

// The mini window shows its game's top or inside scene instead of the game: as the controller
// draws it, or while the scene plays after the game was won.
bool ShowsFieldScene(CBaseGame* game)
{
    const TGame* desc = game->m_Desc;
    const bool scenes = desc && (!desc->path_top.empty() || !desc->path_inside.empty());
    return game->IsFieldShown() || (scenes && !CGameControlCenter::IsShowingMiniGameView(game));
}

// " played=N type=T won=W finished=F field=S inside=I" of the played game (S 1 while a mini
// window shows its game's top or inside scene instead of the game, I 1 when the game has an
// inside scene to play once it is won); " played=-1" without one.
std::string PlayedGameWords()
{
    CBaseGame* game = PlayedGame();
    if (!game)
        return " played=-1";
    return " played=" + std::to_string(game->GetGameNumber()) +
           " type=" + std::to_string(game->m_Desc ? game->m_Desc->game_type : -1) + " won=" + (game->IsWon() ? "1" : "0") +
           " finished=" + (game->IsFinished() ? "1" : "0") + " field=" + (ShowsFieldScene(game) ? "1" : "0") +
           " inside=" + (game->m_Desc && !game->m_Desc->path_inside.empty() ? "1" : "0");
}

// The game's find list asks for the object: by its type with units left to find, by its name
// (the scene game's names), or among the scene game's find groups.
bool Listed(CBaseGame* game, CWorldObject* object)
{
    THidingObjectDesc* desc = object->GetDesc();
    if (!desc)
        return false;
    for (const TFindEntry& entry : game->CBaseGame::m_FindList)
        if (entry.name == desc->type && entry.count > 0)
            return true;
    return game->ListsObjectName(object) || game->IsInFinds(desc) || game->IsInListBox(desc);
}

// A design point of the screen for a scene point.
std::string ScreenWords(const engVector& scene)
{
    engVector screen;
    CurrentSceneView().SceneToScreen(screen, scene);
    return std::to_string(std::lround(screen.x)) + "," + std::to_string(std::lround(screen.y));
}

// The played game's fields: "count=N fK=ID,LEFT,TOP,RIGHT,BOTTOM" on the design screen.
std::string AnswerFields()
{
    CBaseGame* game = PlayedGame();
    const TWindowView view(game && game == g_AddlyGame);
    std::string words;
    int count = 0;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields) {
        if (!game || field.m_OwnerGame != game)
            continue;
        const TRECT& r = field.m_Rect;
        words += " f" + std::to_string(count++) + "=" + std::to_string(id) + "," +
                 ScreenWords(engVector(static_cast<float>(r.left), static_cast<float>(r.top))) + "," +
                 ScreenWords(engVector(static_cast<float>(r.right), static_cast<float>(r.bottom)));
    }
    return "count=" + std::to_string(count) + words;
}

// Calls `visit(fieldId, object)` for each registered object of the fields the game owns.
template <class Visit>
void ForEachObjectOf(const CBaseGame* game, Visit visit)
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields) {
        if (!game || field.m_OwnerGame != game)
            continue;
        for (CWorldObject* object : field.m_Objects)
            if (object && g_WorldObjectRegistry.IsRegistered(object))
                visit(id, object);
    }
}

// What the played game's find list still asks for: "count=N tK=NAME,FIELD,X,Y", the object's
// middle on the design screen.
std::string AnswerTargets()
{
    CBaseGame* game = PlayedGame();
    const TWindowView view(game && game == g_AddlyGame);
    std::string words;
    int count = 0;
    ForEachObjectOf(game, [&](int id, CWorldObject* object) {
        if (!object->IsVisible() || !Listed(game, object))
            return;
        engVector middle = object->GetPos();
        if (CSprite* sprite = object->GetCurrentSprite()) {
            float ax = 0.0f;
            float ay = 0.0f;
            sprite->GetAnchor(ax, ay);
            middle = middle - engVector(ax, ay) + engVector(sprite->GetRegionWidth() / 2.0f, sprite->GetRegionHeight() / 2.0f);
        }
        words += " t" + std::to_string(count++) + "=" + object->GetName() + "," + std::to_string(id) + "," +
                 ScreenWords(middle);
    });
    return "count=" + std::to_string(count) + words;
}

// The played game's objects as a scripted player reads them: "count=N oK=NAME,STATE,MODE,
// ITEMS,LISTED,VISIBLE": the current state's action ("-" for none), the inventory items it
// takes joined by "+" ("-" for none), whether the find list asks for it.
std::string AnswerObjects()
{
    CBaseGame* game = PlayedGame();
    std::string words;
    int count = 0;
    ForEachObjectOf(game, [&](int, CWorldObject* object) {
        if (!object->GetDesc())
            return;
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        std::string items;
        if (state)
            for (const TItemUse& use : ParseItemUseText(state->inventory_cast_obj))
                items += (items.empty() ? "" : "+") + use.item;
        std::string mode = state && !state->mode.empty() ? state->mode : "-";
        // An object without an action of its own that a sub-game entry opens a game from.
        // A door to another sub-location: "SubLocation" while it can be entered, else no action.
        if (mode == "-" && game && game->FindSubLocationLink(object) != -1)
            mode = game->LeadsToOpenSubLocation(object) ? "SubLocation" : "-";
        else if (mode == "-" && game && game->IsSubGameClickObject(object))
            mode = "SubGame";
        words += " o" + std::to_string(count++) + "=" + object->GetName() + "," + std::to_string(object->currentState) +
                 "," + mode + "," + (items.empty() ? "-" : items) + "," + (Listed(game, object) ? "1" : "0") + "," +
                 (object->IsVisible() && object->enabled ? "1" : "0");
    });
    return "count=" + std::to_string(count) + words;
}

// The object of the played scene that a sub-game entry opens game N from in the object's present
// state: "found=1 name=NAME", or "found=0".
std::string AnswerOpens(const std::string& number)
{
    CBaseGame* scene = PlayedGame();
    const int game = engLeadingInt(number);
    std::string name;
    if (!scene)
        return "found=0";
    ForEachObjectOf(scene, [&](int, CWorldObject* object) {
        const THidingObjectDesc* desc = object->GetDesc();
        if (!name.empty() || !desc)
            return;
        for (const TSubGameDesc& entry : scene->m_SubGames)
            if (entry.game == game && entry.clk_object == desc->type && entry.state == object->currentState)
                name = object->GetName();
    });
    return name.empty() ? "found=0" : "found=1 name=" + name;
}

// The tutorial's step whose window shows now, as a scripted player reads it: "shown=0", or
// "shown=1 step=NAME start=TYPE close=TYPE p1=.. p2=.." (a parameter "-" when empty).
std::string AnswerTutorial()
{
    const TStepHint* step = g_TutorialManager.IsStepActive() ? g_TutorialManager.GetCurrentStep() : nullptr;
    if (!step)
        return "shown=0";
    const auto word = [](const std::string& text) { return text.empty() || text.find(' ') != std::string::npos ? "-" : text; };
    return "shown=1 step=" + word(step->name_step) + " start=" + word(step->type_action) + " close=" +
           word(step->close_type) + " p1=" + word(step->param1) + " p2=" + word(step->param2);
}

// The inventory's items in slot order: "count=N i0=NAME ...".
std::string AnswerItems()
{
    for (auto& entry : g_GuiManager.registeredControls)
        if (TGuiTestReport row; entry.second && entry.second->name == "inventory" &&
                                entry.second->ReportForTests("items", {}, row))
            return row.words;
    return "count=0";
}

// The clock of the menu's playing movie in milliseconds, -1 while none plays.
long MenuMovieMs()
{
    const auto* menu = dynamic_cast<const CAuthorizeScene*>(g_SceneManager.GetScene());
    const float clock = menu ? menu->MovieClock() : -1.0f;
    return clock < 0.0f ? -1 : std::lround(clock * 1000.0f);
}

std::string AnswerState()
{
    IShellServices& s = ShellServices();
    std::string modals;
    for (CXDialog* dialog : g_ModalDialogs)
        if (dialog && dialog->IsVisible())
            modals += (modals.empty() ? "" : ",") + dialog->name;
    CXDialog* top = g_GuiManager.GetTopModalDialog();
    return "screen=" + std::to_string(s.CurrentScreen()) + " scene=" + std::to_string(s.SceneType()) +
           " top=" + (top ? top->name : std::string("-")) + " modals=" + (modals.empty() ? "-" : modals) +
           " pan=" + std::to_string(static_cast<int>(std::lround(CurrentSceneView().offsetX))) +
           " black=" + std::to_string(BlackAlphaDrawnThisFrame) +
           " game=" + std::to_string(g_MainGame ? g_MainGame->GetGameNumber() : -1) +
           " sub=" + std::to_string(g_CurrentSubLocationNumber) + " movie=" + std::to_string(MenuMovieMs()) +
           PlayedGameWords();
}

// A way to another room of the map between games, by its place in the room's list: found,
// shown (the map is open), enabled, its middle px py, hit=1 when a release there switches rooms.
std::string AnswerTransition(const std::string& number)
{
    const TTransitionGlobalMap* found = nullptr;
    for (size_t i = 0; i < g_GlobalMapRoom.transitions.size(); ++i)
        if (std::to_string(i) == number)
            found = &g_GlobalMapRoom.transitions[i];
    if (!found)
        return "found=0";
    const TTransitionGlobalMap& transition = *found;
    CBaseGui* map = ShownMap();
    const bool onScreen = transition.position.x >= 0.0f && transition.position.y >= 0.0f &&
                          transition.position.x < DESIGN_SCREEN_WIDTH && transition.position.y < DESIGN_SCREEN_HEIGHT;
    const bool hit = map && transition.runtimeFlag && onScreen && TakesInput(map);
    const TWindowPoint point = ToWindow(transition.position.x, transition.position.y);
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "found=1 shown=%d enabled=%d px=%d py=%d hit=%d sx=%d sy=%d", map ? 1 : 0,
                  transition.runtimeFlag ? 1 : 0, point.x, point.y, hit ? 1 : 0,
                  static_cast<int>(std::lround(transition.position.x)),
                  static_cast<int>(std::lround(transition.position.y)));
    return buffer;
}

// Where a click reaches the button of game N on the page of the level map shown now (or in its
// open frame): the opaque point of its look nearest its middle.
std::string AnswerLevel(const std::string& number)
{
    CBaseGui* map = nullptr;
    TGuiTestReport button;
    for (auto& entry : g_GuiManager.registeredControls)
        if (TGuiTestReport at; entry.second && entry.second->IsVisible(true) &&
                               entry.second->ReportForTests("level", number, at)) {
            map = entry.second;
            button = at;
        }
    if (!map || !button.found)
        return "found=0";
    const bool hit = button.takes && TakesInput(map);
    const TWindowPoint point = ToWindow(button.point.x, button.point.y);
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "found=1 state=%d px=%d py=%d hit=%d", button.state, point.x, point.y,
                  hit ? 1 : 0);
    return buffer;
}

// The conversation dialog that plays (of that name, or any): which line shows, how long it
// lasts and has left, and the clock the dialog runs on, all in milliseconds of game time, so
// that a test can tell how long a line was shown whatever the machine's speed.
std::string AnswerConversation(const std::string& name)
{
    CBaseGui* dialog = nullptr;
    std::string words;
    for (auto& entry : g_GuiManager.registeredControls) {
        CBaseGui* candidate = entry.second;
        if (!candidate || (!name.empty() && candidate->name != name))
            continue;
        TGuiTestReport at;
        if (!candidate->ReportForTests("conversation", {}, at))
            continue;
        if (!dialog || (candidate->IsVisible(true) && !dialog->IsVisible(true))) {
            dialog = candidate;
            words = at.words;
        }
    }
    if (!dialog)
        return "found=0";
    const float clock = g_Engine ? g_Engine->Timer_GetElapsed(dialog->timerUpdateId) : 0.0f;
    return "found=1 " + words + " clock=" + std::to_string(std::lround(clock * 1000.0f));
}

// The notices cloned from the template of that name (named TEMPLATE_N) on the current screen:
// how many show, and the rectangle of the newest one that is fully open. Clones keep the
// template's place among the registered controls, so the screen's own list is walked.
std::string AnswerNotice(const std::string& templateName)
{
    const int index = g_GuiManager.currentScreen;
    CInterface* screen = index >= 0 && index < GUI_SCREEN_COUNT ? g_GuiManager.screens[index] : nullptr;
    if (!screen || templateName.empty())
        return "found=0";
    const std::string prefix = templateName + "_";
    int shown = 0;
    CBaseGui* open = nullptr;
    for (CBaseGui* control : screen->controls) {
        TGuiTestReport dialog;
        if (!control || control->name.rfind(prefix, 0) != 0 || !control->IsVisible(true) ||
            !control->ReportForTests("dialog", {}, dialog))
            continue;
        ++shown;
        if (dialog.state == CXDialog::kOpen)
            open = control;
    }
    if (!open)
        return "found=" + std::to_string(shown > 0 ? 1 : 0) + " shown=" + std::to_string(shown) + " open=0";
    // Where it was last drawn; a clone not drawn yet stands where it was put.
    const engVector at = open->drawnPos.x == 0.0f && open->drawnPos.y == 0.0f ? open->GetPos() : open->drawnPos;
    const TWindowPoint topLeft = ToWindow(at.x, at.y);
    const TWindowPoint bottomRight =
        ToWindow(at.x + static_cast<float>(open->width), at.y + static_cast<float>(open->height));
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "found=1 shown=%d open=1 name=%s x=%d y=%d w=%d h=%d", shown, open->name.c_str(),
                  topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    return buffer;
}

// A question the hook does not know goes to the played game (CBaseGame::ReportForTests, in the
// game's own file); a game of another kind, or none, answers "count=0" ("kind=none" for steps).
// A window game answers in the unpanned view it plays in.
std::string AnswerByPlayedGame(const std::string& kind)
{
    CBaseGame* game = PlayedGame();
    const TWindowView view(game && game == g_AddlyGame);
    std::string answer = game ? game->ReportForTests(kind) : std::string();
    if (!answer.empty())
        return answer;
    return kind == "steps" ? "kind=none" : "count=0";
}

std::string Answer(const std::string& kind, const std::string& argument)
{
    if (kind == "control")
        return AnswerControl(argument);
    if (kind == "object")
        return AnswerObject(argument);
    if (kind == "editor_item")
        return AnswerEditorItem(argument);
    if (kind == "item")
        return AnswerItem(argument);
    if (kind == "place")
        return AnswerPlace(argument);
    if (kind == "state")
        return AnswerState();
    if (kind == "transition")
        return AnswerTransition(argument);
    if (kind == "level")
        return AnswerLevel(argument);
    if (kind == "conversation")
        return AnswerConversation(argument);
    if (kind == "notice")
        return AnswerNotice(argument);
    if (kind == "fields")
        return AnswerFields();
    if (kind == "targets")
        return AnswerTargets();
    if (kind == "objects")
        return AnswerObjects();
    if (kind == "opens")
        return AnswerOpens(argument);
    if (kind == "tutorial")
        return AnswerTutorial();
    if (kind == "items")
        return AnswerItems();
    if (kind == "music")
        return AnswerMusic();
    if (kind == "particles")
        return AnswerParticles(argument);
    if (kind == "input")
        return AnswerInput();
    if (kind == "clock")
        return std::string(); // the clock words alone
    return AnswerByPlayedGame(kind);
}
} // namespace

std::string AnswerTestHookQuestion(const std::string& kind, const std::string& argument)
{
    return Answer(kind, argument);
}

void AnswerTestHook()
{
    static const char* folder = std::getenv("GAME_TEST_HOOK");
    if (!folder || !*folder)
        return;
    CountTestHookFrame();
    NoteTestHookInput();
    const std::filesystem::path request = std::filesystem::path(folder) / "request";
    std::error_code ec;
    if (!std::filesystem::exists(request, ec))
        return;
    std::string text;
    {
        std::ifstream in(request);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::filesystem::remove(request, ec);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string id, kind, argument;
        if (!(words >> id >> kind))
            continue;
        std::getline(words >> std::ws, argument);
        while (!argument.empty() && std::isspace(static_cast<unsigned char>(argument.back())))
            argument.pop_back();
        std::fprintf(stderr, "hook_answer id=%s %s%s\n", id.c_str(), Answer(kind, argument).c_str(),
                     TestHookClockWords().c_str());
    }
    std::fflush(stderr);
}
