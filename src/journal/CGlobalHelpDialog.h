// The notebook ("notepad_dialog"): a book of four sections, 0 the pages the player has
// collected (the current profile's entry list names them), 1 dossier cards, 2 objects made of
// sub-objects found in scenes, 3 mechanism cards, each read from its content file when the
// dialog initialises. It opens and closes through optional animations, turns pages with
// "button_next" and "button_prev" (one turn per 0.51 s), jumps to the newest entry when entries
// came in since it last closed, and closes only through "button_ok" or "button_notepad".
// Missing or broken files give a log line and a notebook without them; the profile's lists
// are only read, except the object state text that SetObjectFound writes. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "journal/TNotebookCard.h"
#include "journal/TNotebookPage.h"
#include "journal/TNotebookSubObject.h"
#include "media/CBlackBlender.h"

#include <string>
#include <vector>

class CProfile;
class CResourceManager;
class TiXmlDocument;
class TiXmlElement;

class CGlobalHelpDialog : public CXDialog, public CBlackBlender
{
public:
    CGlobalHelpDialog();
    ~CGlobalHelpDialog() override;
    // A copy has no content and no resources.
    CGlobalHelpDialog(const CGlobalHelpDialog& other);
    CGlobalHelpDialog& operator=(const CGlobalHelpDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CGlobalHelpDialog(*this); }
    void Init() override;
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    void Render() override;
    // Nothing until closing is allowed (StartClosing).
    void CloseNow(int result) override;
    void ReleaseResources() override;

    // Content files; each returns false, reading nothing, for a missing file or another root.
    bool LoadDossiers(const std::string& path);
    bool LoadMechanisms(const std::string& path);
    bool LoadObjects(const std::string& path);
    bool LoadPages(const std::string& path);
    // The same from texts in memory (tests and fuzzing); `which` is 0 pages, 1 dossiers,
    // 2 objects, 3 mechanisms.
    bool LoadContentFromText(int which, const char* text, size_t length, const char* sourceName);
    // The pages file of a notebook key: 0 and 1 have one, any other key none ("").
    static std::string PagesFileForKey(int key);

    void RefreshDossiers();
    void RefreshMechanisms();
    void ApplyObjectStates(const std::string& states);
    void SaveObjectStates();
    void SetObjectFound(const std::string& subObjectName);
    bool HasDossier(const std::string& cardName) const;
    bool HasMechanism(const std::string& cardName) const;
    void SelectDossier(const std::string& cardName);
    void SelectMechanism(const std::string& cardName);
    int GetPageCount() const { return static_cast<int>(pages.size()); }

    void SelectSection(int value);
    void ShowNotepadButton();
    void ShowContent();
    void StartClosing();
    void TurnPage(int direction);
    void OnNextClicked();
    void OnPrevClicked();
    void OnTabClicked(int value);
    void RefreshBackground();
    void RefreshCaptions();
    // The first occurrence of each first page leaves a list longer than the first pages.
    static void PruneFirstPages(std::vector<int>& entries, const std::vector<int>& firstPages);

    // Content (see the content files).
    CResourceManager* pagesResources = nullptr;     // owned
    CResourceManager* dossierResources = nullptr;   // owned
    CResourceManager* mechanismResources = nullptr; // owned
    CResourceManager* objectResources = nullptr;    // owned: the objects' pictures outlive the pages' group
    std::vector<TNotebookPage> pages;
    std::vector<std::vector<TNotebookSubObject>> objects;
    std::vector<TNotebookCard> dossiers;
    std::vector<TNotebookCard> mechanisms;

    int pagePosition = 0;
    float turnLock = 0.0f;
    int seenEntries = 0;
    int section = 0;
    int captionedSection = -1;
    bool canGoBack = false;
    bool canGoForward = false;
    int objectIndex = 0;
    int openAnimation = -1;
    int closeAnimation = -1;
    bool mayClose = false;
    int currentDossier = -1;
    bool showBlockedDossiers = true;
    int currentMechanism = -1;
    bool showBlockedMechanisms = true;
    std::string tabNames[4]; // pages, dossiers, objects (never filled), mechanisms
    int animationState = 0;  // 0 idle, 1 opening, 2 closing
    bool notepadButtonShown = false;
    bool hasNotepadButton = false;

private:
    bool LoadDocument(int which, const TiXmlDocument& document, const char* sourceName);
    bool ReadPages(const TiXmlElement* root);
    bool ReadDossiers(const TiXmlElement* root);
    bool ReadMechanisms(const TiXmlElement* root);
    bool ReadObjects(const TiXmlElement* root, const char* sourceName);
    // "MainBackGround" lets go of a picture before its group goes.
    void ClearBackground();
    void FreeContent();
    // The page that the entry at the page position names; null when none.
    TNotebookPage* CurrentPage();
    void RenderOffset(CBaseGui* child);
    void RecomputeActive(std::vector<TNotebookCard>& cards);
    int FirstActive(const std::vector<TNotebookCard>& cards) const;
    std::vector<int>* Entries();
};

// The notebook of screen 2 switched to a section; nothing without one (TSaveLocation's seam).
void NotebookSelectSection(int section);
