// The bonus extras: the kind names, the groups read from "Data/Scripts/Extra/main.xml" and
// its group files, the current profile's state copy of them (kept in the profile's extras
// texts), the notices of opened elements waiting for their scene, the bonus chapter's
// closing dialogs waiting likewise, and the bonus chapter's ".extra" companion profile.
// Its dispatcher subscriptions are not scene-scoped. Game thread only.
#pragma once

#include "extras/EExtraType.h"
#include "extras/TExtraGroup.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CProfile;
class CTextBox;
class CXDialog;
class TiXmlDocument;

class CExtrasManager
{
public:
    // Fills the notice dialog "ExtraContentOpenedDialog" from an element before it opens.
    using NoticeFiller = void (*)(CXDialog& dialog, const TExtraElement& element);

    // Empty, not loaded, the nine kind names registered.
    CExtrasManager();
    // Frees the groups and the text boxes of the definitions; leaves the dispatcher (which
    // outlives every global object). The program calls Reset at shut-down, before the fonts go.
    ~CExtrasManager();
    CExtrasManager(const CExtrasManager&) = delete;
    CExtrasManager& operator=(const CExtrasManager&) = delete;

    // ---- Definitions and look-ups ----

    // Reads the group list (the game's is "Data/Scripts/Extra/main.xml") once and subscribes
    // to the scene-created (kind 1, 23) and last-location-finished (kind 1, 24) events; later
    // calls do nothing once loaded. The answer is `loaded`.
    bool LoadDefault(const char* path = "Data/Scripts/Extra/main.xml");
    // Reads a group list (root "ExtraGroups", entries "Group" with "path") and every group
    // file it names into the definitions, which it clears first. False for a null path, a
    // list that cannot be read or has no root, a group file that cannot be read (reading
    // stops; the groups read stay), or when no group was stored.
    bool LoadGroups(const char* path);
    // Fills `group` from a document with root "Group". A definition file sets everything;
    // with `fromProfile` (a profile's extras text) only the group's flags and pictures and
    // each element's id and opened flag are read, and every other part of an element comes
    // from the definition element of the same id. Both may add pending notice ids. False
    // without the root or a known "type".
    bool LoadGroup(const TiXmlDocument& doc, TExtraGroup* group, bool fromProfile = false);

    // The group of a kind in the definitions or in the state copy; null when absent. Valid
    // until that map is rebuilt (LoadGroups, ReadStateFromProfile).
    TExtraGroup* GetGroup(int kind, bool fromDefinitions);
    std::map<int, TExtraGroup>& GetStateGroups() { return m_State; }
    // -1 for a name that is not one of the nine (exact, case-sensitive); null for a number
    // that names no kind.
    int GetKindByName(const std::string& name) const;
    const char* GetKindName(int kind) const;
    // The parameter of the first element of that id in the state group; null when the
    // group, the element or the parameter is missing.
    const std::string* GetElementParam(int kind, int id, const std::string& name);
    // Opened elements first, by ascending id (stable), then the others in their order.
    void SortOpenedFirst(int kind);
    bool IsLoaded() const { return m_Loaded; }

    // ---- Profile state, openings and notices ----

    // Appends the declaration and the "Group" element of the group's extras text (with its
    // pending notices) to an empty document; true.
    bool WriteState(const TExtraGroup& group, TiXmlDocument* doc);
    // Replaces the profile's extras texts by one text per group, in ascending kind order.
    // Writes nothing to disk; nothing for null.
    void WriteStateToProfile(CProfile* profile, const std::map<int, TExtraGroup>& groups);
    // Rebuilds the state copy and the pending notices from the profile's texts (the
    // definitions are written into a profile that has none). A text that does not parse,
    // or names no known kind, is logged and skipped. Nothing unless loaded, or for null.
    void ReadStateFromProfile(CProfile* profile);
    // Writes the definitions into a new profile's extras texts; nothing unless loaded.
    void InitProfileState(CProfile* profile);
    // Opens the first element of that id in the state group and shows or queues its
    // notice; rewrites the current profile's texts. Nothing without the state group.
    void OpenElement(int kind, int id);
    void OpenElementByKindName(const std::string& kindName, int id);
    // Every element not opened yet, kind by kind in ascending order.
    void OpenAll();
    // Fills and opens "ExtraContentOpenedDialog" of the current screen for the element now,
    // closing it first when it is open; nothing without the element or the dialog.
    void ShowOpenedNotice(int kind, int id);
    // The frame step: the bonus chapter's closing dialogs and the pending notices whose
    // scene has come (while the current screen has the notice dialog); after a notice the
    // profile (and its companion) is saved.
    void ProcessPendingOpenings(float dt);
    // Queues the closing dialogs of the bonus-chapter elements of the companion's current
    // location; `profile` null for the current profile; nothing for a player profile.
    void QueueGameEndDialogs(CProfile* profile);
    // Makes the current profile's ".extra" companion once its first opened bonus-chapter
    // element has a "location": the player's state at that location, inventories and
    // sub-location records empty, "data.record" beside it. Nothing when one exists.
    void PrepareBonusChapterProfile();
    // Dispatcher callbacks (kind 1, events 23 and 24); the listener is the manager.
    static void OnSceneCreated(uintptr_t source, void* listener);
    static void OnLocationFinished(uintptr_t source, void* listener);

    // The notice dialog's filler, installed by the dialog's class; without one the dialog
    // opens as its layout made it.
    void SetNoticeFiller(NoticeFiller filler) { m_NoticeFiller = filler; }
    // The notices waiting, by kind, and the closing dialogs waiting (ids of kind 0).
    const std::map<int, std::vector<int>>& GetPendingNotices() const { return m_PendingNotices; }
    const std::vector<int>& GetGameEndQueue() const { return m_GameEndQueue; }
    // Back to the constructed state (tests): not loaded, no groups, nothing waiting, no
    // subscriptions, no filler.
    void Reset();

private:
    // False for an element of a profile's text whose id is not a number (it would pass for
    // element 0); the caller leaves it out.
    bool ReadElement(const class TiXmlElement& entry, int kind, bool fromProfile, TExtraElement* element);
    CTextBox* MakeTextBox(const class TiXmlElement& entry);
    void ReadPendingIds(const class TiXmlElement& entry, int kind);
    bool ShowGameEndDialogs();
    bool ShowPendingNotices();
    void SaveAfterNotices();

    bool m_Loaded = false;
    bool m_Subscribed = false;
    std::map<std::string, int> m_KindNames;
    std::map<int, TExtraGroup> m_Definitions;
    std::map<int, TExtraGroup> m_State;
    std::map<int, std::vector<int>> m_PendingNotices;
    std::vector<int> m_GameEndQueue;
    // The text boxes of the definitions' elements; elements hold plain pointers to them.
    std::vector<std::unique_ptr<CTextBox>> m_TextBoxes;
    NoticeFiller m_NoticeFiller = nullptr;
};

extern CExtrasManager g_ExtrasManager;
