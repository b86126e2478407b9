#include "games/hidden/hints/HintText.h"

#include "games/hidden/tutorial/CHintObjectDialog.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "engine/EngineRef.h"
#include "gui/GuiIds.h"

CXDialog* ShowHintText(const std::string& text)
{
    if (text.empty())
        return nullptr;
    if (text.find(".xml") != std::string::npos)
    {
        auto* dialog = dynamic_cast<CHintObjectDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "hint_obj_dialog"));
        if (!dialog)
            return nullptr;
        if (!dialog->LoadDescription(text))
        {
            EngineLog("hint description %s does not load", text.c_str());
            return nullptr;
        }
        dialog->OpenDialog();
        return dialog;
    }
    auto* popup = dynamic_cast<CXDialog*>(GuiGameLink().FindGameGui("BBTDialog"));
    if (!popup || !popup->OpenWithText(text))
        return nullptr;
    return popup;
}

void CloseHintText(int how)
{
    if (auto* popup = dynamic_cast<CXDialog*>(GuiGameLink().FindGameGui("BBTDialog")))
        popup->CloseNow(how);
    if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "hint_obj_dialog")))
        dialog->CloseNow(how);
}
