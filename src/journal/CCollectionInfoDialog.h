// CCollectionInfoDialog ("CollectionInfo_dialog"): a board of object buttons from its
// "data_file" (root "objects"); a button is active once the current profile holds its object,
// and a click on it opens an information popup about the object; a button not yet active shows
// its tooltip. Held objects play their idle movie after a random delay, again after each end.
// The ok control closes an open popup first, then the dialog. A missing or broken file gives a
// log line and an empty board. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "journal/TCollectionInfoObject.h"

#include <cstddef>
#include <string>
#include <vector>

class TiXmlElement;

class CCollectionInfoDialog : public CXDialog
{
public:
    CCollectionInfoDialog();
    ~CCollectionInfoDialog() override;
    // A copy has no objects until its Init.
    CCollectionInfoDialog(const CCollectionInfoDialog& other) : CXDialog(other) {}
    CCollectionInfoDialog& operator=(const CCollectionInfoDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CCollectionInfoDialog(*this); }
    void Init() override;
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    // Closes an open popup first; always with result 1.
    void CloseNow(int result) override;
    void ReleaseResources() override;

    // False, with a log line, for a missing or broken file or another root.
    bool LoadObjects();
    bool LoadObjectsFromText(const char* text, size_t length, const char* sourceName);
    bool HasObject(const std::string& objectName) const;
    // Each button enabled exactly when the profile holds its object.
    void UpdateButtons();
    // The left press this frame at the design point (tests step it directly).
    void HandleClicks(float x, float y, bool pressed);
    void UpdateIdleMovies(float dt);
    void RearmIdleMovie(const std::string& movieName);
    // The ok control: the open popup goes, else the dialog closes.
    void ClosePopup();

    const std::vector<TCollectionInfoObject>& Objects() const { return objects; }
    CBaseGui* OpenPopup() const { return openPopup; }

private:
    void BindOkControl();
    bool ReadObjects(const TiXmlElement* root, const char* sourceName);
    void HidePopup(CBaseGui* popup);

    std::vector<TCollectionInfoObject> objects;
    CBaseGui* openPopup = nullptr;
};
