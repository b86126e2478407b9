/*
 * Fills the global level list from a file and then reloads the global-map locations. On failure
 * both keep their former contents, because nothing is changed until the root has been checked.
 */
#include "map/LocationList.h"

#include "shell/ShellHelpers.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

std::vector<TGlobalMapDesc> g_LevelMaps;
TGlobalMapDesc g_GlobalMapLocations;
std::vector<TLevelDesc> g_LevelList;

namespace
{
const char* const kGlobalMapLocations = "Data/Maps/Global_Map_Locations.xml";
}

bool LoadLocationList(const char* path)
{
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "Levels");
    if (!root)
        return false;
    // Emptied only now, so that a second load replaces the levels and does not append to them.
    g_LevelList.clear();
    for (const TiXmlElement* item = root->FirstChildElement("Level"); item; item = item->NextSiblingElement("Level"))
    {
        TLevelDesc level;
        level.name = XmlGetChildText(item, "name");
        level.path = XmlGetChildText(item, "path");
        g_LevelList.push_back(level);
    }
    // The return value speaks for the level list alone, not for this read.
    g_GlobalMapLocations = TGlobalMapDesc();
    g_GlobalMapLocations.LoadFromFile(kGlobalMapLocations);
    return true;
}
