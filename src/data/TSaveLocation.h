// TSaveLocation: a player's whole game state, held by value in the profile and
// stored by the profile's save file. Besides the named members it carries values
// that the profile, game-flow, level-mode, HUD, journal and bonus code read and
// write directly; they are kept here in the save file's groups.
#pragma once

#include "data/TInventoryList.h"
#include "data/TSaveSubLocation.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Selects a section of the journal dialog, when there is one; called with section 0 after a
// new notebook entry. Nothing in the program installs it today; while null nothing happens.
using NotebookSelectSectionFn = void (*)(int section);
extern NotebookSelectSectionFn g_NotebookSelectSection;

// One player of a location.
struct TSavePlayer
{
    int number = 0;
    int value1 = -1;
    void* pointer = nullptr;
    TInventoryList inventory;
    int levelModeValue = 0;
    int emotion = 70;   // an object whose emotion range holds it passes the emotion test
    int value2 = -1;
};

struct TSaveResource
{
    int count = 0;
    int total = 0;      // all ever added
    int third = 0;
};

// Progress of the bonus extras.
struct TSaveExtrasProgress
{
    std::vector<int> list1;
    std::vector<int> list2;
    std::vector<int> list3;
    std::vector<int> list4;
};

struct TSaveLocation
{
    int header = 0;
    std::string mapKey;                  // key of the map code into mapTexts
    std::string text2;
    int returnToMenu = 0;                // 1 right before saving and going back to the menu
    std::set<std::string> names1;
    std::set<std::string> names2;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    std::vector<int> list1;
    std::vector<int> list2;
    int currentPlayer = 0;               // 0 or 1: selects the per-player entries
    int player1Game = -1;
    int player1Scene = -1;
    int player2Game = -1;
    int player2Scene = -1;
    uint8_t playerByte = 0;
    std::map<int, TSaveSubLocation> subLocations;
    std::map<int, std::vector<int>> notebookEntries;            // by player
    std::map<int, std::set<std::string>> activatedForGame;      // by game number
    std::map<int, std::map<std::string, int>> iteratedForGame;
    std::map<int, std::set<std::string>> acceptedForGame;
    std::map<std::string, std::vector<std::string>> globalObjectsFound;
    std::map<std::string, int> achievementCounts;
    std::set<std::string> achievementNames;
    std::map<std::string, int> counts2;
    std::set<std::string> names3;
    std::set<std::string> names4;
    uint8_t keptByte1 = 0;
    std::vector<int> list3;
    std::vector<std::string> list4;
    uint8_t keptByte2 = 0;
    int value13a = 0;
    int keptValue = 0;
    std::map<int, TSavePlayer> players;
    std::set<std::string> names5;
    std::map<std::string, int> counts3;
    int value15a = 0;
    int value15b = 0;
    std::map<std::string, int> counts4;
    uint8_t flags[4] = {1, 0, 0, 0};     // read by the toolbar, hint and tutorial code
    uint8_t byte16 = 0;
    int value16 = 0;
    uint8_t byte16b = 0;
    uint8_t byte16c = 0;
    std::string text3;
    std::string text4;
    std::string text5;
    int value17 = 0;
    std::map<int, std::vector<int>> lists18;
    std::map<int, int> values18;
    uint8_t byte18 = 1;
    std::vector<int> list18;
    std::map<std::string, TSaveResource> resources;
    TSaveExtrasProgress extras;
    std::map<int, int> values21a;
    std::map<int, int> values21b;
    std::map<int, int> values21c;
    std::map<int, int> values21d;
    std::map<std::string, std::string> mapTexts;
    int value22a = 0;
    int value22b = 0;
    std::string text6;

    // A fresh record, keeping the notebook, the found global objects, the
    // achievement counts and names, and the few values carried between locations.
    void ResetForNextLocation();

    TSaveSubLocation* FindSubLocation(int subLocation);
    // Empties `text`; false when the sub-location or its game has no state.
    bool GetGameState(int subLocation, int game, std::string* text) const;
    // -1 without a sub-location record; an absent entry of the current player is
    // inserted as 0.
    int GetCurrentLevel(int subLocation);
    int GetCurrentGame(int subLocation);
    bool SetCurrentGame(int subLocation, int game);

    std::vector<int>& GetNotebookEntries();
    // Appends a new entry number and refreshes an open journal dialog.
    void AddNotebookEntry(int entry);

    int GetResourceCount(const std::string& name) const;
    TSaveResource* FindResource(const std::string& name);
    int GetResourceTotal(const std::string& name) const;
    // False for an empty or absent name or too small a count; the total is kept.
    bool SpendResource(const std::string& name, int amount);
    // "name:count|name2|..." with any white space; a missing count is 1.
    void AddResources(const std::string& text);

    // The player's record, made with the defaults when absent.
    TSavePlayer& GetInventory(int player);
};
