// The difficulty, the pause dialogs, the hint charge and the background sounds of play.
#include "flow/CPlaySettings.h"

#include "flow/CGameHud.h"
#include "flow/ChoiceControls.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "media/CAnimationManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "shell/CSoundManager.h"
#include "engine/EngineRef.h"

#include <algorithm>

namespace
{
void CloseDialog(CBaseGui* control, int result)
{
    // The cast gives null for a null control as well as for one that is no CXDialog, so callers
    // can pass a lookup result on without testing it.
    if (auto* dialog = dynamic_cast<CXDialog*>(control))
        dialog->CloseNow(result);
}

CBaseGui* ScreenControl(const char* name)
{
    return g_GuiManager.FindControl(g_GuiManager.currentScreen, name);
}

// A new recharge animation of the hint button replaces the old one, which is destroyed; its
// frame position and running flag carry over.
void ReplaceHintAnimation(const char* name)
{
    // The instance pointers are fetched only once Create has run, and the old state is copied
    // before Destroy takes that instance away.
    const int created = g_AnimationManager.Create(name);
    TAnimInstance* fresh = g_AnimationManager.GetInstance(created);
    TAnimInstance* old = g_AnimationManager.GetInstance(g_HintAnimation);
    if (fresh && old && fresh->state && old->state)
    {
        // The new animation may have fewer parts than the old one, so the part is limited to its
        // last: old part 3 against 2 new parts gives min(3, 2 - 1) = 1.
        fresh->state->part = std::min(old->state->part, static_cast<int>(fresh->declaration->parts.size()) - 1);
        fresh->state->frame = old->state->frame;
        fresh->state->time = old->state->time;
        fresh->state->playing = old->state->playing;
    }
    // Destroy works on g_HintAnimation itself, so the new id is stored afterwards; stored first,
    // the new animation would be the one destroyed.
    g_AnimationManager.Destroy(&g_HintAnimation, false);
    g_HintAnimation = created;
}

void CloseDialog(const char* name, int result)
{
    CloseDialog(CGameHud::FindGameGui(name), result);
}

bool IsShownControl(CBaseGui* control)
{
    return control && control->IsVisible(false);
}

CXDialog* AsDialog(CBaseGui* control)
{
    return dynamic_cast<CXDialog*>(control);
}

// Repeats the test of IsCheckStyleControl. The two must agree, or the custom button would select
// while its neighbours apply at once, or the reverse.
bool IsPressStyle(CBaseGui* control)
{
    if (dynamic_cast<CCheckBox*>(control))
        return true;
    auto* button = dynamic_cast<CButton*>(control);
    return button && button->GetParam("subsubtype") == "pressed";
}

// Unlike CheckChoiceControl this can also clear a control, which OpenDifficultyChoice needs to
// unmark the choices not picked.
void SetChoiceChecked(CBaseGui* control, bool checked)
{
    if (auto* box = dynamic_cast<CCheckBox*>(control))
        box->SetChecked(checked);
    else if (auto* button = dynamic_cast<CButton*>(control))
        button->SetState(checked ? CButton::Press : CButton::Normal);
}
} // namespace

void CPlaySettings::CopyDifficultyFromProfile()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    // The dialogs work on these copies, so a choice can change there without touching the profile
    // until SetDifficulty runs.
    const TProfileSettings& s = profile->m_Settings;
    m_OfferedDifficulty = s.difficulty;
    m_CustomDifficulty = CCustomDifficultyDialog::FromSettings(s);
}

float CPlaySettings::FullHintCharge()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // With hint_charge_time 30 and first_hint_charge_time 10, difficulty 0 gives 30 + 10 = 40, and
    // difficulty 1, which doubles the recharge time, gives 60 + 10 = 70.
    const float recharge = profile ? profile->m_Settings.hint_recharge_time : g_GameParams.hint_charge_time;
    return recharge + g_GameParams.first_hint_charge_time;
}

void CPlaySettings::SetDifficulty(int difficulty)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    // Has to come before the settings change, because FullHintCharge reads the recharge time still
    // in force. If the full charge goes from 40 to 70, a charge of 40 counts as full here but
    // would fall short after the switch below.
    if (g_HintCharge >= FullHintCharge())
        g_HintCharge = 1000.0f;
    TProfileSettings& s = profile->m_Settings;
    s.difficulty = difficulty;
    const float charge = g_GameParams.hint_charge_time;
    switch (difficulty)
    {
    case 0:
        s.sparkles_on_active_areas = s.sparkles_on_hidden_objects = true;
        s.hints_on = s.skip_puzzle = true;
        s.hint_recharge_time = charge;
        s.task_indication = s.map_hint = true;
        ReplaceHintAnimation("hint_anim");
        break;
    case 1:
        s.sparkles_on_active_areas = s.sparkles_on_hidden_objects = false;
        s.hints_on = s.skip_puzzle = true;
        s.hint_recharge_time = 2.0f * charge;
        s.task_indication = s.map_hint = false;
        ReplaceHintAnimation("hint_anim_norm");
        break;
    case 2:
        s.sparkles_on_active_areas = s.sparkles_on_hidden_objects = false;
        s.hints_on = s.skip_puzzle = false;
        s.task_indication = s.map_hint = false;
        // With hints off the animation goes without a replacement. hint_recharge_time is not
        // written in this case, so FullHintCharge goes on using the previous value.
        g_AnimationManager.Destroy(&g_HintAnimation, false);
        g_HintAnimationDone = true;
        break;
    case 3:
        // The values come from m_CustomDifficulty, so it must hold the player's choice before
        // difficulty 3 is applied. The hint animation is left as it is.
        CCustomDifficultyDialog::StoreInto(m_CustomDifficulty, &s);
        break;
    default:
        break;
    }
}

void CPlaySettings::OnOfferEasy(CBaseGui* clicked)
{
    // A check-style control only records the choice in m_OfferedDifficulty; the profile changes
    // when OnOfferOk hands that number to SetDifficulty.
    if (IsCheckStyleControl(clicked))
    {
        CheckChoiceControl(clicked);
        m_OfferedDifficulty = 0;
        return;
    }
    SetDifficulty(0);
    CloseDialog(m_OfferDialog, 1);
}

void CPlaySettings::OnOfferNormal(CBaseGui* clicked)
{
    if (IsCheckStyleControl(clicked))
    {
        CheckChoiceControl(clicked);
        m_OfferedDifficulty = 1;
        return;
    }
    SetDifficulty(1);
    CloseDialog(m_OfferDialog, 1);
}

void CPlaySettings::OnOfferHard(CBaseGui* clicked)
{
    if (IsCheckStyleControl(clicked))
    {
        CheckChoiceControl(clicked);
        m_OfferedDifficulty = 2;
        return;
    }
    SetDifficulty(2);
    CloseDialog(m_OfferDialog, 1);
}

void CPlaySettings::OnOfferOk(CBaseGui*)
{
    SetDifficulty(m_OfferedDifficulty);
    CloseDialog(m_OfferDialog, 0);
    // Comes after SetDifficulty, so the settings dialog is refreshed against the changed profile.
    if (CBaseGui* settings = ScreenControl("setting_dialog"))
        settings->Refresh();
}

void CPlaySettings::OnPauseDialogOpened(CBaseGui*)
{
    EngineRef engine;
    // Only the timer call depends on the engine; the sounds pause without it too.
    if (engine)
        engine->Timer_Pause(0);
    g_SoundManager.PauseAll(0);
}

void CPlaySettings::OnPauseDialogClosed(CBaseGui*)
{
    // Pause dialogs can overlap, so closing one must not restart the timer and the sounds while
    // one of these two is still visible.
    if (IsShownControl(ScreenControl("setting_dialog")) || IsShownControl(ScreenControl("exit_dialog")))
        return;
    EngineRef engine;
    if (engine)
        engine->Timer_Unpause(0);
    g_SoundManager.ResumeAll(0);
}

bool CPlaySettings::IsPauseDialogShown()
{
    for (const char* name : {"exit_dialog", "menu_dialog", "setting_dialog", "MinigameHexagonLoseDialog"})
    {
        // A dialog that the current screen lacks comes back null and is passed over.
        if (CBaseGui* dialog = ScreenControl(name); dialog && dialog->IsEnabled())
            return true;
    }
    return false;
}

void CPlaySettings::FillHintCharge()
{
    if (g_ProfileManager.GetCurrentProfile())
        g_HintCharge = FullHintCharge();
}

void CPlaySettings::PlayBackSoundsOf(TGame* desc)
{
    // The running description is left alone, so repeated calls do not cut off its sounds or draw a
    // new pause.
    if (desc == m_BackSoundsGame)
        return;
    StopBackSounds();
    // Set after StopBackSounds, which clears this field.
    m_BackSoundsGame = desc;
}

// In play_all mode each sound restarts as soon as its shot ends. Otherwise one sound at a time
// goes through a cycle over several updates: draw a pause and an index, wait, start, play to the
// end, drop the index.
void CPlaySettings::UpdateBackSounds(float dt)
{
    if (!m_BackSoundsGame)
        return;
    TSoundArray& back = m_BackSoundsGame->SoundsBack;
    g_BackSoundPause -= dt;
    if (back.play_all)
    {
        for (TSoundDesc& sound : back.sounds)
        {
            sound.Update(dt);
            if (!sound.IsShotPlaying())
                sound.Start();
        }
        return;
    }
    const int count = static_cast<int>(back.sounds.size());
    // Keeps the index valid for the list accesses below: with 3 sounds, an index of 3 or more
    // becomes -1, and an empty list leaves nothing but -1.
    if (m_BackSoundIndex >= count)
        m_BackSoundIndex = -1;
    if (g_BackSoundPlaying)
    {
        // StopBackSounds resets the index but not g_BackSoundPlaying, so the flag can outlast its
        // sound. This update clears it and a later one draws the next sound.
        if (m_BackSoundIndex == -1)
        {
            g_BackSoundPlaying = false;
            return;
        }
        TSoundDesc& sound = back.sounds[static_cast<size_t>(m_BackSoundIndex)];
        sound.Update(dt);
        // The sound is over only when its timer has run out and its shot is silent.
        if (sound.shotTimer > 0.0f || sound.IsShotPlaying())
            return;
        g_BackSoundPlaying = false;
        m_BackSoundIndex = -1;
        return;
    }
    // Stands before the draw below, so a sound just drawn waits at least until the next update.
    // With a drawn pause of 5 seconds it starts in the first update that brings the countdown
    // below zero.
    if (g_BackSoundPause < 0.0f && m_BackSoundIndex != -1)
    {
        back.sounds[static_cast<size_t>(m_BackSoundIndex)].Start();
        g_BackSoundPlaying = true;
    }
    if (count > 0 && m_BackSoundIndex == -1)
    {
        EngineRef engine;
        // The index stays -1 here, so the next update tries the draw again.
        if (!engine)
            return;
        g_BackSoundPause = engine->Random_NextFloat(back.min_limit_time, back.max_limit_time);
        m_BackSoundIndex = engine->Random_NextInt(0, count - 1);
    }
}

void CPlaySettings::StopBackSounds()
{
    if (m_BackSoundsGame)
    {
        for (TSoundDesc& sound : m_BackSoundsGame->SoundsBack.sounds)
        {
            sound.StopShot(1);
            sound.StopLoop(1);
        }
    }
    // The description is forgotten even if nothing played, which makes UpdateBackSounds return at
    // once until PlayBackSoundsOf sets another.
    m_BackSoundsGame = nullptr;
    m_BackSoundIndex = -1;
}

void CPlaySettings::OpenDifficultyChoice()
{
    CloseDialog("menu_dialog", 1);
    if (!g_ProfileManager.GetCurrentProfile() || !m_OfferDialog)
        return;
    // The order is the difficulty numbering: position i is compared with m_OfferedDifficulty, so 2
    // marks "button_hard" and clears the other press-style buttons. Reordering the names would
    // mark the wrong choice.
    static const char* const kButtons[] = {"button_easy", "button_norm", "button_hard", "button_custom_difficulty"};
    for (int i = 0; i < 4; ++i)
    {
        CBaseGui* button = m_OfferDialog->FindChild(kButtons[i]);
        if (button && IsPressStyle(button))
            SetChoiceChecked(button, m_OfferedDifficulty == i);
    }
    if (CXDialog* offer = AsDialog(m_OfferDialog))
        offer->OpenDialog();
}

void CPlaySettings::OnCustomDifficultyButton(CBaseGui* clicked)
{
    // A press-style button opens the custom dialog in place of the offer and leaves the profile
    // alone. OnCustomDifficultyClosed then takes the values back and reopens the offer, whose OK
    // button applies them.
    if (IsPressStyle(clicked))
    {
        SetChoiceChecked(clicked, true);
        m_OfferedDifficulty = 3;
        if (CXDialog* offer = AsDialog(m_OfferDialog))
            offer->CloseNow(1);
        if (auto* custom = dynamic_cast<CCustomDifficultyDialog*>(CGameHud::FindGameGui("CustomDifficlutyDialog")))
        {
            custom->SetRenderOverScene(true);
            custom->SetValues(m_CustomDifficulty);
            custom->OpenDialog();
        }
        return;
    }
    // A plain button applies the custom values already held, without showing the custom dialog.
    SetDifficulty(3);
    if (CXDialog* offer = AsDialog(m_OfferDialog))
        offer->CloseNow(0);
}

void CPlaySettings::OnCustomDifficultyClosed()
{
    if (auto* custom = dynamic_cast<CCustomDifficultyDialog*>(CGameHud::FindGameGui("CustomDifficlutyDialog")))
        m_CustomDifficulty = custom->GetValues();
    // Set before the offer reopens, so that it shows the custom button as the picked one.
    m_OfferedDifficulty = 3;
    OpenDifficultyChoice();
}
