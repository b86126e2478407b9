/*
 * Edits a list it does not own: Add and Remove change the vector behind m_List directly, and the
 * names offered are only suggestions that neither method checks against.
 */
#include "editor/CIterateObjectsDialog.h"

#include "scenes/CWorldObjectRegistry.h"
#include "data/TActivateObj.h"
#include "engine/engParse.h"

#include <algorithm>

CIterateObjectsDialog::CIterateObjectsDialog(std::vector<TActivateObj>* list, std::vector<std::string> names)
    : m_List(list), m_Names(std::move(names))
{
    std::sort(m_Names.begin(), m_Names.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    m_Names.erase(std::unique(m_Names.begin(), m_Names.end()), m_Names.end());
}

bool CIterateObjectsDialog::Add(const std::string& name, const std::string& number)
{
    if (!m_List || name.empty() || number.empty())
        return false;
    TActivateObj entry;
    entry.type = name;
    entry.game_n = engLeadingInt(number);
    entry.special_iter = -1;
    // Repeats are not checked: adding the same pair twice gives two entries, and one Remove takes
    // both.
    m_List->push_back(entry);
    return true;
}

bool CIterateObjectsDialog::Remove(const std::string& name, const std::string& number)
{
    if (!m_List || name.empty() || number.empty())
        return false;
    // Numbers are compared after parsing, so "03" removes what "3" added.
    const int game = engLeadingInt(number);
    return std::erase_if(*m_List, [&](const TActivateObj& entry) { return entry.game_n == game && entry.type == name; }) != 0;
}

std::vector<std::string> CIterateObjectsDialog::KnownDescriptionNames()
{
    std::vector<std::string> names;
    // Comparing with the last name alone drops repeats that stand side by side; the constructor
    // sorts and removes any others.
    for (const auto& entry : g_WorldObjectRegistry.m_Descriptions.m_ByName)
        if (names.empty() || names.back() != entry.first)
            names.push_back(entry.first);
    return names;
}
