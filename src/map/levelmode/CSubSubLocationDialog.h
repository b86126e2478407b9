// CSubSubLocationDialog: a modal window over a hidden-object scene for a small place inside a
// sub-location ("subsublocation_dlg"); it adds a place number to the dialog base, -1 whenever
// it is closed.
#pragma once

#include "gui/CXDialog.h"

class CSubSubLocationDialog : public CXDialog
{
public:
    CSubSubLocationDialog() = default;
    CBaseGui* CreateCopy() const override { return new CSubSubLocationDialog(*this); }

    void CloseNow(int result) override;

    int m_PlaceNumber = -1;
};
