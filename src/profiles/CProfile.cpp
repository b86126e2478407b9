/*
 * Passes a profile's settings to the sound manager and derives the profile's folder from its name.
 * Both setters change m_Settings first and then call ApplySettings, which reads the values from
 * there.
 */
#include "profiles/CProfile.h"

#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileNames.h"

bool CProfile::IsExtraProfile() const
{
    static const std::wstring suffix = L".extra";
    // The length check comes first because the unsigned subtraction would wrap for a shorter name.
    return m_Name.size() >= suffix.size() &&
           m_Name.compare(m_Name.size() - suffix.size(), suffix.size(), suffix) == 0;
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
    // Channel 0 counts as no music channel; the stored volume then waits for a later call.
    if (channel != 0)
        g_SoundManager.SetChannelVolume(channel, m_Settings.music_volume, 0);
}

void CProfile::SetSettings(const TProfileSettings& settings)
{
    m_Settings = settings;
    ApplySettings();
}

void CProfile::SetVolumeAndApply(int32_t musicVolume)
{
    m_Settings.music_volume = musicVolume < 0 ? 0 : (musicVolume > 100 ? 100 : musicVolume);
    ApplySettings();
}

std::wstring GetProfileFolder(const CProfile* profile)
{
    if (!profile || ProfileNameForPath(profile->m_Name).empty())
        return std::wstring();
    std::wstring path = GetGamePath();
    // Without this check the result would be an absolute path starting at "/Profiles/".
    if (path.empty())
        return path;
    return path + L"/Profiles/" + profile->m_Name + L"/";
}
