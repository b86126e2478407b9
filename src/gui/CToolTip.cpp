/*
 * Fills, places and draws a tool tip from children that Init looks up by name. The text setters
 * leave a height in middleHeight, which Render applies to the middle part before stacking the
 * three parts. OpenDialog and CloseNow set the dialog state themselves and so bypass the effects
 * of CXDialog.
 */
#include "gui/CToolTip.h"

#include "data/TGameParams.h"
#include "gui/CGuiManager.h"
#include "platform/SaturateCast.h"

void CToolTip::Init()
{
    CXDialog::Init();
    up = FindChild("up");
    middle = FindChild("middle");
    down = FindChild("down");
    sptDesc = FindChild("spt_desc");
    titleText = FindChild("title_text");
    descText = FindChild("desc_text");
    extraText = FindChild("extra_text");
}

void CToolTip::SetPos(float x, float y)
{
    // The design screen, not the window: positions are design units.
    const float screenWidth = g_GameParams.DesignWidth > 0.0f ? g_GameParams.DesignWidth : 1024.0f;
    const float screenHeight = g_GameParams.DesignHeight > 0.0f ? g_GameParams.DesignHeight : 768.0f;
    if (x < 0.0f)
        x = 0.0f;
    if (y < 0.0f)
        y = 0.0f;
    // With the 1024 fallback width, a tool tip 300 wide asked for at 900 would end at 1200 and is
    // moved to 724.
    if (x + static_cast<float>(width) > screenWidth)
        x = screenWidth - static_cast<float>(width);
    if (y + static_cast<float>(height) > screenHeight)
        y = screenHeight - static_cast<float>(height);
    CXDialog::SetPos(x, y);
}

void CToolTip::Render()
{
    CXDialog::Render();
    if (!up || !middle || !down)
        return;
    up->SetPos(0.0f, 0.0f);
    middle->SetHeight(SaturateCast<int>(middleHeight));
    middle->SetFramesTextureRect(middle->frameX, middle->frameY, middle->width, middle->height);
    // An upper part 20 high and a middle 100 high put the middle at 19 and the lower part at 118.
    middle->SetPos(0.0f, static_cast<float>(up->height - 1));
    down->SetPos(0.0f, static_cast<float>(up->height - 1 + middle->height - 1));
}

void CToolTip::OpenDialog()
{
    (manager ? *manager : g_GuiManager).PushModal(this);
    state = kOpen;
    // IsFullyOpen needs exactly these two values.
    scalePercent = 100.0f;
    effectAlpha = 255.0f;
}

void CToolTip::CloseNow(int)
{
    (manager ? *manager : g_GuiManager).RemoveModal(this);
    state = kClosed;
}

void CToolTip::SetTitleText(const std::wstring& value)
{
    if (titleText)
        titleText->SetText(value);
}

void CToolTip::SetDescText(const std::wstring& value)
{
    if (!descText)
        return;
    descText->SetText(value);
    // The height is read after SetText, so a change made by the new text counts.
    middleHeight = descText->pos.y + static_cast<float>(descText->height);
}

void CToolTip::SetExtraText(const std::wstring& value)
{
    if (!extraText)
        return;
    extraText->SetText(value);
    middleHeight = extraText->pos.y + static_cast<float>(extraText->height);
}
