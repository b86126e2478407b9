#include "gui/CXDialog.h"

#include "gui/CGuiManager.h"
#include "engine/engParse.h"

void CXDialog::Init()
{
    SelectTrack(0);
    std::string priority = GetParam("render_priority");
    if (!priority.empty())
        renderPriority = engParseInt<int>(priority.c_str());
    renderOverScene = GetParam("render_over_scene") == "1";
    fadeToBlackscreen = GetParam("fade_to_blackscreen") == "1";
    CBaseGui::Init();
}

void CXDialog::OpenDialog()
{
    state = kOpen;
    g_GuiManager.PushModal(this);
    SendEvent(7);
}

void CXDialog::CloseNow(int value)
{
    result = value;
    state = kClosing;
    FinishClose();
}

void CXDialog::FinishClose()
{
    state = kClosed;
    g_GuiManager.RemoveModal(this);
    SendEvent(result != 0 ? 8 : 9);
    SendEvent(10);
}
