// The location list: the locations of the story in the order of play, each an ordinary or a
// mini-game location, and the description of the global map's locations. One global object,
// read once at start-up; game thread only. Lookups compare names byte for byte.
#pragma once

#include "data/TGlobalMapDesc.h"
#include "data/TLocationListEntry.h"

#include <string>
#include <vector>

class TiXmlElement;

class CLocationList
{
public:
    // Empties the entries, reads the list file (root "Levels", "Level" children with "name"
    // and "mini_game"), then reads "Data/Maps/Global_Map_Locations.xml" into the global map
    // description and returns that read's result. A null path, an unreadable file or a
    // missing root adds no entry; entries without a name or with a bad "mini_game" are left
    // out; each problem is logged.
    bool LoadLocationList(const char* path);
    // The entries of a parsed list root; `source` names the file in log lines.
    void ReadEntries(const TiXmlElement* root, const char* source);

    // The name after the first entry named `name`; the first entry's name for an empty name;
    // empty for the last entry, an absent name or an empty list.
    std::string GetNextLocationName(const std::string& name) const;
    // The name before the last entry (searching down to the second) named `name`; empty for
    // the first entry's name alone, an absent name, or fewer than two entries.
    std::string GetPreviousLocationName(const std::string& name) const;
    // Null when the list is empty / no entry has that name.
    const TLocationListEntry* GetFirstLocation() const;
    const TLocationListEntry* FindLocation(const std::string& name) const;
    const TGlobalMapDesc& GetGlobalMapDesc() const { return m_GlobalMap; }
    TGlobalMapDesc& GetGlobalMapDesc() { return m_GlobalMap; }

    const std::vector<TLocationListEntry>& GetEntries() const { return m_Entries; }
    // Replaces the entries (tests and tools set a list without a file).
    void SetEntries(std::vector<TLocationListEntry> entries) { m_Entries = std::move(entries); }
    // Empties the entries and the global map description.
    void Clear();

private:
    std::vector<TLocationListEntry> m_Entries;
    TGlobalMapDesc m_GlobalMap;
};

extern CLocationList g_LocationList;
