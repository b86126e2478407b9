/*
 * Keeps the loaded profiles in a map by name and ties them to one folder per profile on disk.
 * Start-up runs in a fixed order: the game path is worked out, folders are scanned into
 * m_ProfileFiles, and their profiles are loaded into m_Profiles. Then the name from "options.cfg"
 * picks the current profile, or a first one is made. Loads leave their result in SaveStatus, which
 * decides whether a profile is kept, restarted from its snapshot or moved to quarantine. Later
 * look-ups, creation, renaming and deletion work on the same map, and the free functions at the
 * end read the current profile through g_ProfileManager.
 */
#include "profiles/CProfileManager.h"

#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "engine/EngineRef.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformLog.h"
#include "platform/UserFolders.h"
#include "platform/WholeFileRead.h"
#include "profiles/CProfileSettingsFile.h"
#include "profiles/ESaveStatus.h"
#include "profiles/ISaveGameHost.h"
#include "profiles/ProfileNames.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "shell/ShellFlags.h"
#include "shell/TextConversion.h"
#include "engine/engParse.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <tinyxml.h>

CProfileManager g_ProfileManager;
bool g_FirstRun = false;
bool g_NewProfileNeeded = false;
bool g_FirstProfileNeeded = false;

namespace fs = std::filesystem;

namespace {

const wchar_t kExtraSuffix[] = L".extra";
// Counts the characters of kExtraSuffix without its closing zero; EndsWithExtra compares exactly
// this many, so the two constants must change together.
constexpr size_t kExtraSuffixLength = 6;
// Four length bytes plus at most 4 * 4096 = 16384 bytes of UTF-8 text, 16388 in all; DecodeOptions
// refuses anything longer.
constexpr size_t kMaxOptionsBytes = 4 + 4 * 4096;
// A profile file copied whole is no larger than this.
constexpr size_t kMaxCopiedBytes = 256u * 1024u * 1024u;

// Folds the 26 ASCII capitals and leaves other characters alone, so the result does not depend on
// the locale: "ANN" becomes "ann", while "Ä" stays "Ä".
std::wstring LowerAtoZ(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

// The comparison is exact in case, unlike FindProfile: "Ann.extra" is a companion name here,
// "Ann.EXTRA" is not.
bool EndsWithExtra(const std::wstring& name)
{
    return name.size() >= kExtraSuffixLength &&
           name.compare(name.size() - kExtraSuffixLength, kExtraSuffixLength, kExtraSuffix) == 0;
}

// Both strings are handed over even when the format uses just the first; `b` is then empty and
// ignored. Without an engine the line is dropped.
void LogLine(const char* format, const std::string& a, const std::string& b = std::string())
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a.c_str(), b.c_str());
}

// A line in the engine log and on standard error: what failed with the player's files, also
// when no log file is kept.
void LogError(const std::string& line)
{
    // The text goes in as an argument and not as the format, so a percent sign in a profile name
    // or path is printed as it is.
    EngineLog("%s", line.c_str());
    PlatformLogError("%s", line.c_str());
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string Narrow(const std::wstring& wide)
{
    std::string out;
    WideToUtf8(wide, &out);
    return out;
}

// Meaningful only while g_GamePathKnown is true; GetGamePath fills both together and ResetGamePath
// clears both.
std::wstring g_GamePathCache;
bool g_GamePathKnown = false;

// Appends one time-stamped line, and does nothing unless the advanced log is on. The file is
// opened and closed for each line, so the lines written so far are kept if the program stops
// abruptly during start-up.
void TraceAdvanced(const char* text)
{
    if (!IsAdvancedLogOn())
        return;
    const auto clock = std::chrono::system_clock::now();
    std::time_t now = std::chrono::system_clock::to_time_t(clock);
    // The milliseconds since the epoch modulo 1000 give the part within the current second: a
    // count ending in 5042 gives 42.
    const int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&now, &local);
    if (std::FILE* file = std::fopen("debug_adv.log", "a")) {
        // The numbers are not padded: five past nine, 3 seconds and 7 milliseconds reads
        // "9:5:3.7".
        std::fprintf(file, "%d:%d:%d.%d : , %s \n", local.tm_hour, local.tm_min, local.tm_sec, millis, text);
        std::fclose(file);
    }
}

// A real folder (no link); false for anything else.
bool IsRealFolder(const fs::path& path)
{
    // symlink_status looks at the entry itself, so a link to a folder is refused. A missing path
    // or a failed query gives another type and so false as well.
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::directory;
}

// Copies a regular file (links are not followed) over `to`, atomically; true when the
// source is missing.
bool CopyIfPresent(const fs::path& from, const fs::path& to)
{
    // A missing source leaves an existing target as it is. A source that exists but cannot be
    // read, or is over the limit, counts as a failure, so RenameProfile does not go on to drop the
    // old folder.
    std::string bytes;
    const EWholeFileRead read = ReadWholeFile(from.string(), kMaxCopiedBytes, false, &bytes);
    if (read == EWholeFileRead::kMissing)
        return true;
    return read == EWholeFileRead::kRead && WriteFileAtomically(to.string(), bytes);
}

} // namespace

// ---- Game path ----

std::wstring GetGamePath()
{
    if (g_GamePathKnown)
        return g_GamePathCache;
    TraceAdvanced("Start GetGamePath Func");
    std::string path = UserDataFolder();
    if (path.empty())
        return std::wstring();
    std::error_code error;
    // The order sets the nesting, and empty levels are left out: publisher "Pub", no company and
    // game "Game" give "<user data>/Pub/Game".
    for (const std::string* level : {&g_GameParams.publisher, &g_GameParams.company, &g_GameParams.game_tech_name}) {
        if (level->empty())
            continue;
        // Tested before the level joins the path, so a name that is no plain file name cannot lead
        // out of the user data folder. Returning here leaves the cache unset, and the next call
        // tries again.
        if (!IsSafeFileName(*level))
            return std::wstring();
        path += "/" + *level;
        // create_directory makes one level only, which is enough because the level above was
        // handled in the pass before. The error is not looked at: an existing folder is the normal
        // case, and Init finds out whether the place takes files.
        fs::create_directory(path, error);
    }
    std::wstring wide;
    Utf8ToWide(path, &wide);
    g_GamePathCache = wide;
    g_GamePathKnown = true;
    TraceAdvanced(("Path Profile: " + path).c_str());
    TraceAdvanced("End GetGamePath Func");
    return g_GamePathCache;
}

// Builds the text without creating the folder. Callers must test for an empty result before
// appending to it, or they would end up with a path at the root of the disk.
std::string ProfilesFolderPath()
{
    // Without the game's own name a "Profiles" folder would belong to no game.
    const std::wstring game = g_GameParams.game_tech_name.empty() ? std::wstring() : GetGamePath();
    return game.empty() ? std::string() : Narrow(game) + "/Profiles";
}

std::string QuarantineFolderPath()
{
    const std::wstring game = g_GameParams.game_tech_name.empty() ? std::wstring() : GetGamePath();
    return game.empty() ? std::string() : Narrow(game) + "/Quarantine";
}

// After this the next GetGamePath reads the user data folder and the game parameters again and
// creates the level folders anew.
void ResetGamePath()
{
    g_GamePathCache.clear();
    g_GamePathKnown = false;
}

// ---- Start-up ----

namespace
{
// A file can be written into the folder and taken away again (a read-only or full disk, or a
// folder of another user, refuses).
bool FolderTakesFiles(const std::string& folder)
{
    // The probe goes through the same WriteFileAtomically as the options file, so it meets the
    // same obstacles. A probe that cannot be removed does no harm to the scan, which looks at
    // folders.
    const std::string probe = folder + "/.write_check";
    if (!WriteFileAtomically(probe, "write check"))
        return false;
    std::error_code error;
    fs::remove(probe, error);
    return true;
}
} // namespace

// An unwritable profiles folder does not end start-up: it is noted in m_UnwritableFolder and the
// result is still true. Only a missing game folder gives false.
bool CProfileManager::Init()
{
    // Without the game's own name the game path is the user data folder itself: a
    // "Profiles" folder there would belong to no game.
    const std::wstring game = g_GameParams.game_tech_name.empty() ? std::wstring() : GetGamePath();
    if (game.empty()) {
        LogLine("Profiles: no game folder (user data folder \"%s\", game_tech_name \"%s\"); the game cannot keep profiles",
                UserDataFolder(), g_GameParams.game_tech_name);
        return false;
    }
    std::error_code error;
    fs::create_directories(Narrow(game), error);
    const std::string profiles = ProfilesFolderPath();
    fs::create_directory(profiles, error);
    m_UnwritableFolder = FolderTakesFiles(profiles) ? std::string() : profiles;
    if (!m_UnwritableFolder.empty())
        LogLine("Profiles: the folder \"%s\" cannot be written; progress will not be saved", profiles);

    // Must come before a first profile is made, because FirstRankName takes its rank from this
    // table. A failed load is not fatal; the rank name is then empty.
    LoadRankTable("Data/Scripts/Game/RankProfiles.xml");
    // Asked before anything below writes "options.cfg"; after the first WriteOptions the file
    // would exist and a first run could no longer be told apart.
    if (!OptionsFileExists())
        g_FirstRun = true;
    // Fills m_ProfileFiles, the list that LoadAllProfiles walks, so the two calls cannot change
    // places.
    ScanFolder(profiles);
    if (LoadAllProfiles()) {
        TraceAdvanced("PROF:7");
        // Read before SetCurrentProfile, which writes the same file. An empty result is fine: no
        // profile is current then, and the next steps pick one.
        const std::wstring stored = ReadOptions();
        TraceAdvanced("PROF:8");
        SetCurrentProfile(stored);
        TraceAdvanced("PROF:9");
        // Called for its side effect: if the stored name matched no profile, the first profile
        // becomes current, and the WriteOptions that follows stores that name in place of the
        // stale one.
        GetCurrentProfile();
        TraceAdvanced("PROF:10");
        WriteOptions();
        TraceAdvanced("PROF:11");
        return true;
    }
    // Exactly one of the two flags is raised, and only when no profile was loaded.
    if (g_FirstRun)
        g_FirstProfileNeeded = true;
    else
        g_NewProfileNeeded = true;
    TraceAdvanced("PROF:1");
    // With this value no profile is made here, so Init can return true while m_Profiles is empty
    // and GetCurrentProfile gives null.
    if (g_GameParams.advertiser_type == 1) {
        TraceAdvanced("PROF:2");
    } else {
        TraceAdvanced("PROF:3");
        if (m_Ranks.empty())
            TraceAdvanced("Error: No Rank Array! Crash! :)");
        std::wstring name;
        Utf8ToWide(g_GameParams.default_player_name, &name);
        std::wstring why;
        // The configured name has to pass the same check as one typed by a player; otherwise
        // CreateProfile would refuse it and the game would start without a profile.
        if (!CheckProfileName(name, &why)) {
            LogLine("Profiles: default_player_name \"%s\" is refused; the first profile is named \"%s\"",
                    g_GameParams.default_player_name, "Player");
            name = L"Player";
        }
        if (CreateProfile(name.c_str(), FirstRankName().c_str()))
            SetCurrentProfile(name);
        TraceAdvanced("PROF:4");
        WriteOptions();
        TraceAdvanced("PROF:5");
    }
    TraceAdvanced("PROF:6");
    return true;
}

// The old table is dropped first, so after a failure it is empty and not out of date.
bool CProfileManager::LoadRankTable(const char* path)
{
    m_Ranks.clear();
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = doc.FirstChildElement("Ranks");
    if (!root)
        return false;
    for (const TiXmlElement* rank = root->FirstChildElement("Rank"); rank; rank = rank->NextSiblingElement("Rank")) {
        const TiXmlElement* name = rank->FirstChildElement("Name");
        const TiXmlElement* min = rank->FirstChildElement("MinScores");
        // A rank needs both elements to be taken. Elements that are present but empty count: an
        // empty Name gives an empty name, an empty MinScores gives 0.
        if (!name || !min)
            continue;
        TRank entry;
        entry.name = name->GetText() ? name->GetText() : "";
        entry.MinScores = min->GetText() ? engParseInt<int>(min->GetText()) : 0;
        m_Ranks.push_back(entry);
    }
    // Puts the lowest rank at the front, where FirstRankName looks. Ranks of 500, 0 and 100 points
    // become 0, 100, 500, and equal scores keep their order in the file.
    std::stable_sort(m_Ranks.begin(), m_Ranks.end(),
                     [](const TRank& a, const TRank& b) { return a.MinScores < b.MinScores; });
    return true;
}

std::string CProfileManager::FirstRankName() const
{
    return m_Ranks.empty() ? std::string() : m_Ranks.front().name;
}

bool CProfileManager::LoadAllProfiles()
{
    // Folders dealt with by a quarantine move during this pass. It keeps a companion that went
    // along with its broken owner from being loaded from a path that is gone.
    std::set<std::wstring> moved;
    // Walks a copy of the map in name order. "Ann" sorts before "Ann.extra", so an owner is judged
    // before its companion, and a broken owner can mark the companion as moved before its turn
    // comes.
    for (const auto& [folder, path] : std::map<std::wstring, std::string>(m_ProfileFiles)) {
        if (moved.count(folder))
            continue;
        CProfile profile;
        // SaveStatus holds the result of the latest read only, so it has to be examined right
        // after the load, before another file is touched.
        if (!profile.LoadProfileFile(path)) {
            if (SaveStatus == kSaveStatusReadFailed) {
                // Perhaps sound: left where it is, for the next start.
                LogError("Profiles: " + Quoted(path) + " could not be read now; the profile is left as it is and " +
                         "missed this time");
                continue;
            }
            QuarantineBrokenProfile(folder, path, &moved);
            continue;
        }
        if (!profile.LoadGame()) {
            // Taken now because RestartFromSnapshot below reads and writes files of its own, which
            // can change SaveStatus.
            const bool broken = IsBrokenFileStatus(SaveStatus);
            if (SaveStatus == kSaveStatusReadFailed) {
                LogError("Profiles: the saved game of " + Quoted(Narrow(profile.m_Name)) +
                         " could not be read now; the profile is kept, and nothing is saved over its game until it "
                         "reads");
            } else if (broken && EndsWithExtra(folder)) {
                // A bonus chapter without a sound game starts again from its snapshot; without
                // one the extras make it anew from its owner.
                if (!RestartFromSnapshot(profile)) {
                    QuarantineBrokenProfile(folder, path, &moved);
                    continue;
                }
            } else if (broken || SaveStatus == kSaveStatusCannotOpen) {
                // No saved game, or none that is sound: the profile plays from the start.
                for (const std::string& resources : g_GameParams.default_resources)
                    if (!resources.empty())
                        profile.m_SaveLocation.AddResources(resources);
            }
        }
        // The key is the name held in the profile, while m_ProfileFiles is keyed by the name of
        // the folder.
        m_Profiles[profile.m_Name] = profile;
    }
    return !m_Profiles.empty();
}

// Reads into a local state and assigns it only after success, so a false result leaves the
// companion as it was and the caller can still quarantine it.
bool CProfileManager::RestartFromSnapshot(CProfile& companion)
{
    const std::string root = ProfilesFolderPath();
    const std::string leaf = ProfileNameForPath(companion.m_Name);
    std::wstring snapshot;
    if (root.empty() || leaf.empty() || !Utf8ToWide(root + "/" + leaf + "/data.record", &snapshot))
        return false;
    TSaveLocation state;
    if (!SaveLoadTSaveLocation(snapshot, state, true)) {
        LogError("Profiles: the bonus chapter " + Quoted(leaf) + " has no sound snapshot to start again from");
        return false;
    }
    companion.m_SaveLocation = state;
    // The profile carries its own copy of the score, which has to follow the state just taken
    // over.
    companion.m_Score = state.m_Score;
    // Saved now: without a ".save" the next start would take it for a profile never played.
    if (!companion.SaveGame())
        LogError("Profiles: the bonus chapter " + Quoted(leaf) + " starts again from its snapshot, but cannot be saved");
    // True even when the save failed: the companion is playable in memory, and the failure has
    // been logged.
    return true;
}

void CProfileManager::QuarantineBrokenProfile(const std::wstring& folder, const std::string& path,
                                              std::set<std::wstring>* moved)
{
    // The entry is named after the ".prf" file and not the folder: ".../Ann/Ann.prf" is listed as
    // "Ann".
    std::wstring fileName;
    Utf8ToWide(fs::path(path).stem().string(), &fileName);
    if (IsBrokenFileStatus(SaveStatus))
        m_BrokenProfiles[fileName] = SaveStatus;
    const bool away = QuarantineFolder(folder);
    LogError("Profiles: " + Quoted(path) + " cannot be loaded (status " + std::to_string(SaveStatus) + "); " +
             (away ? "its folder was moved to the quarantine " + Quoted(QuarantineFolderPath())
                   : std::string("its folder stays where it is")));
    // Marked even when the move failed, so the loading loop does not come back to the folder in
    // this start.
    moved->insert(folder);
    // A broken companion leaves its owner alone; a broken owner takes its companion along.
    if (!EndsWithExtra(folder)) {
        const std::wstring companion = folder + kExtraSuffix;
        // The second test catches a companion folder without a ".prf", which the scan does not
        // list but which still belongs to the broken owner.
        if (m_ProfileFiles.count(companion) || IsRealFolder(ProfilesFolderPath() + "/" + Narrow(companion))) {
            QuarantineFolder(companion);
            moved->insert(companion);
            m_Profiles.erase(companion);
        }
    }
}

// Failing to move the file is not an error for the caller. Whatever happens to it, the damage is
// logged and the profile is recorded for the player.
void CProfileManager::SetAsideDamagedSave(const std::wstring& profileName, const std::string& file, int32_t status,
                                          const std::string& outcome)
{
    // Statuses other than the two named ones are all described as a size mismatch.
    const char* reason = status == kSaveStatusVersion    ? "another version text"
                         : status == kSaveStatusChecksum ? "its checksum does not match"
                                                         : "its sizes do not fit the file";
    const std::string leaf = ProfileNameForPath(profileName);
    const std::string quarantine = QuarantineFolderPath();
    std::string where;
    std::error_code ec;
    if (!leaf.empty() && !quarantine.empty()) {
        const fs::path folder = fs::path(quarantine) / leaf;
        // Makes the quarantine folder and the profile's folder in it together, as either may be
        // missing.
        fs::create_directories(folder, ec);
        const std::string name = fs::path(file).filename().string();
        // A taken name gets a number from 2 upwards: "Ann.save", then "Ann.save 2", then "Ann.save
        // 3". The query does not follow links, so a dangling link counts as taken too.
        fs::path to = folder / name;
        for (int n = 2; fs::symlink_status(to, ec).type() != fs::file_type::not_found && n < 1000; ++n)
            to = folder / (name + " " + std::to_string(n));
        // create_directories accepts a link to a folder; this test does not, so the file is not
        // moved to wherever a link points.
        if (IsRealFolder(folder)) {
            fs::rename(file, to, ec);
            if (!ec)
                where = to.string();
        }
    }
    LogError("Profiles: the saved game " + Quoted(file) + " is damaged (" + reason + ") and " +
             (where.empty() ? std::string("could not be moved aside") : "was moved to " + Quoted(where)) + "; " +
             outcome);
    // The newest generation's fault comes first and is the one told.
    m_BrokenProfiles.emplace(profileName, status);
}

std::map<std::wstring, int32_t> CProfileManager::TakeBrokenProfiles()
{
    std::map<std::wstring, int32_t> out;
    // The swap hands over the entries and leaves the member empty in one step, so a second call
    // returns nothing and the player is told once.
    out.swap(m_BrokenProfiles);
    return out;
}

// ---- Current profile and look-ups ----

CProfile* CProfileManager::GetCurrentProfile()
{
    if (m_Profiles.empty())
        return nullptr;
    // The look-up is exact. If the current profile was deleted, the stale name is replaced below
    // by the first key in character order, in which capitals precede small letters: "Zed" comes
    // before "ann".
    if (!m_CurrentName.empty()) {
        auto it = m_Profiles.find(m_CurrentName);
        if (it != m_Profiles.end())
            return &it->second;
    }
    // The fallback only changes the name: options file, extras and cheats stay as they are.
    m_CurrentName = m_Profiles.begin()->first;
    return &m_Profiles.begin()->second;
}

// The name is taken by value because m_CurrentName is cleared at once; a reference to that very
// member would be empty by the time it is looked up.
void CProfileManager::SetCurrentProfile(std::wstring name)
{
    m_CurrentName.clear();
    // Leaves before WriteOptions, so an unknown name does not overwrite the one stored in
    // "options.cfg".
    if (name.empty() || m_Profiles.find(name) == m_Profiles.end())
        return;
    m_CurrentName = std::move(name);
    // m_CurrentName is already set here, so a look-up of the current profile during this call
    // finds the new one.
    SaveGameHost().LoadExtrasProfileState(m_Profiles.find(m_CurrentName)->second);
    WriteOptions();
    UpdateCheatMode(m_CurrentName);
}

void CProfileManager::ValidateCurrentProfile()
{
    if (!FindProfile(m_CurrentName))
        m_CurrentName.clear();
}

// Walks the whole map, because its keys are ordered with case and cannot be searched without it.
// "ann" finds "Ann", but accented letters must match exactly.
CProfile* CProfileManager::FindProfile(const std::wstring& name)
{
    const std::wstring lowered = LowerAtoZ(name);
    for (auto& [key, profile] : m_Profiles)
        if (LowerAtoZ(key) == lowered)
            return &profile;
    auto it = m_Profiles.find(name);
    return it == m_Profiles.end() ? nullptr : &it->second;
}

CProfile* CProfileManager::FindExtraProfile(const std::wstring& name)
{
    return FindProfile(name + kExtraSuffix);
}

// Everything that can fail without a change comes first: the look-ups, the safe name and the
// snapshot. Only then is the old companion taken out of the map and a new one made under the same
// name. Pointers to the old companion are invalid afterwards, even if it is put back.
void CProfileManager::RestartExtraGame(const CProfile* owner)
{
    CProfile* companion = owner ? FindExtraProfile(owner->m_Name) : nullptr;
    const std::string root = ProfilesFolderPath();
    if (!companion || root.empty())
        return;
    // A copy, since `companion` is destroyed by the erase below while the name is still needed.
    const std::wstring name = companion->m_Name;
    const std::string leaf = ProfileNameForPath(name);
    if (leaf.empty())
        return;
    std::wstring snapshotPath;
    Utf8ToWide(root + "/" + leaf + "/data.record", &snapshotPath);
    TSaveLocation snapshot;
    if (!SaveLoadTSaveLocation(snapshotPath, snapshot, true)) {
        LogError("Profiles: the bonus chapter " + Quoted(leaf) + " cannot start again: its snapshot does not read " +
                 "(status " + std::to_string(SaveStatus) + ")");
        return;
    }
    // The owner's parts are copied now: the owner may be the record that is remade.
    const auto achievements = owner->m_SaveLocation.m_Achievements;
    const auto extras = owner->m_SaveLocation.m_ExtrasRecords;
    const TProfileSettings settings = owner->m_Settings;
    // Must be settled before the erase, after which `companion` points at nothing.
    const bool ownerIsCompanion = owner == companion;

    // The old companion leaves the map, not the disk: its folder keeps the snapshot, and
    // the fresh companion's files replace its own there.
    const CProfile old = *companion;
    // The old entry has to go before CreateProfile, which refuses a name that is already in the
    // map.
    m_Profiles.erase(name);
    CProfile* fresh = CreateProfile(name.c_str(), "Recruit");
    if (!fresh) {
        m_Profiles[name] = old;
        LogError("Profiles: the bonus chapter " + Quoted(leaf) + " cannot be made anew; it stays as it was");
        return;
    }
    // Replaces the whole state, including the default resources that CreateProfile has just added;
    // the lines after it put back what must not come from the snapshot.
    fresh->m_SaveLocation = snapshot;
    fresh->m_SaveLocation.m_LocationName = old.m_SaveLocation.m_LocationName;
    if (!ownerIsCompanion)
        fresh->m_SaveLocation.m_Achievements = achievements;
    fresh->m_SaveLocation.m_ExtrasRecords = extras;
    fresh->m_Settings = settings;
    fresh->ApplySettings();
    // The picture is removed only after a successful save; if the save fails, it still fits the
    // game on disk.
    if (fresh->SaveGame()) {
        // The thumbnail showed the game that is gone.
        std::error_code ec;
        fs::remove(fs::path(root) / leaf / "screen", ec);
    }
}

// Companions are not players of their own: "Ann", "Ann.extra" and "Bob" count as 2.
int32_t CProfileManager::CountProfiles() const
{
    int32_t count = 0;
    for (const auto& entry : m_Profiles)
        if (!EndsWithExtra(entry.first))
            ++count;
    return count;
}

// Any other player name turns the mode off again, so the choice follows each switch of profile. A
// companion name returns early and keeps the mode that was set before.
void CProfileManager::UpdateCheatMode(const std::wstring& name)
{
    if (IsCheatModeForced() || EndsWithExtra(name))
        return;
    SetCheatMode(name == L"QWPdevmoda" && g_GameParams.kzq_cheater_enabled);
}

// ---- Creating, deleting and renaming ----

CProfile* CProfileManager::CreateProfile(const wchar_t* name, const char* rankName, std::wstring* message)
{
    // Has to come before the call below, where both pointers become strings; building a string
    // from a null pointer is undefined.
    if (!name || !rankName)
        return nullptr;
    return CreateChecked(name, rankName, message);
}

CProfile* CProfileManager::CreateChecked(const std::wstring& wanted, const std::string& rankName, std::wstring* message)
{
    if (!CheckProfileName(wanted, message))
        return nullptr;
    // The search ignores case because "Ann" and "ann" would share one folder on a file system that
    // does.
    if (FindProfile(wanted)) {
        if (message)
            *message = L"A profile of that name exists already.";
        LogLine("Profiles: a profile named \"%s\" exists already", Narrow(wanted));
        return nullptr;
    }
    CProfile profile;
    // Nothing has been put into the map yet, so a failed Init leaves no half-made entry behind.
    if (!profile.Init(wanted.c_str(), rankName.c_str()))
        return nullptr;
    // Map entries do not move when others are added, so the pointer returned from here holds until
    // this entry is erased.
    CProfile& stored = m_Profiles[wanted];
    stored = profile;
    for (const std::string& resources : g_GameParams.default_resources)
        if (!resources.empty())
            stored.m_SaveLocation.AddResources(resources);
    return &stored;
}

CProfile* CProfileManager::AddProfile(const std::wstring& name, std::wstring* message)
{
    return CreateChecked(name, FirstRankName(), message);
}

// The map entry goes even when some files could not be deleted; false can therefore also mean that
// files were left on disk. The name has to match in case.
bool CProfileManager::DeleteProfile(std::wstring name)
{
    auto it = m_Profiles.find(name);
    if (it == m_Profiles.end())
        return false;
    const bool removed = it->second.DeleteFiles();
    m_Profiles.erase(it);
    return removed;
}

// Works by copying: new files are written first, the map is switched next, and the old files go
// last, so a failure on the way leaves the old profile usable. `oldName` is taken by value because
// it is needed for the companion after the old entry, whose name may have been passed in, is
// erased.
bool CProfileManager::RenameProfile(std::wstring oldName, const std::wstring& newName, std::wstring* message)
{
    auto it = m_Profiles.find(oldName);
    if (it == m_Profiles.end())
        return false;
    if (!CheckProfileName(newName, message))
        return false;
    // The search may find the profile itself when only the case changes, which is allowed: "ann"
    // can become "Ann". Renaming to exactly the same name is refused by the count.
    const CProfile* taken = FindProfile(newName);
    if (m_Profiles.count(newName) || (taken && taken != &it->second)) {
        if (message)
            *message = L"A profile of that name exists already.";
        return false;
    }
    const std::string root = ProfilesFolderPath();
    const std::string oldText = ProfileNameForPath(oldName);
    const std::string newText = ProfileNameForPath(newName);
    if (root.empty() || oldText.empty())
        return false;
    const fs::path oldFolder = fs::path(root) / oldText;
    const fs::path newFolder = fs::path(root) / newText;

    CProfile renamed = it->second;
    // Kept because the map entry is erased before the old files are, and deleting them needs a
    // profile that still bears the old name.
    const CProfile original = it->second;
    renamed.m_Name = newName;
    if (!renamed.WriteProfileFile())
        return false;
    // The chain stops at the first failure. Missing files count as copied, so a profile that has
    // no saved game yet can be renamed too.
    const bool copied =
        CopyIfPresent(oldFolder / (oldText + ".save"), newFolder / (newText + ".save")) &&
        CopyIfPresent(oldFolder / (oldText + ".save.previous"), newFolder / (newText + ".save.previous")) &&
        CopyIfPresent(oldFolder / (oldText + ".actions"), newFolder / (newText + ".actions")) &&
        CopyIfPresent(oldFolder / "screen", newFolder / "screen") &&
        CopyIfPresent(oldFolder / "data.record", newFolder / "data.record") &&
        CopyIfPresent(oldFolder / "data.record.previous", newFolder / "data.record.previous");
    if (!copied) {
        // The old profile stays whole; the half-made folder goes.
        std::error_code ec;
        // When both names lead to one folder, deleting the "new" one would delete the player's
        // only files; the old ".prf" is written again instead.
        if (!fs::equivalent(oldFolder, newFolder, ec))
            DeleteFolder(newFolder.string());
        else
            original.WriteProfileFile();
        return false;
    }
    m_Profiles.erase(it);
    m_Profiles[newName] = renamed;
    UpdateCheatMode(newName);
    std::error_code ec;
    // A file system that ignores case keeps one folder for both names.
    if (!fs::equivalent(oldFolder, newFolder, ec))
        original.DeleteFiles();
    else
        fs::remove(oldFolder / (oldText + ".prf"), ec);
    // Takes the companion along. Without one the inner call returns false at its first look-up,
    // which also ends the recursion, and the result is not needed.
    RenameProfile(oldName + kExtraSuffix, newName + kExtraSuffix);
    return true;
}

// ---- The profile folder's files ----

bool CProfileManager::OptionsFileExists() const
{
    const std::string root = ProfilesFolderPath();
    if (root.empty())
        return false;
    std::error_code ec;
    // Follows links, so a link to a file counts as present. The type `none` means the query failed
    // and is treated like a missing file.
    const auto type = fs::status(root + "/options.cfg", ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::directory && type != fs::file_type::none;
}

std::string CProfileManager::EncodeOptions(const std::wstring& name)
{
    const std::string utf8 = Narrow(name);
    std::string out;
    // Counts UTF-8 bytes and not characters: "é" has length 2.
    const uint32_t length = static_cast<uint32_t>(utf8.size());
    // Lowest byte first, whatever the byte order of the machine: "Ann" is stored as 03 00 00 00 41
    // 6E 6E.
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((length >> (8 * i)) & 0xFFu);
    return out + utf8;
}

bool CProfileManager::DecodeOptions(const std::string& image, std::wstring* name)
{
    // The lower limit also keeps `image.size() - 4` below from wrapping round. Four bytes alone
    // are valid and mean an empty name.
    if (image.size() < 4 || image.size() > kMaxOptionsBytes)
        return false;
    uint32_t length = 0;
    // Without the step through unsigned char, a byte such as 0x80 could be extended with its sign
    // and set all the higher bits of the length.
    for (int i = 0; i < 4; ++i)
        length |= static_cast<uint32_t>(static_cast<unsigned char>(image[i])) << (8 * i);
    // The length must account for every remaining byte: an image of 7 bytes is accepted only with
    // length 3. On refusal `*name` is left untouched.
    if (static_cast<int32_t>(length) < 0 || length != image.size() - 4)
        return false;
    // Converted once, whole: a character is never split between pieces.
    std::wstring wide;
    Utf8ToWide(image.substr(4), &wide);
    *name = wide;
    return true;
}

std::wstring CProfileManager::ReadOptions() const
{
    const std::string root = ProfilesFolderPath();
    std::string image;
    std::wstring name;
    if (root.empty() || CProfileSettingsFile::ReadFile(root + "/options.cfg", &image) != CProfileSettingsFile::kRead ||
        !DecodeOptions(image, &name))
        return std::wstring();
    // The name is later used to build paths, so one that has no usable folder form is dropped as
    // if nothing were stored.
    return ProfileNameForPath(name).empty() ? std::wstring() : name;
}

bool CProfileManager::WriteOptions() const
{
    const std::string root = ProfilesFolderPath();
    if (root.empty())
        return false;
    // Start-up asks for the same options more than once: the same bytes are not synced again.
    if (!WriteFileAtomicallyIfChanged(root + "/options.cfg", EncodeOptions(m_CurrentName))) {
        LogLine("Profiles: \"%s/options.cfg\" cannot be written", root);
        return false;
    }
    return true;
}

// Adds to m_ProfileFiles without emptying it first. A folder that cannot be opened yields no
// entries and no error.
void CProfileManager::ScanFolder(const std::string& profilesFolder)
{
    std::error_code ec;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(profilesFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->symlink_status(ec).type() == fs::file_type::directory)
            folders.push_back(it->path());
    // Directory listings come in no particular order; sorting makes the result the same from one
    // start to the next.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        const std::string leaf = folder.filename().string();
        std::wstring name;
        Utf8ToWide(leaf, &name);
        // The folder name must survive the conversion unchanged, so that a path built later from
        // the profile name leads back to this very folder.
        if (leaf == ".svn" || ProfileNameForPath(name) != leaf)
            continue;
        std::vector<fs::path> files;
        std::error_code inner;
        for (fs::directory_iterator it(folder, inner), end; !inner && it != end; it.increment(inner)) {
            const std::string file = it->path().filename().string();
            if (it->symlink_status(inner).type() == fs::file_type::regular && file.find(".prf") != std::string::npos &&
                file != "Thumbs.db" && file != "options.cfg")
                files.push_back(it->path());
        }
        if (files.empty())
            continue;
        std::sort(files.begin(), files.end());
        // With "Ann.prf" and "Ann2.prf" in one folder the second is taken, because "." sorts
        // before "2".
        m_ProfileFiles[name] = files.back().string();
    }
}

bool CProfileManager::DeleteFolder(const std::string& folder)
{
    std::error_code ec;
    // Asks about the entry itself, so a link is not mistaken for the folder it points to. A folder
    // that is already gone counts as success.
    const auto type = fs::symlink_status(folder, ec).type();
    if (type == fs::file_type::not_found)
        return true;
    // A link in a folder's place is removed itself; what it points at stays.
    if (type != fs::file_type::directory)
        return fs::remove(folder, ec) && !ec;
    // The entries are collected before any is removed, because changing a folder while it is being
    // listed may skip or repeat entries.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name == ".svn" || name == "Thumbs.db" || name == "options.cfg")
            continue;
        std::error_code inner;
        if (entry.symlink_status(inner).type() == fs::file_type::directory)
            DeleteFolder(entry.path().string());
        else
            fs::remove(entry.path(), inner);
    }
    // Removes an empty folder only. If a kept file or an entry that could not be deleted is still
    // inside, this fails, and that is how earlier failures reach the result.
    fs::remove(folder, ec);
    return !ec && fs::symlink_status(folder, ec).type() == fs::file_type::not_found;
}

bool CProfileManager::QuarantineFolder(const std::wstring& name)
{
    const std::string root = ProfilesFolderPath();
    const std::string leaf = ProfileNameForPath(name);
    const std::string quarantine = QuarantineFolderPath();
    if (root.empty() || leaf.empty())
        return false;
    const fs::path from = fs::path(root) / leaf;
    std::error_code ec;
    if (fs::symlink_status(from, ec).type() == fs::file_type::not_found)
        return false;
    // The result is judged by the next test and not by the error code: what counts is that a real
    // folder is there, new or old.
    fs::create_directory(quarantine, ec);
    if (!IsRealFolder(quarantine))
        return false;
    // Earlier moves are not overwritten: if "Ann" is taken, the folder becomes "Ann 2", then "Ann
    // 3".
    fs::path to = fs::path(quarantine) / leaf;
    for (int n = 2; fs::symlink_status(to, ec).type() != fs::file_type::not_found && n < 1000; ++n)
        to = fs::path(quarantine) / (leaf + " " + std::to_string(n));
    // Moves the folder as a whole; on failure it stays under "Profiles" and is found again by the
    // next scan.
    fs::rename(from, to, ec);
    if (ec) {
        LogLine("Profiles: \"%s\" cannot be moved to the quarantine: %s", from.string(), ec.message());
        return false;
    }
    return true;
}

// ---- Sources for lower layers ----

bool CurrentProfileName(std::wstring* name)
{
    // Not a pure query: GetCurrentProfile may make the first profile current when the stored name
    // matches none. The same holds for the functions below.
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return false;
    *name = profile->GetName();
    return true;
}

CProfile* CurrentProfile()
{
    return g_ProfileManager.GetCurrentProfile();
}

TSaveLocation* CurrentSaveLocation()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Points into the profile's map entry, so it becomes invalid when that profile is deleted,
    // renamed or remade.
    return profile ? &profile->m_SaveLocation : nullptr;
}

// `out` is left untouched when there is no profile, so the caller's earlier volumes stay in place.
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
