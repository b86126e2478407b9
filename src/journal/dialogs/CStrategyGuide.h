// The strategy guide ("CStrategyGuide", the dialog "strategy_guide" of the play screen): a paged
// book read from the "data_file" file, an optional contents page whose lines jump to the first
// page of their chapter, then the chapters' pages of text lines and up to five pictures shown on
// the "btn_image_%d" buttons; a picture click shows it in the "open_dialog" viewer. Buttons and
// the arrow, Home and End keys turn the pages (next and previous wrap); the page reached is kept
// in the current profile and saved when the guide closes. Closing raises the tutorial's
// notebook-closed signal. Missing or broken files give a log line and a guide without them.
// Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "journal/dialogs/TGuidePage.h"
#include "media/CBlackBlender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CResourceManager;
class TiXmlDocument;
struct TSaveLocation;

class CStrategyGuide : public CXDialog, public CBlackBlender
{
public:
    static constexpr int kImageSlots = 5;

    // The page the guide shows next, kept in the game state and saved with it.
    static int32_t& StoredPage(TSaveLocation& save);

    CStrategyGuide();
    ~CStrategyGuide() override;
    // A copy has no pages and no resources.
    CStrategyGuide(const CStrategyGuide& other);
    CStrategyGuide& operator=(const CStrategyGuide&) = delete;

    CBaseGui* CreateCopy() const override { return new CStrategyGuide(*this); }
    // Saves the profile when the guide is shown at that moment.
    void ReleaseResources() override;
    void Render() override;
    // Picture scale, navigation keys, the contents links under the cursor.
    void UpdateInput(float dt) override;
    // Reads the file once (while the page list is empty) and binds the buttons.
    void Init() override;
    // Picture buttons are hit-tested and drawn at the image scale, and left at scale 1 between.
    void OnChildUpdated(CBaseGui* child) override;
    void OnAnimationEnd(CBaseGui* child) override;
    // Always result 1; the tutorial signal, and the profile saved.
    void CloseNow(int result) override;
    // At the page stored in the profile.
    void OpenDialog() override;

    // Appends the file's pages; false for an empty path or a file that cannot be read (logged).
    bool LoadGuide(const std::string& path);
    // The same from a text in memory (tests and fuzzing).
    bool LoadGuideFromText(const char* text, size_t length, const char* sourceName);
    // Stores the page in the profile, then fills the texts and picture buttons; nothing more for
    // a page out of range.
    void ShowPage();
    void OnNextClicked();
    void OnPrevClicked();
    void OnReturnBeginClicked();
    void OnLastClicked();
    void OnImageClicked(CBaseGui* source);
    // The line of the current page under the design point on "text_description"; -1 when none
    // (outside it, another control type, or a font without height).
    int LineAt(float x, float y);

    CResourceManager* resources = nullptr; // owned; the pictures come from it
    std::vector<std::unique_ptr<TGuidePage>> pages;
    unsigned currentPage = 0;
    float imageScale = 100.0f; // percent
    bool notepadShown = false;

private:
    bool ReadGuide(const TiXmlDocument& document, const char* sourceName);
    CBaseGui* ImageButton(int slot);
    bool IsImageButton(const CBaseGui* child) const;

    // Looked up once in Init; the controls live as long as the dialog's child screen.
    std::string m_ImageButtonNames[kImageSlots];
    CBaseGui* m_ImageButtons[kImageSlots] = {};
    CBaseGui* m_Description = nullptr;
    CBaseGui* m_NotepadButton = nullptr;
};
