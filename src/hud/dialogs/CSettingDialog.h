// The settings dialog ("setting_dialog", on the main menu and over the hidden-object scene):
// five volume sliders that store into the current profile live, the screen, cursor and
// effects boxes, the play options and the chosen difficulty's name. OK writes the whole
// settings block into the profile and its ".prf" file; Cancel applies the profile as it is
// and writes nothing. While a slider with "on_change_sound" is dragged its test sound loops
// (the game's sounds paused, except for the music slider on the main menu). Every control is
// optional; without a current profile the handlers do nothing. Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>

class CCheckBox;
class CProfile;
class CStatusCheck;
struct TProfileSettings;

class CSettingDialog : public CXDialog
{
public:
    enum Slot : int
    {
        kMusicSlot = 0,
        kEffectsSlot = 1,
        kEnvironmentSlot = 2,
        kVoiceSlot = 3,
        kSlotCount = 4,
    };

    CSettingDialog() = default;
    // The copy has no test sound playing and subscribes again in Init.
    CSettingDialog(const CSettingDialog& other);
    CSettingDialog& operator=(const CSettingDialog&) = delete;
    ~CSettingDialog() override;

    void Init() override;
    CBaseGui* CreateCopy() const override { return new CSettingDialog(*this); }
    void OpenDialog() override;
    void CloseNow(int result) override;
    void UpdateInput(float dt) override;
    // The two percent texts, then as any dialog.
    void Render() override;

    // "text_play_mode" becomes the name of the current profile's difficulty.
    void RefreshPlayModeText();

    // The block OK stores: `base` overwritten by the dialog's present controls.
    TProfileSettings SettingsFromControls(const TProfileSettings& base);

    // The word of difficulty 0..3 ("DifficultyEasy".. with the fallbacks "easy"..); empty
    // for any other value.
    static std::wstring DifficultyName(int difficulty);
    // "%d%%" of the truncated percent.
    static std::wstring PercentText(float percent);

    // Event handlers (also reached by tests).
    void OnVolumeChanged(int volume); // 0 music, 1 sound, 2 effects, 3 environment, 4 voice
    void OnDragStarted(int slot);
    void OnDragEnded(int slot);
    void OnBoxClicked(const std::string& box);
    void OnAuthorsClicked();
    void OnPlayModeClicked();

private:
    struct TestSound
    {
        bool loop = false;
        std::string sound;
        int channel = 0;
    };

    void StopTestSounds();
    CStatusCheck* Slider(const char* name);
    CCheckBox* Box(const char* name);

    int m_MusicPercId = -1;
    int m_MusicSliderId = -1;
    int m_SoundPercId = -1;
    int m_SoundSliderId = -1;
    int m_EffectsPercId = -1;
    int m_EffectsSliderId = -1;
    TestSound m_TestSounds[kSlotCount];
    bool m_Paused = false;
};
