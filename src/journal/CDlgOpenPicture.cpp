/*
 * Shows a picture until a full click, press and then release, closes it. OpenDialog resets the
 * click state, UpdateInput follows the mouse button, and Render draws an animated arrow at the
 * mouse in place of the cursor. Init creates the arrow's handle, which is -1 until then.
 */
#include "journal/CDlgOpenPicture.h"

#include "gui/CGuiManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CAnimationManager.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/EngineKeys.h"

#include <algorithm>
#include <numbers>

CDlgOpenPicture::~CDlgOpenPicture() { g_AnimationManager.Destroy(&arrow, false); }

void CDlgOpenPicture::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    if (arrow == -1)
        arrow = g_AnimationManager.Create("translate_arrow");
    g_AnimationManager.Play(arrow, true, false, false);
}

void CDlgOpenPicture::OpenDialog()
{
    framesShown = 0;
    pressSeen = false;
    CXDialog::OpenDialog();
}

void CDlgOpenPicture::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    if (arrow != -1)
        g_AnimationManager.Update(arrow, dt);
    EngineRef engine;
    if (!engine)
        return;
    // A press in the first update after opening is ignored, since framesShown is still 0 there; it
    // counts from the second update on.
    if (framesShown > 0 && engine->Input_WasKeyPressed(VK_LBUTTON))
        pressSeen = true;
    ++framesShown;
    // A release without a counted press does nothing, so letting go of the opening click keeps the
    // picture.
    if (pressSeen && engine->Input_WasKeyReleased(VK_LBUTTON))
        CloseNow(1);
}

void CDlgOpenPicture::Render()
{
    CXDialog::Render();
    CBlackBlender::Render();
    CXDialog* top = g_GuiManager.GetTopModalDialog();
    if (arrow == -1 || (top && top != this))
        return;
    GuiGameLink().HideCursor();
    float mx = 0.0f;
    float my = 0.0f;
    GetDesignMouse(&mx, &my);
    const int value = static_cast<int>(std::clamp(effectAlpha, 0.0f, 255.0f));
    g_AnimationManager.Render(arrow, mx, my, std::numbers::pi_v<float>, nullptr, &value);
}

void CDlgOpenPicture::CloseNow(int /*result*/)
{
    pressSeen = false;
    CXDialog::CloseNow(1);
}

void CDlgOpenPicture::ReleaseResources()
{
    CXDialog::ReleaseResources();
    g_AnimationManager.Destroy(&arrow, false);
}
