/*
 * Runs a dialog from its layout keys to its closing events. Init reads the keys, creates the
 * blackout sprite and the emitters and subscribes to the OK and Cancel children. OpenDialog and
 * CloseNow choose a state and start values; Update then moves scalePercent and effectAlpha and
 * ends in Opened or CloseImmediately, while Render turns the two values into scale, alpha and a
 * shifted position. A close without an effect reaches CloseImmediately straight from CloseNow. The
 * flag soundsSwitched pairs the music and sound changes of OpenDialog with their undoing in
 * CloseImmediately.
 */
#include "gui/CXDialog.h"

#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "gui/CButton.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "platform/SaturateCast.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace
{
TDialogHooks s_Hooks;

void SetCursor(int index)
{
    if (s_Hooks.setCursor)
        s_Hooks.setCursor(index);
}

bool SceneReady()
{
    return !s_Hooks.sceneReady || s_Hooks.sceneReady();
}

void ObjectEvent(int kind, const std::string& name)
{
    if (s_Hooks.objectEvent)
        s_Hooks.objectEvent(kind, name);
}

int ParamInt(const CBaseGui& control, const char* key)
{
    return engLeadingInt(control.GetParam(key));
}

float ParamFloat(const CBaseGui& control, const char* key)
{
    return engLeadingFloat(control.GetParam(key));
}

bool Present(const CBaseGui& control, const char* key)
{
    // ParamInt alone cannot tell a missing key from a parsed value, so Init asks here before it
    // overwrites a default such as the -1 of okId.
    return control.params.count(key) != 0;
}

// The names of a ";" list, empty entries skipped.
std::vector<std::string> SplitNames(const std::string& list)
{
    // Names are not trimmed: "a;;b; c" gives "a", "b" and " c".
    std::vector<std::string> names;
    std::stringstream in(list);
    std::string name;
    while (std::getline(in, name, ';'))
        if (!name.empty())
            names.push_back(name);
    return names;
}

void OnOkClickedEvent(uintptr_t, void* listener)
{
    // The void pointer was made from a CBaseGui pointer when subscribing, so it must go back
    // through that same type before the downcast.
    static_cast<CXDialog*>(static_cast<CBaseGui*>(listener))->OnOkClicked();
}

void OnCancelClickedEvent(uintptr_t, void* listener)
{
    static_cast<CXDialog*>(static_cast<CBaseGui*>(listener))->OnCancelClicked();
}

// Every visible control of the screen, at any depth, hidden and shown again.
void ReshowVisible(CInterface* screen)
{
    if (!screen)
        return;
    // A hidden control is skipped together with everything below it, so nothing that was hidden on
    // purpose is revealed by the second SetVisible.
    for (CBaseGui* control : screen->controls)
        if (control && control->IsVisible())
        {
            control->SetVisible(false);
            control->SetVisible(true);
            ReshowVisible(control->GetChildInterface());
        }
}

float DesignSize(float value, float fallback)
{
    return value > 0.0f ? value : fallback;
}

// The dialogs whose closing plays no shared close sound.
bool ClosesSilently(const std::string& name)
{
    // The whole name must match. Only the shared sound is left out; a dialog's own closeSound
    // still plays in CloseImmediately.
    static const char* const kNames[] = {"global_map_dialog", "global_map_dialog_locations", "hint_splash",
                                         "dialog_dialogs_obj", "dialog_dialogs"};
    for (const char* silent : kNames)
        if (name == silent)
            return true;
    return false;
}
} // namespace

void CXDialog::SetHooks(const TDialogHooks& hooks)
{
    s_Hooks = hooks;
}

CXDialog::CXDialog()
{
    blackoutAlpha = SaturateCast<int>(g_GameParams.black_alpha_frames);
}

CXDialog::CXDialog(const CXDialog& other)
    : CBaseGui(other), state(other.state), savedState(other.savedState), okId(other.okId),
      cancelId(other.cancelId), fadeToBlackscreen(other.fadeToBlackscreen), openEffect(other.openEffect),
      openAlphaOnly(other.openAlphaOnly), openOversize(other.openOversize), closeEffect(other.closeEffect),
      closeAlphaOnly(other.closeAlphaOnly), scalePercent(other.scalePercent), effectAlpha(other.effectAlpha),
      zoomOrigin(other.zoomOrigin), closeResult(other.closeResult), lastPosition(other.lastPosition),
      emitterAlpha(other.emitterAlpha), emitterTimer(other.emitterTimer), emitterRunTime(other.emitterRunTime),
      particleOffset(other.particleOffset), closeOnClick(other.closeOnClick),
      closeOnClickCursor(other.closeOnClickCursor), mouseOver(other.mouseOver), dataFile(other.dataFile),
      openSound(other.openSound), closeSound(other.closeSound), backMusic(other.backMusic),
      previousMusic(other.previousMusic), pauseSounds(other.pauseSounds), playSounds(other.playSounds),
      blackoutDrawn(other.blackoutDrawn), blackoutAlpha(other.blackoutAlpha),
      pauseBeforeClosing(other.pauseBeforeClosing), pausedResult(other.pausedResult),
      particleKind(other.particleKind)
{
    // Each destructor deletes its own sprite, so sharing the pointer would delete it twice.
    if (other.blackoutSprite)
        blackoutSprite = new CSprite(*other.blackoutSprite);
    // Only the number of emitters is taken over. The handles stay with the source, whose
    // destructor destroys them. Likewise soundsSwitched stays false, so that closing the copy does
    // not undo the source's sounds.
    for (size_t i = 0; i < other.emitters.size(); ++i)
    {
        const int handle = g_ParticleManager.CreateEmitter(particleKind.c_str());
        if (handle != -1)
            emitters.push_back(handle);
    }
    if (other.arrowAnimation != -1)
    {
        arrowAnimation = g_AnimationManager.Create("translate_arrow");
        g_AnimationManager.Play(arrowAnimation, true, false, false);
    }
}

CXDialog::~CXDialog()
{
    // The subscriptions, the modal list and the focus refer to this dialog by plain pointer, so
    // each must let go of it before the memory is freed. The cast gives the same pointer that Init
    // subscribed with.
    g_EventDispatcher.RemoveListener(static_cast<CBaseGui*>(this));
    for (int& handle : emitters)
        g_ParticleManager.DestroyEmitter(&handle);
    emitters.clear();
    delete blackoutSprite;
    blackoutSprite = nullptr;
    g_AnimationManager.Destroy(&arrowAnimation, false);
    // A dialog that was never registered (or outlives its screen) leaves no dangling entry.
    g_ModalDialogs.remove(this);
    if (g_GuiManager.focusedControl == this)
        g_GuiManager.SetFocusedControl(nullptr);
}

CGuiManager& CXDialog::Manager()
{
    return manager ? *manager : g_GuiManager;
}

void CXDialog::Init()
{
    CBaseGui::Init();
    if (!blackoutSprite)
    {
        blackoutSprite = new CSprite(nullptr, 0.0f, 0.0f, DesignSize(g_GameParams.DesignWidth, 1024.0f),
                                     DesignSize(g_GameParams.DesignHeight, 768.0f));
        blackoutSprite->SetVertexColor(0);
    }
    // Set before the modal check further down, which relies on it. Such a dialog has not run
    // OpenDialog, so no opening effect, open event or sound switch has taken place.
    if (IsVisible() && IsEnabled())
        state = kOpen;

    if (Present(*this, "ok_id"))
        okId = ParamInt(*this, "ok_id");
    if (Present(*this, "cancel_id"))
        cancelId = ParamInt(*this, "cancel_id");
    void* listener = static_cast<CBaseGui*>(this);
    if (okId != -1)
        if (CBaseGui* ok = GetChildById(okId))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(ok), listener,
                                        OnOkClickedEvent, true);
    if (cancelId != -1)
        if (CBaseGui* cancel = GetChildById(cancelId))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(cancel),
                                        listener, OnCancelClickedEvent, true);

    openEffect = ParamInt(*this, "effect_active");
    openAlphaOnly = ParamInt(*this, "effect_active_only_alpha") != 0;
    openOversize = ParamInt(*this, "effect_active_oversize_scale") != 0;
    closeEffect = ParamInt(*this, "effect_deactive");
    closeAlphaOnly = ParamInt(*this, "effect_deactive_only_alpha") != 0;
    particleKind = GetParam("particle");
    // At least one, so a layout that names a particle kind with a density of 0 still gets an
    // emitter.
    const int density = std::max(1, ParamInt(*this, "density_particle"));
    if (!particleKind.empty())
        for (int i = 0; i < density; ++i)
        {
            // Handles start at 0; only -1 means none.
            const int handle = g_ParticleManager.CreateEmitter(particleKind.c_str());
            if (handle != -1)
                emitters.push_back(handle);
        }

    if (state == kOpen)
        Manager().PushModal(this);
    lastPosition = pos;

    emitterRunTime = ParamFloat(*this, "effect_active");
    particleOffset = engVector(ParamFloat(*this, "particle_delta_x"), ParamFloat(*this, "particle_delta_y"));
    // Any non-empty value switches this on, even "0"; the effect flags above need a non-zero
    // number.
    closeOnClick = !GetParam("close_on_click").empty();
    if (closeOnClick && !GetParam("close_on_click_cursor_anim").empty())
    {
        closeOnClickCursor = true;
        if (arrowAnimation == -1)
        {
            arrowAnimation = g_AnimationManager.Create("translate_arrow");
            g_AnimationManager.Play(arrowAnimation, true, false, false);
        }
    }
    dataFile = GetParam("data_file");
    if (Present(*this, "render_priority"))
        SetRenderPriority(ParamInt(*this, "render_priority"));
    if (Present(*this, "render_over_scene"))
        SetRenderOverScene(ParamInt(*this, "render_over_scene") == 1);
    openSound = GetParam("sound_open");
    closeSound = GetParam("sound_close");
    backMusic = GetParam("back_music");
    pauseSounds = GetParam("pause_sounds");
    playSounds = GetParam("play_sounds");
    if (Present(*this, "fade_to_blackscreen"))
        fadeToBlackscreen = ParamInt(*this, "fade_to_blackscreen") != 0;
    if (Present(*this, "render_before_black_blender"))
        SetRenderBeforeBlackBlender(ParamInt(*this, "render_before_black_blender") != 0);
    if (Present(*this, "blackout"))
        blackoutAlpha = ParamInt(*this, "blackout");
    if (Present(*this, "render"))
        renderChild = FindChild(GetParam("render"));
}

void CXDialog::OpenDialog()
{
    if (g_ModalDialogs.size() == 1 && g_ModalDialogs.front()->name == "subsublocation_dlg")
        return;
    // Runs before the state check, so the cursor is reset even when the dialog is already open.
    SetCursor(0);
    // A dialog in its closing pause is refused too, and the pending close still happens.
    if (state != kClosing && state != kClosed)
        return;
    Manager().PushModal(this);
    // The pair -1, -1 marks an unset origin. Effect 2 fills it below; otherwise CloseNow takes the
    // mouse position when a scaled close starts. A dialog that both opens and closes with effect 2
    // therefore shrinks back to where it grew from.
    zoomOrigin = engVector(-1.0f, -1.0f);
    switch (openEffect)
    {
    case 0:
        effectAlpha = openAlphaOnly ? 0.0f : 255.0f;
        scalePercent = 100.0f;
        state = kOpening;
        break;
    case 1:
    case 2:
        scalePercent = 0.01f;
        if (!openAlphaOnly)
            effectAlpha = 255.0f;
        if (openEffect == 2)
            GetDesignMouse(&zoomOrigin.x, &zoomOrigin.y);
        state = kOpening;
        break;
    default:
        break;
    }
    emitterAlpha = 0.0f;
    if (CInterface* screen = GetChildInterface())
    {
        ReshowVisible(screen);
        for (CBaseGui* child : screen->controls)
            if (child)
                child->FillContent(0);
    }
    if (s_Hooks.dialogOpened)
        s_Hooks.dialogOpened(uniqueName);
    emitterTimer = emitterRunTime;
    if (UsesOpenSound() && SceneReady())
        g_SoundManager.Play("splash_apear", false);
    SendEvent(GUI_EVENT_DIALOG_OPENED);
    ObjectEvent(9, name);
    if (!openSound.empty())
        g_SoundManager.Play(openSound, false);
    // Reopened while a close effect still ran: the switch is still in effect.
    if (soundsSwitched)
        return;
    // Set once for each pair of open and close. Running the switch twice would record the dialog's
    // own music as previousMusic, and the close would then bring back the wrong track.
    soundsSwitched = true;
    if (!backMusic.empty())
    {
        previousMusic = g_SoundManager.GetChannelSoundName(g_SoundManager.GetMusicChannel());
        g_SoundManager.PlayMusic(backMusic, 0.0f, true, false);
    }
    for (const std::string& sound : SplitNames(pauseSounds))
        g_SoundManager.PauseSound(sound);
    for (const std::string& sound : SplitNames(playSounds))
        playedChannels.push_back(g_SoundManager.PlayWithVolume(sound, true, -1, true));
}

bool CXDialog::OpenWithText(const std::string&)
{
    OpenDialog();
    return true;
}

void CXDialog::CloseNow(int result)
{
    // Both must be off for the dialog to count as closed already; one that is merely disabled
    // still closes.
    if ((!IsVisible() && !IsEnabled()) || state == kPauseBeforeClose)
        return;
    if (pauseBeforeClosing > 0.0f)
    {
        // The state is saved so that the close after the pause resumes from it; Update calls this
        // method again with pausedResult.
        savedState = state;
        state = kPauseBeforeClose;
        pausedResult = result;
        return;
    }
    // With a close effect FinishClose runs many frames later and picks the result event from this.
    closeResult = result != 0;
    switch (closeEffect)
    {
    case 0:
        if (closeAlphaOnly)
        {
            state = kClosing;
            return;
        }
        state = kClosed;
        CloseImmediately();
        return;
    case 1:
    case 2:
        state = kClosing;
        if (zoomOrigin.x == -1.0f && zoomOrigin.y == -1.0f)
            GetDesignMouse(&zoomOrigin.x, &zoomOrigin.y);
        return;
    default:
        CloseImmediately();
        return;
    }
}

void CXDialog::CloseDialog(int result, bool usePause)
{
    // CloseNow tests the same, but here it keeps a second call during the pause from setting
    // pauseBeforeClosing back to its full length.
    if ((!IsVisible() && !IsEnabled()) || state == kPauseBeforeClose)
        return;
    if (usePause)
    {
        const std::string pause = GetParam("pause_before_closing");
        if (!pause.empty())
            pauseBeforeClosing = engLeadingFloat(pause);
    }
    CloseNow(result);
}

void CXDialog::CloseImmediately()
{
    if (CInterface* screen = GetChildInterface())
        for (CBaseGui* child : screen->controls)
            if (child)
                child->ClearContent(0);
    FinishClose();
    if (!closeSound.empty())
        g_SoundManager.Play(closeSound, false);
    // A dialog that the layout left open has not run the switch in OpenDialog, so there is nothing
    // to undo.
    if (!soundsSwitched)
        return;
    soundsSwitched = false;
    if (!backMusic.empty())
        g_SoundManager.PlayMusic(previousMusic, 0.0f, true, false);
    for (const std::string& sound : SplitNames(pauseSounds))
        g_SoundManager.ResumeSound(sound);
    for (int channel : playedChannels)
        g_SoundManager.Stop(static_cast<uint32_t>(channel));
    playedChannels.clear();
}

void CXDialog::FinishClose()
{
    // The dialog is off the list and kClosed before the first event, so a listener sees it as
    // closed. The dialog's own closeSound and the return of the music follow only after the
    // events.
    Manager().RemoveModal(this);
    emitterAlpha = 0.0f;
    state = kClosed;
    SendEvent(closeResult ? GUI_EVENT_CLOSED_WITH_RESULT : GUI_EVENT_CLOSED_WITHOUT_RESULT);
    if (s_Hooks.dialogClosed)
        s_Hooks.dialogClosed(uniqueName);
    if (!ClosesSilently(name))
        g_SoundManager.Play("splash_disapear", false);
    SendEvent(GUI_EVENT_CLOSED);
    ObjectEvent(10, name);
}

void CXDialog::OnOkClicked()
{
    // Of the two buttons only OK honours the pause; Cancel calls CloseNow directly, without
    // reading this parameter.
    if (!GetParam("pause_before_closing").empty())
        CloseDialog(1, true);
    else
        CloseNow(1);
}

void CXDialog::OnCancelClicked()
{
    CloseNow(0);
}

namespace
{
bool EditsText(CBaseGui* control)
{
    if (auto* field = dynamic_cast<CEditField*>(control); field && field->IsEditing())
        return true;
    if (CInterface* children = control->GetChildInterface())
        for (CBaseGui* child : children->controls)
            if (child && EditsText(child))
                return true;
    return false;
}
} // namespace

CButton* CXDialog::ConfirmButton()
{
    // The names are tried only when okId yields no child. A found child that is hidden, disabled
    // or no CButton gives null rather than moving on to the next name.
    CBaseGui* found = okId != -1 ? GetChildById(okId) : nullptr;
    for (const char* name : {"button_ok", "button_close"})
        if (!found)
            found = FindChild(name);
    auto* button = dynamic_cast<CButton*>(found);
    return button && button->IsVisible(true) && button->IsEnabled() ? button : nullptr;
}

void CXDialog::OnCharTyped(int character)
{
    // Tested before the base handles the character, because a field that ends its editing on Enter
    // would no longer show it afterwards. Other characters leave the flag alone.
    if (character == '\r')
        enterTyped = EditsText(this);
    CBaseGui::OnCharTyped(character);
}

bool CXDialog::ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report)
{
    if (question != "dialog")
        return CBaseGui::ReportForTests(question, argument, report);
    report.state = state;
    return true;
}

void CXDialog::OnKeyPressed(int key)
{
    CBaseGui::OnKeyPressed(key);
    // Taken and cleared for every key, so one typed Enter blocks at most one key press. This
    // relies on OnCharTyped coming before OnKeyPressed for the same Enter.
    const bool typed = enterTyped;
    enterTyped = false;
    if (key != VK_RETURN || typed || state != kOpen || !IsFullyOpen() || EditsText(this))
        return;
    EngineRef engine;
    // Alt+Enter presses no button. Without an engine the Alt key cannot be tested and Enter goes
    // through.
    if (engine && engine->Input_IsKeyHeld(VK_MENU))
        return;
    if (CButton* button = ConfirmButton())
        button->Click();
}

bool CXDialog::IsFullyOpen() const
{
    // The comparisons are exact, so they hold only once a move has landed on its target. An
    // oversize dialog at 120 is kOpen but not fully open until Update has brought it back to 100.
    return IsVisible() && effectAlpha == 255.0f && scalePercent == 100.0f;
}

void CXDialog::Opened()
{
    state = kOpen;
    emitterTimer = emitterRunTime;
    for (int handle : emitters)
        g_ParticleManager.StartEmitter(handle);
}

void CXDialog::Update(float dt)
{
    blackoutDrawn = false;
    CBaseGui::Update(dt);
    const float speed = g_GameParams.coeff_speed_dialog_open;
    switch (state)
    {
    case kOpening:
    {
        // The opening advances by the engine timer's step, the other phases by dt; without an
        // engine the step stays 0.
        float step = 0.0f;
        {
            EngineRef engine;
            if (engine)
                step = engine->Timer_GetStep(1);
        }
        if (openEffect == 1 || openEffect == 2)
        {
            // An oversize opening overshoots to 120 and settles back to 100 in kOpen.
            const float target = openOversize ? 120.0f : 100.0f;
            const bool moving = MoveValueTowardWithStep(scalePercent, target, speed, step);
            // Measured against the target, so alpha is full when the scale arrives: at 60 of 120
            // it is 50 percent, or 127.5.
            if (openAlphaOnly)
                effectAlpha = scalePercent * 100.0f / target * 255.0f / 100.0f;
            if (!moving)
                Opened();
        }
        else if (openEffect == 0)
        {
            // The speed is in scale percent, so the factor 255 / 100 makes a fade over 255 last as
            // long as a scaling over 100. Without openAlphaOnly the dialog is open on the first
            // Update.
            if (!openAlphaOnly || !MoveValueTowardWithStep(effectAlpha, 255.0f, speed * 255.0f / 100.0f, step))
                Opened();
        }
        break;
    }
    case kOpen:
        if (openOversize && scalePercent != 100.0f)
            MoveValueTowardWithStep(scalePercent, 100.0f, speed, dt);
        break;
    case kClosing:
        if (closeEffect == 1 || closeEffect == 2)
        {
            const bool moving = MoveValueTowardWithStep(scalePercent, 0.1f, speed, dt);
            if (moving && closeAlphaOnly)
                effectAlpha = scalePercent * 255.0f / 100.0f;
            if (!moving)
                CloseImmediately();
        }
        else if (closeEffect == 0)
        {
            if (!closeAlphaOnly || !MoveValueTowardWithStep(effectAlpha, 0.0f, speed * 255.0f / 100.0f, dt))
                CloseImmediately();
        }
        break;
    case kPauseBeforeClose:
        pauseBeforeClosing -= dt;
        if (pauseBeforeClosing <= 0.0f)
        {
            // Zeroed before the call, or CloseNow would start another pause. The state is put back
            // first as well, since CloseNow ignores a dialog in kPauseBeforeClose.
            pauseBeforeClosing = 0.0f;
            state = savedState;
            savedState = kPauseBeforeClose;
            CloseNow(pausedResult);
        }
        break;
    default:
        break;
    }
}

void CXDialog::UpdateInput(float dt)
{
    float mx = 0.0f, my = 0.0f;
    GetDesignMouse(&mx, &my);
    bool pressed = false;
    {
        EngineRef engine;
        pressed = engine && engine->Input_WasKeyPressed(VK_LBUTTON);
    }
    if (pressed)
    {
        if (HitTestRect(mx, my))
        {
            Manager().SetFocusedControl(this);
        }
        else if (closeOnClick)
        {
            const bool over = IsMouseOver(false);
            if (!over && closeOnClickCursor)
                g_AnimationManager.Update(arrowAnimation, dt);
            // A close by clicking outside counts as result 1, the same as OK, and is refused until
            // the opening effect has finished.
            if (IsFullyOpen() && !over)
                CloseNow(1);
        }
    }
    CBaseGui::UpdateInput(dt);
    // Only the close-on-click arrow reads it; the mask test would load the dialog's picture
    // (every hidden dialog is updated once when its screen loads).
    mouseOver = closeOnClickCursor && IsMouseOver(false);
    for (int handle : emitters)
        g_ParticleManager.UpdateEmitter(dt, handle);
    MoveValueTowardWithStep(emitterAlpha, 255.0f, 500.0f, dt);
    lastPosition = pos;
    emitterTimer -= dt;
    if (emitterTimer <= 0.0f)
        for (int handle : emitters)
            g_ParticleManager.StopEmitter(handle, false);
}

void CXDialog::RenderBlackout()
{
    if (!blackoutSprite || blackoutAlpha == 0 || blackoutDrawn)
        return;
    blackoutDrawn = true;
    const float s = scalePercent / 100.0f;
    // A dialog at full alpha and scale 50 with a blackoutAlpha of 128 gives 64, so the screen
    // darkens along with the effect.
    const float strength = effectAlpha / 255.0f * s * static_cast<float>(blackoutAlpha);
    // A layout value beyond 0..255 still gives a valid alpha byte.
    const int a = SaturateCast<int>(std::clamp(strength, 0.0f, 255.0f));
    if (a == 0)
        return;
    const uint32_t color = static_cast<uint32_t>(a) << 24;
    DrawSpriteTinted(blackoutSprite, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, color);
}

void CXDialog::Render()
{
    const float s = scalePercent / 100.0f;
    SetScale(s);
    SetAlpha(SaturateCast<int>(effectAlpha));
    int code = 0;
    if (state == kOpening || state == kOpen)
        code = openEffect;
    else if (state == kClosing || state == kClosed)
        code = closeEffect;
    // The shift is for this drawing only; left in pos it would add up frame after frame.
    const engVector saved = pos;
    if (code == 0 || code == 1)
    {
        // Keeps the centre in place: a width of 400 at scale 50 moves x right by 100.
        pos.x += (1.0f - s) * static_cast<float>(width) * 0.5f;
        pos.y += (1.0f - s) * static_cast<float>(height) * 0.5f;
    }
    else if (code == 2)
    {
        // Slides between the origin and the dialog's place: with the origin at 500, x at 100 and
        // scale 50 the dialog is drawn at 300, and at scale 100 it is drawn at 100.
        pos.x = zoomOrigin.x - s * (zoomOrigin.x - pos.x);
        pos.y = zoomOrigin.y - s * (zoomOrigin.y - pos.y);
    }
    RenderBlackout();
    CBaseGui::Render();
    pos = saved;

    engVector anchor;
    if (CInterface* screen = GetChildInterface())
    {
        anchor = screen->offset;
        for (CBaseGui* child : screen->controls)
            if (child && child->type == 0)
            {
                anchor = anchor + child->pos;
                break;
            }
    }
    for (int handle : emitters)
    {
        // Uses the unshifted position kept by UpdateInput, so the particles stay at the full-size
        // place while the dialog zooms.
        g_ParticleManager.SetEmitterPosition(handle, lastPosition + anchor + particleOffset, true);
        g_ParticleManager.RenderEmitter(handle, nullptr, false);
    }
    if (closeOnClickCursor && arrowAnimation != -1 && !mouseOver)
    {
        SetCursor(-1);
        float mx = 0.0f, my = 0.0f;
        GetDesignMouse(&mx, &my);
        const int opaque = 255;
        g_AnimationManager.Render(arrowAnimation, mx, my, 3.1415927f, nullptr, &opaque);
    }
}

void CXDialog::GetContentRect(TDialogRect* out)
{
    CInterface* screen = GetChildInterface();
    if (!out || !screen)
        return;
    for (CBaseGui* child : screen->controls)
        if (child && child->type == 0)
        {
            // Relative to the child screen: neither the dialog's position nor the screen's offset
            // is added.
            out->x = SaturateCast<int>(child->pos.x);
            out->y = SaturateCast<int>(child->pos.y);
            out->width = child->width;
            out->height = child->height;
            return;
        }
}

bool CXDialog::ContainsPoint(const engVector* point)
{
    CInterface* screen = GetChildInterface();
    if (!point || !screen)
        return false;
    // Checked separately, because GetContentRect leaves the rectangle at zero size without a
    // background, and the inclusive test below would then still match the dialog's corner point.
    bool found = false;
    for (CBaseGui* child : screen->controls)
        if (child && child->type == 0)
            found = true;
    if (!found)
        return false;
    TDialogRect rect;
    GetContentRect(&rect);
    // The 64-bit sums cannot overflow, even when a huge position was saturated to the int limit.
    // With left at 100 and a width of 200, both 100 and 300 are inside.
    const int64_t left = SaturateCast<int>(pos.x + screen->offset.x);
    const int64_t top = SaturateCast<int>(pos.y + screen->offset.y);
    const int64_t px = SaturateCast<int>(point->x);
    const int64_t py = SaturateCast<int>(point->y);
    return left <= px && px <= left + rect.width && top <= py && py <= top + rect.height;
}

void CXDialog::CloneDialog(const char* newName, CXDialog** out)
{
    if (!out)
        return;
    if (!*out)
    {
        *out = new CXDialog(*this);
        (*out)->name = newName ? newName : "";
    }
    // Done in both cases: a dialog passed in may hold a blackout sprite of its own, which would
    // leak if it were simply overwritten.
    delete (*out)->blackoutSprite;
    (*out)->blackoutSprite = blackoutSprite ? new CSprite(*blackoutSprite) : nullptr;
    // Without a child screen the base would replace the copy with a second one.
    if (GetChildInterface())
    {
        CBaseGui* copy = *out;
        CloneControl(newName ? newName : "", copy);
    }
}
