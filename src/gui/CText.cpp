#include "gui/CText.h"

#include "gui/GuiText_internal.h"

void CText::Render()
{
    CBaseGui::Render();
    DrawGuiText(text, fontName, color, GetAlignFlags(), pos.x, pos.y, width * scale, height * scale, alpha);
}
