// One player's profile: name, rank name, the settings block, the live score and the
// player's game state. The settings file ".prf" is read and written here
// (CProfile_Settings.cpp) through CProfileSettingsFile.
#pragma once

#include "data/TSaveLocation.h"

#include <cstdint>
#include <string>
#include <vector>

struct TGame;
struct TLevelDesc;
struct TLocation;
struct TSubLocation;

// The settings block of a profile: plain values, copied as one block.
struct TProfileSettings
{
    int32_t music_volume = 0;             // percent; the current music channel
    int32_t sound_volume = 0;             // sound category 0
    int32_t sound_effects_volume = 0;     // sound category 1
    int32_t sound_environment_volume = 0; // sound category 2
    int32_t sound_voice_volume = 0;       // sound category 3
    bool full_screen = false;
    bool custom_cursor = true;
    bool relax_mode = false;
    bool play_back = false;
    int32_t reserved_value = 0;
    uint8_t reserved_flags[4] = {1, 1, 1, 1};
    int32_t play_mode = 0;
    bool inventory_shown = false;
    bool wide_screen = false;
    int32_t difficulty = 0;
    bool sparkles_on_active_areas = true;
    bool sparkles_on_hidden_objects = true;
    bool special_effects = true;
    bool skip_puzzle = true;
    float skip_recharge_time = 60.0f;
    bool hints_on = true;
    float hint_recharge_time = 0.0f; // set from the game parameters when a profile is made
    bool tutorial_on = true;
    bool task_indication = true;
    bool map_hint = true;
    bool map_extra = true;
};

class CProfile
{
public:
    // A copy of the name.
    std::wstring GetName() const { return m_Name; }
    // True when the name ends in ".extra" (exact, case-sensitive).
    bool IsExtraProfile() const;
    // A new profile: false when either argument is null or the name fails CheckProfileName;
    // else sets the names, the hint recharge time of the game parameters, inherits the
    // settings and writes the ".prf" (a failed write is logged; the profile stays in memory).
    bool Init(const wchar_t* name, const char* rankName);
    // The five volumes, full_screen, custom_cursor and wide_screen from the current profile
    // of g_ProfileManager, else from the game parameters' default_settings.
    void InheritSettings();
    // The rank name from the score and g_ProfileManager's rank table: the highest rank whose
    // MinScores the score reaches; unchanged when none does or the table is empty.
    void UpdateRank();
    // Writes "<game path>/Profiles/<name>/<name>.prf" through the atomic writer, making the
    // folder when missing (a file that holds the same bytes already is left as it is);
    // false (old file whole) when the name is unsafe, the folder is a link or no folder, or
    // the write fails.
    bool WriteProfileFile() const;
    // Reads a ".prf" (UTF-8 path) into this profile; sets g_ProfileManager.SaveStatus to 0,
    // or 1 (missing, short, oversized, lying sizes, an unsafe name, or the name of another
    // folder than the file's own), 2 (version), 3 (checksum) or 7 (the read failed on the
    // way). On success the rank is updated and the file written again (a failed write is
    // logged; the file stays as it was). False writes nothing and leaves name, rank and
    // settings as InheritSettings made them.
    bool LoadProfileFile(const std::string& path);
    // Removes this profile's own folder below "Profiles" (links inside are removed, never
    // followed); false when the name is unsafe or something stays.
    bool DeleteFiles() const;
    // The volumes and the cursor style: the four sound categories and the music channel.
    void ApplySettings();
    void ApplySoundVolumes();
    // Sets the music volume (0..100) and applies it with the category volumes.
    void SetVolumeAndApply(int32_t musicVolume);
    // Copies the whole block, then ApplySettings.
    void SetSettings(const TProfileSettings& settings);

    // Saving and loading the game state (CProfile_Save.cpp). The ".save" lies in the
    // profile's folder, which these create when missing; the status word of the profile
    // manager (ESaveStatus) says why one failed.
    // Loads (true) or saves (false) m_SaveLocation. A load takes the previous generation
    // when the newest is missing or broken; each broken generation goes to the quarantine
    // (CProfileManager::SetAsideDamagedSave). A save does nothing and answers false while
    // saving is disabled (status 10), and while the last load could not read the saved
    // game (status 9); a save whose ".save" or ".prf" cannot be written answers false
    // (status 6 or 8) and keeps the rank. On success m_Score takes the state's score; a
    // failed load sets it to 0. Other profiles are never touched.
    bool SaveLoadGame(bool load);
    bool LoadGame() { return SaveLoadGame(true); }
    bool SaveGame() { return SaveLoadGame(false); }
    // Records the running game of `game` (its runtimeGame) into the state and saves; false,
    // changing nothing, while saving is disabled, for a null sub-location or game, or a game
    // that is not running. `location` may be null (its player block and names are skipped).
    bool StoreGameState(const TLocation* location, const TSubLocation* subLocation, TGame* game,
                        bool withReturnState);
    // After a level of the level mode: the rank from the score and the ".prf". No level-mode
    // save is written, since nothing reads one back (and under the ".save" name it would
    // destroy the adventure's). Nothing while a level is replayed alone. False when the
    // ".prf" cannot be written.
    bool SaveLevelGame();
    // The level mode never resumes a saved level.
    TLevelDesc* GetSavedLevel(bool) const { return nullptr; }
    TLevelDesc* GetSavedLevelRecord() const { return nullptr; }
    // The level mode's progress: the position in the level list of the furthest level the
    // player has come to there (0, the first level, for a new profile). It is kept in the
    // settings block's reserved_value, so the ".prf" keeps its layout; a negative stored value
    // counts as 0.
    int GetLevelModeProgress() const;
    // Raises the progress to `index`; a lower or negative index changes nothing. True when it
    // rose. The ".prf" is written by the caller (SaveLevelGame).
    bool ReachLevelModeLevel(int index);
    // The level of `levels` at the progress (the last one when the list has become shorter);
    // null for an empty list.
    TLevelDesc* GetLevelModeLevel(std::vector<TLevelDesc>& levels) const;
    // "<folder>/<name>.save"; empty without a game path or for a name that is not a safe
    // file name.
    std::wstring SaveFilePath() const;

    std::wstring m_Name;
    std::string m_RankName;
    TProfileSettings m_Settings;
    int32_t m_Score = 0;
    TSaveLocation m_SaveLocation;
    // The last load could not read the saved game (status 7): saves wait for a load that
    // reads it, so that they never replace a saved game that may be sound.
    bool m_SavedGameUnread = false;
};

// The profile's folder (ending with a separator); empty for null.
std::wstring GetProfileFolder(const CProfile* profile);
