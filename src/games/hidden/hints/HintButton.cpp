#include "games/hidden/hints/HintButton.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CButton.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "data/TGameParams.h"

namespace
{
CButton* s_Button = nullptr;
int s_Mode = 0;
int s_ReadyEmitter = -1;

bool ProfileHintsOff()
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile && !profile->m_Settings.hints_on;
}
} // namespace

void BindHintButton()
{
    CBaseGui* menu = GuiGameLink().FindGameGui("right_menu");
    s_Button = menu ? dynamic_cast<CButton*>(menu->FindChild("ButtonHint")) : nullptr;
}

void UnbindHintButton()
{
    s_Button = nullptr;
    ReleaseHintReadyParticle();
}

CButton* GetHintButton()
{
    return s_Button;
}

int GetHintMode()
{
    return s_Mode;
}

void SetHintMode(int mode)
{
    s_Mode = mode;
    if (!s_Button)
        return;
    if (mode == 1 || mode == 2)
    {
        s_Button->SetEnabled(false);
        s_Button->SetVisible(mode == 1);
        s_Button->SetState(CButton::Disabled);
    }
    else if (mode == 0)
    {
        const bool off = ProfileHintsOff();
        s_Button->SetEnabled(!off);
        s_Button->SetVisible(true);
        s_Button->SetState(off ? CButton::Disabled : CButton::Normal);
    }
}

void SetHintButtonVisible(bool visible)
{
    if (s_Button && s_Mode == 0)
        s_Button->SetVisible(visible);
}

void SetHintButtonEnabled(bool enabled)
{
    if (s_Button && s_Mode == 0)
        s_Button->SetEnabled(enabled && !ProfileHintsOff());
}

void SetHintButtonEnabledVisible(bool enabled, bool visible)
{
    if (!s_Button)
        return;
    s_Button->SetEnabled(enabled && !ProfileHintsOff());
    s_Button->SetVisible(visible);
}

bool IsHintButtonEnabled()
{
    return s_Button && s_Button->IsEnabled();
}

void SetHintButtonState(int state)
{
    if (!s_Button)
        return;
    if (state == CButton::Normal && ProfileHintsOff())
        state = CButton::Disabled;
    s_Button->SetState(state);
}

bool StartHintReadyParticle()
{
    if (!s_Button || !s_Button->IsVisible())
        return false;
    if (s_ReadyEmitter == -1)
        s_ReadyEmitter = g_ParticleManager.CreateEmitter(g_GameParams.fx_hint_loading_end.c_str());
    if (s_ReadyEmitter == -1)
        return false;
    engVector at = s_Button->GetPosition(true) + g_GameParams.pos_fx_hint_loading_end;
    g_ParticleManager.SetEmitterPosition(s_ReadyEmitter, at, true);
    g_ParticleManager.SetLoopMode(s_ReadyEmitter, false);
    g_ParticleManager.StartEmitter(s_ReadyEmitter);
    return true;
}

void UpdateHintReadyParticle(float dt)
{
    if (s_ReadyEmitter == -1)
        return;
    g_ParticleManager.UpdateEmitter(dt, s_ReadyEmitter);
    if (!g_ParticleManager.IsEmitterActive(s_ReadyEmitter))
        g_ParticleManager.StopEmitter(s_ReadyEmitter, true);
}

void RenderHintReadyParticle()
{
    if (s_ReadyEmitter != -1 && g_ParticleManager.IsEmitterActive(s_ReadyEmitter))
        g_ParticleManager.RenderEmitter(s_ReadyEmitter, nullptr, false);
}

void ReleaseHintReadyParticle()
{
    g_ParticleManager.DestroyEmitter(&s_ReadyEmitter);
}

int GetHintReadyEmitter()
{
    return s_ReadyEmitter;
}
