// TSaveLocation: a profile's whole game state, held by value in the profile. The members
// stand in the save file's order (profiles/CSaveFileWriter writes them as declared, from
// m_LocationName to m_SubLocations); m_PendingActionLog is not in the file. This record
// owns the lookups the game calls on the state; reading and writing files is not here.
#pragma once

#include "data/CPropertyGuiControl.h"
#include "data/TInventoryList.h"
#include "data/TSaveSubLocation.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The key in m_FlagsByName that records that the player has been through the rate-the-game
// slideshow; the RateGame state action then opens it no more.
inline constexpr const char* kGameRatedFlag = "game_rated";

// Selects a section of the journal dialog, when there is one; called with section 0 after a
// new notebook entry. Nothing in the program installs it today; while null nothing happens.
using NotebookSelectSectionFn = void (*)(int section);
extern NotebookSelectSectionFn g_NotebookSelectSection;

// The inventory and per-player values of one owner (player).
struct TInventoryRecord
{
    int32_t m_Owner = 0;
    int32_t m_ValueA = -1;
    int32_t m_ValueB = 0;      // the player block's "game_time" when a game is stored
    TInventoryList m_Items;
    int32_t m_ValueC = 0;      // the level mode's value
    int32_t m_ValueD = 70;     // emotion: an object whose emotion range holds it passes the test
    int32_t m_ValueE = -1;

    int32_t& Emotion() { return m_ValueD; }
    int32_t& LevelModeValue() { return m_ValueC; }

    bool operator==(const TInventoryRecord& o) const;
};

struct TResourceCount
{
    int32_t m_Count = 0;
    int32_t m_Total = 0;       // all ever added
    int32_t m_Third = 0;

    bool operator==(const TResourceCount&) const = default;
};

// A saved GUI control: only the two flags of m_Property are stored; its name is the map key.
struct TControlState
{
    CPropertyGuiControl m_Property;
    int32_t m_Value = 0;
    std::vector<std::string> m_Names;

    bool operator==(const TControlState& o) const;
};

struct TAchievementGameFlag
{
    int32_t m_Game = 0;
    int32_t m_Flag = 0;
    bool operator==(const TAchievementGameFlag&) const = default;
};

struct TAchievementGameValue
{
    int32_t m_Game = 0;
    float m_Value = 0.0f;
    bool operator==(const TAchievementGameValue&) const = default;
};

struct TAchievementGameCount
{
    int32_t m_Game = -1;
    int32_t m_Values[3] = {0, 0, 0};
    bool operator==(const TAchievementGameCount&) const = default;
};

struct TAchievementGameRecord
{
    int32_t m_Game = -1;
    bool m_Flag = false;
    int32_t m_ValueA = 0;
    float m_FloatValue = 0.0f;
    int32_t m_ValueB = 0;
    std::vector<int32_t> m_List;
    bool operator==(const TAchievementGameRecord&) const = default;
};

struct TSaveLocation
{
    TSaveLocation();

    std::string m_LocationName;
    std::string m_LocationMapName;             // display text of the location
    int32_t m_Money = 0;
    int32_t m_PlayerGame0 = -1;
    int32_t m_PlayerValue0 = -1;               // scene of player 0 ("set_player1_scene")
    int32_t m_PlayerGame1 = -1;
    int32_t m_PlayerValue1 = -1;               // scene of player 1 ("set_player2_scene")
    int32_t m_CurrentPlayer = 0;               // 0 or 1: key of every per-player map
    bool m_FlagC = false;
    float m_PlayTime = 0.0f;                   // seconds
    int32_t m_LastPlayer = 0;
    bool m_FlagF = false;                      // kept at the next location
    bool m_TutorialOn = true;
    bool m_TutorialFlag = false;
    int32_t m_CurrentSubLocation = 0;
    bool m_FlagG = false;
    bool m_GameFinished = false;
    bool m_FreePlayOpen = false;               // kept at the next location
    bool m_FlagK = false;
    bool m_FlagJ = false;
    bool m_FlagH = false;
    bool m_FlagI = false;
    int32_t m_ValueA = 0;
    bool m_FlagE = false;                      // kept at the next location
    bool m_PaletteOn = false;
    bool m_PaletteFlag = false;
    std::string m_TextA;
    std::string m_TextB;
    std::string m_TextC;
    bool m_FlagL = false;
    bool m_FlagM = true;
    std::map<int32_t, std::set<int32_t>> m_GameTasks;
    std::vector<int32_t> m_PaletteItems;
    std::vector<int32_t> m_PaletteItemsB;
    std::map<std::string, int32_t> m_CountsByNameA;
    std::map<int32_t, std::vector<int32_t>> m_NotebookEntries; // by player; keys 0 and 1 always
    std::map<int32_t, std::set<std::string>> m_ActivatedObjects; // by game number
    std::map<int32_t, std::map<std::string, std::pair<int32_t, int32_t>>> m_IteratedObjects;
    std::map<int32_t, std::set<std::string>> m_AcceptedObjects;
    std::vector<int32_t> m_ShownTutorialSplashes;
    std::vector<std::string> m_ShownTutorialHints;
    std::vector<std::string> m_ExtrasRecords;  // XML texts of the bonus extras
    std::set<std::string> m_NameSetA;
    std::map<std::string, int32_t> m_ShopPurchases;
    std::set<std::string> m_ShownHelpGames;    // game keys
    std::set<std::string> m_PlayerLocationKeys;
    std::map<int32_t, TInventoryRecord> m_Inventories; // by owner
    std::set<std::string> m_NameSetD;
    std::map<std::string, bool> m_FlagsByName;
    int32_t m_Score = 0;                       // kept at the next location
    std::map<std::string, int32_t> m_Achievements; // kept at the next location
    std::set<std::string> m_NameSetE;          // kept at the next location
    std::map<std::string, std::set<std::string>> m_FoundGlobalObjects; // kept at the next location
    std::set<std::string> m_NameSetF;
    std::map<int32_t, int32_t> m_LastGameOfType;
    std::map<std::string, TResourceCount> m_Resources;
    std::vector<TAchievementGameFlag> m_AchievementGameFlags;
    std::vector<TAchievementGameValue> m_AchievementGameValues;
    std::vector<TAchievementGameCount> m_AchievementGameCounts;
    std::vector<TAchievementGameRecord> m_AchievementGameRecords;
    std::map<int32_t, int32_t> m_Medals;       // by game number: 0, 1, 2
    std::map<int32_t, bool> m_FlagsByNumber;
    std::map<std::string, std::map<int32_t, std::set<int32_t>>> m_LocationGameSets;
    std::map<std::string, TControlState> m_ControlStates; // by control name
    std::map<std::string, std::map<int32_t, std::map<std::string, std::string>>> m_TextTables;
    bool m_FlagN = false;
    int32_t m_ValueB = 0;
    std::map<int32_t, TSaveSubLocation> m_SubLocations; // by sub-location number

    // Trace records not yet appended to the ".actions" file; not in the ".save".
    std::string m_PendingActionLog;

    bool operator==(const TSaveLocation&) const = default;

    // A fresh record, keeping the notebook, the found global objects, the achievements,
    // the flags and the score carried to the next location, and the pending action log.
    void ResetForNextLocation();

    TSaveSubLocation* FindSubLocation(int32_t subLocation);
    // Empties `text`; false when the sub-location or its game has no state.
    bool GetGameState(int32_t subLocation, int32_t game, std::string* text) const;
    // -1 without a sub-location record; an absent entry of the current player is
    // inserted as 0.
    int32_t GetCurrentLevel(int32_t subLocation);
    int32_t GetCurrentGame(int32_t subLocation);
    bool SetCurrentGame(int32_t subLocation, int32_t game);

    std::vector<int32_t>& GetNotebookEntries();
    // Appends a new entry number and refreshes an open journal dialog.
    void AddNotebookEntry(int32_t entry);

    int32_t GetResourceCount(const std::string& name) const;
    TResourceCount* FindResource(const std::string& name);
    int32_t GetResourceTotal(const std::string& name) const;
    // False for an empty or absent name or too small a count; the total is kept.
    bool SpendResource(const std::string& name, int32_t amount);
    // "name:count|name2|..." with any white space; a missing count is 1.
    void AddResources(const std::string& text);

    // The owner's record, made with the defaults when absent.
    TInventoryRecord& GetInventory(int32_t owner);
};
