// The profile's extras texts, openings, the waiting notices and closing dialogs, and the
// bonus chapter's companion profile.
#include "extras/CExtrasManager.h"

#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/EngineRef.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileNames.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "scenes/CSceneManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"
#include "shell/XmlPrint.h"
#include "engine/engParse.h"
#include "scenes/SceneIds.h"

#include <algorithm>
#include <memory>
#include <tinyxml.h>

namespace
{
// This dialog is looked up by name on the current screen. Where it is missing, ShowPendingNotices
// keeps its ids waiting.
constexpr const char* kNoticeDialog = "ExtraContentOpenedDialog";

int CurrentSceneType()
{
    // Without a scene the type is 0, and the scene manager is not asked for one.
    return g_SceneManager.GetScene() ? g_SceneManager.GetSceneType() : 0;
}

CXDialog* FindCurrentDialog(const std::string& name)
{
    // The result is null both when the screen has no such control and when the control is of
    // another class.
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, name.c_str()));
}

bool IsShown(const CXDialog& dialog)
{
    // A dialog still on its way to open counts as shown, so ShowOpenedNotice closes it too before
    // refilling it.
    return dialog.state == CXDialog::kOpen || dialog.state == CXDialog::kOpening;
}
}

// ---- Texts ----

bool CExtrasManager::WriteState(const TExtraGroup& group, TiXmlDocument* doc)
{
    // A null document counts as success with nothing written.
    if (!doc)
        return true;
    doc->LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement("Group");
    // A kind without a name gives an empty type, as the attribute needs a string and not a null
    // pointer.
    const char* kindName = GetKindName(group.type);
    root->SetAttribute("type", kindName ? kindName : "");
    root->SetAttribute("enabled", group.enabled ? "1" : "0");
    root->SetAttribute("disabled_image_spt_name", group.disabled_image_spt_name.c_str());
    root->SetAttribute("enabled_image_spt_name", group.enabled_image_spt_name.c_str());
    root->SetAttribute("render_selected_element_only", group.render_selected_element_only ? "1" : "0");
    for (const TExtraElement& element : group.elements)
    {
        auto* entry = new TiXmlElement("element");
        entry->SetAttribute("id", element.id);
        // An element's "enabled" holds its opened flag, while the group's "enabled" above is a
        // flag of its own.
        entry->SetAttribute("enabled", element.opened ? "1" : "0");
        root->LinkEndChild(entry);
    }
    // The waiting ids come from the manager's m_PendingNotices and not from the group, so the text
    // depends on the notices held at the moment of writing.
    auto pending = m_PendingNotices.find(group.type);
    if (pending != m_PendingNotices.end() && !pending->second.empty())
    {
        std::string ids;
        // The separator goes before each id but the first: 3 and 7 become "3 | 7".
        for (size_t i = 0; i < pending->second.size(); ++i)
            ids += (i ? " | " : "") + std::to_string(pending->second[i]);
        auto* entry = new TiXmlElement("pending_opening_ids");
        entry->SetAttribute("ids", ids.c_str());
        root->LinkEndChild(entry);
    }
    // Linking hands the root and its children to the document, which frees them; nothing here is
    // deleted by hand.
    doc->LinkEndChild(root);
    return true;
}

void CExtrasManager::WriteStateToProfile(CProfile* profile, const std::map<int, TExtraGroup>& groups)
{
    if (!profile)
        return;
    std::vector<std::string>& texts = profile->m_SaveLocation.m_ExtrasRecords;
    // The list is rebuilt from nothing, one text for each kind in rising order of its number. Only
    // the profile in memory changes; saving is left to the caller.
    texts.clear();
    for (const auto& [kind, group] : groups)
    {
        TiXmlDocument doc;
        WriteState(group, &doc);
        char* printed = nullptr;
        // A group that can't be printed gets no text, and ReadStateFromProfile then fills that
        // kind from its definitions.
        if (!PrintXmlToBuffer(doc, &printed))
            continue;
        std::unique_ptr<char[]> owned(printed);
        texts.emplace_back(owned.get());
    }
}

void CExtrasManager::ReadStateFromProfile(CProfile* profile)
{
    if (!m_Loaded || !profile)
        return;
    // State and notices belong to one profile at a time. Both are cleared first, so nothing of the
    // profile read before is mixed into this one.
    m_State.clear();
    m_PendingNotices.clear();
    if (profile->m_SaveLocation.m_ExtrasRecords.empty())
    {
        // The notices are already empty here, so the texts of a fresh profile start without
        // waiting ids.
        WriteStateToProfile(profile, m_Definitions);
        m_State = m_Definitions;
        return;
    }
    std::string name;
    WideToUtf8(profile->m_Name, &name);
    for (const std::string& text : profile->m_SaveLocation.m_ExtrasRecords)
    {
        TiXmlDocument doc;
        TExtraGroup group;
        // The text is named by its profile in the log.
        constexpr const char* kNoGroup =
            "Extras: an extras text of the profile %s is not a group of a known kind; skipped";
        if (!ReadXmlOrLog(&doc, TXmlSource::Text(text.c_str(), text.size(), name.c_str()), kNoGroup))
            continue;
        if (!LoadGroup(doc, &group, true))
        {
            EngineLog(kNoGroup, name.c_str());
            continue;
        }
        // The kind is taken before the group is moved from. When two texts name the same kind, the
        // later one wins.
        const int kind = group.type;
        m_State[kind] = std::move(group);
    }
    // A kind whose text is missing or broken starts from its definitions, as in a new
    // profile, so that the player never goes without it and the next write keeps it.
    for (const auto& [kind, definition] : m_Definitions)
        if (m_State.find(kind) == m_State.end())
        {
            EngineLog("Extras: the profile %s has no extras text of kind %d; its definitions are used", name.c_str(), kind);
            m_State[kind] = definition;
        }
}

void CExtrasManager::InitProfileState(CProfile* profile)
{
    // Only the profile's texts are set. The manager's own state stays as it is until
    // ReadStateFromProfile takes them in.
    if (m_Loaded)
        WriteStateToProfile(profile, m_Definitions);
}

// ---- Openings ----

void CExtrasManager::OpenElement(int kind, int id)
{
    // Without a group for the kind nothing is changed or written.
    TExtraGroup* group = GetGroup(kind, false);
    if (!group)
        return;
    if (TExtraElement* element = group->FindElement(id))
    {
        // The flag is set before the notice is filled and before the texts are written, so both
        // come after the change.
        element->opened = true;
        if (element->notify)
        {
            // The notice appears at once only in the scene the element names. Elsewhere its id
            // waits until ProcessPendingOpenings runs in that scene.
            if (element->open_in_scene == CurrentSceneType())
                ShowOpenedNotice(kind, id);
            else
                m_PendingNotices[kind].push_back(id);
        }
    }
    // Writing comes last, so that an id just queued goes into the text together with the opened
    // flag.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        WriteStateToProfile(profile, m_State);
}

void CExtrasManager::OpenElementByKindName(const std::string& kindName, int id)
{
    OpenElement(GetKindByName(kindName), id);
}

void CExtrasManager::OpenAll()
{
    // OpenElement may show a notice, which must not reorder the group walked here.
    std::vector<std::pair<int, int>> closed;
    // Elements already opened are left out, since OpenElement would announce them again.
    for (const auto& [kind, group] : m_State)
        for (const TExtraElement& element : group.elements)
            if (!element.opened)
                closed.emplace_back(kind, element.id);
    for (const auto& [kind, id] : closed)
        OpenElement(kind, id);
}

void CExtrasManager::ShowOpenedNotice(int kind, int id)
{
    const TExtraGroup* group = GetGroup(kind, false);
    const TExtraElement* element = group ? group->FindElement(id) : nullptr;
    if (!element)
        return;
    // Without the dialog nothing is shown and nothing is queued again, which is why
    // ShowPendingNotices looks for it before taking an id out.
    CXDialog* dialog = FindCurrentDialog(kNoticeDialog);
    if (!dialog)
        return;
    // A notice still on screen is closed first, so the filler works on a closed dialog and the new
    // notice replaces the old one.
    if (IsShown(*dialog))
        dialog->CloseNow(1);
    // The filler is optional and must run before OpenDialog, so that the dialog opens with this
    // element's content.
    if (m_NoticeFiller)
        m_NoticeFiller(*dialog, *element);
    dialog->OpenDialog();
}

// ---- The frame step ----

void CExtrasManager::ProcessPendingOpenings(float)
{
    if (!m_Loaded)
        return;
    ShowGameEndDialogs();
    // Only a shown notice leads to a save. The queue of closing dialogs is not part of the extras
    // texts, so the result of ShowGameEndDialogs is not needed here.
    if (ShowPendingNotices())
        SaveAfterNotices();
}

bool CExtrasManager::ShowGameEndDialogs()
{
    const int scene = CurrentSceneType();
    bool opened = false;
    // The index moves on only past entries that stay; after an erase the next entry has slid into
    // the same place.
    for (size_t i = 0; i < m_GameEndQueue.size();)
    {
        const int id = m_GameEndQueue[i];
        const TExtraGroup* group = GetGroup(ET_EXTRA_GAMEPLAY, false);
        const TExtraElement* element = group ? group->FindElement(id) : nullptr;
        // An id the group doesn't know stays in the queue.
        if (!element)
        {
            ++i;
            continue;
        }
        const std::string* where = element->GetParam("game_end_dlg_in_scene");
        // A missing parameter or a scene name other than these two gives 0, which means any scene
        // will do. With "escAuthorizeScene" the entry waits until the main menu is the current
        // scene.
        const int needed = !where ? 0 : *where == "escAuthorizeScene" ? SCENE_MAIN_MENU
                                      : *where == "escHidingObjectsScene" ? SCENE_HIDDEN_OBJECTS
                                                                          : 0;
        if (needed != 0 && needed != scene)
        {
            ++i;
            continue;
        }
        if (const std::string* name = element->GetParam("game_end_dlg"))
            if (CXDialog* dialog = FindCurrentDialog(*name))
            {
                dialog->OpenDialog();
                opened = true;
            }
        // The entry leaves the queue once its scene fits, whether or not the screen had the
        // dialog.
        m_GameEndQueue.erase(m_GameEndQueue.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return opened;
}

bool CExtrasManager::ShowPendingNotices()
{
    // A screen without the notice (the menu's intro at start-up) keeps the notices waiting:
    // shown now they would be lost.
    if (m_PendingNotices.empty() || !FindCurrentDialog(kNoticeDialog))
        return false;
    const int scene = CurrentSceneType();
    bool shown = false;
    // The iterator is moved by hand, because erasing a map entry makes its own iterator invalid
    // and returns the next one.
    for (auto it = m_PendingNotices.begin(); it != m_PendingNotices.end();)
    {
        const int kind = it->first;
        const TExtraGroup* group = GetGroup(kind, false);
        if (!group)
        {
            ++it;
            continue;
        }
        std::vector<int>& ids = it->second;
        for (size_t i = 0; i < ids.size();)
        {
            const TExtraElement* element = group->FindElement(ids[i]);
            if (element && element->open_in_scene == scene)
            {
                // The id is copied before the erase, which shifts the next one into its place.
                // With 3, 7 and 9 waiting and only 7 meant for this scene, 7 is taken from index 1
                // and 9 is checked there next.
                const int id = ids[i];
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
                ShowOpenedNotice(kind, id);
                shown = true;
            }
            else
                ++i;
        }
        // A kind with no ids left is removed, so the test for an empty map above can end later
        // calls early.
        if (ids.empty())
            it = m_PendingNotices.erase(it);
        else
            ++it;
    }
    return shown;
}

void CExtrasManager::SaveAfterNotices()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    // The shown ids are already out of the map, so this write keeps them from returning at the
    // next read. It must also come before the companion is read below, which replaces m_State.
    WriteStateToProfile(profile, m_State);
    profile->SaveLoadGame(false);
    CProfile* companion = g_ProfileManager.FindExtraProfile(profile->m_Name);
    // The current profile may itself be the one found; then there is no second profile to update.
    if (!companion || companion == profile)
        return;
    // The companion's texts, copied when it was made, lose their pending notices; the
    // player's own state comes back afterwards.
    const std::wstring name = profile->m_Name;
    ReadStateFromProfile(companion);
    m_PendingNotices.clear();
    WriteStateToProfile(companion, m_State);
    companion->SaveLoadGame(false);
    // The player is looked up again by the copied name, and its state is rebuilt from the texts
    // written at the start.
    if (CProfile* player = g_ProfileManager.FindProfile(name))
        ReadStateFromProfile(player);
}

// ---- The bonus chapter ----

void CExtrasManager::QueueGameEndDialogs(CProfile* profile)
{
    // Null stands for the current profile, as OnLocationFinished passes it. Other than a bonus
    // chapter's profile, none goes further.
    if (!profile)
        profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !profile->IsExtraProfile())
        return;
    const TExtraGroup* group = GetGroup(ET_EXTRA_GAMEPLAY, false);
    if (!group)
        return;
    for (const TExtraElement& element : group->elements)
    {
        const std::string* location = element.GetParam("location");
        if (!location || *location != profile->m_SaveLocation.m_LocationName || !element.GetParam("game_end_dlg"))
            continue;
        // An id still waiting is not added twice, so finishing the location again does not bring a
        // second dialog.
        if (std::find(m_GameEndQueue.begin(), m_GameEndQueue.end(), element.id) == m_GameEndQueue.end())
            m_GameEndQueue.push_back(element.id);
    }
}

void CExtrasManager::OnLocationFinished(uintptr_t, void* listener)
{
    // The listener pointer has to be the manager itself, as it is cast back without a check.
    static_cast<CExtrasManager*>(listener)->QueueGameEndDialogs(nullptr);
}

void CExtrasManager::OnSceneCreated(uintptr_t, void* listener)
{
    auto* self = static_cast<CExtrasManager*>(listener);
    const char* type = g_EventDispatcher.GetArgument(0);
    // The scene's type arrives as text. This runs at each creation of the main menu, and
    // PrepareBonusChapterProfile returns early when the companion already exists.
    if (self->m_Loaded && type && engParseInt<int>(type) == SCENE_MAIN_MENU)
        self->PrepareBonusChapterProfile();
}

void CExtrasManager::PrepareBonusChapterProfile()
{
    CProfile* player = g_ProfileManager.GetCurrentProfile();
    if (!player || player->IsExtraProfile())
        return;
    const TExtraGroup* group = GetGroup(ET_EXTRA_GAMEPLAY, false);
    if (!group)
        return;
    // The first opened element in the group's order decides where the chapter starts; with none
    // opened no profile is made.
    const auto first = std::find_if(group->elements.begin(), group->elements.end(),
                                    [](const TExtraElement& element) { return element.opened; });
    if (first == group->elements.end())
        return;
    const std::string* location = first->GetParam("location");
    if (!location || location->empty())
        return;
    const std::string chapterLocation = *location;
    if (g_ProfileManager.FindExtraProfile(player->m_Name))
        return;

    player->SaveLoadGame(false);
    const std::wstring playerName = player->m_Name;
    // The companion's name is built from the player's: "Player1" gives "Player1.extra".
    const std::wstring name = playerName + L".extra";
    g_ProfileManager.CreateProfile(name.c_str(), "Recruit");
    // Creating a profile may move the map's records: both are looked up again.
    CProfile* companion = g_ProfileManager.FindProfile(name);
    player = g_ProfileManager.FindProfile(playerName);
    if (!companion || !player || companion == player)
    {
        std::string utf8;
        WideToUtf8(name, &utf8);
        EngineLog("Extras: the bonus chapter's profile %s could not be made", utf8.c_str());
        return;
    }

    // Everything is copied first, extras texts included, and the lines below reset only what must
    // differ. A field added to TSaveLocation is therefore carried over unless it is reset here.
    companion->m_SaveLocation = player->m_SaveLocation;
    companion->m_Settings = player->m_Settings;
    TSaveLocation& state = companion->m_SaveLocation;
    const std::vector<int>& firstPages = g_GameParams.pages_notebook_first;
    // The first notebook pages are taken out and the rest keep their order: with first pages 1 and
    // 2, entries 1, 5, 2, 8 become 5, 8.
    for (auto& [key, entries] : state.m_NotebookEntries)
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](int entry) {
                                         return std::find(firstPages.begin(), firstPages.end(), entry) !=
                                                firstPages.end();
                                     }),
                      entries.end());
    state.m_LocationName = chapterLocation;
    state.m_CurrentPlayer = 0;
    state.m_LastPlayer = 0;
    // The copied flag may be set from the player's own finished game, and IsBonusChapterFinished
    // reads it from the companion.
    state.m_GameFinished = false;
    state.m_SubLocations.clear();
    // The inventories themselves stay; only their items go.
    for (auto& [owner, inventory] : state.m_Inventories)
        inventory.m_Items.items.clear();
    // The listed controls start hidden and disabled, replacing any copied state. Controls not
    // listed keep the player's.
    for (const std::string& control : g_GameParams.save_gui_objects)
    {
        TControlState fresh;
        fresh.m_Property.name = control;
        fresh.m_Property.visible = false;
        fresh.m_Property.enable = false;
        state.m_ControlStates[control] = fresh;
    }
    companion->SaveLoadGame(false);

    const std::string root = ProfilesFolderPath();
    const std::string leaf = ProfileNameForPath(companion->m_Name);
    // The companion is already saved at this point; without a folder or file name only the extra
    // data.record is left out.
    if (root.empty() || leaf.empty())
        return;
    std::wstring snapshot;
    Utf8ToWide(root + "/" + leaf + "/data.record", &snapshot);
    // The writer is given a copy, so the companion's live state can't be changed by it. A failed
    // write is logged and the profile stays.
    TSaveLocation copy = state;
    if (!SaveLoadTSaveLocation(snapshot, copy, false))
        EngineLog("Extras: can't write the bonus chapter's data.record for %s", leaf.c_str());
}
