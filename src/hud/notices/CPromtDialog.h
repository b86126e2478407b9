// The small prompt box of a game ("promt_dialog"): a dialog with the children "caption_text"
// and "desc_text" that ShowPromt fills from a prompt record and places. The dialog itself
// behaves as the dialog base does. Game thread only.
#pragma once

#include "gui/CXDialog.h"

struct TPromt;

class CPromtDialog : public CXDialog
{
public:
    CPromtDialog() = default;
    CPromtDialog(const CPromtDialog& other) = default;
    CPromtDialog& operator=(const CPromtDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CPromtDialog(*this); }

    // The prompt's text (UTF-8) into the child "desc_text" and its caption into
    // "caption_text" (each skipped when missing), then the dialog moved to the prompt's
    // position. It does not open the dialog: the caller does. Nothing for a null dialog.
    static void ShowPromt(CBaseGui* dialog, const TPromt& promt);
};
