// CGlobalObjectFindDialog ("find_global_obj_dialog"): the notice of a found global-object part.
// Hidden-object play fills its texts and its picture "Data_Spt" and opens it; the dialog draws
// that picture at its place on the dialog over everything else it draws. It is a notice, not
// a question: it stays off the modal list, so the scene plays on under it and a click in the
// scene both reaches the scene and (with "close_on_click") closes it; it closes by itself
// after kShownSeconds. Game thread only.
#pragma once

#include "gui/CXDialog.h"

class CGlobalObjectFindDialog : public CXDialog
{
public:
    static constexpr float kShownSeconds = 4.0f;

    CGlobalObjectFindDialog() = default;
    CBaseGui* CreateCopy() const override { return new CGlobalObjectFindDialog(*this); }
    void Render() override;
    void OpenDialog() override;
    // The dialog's update, then the time shown while fully open.
    void Update(float dt) override;
    bool IsPopupDialog() const override { return true; }

private:
    float shownFor = 0.0f;
};
