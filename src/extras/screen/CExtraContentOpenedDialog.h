// The notice that new extra content is open: the element's text ("on_enable_dialog_text") in
// "text_desc" and its picture (image_spt_name) in "screen_image", kept centred where the
// layout put it. The extras model fills and opens it by its layout name
// "ExtraContentOpenedDialog". Game thread only.
#pragma once

#include "gui/CXDialog.h"

struct TExtraElement;

class CExtraContentOpenedDialog : public CXDialog
{
public:
    CExtraContentOpenedDialog() = default;
    CBaseGui* CreateCopy() const override { return new CExtraContentOpenedDialog(*this); }
    bool IsPopupDialog() const override { return false; }
    // The dialog, then this class becomes the extras model's filler of the notice.
    void Init() override;

    // Fills the text and the picture before the dialog opens; a sprite the screen does not
    // declare leaves the picture as it was, with a log line.
    void SetElement(const TExtraElement& element);
};
