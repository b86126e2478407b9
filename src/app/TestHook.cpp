#include "app/TestHook.h"

#include "app/AssemblyGamesReport.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "app/ShellServices.h"
#include "app/TestHookClock.h"
#include "app/TestHookEditor.h"
#include "app/TestHookInput.h"
#include "app/TestHookLayers.h"
#include "engine/CSprite.h"
#include "flow/CBaseGameScene.h"
#include "scenes/CSceneManager.h"
#include "engine/engDesignToWindow.h"
#include "engine/engHitTests.h"
#include "engine/Engine.h"
#include "engine/engSceneView.h"
#include "games/CBaseGame.h"
#include "gui/CStatusCheck.h"
#include "media/CParticleManager.h"
#include "games/IGameFlowLink.h"
#include "games/framework/CFindWords.h"
#include "games/framework/CPuzzleGame.h"
#include "games/framework/MiniGameClock.h"
#include "games/hidden/CFindObject.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"
#include "games/mini/bubble/CBubble.h"
#include "games/mini/bubble/CBubbleGravitation.h"
#include "games/mini/cards/CMemoryGame.h"
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"
#include "games/match3/helper/CGameMatch3FromHidden.h"
#include "shell/CSceneCamera.h"
#include "games/mini/collect/CAddsCorrect.h"
#include "games/mini/collect/CCollectObject.h"
#include "games/mini/collect/CCollectSprites.h"
#include "games/mini/collect/CCollectSprites_2.h"
#include "games/mini/collect/CCollectorPuzzle2.h"
#include "games/mini/timing/CCatchNumber.h"
#include "games/mini/timing/CCatchRunner.h"
#include "games/mini/timing/CCatchRunner_2.h"
#include "games/mini/flower/CCollectFlower.h"
#include "games/mini/flower/CCollectFlower_4.h"
#include "games/mini/mechanism/COpenDoorGame.h"
#include "games/mini/mechanism/COpenSafeGame.h"
#include "games/mini/rings/CMagicCircles.h"
#include "games/mini/scene/CFindPairMiniGame.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"
#include "games/mini/sequence/CPressButtonsGame.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/mechanism/CAbacus.h"
#include "games/mini/mechanism/CClock2.h"
#include "games/mini/sequence/CAccordion.h"
#include "games/mini/sequence/CCasket.h"
#include "gui/CBaseGui.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "hud/inventory/CMultiElement.h"
#include "journal/story/CDialogsDialog.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/GlobalMapRoom.h"
#include "map/levels/CControl.h"
#include "map/levels/CFrameControl.h"
#include "map/levels/CMapLevels.h"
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
        if (auto* dialog = dynamic_cast<CXDialog*>(c);
            dialog && (dialog->state == CXDialog::kOpening || dialog->state == CXDialog::kClosing ||
                       dialog->state == CXDialog::kPauseBeforeClose))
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
    if (const auto* box = dynamic_cast<const CCheckBox*>(control))
        answer += box->IsChecked() ? " checked=1" : " checked=0";
    if (auto* bar = dynamic_cast<CStatusCheck*>(control))
        answer += " percent=" + std::to_string(static_cast<int>(bar->GetPercent()));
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
    CMultiElement* row = nullptr;
    int index = -1;
    for (auto& entry : g_GuiManager.registeredControls) {
        auto* candidate = dynamic_cast<CMultiElement*>(entry.second);
        const int at = candidate ? candidate->FindElementIndex(name) : -1;
        if (at < 0 || (row && row->IsVisible(true)))
            continue;
        row = candidate;
        index = at;
    }
    if (!row)
        return "found=0";
    const int first = row->GetFirstVisible();
    const bool shown = row->IsVisible(true) && index >= first && index < first + row->GetMaxVisible();
    engVector middle = row->GetSlotPosition(index, true) + row->GetSegmentSize() / 2.0f;
    // A press reaches the element where its icon is opaque: the point of those across its slot
    // nearest the slot's middle.
    const engVector slot = row->GetSlotPosition(index, true);
    const engVector size = row->GetSegmentSize();
    float bestDistance = 1e30f;
    engVector best = middle;
    for (int i = -kGrid; i < 2 * kGrid; ++i)
        for (int j = -kGrid; j < 2 * kGrid; ++j) {
            const engVector at = slot + engVector(size.x * (static_cast<float>(i) + 0.5f) / kGrid,
                                                  size.y * (static_cast<float>(j) + 0.5f) / kGrid);
            const float d = std::hypot(at.x - middle.x, at.y - middle.y);
            if (d < bestDistance && row->GetElementAt(at) == index) {
                bestDistance = d;
                best = at;
            }
        }
    middle = best;
    const bool onScreen = middle.x >= 0.0f && middle.y >= 0.0f && middle.x < DESIGN_SCREEN_WIDTH && middle.y < DESIGN_SCREEN_HEIGHT;
    const bool hit = shown && onScreen && TakesInput(row);
    const TWindowPoint point = ToWindow(middle.x, middle.y);
    char buffer[224];
    std::snprintf(buffer, sizeof buffer, "found=1 row=%s visible=%d px=%d py=%d hit=%d sx=%d sy=%d", row->name.c_str(),
                  shown ? 1 : 0, point.x, point.y, hit ? 1 : 0, static_cast<int>(std::lround(middle.x)),
                  static_cast<int>(std::lround(middle.y)));
    return buffer;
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
    CGlobalMapHidingDialog* map = nullptr;
    for (auto& entry : g_GuiManager.registeredControls)
        if (auto* dialog = dynamic_cast<CGlobalMapHidingDialog*>(entry.second); dialog && dialog->IsVisible(true))
            map = dialog;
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
    const bool hit = points > 0 && map && TakesInput(map);
    const TWindowPoint point = ToWindow(x, y);
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "found=1 shown=%d px=%d py=%d hit=%d sx=%d sy=%d", map ? 1 : 0, point.x, point.y,
                  hit ? 1 : 0, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    return buffer;
}

// The game the player plays now: the one in the mini window over the scene, else the main one,
// else the game of the level mode's current level.
CBaseGame* PlayedGame()
{
    if (g_AddlyGame)
        return g_AddlyGame;
    if (g_MainGame)
        return g_MainGame;
    auto* levelMode = dynamic_cast<CBaseGameScene*>(g_SceneManager.GetScene());
    return levelMode ? levelMode->GetLevelGame() : nullptr;
}

// " played=N type=T won=W finished=F" of the played game; " played=-1" without one.
std::string PlayedGameWords()
{
    CBaseGame* game = PlayedGame();
    if (!game)
        return " played=-1";
    return " played=" + std::to_string(game->GetGameNumber()) +
           " type=" + std::to_string(game->m_Desc ? game->m_Desc->game_type : -1) + " won=" + (game->IsWon() ? "1" : "0") +
           " finished=" + (game->IsFinished() ? "1" : "0");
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
    if (auto* scene = dynamic_cast<CFindObject*>(game)) {
        for (const std::string& name : scene->m_FindList)
            if (name == object->GetName())
                return true;
        if (scene->IsInFinds(desc))
            return true;
    }
    return game->IsInListBox(desc);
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
        if (auto* scene = dynamic_cast<CFindObject*>(game); mode == "-" && scene && scene->IsSubGameClickObject(object))
            mode = "SubGame";
        words += " o" + std::to_string(count++) + "=" + object->GetName() + "," + std::to_string(object->currentState) +
                 "," + mode + "," + (items.empty() ? "-" : items) + "," + (Listed(game, object) ? "1" : "0") + "," +
                 (object->IsVisible() && object->enabled ? "1" : "0");
    });
    return "count=" + std::to_string(count) + words;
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
    std::string words;
    int count = 0;
    for (auto& entry : g_GuiManager.registeredControls) {
        auto* row = dynamic_cast<CMultiElement*>(entry.second);
        if (!row || row->name != "inventory")
            continue;
        for (int i = 0; i < row->GetElementCount(); ++i)
            words += " i" + std::to_string(count++) + "=" + row->GetElementName(i);
        break;
    }
    return "count=" + std::to_string(count) + words;
}

// The objects a pairs game still lets pick: "count=N pK=NAME,PAIR".
std::string AnswerPairs()
{
    auto* game = dynamic_cast<CFindPairMiniGame*>(PlayedGame());
    std::string words;
    int count = 0;
    ForEachObjectOf(game, [&](int, CWorldObject* object) {
        if (CFindPairMiniGame::IsPickable(object))
            words += " p" + std::to_string(count++) + "=" + object->GetName() + "," +
                     std::to_string(CFindPairMiniGame::PairNumber(object));
    });
    return "count=" + std::to_string(count) + words;
}

// The cards on the played memory game's board: "count=N open=CELL cK=CELL,TYPE,X,Y,UP" (the
// card's middle on the design screen, UP 1 face up); count=0 for another game.
std::string AnswerCards()
{
    auto* game = dynamic_cast<CMemoryGame*>(PlayedGame());
    if (!game)
        return "count=0";
    std::string out;
    int count = 0;
    for (size_t cell = 0; cell < game->m_Board.size(); ++cell) {
        CWorldObject* card = game->m_Board[cell];
        if (!card)
            continue;
        const engVector at = card->GetPos();
        char entry[160];
        std::snprintf(entry, sizeof entry, " c%d=%zu,%s,%ld,%ld,%d", count++, cell, CMemoryGame::CardType(card).c_str(),
                      std::lround(at.x), std::lround(at.y), CMemoryGame::IsFaceUp(card) ? 1 : 0);
        out += entry;
    }
    return "count=" + std::to_string(count) + " open=" + std::to_string(game->CellOf(game->m_OpenCard)) + out;
}

// The played flower of rotors: "count=N phase=P ready=0/1 step=MRAD eK=ID,MUTEX,X,Y,ANGLE,
// SEQUENCE,PAINT,REACH" (the element's turning point on the design screen, its angle in
// milliradians, REACH the width of its look); count=0 for another game.
std::string AnswerFlower()
{
    auto* game = dynamic_cast<CCollectFlower*>(PlayedGame());
    if (!game)
        return "count=0";
    const engVector origin = game->m_Puzzle.field_data.position;
    std::string out;
    int count = 0;
    for (const TSpriteStates& e : game->Elements()) {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        char entry[160];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%ld,%ld,%ld,%d,%d,%ld", count++, e.id, e.mutex,
                      std::lround(origin.x + e.position.x), std::lround(origin.y + e.position.y),
                      std::lround(e.angle * 1000.0f), e.sequence, e.paint, std::lround(look ? look->GetRegionWidth() : 0.0f));
        out += entry;
    }
    return "count=" + std::to_string(count) + " phase=" + std::to_string(game->m_ActionState) +
           " ready=" + (game->m_InputReady ? "1" : "0") + " step=" + std::to_string(std::lround(game->m_TurnStep * 1000.0f)) + out;
}

// The played bubble shooter: "count=N phase=P ready=0/1 sx=X sy=Y colour=C speed=S fall=G
// level=L levels=N spawn=MS step=D left=X right=X top=Y eK=ID,X,Y,OCC,COLOUR" (the shot's
// place, its speed (pixels per second) and fall (its gravity, 0 when it flies straight), the
// charge level, the highest level and the hold time per level, the walls' inner edges and the
// stopper's lower edge, the slots' middles, all on the design screen); count=0 for another game.
std::string AnswerBubbles()
{
    CBaseGame* played = PlayedGame();
    CBubbleField* field = nullptr;
    CTemplateMiniGame* game = nullptr;
    bool ready = true;
    float fall = 0.0f;
    int level = 1;
    int levels = 1;
    float spawn = 0.0f;
    if (auto* plain = dynamic_cast<CBubble*>(played)) {
        field = &plain->m_Field;
        game = plain;
    } else if (auto* charged = dynamic_cast<CBubbleGravitation*>(played)) {
        field = &charged->m_Field;
        game = charged;
        ready = charged->m_Opening.HasPassed();
        level = charged->m_PowerLevel;
        if (charged->m_Words.type_no_demo) {
            if (field->Shot())
                fall = field->Shot()->min_height;
            levels = std::max(1, charged->HighestLevel());
            spawn = charged->m_Words.time_gun_spawn;
        }
    }
    if (!field || !game)
        return "count=0";
    const engVector origin = field->FieldOrigin();
    const TSpriteStates* shot = field->Shot();
    float left = -1.0e6f, right = 1.0e6f, top = -1.0e6f;
    std::string out;
    int count = 0;
    for (const TSpriteStates& e : game->Elements()) {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        float ax = 0.0f, ay = 0.0f;
        if (look)
            look->GetAnchor(ax, ay);
        const float x = origin.x + e.position.x;
        const float y = origin.y + e.position.y;
        if (e.mutex == CBubbleField::kWallMutex && look) {
            if (e.id == 0)
                left = std::max(left, x - ax + look->GetRegionWidth());
            else
                right = std::min(right, x - ax);
        }
        if (e.mutex == CBubbleField::kStopperMutex && look)
            top = std::max(top, y - ay + look->GetRegionHeight());
        if (!field->IsSlot(e))
            continue;
        char entry[96];
        std::snprintf(entry, sizeof entry, " e%d=%d,%ld,%ld,%d,%d", count++, e.id, std::lround(x), std::lround(y),
                      e.visible ? 1 : 0, e.currentState);
        out += entry;
    }
    char head[320];
    std::snprintf(head, sizeof head,
                  "count=%d phase=%d ready=%d sx=%ld sy=%ld colour=%d speed=%ld fall=%ld level=%d levels=%d spawn=%ld "
                  "step=%ld left=%ld right=%ld top=%ld",
                  count, field->Phase(), ready ? 1 : 0, std::lround(origin.x + (shot ? shot->need_position.x : 0.0f)),
                  std::lround(origin.y + (shot ? shot->need_position.y : 0.0f)), shot ? shot->currentState : 0,
                  std::lround(shot ? shot->speed : 0.0f), std::lround(fall), level, levels, std::lround(spawn * 1000.0f),
                  std::lround(game->m_Words.step),
                  std::lround(left), std::lround(right), std::lround(top));
    return head + out;
}

// The played flower of wheels: "count=N phase=P ready=0/1 eK=ID,MUTEX,X,Y,ANGLE,PAINT,SEQUENCE,
// ITEMS,GOALS" (the element's place on the design screen, its angle in milliradians, a wheel's
// items by "mutex" and the kinds of its goals, each joined with ':', '-' for none; a swap
// button's "rect" as SEQUENCE=-1 and ITEMS=A:DIRA:B:DIRB with the directions in milliradians);
// count=0 for another game.
std::string AnswerWheels()
{
    auto* game = dynamic_cast<CCollectFlower_4*>(PlayedGame());
    if (!game)
        return "count=0";
    const engVector origin = game->m_Puzzle.field_data.position;
    std::string out;
    int count = 0;
    for (const TSpriteStates& e : game->Elements()) {
        std::string items;
        int sequence = e.sequence;
        if (CCollectFlower_4::IsWheel(e)) {
            for (const int item : e.vector_int) {
                if (!items.empty())
                    items += ':';
                items += std::to_string(item);
            }
        } else if (e.mutex == CCollectFlower_4::kSwapButtonMutex) {
            sequence = -1;
            items = std::to_string(std::lround(e.rect.x1)) + ":" + std::to_string(std::lround(e.rect.y1 * 1000.0f)) + ":" +
                    std::to_string(std::lround(e.rect.x2)) + ":" + std::to_string(std::lround(e.rect.y2 * 1000.0f));
        }
        char entry[160];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%ld,%ld,%ld,%d,%d,", count++, e.id, e.mutex,
                      std::lround(origin.x + e.position.x), std::lround(origin.y + e.position.y),
                      std::lround(e.angle * 1000.0f), e.paint, sequence);
        std::string goals;
        if (const auto it = game->m_Goals.find(e.mutex); CCollectFlower_4::IsWheel(e) && it != game->m_Goals.end())
            for (const auto& goal : it->second) {
                if (!goals.empty())
                    goals += ':';
                goals += std::to_string(std::lround(goal.first));
            }
        out += entry + (items.empty() ? std::string("-") : items) + "," + (goals.empty() ? std::string("-") : goals);
    }
    return "count=" + std::to_string(count) + " phase=" + std::to_string(game->m_ActionState) +
           " ready=" + (game->m_InputReady ? "1" : "0") + out;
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
           " sub=" + std::to_string(g_CurrentSubLocationNumber) + PlayedGameWords();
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
    CGlobalMapHidingDialog* map = nullptr;
    for (auto& entry : g_GuiManager.registeredControls)
        if (auto* dialog = dynamic_cast<CGlobalMapHidingDialog*>(entry.second); dialog && dialog->IsVisible(true))
            map = dialog;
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
    CMapLevels* map = nullptr;
    for (auto& entry : g_GuiManager.registeredControls)
        if (auto* dialog = dynamic_cast<CMapLevels*>(entry.second); dialog && dialog->IsVisible(true))
            map = dialog;
    if (!map || !map->currentLevels)
        return "found=0";
    const CMapLevels::ElementList* elements = nullptr;
    if (!map->openFrames.empty())
        elements = &map->openFrames.back()->children;
    else if (auto page = map->currentLevels->find(map->currentLevel); page != map->currentLevels->end())
        elements = &page->second;
    const CControl* button = nullptr;
    if (elements)
        for (const CControl* element : *elements)
            if (element && element->type == CControl::kGame && std::to_string(element->game) == number)
                button = element;
    if (!button)
        return "found=0";
    CSprite* look = button->CurrentStateSprite();
    const engVector origin = map->GetPosition(true);
    bool hit = false;
    engVector best(origin.x + button->x, origin.y + button->y);
    if (look) {
        float ax = 0.0f;
        float ay = 0.0f;
        look->GetAnchor(ax, ay);
        const float w = look->GetRegionWidth();
        const float h = look->GetRegionHeight();
        const engVector corner(origin.x + button->x - ax, origin.y + button->y - ay);
        best = corner + engVector(w / 2.0f, h / 2.0f);
        float bestDistance = 1e30f;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                const engVector local(w * (static_cast<float>(i) + 0.5f) / kGrid, h * (static_cast<float>(j) + 0.5f) / kGrid);
                if (!IsSpritePixelOpaque(look, local, 0.1f))
                    continue;
                const float d = std::hypot(local.x - w / 2.0f, local.y - h / 2.0f);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = corner + local;
                    hit = true;
                }
            }
    }
    // Clicks count once the map has opened all the way.
    hit = hit && button->state != CControl::kLocked && button->state != CControl::kIgnored &&
          map->state == CXDialog::kOpen && map->effectAlpha >= 255.0f && TakesInput(map);
    const TWindowPoint point = ToWindow(best.x, best.y);
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "found=1 state=%d px=%d py=%d hit=%d", button->state, point.x, point.y,
                  hit ? 1 : 0);
    return buffer;
}

// The conversation dialog that plays (of that name, or any): which line shows, how long it
// lasts and has left, and the clock the dialog runs on, all in milliseconds of game time, so
// that a test can tell how long a line was shown whatever the machine's speed.
std::string AnswerConversation(const std::string& name)
{
    CDialogsDialog* dialog = nullptr;
    for (auto& entry : g_GuiManager.registeredControls) {
        auto* candidate = dynamic_cast<CDialogsDialog*>(entry.second);
        if (!candidate || (!name.empty() && candidate->name != name))
            continue;
        if (!dialog || (candidate->IsVisible(true) && !dialog->IsVisible(true)))
            dialog = candidate;
    }
    if (!dialog)
        return "found=0";
    const int part = dialog->CurrentDialog();
    const int line = dialog->CurrentLine();
    const auto& parts = dialog->Record().Dialogs;
    int time = 0;
    if (part >= 0 && part < static_cast<int>(parts.size()) && line >= 0 &&
        line < static_cast<int>(parts[static_cast<size_t>(part)].Conversations.size()))
        time = parts[static_cast<size_t>(part)].Conversations[static_cast<size_t>(line)].time * 1000;
    const float clock = g_Engine ? g_Engine->Timer_GetElapsed(dialog->timerUpdateId) : 0.0f;
    char buffer[192];
    std::snprintf(buffer, sizeof buffer, "found=1 open=%d dialog=%d line=%d state=%d time=%d left=%ld clock=%ld",
                  dialog->IsVisible(true) ? 1 : 0, part, line, dialog->ConversationState(), time,
                  std::lround(dialog->LineTimer() * 1000.0f), std::lround(clock * 1000.0f));
    return buffer;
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
    CXDialog* open = nullptr;
    for (CBaseGui* control : screen->controls) {
        auto* dialog = dynamic_cast<CXDialog*>(control);
        if (!dialog || dialog->name.rfind(prefix, 0) != 0 || !dialog->IsVisible(true))
            continue;
        ++shown;
        if (dialog->state == CXDialog::kOpen)
            open = dialog;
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

// The cells of the played picture puzzle or word search on the design screen (mini-window
// games play unpanned): "count=N n=SIDE kind=puzzle|words cK=INDEX,PIECE,X,Y[,LETTER]", the
// cell's index in its grid (row by row), the piece it holds, its middle and, for the word
// search, the code point of its letter in the case the game compares (0 past "words").
std::string AnswerCells()
{
    auto* puzzle = dynamic_cast<CPuzzleGame*>(PlayedGame());
    if (!puzzle)
        return "count=0";
    auto* words = dynamic_cast<CFindWords*>(puzzle);
    const TMiniGameField& field = puzzle->m_Puzzle.field_data;
    const int n = CFieldMiniGame::CellsPerSide(field);
    const std::wstring letters = words ? CFindWords::FoldWord(words->Letters()) : std::wstring();
    std::string out;
    int count = 0;
    if (n > 0) {
        const float w = static_cast<float>(field.width / n);
        const float h = static_cast<float>(field.height / n);
        for (const auto& [key, cell] : puzzle->m_Cells) {
            const int index = key.second * n + key.first;
            const float x = field.position.x + w * (static_cast<float>(key.first) + 0.5f);
            const float y = field.position.y + h * (static_cast<float>(key.second) + 0.5f);
            char entry[96];
            std::snprintf(entry, sizeof entry, " c%d=%d,%d,%ld,%ld", count++, index, cell.piece, std::lround(x),
                          std::lround(y));
            out += entry;
            if (words) {
                const uint32_t letter =
                    index < static_cast<int>(letters.size()) ? static_cast<uint32_t>(letters[static_cast<size_t>(index)]) : 0u;
                std::snprintf(entry, sizeof entry, ",%u", letter);
                out += entry;
            }
        }
    }
    return "count=" + std::to_string(count) + " n=" + std::to_string(n) + " kind=" + (words ? "words" : "puzzle") + out;
}

// The words the played word search still asks for: "count=N wK=CP+CP+..." (code points in the
// case the game compares).
std::string AnswerWords()
{
    auto* words = dynamic_cast<CFindWords*>(PlayedGame());
    if (!words)
        return "count=0";
    std::string out;
    int count = 0;
    for (const std::wstring& word : words->RemainingWords()) {
        char entry[24];
        std::snprintf(entry, sizeof entry, " w%d=", count++);
        out += entry;
        bool first = true;
        for (wchar_t c : CFindWords::FoldWord(word)) {
            std::snprintf(entry, sizeof entry, first ? "%u" : "+%u", static_cast<uint32_t>(c));
            out += entry;
            first = false;
        }
    }
    return "count=" + std::to_string(count) + out;
}

// A design point where the sprite placed at `place` is opaque: the middle of the first opaque
// run straight below the place (the centre of a button or a ring's band), else the opaque point
// of a grid over the sprite nearest its middle. False when none is opaque.
bool OpaquePointOf(CSprite* sprite, const engVector& place, engVector* out)
{
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    const engVector corner = place - engVector(ax, ay);
    int first = -1;
    int last = -1;
    for (int d = 0; d < static_cast<int>(h) + 1; ++d) {
        const engVector point(place.x, place.y + static_cast<float>(d));
        const bool opaque = CTemplateMiniGame::IsOpaqueAt(sprite, place, point);
        if (opaque && first < 0)
            first = d;
        if (opaque)
            last = d;
        if (!opaque && first >= 0)
            break;
    }
    if (first >= 0) {
        *out = engVector(place.x, place.y + 0.5f * static_cast<float>(first + last));
        return true;
    }
    bool found = false;
    float best = 0.0f;
    const engVector middle = corner + engVector(w / 2.0f, h / 2.0f);
    for (int i = 0; i <= kGrid; ++i)
        for (int j = 0; j <= kGrid; ++j) {
            const engVector point = corner + engVector(w * static_cast<float>(i) / kGrid, h * static_cast<float>(j) / kGrid);
            if (!CTemplateMiniGame::IsOpaqueAt(sprite, place, point))
                continue;
            const float distance = (point - middle).Length();
            if (!found || distance < best) {
                found = true;
                best = distance;
                *out = point;
            }
        }
    return found;
}

// The elements of the played template game on the design screen: "count=N kind=K
// eK=INDEX,ID,MODE,PX,PY,CX,CY,ANGLES,STEP,NEED" (PX PY a point where a click reaches it, -1
// for none; CX CY its position on the screen; the number of positions, the one it shows and
// "need_delta_first_angle" of a ring), and by the game: the sequence game's "seq=E+E+...
// phase=STATE presses=N", the drop game's "wanted=INDEX tx= ty= (a point of the target)
// carry=STATE right=COUNT", the rings' "turn=STATE".
std::string AnswerElements()
{
    auto* game = dynamic_cast<CTemplateMiniGame*>(PlayedGame());
    if (!game)
        return "count=0";
    const engVector origin = game->m_Puzzle.field_data.position;
    std::string out;
    int count = 0;
    for (TSpriteStates& element : game->Elements()) {
        engVector point(-1.0f, -1.0f);
        const engVector place = origin + element.position;
        OpaquePointOf(game->HitSprite(element), place, &point);
        char entry[160];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%ld,%ld,%ld,%ld,%d,%d,%d", count, count, element.id, element.mode,
                      std::lround(point.x), std::lround(point.y), std::lround(place.x), std::lround(place.y),
                      CMagicCircles::RingSteps(element), CMagicCircles::RingIndex(element), element.need_delta_first_angle);
        out += entry;
        ++count;
    }
    std::string kind = "template";
    if (auto* buttons = dynamic_cast<CPressButtonsGame*>(game)) {
        kind = "press";
        std::string sequence;
        for (int entry : buttons->m_Sequence) {
            if (!sequence.empty())
                sequence += '+';
            sequence += std::to_string(entry);
        }
        out += " seq=" + sequence + " phase=" + std::to_string(buttons->m_State) +
               " presses=" + std::to_string(buttons->m_Presses.size());
    } else if (auto* drop = dynamic_cast<CAddsCorrect*>(game)) {
        kind = "drop";
        engVector target(-1.0f, -1.0f);
        OpaquePointOf(drop->m_MaskBoilerSprite, origin, &target);
        char extra[128];
        std::snprintf(extra, sizeof extra, " wanted=%d tx=%ld ty=%ld carry=%d right=%d", drop->m_Wanted,
                      std::lround(target.x), std::lround(target.y), drop->m_CarryState, drop->m_RightCount);
        out += extra;
    } else if (auto* rings = dynamic_cast<CMagicCircles*>(game)) {
        kind = "rings";
        out += " turn=" + std::to_string(rings->m_TurnState);
    }
    return "count=" + std::to_string(count) + " kind=" + kind + out;
}

// The middle of an element's hit sprite placed at `at` (design units).
engVector ElementMiddle(CSprite* sprite, const engVector& at)
{
    if (!sprite)
        return at;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    return engVector(at.x - ax + sprite->GetRegionWidth() * 0.5f, at.y - ay + sprite->GetRegionHeight() * 0.5f);
}

// The pieces of the played jigsaw, swaps, lock or door game: "count=N kind=K busy=B eK=..." (see TestHook.h).
std::string AnswerPieces()
{
    auto* game = dynamic_cast<CTemplateMiniGame*>(PlayedGame());
    if (!game)
        return "count=0";
    auto* jigsaw = dynamic_cast<CStrangePuzzleGame*>(game);
    auto* swaps = dynamic_cast<CCollectRightGame*>(game);
    auto* safe = dynamic_cast<COpenSafeGame*>(game);
    auto* door = dynamic_cast<COpenDoorGame*>(game);
    auto* inOrder = dynamic_cast<CClickInOrder*>(game);
    auto* triples = dynamic_cast<CClickSameSprites*>(game);
    const char* kind = door      ? "door"
                       : safe    ? "safe"
                       : swaps   ? "swaps"
                       : jigsaw  ? "jigsaw"
                       : inOrder ? "inorder"
                       : triples ? "triples"
                                 : "template";
    bool busy = false;
    // The three-of-a-kind game takes no click before its start delay, and shows a wrong pick.
    if (triples)
        busy = !triples->IsStartDelayOver() || triples->m_WrongPick;
    if (swaps)
        busy = swaps->SwapState() != CCollectRightGame::kSwapNone;
    else if (jigsaw)
        busy = jigsaw->DragState() != CStrangePuzzleGame::kDragIdle;
    if (door)
        busy = door->ExchangeState() != COpenDoorGame::kExchangeIdle;
    else if (safe)
        busy = safe->m_State != COpenSafeGame::kStateIdle;
    const engVector origin = game->m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game->Elements();
    std::string out;
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        CSprite* sprite = game->HitSprite(e);
        const engVector at = ElementMiddle(sprite, origin + e.position);
        const engVector to = ElementMiddle(sprite, origin + e.need_position);
        bool right = false;
        if (door)
            right = e.mutex == COpenDoorGame::kFixedMutex || e.need_state == static_cast<int>(i);
        else if (safe)
            right = safe->IsElementRight(&e);
        else if (jigsaw)
            right = CStrangePuzzleGame::IsWithinTolerance(e);
        else if (inOrder)
            right = e.currentState == 3;
        else if (triples)
            right = !e.visible;
        char entry[192];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%ld,%ld,%ld,%ld,%d,%d,%d,%d,%d,%d", static_cast<int>(i),
                      static_cast<int>(i), e.id, e.mutex, std::lround(at.x), std::lround(at.y), std::lround(to.x),
                      std::lround(to.y), e.frame, e.currentState, right ? 1 : 0, e.sequence, e.need_state,
                      static_cast<int>(e.States.size()));
        out += entry;
    }
    if (door) {
        std::string links;
        for (const engVector& pair : door->m_Words.points) {
            if (!links.empty())
                links += '+';
            links += std::to_string(static_cast<int>(pair.x));
            links += ':';
            links += std::to_string(static_cast<int>(pair.y));
        }
        out += " links=" + (links.empty() ? std::string("-") : links);
    }
    return "count=" + std::to_string(elements.size()) + " kind=" + kind + " busy=" + (busy ? "1" : "0") + out;
}

// The played match-3 board: "count=N w=W h=H busy=0/1 move=M drop=D phase=P planned=N hint=0/1 h0=CELL h1=CELL rules=R score=S
// clicks=C limit=L sel=CELL min=M cK=INDEX,KIND,X,Y" (limit 0 without a click limit, sel -1 without a selected stone, M the
// smallest line, group or path that counts) (the cell's middle on the design screen, KIND -1 without a chip;
// busy while the board starts, moves, drops or fills, or matched stones are leaving); count=0 for another game.
std::string AnswerMatch3()
{
    auto* game = dynamic_cast<CMatch3*>(PlayedGame());
    if (!game)
        return "count=0";
    // Matched stones that are still leaving hold the goal test back: the win comes once they are gone.
    bool leaving = false;
    for (int cell = 0; cell < game->CellCount() && !leaving; ++cell) {
        CMatch3WorldObject* chip = game->GetChipAt(cell);
        leaving = game->IsChipAlive(chip) && chip->GetState() == CMatch3WorldObject::kAccepted;
    }
    const bool busy = game->m_BounceRunning || game->m_Phase != CMatch3::kIdlePhase || game->m_MoveState != 0 ||
                      game->m_DropState != 0 || game->m_Slide || game->m_Shuffle || !game->m_PlannedMoves.empty() || leaving;
    std::string out = "count=" + std::to_string(game->CellCount()) + " w=" + std::to_string(game->m_Words.width) +
                      " h=" + std::to_string(game->m_Words.height) + " busy=" + (busy ? "1" : "0") +
                      " move=" + std::to_string(game->m_MoveState) + " drop=" + std::to_string(game->m_DropState) +
                      " phase=" + std::to_string(game->m_Phase) + " planned=" + std::to_string(game->m_PlannedMoves.size()) +
                      " hint=" + (game->m_HintShown && game->m_HintCells[0] >= 0 ? "1" : "0") + " h0=" +
                      std::to_string(game->m_HintCells[0]) + " h1=" + std::to_string(game->m_HintCells[1]) +
                      " rules=" + std::to_string(game->m_RuleSet) + " score=" + std::to_string(game->m_Score) +
                      " clicks=" + std::to_string(game->m_Serialize.current_clicks) + " limit=" + std::to_string(game->m_ClickLimit) +
                      " sel=" + std::to_string(game->m_Selected ? game->FindCellOfChip(game->m_Selected) : -1) +
                      " ending=" + (game->m_LevelEnding ? "1" : "0") + " min=" + std::to_string(game->MinimumSize()) +
                      " leaving=" + (leaving ? "1" : "0");
    for (int cell = 0; cell < game->CellCount(); ++cell) {
        CMatch3WorldObject* chip = game->GetChipAt(cell);
        const int kind = game->IsChipAlive(chip) ? chip->kindIndex : -1;
        const engVector at = game->GetCellCentre(cell);
        char entry[96];
        std::snprintf(entry, sizeof entry, " c%d=%d,%d,%ld,%ld", cell, cell, kind, std::lround(at.x - g_SceneCamera.offsetX),
                      std::lround(at.y + g_SceneCamera.offsetY));
        out += entry;
    }
    return out;
}

// The played helper board beside a scene: "count=N w=W h=H phase=P ready=0/1 solved=0/1
// layered=L lit=K scene=S cK=INDEX,KIND,LAYERS,X,Y" (see TestHook.h); count=0 for another game.
std::string AnswerMatch3Helper()
{
    auto* game = dynamic_cast<CGameMatch3FromHidden*>(PlayedGame());
    if (!game)
        return "count=0";
    bool resting = game->m_Phase == CGameMatch3FromHidden::kPhaseInput;
    for (const TMatch3HelperCell& cell : game->m_Cells)
        resting = resting && !cell.chip.moving && cell.chip.removalAnim == -1;
    const bool opened = MiniGameNowMs() - game->m_OpeningMs >= CGameMatch3FromHidden::kOpeningMs;
    CBaseGui* help = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "HelperGame_Help_Dialog");
    const bool ready = resting && opened && g_ModalDialogs.empty() && !(help && help->IsVisible());
    int lit = 0;
    for (const TSpriteStates* lamp : game->m_Lamps)
        lit += lamp->currentState == 3 ? 1 : 0;
    int found = 0;
    if (game->m_LinkedGame)
        for (const auto& [name, count] : game->m_LinkedGame->m_FoundCounts)
            found += count;
    std::string out = "count=" + std::to_string(game->m_Cells.size()) + " w=" + std::to_string(game->m_Words.width) +
                      " h=" + std::to_string(game->m_Words.height) + " phase=" + std::to_string(game->m_Phase) +
                      " ready=" + (ready ? "1" : "0") + " solved=" + (game->m_Solved ? "1" : "0") +
                      " layered=" + std::to_string(game->CountLayeredCells()) + " lit=" + std::to_string(lit) +
                      " found=" + std::to_string(found);
    const float w = static_cast<float>(game->m_Words.width_segment);
    const float h = static_cast<float>(game->m_Words.height_segment);
    for (size_t i = 0; i < game->m_Cells.size(); ++i) {
        const TMatch3HelperCell& cell = game->m_Cells[i];
        char entry[96];
        std::snprintf(entry, sizeof entry, " c%zu=%zu,%d,%d,%ld,%ld", i, i, cell.chip.kind ? cell.chip.kindIndex : -1, cell.layers,
                      std::lround(cell.home.x + w / 2.0f), std::lround(cell.home.y + h / 2.0f));
        out += entry;
    }
    return out;
}

// The played collecting game: "count=N kind=K phase=P ready=0/1 ... eK=..." (see TestHook.h).
std::string AnswerCollect()
{
    auto* game = dynamic_cast<CTemplateMiniGame*>(PlayedGame());
    auto* curve = dynamic_cast<CCollectObject*>(game);
    auto* modes = dynamic_cast<CCollectorPuzzle2*>(game);
    auto* groups = dynamic_cast<CCollectSprites*>(game);
    auto* launchers = dynamic_cast<CCollectSprites_2*>(game);
    if (!curve && !modes && !groups && !launchers)
        return "count=0";
    const engVector origin = game->m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game->Elements();
    std::string words;
    int phase = 0;
    bool ready = false;
    if (curve) {
        phase = curve->m_Phase;
        ready = curve->m_InputReady;
        words = " kind=curve";
    } else if (modes) {
        phase = modes->m_Phase;
        ready = modes->m_InputReady;
        int held = -1;
        for (size_t i = 0; i < elements.size(); ++i)
            if (&elements[i] == modes->m_Dragged)
                held = static_cast<int>(i);
        words = " kind=modes mode=" + std::to_string(modes->CurrentMode()) + " held=" + std::to_string(held);
    } else if (groups) {
        phase = groups->m_Phase;
        ready = static_cast<uint32_t>(MiniGameNowMs() - groups->m_StartTime) >= CCollectSprites::kInputDelayMs;
        words = " kind=groups";
    } else {
        phase = launchers->m_Phase;
        ready = static_cast<uint32_t>(MiniGameNowMs() - launchers->m_StartTime) >= CCollectSprites_2::kInputDelayMs;
        words = " kind=launchers max=" + std::to_string(launchers->m_Words.max_count);
    }
    std::string out;
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        engVector at;
        e.GetAbsolutePosition(at);
        at += origin;
        const engVector click = ElementMiddle(game->HitSprite(e), at);
        engVector target = origin + e.need_position;
        char role = '-';
        bool right = false;
        int travel = -1;
        if (curve) {
            role = e.mutex == CCollectObject::kObjectMutex ? 'o' : e.mutex == CCollectObject::kCollectorMutex ? 'c' : '-';
            if (role == 'c')
                target = origin + CCollectObject::CatchPoint(e);
            for (size_t k = 0; k < curve->m_Travelling.size(); ++k)
                if (curve->m_Travelling[k].object == &e)
                    travel = static_cast<int>(k);
        } else if (modes) {
            role = &e == modes->m_ModeElement ? 'm' : &e == modes->m_Switch ? 's' : modes->IsPiece(e) ? 'p' : '-';
            right = role == 'p' && CCollectorPuzzle2::IsPlaced(e);
        } else if (groups) {
            role = e.mutex == CCollectSprites::kTileMutex   ? 't'
                   : e.mutex == CCollectSprites::kTurnMutex ? 'r'
                   : e.mutex == CCollectSprites::kSwapMutex ? 'w'
                                                            : '-';
            right = role == 't' && CCollectSprites::IsTileHome(e);
        } else {
            role = e.id == CCollectSprites_2::kTargetId          ? 'g'
                   : e.mutex == CCollectSprites_2::kPieceMutex   ? 'p'
                   : e.mutex == CCollectSprites_2::kTurnMutex    ? 'r'
                   : e.mutex == CCollectSprites_2::kLaunchMutex  ? 'l'
                                                                 : '-';
            right = role == 'p' && e.paint == CCollectSprites_2::kLandedGroup;
        }
        const int v0 = e.vector_int.size() > 0 ? e.vector_int[0] : 0;
        const int v1 = e.vector_int.size() > 1 ? e.vector_int[1] : 0;
        char entry[256];
        std::snprintf(entry, sizeof entry, " e%zu=%zu,%d,%d,%c,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%ld,%d",
                      i, i, e.id, e.mutex, role, std::lround(click.x), std::lround(click.y), std::lround(at.x),
                      std::lround(at.y), std::lround(target.x), std::lround(target.y), std::lround(e.angle * 1000.0f),
                      e.paint, e.first_angle, e.need_angle, v0, v1, e.currentState, e.visible ? 1 : 0, e.sequence,
                      travel, right ? 1 : 0, std::lround(e.min_length), e.parent);
        out += entry;
    }
    return "count=" + std::to_string(elements.size()) + words + " phase=" + std::to_string(phase) +
           " ready=" + (ready ? "1" : "0") + out;
}

// A list "A+B+C" of numbers ("-" for none).
std::string JoinNumbers(const std::vector<long>& values)
{
    std::string out;
    for (long v : values) {
        if (!out.empty())
            out += '+';
        out += std::to_string(v);
    }
    return out.empty() ? std::string("-") : out;
}

// The steps of the played abacus, accordion, casket, word frame or gears game (see TestHook.h).
std::string AnswerSteps()
{
    CBaseGame* played = PlayedGame();
    auto* template_ = dynamic_cast<CTemplateMiniGame*>(played);
    if (!template_)
        return "kind=none";
    std::string out = " ready=" + std::string(template_->IsStartDelayOver() ? "1" : "0");
    if (auto* abacus = dynamic_cast<CAbacus*>(played)) {
        out += " phase=" + std::to_string(abacus->m_Phase) + " rods=" + std::to_string(abacus->m_Rods.size());
        for (size_t r = 0; r < abacus->m_Rods.size(); ++r) {
            std::vector<long> beads;
            for (const CAbacus::TPlace& place : abacus->m_Rods[r].places)
                beads.push_back(place.bead ? place.bead->id : 0);
            out += " r" + std::to_string(r) + "=" + std::to_string(abacus->m_Rods[r].element->need_state) + "," +
                   JoinNumbers(beads);
        }
        return "kind=abacus" + out;
    }
    if (auto* accordion = dynamic_cast<CAccordion*>(played)) {
        const std::vector<int>* sequence = accordion->Sequence(accordion->Level());
        out += " phase=" + std::to_string(accordion->m_Phase) + " level=" + std::to_string(accordion->Level()) +
               " progress=" + std::to_string(accordion->m_Progress) + " complete=" + (accordion->m_RowComplete ? "1" : "0") +
               " seq=" + JoinNumbers(sequence ? std::vector<long>(sequence->begin(), sequence->end()) : std::vector<long>());
        return "kind=accordion" + out;
    }
    if (auto* casket = dynamic_cast<CCasket*>(played)) {
        std::vector<long> composed;
        for (const auto& entry : casket->m_Composition)
            composed.push_back(casket->ElementAt(entry.first)->need_delta_first_angle);
        std::string keys;
        for (const TSpriteStates& e : casket->Elements())
            if (CCasket::IsKey(e))
                keys += (keys.empty() ? "" : "+") + std::to_string(e.id) + ":" + std::to_string(e.need_delta_first_angle);
        const std::vector<int>& tune = casket->Tune();
        out += " phase=" + std::to_string(casket->m_Phase) + " tune=" + JoinNumbers(std::vector<long>(tune.begin(), tune.end())) +
               " composed=" + JoinNumbers(composed) + " keys=" + (keys.empty() ? std::string("-") : keys);
        return "kind=casket" + out;
    }
    if (auto* frame = dynamic_cast<CAssembleWords_2*>(played)) {
        std::string slots;
        for (const CAssembleWords_2::TPlace& place : frame->m_Places) {
            const TSpriteStates* letter = frame->GetElementById(place.id);
            char entry[96];
            std::snprintf(entry, sizeof entry, "%s%d:%ld:%ld:%ld", slots.empty() ? "" : "+", place.id, std::lround(place.x),
                          letter ? std::lround(letter->need_position.x) : -1L, letter ? std::lround(letter->need_position2.x) : -1L);
            slots += entry;
        }
        out += " phase=" + std::to_string(frame->m_Phase) + " cursor=" + std::to_string(frame->m_Cursor) +
               " slots=" + (slots.empty() ? std::string("-") : slots);
        return "kind=frame" + out;
    }
    if (auto* gears = dynamic_cast<CClock2*>(played)) {
        const TSpriteStates* hand = gears->m_Hand;
        out += " phase=" + std::to_string(gears->m_Phase) + " at=" +
               std::to_string(hand ? gears->GetStationIndex(hand->position) : -1);
        std::vector<long> stations;
        if (hand)
            stations.assign(hand->vector_int.begin(), hand->vector_int.end());
        out += " stations=" + JoinNumbers(stations);
        int count = 0;
        for (const TSpriteStates& e : gears->Elements()) {
            if (e.mutex == CClock2::kStationMutex)
                out += " s" + std::to_string(e.id) + "=" + (e.accept_good_state ? "1," : "0,") +
                       JoinNumbers(std::vector<long>(e.vector_int.begin(), e.vector_int.end()));
            if (e.mutex == CClock2::kGearMutex) {
                char entry[128];
                std::snprintf(entry, sizeof entry, " g%d=%d,%ld,%d,%ld,%d", count++, e.id, std::lround(e.rotate),
                              e.accept_good_state ? 1 : 0, std::lround(e.angle * 1000.0f), e.need_angle);
                out += entry;
            }
        }
        const TSpriteStates* goals = gears->GetElementById(CClock2::kGoalListId);
        out += " gears=" + std::to_string(count) + " goal=" +
               JoinNumbers(goals ? std::vector<long>(goals->vector_int.begin(), goals->vector_int.end()) : std::vector<long>());
        return "kind=gears" + out;
    }
    return "kind=none";
}

// The played timing game: "count=N kind=K phase=P ready=0/1 level=L eK=..." (see TestHook.h).
std::string AnswerTiming()
{
    auto* game = dynamic_cast<CTemplateMiniGame*>(PlayedGame());
    auto* numbers = dynamic_cast<CCatchNumber*>(game);
    auto* runner = dynamic_cast<CCatchRunner*>(game);
    auto* runner2 = dynamic_cast<CCatchRunner_2*>(game);
    auto* runners = dynamic_cast<CCatchRunnerBase*>(game);
    if (!numbers && !runners)
        return "count=0";
    const engVector origin = game->m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game->Elements();
    std::string out = " kind=" + std::string(numbers ? "numbers" : runner ? "runner" : "runner2") +
                      " phase=" + std::to_string(numbers ? numbers->m_Phase : runners->m_Phase) +
                      " ready=" + (game->IsStartDelayOver() ? "1" : "0") +
                      " level=" + std::to_string(runners ? runners->m_Level : 1);
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        const engVector at = origin + e.position;
        const engVector click = ElementMiddle(game->HitSprite(e), at);
        char role = '-';
        bool running = false;
        engVector low = origin;
        engVector high = origin;
        if (numbers) {
            if (CCatchNumber::IsToken(e)) {
                role = 't';
                const CCatchNumber::TTokenRun* run = numbers->RunOf(&e);
                running = run && run->running;
            } else if (e.mutex == CCatchNumber::kButtonMutex) {
                role = 'b';
            }
            low.y += e.min_height;
            high.y += e.max_height;
        } else if (&e == runners->Runner()) {
            role = 'r';
            if (runner2) {
                low += e.particle_fx_delta;
                high += e.particle_fx_highlight_delta;
            }
        } else if (runner && e.mutex == CCatchRunner::kZoneMutex) {
            role = 'z';
            low = at;
            high = at + engVector(e.min_length, 0.0f);
        }
        std::string zones;
        for (int z : e.vector_int) {
            if (!zones.empty())
                zones += '+';
            zones += std::to_string(z);
        }
        char entry[256];
        std::snprintf(entry, sizeof entry, " e%zu=%zu,%d,%d,%c,%ld,%ld,%ld,%ld,%d,%d,%d,%d,%d,%ld,%ld,%ld,%ld,%s", i, i, e.id,
                      e.mutex, role, std::lround(click.x), std::lround(click.y), std::lround(at.x), std::lround(at.y),
                      e.currentState, e.visible ? 1 : 0, e.sequence, e.first_state, running ? 1 : 0, std::lround(low.x),
                      std::lround(low.y), std::lround(high.x), std::lround(high.y), zones.empty() ? "-" : zones.c_str());
        out += entry;
    }
    return "count=" + std::to_string(elements.size()) + out;
}

std::string Answer(const std::string& kind, const std::string& argument)
{
    if (kind == "match3")
        return AnswerMatch3();
    if (kind == "match3helper")
        return AnswerMatch3Helper();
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
    if (kind == "tutorial")
        return AnswerTutorial();
    if (kind == "items")
        return AnswerItems();
    if (kind == "cells")
        return AnswerCells();
    if (kind == "words")
        return AnswerWords();
    if (kind == "pairs")
        return AnswerPairs();
    if (kind == "elements")
        return AnswerElements();
    if (kind == "pieces")
        return AnswerPieces();
    if (kind == "assembly")
        return AnswerAssemblyGame(PlayedGame());
    if (kind == "music")
        return AnswerMusic();
    if (kind == "steps")
        return AnswerSteps();
    if (kind == "cards")
        return AnswerCards();
    if (kind == "flower")
        return AnswerFlower();
    if (kind == "collect")
        return AnswerCollect();
    if (kind == "bubbles")
        return AnswerBubbles();
    if (kind == "wheels")
        return AnswerWheels();
    if (kind == "timing")
        return AnswerTiming();
    if (kind == "layers")
        return AnswerLayers(PlayedGame());
    if (kind == "particles")
        return AnswerParticles(argument);
    if (kind == "input")
        return AnswerInput();
    if (kind == "clock")
        return std::string(); // the clock words alone
    return "error=unknown_kind";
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
