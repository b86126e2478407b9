// The profile manager: every loaded profile by name, which one is current, the rank table,
// the per-user game folder with its "Profiles" folder, "options.cfg" (the current name) and
// the start-up scan that loads every profile's ".prf". Broken profiles, and broken saved
// games, are moved to the quarantine folder beside "Profiles", never deleted. It does not
// read or write the game state (".save") itself: CProfile's LoadGame does. Game thread only.
#pragma once

#include "profiles/CProfile.h"
#include "profiles/TRank.h"
#include "shell/CSoundManager.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Start-up flags raised by CProfileManager::Init: "options.cfg" was missing; no profile
// loaded although it existed; no profile exists on a first run. The new-profile dialog
// lowers the last two.
extern bool g_FirstRun;
extern bool g_NewProfileNeeded;
extern bool g_FirstProfileNeeded;

class CProfileManager
{
public:
    // The start-up sequence: game folder and "Profiles", rank table, "options.cfg", the
    // scan, every profile loaded, the current one chosen, or the first profile made. False,
    // with a line in the engine log and nothing made, when there is no game folder (no
    // user data folder, an unsafe level name, or no game_tech_name): the program then stops.
    bool Init();
    // Fills the rank table from the rank file (virtual file system or disk); false, table
    // empty, when the file or its root "Ranks" is missing. Sorted by MinScores, stable.
    bool LoadRankTable(const char* path);
    // The rank name of the lowest rank; empty for an empty table.
    std::string FirstRankName() const;
    // Loads every ".prf" of m_ProfileFiles and then its game state. A profile whose ".prf"
    // is broken is recorded in m_BrokenProfiles and its folder (with its companion's) moved
    // to the quarantine; one whose ".prf" could not be read this time is left where it is
    // and not listed. A profile whose saved game is broken keeps its settings and plays on
    // from the previous generation, else from the start (a bonus-chapter companion from its
    // "data.record", else it goes to the quarantine); one whose saved game could not be
    // read this time is listed and saves nothing until it reads. True when profiles exist.
    bool LoadAllProfiles();

    // The current profile, or null only while no profile exists. When the current name
    // names no profile, the first profile (smallest name) becomes current. Keep the
    // pointer for one operation only: deleting or renaming a profile destroys it.
    CProfile* GetCurrentProfile();
    // Makes the profile of exactly that name current and writes "options.cfg"; with no
    // such profile none is current (and GetCurrentProfile falls back to the first).
    void SetCurrentProfile(std::wstring name);
    // Empties the current name when FindProfile finds no profile for it.
    void ValidateCurrentProfile();
    // Profile whose name equals the argument ignoring the case of A to Z, else the
    // exact match, else null.
    CProfile* FindProfile(const std::wstring& name);
    // FindProfile of "<name>.extra".
    CProfile* FindExtraProfile(const std::wstring& name);
    // Number of profiles whose names do not end in ".extra".
    int32_t CountProfiles() const;

    // Makes, writes and stores a new profile (not current); null when an argument is null,
    // the name fails CheckProfileName or a profile of that name exists ignoring the case of
    // A to Z (`message`, may be null, then says why). A failed ".prf" write is logged and
    // the profile kept in memory.
    CProfile* CreateProfile(const wchar_t* name, const char* rankName, std::wstring* message = nullptr);
    // CreateProfile with the first rank's name.
    CProfile* AddProfile(const std::wstring& name, std::wstring* message = nullptr);
    // Deletes the profile of exactly that name: its own folder and its map entry; the
    // companion stays. False when absent.
    bool DeleteProfile(std::wstring name);
    // Starts the owner's extras companion anew from its "data.record" snapshot: a fresh
    // companion with the snapshot's state, the owner's achievements, extras and settings,
    // saved, and its old thumbnail gone. The snapshot never leaves the disk, and the old
    // companion stays until the new one exists: nothing changes without a companion or a
    // snapshot, or when the new companion cannot be made.
    void RestartExtraGame(const CProfile* owner);
    // Gives a profile and its ".extra" companion a new name: the ".prf" is written anew, the
    // ".save", ".actions", "screen" and "data.record" (with the previous generations of
    // the two saves) are copied, then the old folder goes.
    // False, changing nothing, when the old name is absent, the new name fails the check or
    // names another profile, or a copy fails.
    bool RenameProfile(std::wstring oldName, const std::wstring& newName, std::wstring* message = nullptr);
    // The cheat mode from a profile name (the cheat profile, while the game parameters
    // allow it), unless the command line forced it; ".extra" names change nothing.
    void UpdateCheatMode(const std::wstring& name);

    // "options.cfg" in "Profiles": exists as a file; the stored name (empty when missing,
    // unreadable, oversized or not a safe name); writing the current name atomically.
    bool OptionsFileExists() const;
    std::wstring ReadOptions() const;
    bool WriteOptions() const;
    // The options file as bytes: int32 length and the UTF-8 name. Decode is false for an
    // image whose length is negative or does not match the bytes that follow.
    static std::string EncodeOptions(const std::wstring& name);
    static bool DecodeOptions(const std::string& image, std::wstring* name);

    // Collects into m_ProfileFiles, for each real folder of `profilesFolder` with a safe
    // name, the last (by name) regular file whose name holds ".prf". Links are skipped.
    void ScanFolder(const std::string& profilesFolder);
    // Removes `folder` with everything in it without following links (a link is removed
    // itself); "Thumbs.db", "options.cfg" and ".svn" stay, and so does their folder. True
    // when the folder is gone.
    static bool DeleteFolder(const std::string& folder);
    // Moves a profile's folder below "Profiles" into the quarantine folder (a new name when
    // taken); false when nothing was moved.
    bool QuarantineFolder(const std::wstring& name);

    // Moves a broken game-state file (`file`, UTF-8) of a profile into the quarantine folder
    // "<quarantine>/<profile>/" (a new name when taken), records the profile in
    // m_BrokenProfiles with `status`, and says in the engine log and on standard error what
    // failed, where the file went and `outcome` (what the game goes on from).
    void SetAsideDamagedSave(const std::wstring& profileName, const std::string& file, int32_t status,
                             const std::string& outcome);
    // Hands the broken profiles to the corrupted-profile dialog and empties the list.
    std::map<std::wstring, int32_t> TakeBrokenProfiles();

    std::vector<TRank> m_Ranks;
    // Status of the last profile-file or save-file read or save (ESaveStatus): 0 success;
    // ".prf": 1 broken, 2 wrong version, 3 bad checksum; ".save": 1 in progress or corrupt,
    // 4 wrong version text, 5 checksum mismatch, 6 cannot open; both: 7 the read failed on
    // the way; saves: 8 a write failed, 9 refused (the saved game was not read), 10 saving
    // is disabled.
    int32_t SaveStatus = 0;
    std::map<std::wstring, std::string> m_ProfileFiles; // folder name to its ".prf" path
    std::map<std::wstring, CProfile> m_Profiles;
    std::wstring m_CurrentName;
    // Profiles that failed to load, or whose saved game was damaged: file name without its
    // extension to the status (1 to 5); the main menu tells the player.
    std::map<std::wstring, int32_t> m_BrokenProfiles;
    // The profiles folder that start-up could not write into ("" when it could): the game
    // plays on without saving, and the main menu tells the player.
    std::string m_UnwritableFolder;

private:
    // CreateProfile on the whole name (a name with a zero unit is refused, not cut).
    CProfile* CreateChecked(const std::wstring& name, const std::string& rankName, std::wstring* message);
    // Start-up: records a profile whose ".prf" or whole game is broken, moves its folder (and
    // a player's companion's) to the quarantine, and marks both as moved.
    void QuarantineBrokenProfile(const std::wstring& folder, const std::string& path, std::set<std::wstring>* moved);
    // A bonus-chapter companion without a sound saved game takes the state of its
    // "data.record" and is saved; false when the snapshot does not read.
    bool RestartFromSnapshot(CProfile& companion);
};

// The per-user game folder: the application-data folder with the publisher, company and
// technical game name of the game parameters; computed once. Empty when there is no user
// data folder or a part is not a safe folder name (nothing is cached then).
std::wstring GetGamePath();
// "<game path>/Profiles" in UTF-8; empty without a game path or a game_tech_name.
std::string ProfilesFolderPath();
// "<game path>/Quarantine" in UTF-8, where broken profiles are moved; outside "Profiles",
// so that no profile name reaches it. Empty as ProfilesFolderPath is.
std::string QuarantineFolderPath();
// Forgets the cached game path (tests that change the environment).
void ResetGamePath();

// The one profile manager of the process.
extern CProfileManager g_ProfileManager;

// The current profile of g_ProfileManager (GetCurrentProfile); null when there is none.
CProfile* CurrentProfile();
// The saved game of that profile; null when there is none.
TSaveLocation* CurrentSaveLocation();

// The current profile's name of g_ProfileManager; false while no profile is current.
bool CurrentProfileName(std::wstring* name);
// The current profile's volumes by sound category (the sound manager's profile source);
// false while no profile is current.
bool CurrentProfileSoundVolumes(TSoundVolumes* out);
