/*
 * Reads the story's locations and the global map description, and finds neighbours in the list by
 * name. The two reads are independent: a list that cannot be read is logged and the map is still
 * loaded, and the map alone decides the result of LoadLocationList. The lookups are linear scans
 * that report "none" as an empty string or null.
 */
#include "map/CLocationList.h"

#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "data/XmlListReading.h"

#include <tinyxml.h>

CLocationList g_LocationList;

namespace
{
const char* const kGlobalMapLocations = "Data/Maps/Global_Map_Locations.xml";
const char* const kLocationListElements[] = {"Level", nullptr};
const char* const kLocationEntryElements[] = {"name", "mini_game", nullptr};
} // namespace

bool CLocationList::LoadLocationList(const char* path)
{
    m_Entries.clear();
    TiXmlDocument doc;
    if (ReadXmlOrLog(&doc, TXmlSource::File(path), "[lists] %s: the location list cannot be read"))
    {
        if (const TiXmlElement* root = CheckedRoot(doc, "Levels"))
            ReadEntries(root, path);
        else
            LogListProblem(path, "the location list has no root \"Levels\"");
    }

    // Starting from a fresh description keeps nothing of an earlier load, even when the read below
    // fails.
    m_GlobalMap = TGlobalMapDesc();
    if (!m_GlobalMap.LoadFromFile(kGlobalMapLocations))
    {
        LogListProblem(kGlobalMapLocations, "the global map description cannot be read");
        return false;
    }
    return true;
}

void CLocationList::ReadEntries(const TiXmlElement* root, const char* source)
{
    if (!root)
        return;
    LogUnknownChildren(root, kLocationListElements, source);
    for (const TiXmlElement* item = root->FirstChildElement("Level"); item; item = item->NextSiblingElement("Level"))
    {
        LogUnknownChildren(item, kLocationEntryElements, source);
        TLocationListEntry entry;
        // An empty name has to be refused here, because GetNextLocationName takes it to mean
        // "before the first location".
        if (!ReadChildText(item, "name", &entry.name) || entry.name.empty())
        {
            LogListProblem(source, "a location without a name is left out");
            continue;
        }
        std::string text;
        int miniGame = 0;
        // Without the child the number stays 0 and the location is an ordinary one; only a number
        // that is present but bad drops the entry.
        if (ReadChildText(item, "mini_game", &text) && !ReadWholeNumber(text, source, "mini_game", &miniGame))
        {
            LogListProblem(source, "the location \"" + entry.name + "\" is left out");
            continue;
        }
        entry.mini_game = miniGame != 0;
        m_Entries.push_back(std::move(entry));
    }
}

std::string CLocationList::GetNextLocationName(const std::string& name) const
{
    if (m_Entries.empty())
        return std::string();
    if (name.empty())
        return m_Entries.front().name;
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        // The first match ends the search even when it is the last entry. In the list A, B, A, C
        // the name after A is B.
        if (m_Entries[i].name == name)
            return i + 1 < m_Entries.size() ? m_Entries[i + 1].name : std::string();
    }
    return std::string();
}

std::string CLocationList::GetPreviousLocationName(const std::string& name) const
{
    // The test comes before the decrement, so with three entries i takes 2 and then 1, and
    // m_Entries[i - 1] stays in range. An empty list stops at once. In A, B, A, C the name before
    // A is B, found from the later A.
    for (size_t i = m_Entries.size(); i-- > 1;)
    {
        if (m_Entries[i].name == name)
            return m_Entries[i - 1].name;
    }
    return std::string();
}

const TLocationListEntry* CLocationList::GetFirstLocation() const
{
    // The pointer aims into the vector and is good only until the entries are replaced or cleared.
    return m_Entries.empty() ? nullptr : &m_Entries.front();
}

const TLocationListEntry* CLocationList::FindLocation(const std::string& name) const
{
    for (const TLocationListEntry& entry : m_Entries)
    {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void CLocationList::Clear()
{
    m_Entries.clear();
    m_GlobalMap = TGlobalMapDesc();
}
