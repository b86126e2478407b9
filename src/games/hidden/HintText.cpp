/*
 * Hands a plain hint text to the game's GUI link, then looks the popup up by name.
 */
#include "games/hidden/HintText.h"

#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"

CXDialog* ShowHintText(const std::string& text)
{
    if (text.empty() || text.find(".xml") != std::string::npos)
        return nullptr;
    IGuiGameLink& link = GuiGameLink();
    link.ShowHintText(text);
    return dynamic_cast<CXDialog*>(link.FindGameGui("BBTDialog"));
}
