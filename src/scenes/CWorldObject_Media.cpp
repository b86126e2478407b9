// World-object state media: the transition movie with its skip buttons, the mode movie and
// video, the click and cross animations, the decoration movie, the specific dialogs and the
// state particles with their random wait and fire periods, and their drawing.
#include "scenes/CWorldObject.h"

#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"
#include "shell/TextRoutines.h"

#include "gui/CAnimObject.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"

#include "media/CAVIObject.h"
#include "media/CParticleManager.h"

#include "data/TArdwynMovie.h"
#include "data/TAttachedMovie.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include "shell/CEventDispatcher.h"
#include "shell/CSceneCamera.h"

#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"

#include <algorithm>

bool g_ClickTextShown = false;

namespace
{
void HideAndDisable(CBaseGui* control)
{
    if (!control)
        return;
    control->SetVisible(false);
    control->SetEnabled(false);
}

void ShowAndEnable(CBaseGui* control, bool on)
{
    if (!control)
        return;
    control->SetVisible(on);
    control->SetEnabled(on);
}

bool IsRunning(const CLayeredMovie* movie)
{
    return movie && !movie->IsFinished();
}

engVector ToScreen(const engVector& scenePoint)
{
    engVector out;
    return g_SceneCamera.SceneToScreen(out, scenePoint);
}

// The random wait and fire cycle of one state emitter.
void RunParticleCycle(int handle, bool enabled, float& waitTimer, float& fireTimer, float waitMin, float waitMax,
                      float fireMin, float fireMax, float dt)
{
    if (!g_ParticleManager.IsEmitterActive(handle))
    {
        if (enabled && waitTimer <= 0.0f)
        {
            g_ParticleManager.StartEmitter(handle);
            fireTimer = RandomFloatBetween(fireMin, fireMax);
        }
    }
    else if (!enabled)
        g_ParticleManager.StopEmitter(handle, false);
    waitTimer -= dt;
    if (enabled && g_ParticleManager.IsEmitterActive(handle))
    {
        fireTimer -= dt;
        if (fireTimer <= 0.0f)
        {
            waitTimer = RandomFloatBetween(waitMin, waitMax);
            if (waitTimer > 0.0f)
                g_ParticleManager.StopEmitter(handle, false);
        }
    }
    g_ParticleManager.UpdateEmitter(dt, handle);
}

void DrawEmitter(int handle, const engVector& at, float scale, const int* alpha)
{
    g_ParticleManager.SetEmitterPosition(handle, at, false);
    g_ParticleManager.SetScale(handle, scale);
    g_ParticleManager.RenderEmitter(handle, alpha, true);
}

// The alpha of a click or cross movie: the object's, lowered to the overlay alpha while that
// runs (a cross started alone leaves the overlay at -1 and is drawn with the object's alpha).
int OverlayMovieAlpha(float overlayAlpha, int alpha)
{
    return overlayAlpha >= 0.0f ? std::min(static_cast<int>(overlayAlpha), alpha) : alpha;
}

bool IsPausingDialogOpen()
{
    CXDialog* top = g_GuiManager.GetTopModalDialog();
    if (!top)
        return false;
    const std::string& name = top->name;
    return name == "menu_dialog" || name == "notepad_dialog" || name == "setting_dialog";
}
} // namespace

// --- Transition movie and skip buttons ---

void CWorldObject::UpdateStateMovie(float dt)
{
    const TArdwynMovie* script = stateMovie->GetDescription();
    if (script && script->hide_gui_element && script->Click_to_continue && stateMovie->GetClock() > 0.0f &&
        skipToContinueButton && skipToContinueButton->IsVisible(true))
    {
        EngineRef engine;
        if (engine && engine->Input_WasKeyPressed(1))
        {
            const engVector mouse = GetDesignMousePos();
            auto* button = dynamic_cast<CAnimObject*>(skipToContinueButton);
            if (!button || !button->HitTestRect(mouse.x, mouse.y))
                stateMovie->AdvanceToNextStep(nullptr);
        }
    }
    if (!IsPausingDialogOpen())
        CLayeredMovie::Update(stateMovie, dt);
    if (stateMovie && stateMovie->IsFinished())
        StopStateMovie(false);
}

void CWorldObject::StopStateMovie(bool skipped)
{
    if (!stateMovie)
        return;
    // A queued sub-movie ends first, alone.
    if (!stateMovie->SkipAnswerMovie())
        return;
    stateMovie->SetSkip(skipped);
    HideAndDisable(skipButton);
    HideAndDisable(skipToContinueButton);
    g_EventDispatcher.RemoveListener(this);
    if (GetCurrentStateDesc())
        waitTimer = -1.0f;
    WorldObjectHost().SetObjectMovie(this, false);
    CLayeredMovie* movie = stateMovie;
    stateMovie = nullptr;
    movie->Stop();
    g_MovieManager.QueueRelease(movie);
}

void CWorldObject::ShowSkipButtons(int mode)
{
    if (!stateMovie)
        return;
    ShowAndEnable(skipButton, mode == 1 || mode == 3);
    ShowAndEnable(skipToContinueButton, mode == 2 || mode == 3);
}

void CWorldObject::SubscribeSkipButtons()
{
    if (!stateMovie)
        return;
    const TArdwynMovie* script = stateMovie->GetDescription();
    if (skipButton && (skipButton->IsVisible(true) || (script && script->button_skip_action == 2)))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(skipButton), this,
                                    &CWorldObject::OnSkipButtonClick, false);
    if (skipToContinueButton)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED,
                                    reinterpret_cast<uintptr_t>(skipToContinueButton), this,
                                    &CWorldObject::OnSkipToContinueClick, false);
}

void CWorldObject::OnSkipButtonClick(uintptr_t, void* listener)
{
    static_cast<CWorldObject*>(listener)->StopStateMovie(true);
}

void CWorldObject::OnSkipToContinueClick(uintptr_t, void* listener)
{
    auto* object = static_cast<CWorldObject*>(listener);
    if (!object->stateMovie)
        return;
    object->stateMovie->SetSkip(true);
    object->stateMovie->AdvanceToNextStep(nullptr);
}

// --- Mode movie and video, click and cross animations ---

bool CWorldObject::StartModeMovie()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return false;
    if (!state->modeMovie)
    {
        state->modeMovie = g_MovieManager.CreateMovie(state->mode_param.c_str());
        if (state->modeMovie)
        {
            CLayeredMovie::Update(state->modeMovie, 0.0f);
            if (state->decorationMovie)
                state->decorationMovie->PauseSounds();
        }
    }
    if (state->modeMovie && state->modeMovie->IsFinished())
    {
        if (state->modeNumber == ACTION_MOVIE_PLAY && engParseInt<int>(state->mode_param2.c_str()) == 1)
            return true;
        CLayeredMovie::LoadLayers(state->modeMovie, false);
        CLayeredMovie::Update(state->modeMovie, 0.0f);
        if (state->decorationMovie)
            state->decorationMovie->PauseSounds();
    }
    return false;
}

void CWorldObject::StartModeVideo(bool loopVideo)
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    if (!state->modeVideo)
    {
        auto* video = new CAVIObject();
        if (!video->Open(state->mode_param))
        {
            delete video;
            return;
        }
        state->modeVideo = video;
    }
    state->modeVideo->SetLooping(loopVideo);
    state->modeVideo->Rewind();
    state->modeVideo->Play();
    state->modeVideo->Update(1.0f);
}

void CWorldObject::StartClickAnim()
{
    if (overlayAlpha != -1.0f)
        return;
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    if (!state->clickMovie)
        state->clickMovie = g_MovieManager.CreateMovie(state->click_anim.c_str());
    if (!state->clickMovie)
        return;
    overlayFade = 0;
    overlayAlpha = 255.0f;
    CLayeredMovie::LoadLayers(state->clickMovie, false);
}

void CWorldObject::StartCrossAnim()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    if (!state->crossMovie)
        state->crossMovie = g_MovieManager.CreateMovie(state->cross_anim.name.c_str());
    if (state->crossMovie)
        CLayeredMovie::LoadLayers(state->crossMovie, false);
}

void CWorldObject::ReleaseFinishedOverlayMovies()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    if (state->clickMovie && state->clickMovie->IsFinished())
    {
        g_MovieManager.ReleaseMovie(state->clickMovie);
        state->clickMovie = nullptr;
        overlayAlpha = -1.0f;
    }
    if (state->crossMovie && state->crossMovie->IsFinished())
    {
        g_MovieManager.ReleaseMovie(state->crossMovie);
        state->crossMovie = nullptr;
        overlayAlpha = -1.0f;
    }
}

// --- Specific dialogs ---

SpecificDialog* CWorldObject::FindSpecificDialog(const std::string& objectName)
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return nullptr;
    for (SpecificDialog& dialog : state->specific_dlg_list)
        if (dialog.name_object == objectName)
            return &dialog;
    if (state->specific_dlg.name_object == objectName)
        return &state->specific_dlg;
    return nullptr;
}

CBaseGui* CWorldObject::OpenSpecificDialog(const std::string& objectName)
{
    SpecificDialog* entry = FindSpecificDialog(objectName);
    std::string text = entry ? entry->path_dlg : GetFalseInventoryClickDialog();
    if (entry && !entry->runningMovie && !entry->movie.empty())
    {
        CLayeredMovie* movie = g_MovieManager.CreateMovie(entry->movie.c_str());
        if (movie)
        {
            CLayeredMovie::Update(movie, 0.0f);
            entry->runningMovie = movie;
            if (entry->movie_hide_nameObject)
                if (CWorldObject* named = g_WorldObjectRegistry.FindObjectByName(objectName))
                {
                    named->SetVisible(false);
                    if (TObjectField* field = g_WorldObjectRegistry.FindFieldOfObject(named))
                        if (field->m_OwnerGame && WorldObjectHost().IsFindObjectGame(field->m_OwnerGame))
                            WorldObjectHost().CancelPendingAction(field->m_OwnerGame);
                }
            if (!entry->path_dlg_after_movie.empty())
                g_ClickTextShown = true;
        }
    }
    if (!text.empty())
        g_ClickTextShown = true;
    else if (!g_ClickTextShown)
    {
        text = g_GameParams.wrong_dlg_object;
        if (!text.empty())
            g_ClickTextShown = true;
    }
    // The game link's hint popup does not report its control.
    if (!text.empty())
        GuiGameLink().ShowHintText(text);
    return nullptr;
}

// --- Per-frame media of the current state ---

void CWorldObject::UpdateStateMedia(TStateHidingObjDesc* state, float dt)
{
    if (state->decorationMovie)
    {
        CLayeredMovie::Update(state->decorationMovie, dt);
        if (state->decorationMovie->IsFinished())
        {
            g_MovieManager.ReleaseMovie(state->decorationMovie);
            state->decorationMovie = nullptr;
        }
    }
    if (state->modeMovie && !state->modeMovie->IsFinished())
    {
        CLayeredMovie::Update(state->modeMovie, dt);
        if (state->modeMovie->IsFinished() && state->decorationMovie)
            state->decorationMovie->ResumeSounds();
    }
    if (state->clickMovie)
    {
        CLayeredMovie::Update(state->clickMovie, dt);
        if (state->clickMovie->IsFinished())
            overlayAlpha = -1.0f;
    }
    if (state->crossMovie)
    {
        CLayeredMovie::Update(state->crossMovie, dt);
        if (state->crossMovie->IsFinished())
        {
            g_MovieManager.ReleaseMovie(state->crossMovie);
            state->crossMovie = nullptr;
        }
    }
    if (state->modeVideo)
        state->modeVideo->Update(dt);

    auto updateDialog = [dt](SpecificDialog& dialog) {
        auto* movie = static_cast<CLayeredMovie*>(dialog.runningMovie);
        if (!movie)
            return;
        CLayeredMovie::Update(movie, dt);
        if (!movie->IsFinished())
            return;
        dialog.StopMovie();
        if (!dialog.path_dlg_after_movie.empty())
            GuiGameLink().ShowHintText(dialog.path_dlg_after_movie);
    };
    updateDialog(state->specific_dlg);
    for (SpecificDialog& dialog : state->specific_dlg_list)
        updateDialog(dialog);

    UpdateStateParticles(state, dt);
}

void CWorldObject::UpdateStateParticles(TStateHidingObjDesc* state, float dt)
{
    if (state->particleEmitter == -1 && !state->particle.empty() && !IsBusy())
    {
        const bool allowed = !g_SavingDisabled || state->modeNumber == ACTION_CLICK ||
                             (state->modeNumber == -1 && state->cursor.empty());
        if (allowed)
        {
            const TParticleDecl* kind = g_ParticleManager.FindDeclaration(state->particle);
            if (kind && !IsStateParticleBlocked(state))
            {
                state->particleHideOnActiveHint = kind->hideOnActiveHint;
                state->particleEmitter = g_ParticleManager.CreateEmitter(state->particle.c_str());
                g_ParticleManager.StopEmitter(state->particleEmitter, true);
                particleWaitTimer = RandomFloatBetween(state->particle_wait_min_limit, state->particle_wait_max_limit);
            }
        }
    }
    if (state->particleEmitter != -1)
        RunParticleCycle(state->particleEmitter, enabled, particleWaitTimer, particleFireTimer,
                         state->particle_wait_min_limit, state->particle_wait_max_limit, state->particle_fire_min_limit,
                         state->particle_fire_max_limit, dt);
    for (TObjectParticles& entry : state->particles_array)
        if (entry.emitter != -1)
            RunParticleCycle(entry.emitter, enabled, entry.waitTimer, entry.fireTimer, entry.particle_wait_min_limit,
                             entry.particle_wait_max_limit, entry.particle_fire_min_limit,
                             entry.particle_fire_max_limit, dt);
    if (!state->particle_second_state.empty() && state->particleSecondStateEmitter == -1)
        state->particleSecondStateEmitter = g_ParticleManager.CreateEmitter(state->particle_second_state.c_str());
    if (state->particleSecondStateEmitter != -1 && g_ParticleManager.IsEmitterActive(state->particleSecondStateEmitter))
        g_ParticleManager.UpdateEmitter(dt, state->particleSecondStateEmitter);
}

bool CWorldObject::IsStateParticleBlocked(TStateHidingObjDesc* state)
{
    if (!state)
        return false;
    if (WorldObjectHost().MiniWindowGame() && !HasNamesakeInNewestField() &&
        g_ParticleManager.GetKindNeedLevel(state->particle.c_str()) < 2)
        return true;
    if (state->modeNumber == ACTION_SWAP_SPRITE_STATES && !firstSpriteShown)
        return true;
    return state->particleEmitter != -1 && !g_ParticleManager.FindDeclaration(state->particle);
}

bool CWorldObject::HasNamesakeInNewestField()
{
    IRunningGame* windowGame = WorldObjectHost().MiniWindowGame();
    TObjectField* field = g_WorldObjectRegistry.GetNewestField();
    if (!windowGame || !field || field->m_OwnerGame != windowGame)
        return false;
    const std::string name = GetName();
    for (CWorldObject* object : field->m_Objects)
        if (object && object->GetName() == name)
            return true;
    return false;
}

// --- Drawing ---

void CWorldObject::RenderStateEffects(engVector drawPos, const int* alphaIn)
{
    if (!desc || desc->states.empty())
        return;
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (state)
    {
        const int alpha = alphaIn ? *alphaIn : 255;
        const engVector screen = ToScreen(drawPos);
        const float movieScale = renderScale;
        bool stateDone = false;

        // 1-3. Cross, click and mode movies; a cross of type 1 and a mode movie end the state part.
        if (IsRunning(state->crossMovie))
        {
            state->crossMovie->SetAlphaCap(OverlayMovieAlpha(overlayAlpha, alpha));
            CLayeredMovie::Render(state->crossMovie, &screen, &movieScale);
            stateDone = state->cross_anim.type == 1;
        }
        if (!stateDone && IsRunning(state->clickMovie))
        {
            state->clickMovie->SetAlphaCap(OverlayMovieAlpha(overlayAlpha, alpha));
            CLayeredMovie::Render(state->clickMovie, &screen, &movieScale);
        }
        if (!stateDone && IsRunning(state->modeMovie))
        {
            int modeAlpha = alpha;
            if (overlayAlpha != -1.0f)
                modeAlpha = std::min(modeAlpha, 255 - static_cast<int>(overlayAlpha));
            state->modeMovie->SetAlphaCap(modeAlpha);
            CLayeredMovie::Render(state->modeMovie, &screen, &movieScale);
            stateDone = true;
        }

        if (!stateDone)
        {
            // 4. The state particle, destroyed while blocked (Update makes it again).
            if (state->particleEmitter != -1 && IsStateParticleBlocked(state))
                g_ParticleManager.DestroyEmitter(&state->particleEmitter);
            if (state->particleEmitter != -1 && removePhase != 1)
            {
                const int needLevel = g_ParticleManager.GetKindNeedLevel(state->particle.c_str());
                IGuiGameLink& link = GuiGameLink();
                CBaseGui* hintSplash = link.FindGameGui("hint_splash");
                CBaseGui* dialogsObj = link.FindGameGui("dialog_dialogs_obj");
                CBaseGui* dialogs = link.FindGameGui("dialog_dialogs");
                const bool hidden = (hintSplash && hintSplash->IsVisible(true) && state->particleHideOnActiveHint) ||
                                    (dialogsObj && dialogsObj->IsEnabled() && needLevel < 2) ||
                                    (dialogs && dialogs->IsEnabled() && needLevel <= 1);
                if (!hidden)
                    DrawEmitter(state->particleEmitter, drawPos + state->particle_pos * renderScale, renderScale,
                                &alpha);
            }
            // 5. The further particles, made here on first draw.
            for (TObjectParticles& entry : state->particles_array)
            {
                if (entry.emitter == -1)
                {
                    entry.emitter = g_ParticleManager.CreateEmitter(entry.particle.c_str());
                    g_ParticleManager.StopEmitter(entry.emitter, true);
                    entry.waitTimer = RandomFloatBetween(entry.particle_wait_min_limit, entry.particle_wait_max_limit);
                }
                else
                    DrawEmitter(entry.emitter, drawPos + entry.particle_pos * renderScale, renderScale, &alpha);
            }
            // 6-7. The second-sprite particle and the transition particle.
            if (state->particleSecondStateEmitter != -1 &&
                g_ParticleManager.IsEmitterActive(state->particleSecondStateEmitter))
                DrawEmitter(state->particleSecondStateEmitter,
                            drawPos + state->particle_second_state_pos * renderScale, renderScale, &alpha);
            if (transParticle != -1)
                DrawEmitter(transParticle, drawPos + transParticleOffset * renderScale, renderScale, &alpha);

            // 8. The decoration movie, unless a specific-dialog movie runs; then those movies.
            if (!state->decorationMovie && !state->movie.empty())
            {
                state->decorationMovie = g_MovieManager.CreateMovie(state->movie.c_str());
                if (state->decorationMovie)
                    CLayeredMovie::Update(state->decorationMovie, 0.0f);
            }
            bool dialogMovie = state->specific_dlg.runningMovie != nullptr;
            for (const SpecificDialog& dialog : state->specific_dlg_list)
                dialogMovie = dialogMovie || dialog.runningMovie != nullptr;
            if (state->decorationMovie && !dialogMovie)
            {
                state->decorationMovie->SetAlphaCap(alpha);
                CLayeredMovie::Render(state->decorationMovie, &screen, nullptr);
            }
            auto renderDialog = [&screen](const SpecificDialog& dialog) {
                if (dialog.runningMovie)
                    CLayeredMovie::Render(static_cast<CLayeredMovie*>(dialog.runningMovie), &screen, nullptr);
            };
            renderDialog(state->specific_dlg);
            for (const SpecificDialog& dialog : state->specific_dlg_list)
                renderDialog(dialog);
        }
    }

    // The object's own media.
    const engVector screen = ToScreen(drawPos);
    const float movieScale = renderScale;
    if (stateMovie)
        CLayeredMovie::Render(stateMovie, &screen, &movieScale);
    if (stateVideo)
        stateVideo->Render(255);
    if (state && state->modeVideo)
    {
        const engVector at = screen + state->mode_delta;
        state->modeVideo->SetPosition(at.x, at.y);
        state->modeVideo->Render(255);
    }
    if (stateMovie)
    {
        IWorldObjectHost& host = WorldObjectHost();
        host.ResetZoomTransform();
        for (CBaseGui* button : {skipButton, skipToContinueButton})
            if (button && button->IsVisible(true))
                button->Render();
        host.ApplyZoomTransform();
    }
    for (TAttachedMovie* attached : attachedMovies)
        attached->Render(&screen, 0);
}
