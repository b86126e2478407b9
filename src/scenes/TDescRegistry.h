// The catalogue of object descriptions: each entry names a description file, parsed the first
// time it is asked for. Entries are kept by object name and by type in registration order, and a
// lookup gives the first, so the first registration under a name (or type) wins.
#pragma once

#include <map>
#include <string>

struct THidingObjectDesc;

struct TDescEntry
{
    TDescEntry() = default;
    TDescEntry(const TDescEntry&) = delete;
    TDescEntry& operator=(const TDescEntry&) = delete;
    ~TDescEntry();

    // Parses on first use (CWorldObjectRegistry::LoadDescription) and keeps the result; null while
    // the file cannot be parsed (asked again next time).
    THidingObjectDesc* GetDesc();

    std::string m_Path;
    THidingObjectDesc* m_Desc = nullptr; // owned
};

struct TDescRegistry
{
    TDescRegistry() = default;
    TDescRegistry(const TDescRegistry&) = delete;
    TDescRegistry& operator=(const TDescRegistry&) = delete;
    ~TDescRegistry() { ClearDescriptions(); }

    // Frees every entry with its description and empties both maps.
    void ClearDescriptions();
    // The first entry under the key; null when none.
    TDescEntry* FirstByName(const std::string& name) const;
    TDescEntry* FirstByType(const std::string& type) const;

    std::multimap<std::string, TDescEntry*> m_ByName; // owns the entries
    std::multimap<std::string, TDescEntry*> m_ByType; // the same entries under their types
};
