/*
 * Steps the current profile through prepared game states listed in an XML file. The step functions
 * find the present point by the resource that an earlier apply left in the save state, choose a
 * neighbour, and show the dialog only when applying worked. Applying needs a loaded list and a
 * current profile; it writes files into the profile's folder and then reloads the game from them.
 */
#include "profiles/SavePoints.h"

#include "data/XmlDocuments.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "platform/AtomicFile.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileNames.h"
#include "shell/CLocalizationTable.h"
#include "shell/CVfs.h"
#include "shell/TextConversion.h"

#include <tinyxml.h>

std::vector<TSavePoint> g_SavePoints;

namespace
{
// The whole file from the virtual file system; false when it is missing.
bool ReadPointFile(const std::string& path, std::string* bytes)
{
    uint32_t size = 0;
    char* data = VfsLoadFile(path.c_str(), &size);
    if (!data)
        return false;
    // Copied by size, so zero bytes survive, and before the loader's buffer is given back to
    // g_Vfs.
    bytes->assign(data, size);
    g_Vfs->FreeFile(&data);
    return true;
}

bool Apply(int32_t index)
{
    if (!ApplySavePoint(index))
        return false;
    ShowSavePointChangedDialog(index);
    return true;
}
} // namespace

bool InitSavePoints()
{
    LoadSavePoints("Data/Scripts/Game/SavePoints/save_points.xml");
    return true;
}

bool LoadSavePoints(const char* path)
{
    g_SavePoints.clear();
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = doc.FirstChildElement("SavePoints");
    if (!root)
        return false;
    for (const TiXmlElement* item = root->FirstChildElement("SavePoint"); item;
         item = item->NextSiblingElement("SavePoint"))
    {
        // A missing attribute leaves its field empty; FindCurrentSavePoint passes over a point
        // without a name.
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

int32_t FindCurrentSavePoint(const CProfile* profile)
{
    if (!profile)
        return -1;
    for (size_t i = 0; i < g_SavePoints.size(); ++i)
        if (!g_SavePoints[i].name.empty() && profile->m_SaveLocation.GetResourceCount(g_SavePoints[i].name) > 0)
            return static_cast<int32_t>(i);
    return -1;
}

bool ApplySavePoint(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_SavePoints.size())
        return false;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return false;
    const std::wstring wideFolder = GetProfileFolder(profile);
    const std::string leaf = ProfileNameForPath(profile->m_Name);
    if (wideFolder.empty() || leaf.empty())
        return false;
    const TSavePoint& point = g_SavePoints[static_cast<size_t>(index)];
    std::string save;
    // The path is a plain prefix, so "a/b/" gives "a/b/point.save". Reading before the first write
    // means that a missing file leaves the profile untouched.
    if (!ReadPointFile(point.path + "point.save", &save))
        return false;
    std::string folder;
    WideToUtf8(wideFolder, &folder);
    // The profile's folder may not exist yet; a link in its place is never written through.
    if (!profile->WriteProfileFile() || !WriteFileAtomically(folder + leaf + ".save", save))
        return false;
    // The screen is optional: when the point has none, the profile's own file is not rewritten.
    std::string screen;
    if (ReadPointFile(point.path + "screen", &screen))
        WriteFileAtomically(folder + "screen", screen);
    // The order matters: the load takes in the copied state, the tag goes into that state, and the
    // save makes the tag last. Tagging before the load would put it into the state about to be
    // replaced.
    profile->LoadGame();
    profile->m_SaveLocation.AddResources(point.name);
    profile->SaveGame();
    return true;
}

void ShowSavePointChangedDialog(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_SavePoints.size())
        return;
    auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_MENU, "SavePointChangedDialog"));
    if (!dialog)
        return;
    if (CBaseGui* text = dialog->FindChild("text_ctrl"))
        text->SetText(g_SavePoints[static_cast<size_t>(index)].text);
    dialog->OpenDialog();
}

bool SelectPreviousSavePoint()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || g_SavePoints.empty())
        return false;
    const int32_t last = static_cast<int32_t>(g_SavePoints.size()) - 1;
    const int32_t current = FindCurrentSavePoint(profile);
    // With three points, none leads to 0, 0 wraps to 2, and 2 goes to 1.
    Apply(current == -1 ? 0 : (current == 0 ? last : current - 1));
    return true;
}

bool SelectNextSavePoint()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || g_SavePoints.empty())
        return false;
    const int32_t current = FindCurrentSavePoint(profile);
    // With three points, 0 goes to 1 and 2 wraps to 0; none leads to 0 as well.
    Apply((current == -1 || current + 1 >= static_cast<int32_t>(g_SavePoints.size())) ? 0 : current + 1);
    return true;
}
