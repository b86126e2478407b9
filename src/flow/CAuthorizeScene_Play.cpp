// The menu's play paths: continue, new game, extras content, play without saving, the
// difficulty choice before a new game and the reactions to the profile dialogs.
#include "flow/CAuthorizeScene.h"

#include "flow/ChoiceControls.h"
#include "flow/CGameControlCenter.h"

#include "data/TGameParams.h"
#include "engine/EngineRef.h"
#include "extras/CExtrasManager.h"
#include "extras/ExtrasRecordsMerge.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CEditField.h"
#include "gui/CXDialog.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "hud/dialogs/CNewProfileDialog.h"
#include "map/levelmode/LevelModeGlobals.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"

namespace
{
constexpr const char* kConfirm = "play_game_confirm_dialog";
constexpr const char* kConfirmExtra = "play_game_confirm_dialog_extra";
constexpr const char* kDifficultyButtons[4] = {"button_easy", "button_norm", "button_hard", "button_custom_difficulty"};

// Null both when screen 1 has no such control and when the control is not a CXDialog, because
// dynamic_cast passes a null through; callers need a single test.
CXDialog* FindMenuDialog(const char* name)
{
    return dynamic_cast<CXDialog*>(FindMenuControl(name));
}

// Null and non-dialog controls are ignored, so handlers pass lookups in unchecked. With
// onlyWhenVisible a hidden dialog is left alone; without it CloseNow runs even on a hidden one,
// with result handed on as it is.
void CloseMenuDialog(CBaseGui* control, int result, bool onlyWhenVisible)
{
    CXDialog* dialog = dynamic_cast<CXDialog*>(control);
    if (dialog && (!onlyWhenVisible || dialog->IsVisible()))
        dialog->CloseNow(result);
}

void CloseMenuDialog(const char* name, int result, bool onlyWhenVisible)
{
    CloseMenuDialog(FindMenuControl(name), result, onlyWhenVisible);
}

// The question dialog named by a confirm dialog's "dlg_query"; null when either is missing.
CXDialog* QueryOf(const char* confirmName)
{
    CBaseGui* confirm = FindMenuControl(confirmName);
    return confirm ? FindMenuDialog(confirm->GetParam("dlg_query").c_str()) : nullptr;
}
} // namespace

void CastPlayWithoutSaving(CAuthorizeScene* scene)
{
    if (!scene)
        return;
    // Set before CastPlay, which reads it: with saving off, a profile without a started game skips
    // the difficulty offer and goes straight to action 0. The flag stays set afterwards until
    // OnPlayClicked or CastPlaySceneEditor clears it.
    g_SavingDisabled = true;
    scene->CastPlay();
}

void CastPlayExtraContentFromScene(CAuthorizeScene* scene)
{
    if (scene)
        scene->CastPlayExtraContent();
}

void CAuthorizeScene::OnPlayClicked()
{
    // Undoes what an earlier CastPlayWithoutSaving left behind; otherwise CastPlay would skip the
    // difficulty step for a new game.
    g_SavingDisabled = false;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // The flag takes the result of OpenNewProfileDialog, so it stays false when that dialog does
    // not exist. When it is true, OnProfileDialogClosed continues with CastPlay.
    if (!profile)
    {
        // The first Play asks for the player's name; the profile made then plays.
        m_PlayAfterNewProfile = OpenNewProfileDialog();
        return;
    }
    // A profile that has an extras companion gets the confirm dialog for both games, the others
    // the plain one. The question is put only when the save has sub-locations; with none, or
    // without the dialog, play starts at once.
    CXDialog* confirm = FindMenuDialog(g_ProfileManager.FindExtraProfile(profile->m_Name) ? kConfirmExtra : kConfirm);
    if (confirm && !profile->m_SaveLocation.m_SubLocations.empty())
        confirm->OpenDialog();
    else
        CastPlay();
}

void CAuthorizeScene::CastPlay()
{
    ResetMiniGameSelection();
    AddActionLog("CAuthorizeScene::CastPlay");
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    // Loading comes first because the test below reads the location name from the loaded save.
    const bool loaded = profile->LoadGame();
    // A failed load or an empty location name counts as a new game. For example, a save that loads
    // but has no location name still gets the difficulty offer, unless saving is disabled.
    if ((!loaded || profile->m_SaveLocation.m_LocationName.empty()) && !g_SavingDisabled)
    {
        // Opens the gate in ApplyDifficultyAndPlay, which returns without effect while this is
        // false; it must be set before either branch below.
        m_DifficultyPending = true;
        // Without an offer dialog the game starts with the difficulty the profile has.
        if (g_GameParams.hard_level_dialog && m_OfferDialog)
            ShowDifficultyOffer();
        else
            ApplyDifficultyAndPlay(false);
        return;
    }
    StartPendingAction(0, true);
}

void CAuthorizeScene::CastPlaySceneEditor()
{
    if (!g_ProfileManager.GetCurrentProfile())
    {
        EngineLog("The menu: the scene editor opens for a current profile only");
        return;
    }
    // Tested before anything is changed, so a refused key press leaves the mini-game selection,
    // the saving flag and the pending action as they were.
    if (m_Movie || m_MoviePlaying || blenderState == 1)
        return;
    ResetMiniGameSelection();
    AddActionLog("CAuthorizeScene::CastPlaySceneEditor");
    g_SavingDisabled = false;
    StartPendingAction(6, true);
}

void CAuthorizeScene::OnContinueClicked()
{
    CloseMenuDialog(kConfirm, 1, false);
    CloseMenuDialog(kConfirmExtra, 0, true);
    CastPlay();
}

void CAuthorizeScene::OnCancelClicked()
{
    CloseMenuDialog(kConfirm, 0, true);
    CloseMenuDialog(kConfirmExtra, 0, true);
}

void CAuthorizeScene::OnNewGameClicked()
{
    // Both confirm dialogs share OnQueryConfirmed, which reads this flag to choose the game to
    // restart. It is therefore set before the question opens, and OnNewGameExtraButton sets the
    // opposite value.
    m_NewGameExtra = false;
    if (CXDialog* query = QueryOf(kConfirm))
    {
        query->OpenDialog();
        return;
    }
    RestartAndCastPlay();
}

void CAuthorizeScene::OnNewGameExtraButton()
{
    m_NewGameExtra = true;
    if (CXDialog* query = QueryOf(kConfirmExtra))
    {
        query->OpenDialog();
        return;
    }
    RestartAndCastPlayExtra();
}

void CAuthorizeScene::OnQueryConfirmed()
{
    for (const char* name : {kConfirm, kConfirmExtra})
        if (FindMenuControl(name))
        {
            // The question closes before the confirm dialog that names it. A confirm dialog that
            // does not exist is skipped together with its question.
            CloseMenuDialog(QueryOf(name), 1, false);
            CloseMenuDialog(name, 1, false);
        }
    if (m_NewGameExtra)
        RestartAndCastPlayExtra();
    else
        RestartAndCastPlay();
}

void CAuthorizeScene::OnContinueExtraClicked()
{
    CloseMenuDialog(kConfirmExtra, 0, true);
    CastPlayExtraContent();
}

// Starts over by deleting the profile and creating one of the same name. Only the settings, the
// achievements and the extras records are carried across; the rest of the old save is dropped.
// Without a current profile it goes on to CastPlay, which then returns.
void CAuthorizeScene::RestartAndCastPlay()
{
    CloseMenuDialog(kConfirm, 1, false);
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // Full copies, not references: they are needed after DeleteProfile, when the old profile
        // pointer must no longer be used.
        const std::wstring name = profile->m_Name;
        const TProfileSettings settings = profile->m_Settings;
        const TSaveLocation kept = profile->m_SaveLocation;
        // The || stops at the first failure, so nothing is created when the deletion fails. A
        // failure is only logged, and the flow continues with whatever profile is current.
        if (!g_ProfileManager.DeleteProfile(name) || !g_ProfileManager.CreateProfile(name.c_str(), "Recruit"))
            EngineLog("The menu: profile %ls could not be made anew", name.c_str());
        g_ProfileManager.SetCurrentProfile(name);
        // The pointer is fetched anew, and the name is compared so that the kept data cannot land
        // in a different profile if the switch did not take effect.
        if (CProfile* fresh = g_ProfileManager.GetCurrentProfile(); fresh && fresh->m_Name == name)
        {
            fresh->SetSettings(settings);
            fresh->m_SaveLocation.m_Achievements = kept.m_Achievements;
            fresh->m_SaveLocation.m_ExtrasRecords = kept.m_ExtrasRecords;
        }
        AddActionLog("CAuthorizeScene::RestartAndCastPlay");
    }
    CastPlay();
}

void CAuthorizeScene::RestartAndCastPlayExtra()
{
    CloseMenuDialog(kConfirmExtra, 1, false);
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    g_ProfileManager.RestartExtraGame(profile);
    AddActionLog("CAuthorizeScene::RestartAndCastPlayExtra");
    CastPlayExtraContent();
}

void CAuthorizeScene::CastPlayExtraContent()
{
    AddActionLog("CAuthorizeScene::CastPlayExtraContent");
    StartPendingAction(5, true);
}

void CAuthorizeScene::ShowDifficultyOffer()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!m_OfferDialog || !profile)
        return;
    // "button_easy" stands for the whole row: if it is check style, the current difficulty is
    // marked before the dialog opens. Plain buttons have nothing to mark.
    if (IsCheckStyleControl(m_OfferDialog->FindChild("button_easy")))
    {
        const int32_t difficulty = profile->m_Settings.difficulty;
        // The value comes from the profile's settings and indexes a table of four names, so
        // anything outside 0 to 3 marks nothing.
        if (difficulty >= 0 && difficulty < 4)
            CheckChoiceControl(m_OfferDialog->FindChild(kDifficultyButtons[difficulty]));
        // After the custom dialog the profile may still hold, say, 1 while m_DifficultyChoice is
        // already 3; this later call marks the player's newer choice.
        if (CBaseGui* custom = m_OfferDialog->FindChild(kDifficultyButtons[3]); custom && m_DifficultyChoice == 3)
            CheckChoiceControl(custom);
    }
    if (auto* dialog = dynamic_cast<CXDialog*>(m_OfferDialog))
        dialog->OpenDialog();
}

void CAuthorizeScene::WriteDifficultyPreset(CProfile* profile, int32_t choice) const
{
    // An invalid choice returns before the first write, so the profile keeps its previous
    // difficulty and all its switches.
    if (!profile || choice < 0 || choice > 3)
        return;
    TProfileSettings& s = profile->m_Settings;
    s.difficulty = choice;
    // Base time for the hint recharge. With a hint_charge_time of 30, easy gets 30 and normal 60;
    // hard turns hints off and leaves the stored recharge time unchanged.
    const float charge = g_GameParams.hint_charge_time;
    switch (choice)
    {
    case 0:
        s.sparkles_on_active_areas = s.sparkles_on_hidden_objects = true;
        s.hints_on = s.skip_puzzle = true;
        s.task_indication = s.map_hint = true;
        s.hint_recharge_time = charge;
        break;
    case 1:
        s.sparkles_on_active_areas = s.sparkles_on_hidden_objects = false;
        s.hints_on = s.skip_puzzle = true;
        s.task_indication = s.map_hint = false;
        s.hint_recharge_time = 2.0f * charge;
        break;
    case 2:
        s.sparkles_on_active_areas = s.sparkles_on_hidden_objects = false;
        s.hints_on = s.skip_puzzle = false;
        s.task_indication = s.map_hint = false;
        break;
    default:
        CCustomDifficultyDialog::StoreInto(m_CustomDifficulty, &s);
        break;
    }
}

// Works in two ways. A check-style control only records the choice, and OnOfferOk applies it
// later; a plain button writes the preset, starts the game and closes the offer in one click.
void CAuthorizeScene::OnDifficultyClicked(CBaseGui* clicked, int32_t choice)
{
    if (IsCheckStyleControl(clicked))
    {
        CheckChoiceControl(clicked);
        m_DifficultyChoice = choice;
        return;
    }
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // The preset must be in the settings before ApplyDifficultyAndPlay, because that call
        // writes the profile file.
        WriteDifficultyPreset(profile, choice);
        ApplyDifficultyAndPlay(false);
    }
    CloseMenuDialog(m_OfferDialog, 0, false);
}

void CAuthorizeScene::OnCustomDifficultyClicked(CBaseGui* clicked)
{
    if (IsCheckStyleControl(clicked))
    {
        // The offer makes way for the custom dialog, and OnCustomDifficultyClosed stores the
        // values and opens the offer again. Nothing reaches the profile until the offer's choice
        // is applied.
        m_DifficultyChoice = 3;
        CloseMenuDialog(m_OfferDialog, 1, false);
        if (auto* custom = dynamic_cast<CCustomDifficultyDialog*>(FindMenuControl("CustomDifficlutyDialog")))
        {
            custom->SetValues(m_CustomDifficulty);
            custom->OpenDialog();
        }
        return;
    }
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // With plain buttons the custom dialog is not opened here; the preset is taken from the
        // values already in m_CustomDifficulty.
        WriteDifficultyPreset(profile, 3);
        ApplyDifficultyAndPlay(false);
    }
    CloseMenuDialog(m_OfferDialog, 0, false);
}

void CAuthorizeScene::OnCustomDifficultyClosed()
{
    if (auto* custom = dynamic_cast<CCustomDifficultyDialog*>(FindMenuControl("CustomDifficlutyDialog")))
        m_CustomDifficulty = custom->GetValues();
    m_DifficultyChoice = 3;
    ShowDifficultyOffer();
}

void CAuthorizeScene::OnOfferOk()
{
    ApplyDifficultyChoice(m_DifficultyChoice);
    CloseMenuDialog(m_OfferDialog, 0, false);
}

void CAuthorizeScene::OnOfferClosed()
{
    // No preset is written on this path, so the game starts with the difficulty the profile
    // already holds.
    ApplyDifficultyAndPlay(false);
}

void CAuthorizeScene::ApplyDifficultyChoice(int32_t choice)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    WriteDifficultyPreset(profile, choice);
    ApplyDifficultyAndPlay(false);
}

void CAuthorizeScene::ApplyDifficultyAndPlay(bool relaxOff)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Does nothing unless CastPlay has asked for a difficulty, so a stray dialog event cannot
    // start a game.
    if (!m_DifficultyPending || !profile)
        return;
    // The parameter is inverted: false turns relax mode on. The presets do not touch this setting,
    // so it is decided here alone.
    profile->m_Settings.relax_mode = !relaxOff;
    // Written before the fade starts, so the chosen settings are in the file by the time the
    // pending action runs.
    profile->WriteProfileFile();
    StartPendingAction(0, true);
}

void CAuthorizeScene::ShowProfileWelcome()
{
    CBaseGui* welcome = FindMenuControl("name_welcome");
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
    {
        if (welcome)
            welcome->SetText(std::wstring());
        return;
    }
    if (welcome)
        welcome->SetText(profile->m_Name);
    profile->ApplySettings();
    if (CBaseGui* freePlay = FindMenuControl("FreePlay"))
        freePlay->SetEnabled(profile->m_SaveLocation.m_GameFinished || profile->m_SaveLocation.m_FreePlayOpen);
}

void CAuthorizeScene::OnProfileDialogClosed()
{
    g_SoundManager.Play("change_profile", false);
    ShowProfileWelcome();
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    {
        // The inner block limits the engine reference to this one call. The flag follows the
        // profile's own cursor setting and so has to be set again on a profile change.
        EngineRef engine;
        if (engine)
            engine->System_SetFlag(ENGINE_HIDE_MOUSE, profile->m_Settings.custom_cursor);
    }
    // Only a menu without the plain confirm dialog disables Play for a finished game; where that
    // dialog exists, Play is left as it is.
    if (CBaseGui* play = FindMenuControl("Play"); play && !FindMenuControl(kConfirm))
    {
        profile->LoadGame();
        play->SetEnabled(!profile->m_SaveLocation.m_GameFinished);
    }
    profile->LoadGame();
    // ShowProfileWelcome has set this button already, but before the save was loaded; the loaded
    // values may differ, so it is set again.
    if (CBaseGui* freePlay = FindMenuControl("FreePlay"))
        freePlay->SetEnabled(profile->m_SaveLocation.m_GameFinished || profile->m_SaveLocation.m_FreePlayOpen);
    if (m_PlayAfterNewProfile)
    {
        // Cleared before CastPlay so that one Play click starts one game, and later profile
        // changes do not start another.
        m_PlayAfterNewProfile = false;
        CastPlay();
    }
}

void CAuthorizeScene::OnNewProfileOk()
{
    CXDialog* dialog = FindMenuDialog("new_profile_dialog");
    // The dialog's own OK may have taken the name already and be closing.
    if (!dialog || !dialog->IsVisible() || dialog->state == CXDialog::kClosing || dialog->state == CXDialog::kClosed)
        return;
    if (auto* field = dynamic_cast<CEditField*>(dialog->FindChild("edit_profile")))
    {
        const std::wstring name = field->GetTextWithoutCaret();
        std::wstring message;
        // CreateProfile may fill in its own reason for refusing; the text for a taken name is used
        // only when it leaves the message empty.
        if (!g_ProfileManager.CreateProfile(name.c_str(), g_ProfileManager.FirstRankName().c_str(), &message))
        {
            // A name that a profile has already (or an unsafe one) is refused; the dialog stays.
            if (message.empty())
                message = g_LocalizationTable.GetText("profile_name_taken");
            if (CBaseGui* line = dialog->FindChild("text_error"))
                line->SetText(message);
            return;
        }
        // Made current before WriteOptions, so the options are written with the new name, and
        // before ShowProfileWelcome, which shows the current profile.
        g_ProfileManager.m_CurrentName = name;
        g_ProfileManager.WriteOptions();
    }
    dialog->CloseNow(1);
    ShowProfileWelcome();
}

void CAuthorizeScene::OnCorruptedProfileClosed()
{
    if (g_NewProfileNeeded || g_FirstProfileNeeded)
        OpenNewProfileDialog();
}

bool CAuthorizeScene::OpenNewProfileDialog()
{
    CXDialog* dialog = FindMenuDialog("new_profile_dialog");
    if (!dialog)
        return false;
    dialog->OpenDialog();
    // A plain CXDialog of that name still opens and counts as success; only the default name and
    // the active field need the CNewProfileDialog type.
    if (auto* named = dynamic_cast<CNewProfileDialog*>(dialog))
    {
        named->ResetNameField();
        named->SetNameFieldActive(true);
    }
    return true;
}

// Merges one way, from the companion named with the owner's name plus ".extra"; the companion
// itself is not changed. A companion passed as owner is turned away. The extras merge stands first
// in its condition, so it runs for every owner, while the extras manager rereads its state only
// when something was merged for the current profile.
void CAuthorizeScene::SyncExtrasIntoProfile(CProfile* owner)
{
    if (!owner || owner->IsExtraProfile())
        return;
    CProfile* extra = g_ProfileManager.FindProfile(owner->m_Name + L".extra");
    if (!extra)
        return;
    TSaveLocation& mine = owner->m_SaveLocation;
    const TSaveLocation& theirs = extra->m_SaveLocation;
    for (const auto& [name, value] : theirs.m_Achievements)
    {
        // emplace leaves an existing entry alone and returns it, so the larger value wins: 3
        // against the companion's 5 becomes 5, while 7 against 5 stays 7.
        auto [it, added] = mine.m_Achievements.emplace(name, value);
        if (!added && it->second < value)
            it->second = value;
    }
    for (const auto& [name, resource] : theirs.m_Resources)
    {
        auto it = mine.m_Resources.find(name);
        // The larger count wins here too. Only m_Count is taken over; the other fields of an
        // existing entry stay the owner's, and a missing entry is created by operator[].
        if (it == mine.m_Resources.end() || it->second.m_Count < resource.m_Count)
            mine.m_Resources[name].m_Count = resource.m_Count;
    }
    // Merged, not copied: what the player opened since the companion was made stays open.
    if (MergeOpenedExtras(&mine.m_ExtrasRecords, theirs.m_ExtrasRecords) && owner == g_ProfileManager.GetCurrentProfile())
        g_ExtrasManager.ReadStateFromProfile(owner);
    owner->SaveLoadGame(false);
}
