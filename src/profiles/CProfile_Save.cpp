// CProfile: saving and loading the game state, storing the running game into it, and
// the level mode's rank update.
#include "profiles/CProfile.h"

#include "data/IStoredGame.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TLevelDesc.h"
#include "data/TLocation.h"
#include "data/TSubLocation.h"
#include "engine/EngineRef.h"
#include "platform/UserFolders.h"
#include "profiles/CProfileManager.h"
#include "profiles/ESaveStatus.h"
#include "profiles/ISaveGameHost.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "shell/TextConversion.h"

#include <algorithm>
#include <filesystem>

namespace
{
// The profile's folder, created when missing; empty when there is none to use.
std::wstring MakeProfileFolder(const CProfile& profile)
{
    // An empty save path means the name cannot be converted or is not safe as a file name, or that
    // there is no profile folder; in these cases no directory is created.
    if (profile.SaveFilePath().empty())
        return std::wstring();
    const std::wstring folder = GetProfileFolder(&profile);
    std::string narrow;
    if (!WideToUtf8(folder, &narrow))
        return std::wstring();
    std::error_code error;
    // The error_code overload reports file system errors without throwing. The result is not
    // looked at: the folder's path is returned either way.
    std::filesystem::create_directories(std::filesystem::path(narrow), error);
    return folder;
}
} // namespace

// Gives an empty path for a name that fails conversion or the file name check, which callers take
// as "no place to save". The parts are joined without a separator, so the folder has to come with
// its own at the end.
std::wstring CProfile::SaveFilePath() const
{
    std::string name;
    if (!WideToUtf8(m_Name, &name) || !IsSafeFileName(name))
        return std::wstring();
    const std::wstring folder = GetProfileFolder(this);
    return folder.empty() ? folder : folder + m_Name + L".save";
}

namespace
{
std::string Utf8(const std::wstring& wide)
{
    std::string out;
    WideToUtf8(wide, &out);
    return out;
}

// Sets aside every broken generation that a load met and says what the game goes on from.
void SetAsideBrokenGenerations(const CProfile& profile, const std::wstring& path, const TSaveGenerations& found,
                               bool loaded)
{
    const std::string newest = Utf8(path);
    const std::string previous = Utf8(PreviousGenerationPath(path));
    std::string outcome;
    // One outcome text serves both generations. A previous save that merely failed to read is kept
    // apart from an unsound one, because it may still be good.
    if (loaded)
        outcome = "the game goes on from the previous save \"" + previous + "\"";
    else if (found.previous == kSaveStatusReadFailed)
        outcome = "the previous save \"" + previous + "\" could not be read now; nothing is saved over it";
    else
        outcome = "no earlier save is sound: the game starts again";
    if (IsBrokenFileStatus(found.newest))
        g_ProfileManager.SetAsideDamagedSave(profile.m_Name, newest, found.newest, outcome);
    if (IsBrokenFileStatus(found.previous))
        g_ProfileManager.SetAsideDamagedSave(profile.m_Name, previous, found.previous, outcome);
}
} // namespace

// Loads or saves m_SaveLocation and leaves the reason for a failure in
// g_ProfileManager.SaveStatus. A save has two steps, first the game and then the ".prf" with the
// rank, and returns true only when both succeed.
bool CProfile::SaveLoadGame(bool load)
{
    if (!load && SaveGameHost().SavingDisabled())
    {
        g_ProfileManager.SaveStatus = kSaveStatusSavingDisabled;
        return false;
    }
    // The flag comes from an earlier load whose read failed. It blocks saves until a later load
    // gets past the folder check and ends in any other way.
    if (!load && m_SavedGameUnread)
    {
        g_ProfileManager.SaveStatus = kSaveStatusSaveRefused;
        EngineLog("Profiles: the game of \"%s\" is not saved: its saved game could not be read, and this save "
                  "would replace it",
                  Utf8(m_Name).c_str());
        return false;
    }
    // A load that stops here clears the score, as one that finds no sound save does, so no score
    // from before is left standing.
    if (MakeProfileFolder(*this).empty())
    {
        g_ProfileManager.SaveStatus = kSaveStatusCannotOpen;
        if (load)
            m_Score = 0;
        return false;
    }
    const std::wstring path = SaveFilePath();
    if (load)
    {
        TSaveGenerations found;
        const bool loaded = LoadSaveGenerations(path, m_SaveLocation, &found);
        // Remembered because setting files aside may change the shared status; the load's own
        // result is put back afterwards and decides m_SavedGameUnread.
        const int32_t status = g_ProfileManager.SaveStatus;
        if (IsBrokenFileStatus(found.newest) || IsBrokenFileStatus(found.previous))
            SetAsideBrokenGenerations(*this, path, found, loaded);
        g_ProfileManager.SaveStatus = status;
        // A save must not replace a saved game that may be sound but did not read.
        m_SavedGameUnread = !loaded && status == kSaveStatusReadFailed;
        if (!loaded)
        {
            m_Score = 0;
            return false;
        }
    }
    else if (!SaveLoadTSaveLocation(path, m_SaveLocation, false))
    {
        EngineLog("Profiles: the game of \"%s\" could not be saved (status %d); the saved game before stays",
                  Utf8(m_Name).c_str(), static_cast<int>(g_ProfileManager.SaveStatus));
        // The host hears of the end of a save only once writing was tried; the refusals further up
        // return without this call.
        SaveGameHost().SaveEnded(false, g_ProfileManager.SaveStatus);
        return false;
    }
    // Must come before UpdateRank, which picks the rank by m_Score.
    m_Score = m_SaveLocation.m_Score;
    if (!load)
    {
        // Kept so that the rank in memory goes back to the old one if the ".prf" cannot be
        // written. The game save already on disk is not undone, although the call then returns
        // false.
        const std::string rankBefore = m_RankName;
        UpdateRank();
        if (!WriteProfileFile())
        {
            m_RankName = rankBefore;
            g_ProfileManager.SaveStatus = kSaveStatusWriteFailed;
            EngineLog("Profiles: the game of \"%s\" is saved, but its settings file could not be written",
                      Utf8(m_Name).c_str());
            SaveGameHost().SaveEnded(false, kSaveStatusWriteFailed);
            return false;
        }
        SaveGameHost().SaveEnded(true, kSaveStatusOk);
    }
    // The host's extras are set only for the current player. Profiles are compared by name, so
    // another object loaded for the same player counts too, while loading a different player
    // leaves the extras alone.
    if (load && !m_SaveLocation.m_ExtrasRecords.empty())
    {
        CProfile* current = g_ProfileManager.GetCurrentProfile();
        if (current && current->m_Name == m_Name)
            SaveGameHost().LoadExtrasProfileState(*this);
    }
    return true;
}

// Builds a fresh record for the sublocation from the running game and from the record stored
// before, puts it in that one's place and saves. Missing input or disabled saving returns false
// before anything is changed.
bool CProfile::StoreGameState(const TLocation* location, const TSubLocation* subLocation, TGame* game,
                              bool withReturnState)
{
    ISaveGameHost& host = SaveGameHost();
    if (host.SavingDisabled() || !subLocation || !game || !game->runtimeGame)
        return false;
    IStoredGame& running = *game->runtimeGame;
    TSaveLocation& state = m_SaveLocation;
    const int32_t player = host.CurrentPlayer();

    const CProfile* current = g_ProfileManager.GetCurrentProfile();
    // The score comes from the current profile, which need not be this object; with no current
    // profile it is 0.
    state.m_Score = current ? current->m_Score : 0;
    if (location)
    {
        // The first block of the player counts; the loop stops there, so later blocks with the
        // same index have no effect.
        for (const TPlayerBlockDesc& block : location->Players_Desc_Blocks)
        {
            if (block.player_index == player)
            {
                state.GetInventory(player).m_ValueB = block.game_time;
                break;
            }
        }
    }
    if (host.FinishingStore())
    {
        // emplace leaves an entry that already exists as it is, so an achievement recorded earlier
        // keeps its first count.
        for (const std::string& name : running.GetNameSet())
            state.m_Achievements.emplace(name, host.AchievementCount(name));
    }

    // The pointer refers to the entry inside the map, so the old record must not be replaced
    // before the last use of `previous`; that is why r is built apart and moved in at the end.
    const auto previousIt = state.m_SubLocations.find(subLocation->n);
    const TSaveSubLocation* previous = previousIt == state.m_SubLocations.end() ? nullptr : &previousIt->second;

    TSaveSubLocation r;
    r.m_CurrentLevel[player] = game->n;
    r.m_Number = subLocation->n;
    // Once set, a flag stays set: the description is read anew at each start.
    r.m_LocFlagA = subLocation->runtimeFinished || (previous && previous->m_LocFlagA);
    r.m_LocFlagB = subLocation->runtimeCompleted || (previous && previous->m_LocFlagB);
    r.m_GameTime = game->game_time;
    r.m_ValueA = host.ScoreCounterScore();
    r.m_GameCaption = game->game_capiton;
    r.m_GameNameDesc = game->game_name_desc_global;
    r.m_FloatValue = game->runtimeTime;
    r.m_IsSubGame = game->sub_game;
    r.m_GameValue1 = running.GetValue1();
    r.m_GameValue2 = running.GetValue2();
    r.m_NumberSetB = game->runtimeNoEnterGames;
    r.m_ProgressText = running.GetProgressText();
    r.m_NameSet = running.GetNameSet();
    r.m_FlagD = running.GetFlag();
    // Carries over what other games of this sublocation have stored. It has to happen before
    // SaveState, or these copies would overwrite what the running game puts into the same fields.
    // On a first visit they start out empty.
    if (previous)
    {
        r.m_GameStates = previous->m_GameStates;
        r.m_Positions = previous->m_Positions;
        r.m_GameTextsB = previous->m_GameTextsB;
        r.m_GameStages = previous->m_GameStages;
        r.m_CurrentGame = previous->m_CurrentGame;
        r.m_GivenObjects = previous->m_GivenObjects;
        r.m_TutorialSteps = previous->m_TutorialSteps;
        r.m_IntMapB = previous->m_IntMapB;
        r.m_IntMapC = previous->m_IntMapC;
        r.m_NumberSet = previous->m_NumberSet;
    }
    // Takes only the objects whose number is this game's; with n = 4, an entry {"key", 4} is
    // stored under ("key", 4) with the value 4, and {"key", 5} is skipped.
    for (const auto& [name, number] : running.GetObjectTable())
    {
        if (number == game->n)
            r.m_GivenObjects[{name, game->n}] = game->n;
    }

    running.SaveState(r);
    // Two snapshots are taken here: s1 is the plain state, s2 the same plus the field state, which
    // does not reach r. The scene texts and return state put into r below are in neither.
    const TSaveSubLocation s1 = r;
    TSaveSubLocation s2 = r;
    running.SaveFieldState(s2);

    const bool hiddenObject = running.IsHiddenObjectGame();
    // Looks at m_SceneText3 as SaveState left it, so it cannot move above that call.
    if ((!hiddenObject || game->alone_game) && !game->sub_game && !r.m_SceneText3.empty() && previous)
        r.m_SceneText1 = previous->m_SceneText1;
    if (withReturnState)
        running.SaveReturnState(r);
    // Copies m_SceneText1 in its final form, so this must stay after the two steps that may change
    // it. Other games keep the text stored before, if there is one.
    if (hiddenObject && !game->alone_game)
        r.m_SceneText2 = r.m_SceneText1;
    else if (previous)
        r.m_SceneText2 = previous->m_SceneText2;
    if (game->sub_game && host.NotLeavingFinishedGame())
        r.m_TextA = r.m_TextC;
    else if (previous && !previous->m_TextA.empty())
        r.m_TextA = previous->m_TextA;

    // The state may be filed under the game to return to: with the switch on, game 12 with
    // return_to_game_n 7 is stored under 7, and -1 means there is no such game. The panning
    // position below always uses the game's own number.
    int32_t key = game->n;
    if (g_GameParams.HACK_Grimhollow_1 && game->return_to_game_n != -1)
        key = game->return_to_game_n;
    r.m_GameStates[key] = s1.StateText();
    r.m_GameTextsB[key] = s2.StateText();
    // Merges into the maps carried over: a key that the running game has gets the new value, and
    // the others keep their old one.
    for (const auto& [k, v] : running.GetNumberMapB())
        r.m_IntMapB[k] = v;
    for (const auto& [k, v] : running.GetNumberMapC())
        r.m_IntMapC[k] = v;
    r.m_Positions[game->n] = host.PanningOffset();

    // From here on the state in memory is the new one; it is not rolled back if the save at the
    // end fails.
    state.m_SubLocations[subLocation->n] = std::move(r);
    if (location)
    {
        state.m_LocationMapName =
            state.m_GameFinished ? location->TechName : host.PreviousLocationName(location->TechName);
        state.m_LocationName = location->TechName;
    }
    return SaveGame();
}

// The level mode keeps its progress in reserved_value, which travels with the settings in the
// ".prf". A negative stored value counts as 0.
int CProfile::GetLevelModeProgress() const
{
    return m_Settings.reserved_value > 0 ? m_Settings.reserved_value : 0;
}

// Progress only grows: at 5, an index of 5 or 3 returns false and changes nothing, while 6 is
// taken. The change is in memory only until the ".prf" is written.
bool CProfile::ReachLevelModeLevel(int index)
{
    if (index <= GetLevelModeProgress())
        return false;
    m_Settings.reserved_value = index;
    return true;
}

TLevelDesc* CProfile::GetLevelModeLevel(std::vector<TLevelDesc>& levels) const
{
    if (levels.empty())
        return nullptr;
    // Progress past the end stays on the last level: with 10 levels and a progress of 12, the
    // result is levels[9]. The empty check above keeps size() - 1 from wrapping. The pointer leads
    // into the caller's vector and lasts only as long as its elements stay in place.
    const size_t at = std::min(static_cast<size_t>(GetLevelModeProgress()), levels.size() - 1);
    return &levels[at];
}

bool CProfile::SaveLevelGame()
{
    // Any value but -1 means that a level is being replayed; the rank and the settings file are
    // then left as they are.
    if (SaveGameHost().ReplayedLevel() != -1)
        return false;
    UpdateRank();
    return WriteProfileFile();
}
