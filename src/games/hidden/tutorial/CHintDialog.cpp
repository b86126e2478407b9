#include "games/hidden/tutorial/CHintDialog.h"

#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "media/CAnimationManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSceneCamera.h"
#include "shell/GameEvents.h"

namespace
{
constexpr int kRenderPriority = 60;

bool IsConversationShown()
{
    for (const char* name : {"dialog_dialogs", "dialog_dialogs_obj"})
    {
        CBaseGui* control = g_GuiManager.FindControl(GUI_SCREEN_PLAY, name);
        if (control && control->IsVisible())
            return true;
    }
    return false;
}

// Draws the sprite with the dialog's alpha over its own colour.
void DrawFaded(CSprite* sprite, float x, float y, float rotation, float scale, int alpha)
{
    const uint32_t colour = sprite->GetColor();
    const uint32_t own = colour >> 24;
    const uint32_t faded = own * static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha) / 255u;
    sprite->SetVertexColor((colour & 0x00FFFFFFu) | (faded << 24));
    sprite->DrawTransformed(x, y, rotation, scale);
    sprite->SetVertexColor(colour);
}
} // namespace

CHintDialog::CHintDialog()
{
    renderPriority = kRenderPriority;
}

CHintDialog::~CHintDialog()
{
    ClearAnimations();
}

CHintDialog::CHintDialog(const CHintDialog& other) : CXDialog(other)
{
    backSprite = other.backSprite;
    pictureSprite = other.pictureSprite;
    windowPos = other.windowPos;
    pictureOffset = other.pictureOffset;
    arrowSprite = other.arrowSprite;
    arrowBase = other.arrowBase;
    arrowPos = other.arrowPos;
    arrowForward = other.arrowForward;
    arrowAngle = other.arrowAngle;
    arrowSwing = other.arrowSwing;
    arrowSpeed = other.arrowSpeed;
    global = other.global;
    // The copy finds its own text box and makes its own animation instances.
    SetAnimations(other.animations);
}

bool CHintDialog::HitTestRect(float, float)
{
    return false;
}

void CHintDialog::Init()
{
    CXDialog::Init();
    textBox = nullptr;
}

CBaseGui* CHintDialog::TextBox()
{
    if (!textBox)
        textBox = FindChild("text_desc");
    return textBox;
}

void CHintDialog::SetText(const std::wstring& value)
{
    CBaseGui::SetText(value);
    if (CBaseGui* text = TextBox())
        text->SetText(value);
}

void CHintDialog::PlaceKillTutorialBox(float x, float y)
{
    CBaseGui* box = FindChild("ch_kill_tutorial");
    if (!box)
        return;
    if (CBaseGui* label = FindChild("ch_kill_tutorial_label"))
        label->SetPos(label->pos.x - box->pos.x + x, label->pos.y - box->pos.y + y);
    box->SetPos(x, y);
}

void CHintDialog::UpdateInput(float) {}

void CHintDialog::Update(float dt)
{
    if (!IsVisible() || !IsEnabled())
        return;
    CXDialog::Update(dt);
    CXDialog::UpdateInput(dt);
    for (const CAnimation& animation : animations)
        g_AnimationManager.Update(animation.animation, dt);
}

engVector CHintDialog::DrawOffset() const
{
    if (!global)
        return engVector();
    return engVector(-g_SceneCamera.offsetX, g_SceneCamera.offsetY);
}

void CHintDialog::Render()
{
    if (IsConversationShown())
        return;
    if (framesDrawn < 2)
    {
        ++framesDrawn;
        return;
    }
    const engVector o = DrawOffset();
    pos = windowPos;
    const float s = GetScale();
    const int a = GetAlpha();
    if (backSprite)
        DrawFaded(backSprite, pos.x + o.x, pos.y + o.y, 0.0f, s, a);
    if (pictureSprite)
        DrawFaded(pictureSprite, pos.x + pictureOffset.x + o.x, pos.y + pictureOffset.y + o.y, 0.0f, s, a);
    if (arrowSprite)
    {
        engVector v(arrowSwing, 0.0f);
        engVector::RotateBy(v, arrowAngle);
        const engVector target = arrowForward ? arrowBase + v : arrowBase - v;
        if (!MovePointToward(arrowPos, target, arrowSpeed))
            arrowForward = !arrowForward;
        DrawFaded(arrowSprite, arrowPos.x + o.x, arrowPos.y + o.y, arrowAngle, s, a);
    }
    pos = windowPos + o;
    CXDialog::Render();
    for (const CAnimation& animation : animations)
        g_AnimationManager.Render(animation.animation, pos.x + animation.anim_pos.x, pos.y + animation.anim_pos.y,
                                  animation.anim_rotation, &s, &a);
    pos = windowPos;
}

bool CHintDialog::HitTest(float x, float y)
{
    if (!backSprite)
        return false;
    const engVector at = windowPos + DrawOffset();
    const float w = backSprite->GetRegionWidth();
    const float h = backSprite->GetRegionHeight();
    if (x < at.x || y < at.y || x > at.x + w || y > at.y + h)
        return false;
    return IsSpriteRegionPixelOpaque(backSprite, engVector(x - at.x, y - at.y));
}

void CHintDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    framesDrawn = 0;
    // The window's own scale only: its buttons keep theirs and take clicks at once.
    scale = 0.0f;
}

void CHintDialog::CloseNow(int result)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    CXDialog::CloseNow(result);
    auto* box = dynamic_cast<CButton*>(FindChild("ch_kill_tutorial"));
    auto* check = dynamic_cast<CCheckBox*>(box);
    if ((check && check->IsChecked()) || (!check && box && box->IsPressed()))
    {
        profile->m_SaveLocation.m_TutorialOn = false;
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_OFF, reinterpret_cast<uintptr_t>(this));
    }
    ClearAnimations();
}

void CHintDialog::GetContentRect(TDialogRect* out)
{
    if (!out || !backSprite)
        return;
    out->x = 0;
    out->y = 0;
    out->width = static_cast<int>(backSprite->GetRegionWidth());
    out->height = static_cast<int>(backSprite->GetRegionHeight());
}

void CHintDialog::ShowButton(const std::string& buttonName, bool show)
{
    if (CBaseGui* button = FindChild(buttonName))
    {
        button->SetVisible(show);
        button->SetEnabled(show);
    }
}

void CHintDialog::PlaceButton(const std::string& buttonName, float x, float y)
{
    if (CBaseGui* button = FindChild(buttonName))
        button->SetPos(x, y);
}

void CHintDialog::SetArrow(CSprite* sprite, const engVector& position)
{
    arrowSprite = sprite;
    arrowBase = position;
    arrowPos = position;
    arrowForward = true;
}

void CHintDialog::ClearAnimations()
{
    for (CAnimation& animation : animations)
    {
        if (animation.animation >= 0)
            g_AnimationManager.Destroy(&animation.animation, false);
    }
    animations.clear();
}

void CHintDialog::SetAnimations(const std::vector<CAnimation>& list)
{
    ClearAnimations();
    animations = list;
    for (CAnimation& animation : animations)
    {
        animation.animation = g_AnimationManager.Create(animation.anim_name.c_str());
        if (animation.animation < 0)
            continue;
        g_AnimationManager.Restart(animation.animation);
        g_AnimationManager.Play(animation.animation, false, false, false);
    }
}
