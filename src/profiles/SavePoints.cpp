#include "profiles/SavePoints.h"

#include "shell/CLocalizationTable.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

std::vector<TSavePoint> g_SavePoints;
int g_CurrentSavePoint = -1;

bool InitSavePoints()
{
    LoadSavePoints("Data/Scripts/Game/SavePoints/save_points.xml");
    return true;
}

bool LoadSavePoints(const char* path)
{
    // Indices into the old list mean nothing in the new one.
    g_SavePoints.clear();
    g_CurrentSavePoint = -1;
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = doc.FirstChildElement("SavePoints");
    if (!root)
        return false;
    for (const TiXmlElement* item = root->FirstChildElement("SavePoint"); item;
         item = item->NextSiblingElement("SavePoint"))
    {
        TSavePoint point;
        if (const char* name = item->Attribute("name"))
        {
            point.name = name;
            point.text = g_LocalizationTable.GetText(name);
        }
        if (const char* pointPath = item->Attribute("path"))
            point.path = pointPath;
        g_SavePoints.push_back(point);
    }
    return true;
}

bool SelectPreviousSavePoint()
{
    if (g_SavePoints.empty())
        return false;
    int count = static_cast<int>(g_SavePoints.size());
    g_CurrentSavePoint = g_CurrentSavePoint <= 0 ? count - 1 : g_CurrentSavePoint - 1;
    return true;
}

bool SelectNextSavePoint()
{
    if (g_SavePoints.empty())
        return false;
    int count = static_cast<int>(g_SavePoints.size());
    g_CurrentSavePoint = (g_CurrentSavePoint + 1) % count;
    return true;
}
