// The text control: a localised or set text in a font, aligned in the control's box.
#pragma once

#include "gui/CBaseGui.h"

class CText : public CBaseGui
{
public:
    CText() = default;
    void Render() override;
    CBaseGui* CreateCopy() const override { return new CText(*this); }

    uint32_t color = 0xFFFFFFFFu;
};
