/*
 * Connects the sliders and check boxes to the current profile's settings. OpenDialog copies the
 * settings into the controls; while the dialog is open, volume changes and some of the boxes write
 * to the profile at once, and CloseNow with a nonzero result reads the controls back and writes
 * the profile file. Test sounds are shared between handlers and the update: the drag handlers only
 * set a slot's loop flag, and UpdateInput starts or stops the channel to match it.
 */
#include "hud/dialogs/CSettingDialog.h"

#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CStatusCheck.h"
#include "gui/GuiIds.h"
#include "platform/GfxDevice.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "shell/TextConversion.h"

#include <cstdio>

namespace
{
constexpr int kSoundsPaused = 2;

// The five volume sliders, in the order of OnVolumeChanged.
const char* const kVolumeSliders[5] = {"music_status_check", "sound_status_check", "sound_effects_status_check",
                                       "sound_enveronment_status_check", "sound_voice_status_check"};
// The slider of each test-sound slot.
const int kSlotSliders[CSettingDialog::kSlotCount] = {0, 2, 3, 4};
// The position in this table is the template argument of OnClick, so its order and length must
// match kClickHandlers. Boxes not listed here, such as "ch_relax_mode", are read only when the
// dialog closes.
const char* const kClickBoxes[6] = {"ch_custom_cur", "ch_fullscreen", "ch_widescreen", "ch_special_effects",
                                    "button_authors", "button_play_mode"};

CSettingDialog* AsSettingDialog(void* listener)
{
    return static_cast<CSettingDialog*>(static_cast<CBaseGui*>(listener));
}

// The callback has no parameter for an index, so each slider gets its own instance with the index
// built in.
template <int Volume>
void OnVolume(uintptr_t, void* listener)
{
    AsSettingDialog(listener)->OnVolumeChanged(Volume);
}
template <int Slot>
void OnDragStart(uintptr_t, void* listener)
{
    AsSettingDialog(listener)->OnDragStarted(Slot);
}
template <int Slot>
void OnDragEnd(uintptr_t, void* listener)
{
    AsSettingDialog(listener)->OnDragEnded(Slot);
}
template <int Box>
void OnClick(uintptr_t, void* listener)
{
    AsSettingDialog(listener)->OnBoxClicked(kClickBoxes[Box]);
}
void OnOfferClosed(uintptr_t, void* listener)
{
    AsSettingDialog(listener)->RefreshPlayModeText();
}

// Entry i must be the instance for index i, because Init pairs these tables with the controls by
// position.
const EventCallback kVolumeHandlers[5] = {OnVolume<0>, OnVolume<1>, OnVolume<2>, OnVolume<3>, OnVolume<4>};
const EventCallback kDragStartHandlers[4] = {OnDragStart<0>, OnDragStart<1>, OnDragStart<2>, OnDragStart<3>};
const EventCallback kDragEndHandlers[4] = {OnDragEnd<0>, OnDragEnd<1>, OnDragEnd<2>, OnDragEnd<3>};
const EventCallback kClickHandlers[6] = {OnClick<0>, OnClick<1>, OnClick<2>, OnClick<3>, OnClick<4>, OnClick<5>};

bool OnMainMenu()
{
    return g_SceneManager.GetSceneType() == SCENE_MAIN_MENU;
}

// Without an engine the answer is true, so the widescreen box is then treated as in a window.
bool Windowed()
{
    EngineRef engine;
    return !engine || engine->System_GetFlag(ENGINE_WINDOWED);
}

// Desktop width / height and the logical screen's; false when either is unknown.
bool AspectRatios(float* desktop, float* logical)
{
    GfxDisplayMode mode;
    EngineRef engine;
    // Both heights are checked before they divide; on false the outputs are left unset, so callers
    // must test the result first.
    if (!engine || !GfxDesktopMode(&mode) || mode.height <= 0)
        return false;
    const int width = engine->System_GetNumber(ENGINE_SCREEN_WIDTH);
    const int height = engine->System_GetNumber(ENGINE_SCREEN_HEIGHT);
    if (height <= 0)
        return false;
    *desktop = static_cast<float>(mode.width) / static_cast<float>(mode.height);
    *logical = static_cast<float>(width) / static_cast<float>(height);
    return true;
}

int Truncated(float percent)
{
    // Drops the fraction, so 79.9 becomes 79. The percent texts and the stored volumes both use it
    // and therefore agree.
    return static_cast<int>(percent);
}
} // namespace

// Only the base part is copied. Test-sound channels stay with the other dialog, so destroying the
// copy does not stop them.
CSettingDialog::CSettingDialog(const CSettingDialog& other) : CXDialog(other) {}

CSettingDialog::~CSettingDialog()
{
    // A test sound still playing would otherwise outlast the dialog that controls it.
    StopTestSounds();
}

CStatusCheck* CSettingDialog::Slider(const char* name)
{
    return dynamic_cast<CStatusCheck*>(FindChild(name));
}

CCheckBox* CSettingDialog::Box(const char* name)
{
    return dynamic_cast<CCheckBox*>(FindChild(name));
}

void CSettingDialog::Init()
{
    CXDialog::Init();
    // Render needs these controls every frame, so their ids are looked up once here; a negative id
    // makes Render skip the pair.
    m_MusicPercId = FindChildId("music_perc");
    m_MusicSliderId = FindChildId("music_status_check");
    m_SoundPercId = FindChildId("sound_perc");
    m_SoundSliderId = FindChildId("sound_status_check");
    m_EffectsPercId = FindChildId("effects_perc");
    m_EffectsSliderId = FindChildId("sound_effects_status_check");
    void* self = static_cast<CBaseGui*>(this);
    auto subscribe = [self](CBaseGui* source, int event, EventCallback callback) {
        if (source)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, event, reinterpret_cast<uintptr_t>(source), self, callback,
                                        false);
    };
    for (int i = 0; i < 5; ++i)
        subscribe(FindChild(kVolumeSliders[i]), GUI_EVENT_STATUS_VALUE_CHANGED, kVolumeHandlers[i]);
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        // Slots and sliders are numbered differently: slot 1 belongs to slider 2,
        // "sound_effects_status_check", and slider 1 has no test sound.
        CBaseGui* slider = FindChild(kVolumeSliders[kSlotSliders[slot]]);
        m_TestSounds[slot] = TestSound();
        m_TestSounds[slot].sound = slider ? slider->GetParam("on_change_sound") : std::string();
        // A slider without a sound gets no drag handlers, so dragging it neither pauses the other
        // sounds nor starts a test.
        if (m_TestSounds[slot].sound.empty())
            continue;
        subscribe(slider, GUI_EVENT_STATUS_DRAG_STARTED, kDragStartHandlers[slot]);
        subscribe(slider, GUI_EVENT_STATUS_DRAG_ENDED, kDragEndHandlers[slot]);
    }
    for (int i = 0; i < 6; ++i)
        subscribe(FindChild(kClickBoxes[i]), GUI_EVENT_CLICKED, kClickHandlers[i]);
    // The difficulty can change in this other dialog, so its closing refreshes the text shown
    // here.
    subscribe(g_GuiManager.FindControl(GUI_SCREEN_MENU, "offer_dialog"), GUI_EVENT_CLOSED, OnOfferClosed);
}

void CSettingDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    if (CProfile* profile = CurrentProfile())
    {
        const TProfileSettings& s = profile->m_Settings;
        // Must keep the order of kVolumeSliders, since both are read with the same index.
        const int32_t volumes[5] = {s.music_volume, s.sound_volume, s.sound_effects_volume,
                                    s.sound_environment_volume, s.sound_voice_volume};
        for (int i = 0; i < 5; ++i)
            if (CStatusCheck* slider = Slider(kVolumeSliders[i]))
                slider->SetPercent(static_cast<float>(volumes[i]));
        // The play mode is one number shown as three boxes: 1 checks "ch_mode2" and clears the
        // other two.
        const std::pair<const char*, bool> boxes[] = {
            {"ch_fullscreen", s.full_screen},     {"ch_custom_cur", s.custom_cursor},
            {"ch_play_back", s.play_back},        {"ch_relax_mode", s.relax_mode},
            {"ch_widescreen", s.wide_screen},     {"ch_mode1", s.play_mode == 0},
            {"ch_mode2", s.play_mode == 1},       {"ch_mode3", s.play_mode == 2},
            {"ch_special_effects", s.special_effects}};
        for (const auto& [name, on] : boxes)
            if (CCheckBox* box = Box(name))
                box->SetChecked(on);
        RefreshPlayModeText();
    }
    CCheckBox* wide = Box("ch_widescreen");
    if (wide && !Windowed())
    {
        // In full screen the box starts disabled, and UpdateInput enables it when the desktop is
        // wider than the logical screen.
        wide->SetEnabled(false);
        float desktop = 0.0f, logical = 0.0f;
        // Exact comparison works for equal shapes: 1600 / 1200 and 1024 / 768 round to the same
        // float.
        if (AspectRatios(&desktop, &logical) && desktop == logical)
            wide->SetChecked(false);
    }
}

void CSettingDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CProfile* profile = CurrentProfile();
    if (CCheckBox* full = Box("ch_fullscreen"); full && profile)
    {
        // Taking the value from the profile only at the moment the box is enabled leaves the
        // player's later clicks alone.
        if (!full->IsEnabled())
        {
            full->SetEnabled(true);
            full->SetChecked(profile->m_Settings.full_screen);
        }
        EngineRef engine;
        // Alt+Enter makes the box show the profile's value again, whatever it showed before.
        if (engine && engine->Input_IsKeyHeld(VK_MENU) && engine->Input_WasKeyReleased(VK_RETURN))
            full->SetChecked(profile->m_Settings.full_screen);
    }
    if (CCheckBox* wide = Box("ch_widescreen"))
    {
        if (Windowed())
        {
            // Clearing the box does not lose the stored choice, because SettingsFromControls
            // ignores this box while it is disabled.
            wide->SetChecked(false);
            wide->SetEnabled(false);
        }
        else if (!wide->IsEnabled())
        {
            float desktop = 0.0f, logical = 0.0f;
            // A 4:3 logical screen on a 16:9 desktop gives 1.33 < 1.78 and enables the box. This
            // branch runs only while the box is disabled, so it does not overwrite a click on each
            // update.
            if (AspectRatios(&desktop, &logical) && logical < desktop)
            {
                wide->SetEnabled(true);
                wide->SetChecked(profile && profile->m_Settings.wide_screen);
            }
            else
            {
                wide->SetChecked(false);
                wide->SetEnabled(false);
            }
        }
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        TestSound& test = m_TestSounds[slot];
        const bool playing = test.channel != 0 && g_SoundManager.IsChannelPlaying(static_cast<uint32_t>(test.channel));
        // Also restarts a sound that ended while the slider is still held. On the main menu the
        // music slot never starts one.
        if (test.loop && !playing && !(slot == kMusicSlot && OnMainMenu()))
        {
            const int32_t channel = g_SoundManager.Play(test.sound, true);
            // A result of 0 or less counts as no channel, so the next update tries again while the
            // loop flag is set.
            test.channel = channel > 0 ? channel : 0;
        }
        else if (!test.loop && playing)
        {
            g_SoundManager.Stop(static_cast<uint32_t>(test.channel));
            test.channel = 0;
        }
    }
}

void CSettingDialog::Render()
{
    // The percent texts are set before the base class renders, so they show the sliders' values of
    // this same frame.
    auto show = [this](int textId, int sliderId) {
        CBaseGui* text = GetChildById(textId);
        auto* slider = dynamic_cast<CStatusCheck*>(GetChildById(sliderId));
        if (text && slider)
            text->SetText(PercentText(slider->GetPercent()));
    };
    if (m_MusicPercId >= 0 && m_MusicSliderId >= 0)
        show(m_MusicPercId, m_MusicSliderId);
    if (m_SoundPercId >= 0 && m_SoundSliderId >= 0)
        show(m_SoundPercId, m_SoundSliderId);
    if (m_EffectsPercId >= 0 && m_EffectsSliderId >= 0)
        show(m_EffectsPercId, m_EffectsSliderId);
    CXDialog::Render();
}

std::wstring CSettingDialog::PercentText(float percent)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d%%", Truncated(percent));
    std::wstring wide;
    Utf8ToWide(text, &wide);
    return wide;
}

std::wstring CSettingDialog::DifficultyName(int difficulty)
{
    static const char* const kWords[4] = {"DifficultyEasy", "DifficultyNormal", "DifficultyHard", "DifficultyCustom"};
    static const wchar_t* const kFallbacks[4] = {L"easy", L"normal", L"hard", L"custom"};
    // An unknown difficulty gives an empty text instead of reading past the tables.
    if (difficulty < 0 || difficulty > 3)
        return std::wstring();
    // A missing word comes back as its token.
    std::wstring word = g_LocalizationTable.GetText(kWords[difficulty]);
    std::wstring token;
    Utf8ToWide(kWords[difficulty], &token);
    // If "DifficultyHard" has no translation, the result is "hard" and not the token.
    return word.empty() || word == token ? std::wstring(kFallbacks[difficulty]) : word;
}

void CSettingDialog::RefreshPlayModeText()
{
    CProfile* profile = CurrentProfile();
    CBaseGui* text = FindChild("text_play_mode");
    if (profile && text)
        text->SetText(DifficultyName(profile->m_Settings.difficulty));
}

void CSettingDialog::OnVolumeChanged(int volume)
{
    CProfile* profile = CurrentProfile();
    // An index outside 0 to 4 yields no slider and ends the call, so the default case below can
    // only be the voice volume.
    CStatusCheck* slider = volume >= 0 && volume < 5 ? Slider(kVolumeSliders[volume]) : nullptr;
    if (!profile || !slider)
        return;
    const int value = Truncated(slider->GetPercent());
    TProfileSettings& s = profile->m_Settings;
    switch (volume)
    {
    case 0:
        // Music has its own setter, which also applies the value, and returns before
        // ApplySoundVolumes. A test tune already playing has its channel volume changed directly,
        // so the drag is heard at once.
        profile->SetVolumeAndApply(value);
        if (const int channel = m_TestSounds[kMusicSlot].channel;
            channel != 0 && g_SoundManager.IsChannelPlaying(static_cast<uint32_t>(channel)))
            g_SoundManager.SetChannelVolume(static_cast<uint32_t>(channel), value, 0);
        return;
    case 1: s.sound_volume = value; break;
    case 2: s.sound_effects_volume = value; break;
    case 3: s.sound_environment_volume = value; break;
    default: s.sound_voice_volume = value; break;
    }
    profile->ApplySoundVolumes();
}

void CSettingDialog::OnDragStarted(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    // Pauses only if the sounds are not already paused, and m_Paused records that the pause is
    // this dialog's own, so OnDragEnded does not lift someone else's.
    if (g_SoundManager.GetPauseState() != kSoundsPaused && !(slot == kMusicSlot && OnMainMenu()))
    {
        g_SoundManager.PauseAll(0);
        m_Paused = true;
    }
    m_TestSounds[slot].loop = true;
}

void CSettingDialog::OnDragEnded(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    if (m_Paused)
    {
        m_Paused = false;
        g_SoundManager.ResumeAll(0);
    }
    // Only clears the flag; the channel is stopped by the next UpdateInput.
    m_TestSounds[slot].loop = false;
}

void CSettingDialog::OnBoxClicked(const std::string& name)
{
    // The two buttons are handled before the lookup below, which accepts check boxes only and
    // would drop them.
    if (name == "button_authors")
    {
        OnAuthorsClicked();
        return;
    }
    if (name == "button_play_mode")
    {
        OnPlayModeClicked();
        return;
    }
    CProfile* profile = CurrentProfile();
    CCheckBox* box = Box(name.c_str());
    if (!profile || !box)
        return;
    // The cursor and full-screen boxes apply the settings at once; widescreen and special effects
    // are only stored in the profile here.
    const bool checked = box->IsChecked();
    TProfileSettings& s = profile->m_Settings;
    if (name == "ch_custom_cur")
    {
        {
            // The inner block ends the engine reference before ApplySettings runs.
            EngineRef engine;
            if (engine)
                engine->System_SetFlag(ENGINE_HIDE_MOUSE, checked);
        }
        s.custom_cursor = checked;
        profile->ApplySettings();
    }
    else if (name == "ch_fullscreen")
    {
        s.full_screen = checked;
        profile->ApplySettings();
    }
    else if (name == "ch_widescreen")
        s.wide_screen = checked;
    else if (name == "ch_special_effects")
        s.special_effects = checked;
}

void CSettingDialog::OnAuthorsClicked()
{
    // On the main menu the menu scene fades out first and opens it (its own subscription).
    if (g_GuiManager.currentScreen == GUI_SCREEN_MENU)
        return;
    // The help dialog is searched on the screen now showing; if that screen has none, the click
    // does nothing.
    if (auto* help = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, "help_global")))
    {
        help->SetRenderOverScene(true);
        help->OpenDialog();
    }
}

void CSettingDialog::OnPlayModeClicked()
{
    // The difficulty offer belongs to the menu scene and the game-flow controller, which
    // subscribe this button themselves; the dialog only refreshes its text when it closes.
}

void CSettingDialog::StopTestSounds()
{
    for (TestSound& test : m_TestSounds)
    {
        if (test.channel != 0)
            g_SoundManager.Stop(static_cast<uint32_t>(test.channel));
        test.channel = 0;
        // The loop flag must be cleared along with the channel, or the next UpdateInput would
        // start the sound again.
        test.loop = false;
    }
}

TProfileSettings CSettingDialog::SettingsFromControls(const TProfileSettings& base)
{
    // Starting from the base keeps every value that has no control in the layout. The custom
    // cursor and special effects are not read here either, as OnBoxClicked has already stored
    // them.
    TProfileSettings s = base;
    int32_t* volumes[5] = {&s.music_volume, &s.sound_volume, &s.sound_effects_volume, &s.sound_environment_volume,
                           &s.sound_voice_volume};
    for (int i = 0; i < 5; ++i)
        if (CStatusCheck* slider = Slider(kVolumeSliders[i]))
            *volumes[i] = Truncated(slider->GetPercent());
    const std::pair<const char*, bool*> boxes[] = {
        {"ch_fullscreen", &s.full_screen}, {"ch_play_back", &s.play_back}, {"ch_relax_mode", &s.relax_mode}};
    for (const auto& [name, field] : boxes)
        if (CCheckBox* box = Box(name))
            *field = box->IsChecked();
    // A disabled box is unchecked for display only, so its state must not replace the saved
    // choice.
    if (CCheckBox* wide = Box("ch_widescreen"); wide && wide->IsEnabled())
        s.wide_screen = wide->IsChecked();
    const char* const modes[3] = {"ch_mode1", "ch_mode2", "ch_mode3"};
    // The last checked box wins: "ch_mode1" and "ch_mode3" together give 2, and none at all keeps
    // the base's mode.
    for (int mode = 0; mode < 3; ++mode)
        if (CCheckBox* box = Box(modes[mode]); box && box->IsChecked())
            s.play_mode = mode;
    // A disabled full-screen box counts as on. This has to follow the loop above, which has
    // already stored the box's checked state.
    if (CCheckBox* full = Box("ch_fullscreen"); full && !full->IsEnabled())
        s.full_screen = true;
    return s;
}

void CSettingDialog::CloseNow(int result)
{
    // Only the close that takes effect (not a closed dialog, a pause or a second close)
    // stores or writes anything.
    const bool takesEffect = (IsVisible() || IsEnabled()) && state != kPauseBeforeClose && state != kClosing &&
                             pauseBeforeClosing <= 0.0f;
    // Decided before the base call, which can change the state it is read from; the base class
    // still receives the call.
    if (!takesEffect)
    {
        CXDialog::CloseNow(result);
        return;
    }
    StopTestSounds();
    CXDialog::CloseNow(result);
    CProfile* profile = CurrentProfile();
    if (result != 0)
    {
        // Without a current profile the values are gathered over default settings and then
        // dropped.
        const TProfileSettings settings = SettingsFromControls(profile ? profile->m_Settings : TProfileSettings());
        if (profile)
        {
            // The settings go into the profile first, so that the file written next contains them.
            profile->SetSettings(settings);
            profile->WriteProfileFile();
        }
    }
    else if (profile)
        profile->ApplySettings();
}
