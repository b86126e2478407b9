/*
 * Runs an item through three modes: UpdateInput takes it from rest to carried on a press and from
 * carried to returning on the next, and FlyHomeStep brings it back to rest. TargetCheck polls the
 * world objects on a timer and picks the animation and emitter that UpdateInput advances and
 * Render draws. The movies in the two skin maps are owned references, while activeAnim and
 * idleAnim only point into those maps and must be cleared before an entry's movie is released.
 * fakeAnim is a separate reference of its own. The world is reached only through GuiGameLink().
 */
#include "gui/CIterateGuiObject.h"

#include "data/SpecificDialog.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/ShellHelpers.h"
#include "engine/engParse.h"
#include "data/Msg.h"
#include "data/ObjectEventKinds.h"
#include "engine/EngineKeys.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace
{
// Seconds between two target checks; the search walks the running game's objects, so it is not
// repeated every frame.
constexpr float kCheckPeriod = 0.5f;

// "x|y" after leading white space; false with fewer than two pieces.
bool ParseOffset(std::string text, float* x, float* y)
{
    size_t first = 0;
    // The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    text.erase(0, first);
    std::vector<std::string> pieces;
    SplitString(pieces, text, "|");
    // "  12|30" gives x = 12 and y = 30; "12" alone is one piece, so the call fails and leaves
    // both outputs untouched.
    if (pieces.size() < 2)
        return false;
    *x = static_cast<float>(engParseInt<int>(pieces[0].c_str()));
    *y = static_cast<float>(engParseInt<int>(pieces[1].c_str()));
    return true;
}

// Both sprites drawn where they stand (their anchors there) share an opaque pixel.
bool SpritesOverlapAt(CSprite* objectSprite, const engVector& objectPos, CSprite* itemSprite, const engVector& itemPos)
{
    // A missing sprite counts as no overlap, so an object without one can't be hit by a drop.
    if (!objectSprite || !itemSprite)
        return false;
    float ix = 0.0f;
    float iy = 0.0f;
    itemSprite->GetAnchor(ix, iy);
    float ox = 0.0f;
    float oy = 0.0f;
    objectSprite->GetAnchor(ox, oy);
    // Position minus anchor is the sprite's own origin: at (100, 50) with anchor (20, 10) it is
    // tested from (80, 40).
    return SpritesOverlapByMask(itemSprite, itemPos.x - ix, itemPos.y - iy, objectSprite, objectPos.x - ox, objectPos.y - oy);
}
} // namespace

// activeAnim and idleAnim are left null rather than copied, because they would point at the
// original's movies; the next target check chooses the copy's own.
CIterateGuiObject::CIterateGuiObject(const CIterateGuiObject& other)
    : CButton(other), grabOffset(other.grabOffset), homePosition(other.homePosition), flySpeed(other.flySpeed),
      idleDelay(other.idleDelay), checkTimer(other.checkTimer), emitterUnder(other.emitterUnder),
      emitterOffset(other.emitterOffset), activationAnims(other.activationAnims), idleAnims(other.idleAnims),
      activeAnimOffset(other.activeAnimOffset), idleAnimOffset(other.idleAnimOffset),
      hiddenUntilMovie(other.hiddenUntilMovie), mode(other.mode)
{
    // Its own emitter and movie references: the original's release leaves the copy whole.
    if (other.activationEmitter != -1)
        activationEmitter = g_ParticleManager.CreateEmitter(other.GetParam("activation_emitter").c_str());
    // Until this loop ends the copied maps still hold the original's movie pointers. Each one is
    // replaced by a reference obtained by name, and an entry without a movie stays without.
    for (auto* anims : {&activationAnims, &idleAnims})
        for (auto& entry : *anims)
            entry.second.movie =
                entry.second.movie ? g_MovieManager.CreateMovie(entry.second.movieName.c_str()) : nullptr;
    if (other.fakeAnim)
        fakeAnim = g_MovieManager.CreateMovie(other.fakeAnim->GetName().c_str());
    // Subscribes only if the original had run Init; otherwise the copy's own Init does it. The
    // listener is passed as CBaseGui* because OnMovieStoppedEvent casts the void pointer back to
    // exactly that type.
    if (other.initialisedIterate)
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_MOVIE_STOPPED, EVENT_ANY_SOURCE,
                                    static_cast<CBaseGui*>(this), &CIterateGuiObject::OnMovieStoppedEvent, false);
    initialisedIterate = other.initialisedIterate;
}

CIterateGuiObject::~CIterateGuiObject()
{
    g_ParticleManager.DestroyEmitter(&activationEmitter);
    ReleaseAnims(activationAnims);
    ReleaseAnims(idleAnims);
    ReleaseFake();
}

void CIterateGuiObject::ReleaseAnims(std::map<int, TIterateAnim>& anims)
{
    for (auto& entry : anims)
        if (entry.second.movie)
        {
            // The playing pointers are cleared before the release, so that neither UpdateInput nor
            // Render can reach a movie this item has given up.
            if (entry.second.movie == activeAnim)
                activeAnim = nullptr;
            if (entry.second.movie == idleAnim)
                idleAnim = nullptr;
            g_MovieManager.ReleaseMovie(entry.second.movie);
        }
    anims.clear();
}

void CIterateGuiObject::ReleaseFake()
{
    if (fakeAnim)
        g_MovieManager.ReleaseMovie(fakeAnim);
    // Null marks the reference as given back, so a repeated call releases nothing twice and Render
    // goes back to the button.
    fakeAnim = nullptr;
}

void CIterateGuiObject::Init()
{
    CButton::Init();
    idleDelay = engLeadingFloat(GetParam("idle_anim_deley"));
    // Wherever the item stands when Init runs becomes the end of every flight, so its layout
    // position must be set before.
    homePosition = pos;
    const std::string fly = GetParam("coef_fly");
    // An absent parameter keeps the default speed instead of turning it into the value of an empty
    // text.
    if (!fly.empty())
        flySpeed = engLeadingFloat(fly);
    const std::string emitter = GetParam("activation_emitter");
    if (!emitter.empty())
    {
        // A second Init replaces the emitter instead of leaking it.
        g_ParticleManager.DestroyEmitter(&activationEmitter);
        activationEmitter = g_ParticleManager.CreateEmitter(emitter.c_str());
    }
    emitterUnder = GetParam("activation_emitter_render_under") == "1";
    const std::string offsetX = GetParam("activation_emitter_offset_x");
    if (!offsetX.empty())
        emitterOffset.x = static_cast<float>(engParseInt<int>(offsetX.c_str()));
    const std::string offsetY = GetParam("activation_emitter_offset_y");
    if (!offsetY.empty())
        emitterOffset.y = static_cast<float>(engParseInt<int>(offsetY.c_str()));
    LoadAnimations();
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_MOVIE_STOPPED, EVENT_ANY_SOURCE, static_cast<CBaseGui*>(this),
                                &CIterateGuiObject::OnMovieStoppedEvent, false);
    initialisedIterate = true;
}

void CIterateGuiObject::LoadAnimations()
{
    // Loads one skin's movie and offset; index 2 with "activation_anim_%d" reads the parameter
    // "activation_anim_2". A repeated load first gives back the entry's old movie and drops a
    // playing pointer to it.
    auto load = [this](std::map<int, TIterateAnim>& anims, const char* nameKey, const char* offsetKey, int index) {
        char key[64];
        std::snprintf(key, sizeof key, nameKey, index);
        const std::string movieName = GetParam(key);
        if (!movieName.empty())
        {
            TIterateAnim& entry = anims[index];
            if (entry.movie)
            {
                if (entry.movie == activeAnim)
                    activeAnim = nullptr;
                if (entry.movie == idleAnim)
                    idleAnim = nullptr;
                g_MovieManager.ReleaseMovie(entry.movie);
            }
            entry.movieName = movieName;
            entry.movie = g_MovieManager.CreateMovie(movieName.c_str());
        }
        std::snprintf(key, sizeof key, offsetKey, index);
        const std::string offset = GetParam(key);
        float x = 0.0f;
        float y = 0.0f;
        if (!offset.empty() && ParseOffset(offset, &x, &y))
        {
            // An offset without a movie name still creates an entry, with a null movie. That is
            // why the users of these maps test the movie and not just the key.
            TIterateAnim& entry = anims[index];
            entry.offsetX = x;
            entry.offsetY = y;
        }
    };
    const int count = GetSkinCount();
    for (int i = 0; i <= count; ++i)
    {
        load(activationAnims, "activation_anim_%d", "activation_anim_offset_%d", i);
        load(idleAnims, "idle_anim_%d", "idle_anim_offset_%d", i);
    }
}

// Static entry point for the dispatcher. A missing movie name becomes an empty string, which
// OnMovieStopped never matches.
void CIterateGuiObject::OnMovieStoppedEvent(uintptr_t, void* listener)
{
    auto* item = dynamic_cast<CIterateGuiObject*>(static_cast<CBaseGui*>(listener));
    if (!item)
        return;
    const char* movieName = g_EventDispatcher.GetArgument(0);
    item->OnMovieStopped(movieName ? movieName : "");
}

void CIterateGuiObject::OnMovieStopped(const std::string& movieName)
{
    // The empty test comes first, so an item that waits for nothing isn't shown by an event with
    // an empty name.
    if (hiddenUntilMovie.empty() || movieName != hiddenUntilMovie)
        return;
    SetVisible(true);
    // Clearing the name also lets Update's resource check apply to the item again.
    hiddenUntilMovie.clear();
}

bool CIterateGuiObject::StateWantsMe(IWorldObject* object)
{
    const TStateHidingObjDesc* current = GuiGameLink().WorldObjectStateDesc(object);
    // An item without a unique name never matches, even if the state's own field is empty. Skin -1
    // accepts any skin; a state asking for skin 2 refuses the item while its current skin is 1.
    return current && !uniqueName.empty() && current->iterate_gui_item == uniqueName &&
           (current->iterate_gui_item_skin == -1 || current->iterate_gui_item_skin == currentSkin);
}

IWorldObject* CIterateGuiObject::FindTargetObject()
{
    // The first match in list order wins; the callers here only test whether there is one.
    for (IWorldObject* object : GuiGameLink().RunningGameObjects())
        if (StateWantsMe(object))
            return object;
    return nullptr;
}

// Makes two passes: first the objects that want the item, then, if none took it, whatever lies
// under it. It tests at pos, so the caller must move the item to the drop point beforehand.
bool CIterateGuiObject::TryDropOnObject()
{
    CSprite* sprite = GetCurrentSprite();
    if (!sprite)
        return false;
    IGuiGameLink& link = GuiGameLink();
    std::vector<IWorldObject*> worldObjects = link.RunningGameObjects();
    if (worldObjects.empty())
        return false;
    for (IWorldObject* object : worldObjects)
    {
        // Layers play no part in this pass: an object that wants the item takes it even when
        // another object covers it.
        if (StateWantsMe(object) &&
            SpritesOverlapAt(link.WorldObjectSprite(object), link.WorldObjectPos(object), sprite, pos))
        {
            link.AdvanceWorldObject(object);
            return true;
        }
    }
    auto layerOf = [&link](IWorldObject* object) {
        const THidingObjectDesc* desc = link.WorldObjectDesc(object);
        return desc ? desc->layer : 0;
    };
    // Sorted upward by layer and walked backward, so the top layer comes first. The sort is
    // stable: for A, B, C with layers 1, 3, 3 the order of the walk is C, B, A.
    std::stable_sort(worldObjects.begin(), worldObjects.end(),
                     [&](IWorldObject* a, IWorldObject* b) { return layerOf(a) < layerOf(b); });
    for (auto it = worldObjects.rbegin(); it != worldObjects.rend(); ++it)
    {
        IWorldObject* object = *it;
        if (!link.WorldObjectStateDesc(object) ||
            !SpritesOverlapAt(link.WorldObjectSprite(object), link.WorldObjectPos(object), sprite, pos))
            continue;
        // Only the first overlapping object with a current state gets to open its dialog for this
        // item; the walk ends there.
        link.OpenSpecificDialog(object, uniqueName);
        const SpecificDialog* dialog = link.FindSpecificDialog(object, uniqueName);
        if (dialog && dialog->runningMovie && dialog->movie_hide_nameObject)
        {
            // The item disappears while the dialog's movie runs. Keeping the movie's name is what
            // lets OnMovieStopped bring it back and keeps Update from showing it earlier.
            SetVisible(false);
            hiddenUntilMovie = dialog->movie;
        }
        // No object advanced, so this counts as a miss and the caller goes on to the fake
        // animation.
        return false;
    }
    return false;
}

void CIterateGuiObject::PauseSounds(CLayeredMovie* movie)
{
    if (movie)
        movie->PauseSounds();
}

void CIterateGuiObject::StopEmitterNow()
{
    // -1 means the item has no emitter, so it is tested before the manager is asked.
    if (activationEmitter != -1 && g_ParticleManager.IsEmitterActive(activationEmitter))
        g_ParticleManager.StopEmitter(activationEmitter, true);
}

void CIterateGuiObject::UpdateInput(float dt)
{
    CButton::UpdateInput(dt);
    IGuiGameLink& link = GuiGameLink();
    // The two modes are tested with else, so the press that picks the item up can't also drop it
    // in the same frame.
    if (mode == AtRest)
    {
        if (state == Press)
        {
            mode = Carried;
            // Keeps the grabbed point under the cursor. Item at (100, 100) and mouse at (110, 95)
            // give (-10, 5); dropped with the mouse at (300, 200), the item lands at (290, 205).
            grabOffset = pos - GetDesignMousePos();
            PauseSounds(activeAnim);
            if (activationEmitter != -1 && g_ParticleManager.IsEmitterActive(activationEmitter))
                g_ParticleManager.StopEmitter(activationEmitter, false);
            link.SetDragSprite(GetCurrentSprite(), grabOffset);
        }
    }
    else if (mode == Carried)
    {
        // Held in the pressed state for the whole carry, whatever CButton::UpdateInput has just
        // set.
        SetState(Press);
        bool dropped = false;
        {
            EngineRef engine;
            dropped = engine && engine->Input_WasKeyPressed(VK_LBUTTON);
        }
        if (dropped)
        {
            PauseSounds(activeAnim);
            const engVector at = GetDesignMousePos() + grabOffset;
            // Must come before TryDropOnObject, since pos stays at the pick-up place during the
            // carry.
            MoveTo(at.x, at.y);
            mode = Returning;
            const bool hit = TryDropOnObject();
            link.SetDragSprite(nullptr, engVector());
            if (hit)
            {
                if (GetParam("return_type") == "instant")
                {
                    // Already home, the item has no distance left to fly, and FlyHomeStep does the
                    // arrival work without waiting for Update.
                    MoveTo(homePosition.x, homePosition.y);
                    FlyHomeStep();
                }
            }
            else
            {
                const std::string fake = GetParam("fake_animation");
                if (!fake.empty())
                {
                    ReleaseFake();
                    fakeAnim = g_MovieManager.CreateMovie(fake.c_str());
                    if (fakeAnim)
                    {
                        // The offset places the movie by itself: Render draws it from origin (0,
                        // 0), not from the item's position.
                        fakeAnim->SetDrawOffset(engVector(engLeadingFloat(GetParam("fake_animation_x")),
                                                          engLeadingFloat(GetParam("fake_animation_y"))));
                        CLayeredMovie::LoadLayers(fakeAnim, false);
                        CLayeredMovie::Update(fakeAnim, 0.0f);
                    }
                }
            }
        }
    }
    // With the play GUI hidden, the check timer, emitter and movies stand still, while picking up
    // and dropping above still work.
    if (link.IsPlayGuiHidden())
        return;
    checkTimer -= dt;
    if (checkTimer <= 0.0f)
    {
        // Restarts at the full period and drops the overshoot: 0.03 left and a frame of 0.05 give
        // 0.5, not 0.48.
        checkTimer = kCheckPeriod;
        if (activationEmitter != -1 || !activationAnims.empty() || !idleAnims.empty())
            TargetCheck(dt);
    }
    if (activationEmitter != -1 && g_ParticleManager.IsEmitterActive(activationEmitter))
        g_ParticleManager.UpdateEmitter(dt, activationEmitter);
    if (activeAnim)
        CLayeredMovie::Update(activeAnim, dt);
    if (idleAnim)
    {
        CLayeredMovie::Update(idleAnim, dt);
        if (idleAnim->IsFinished())
        {
            PauseSounds(idleAnim);
            // Only the pointer goes; the map keeps its reference, so the same movie can play again
            // later.
            idleAnim = nullptr;
        }
    }
    if (fakeAnim)
    {
        CLayeredMovie::Update(fakeAnim, dt);
        if (fakeAnim->IsFinished())
            ReleaseFake();
        else
        {
            // The hint is requested again in every frame in which the fake animation is still
            // running.
            const std::string fakeText = GetParam("bbt_fake_text");
            if (!fakeText.empty())
                link.ShowHintText(fakeText);
        }
    }
}

void CIterateGuiObject::TargetCheck(float dt)
{
    if (FindTargetObject())
    {
        // The emitter starts only at rest, so a check during a carry or flight doesn't restart
        // what the pick-up stopped.
        if (mode == AtRest && activationEmitter != -1 && !g_ParticleManager.IsEmitterActive(activationEmitter))
        {
            g_ParticleManager.StartEmitter(activationEmitter);
            g_ParticleManager.SetEmitterPosition(activationEmitter, pos + emitterOffset, true);
        }
        if (!activeAnim)
        {
            auto it = activationAnims.find(currentSkin);
            if (it != activationAnims.end() && it->second.movie)
            {
                activeAnim = it->second.movie;
                CLayeredMovie::LoadLayers(activeAnim, false);
                activeAnimOffset = engVector(it->second.offsetX, it->second.offsetY);
            }
        }
        // Leaves before the idle part, so the idle delay doesn't run down while an object wants
        // the item.
        return;
    }
    if (!idleAnim)
    {
        idleDelay -= dt;
        auto it = idleAnims.find(currentSkin);
        // Without a movie for the current skin the delay stays below zero, so the idle animation
        // starts at the first check that finds one.
        if (idleDelay < 0.0f && it != idleAnims.end() && it->second.movie)
        {
            idleAnim = it->second.movie;
            CLayeredMovie::LoadLayers(idleAnim, false);
            idleAnimOffset = engVector(it->second.offsetX, it->second.offsetY);
            idleDelay = engLeadingFloat(GetParam("idle_anim_deley"));
        }
    }
    // No object wants the item any more. The movie's sounds are paused before the pointer is
    // dropped, as nothing here could reach it through activeAnim afterwards.
    StopEmitterNow();
    PauseSounds(activeAnim);
    activeAnim = nullptr;
}

void CIterateGuiObject::Update(float dt)
{
    CButton::Update(dt);
    IGuiGameLink& link = GuiGameLink();
    // A left button release over the place of a hidden item shows its "bbt_wrong_text" hint, if it
    // has one.
    if (mode == AtRest && !visible)
    {
        EngineRef engine;
        if (engine && engine->Input_WasKeyReleased(VK_LBUTTON))
        {
            const engVector mouse = GetDesignMousePos();
            const std::string wrong = GetParam("bbt_wrong_text");
            if (!wrong.empty() && HitTestRect(mouse.x, mouse.y))
                link.ShowHintText(wrong);
        }
    }
    else if (mode == Returning)
    {
        SetState(Press);
        FlyHomeStep();
    }
    // An item hidden by a specific dialog's movie waits for that movie, owned or not.
    if (!visible && hiddenUntilMovie.empty() && link.ResourceCount(uniqueName) != 0)
    {
        SetVisible(true);
        SetEnabled(true);
    }
}

void CIterateGuiObject::FlyHomeStep()
{
    engVector at = pos;
    // True means still on the way: the item takes the new position and the rest waits until
    // arrival.
    if (MovePointToward(at, homePosition, flySpeed))
    {
        MoveTo(at.x, at.y);
        return;
    }
    MoveTo(at.x, at.y);
    const bool target = FindTargetObject() != nullptr;
    // Undoes the pause made at pick-up and drop, but only if the animation is still wanted.
    if (target && activeAnim)
        activeAnim->ResumeSounds();
    SetState(Normal);
    // Set before the event goes out, so the item is already at rest when the fly-end event is
    // sent.
    mode = AtRest;
    GuiGameLink().SendObjectEvent(OBJECT_EVENT_OBJECT_FLY_END, name);
    ClearActivationAfterFlight(target);
}

void CIterateGuiObject::ClearActivationAfterFlight(bool target)
{
    // Render draws both animations if both are set, so the idle one must go for the activation to
    // show alone.
    if (target)
        idleAnim = nullptr;
    else
    {
        StopEmitterNow();
        activeAnim = nullptr;
    }
}

int CIterateGuiObject::HandleMessage(const Msg* message)
{
    const int result = CButton::HandleMessage(message);
    // Other messages, and this one outside a flight, keep the result of CButton.
    if (!message || message->code != GBM_ENDFLY || mode != Returning)
        return result;
    // The mode is left as Returning: FlyHomeStep, called from Update, is where it becomes AtRest
    // and the fly-end event is sent.
    MoveTo(homePosition.x, homePosition.y);
    SetState(Normal);
    ClearActivationAfterFlight(FindTargetObject() != nullptr);
    return 1;
}

void CIterateGuiObject::Render()
{
    IGuiGameLink& link = GuiGameLink();
    const bool emitterLive = activationEmitter != -1 && g_ParticleManager.IsEmitterActive(activationEmitter);
    if (mode == Carried)
    {
        // Nothing is drawn here during a carry: the sprite was handed over with SetDragSprite and
        // takes the cursor's place.
        link.HideCursor();
        polledThisFrame = false;
    }
    else
    {
        if (emitterUnder && emitterLive)
            g_ParticleManager.RenderEmitter(activationEmitter, nullptr, false);
        // The fake animation replaces the button's own drawing, as an activation or idle animation
        // does at rest. The branches that skip CButton::Render reset polledThisFrame themselves.
        if (fakeAnim)
        {
            const engVector origin(0.0f, 0.0f);
            CLayeredMovie::Render(fakeAnim, &origin, nullptr);
            polledThisFrame = false;
        }
        else if (!(mode == AtRest && (activeAnim || idleAnim)))
            CButton::Render();
        else
            polledThisFrame = false;
    }
    // A hidden play GUI suppresses only what follows, the emitter on top and the two animations;
    // the drawing above has already been done.
    if (link.IsPlayGuiHidden())
        return;
    if (!emitterUnder && emitterLive)
        g_ParticleManager.RenderEmitter(activationEmitter, nullptr, false);
    // In flight the animations are left out and the button's sprite is drawn instead. At rest, if
    // both are set, the idle one is drawn over the activation.
    if (mode == AtRest)
    {
        if (activeAnim)
        {
            const engVector at = pos + activeAnimOffset;
            CLayeredMovie::Render(activeAnim, &at, nullptr);
        }
        if (idleAnim)
        {
            const engVector at = pos + idleAnimOffset;
            CLayeredMovie::Render(idleAnim, &at, nullptr);
        }
    }
}
