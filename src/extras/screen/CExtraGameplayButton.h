// CExtraGameplayButton: a button that starts the bonus chapter from the main menu. Without the
// ".extra" companion (the chapter not opened yet) it opens its closed dialog; once the chapter
// is finished it asks through its restart dialog, whose confirmation makes the companion anew
// from its snapshot and starts it. The two dialogs are named by the layout parameters
// "extraGameplay_closed_dialog" and "extraGameplay_restart_dialog" (current screen).
#pragma once

#include "gui/CButton.h"

#include <cstdint>

class CXDialog;

class CExtraGameplayButton : public CButton
{
public:
    CExtraGameplayButton() = default;
    CExtraGameplayButton(const CExtraGameplayButton& other);
    CExtraGameplayButton& operator=(const CExtraGameplayButton&) = delete;

    // The button's own Init, then the two dialogs (once each) and the restart confirmation.
    void Init() override;
    // A new button with the same button settings and dialogs.
    CBaseGui* CreateCopy() const override;
    // The button's click, then the closed dialog, the restart question or the start.
    void Click() override;

    // With a group of kind 0, a current profile with its companion, the first element's
    // "location" and the main menu current: the menu fades into the chapter.
    void StartBonusChapter();
    // With a current profile: the companion anew from its snapshot, then StartBonusChapter.
    void RestartBonusChapter();

    CXDialog* m_ClosedDialog = nullptr;
    CXDialog* m_RestartDialog = nullptr;

private:
    static void OnRestartConfirmed(uintptr_t source, void* listener);
};
