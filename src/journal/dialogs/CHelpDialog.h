// The help pages ("CHelpDialog", the menu's "help_global"): full-picture pages from
// "Data/Scripts/Help/pages.xml" shown on "MainBackGround", turned with "button_next" and
// "button_prev", optionally cross-faded and advanced by themselves after "time_update" seconds;
// the dialog closes after the last page. A "credits_movie" of the layout plays over the pages
// and closes the dialog when it ends. A missing or broken page file gives a log line and a
// dialog without pages. It always closes with result 1. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <string>
#include <vector>

class CLayeredMovie;
class CResourceManager;
class CSprite;
class TiXmlDocument;

class CHelpDialog : public CXDialog, public CBlackBlender
{
public:
    static constexpr float kDefaultFadeSpeed = 250.0f;
    static constexpr const char* kPagesFile = "Data/Scripts/Help/pages.xml";

    CHelpDialog();
    ~CHelpDialog() override;
    // A copy has no pages, resources or movie.
    CHelpDialog(const CHelpDialog& other);
    CHelpDialog& operator=(const CHelpDialog&) = delete;

    // The window's focus flag (app/ installs it): while it is false the fade and the automatic
    // advance stand still. Null counts as focused.
    static void SetWindowActiveFlag(const bool* active);

    CBaseGui* CreateCopy() const override { return new CHelpDialog(*this); }
    void ReleaseResources() override;
    void Render() override;
    // Steps with engine timer 1's frame step, not the time passed in.
    void UpdateInput(float dt) override;
    void Init() override;
    // The cross-fade's alpha on "MainBackGround", and the leaving page and the movie over it.
    void OnChildUpdated(CBaseGui* child) override;
    void OnAnimationEnd(CBaseGui* child) override;
    // Always result 1; the credits movie is let go.
    void CloseNow(int result) override;
    // From page 0, with a full countdown and the credits movie from its start.
    void OpenDialog() override;

    // Empties the pages, then reads the file; false for an empty path, a file that cannot be read
    // (logged), or one without "pages" or its "resources" (settings are then not read).
    bool LoadPages(const std::string& path);
    // The same from a text in memory (tests and fuzzing).
    bool LoadPagesFromText(const char* text, size_t length, const char* sourceName);
    void ShowPage();
    void UpdateButtons();
    // Ignored while a fade runs or without pages; forward on the last page closes the dialog.
    void TurnPage(bool next);

    CResourceManager* resources = nullptr; // owned, made once
    std::vector<CSprite*> pages;           // the resources' sprites
    int currentPage = 0;
    CSprite* fadingSprite = nullptr;       // the page being left; null while no fade runs
    float fade = 0.0f;                     // 0..255, the opacity of the page being left
    float pageTime = 0.0f;                 // seconds; 0 no automatic advance
    float countdown = 0.0f;
    bool crossFade = false;
    float fadeSpeed = kDefaultFadeSpeed;   // opacity per second
    CLayeredMovie* creditsMovie = nullptr; // one reference held

private:
    bool ReadPages(const TiXmlDocument& document, const char* sourceName);
    void ReleaseMovie();
    CBaseGui* m_Main = nullptr; // "MainBackGround", looked up in Init
};
