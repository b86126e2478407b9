// CGlobalObjectFindDialog ("find_global_obj_dialog"): the notice of a found global-object part.
// Hidden-object play fills its texts and its picture "Data_Spt" and opens it; the dialog draws
// that picture at its place on the dialog over everything else it draws. Game thread only.
#pragma once

#include "gui/CXDialog.h"

class CGlobalObjectFindDialog : public CXDialog
{
public:
    CGlobalObjectFindDialog() = default;
    CBaseGui* CreateCopy() const override { return new CGlobalObjectFindDialog(*this); }
    void Render() override;
};
