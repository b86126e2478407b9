// CCollectionDialog ("CollectionDialog"): pages through the named collections of its
// "data_file" (root "Collections"), the found ones first, each page the collection's picture,
// open or closed, with its text boxes once found; the arrows turn the pages and the replay
// buttons start the game a collection belongs to. A collection counts as found once the current
// profile holds its resource. A missing or broken file, or an undeclared sprite, gives a log line
// and a dialog without them. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "journal/TCollection.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TiXmlElement;

class CCollectionDialog : public CXDialog
{
public:
    CCollectionDialog() = default;
    ~CCollectionDialog() override;
    // A copy has no collections and no buttons until its Init.
    CCollectionDialog(const CCollectionDialog& other) : CXDialog(other) {}
    CCollectionDialog& operator=(const CCollectionDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CCollectionDialog(*this); }
    void Init() override;
    // ShowCollection with no name.
    void OpenDialog() override;
    void ReleaseResources() override;
    virtual void ShowCollection(const char* collectionName);

    // False, with a log line, for a missing or broken file or another root.
    bool LoadCollections();
    // The same from a text in memory (tests and fuzzing).
    bool LoadCollectionsFromText(const char* text, size_t length, const char* sourceName);
    bool HasCollection(const std::string& collectionName) const;
    void ShowPage(int page);
    void SetCollectionTexts(TCollection& collection, bool show);
    // "button_minigame" and "button_bubbles": the game named by the button's parameters.
    void OnReplayButtonClicked(CBaseGui* button);

    bool ShowsGetDialog() const { return showGetDialog; }
    bool ShowsLastFound() const { return showLastFound; }
    int CurrentPage() const { return currentPage; }
    size_t CollectionCount() const { return collections.size(); }
    const TCollection& CollectionAt(size_t index) const { return *collections[index]; }

    // The in-game replay of a collection's game: hands the game number to the running game.
    // Installed by app/; null does nothing.
    static void (*replayInGame)(int game);
    // The main menu's play without saving of the replay request (the extras' starter), which a
    // replay button fills first. Installed by app/; null starts nothing.
    static void (*playWithoutSaving)();

private:
    void FreeCollections();
    bool ReadCollections(const TiXmlElement* root, const char* sourceName);
    TCollectionTextBox ReadTextbox(const TiXmlElement* element);
    void EnableResourceControls();

    bool showGetDialog = true;
    bool showLastFound = false;
    std::vector<std::unique_ptr<TCollection>> collections;
    int currentPage = 0;
    CBaseGui* buttonLeft = nullptr;
    CBaseGui* buttonRight = nullptr;
    CBaseGui* buttonMinigame = nullptr;
    CBaseGui* buttonBubbles = nullptr;
};
