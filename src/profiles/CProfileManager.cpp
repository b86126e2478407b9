#include "profiles/CProfileManager.h"

#include "shell/TextConversion.h"
#include "data/TGameParams.h"
#include "platform/UserFolders.h"
#include "shell/ShellFlags.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

CProfileManager g_ProfileManager;

namespace {

std::wstring LowerAtoZ(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

} // namespace

CProfile* CProfileManager::GetCurrentProfile()
{
    if (m_Profiles.empty())
        return nullptr;
    if (!m_CurrentName.empty()) {
        auto it = m_Profiles.find(m_CurrentName);
        if (it != m_Profiles.end())
            return &it->second;
    }
    // The fallback only changes the name: options file, extras and cheats stay as they are.
    m_CurrentName = m_Profiles.begin()->first;
    return &m_Profiles.begin()->second;
}

void CProfileManager::SetCurrentProfile(std::wstring name)
{
    m_CurrentName.clear();
    if (name.empty() || m_Profiles.find(name) == m_Profiles.end())
        return;
    m_CurrentName = std::move(name);
}

CProfile* CProfileManager::FindProfile(const std::wstring& name)
{
    const std::wstring lowered = LowerAtoZ(name);
    for (auto& [key, profile] : m_Profiles)
        if (LowerAtoZ(key) == lowered)
            return &profile;
    auto it = m_Profiles.find(name);
    return it == m_Profiles.end() ? nullptr : &it->second;
}

int32_t CProfileManager::CountProfiles() const
{
    int32_t count = 0;
    for (const auto& entry : m_Profiles) {
        const std::wstring& key = entry.first;
        if (!(key.size() >= 6 && key.compare(key.size() - 6, 6, L".extra") == 0))
            ++count;
    }
    return count;
}

namespace {

std::wstring g_GamePathCache;
bool g_GamePathKnown = false;

// A name from the data used as one folder level: no separators, no "..", no control
// characters.
bool IsSafeLevel(const std::string& name)
{
    return IsSafeFileName(name);
}

void TraceAdvanced(const char* text)
{
    if (!IsAdvancedLogOn())
        return;
    const auto clock = std::chrono::system_clock::now();
    std::time_t now = std::chrono::system_clock::to_time_t(clock);
    const int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&now, &local);
    if (std::FILE* file = std::fopen("debug_adv.log", "a")) {
        std::fprintf(file, "%d:%d:%d.%d : , %s \n", local.tm_hour, local.tm_min, local.tm_sec, millis, text);
        std::fclose(file);
    }
}

} // namespace

std::wstring GetGamePath()
{
    if (g_GamePathKnown)
        return g_GamePathCache;
    std::string path = UserDataFolder();
    if (path.empty())
        return std::wstring();
    std::error_code error;
    for (const std::string* level : {&g_GameParams.publisher, &g_GameParams.company, &g_GameParams.game_tech_name}) {
        if (level->empty())
            continue;
        if (!IsSafeLevel(*level))
            return std::wstring();
        path += "/" + *level;
        std::filesystem::create_directory(path, error);
    }
    std::wstring wide;
    Utf8ToWide(path, &wide);
    g_GamePathCache = wide;
    g_GamePathKnown = true;
    TraceAdvanced(path.c_str());
    return g_GamePathCache;
}

void ResetGamePath()
{
    g_GamePathCache.clear();
    g_GamePathKnown = false;
}

bool CProfileManager::Init()
{
    // Without the game's own name the game path is the user data folder itself: a
    // "Profiles" folder there would belong to no game.
    if (g_GameParams.game_tech_name.empty())
        return false;
    std::wstring game = GetGamePath();
    if (game.empty())
        return false;
    std::string narrow;
    WideToUtf8(game, &narrow);
    std::error_code error;
    std::filesystem::create_directories(narrow, error);
    std::filesystem::create_directory(narrow + "/Profiles", error);
    TraceAdvanced("CProfileManager::Init");
    return true;
}

void CProfileManager::UpdateCheatMode(const std::wstring& name)
{
    if (IsCheatModeForced())
        return;
    SetCheatMode(name == L"QWPdevmoda" && g_GameParams.kzq_cheater_enabled);
}

CProfile* CProfileManager::AddProfile(const std::wstring& name)
{
    std::string narrow;
    if (name.empty() || !WideToUtf8(name, &narrow) || !IsSafeFileName(narrow) || FindProfile(name))
        return nullptr;
    CProfile& profile = m_Profiles[name];
    profile.m_Name = name;
    profile.Init();
    return &profile;
}

bool CurrentProfileName(std::wstring* name)
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return false;
    *name = profile->GetName();
    return true;
}

bool CurrentProfileSoundVolumes(TSoundVolumes* out)
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return false;
    const TProfileSettings& s = profile->m_Settings;
    out->byCategory[SOUND_CATEGORY_GENERAL] = s.sound_volume;
    out->byCategory[SOUND_CATEGORY_EFFECTS] = s.sound_effects_volume;
    out->byCategory[SOUND_CATEGORY_ENVIRONMENT] = s.sound_environment_volume;
    out->byCategory[SOUND_CATEGORY_VOICE] = s.sound_voice_volume;
    out->byCategory[SOUND_CATEGORY_MUSIC] = s.music_volume;
    return true;
}
