#include "profiles/CProfile.h"

#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "profiles/CProfileManager.h"

bool CProfile::IsExtraProfile() const
{
    static const std::wstring suffix = L".extra";
    return m_Name.size() >= suffix.size() &&
           m_Name.compare(m_Name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void CProfile::Init()
{
    const TDefSettings& defaults = g_GameParams.default_settings;
    m_Settings.music_volume = defaults.music_volume;
    m_Settings.sound_volume = defaults.sound_volume;
    m_Settings.sound_effects_volume = defaults.sound_effects_volume;
    m_Settings.sound_environment_volume = defaults.sound_envirinment_volume;
    m_Settings.sound_voice_volume = defaults.sound_voice_volume;
    m_Settings.full_screen = defaults.full_screen;
    m_Settings.custom_cursor = defaults.custom_cursor;
    m_Settings.wide_screen = defaults.wide_screen;
}

void CProfile::ApplySoundVolumes()
{
    g_SoundManager.ApplyCategoryVolume(m_Settings.sound_volume, m_Settings.sound_effects_volume,
                                       m_Settings.sound_environment_volume, m_Settings.sound_voice_volume);
}

void CProfile::ApplySettings()
{
    ApplySoundVolumes();
    uint32_t channel = g_SoundManager.GetMusicChannel();
    if (channel != 0)
        g_SoundManager.SetChannelVolume(channel, m_Settings.music_volume, 0);
}

void CProfile::SetVolumeAndApply(int32_t musicVolume)
{
    m_Settings.music_volume = musicVolume < 0 ? 0 : (musicVolume > 100 ? 100 : musicVolume);
    ApplySettings();
}

std::wstring GetProfileFolder(const CProfile* profile)
{
    if (!profile)
        return std::wstring();
    std::wstring path = GetGamePath();
    if (path.empty())
        return path;
    return path + L"/Profiles/" + profile->m_Name + L"/";
}
