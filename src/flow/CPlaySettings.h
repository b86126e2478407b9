// The settings the game-flow controller applies during play: the difficulty (the choice of
// "offer_dialog" and the custom values), the pause of timer 0 and the sounds under the pause
// dialogs, the full hint charge, and the background sounds of the running game. It does not own
// the dialogs it works on (the GUI manager does) nor the game description whose sounds play.
// Game thread only.
#pragma once

#include "hud/dialogs/TCustomDifficulty.h"

#include <cstdint>

class CBaseGui;
struct TGame;

class CPlaySettings
{
public:
    // The difficulty picked in "offer_dialog" and the custom values of
    // CCustomDifficultyDialog, from the current profile; nothing without one.
    void CopyDifficultyFromProfile();
    // Applies a difficulty to the current profile's settings; a charged hint stays charged. A
    // new recharge animation replaces g_HintAnimation (the old instance is destroyed).
    void SetDifficulty(int difficulty);
    // The buttons of "offer_dialog": a check-style control only selects, a plain button applies
    // its difficulty and closes the dialog.
    void OnOfferEasy(CBaseGui* clicked);
    void OnOfferNormal(CBaseGui* clicked);
    void OnOfferHard(CBaseGui* clicked);
    void OnOfferOk(CBaseGui* clicked);
    // Shows "offer_dialog" with the check boxes of m_OfferedDifficulty (closes "menu_dialog");
    // nothing without a profile or the dialog.
    void OpenDifficultyChoice();
    void OnCustomDifficultyButton(CBaseGui* clicked);
    void OnCustomDifficultyClosed();

    // Pause timer 0 and the sounds; resume them unless "setting_dialog" or "exit_dialog" shows.
    static void OnPauseDialogOpened(CBaseGui* dialog);
    static void OnPauseDialogClosed(CBaseGui* dialog);
    // "exit_dialog", "menu_dialog", "setting_dialog" or "MinigameHexagonLoseDialog" of the
    // current screen is enabled.
    static bool IsPauseDialogShown();

    // g_HintCharge = the full charge; nothing without a profile.
    static void FillHintCharge();
    // The profile's hint_recharge_time (without one "hint_charge_time") + "first_hint_charge_time".
    static float FullHintCharge();

    // "offer_dialog" of the play screen, which the offer's buttons close; null forgets it.
    void BindOfferDialog(CBaseGui* dialog) { m_OfferDialog = dialog; }
    // The difficulty the offer shows picked and the custom values it starts from.
    int OfferedDifficulty() const { return m_OfferedDifficulty; }
    const TCustomDifficulty& CustomDifficulty() const { return m_CustomDifficulty; }

    // The background sounds become those of `desc` (it outlives them: the controller stops them
    // before the location goes); those of another description are stopped first.
    void PlayBackSoundsOf(TGame* desc);
    // Plays the background sounds ("SoundsBack") of that description; dt in seconds.
    // StopBackSounds fades them out and forgets the description.
    void UpdateBackSounds(float dt);
    void StopBackSounds();
    // The description whose background sounds play (null none), and the sound of its list that
    // plays or waits (-1 none).
    const TGame* BackSoundsGame() const { return m_BackSoundsGame; }
    int BackSoundIndex() const { return m_BackSoundIndex; }

private:
    int32_t m_OfferedDifficulty = 0;
    TCustomDifficulty m_CustomDifficulty;
    CBaseGui* m_OfferDialog = nullptr;
    TGame* m_BackSoundsGame = nullptr;
    int m_BackSoundIndex = -1;
};
