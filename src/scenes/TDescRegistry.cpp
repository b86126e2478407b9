/*
 * Finds description entries by name or type and parses each description on demand, through the
 * global world-object registry. An entry keeps and later deletes its parsed result.
 */
#include "scenes/TDescRegistry.h"

#include "data/THidingObjectDesc.h"
#include "scenes/CWorldObjectRegistry.h"

TDescEntry::~TDescEntry()
{
    delete m_Desc;
}

THidingObjectDesc* TDescEntry::GetDesc()
{
    if (!m_Desc)
        m_Desc = g_WorldObjectRegistry.LoadDescription(this);
    return m_Desc;
}

void TDescRegistry::ClearDescriptions()
{
    // Deletes through one map alone: m_ByType holds the same pointers, and a second pass would
    // free them twice.
    for (auto& entry : m_ByName)
        delete entry.second;
    m_ByName.clear();
    m_ByType.clear();
}

TDescEntry* TDescRegistry::FirstByName(const std::string& name) const
{
    // multimap keeps equal keys in insertion order; lower_bound is the first registered.
    const auto it = m_ByName.lower_bound(name);
    return it != m_ByName.end() && it->first == name ? it->second : nullptr;
}

TDescEntry* TDescRegistry::FirstByType(const std::string& type) const
{
    const auto it = m_ByType.lower_bound(type);
    return it != m_ByType.end() && it->first == type ? it->second : nullptr;
}
