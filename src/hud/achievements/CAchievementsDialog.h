// The achievements screen ("achievements_dialog"): every achievement of the achievement table
// with whether the current profile earned it, either paged (one icon per group at its place,
// the ungrouped ones one at a time behind two arrows) or, when the layout has the up and down
// buttons, as one clipped list of icon, name and description scrolled one entry at a time. A
// tool tip beside the mouse names the achievement under it. Closing fades to black first; the
// dialog closes (result 1) when the screen is black. Game thread only.
#pragma once

#include "hud/achievements/AchievementItems.h"
#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"
#include "engine/engDesignToWindow.h"

#include <utility>
#include <vector>

class CToolTip;

class CAchievementsDialog : public CXDialog, public CBlackBlender
{
public:
    CAchievementsDialog();
    ~CAchievementsDialog() override;
    CAchievementsDialog(const CAchievementsDialog& other);
    CAchievementsDialog& operator=(const CAchievementsDialog&) = delete;

    // Called when the dialog closes while the main menu is the scene: unlocks the menu's
    // buttons (app/ installs it; until then nothing).
    static void SetMenuUnlock(void (*unlock)());

    CBaseGui* CreateCopy() const override { return new CAchievementsDialog(*this); }
    // The dialog and the blender; the tool tip, the arrows and, with both "btn_arrow_up" and
    // "btn_arrow_down", list mode with its rectangle from the "achievements_list_*" parameters.
    void Init() override;
    // Rebuilds the earned list and the items (list or pages) from the current profile.
    void OpenDialog() override;
    // Starts the fade to black; the dialog closes when the screen is black.
    void CloseNow(int result) override;
    void UpdateInput(float dt) override;
    void Render() override;

    // Paged mode.
    void PreviousPage();
    void NextPage();
    void RefreshPageArrows();
    // List mode: up shows later entries, down earlier ones; one entry per click.
    void ScrollUp();
    void ScrollDown();
    void ScrollStep(float dt);
    // The entry under the design point, or null.
    TAchievementEntry* HitTest(float x, float y);
    // The list rectangle in window pixels for the current window and profile.
    TWindowClip ListClipRect() const;

    std::vector<TAchievementEntry*> earnedList;
    CToolTip* toolTip = nullptr;
    std::vector<TAchievementItem> groupItems;
    std::vector<TAchievementItem> pageItems;
    int currentPage = 0;
    std::vector<std::pair<bool, TAchievementEntry*>> listEntries;
    bool listMode = false;
    float listX = 0.0f, listY = 0.0f, listWidth = 0.0f, listHeight = 0.0f;
    bool scrolling = false;
    float scrollSpeed = 0.0f;
    int topIndex = 0;

private:
    void BuildList();
    void UpdateToolTip();
    void RenderPaged();
    void RenderList();
    void OnBlack();
    bool IsEarned(const TAchievementEntry* entry) const;
};
