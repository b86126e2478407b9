// Difficulty, pause dialogs and the hint charge display; background sounds and the small
// handlers; the notepad-button animator, the cached GUI lookup, per-game control states, the
// mini-window button looks, the exit mask and the global-object counters.
#include "data/FlowNames.h"
#include "flow/CGameControlCenter.h"
#include "flow/ChoiceControls.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include "flow/TGlobalObjectFind.h"
#include "games/CBaseGame.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "hud/inventory/CInventory.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CXDialog.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "data/CVisibleGameGui.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TSaveLocation.h"
#include "data/TSubGameBlock.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"

#include <algorithm>
#include <map>

namespace
{
// FindGameGui's cache: misses are kept too, while the GUI manager's controls stay as they were
// when it was filled (a screen released or loaded since empties it).
std::map<std::string, CBaseGui*> g_GameGuiCache;
uint64_t g_GameGuiCacheGeneration = 0;

void OnHiddenObjectsDoneEvent(uintptr_t, void*)
{
    CGameControlCenter::OnHiddenObjectsDone();
}

void OnHiddenObjectFoundEvent(uintptr_t, void*)
{
    CGameControlCenter::OnHiddenObjectFound();
}

// Replaces the button's looks, one track per button state (pressed-over shows the pressed
// look; a missing disabled look shows the normal one). Nothing without the button or the
// normal, over or pressed sprite.
void SetButtonLookSprites(CSprite* normal, CSprite* over, CSprite* pressed, CSprite* disabled, CButton* button,
                          CSprite* mask)
{
    if (!button || !normal || !over || !pressed)
        return;
    button->tracks.clear();
    for (CSprite* look : {normal, over, pressed, pressed, disabled ? disabled : normal})
        button->AddAnimation(TAnimFrame(*look), mask);
    button->SetState(button->GetState());
}

} // namespace

// Difficulty.

// Pause dialogs.

// The hint charge.

void CGameControlCenter::DrawHintChargeCallback(CBaseGui*)
{
    if (CGameControlCenter* controller = CurrentGameControlCenter())
        controller->DrawHintCharge();
}

void CGameControlCenter::DrawHintCharge()
{
    if (!g_MainGame || g_MainGame->CanSkip() || g_HudLocked || !m_HintButton || !m_HintSpriteGray || !m_HintSpriteGreen)
        return;
    const float full = FullHintCharge();
    const bool animated = g_HintAnimation != -1;
    if (g_HintCharge >= full && (!animated || g_HintAnimationDone))
        return;
    if (m_CurrentScreen == FLOW_STEP_GLOBAL_MAP)
        return;
    engVector at = m_HintButton->GetPos();
    if (animated)
        at = at + g_GameParams.delta_hint_anim;
    const float first = g_GameParams.first_hint_charge_time;
    if (!animated)
    {
        DrawSpriteTinted(m_HintSpriteGray, at.x, at.y, 0.0f, 1.0f, 1.0f);
        if (g_HintCharge >= first && full - first > 0.0f)
        {
            CSprite* green = m_HintSpriteGreen;
            const float x = green->regionX;
            const float y = green->regionY;
            const float w = green->GetRegionWidth();
            const float h = green->GetRegionHeight();
            const float part = std::clamp((g_HintCharge - first) / (full - first), 0.0f, 1.0f);
            green->SetRegion(x, y, w * part, h);
            DrawSpriteTinted(green, at.x, at.y, 0.0f, 1.0f, 1.0f);
            green->SetRegion(x, y, w, h);
        }
        if (m_HintSpriteText)
            DrawSpriteTinted(m_HintSpriteText, at.x, at.y, 0.0f, 1.0f, 1.0f);
        return;
    }
    if (!g_HintAnimationDone)
        g_AnimationManager.Render(g_HintAnimation, at.x, at.y, 0.0f, nullptr, nullptr);
}

// Background sounds.

// Small handlers.

void CGameControlCenter::SubscribeSoundEvents()
{
    if (g_GameParams.finish_hidden_with_time_for_gold == 0.0f && g_GameParams.finish_hidden_with_time_for_silver == 0.0f &&
        g_GameParams.finish_hidden_with_time_for_bronze == 0.0f)
        return;
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_HIDDEN_FINISHED, EVENT_ANY_SOURCE, this, &OnHiddenObjectsDoneEvent,
                                false);
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND_AFTER, EVENT_ANY_SOURCE, this, &OnHiddenObjectFoundEvent,
                                false);
}

void CGameControlCenter::OnHiddenObjectsDone()
{
    g_SoundManager.Play("system_sound_xo_finished", false);
}

void CGameControlCenter::OnHiddenObjectFound()
{
    g_SoundManager.Play("system_sound_xo_object_found", false);
}

void CGameControlCenter::OnPauseButton()
{
    g_GamePaused = true;
}

void CGameControlCenter::OnShowMoveLocation()
{
    if (g_MainGame)
        g_MainGame->ShowMoveLocation();
}

void CGameControlCenter::OnRotateLeft()
{
    if (g_MainGame)
        g_MainGame->RotateField(true);
}

void CGameControlCenter::OnRotateRight()
{
    if (g_MainGame)
        g_MainGame->RotateField(false);
}

void CGameControlCenter::OnMiniGameReset()
{
    if (g_AddlyGame)
        g_AddlyGame->Reset();
}

void CGameControlCenter::OnRestartSplashClosed()
{
    if (g_MainGame)
        g_MainGame->Restart();
}

void CGameControlCenter::OnSkipMiniGameConfirm()
{
    bool showSolvedInside = false;
    if (g_ActiveGameDesc && !g_ActiveGameDesc->runtimeWindowDescs.empty())
    {
        TGame* top = g_ActiveGameDesc->runtimeWindowDescs.back();
        auto* game = top ? dynamic_cast<CBaseGame*>(top->runtimeGame) : nullptr;
        if (game && game->ShowSolved())
        {
            if (!top->path_inside.empty())
                showSolvedInside = true;
            else
                g_MiniWindowWait = top->mini_game_wait_time;
        }
    }
    m_MiniWindows.m_WindowShowingSolved = showSolvedInside;
    m_MiniWindows.m_WindowSkipRequested = !showSolvedInside;
    if (m_MiniWindows.m_WindowSkipRequested)
        m_MiniWindows.m_WindowFinishRequested = true;
    if (g_SavingDisabled)
    {
        m_MiniWindows.m_WindowShowingSolved = false;
        m_MiniWindows.m_WindowFinishRequested = true;
    }
}

// The notepad button's animator.

void CGameControlCenter::OnNotebookEntryAdded()
{
    m_NotebookAnimator.Play(m_NotebookAnimator.changed ? 1 : 2);
}

void CGameControlCenter::StartNotebookEmitter()
{
    if (m_NotebookEmitter != -1)
        g_ParticleManager.StartEmitter(m_NotebookEmitter);
}

void CGameControlCenter::OnNotepadOpened()
{
    TNotebookAnimator& animator = m_NotebookAnimator;
    animator.Stop(4);
    if (!animator.changed && animator.HasAnimation(3))
    {
        animator.Play(3);
        if (animator.button)
        {
            animator.button->SetEnabled(false);
            animator.button->SetVisible(false);
        }
    }
}

void CGameControlCenter::OnNotepadClosed()
{
    TNotebookAnimator& animator = m_NotebookAnimator;
    animator.Stop(3);
    if (!animator.HasAnimation(4))
    {
        animator.changed = false;
        if (auto* box = dynamic_cast<CCheckBox*>(animator.button); box && !box->IsPressed())
            box->SetChecked(true);
        if (animator.button)
        {
            animator.button->SetEnabled(true);
            animator.button->SetVisible(true);
        }
        return;
    }
    animator.Play(4);
    if (animator.button)
    {
        animator.button->SetEnabled(false);
        animator.button->SetVisible(false);
    }
}

// The cached GUI lookup and the control states.

CBaseGui* CGameControlCenter::FindGameGui(const std::string& name)
{
    if (name.empty())
        return nullptr;
    if (g_GameGuiCacheGeneration != g_GuiManager.ControlsGeneration())
    {
        g_GameGuiCache.clear();
        g_GameGuiCacheGeneration = g_GuiManager.ControlsGeneration();
    }
    if (auto it = g_GameGuiCache.find(name); it != g_GameGuiCache.end())
        return it->second;
    CBaseGui* found = g_RightMenu ? g_RightMenu->FindChild(name) : nullptr;
    if (!found)
    {
        if (CBaseGui* inventory = CToolbarPanel::FindInventory())
            found = inventory->FindChild(name);
    }
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    if (!found && toolbar)
        found = toolbar->FindChild(name);
    if (!found && toolbar)
    {
        if (CBaseGui* description = toolbar->FindChild("desc_panel"))
            found = description->FindChild(name);
    }
    if (!found)
        found = g_GuiManager.FindControlOrChild(GUI_SCREEN_PLAY, name.c_str());
    g_GameGuiCache[name] = found;
    return found;
}

void CGameControlCenter::ClearGameGuiCache()
{
    g_GameGuiCache.clear();
}

void CGameControlCenter::ApplyGameGuiStates(int game)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    const TSaveLocation& save = profile->m_SaveLocation;
    for (const CVisibleGameGui& record : m_GameGuiStates)
    {
        if ((!record.Location.empty() && record.Location != save.m_LocationName) || record.n != game)
            continue;
        const std::vector<std::string>& saved = g_GameParams.save_gui_objects;
        for (const CPropertyGuiControl& entry : record.ctrls)
        {
            if (std::find(saved.begin(), saved.end(), entry.name) != saved.end() && save.m_ControlStates.count(entry.name))
                continue;
            if (CBaseGui* control = FindGameGui(entry.name))
            {
                control->SetVisible(entry.visible);
                control->SetEnabled(entry.enable);
                control->SetSkin(entry.skin, false);
            }
        }
        return;
    }
}

void CGameControlCenter::SetupMiniWindowButtons(const TSubGameBlock& block)
{
    CResourceManager* resources = m_LocationResources;
    if (!resources)
        return;
    auto sprite = [resources](const std::string& name) { return name.empty() ? nullptr : resources->ObtainSprite(name.c_str()); };
    SetButtonLookSprites(sprite(block.button_spt_active), sprite(block.button_spt_over), sprite(block.button_spt_press),
                         sprite(block.button_spt_disable), dynamic_cast<CButton*>(FindGameGui("CloseMiniWindowBtn")),
                         sprite(block.button_spt_maska));
    SetButtonLookSprites(sprite(block.button_skip_spt_active), sprite(block.button_skip_spt_over),
                         sprite(block.button_skip_spt_press), sprite(block.button_skip_spt_disable),
                         dynamic_cast<CButton*>(FindGameGui("SkipMiniWindowBtn")), nullptr);
}

bool CGameControlCenter::TestExitMask(CBaseGame* game, bool showText)
{
    if (!game || !game->m_Desc || !m_LocationResources || !g_ModalDialogs.empty() || game->m_Desc->mask_exit.empty())
        return false;
    TGame* desc = game->m_Desc;
    const engVector mouse = GetDesignMousePos();
    if (g_MainGame && g_MainGame->IsCursorOverGui())
    {
        bool windowGame = false;
        if (g_ActiveGameDesc)
        {
            for (TGame* window : g_ActiveGameDesc->runtimeWindowDescs)
            {
                if (window && window->runtimeGame && window->game_type != 0 && window->game_type != 18 &&
                    window->game_type != 1000 && GetGameState(window->n) == 1)
                    windowGame = true;
            }
        }
        if (!windowGame || m_MiniWindows.m_WindowFinishRequested || !IsPointOverToolbar(mouse))
            return false;
    }
    if (!desc->runtimeMaskExitSprite)
        desc->runtimeMaskExitSprite = m_LocationResources->ObtainSprite(desc->mask_exit.c_str());
    if (!desc->runtimeMaskExitSprite)
        return false;
    const bool hit = IsSpritePixelOpaque(desc->runtimeMaskExitSprite, mouse - desc->mask_exit_pos, 0.5f);
    std::string text;
    if (hit && g_AddlyGame && g_AddlyGame->m_Alpha >= 255.0f)
    {
        game->HideExitArrow(false);
        text = desc->text_mask_exit;
    }
    else
        game->HideExitArrow(true);
    if (!g_SavingDisabled && showText)
    {
        if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
            popups->ShowTooltip(text);
    }
    return hit;
}

// The global-object counters.

void CGameControlCenter::CountGlobalObjectFind(const std::string& name)
{
    for (TGlobalObjectFind* find : m_GlobalObjectFinds)
    {
        if (find->name == name)
            ++find->count;
    }
}

bool CGameControlCenter::StoreGlobalObjectCounts()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return true;
    std::string text;
    for (const TGlobalObjectFind* find : m_GlobalObjectFinds)
        text += std::to_string(find->count) + "|";
    profile->m_SaveLocation.m_TextC = text;
    return true;
}

void CGameControlCenter::RenderGlobalObjectCounts()
{
    for (TGlobalObjectFind* find : m_GlobalObjectFinds)
    {
        if (find->font)
            find->font->DrawText(find->x, find->y, 0, find->text + L" " + std::to_wstring(find->count));
    }
}

void CGameControlCenter::ReleaseHud()
{
    for (TGlobalObjectFind* find : m_GlobalObjectFinds)
        delete find;
    m_GlobalObjectFinds.clear();
    m_NotebookAnimator.Release();
    g_AnimationManager.Destroy(&g_HintAnimation, false);
    g_HintAnimationDone = true;
    ClearGameGuiCache();
}

// The settings applied during play.

void CGameControlCenter::CopyDifficultyFromProfile()
{
    m_PlaySettings.CopyDifficultyFromProfile();
}

float CGameControlCenter::FullHintCharge()
{
    return CPlaySettings::FullHintCharge();
}

void CGameControlCenter::SetDifficulty(int difficulty)
{
    m_PlaySettings.SetDifficulty(difficulty);
}

void CGameControlCenter::OnOfferEasy(CBaseGui* clicked)
{
    m_PlaySettings.OnOfferEasy(clicked);
}

void CGameControlCenter::OnOfferNormal(CBaseGui* clicked)
{
    m_PlaySettings.OnOfferNormal(clicked);
}

void CGameControlCenter::OnOfferHard(CBaseGui* clicked)
{
    m_PlaySettings.OnOfferHard(clicked);
}

void CGameControlCenter::OnOfferOk(CBaseGui* clicked)
{
    m_PlaySettings.OnOfferOk(clicked);
}

void CGameControlCenter::OpenDifficultyChoice()
{
    m_PlaySettings.OpenDifficultyChoice();
}

void CGameControlCenter::OnCustomDifficultyButton(CBaseGui* clicked)
{
    m_PlaySettings.OnCustomDifficultyButton(clicked);
}

void CGameControlCenter::OnCustomDifficultyClosed()
{
    m_PlaySettings.OnCustomDifficultyClosed();
}

void CGameControlCenter::OnPauseDialogOpened(CBaseGui* dialog)
{
    CPlaySettings::OnPauseDialogOpened(dialog);
}

void CGameControlCenter::OnPauseDialogClosed(CBaseGui* dialog)
{
    CPlaySettings::OnPauseDialogClosed(dialog);
}

bool CGameControlCenter::IsPauseDialogShown()
{
    return CPlaySettings::IsPauseDialogShown();
}

void CGameControlCenter::FillHintCharge()
{
    CPlaySettings::FillHintCharge();
}

void CGameControlCenter::UpdateBackSounds(float dt)
{
    m_PlaySettings.UpdateBackSounds(dt);
}

void CGameControlCenter::StopBackSounds()
{
    m_PlaySettings.StopBackSounds();
}
