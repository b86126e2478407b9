// The page viewer ("Viewer"): page pictures and their text lists that another dialog (the
// journal) fills and then opens, paged with a previous and a next button ("btn_prev",
// "btn_next") and a number text ("tb_number", whose "default_text" holds the number format).
// The pages and text lists are not owned: whoever filled the viewer keeps them alive while it
// shows them, or empties it first. Game thread only.
#pragma once

#include "data/StaticText.h"
#include "gui/CXDialog.h"

#include <string>
#include <vector>

class CButton;
class CSprite;

class Viewer : public CXDialog
{
public:
    Viewer() = default;
    ~Viewer() override;
    Viewer(const Viewer& other);
    Viewer& operator=(const Viewer&) = delete;

    CBaseGui* CreateCopy() const override { return new Viewer(*this); }
    void Init() override;
    void OpenDialog() override;
    // Always closes with result 1.
    void CloseNow(int result) override;
    void ReleaseResources() override;
    void Render() override;
    void OnGuiAnimationEnd(const engVector* position) override;

    void ClearPages();
    void ClearTexts();
    // Null is ignored.
    void AddPage(CSprite* sprite);
    void AddTextList(std::vector<StaticText>* list);
    void NextPage();
    void PrevPage();
    // The number text, and without loop the buttons, for the current page.
    void Refresh() override;
    void RenderPage(const engVector& position);

    std::vector<CSprite*> pages;
    std::vector<std::vector<StaticText>*> textLists;
    int pageIndex = 0;
    bool loop = false;
    CBaseGui* numberText = nullptr;
    CButton* prevButton = nullptr;
    CButton* nextButton = nullptr;
};

// The number text of a format with at most two integer conversions (%d, %i, %u; %% kept);
// any other conversion, or more than two, gives the format's plain text without them.
std::string FormatTwoNumbers(const std::string& format, int first, int second, size_t limit);
