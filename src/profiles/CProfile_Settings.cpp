// CProfile: a new profile, inherited settings, the rank, and the ".prf" file and folder.
#include "profiles/CProfile.h"

#include "data/TGameParams.h"
#include "engine/EngineRef.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"
#include "profiles/CProfileManager.h"
#include "profiles/CProfileSettingsFile.h"
#include "profiles/ISaveGameHost.h"
#include "profiles/ProfileNames.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
// The regular file at `path` holds exactly `image`.
bool HoldsExactly(const std::string& path, const std::string& image)
{
    // The image's own size is the read limit, so a longer file is refused without being read
    // whole. A missing or unreadable file also gives false, which makes the caller write it.
    std::string bytes;
    return ReadWholeFile(path, image.size(), false, &bytes) == EWholeFileRead::kRead && bytes == image;
}

// "<Profiles>/<name>" for a safe name; empty otherwise.
std::string ProfileFolderOf(const std::wstring& name)
{
    const std::string root = ProfilesFolderPath();
    const std::string leaf = ProfileNameForPath(name);
    return (root.empty() || leaf.empty()) ? std::string() : root + "/" + leaf;
}
} // namespace

// Checks all its input before touching a member, so a refused name leaves the profile unchanged. A
// settings file that cannot be written is only logged: the profile still counts as made.
bool CProfile::Init(const wchar_t* name, const char* rankName)
{
    if (!name || !rankName || !CheckProfileName(name, nullptr))
        return false;
    m_Name = name;
    m_RankName = rankName;
    // Set here because InheritSettings does not copy the recharge time.
    m_Settings.hint_recharge_time = g_GameParams.hint_charge_time;
    SaveGameHost().InitExtrasProfileState(*this);
    InheritSettings();
    if (!WriteProfileFile())
    {
        EngineLog("Profiles: the settings file of a new profile cannot be written");
    }
    return true;
}

// Takes the volumes and display choices from the current profile, or from the game's defaults when
// there is none. All other settings, such as difficulty and hints, keep the values they have.
void CProfile::InheritSettings()
{
    if (const CProfile* current = g_ProfileManager.GetCurrentProfile())
    {
        const TProfileSettings& from = current->m_Settings;
        m_Settings.music_volume = from.music_volume;
        m_Settings.sound_volume = from.sound_volume;
        m_Settings.sound_effects_volume = from.sound_effects_volume;
        m_Settings.sound_environment_volume = from.sound_environment_volume;
        m_Settings.sound_voice_volume = from.sound_voice_volume;
        m_Settings.full_screen = from.full_screen;
        m_Settings.custom_cursor = from.custom_cursor;
        m_Settings.wide_screen = from.wide_screen;
        // Leaves before the defaults, which would overwrite the values just copied.
        return;
    }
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

void CProfile::UpdateRank()
{
    // Walks from the last rank to the first and takes the first one whose MinScores fits, so the
    // list must be in ascending order. With minimums of 0, 100 and 500, a score of 250 gives the
    // rank at 100. If none fits, the name stays as it was.
    const std::vector<TRank>& ranks = g_ProfileManager.m_Ranks;
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it)
    {
        if (it->MinScores <= m_Score)
        {
            m_RankName = it->name;
            return;
        }
    }
}

// Returns true when the file on disk holds the current settings, whether it was written now or
// already did. An unsafe name gives an empty folder and fails before anything is created.
bool CProfile::WriteProfileFile() const
{
    const std::string folder = ProfileFolderOf(m_Name);
    if (folder.empty())
        return false;
    std::error_code ec;
    // Neither result is checked, because an existing folder is no failure; the test of the
    // folder's type below decides. symlink_status looks at the entry itself and does not follow a
    // link.
    fs::create_directories(ProfilesFolderPath(), ec);
    fs::create_directory(folder, ec);
    // A link in the folder's place would carry the write out of "Profiles".
    if (fs::symlink_status(folder, ec).type() != fs::file_type::directory)
        return false;
    const std::string leaf = ProfileNameForPath(m_Name);
    const std::string path = folder + "/" + leaf + ".prf";
    const std::string image = CProfileSettingsFile::Encode(leaf, m_RankName, m_Settings);
    // Every save writes the ".prf"; mostly nothing in it changed, and a synced write of the
    // same bytes would cost as much as the save itself.
    return HoldsExactly(path, image) || WriteFileAtomically(path, image);
}

// Reads a ".prf" and takes it over only when it decodes and belongs to the folder it lies in. On
// failure the name and rank name stay unchanged, but the inherited settings remain in place.
bool CProfile::LoadProfileFile(const std::string& path)
{
    // Comes first so that the settings handed to Decode already hold usable values for whatever
    // the file does not store.
    InheritSettings();
    g_ProfileManager.SaveStatus = CProfileSettingsFile::kUnreadable;
    std::string image;
    std::string why;
    const int32_t read = CProfileSettingsFile::ReadFile(path, &image, &why);
    if (read != CProfileSettingsFile::kRead)
    {
        g_ProfileManager.SaveStatus = read;
        if (read == CProfileSettingsFile::kReadFailed)
            EngineLog("Profiles: \"%s\" could not be read (%s)", path.c_str(), why.c_str());
        return false;
    }
    std::wstring name;
    // Decoding goes into locals because the name still has to be compared with the folder; the
    // members are set only after that.
    std::string rankName = m_RankName;
    TProfileSettings settings = m_Settings;
    const int32_t status = CProfileSettingsFile::Decode(image, &name, &rankName, &settings);
    g_ProfileManager.SaveStatus = status;
    if (status != CProfileSettingsFile::kRead)
        return false;
    // The file is rewritten in the folder of the name it holds: a name that is not its own
    // folder's would overwrite another player's settings or make a new player.
    const std::string leaf = ProfileNameForPath(name);
    // For ".../Anna/Anna.prf" the name in the file must be "Anna"; a copy of that file placed in
    // the folder "Ben" is refused.
    if (leaf != fs::path(path).parent_path().filename().string())
    {
        EngineLog("Profiles: \"%s\" holds the settings of the player \"%s\", not of its folder's; nothing is "
                  "read or written",
                  path.c_str(), leaf.c_str());
        g_ProfileManager.SaveStatus = CProfileSettingsFile::kUnreadable;
        return false;
    }
    m_Name = name;
    m_RankName = rankName;
    m_Settings = settings;
    // Works from m_Score, which the ".prf" does not hold; the rank name read from the file stays
    // only if no rank fits that score.
    UpdateRank();
    // Values that Decode brought into range reach the disk here, and an unchanged file is not
    // written again. A failure is logged but does not fail the load.
    if (!WriteProfileFile())
        EngineLog("Profiles: \"%s\" was read but cannot be written again; it stays as it was", path.c_str());
    g_ProfileManager.SaveStatus = CProfileSettingsFile::kRead;
    return true;
}

bool CProfile::DeleteFiles() const
{
    // The empty test keeps a name without a valid folder from ever reaching DeleteFolder.
    const std::string folder = ProfileFolderOf(m_Name);
    return !folder.empty() && CProfileManager::DeleteFolder(folder);
}
