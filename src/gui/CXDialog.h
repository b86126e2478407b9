// The dialog base: a control drawn in the dialog layer that opens onto the modal list,
// closes with a result and reports its opening (control event 7) and its closing (8 for a
// non-zero result, 9 for 0, then 10).
#pragma once

#include "gui/CBaseGui.h"

class CXDialog : public CBaseGui
{
public:
    enum State : int { kClosed = 0, kOpen = 1, kClosing = 2 };

    CXDialog() = default;
    void Init() override;
    CBaseGui* CloneControl() const override { return new CXDialog(*this); }

    // Shows the dialog and puts it on the modal list (popups stay off the list).
    virtual void OpenDialog();
    // Closes at once keeping the result (0 or 1).
    virtual void CloseNow(int result);
    // Takes the dialog off the modal list and reports the close.
    void FinishClose();
    // Read from the "fade_to_blackscreen" parameter by Init (asked every frame).
    bool IsFadeToBlackscreen() const { return fadeToBlackscreen; }
    virtual bool IsPopupDialog() const { return false; }

    int state = kClosed;
    int result = 0;
    bool fadeToBlackscreen = false;
};
