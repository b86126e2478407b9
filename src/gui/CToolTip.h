// The tool tip: a popup dialog of a layout (class name "CToolTip") made of three stacked
// background parts ("up", "middle", "down") with a title, a description, an extra text and
// an image. Its owner fills the texts, moves it and shows or hides it; it is never on the
// modal list, never hit by the mouse and opens and closes at once, without effects. Game
// thread only.
#pragma once

#include "gui/CXDialog.h"

class CSprite;

class CToolTip : public CXDialog
{
public:
    CToolTip() = default;
    ~CToolTip() override = default;
    CToolTip(const CToolTip&) = default;
    CToolTip& operator=(const CToolTip&) = delete;

    CBaseGui* CreateCopy() const override { return new CToolTip(*this); }
    bool HitTestRect(float, float) override { return false; }
    // The dialog's drawing, then the three parts stacked inside it (overlapping by one
    // pixel; new places show from the next frame).
    void Render() override;
    // Kept inside the design screen: negative values become 0, then a tool tip that would
    // reach past the right or bottom edge is moved back to end there.
    void SetPos(float x, float y) override;
    void MoveTo(float x, float y) override { SetPos(x, y); }
    void UpdateInput(float dt) override { CXDialog::UpdateInput(dt); }
    // The dialog's initialisation, then the seven children by name (missing ones stay null).
    void Init() override;
    // Hidden and disabled at once.
    void CloseNow(int result) override;
    // Shown, enabled and focused at once.
    void OpenDialog() override;
    bool IsPopupDialog() const override { return true; }
    // The owner passes the shown item's image; the tool tip shows its own "spt_desc" only.
    virtual void SetDescriptionSprite(CSprite*) {}

    // Each does nothing without its child. The description and the extra text set the
    // middle height to the child's y plus its height (the last call wins).
    void SetTitleText(const std::wstring& text);
    void SetDescText(const std::wstring& text);
    void SetExtraText(const std::wstring& text);
    // The line spacing of the entries; the tool tip's texts keep their own.
    void SetDeltaH(int) {}

    // Children, not owned (they live in the child screen).
    CBaseGui* up = nullptr;
    CBaseGui* middle = nullptr;
    CBaseGui* down = nullptr;
    float middleHeight = 100.0f;
    CBaseGui* sptDesc = nullptr;
    CBaseGui* titleText = nullptr;
    CBaseGui* descText = nullptr;
    CBaseGui* extraText = nullptr;
};
