// The text box: a wide text in a font, laid out in the control's box by its alignment.
// It is also the text control behind every static text drawn without an engine font.
#pragma once

#include "gui/CBaseGui.h"

class CTextBox : public CBaseGui
{
public:
    CTextBox() = default;
    void Render() override;
    CBaseGui* CreateCopy() const override { return new CTextBox(*this); }

    uint32_t color = 0xFFFFFFFFu;
};
