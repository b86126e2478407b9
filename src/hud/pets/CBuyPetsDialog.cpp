/*
 * Forwards each frame step to both bases, the dialog and the blender, and shows or hides the
 * overlay only by setting its alpha, 192 on opening and 0 on closing.
 */
#include "hud/pets/CBuyPetsDialog.h"

#include "shell/TextConversion.h"

namespace
{
constexpr float kDimmedAlpha = 192.0f;
} // namespace

CBuyPetsDialog::CBuyPetsDialog()
{
    renderPriority = 50;
}

void CBuyPetsDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
}

void CBuyPetsDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
}

void CBuyPetsDialog::Render()
{
    CBlackBlender::Render();
    CXDialog::Render();
}

void CBuyPetsDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    CBlackBlender::alpha = kDimmedAlpha;
}

void CBuyPetsDialog::CloseNow(int)
{
    CXDialog::CloseNow(1);
    CBlackBlender::alpha = 0.0f;
}

// Without a "buy_cost" child the dialog still opens, and the result is true either way.
bool CBuyPetsDialog::OpenWithText(const std::string& text)
{
    if (CBaseGui* cost = FindChild("buy_cost"))
    {
        std::wstring wide;
        Utf8ToWide(text, &wide);
        cost->SetText(wide);
    }
    OpenDialog();
    return true;
}
