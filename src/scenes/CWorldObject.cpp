// World-object base: construction, Init, messages, the per-frame update, the finishing of
// pending actions, destruction and the queries of the current state.
#include "scenes/CWorldObject.h"

#include "gui/GuiIds.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/WorldObjectNames.h"

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "gui/MessageNames.h"

#include "media/CAVIObject.h"
#include "media/CParticleManager.h"
#include "media/CSpriteEffect.h"

#include "data/Msg.h"
#include "data/TAttachedMovie.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "shell/TextRoutines.h"

#include "engine/EngineRef.h"
#include "engine/engMotion.h"

#include <algorithm>

namespace
{
// Message codes an object takes besides those of the shared message-name enum.

// The game that state-script messages act for: the mini-window game when one exists.
IRunningGame* RunningGame()
{
    // The mini-window game hides the current game from state-script messages while it exists. With
    // neither present the result is null, and it is passed on to ActionForObjects as it is.
    IWorldObjectHost& host = WorldObjectHost();
    IRunningGame* game = host.MiniWindowGame();
    return game ? game : host.CurrentGame();
}
} // namespace

CWorldObject::CWorldObject() = default;

CWorldObject::~CWorldObject()
{
    // The derived parts are already gone here, so only the base version can run; an override takes
    // effect only if FinishPendingActions was called before the deletion. The step reads the
    // description, which this object does not own, so the description must still exist.
    if (!pendingActionsFinished)
        CWorldObject::FinishPendingActions();
    // Sprites taken again after the finishing step (a removal that reloads them) go back too.
    ReleaseObjectSprites();
    // This comes after the steps above because FinishMove can still send an event through the
    // registry. A listener entry left behind would point at a deleted object.
    g_WorldObjectRegistry.ForgetListener(this);
}

void CWorldObject::OnRemove()
{
    // The call is virtual, so a class that overrides RemoveFromRegistry also changes what the
    // delayed removal does.
    RemoveFromRegistry();
}

bool CWorldObject::InitFromName(const char*)
{
    return false;
}

bool CWorldObject::Init(THidingObjectDesc* description)
{
    if (!description)
        return false;
    // The parameter serves only this loop. The timers below read the member desc, which this
    // method does not set, so a derived class has to assign it before calling here if the timers
    // are to be drawn.
    for (TStateHidingObjDesc& state : description->states)
        state.modeNumber = GetActionObjectMode(state.mode);

    // An index past the end draws no timers, unlike GetCurrentStateDesc, which clamps. With three
    // states and currentState 3, this block is skipped, while the queries answer from state 2.
    if (desc && currentState >= 0 && currentState < static_cast<int>(desc->states.size()))
    {
        TStateHidingObjDesc& state = desc->states[static_cast<size_t>(currentState)];
        particleWaitTimer = RandomFloatBetween(state.particle_wait_min_limit, state.particle_wait_max_limit);
        for (TObjectParticles& entry : state.particles_array)
            entry.waitTimer = RandomFloatBetween(entry.particle_wait_min_limit, entry.particle_wait_max_limit);
    }

    skipButton = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "ButtonSkip");
    skipToContinueButton = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "ButtonSkipToContinue");
    // The buttons are looked up by name on the play screen, so the objects share the same two
    // controls. Either may be null on a screen without it.
    for (CBaseGui* button : {skipButton, skipToContinueButton})
        if (button)
        {
            button->SetVisible(false);
            button->SetEnabled(false);
        }
    return true;
}

void CWorldObject::RemoveFromRegistry()
{
    g_WorldObjectRegistry.RemoveObject(this);
}

int CWorldObject::AttachEmitter(const std::string& name)
{
    emitter = g_ParticleManager.CreateEmitter(name.c_str());
    return emitter;
}

void CWorldObject::StartEmitter()
{
    if (emitter != -1)
        g_ParticleManager.StartEmitter(emitter);
}

int CWorldObject::HandleMessage(const Msg* msg)
{
    if (!msg)
        return 0;
    switch (msg->code)
    {
    case GBM_VISIBLE:
        visible = true;
        return 1;
    case GBM_HIDE:
        visible = false;
        return 1;
    case GBM_ENABLE:
        enabled = true;
        return 1;
    case GBM_DISABLE:
        enabled = false;
        return 1;
    case GBM_SETLAYER:
        // Both fields change, so the message's layer also becomes the base layer; descLayer keeps
        // its value.
        layer = baseLayer = msg->int1;
        return 1;
    case GBM_PLAYMOVIE:
    {
        if (msg->str1.empty())
            return 0;
        auto* attached = new TAttachedMovie(msg->str1);
        attached->offsetX = msg->float1;
        attached->offsetY = msg->float2;
        // The entry gets a zero-length step before it joins the list. From then on the list owns
        // it: Update deletes it once it has finished, and FinishPendingActions deletes it
        // otherwise.
        attached->Update(0.0f);
        attachedMovies.push_back(attached);
        return 1;
    }
    case GMB_MOVE:
    {
        // Without a name the target is the point (int1, int2). With one, a world object of that
        // name takes precedence over a GUI control.
        if (msg->str1.empty())
            moveTarget = engVector(static_cast<float>(msg->int1), static_cast<float>(msg->int2));
        else
        {
            // This is the fallback for a name that matches nothing: the target equals the
            // position, so Update's flight step ends the flight at once and still sends the
            // fly-end event.
            moveTarget = position;
            if (CWorldObject* target = g_WorldObjectRegistry.FindObjectByName(msg->str1))
                moveTarget = target->GetPos();
            else if (CBaseGui* control = GuiGameLink().FindGameGui(msg->str1))
                moveTarget = control->GetPosition(true);
        }
        // Zero or a negative value keeps the speed set by an earlier message.
        if (msg->float1 > 0.0f)
            moveSpeed = msg->float1;
        // A message that arrives during a flight redirects it; no end event is sent for the old
        // target.
        moving = true;
        return 1;
    }
    case GM_SETNEXTSTATE:
        // The host acts first, while currentState is still the state being left; IterateState then
        // changes it.
        WorldObjectHost().ActionForObjects(RunningGame(), this);
        IterateState(-1);
        return 0;
    case GM_SET_OBJECT_STATE:
        WorldObjectHost().ActionForObjects(RunningGame(), this);
        IterateState(msg->int1);
        return 0;
    default:
        return 0;
    }
}

void CWorldObject::Update(float dt)
{
    // 1. The covering control hid again: the object shows.
    if (coveringGui && !coveringGui->IsVisible(true))
    {
        // Clearing the pointer makes this happen once per HideUnderGui. Until then the control is
        // asked every frame, so it has to outlive the covering.
        SetVisible(true);
        coveringGui = nullptr;
    }

    // 3. Overlay fade of the click and cross animations.
    if (overlayAlpha >= 0.0f && overlayAlpha <= 255.0f)
    {
        // The idle value -1 fails the range test above, so no fade runs until an animation sets
        // overlayAlpha. overlayFade is 0 while fading in, 2 while fading out and 1 while holding.
        const float speed = g_GameParams.click_anim_alpha_change_factor;
        if (overlayFade == 0)
        {
            if (!MoveValueTowardWithStep(overlayAlpha, 255.0f, speed, dt) || overlayAlpha >= 255.0f)
            {
                // Alpha is pinned to the exact bound, and fade 1 then matches neither branch, so
                // the overlay stays opaque until something sets fade 2.
                overlayAlpha = 255.0f;
                overlayFade = 1;
            }
        }
        else if (overlayFade == 2)
        {
            if (!MoveValueTowardWithStep(overlayAlpha, 0.0f, speed, dt) || overlayAlpha <= 0.0f)
            {
                // Alpha 0 is still inside the tested range, but fade 1 stops further steps, so the
                // movies are released once per fade-out.
                overlayAlpha = 0.0f;
                overlayFade = 1;
                ReleaseFinishedOverlayMovies();
            }
        }
    }

    // 2 and 4. The transition movie (with the mouse for its click-through).
    if (stateMovie)
        UpdateStateMovie(dt);

    // 5. The transition video plays to its own end (a clip that cannot play ends at once).
    if (stateVideo)
    {
        stateVideo->Update(dt);
        // Only the pointer is dropped. The clips are closed with the state's media in
        // ReleaseStateMedia.
        if (stateVideo->IsEnded())
            stateVideo = nullptr;
    }

    // 6. The current state's media, the scaling step and the paused loop sounds.
    if (TStateHidingObjDesc* state = GetCurrentStateDesc())
    {
        UpdateStateMedia(state, dt);
        // A true result means a complete nested Update(dt) has already run. Going on would advance
        // the particle, the attached movies and the flight twice in one frame.
        if (UpdateScaling(dt))
            return;
        // The state is fetched again instead of reusing the earlier pointer, so a change of state
        // during the two calls above is respected.
        state = GetCurrentStateDesc();
        if (state && state->sound_fx_pause_on_open_frame)
        {
            const bool windowOpen = WorldObjectHost().MiniWindowGame() != nullptr;
            for (int channel : loopSoundChannels)
            {
                const auto ch = static_cast<uint32_t>(channel);
                // Pausing is repeated every frame while the window is open. Afterwards only
                // channels that are really paused are resumed, so the others are left alone.
                if (windowOpen)
                    g_SoundManager.PauseChannel(ch);
                else if (g_SoundManager.IsChannelPaused(ch))
                    g_SoundManager.ResumeChannel(ch);
            }
        }
    }

    // 7. The transition particle.
    if (transParticle != -1)
    {
        g_ParticleManager.UpdateEmitter(dt, transParticle);
        // The test below is strict: with 1.0 s left and dt 0.25, the time reaches 0.0 on the
        // fourth frame and the emitter is stopped on the fifth. It is then updated until its live
        // particles are gone, and only then is the handle dropped.
        transParticleTime -= dt;
        if (transParticleTime < 0.0f)
            g_ParticleManager.StopEmitter(transParticle, false);
        if (!g_ParticleManager.IsEmitterActive(transParticle))
            transParticle = -1;
    }

    // 8. Attached movies; a finished one goes in the same frame.
    for (auto it = attachedMovies.begin(); it != attachedMovies.end();)
    {
        TAttachedMovie* attached = *it;
        attached->Update(dt);
        // A missing movie counts as not playing, so an entry whose movie is null is deleted on
        // this pass unless its nesting is non-zero.
        const bool playing = attached->movie && !attached->movie->IsFinished() && !attached->movie->IsStopped();
        if (!playing && attached->nesting == 0)
        {
            if (attached->movie)
                g_MovieManager.ReleaseMovie(attached->movie);
            delete attached;
            // erase returns the following element, which is why the iterator advances only in the
            // other branch.
            it = attachedMovies.erase(it);
        }
        else
            ++it;
    }

    // 9. The flight.
    if (moving)
    {
        if (!MovePointToward(position, moveTarget, moveSpeed, dt) || position == moveTarget)
        {
            // The flag is cleared before the event goes out, so a listener that starts a new
            // flight from it does not have that flight cancelled here. FinishMove keeps the same
            // order.
            moving = false;
            g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_OBJECT_FLY_END, GetName(), std::string());
        }
    }
}

void CWorldObject::FinishPendingActions()
{
    // The flag only keeps the destructor from repeating the work; a second direct call runs
    // through again, finding the lists emptied and the flight over.
    pendingActionsFinished = true;
    StopStateMovie(false);

    for (TAttachedMovie* attached : attachedMovies)
    {
        if (attached->movie)
            g_MovieManager.ReleaseMovie(attached->movie);
        delete attached;
    }
    attachedMovies.clear();

    // A flight in progress jumps to its target and reports its end under the object's name, so
    // waiting listeners still get their event.
    FinishMove();

    if (desc)
    {
        IWorldObjectHost& host = WorldObjectHost();
        if (IRunningGame* game = host.CurrentGame())
            host.CompletePendingFlight(game, desc->name);
        // The loop covers all states, not just the current one, because EnterCurrentState preloads
        // media for states ahead.
        for (TStateHidingObjDesc& state : desc->states)
            ReleaseStateMedia(&state);
    }

    ReleaseObjectSprites();

    if (removeEffect)
    {
        removeEffect->Stop();
        delete removeEffect;
        removeEffect = nullptr;
    }
    // ReleaseStateMedia has already set transParticle to -1 if it was one of the states' emitters,
    // so the second call does not destroy that emitter again.
    g_ParticleManager.DestroyEmitter(&emitter);
    g_ParticleManager.DestroyEmitter(&transParticle);
    scaleEffect.Stop();
    for (int channel : loopSoundChannels)
        g_SoundManager.Stop(static_cast<uint32_t>(channel));
    loopSoundChannels.clear();
}

void CWorldObject::ReleaseStateMedia(TStateHidingObjDesc* state)
{
    // The transition particle of the object is one of the states' emitters.
    for (int* handle : {&state->particleEmitter, &state->particleSecondStateEmitter, &state->transParticleEmitter})
    {
        // The comparison has to come before the destroy call, while the handle still holds its
        // number. If transParticle and transParticleEmitter are both 7, transParticle becomes -1
        // and emitter 7 is destroyed once.
        if (*handle != -1 && *handle == transParticle)
            transParticle = -1;
        g_ParticleManager.DestroyEmitter(handle);
    }
    // Only the movies held in the slots are released, so a movie of the same name that
    // another owner holds keeps its reference.
    for (CLayeredMovie** slot : {&state->modeMovie, &state->decorationMovie, &state->clickMovie, &state->crossMovie})
        if (*slot)
        {
            g_MovieManager.ReleaseMovie(*slot);
            *slot = nullptr;
        }
    if (state->specific_dlg.runningMovie)
        state->specific_dlg.StopMovie();
    for (SpecificDialog& dialog : state->specific_dlg_list)
        if (dialog.runningMovie)
            dialog.StopMovie();
    if (state->translateMovieLive)
    {
        // StopStateMovie may end just a queued sub-movie and leave stateMovie set. The skip
        // buttons can then still be shown and subscribed, so they are withdrawn here before the
        // movie is released.
        if (stateMovie)
        {
            for (CBaseGui* button : {skipButton, skipToContinueButton})
                if (button)
                {
                    button->SetVisible(false);
                    button->SetEnabled(false);
                }
            // The dispatcher holds this object as the listener of the button clicks; without the
            // removal, a later click would reach a deleted object.
            g_EventDispatcher.RemoveListener(this);
        }
        g_MovieManager.ReleaseMovie(state->translateMovieLive);
        state->translateMovieLive = nullptr;
    }
    state->translateAviClip.Close();
    if (state->modeVideo)
    {
        // This video is held by pointer and owned by the state, so it is closed and deleted;
        // translateAviClip above is part of the state itself and is only closed.
        state->modeVideo->Close();
        delete state->modeVideo;
        state->modeVideo = nullptr;
    }
    for (TObjectParticles& entry : state->particles_array)
        g_ParticleManager.DestroyEmitter(&entry.emitter);
}

void CWorldObject::SetAngle(float radians)
{
    // The shift moves the seam of the wrap from 0 to -0.1. An angle of -0.05 becomes 0.05, already
    // lies within the turn, and comes back as -0.05 instead of jumping by a full turn.
    float wrapped = radians + 0.1f;
    NormalizeAngle(&wrapped);
    angle = wrapped - 0.1f;
}

void CWorldObject::HideUnderGui(CBaseGui* control)
{
    if (!control)
        return;
    // If the control is already hidden, the next Update shows the object again.
    coveringGui = control;
    SetVisible(false);
}

void CWorldObject::FinishMove()
{
    // Without a flight no event is sent, so FinishPendingActions can call this unconditionally.
    if (!moving)
        return;
    position = moveTarget;
    moving = false;
    g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_OBJECT_FLY_END, GetName(), std::string());
}

void CWorldObject::StopAttachedEmitter()
{
    // The handle is kept, so StartEmitter can use the same emitter again; FinishPendingActions
    // destroys it.
    g_ParticleManager.StopEmitter(emitter, false);
}

// --- Queries ---

TStateHidingObjDesc* CWorldObject::GetCurrentStateDesc() const
{
    // The empty list and the negative index must be excluded first: size() - 1 would wrap for an
    // empty list, and a cast of -1 would be clamped to the last state. With three states, index 5
    // gives state 2.
    if (!desc || desc->states.empty() || currentState < 0)
        return nullptr;
    const size_t index = std::min(static_cast<size_t>(currentState), desc->states.size() - 1);
    // The pointer leads into the description's vector, so it is valid only while that vector is
    // not resized.
    return &desc->states[index];
}

int CWorldObject::GetCurrentMode() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->modeNumber : -1;
}

bool CWorldObject::IsActiveObj() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state && state->active_obj;
}

bool CWorldObject::IsIterateObj() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state && state->iterate_obj;
}

bool CWorldObject::IsAcceptObj() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state && state->accept_obj;
}

bool CWorldObject::IsAutoPlay() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state && state->auto_play;
}

bool CWorldObject::IsClickPlay() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state && state->click_play;
}

bool CWorldObject::IsScaleTranslate() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state && state->scale_translate;
}

std::string CWorldObject::GetModeParam() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    // The parameter is returned as a copy. An empty result can mean either no state or a state
    // whose parameter is empty; the other text queries work the same way.
    return state ? state->mode_param : std::string();
}

std::string CWorldObject::GetModeParam2() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->mode_param2 : std::string();
}

std::string CWorldObject::GetModeParam3() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->mode_param3 : std::string();
}

std::string CWorldObject::GetModeParam4() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->mode_param4 : std::string();
}

std::string CWorldObject::GetModeParam5() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->mode_param5 : std::string();
}

std::string CWorldObject::GetInventoryCastObj() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->inventory_cast_obj : std::string();
}

std::string CWorldObject::GetFalseInventoryClickDialog() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->false_inventory_click_dialog : std::string();
}

bool CWorldObject::GetCursor(std::string& out) const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    // Here the return value separates a missing state from an empty cursor name, and out keeps its
    // old content on false.
    if (!state)
        return false;
    out = state->cursor;
    return true;
}

bool CWorldObject::IsFastAddInventory() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state && state->fast_add_inventory;
}

const TItemUse* CWorldObject::FindItemUse(const std::string& item) const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state || item.empty())
        return nullptr;
    return state->FindItemUse(item);
}

std::string CWorldObject::GetName() const
{
    // The fly-end events carry this name, so an object without a description sends them with an
    // empty one.
    return desc ? desc->name : std::string();
}

std::string CWorldObject::GetType() const
{
    return desc ? desc->type : std::string();
}

std::string CWorldObject::GetDragSpriteName() const
{
    return desc ? desc->drag_spt : std::string();
}
