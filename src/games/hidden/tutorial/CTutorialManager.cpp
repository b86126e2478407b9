#include "games/hidden/tutorial/CTutorialManager.h"
#include "games/hidden/tutorial/CTutorialManager_internal.h"

#include "data/TGame.h"
#include "games/CBaseGame.h"
#include "data/XmlDocuments.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "games/GamePanels.h"
#include "games/hidden/tutorial/CHintDialog.h"
#include "games/hidden/tutorial/ITutorialHost.h"
#include "scenes/TTutorialEvents.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "profiles/CProfile.h"
#include "platform/SaturateCast.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "shell/GameEvents.h"

CTutorialManager g_TutorialManager;

namespace
{
constexpr int kHardDifficulty = 2;

// The answer buttons of "hint_splash", in the order of AnswerStep's answers; the last
// one answers nothing.
const char* const kAnswerButtons[6] = {"button_ok",  "button_yes",          "button_no",
                                       "button_skip", "button_show_special", "button_skip_hint_step"};

CBaseGui* PlayControl(const char* name)
{
    return g_GuiManager.FindControl(GUI_SCREEN_PLAY, name);
}

bool IsVisibleControl(const char* name)
{
    CBaseGui* control = PlayControl(name);
    return control && control->IsVisible();
}

} // namespace

CTutorialManager::CTutorialManager() = default;
CTutorialManager::~CTutorialManager() = default;

void CTutorialManager::Clear()
{
    g_EventDispatcher.RemoveListener(this);
    m_BoundButtons.clear();
    m_Game = nullptr;
    m_ScriptLoaded = false;
    m_Resources.reset();
    m_HintBehavior.Blocks.clear();
    m_CurrentIndexes.clear();
    m_Runs.clear();
    m_Pending.clear();
    m_AdvanceRequested = false;
}

bool CTutorialManager::Load(const TGame* game, int startStep)
{
    Clear();
    CHintDialog* splash = FindHintSplash();
    if (!splash)
    {
        if (game && !game->hint_path_name.empty())
            EngineLog("tutorial: no \"hint_splash\" on the play screen; %s plays without it", game->hint_path_name.c_str());
        return false;
    }
    splash->SetBackSprite(nullptr);
    splash->SetPicture(nullptr, engVector());
    if (splash->IsVisible())
        splash->CloseNow(0);
    if (!game)
        return false;
    m_Game = game;
    if (game->hint_path_name.empty() || game->hint_path_res.empty())
        return false;
    return LoadParsed(game->hint_path_name, game->hint_path_res, startStep);
}

bool CTutorialManager::LoadScript(const std::string& path, const std::string& resourcesPath, int startStep)
{
    Clear();
    return LoadParsed(path, resourcesPath, startStep);
}

bool CTutorialManager::LoadParsed(const std::string& path, const std::string& resourcesPath, int startStep)
{
    THintBehavior behavior;
    if (!LoadRecordFile(path.c_str(), "hint_behavior", &behavior))
    {
        EngineLog("tutorial: %s cannot be read as a \"hint_behavior\" script; playing without the tutorial", path.c_str());
        return false;
    }
    m_HintBehavior = std::move(behavior);
    m_CurrentIndexes.assign(m_HintBehavior.Blocks.size(), 0);
    m_Runs.clear();
    for (const TBlockHint& block : m_HintBehavior.Blocks)
        m_Runs.emplace_back(block.steps.size());
    if (!resourcesPath.empty())
        m_Resources = std::make_unique<CResourceManager>(resourcesPath.c_str());
    if (!m_CurrentIndexes.empty())
        m_CurrentIndexes[0] = startStep;
    m_ScriptLoaded = true;
    ResolveStepTypes();
    return true;
}

void CTutorialManager::ResolveStepTypes()
{
    for (size_t b = 0; b < m_HintBehavior.Blocks.size(); ++b)
    {
        std::vector<TStepHint>& steps = m_HintBehavior.Blocks[b].steps;
        for (size_t s = 0; s < steps.size(); ++s)
        {
            TStepHint& step = steps[s];
            step.runtimeValue1 = FindTutorialStepType(step.type_action);
            step.runtimeValue2 = FindTutorialStepType(step.close_type);
            if (step.runtimeValue1 < 0 || step.runtimeValue2 < 0)
                EngineLog("tutorial: step \"%s\" has an unknown step type; it never starts or closes", step.name_step.c_str());
            TStepRun& run = m_Runs[b][s];
            const THintDesc& window = step.hint_desc;
            auto sprite = [this](const std::string& name) -> CSprite* {
                return m_Resources && !name.empty() ? m_Resources->ObtainSprite(name.c_str()) : nullptr;
            };
            run.backSprite = sprite(window.back_spt);
            run.imageSprite = sprite(window.image_spt);
            run.arrowSprite = sprite(window.array_spt);
        }
    }
}

CTutorialManager::TStepRun& CTutorialManager::Run(const TStepHint& step)
{
    static TStepRun s_Spare;
    const TStepRun* run = FindRun(step);
    if (run)
        return const_cast<TStepRun&>(*run);
    s_Spare = TStepRun();
    return s_Spare;
}

const CTutorialManager::TStepRun* CTutorialManager::FindRun(const TStepHint& step) const
{
    for (size_t b = 0; b < m_HintBehavior.Blocks.size() && b < m_Runs.size(); ++b)
    {
        const std::vector<TStepHint>& steps = m_HintBehavior.Blocks[b].steps;
        if (!steps.empty() && &step >= &steps.front() && &step <= &steps.back())
            return &m_Runs[b][static_cast<size_t>(&step - &steps.front())];
    }
    return nullptr;
}

bool CTutorialManager::IsActive(const TStepHint& step) const
{
    const TStepRun* run = FindRun(step);
    return run && run->active;
}

CHintDialog* CTutorialManager::FindHintSplash() const
{
    return dynamic_cast<CHintDialog*>(PlayControl("hint_splash"));
}

bool CTutorialManager::IsTutorialOn() const
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile && profile->m_Settings.tutorial_on;
}

int CTutorialManager::CurrentGameNumber() const
{
    return m_Game ? m_Game->n : g_CurrentGameNumber;
}

void CTutorialManager::SaveStep(int step, int game)
{
    TutorialHost().SaveTutorialStep(step, game < 0 ? CurrentGameNumber() : game);
}

void CTutorialManager::Update(float dt)
{
    m_FrameTime = dt;
    TTutorialEvents& events = g_TutorialEvents;
    events.evaluatedType = -1;
    events.evaluatedParamA.clear();
    events.evaluatedParamB.clear();
    events.evaluatedParam5.clear();

    if (g_SavingDisabled || IsPlayControlShown("tutorial_splash") || IsPlayControlShown("tutorial_hint_splash"))
        return;
    if (TutorialHost().IsEndOfGame() && !IsPlayControlShown("exit_splash"))
        return;
    if (IsVisibleControl("comics_dialog") || IsVisibleControl("dialog_dialogs") ||
        IsVisibleControl("dialog_dialogs_obj"))
        return;
    if (!g_ProfileManager.GetCurrentProfile() || !g_MainGame)
        return;

    if (CHintDialog* splash = FindHintSplash())
    {
        CXDialog* top = g_GuiManager.GetTopModalDialog();
        const bool blocked = top && (top->name == "menu_dialog" || top->name == "setting_dialog" ||
                                     top->name == "offer_dialog");
        splash->SetEnabled(!blocked);
    }

    for (size_t block = 0; block < m_HintBehavior.Blocks.size() && block < m_CurrentIndexes.size(); ++block)
        UpdateBlock(block, dt);

    events.ClearFrame();
    if (m_AdvanceRequested)
    {
        Advance();
        m_AdvanceRequested = false;
    }
}

bool CTutorialManager::IsPassedOver(const TStepHint& step)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return true;
    const TSaveLocation& save = profile->m_SaveLocation;
    if (!step.special_offline)
    {
        const bool off = !save.m_TutorialOn || profile->m_Settings.difficulty == kHardDifficulty ||
                         !profile->m_Settings.tutorial_on;
        if (off && !(step.special && save.m_TutorialFlag))
            return true;
    }
    return !IsActive(step) && !step.skip_if_have_resource.empty() &&
           save.GetResourceCount(step.skip_if_have_resource) > 0;
}

void CTutorialManager::UpdateBlock(size_t block, float dt)
{
    std::vector<TStepHint>& steps = m_HintBehavior.Blocks[block].steps;
    int& index = m_CurrentIndexes[block];
    if (index < 0)
        index = 0;
    bool waitingBranch = false;
    while (static_cast<size_t>(index) < steps.size())
    {
        TStepHint& step = steps[static_cast<size_t>(index)];
        TStepRun& run = m_Runs[block][static_cast<size_t>(index)];
        CXDialog* top = g_GuiManager.GetTopModalDialog();
        const bool foreignModal = top && top->name != step.parent_dialog_name;

        if (m_Pending.count(&step))
        {
            if (foreignModal)
                return;
            ShowStep(step, true);
            m_Pending.erase(&step);
        }

        if (IsPassedOver(step))
        {
            ++index;
            break;
        }

        if (run.active)
        {
            bool close = IsStepConditionMet(step) && CloseType(step) != ET_CHOICE_BTNS;
            if (close)
                g_TutorialEvents.evaluatedType = -1;
            if (!close && StartType(step) == ET_TIME_MOD && TutorialHost().IsPlayStarted())
                close = true;
            // A step waiting for what this scene cannot do would hold the player for ever.
            if (std::string missing; !close && !CanSceneRaiseClose(step, &missing))
            {
                EngineLog("tutorial: step %s waits for %s, which the scene does not hold; the step is passed over",
                          step.name_step.c_str(), missing.c_str());
                close = true;
                g_TutorialEvents.evaluatedType = -1;
            }
            if (!close && step.hint_desc.hiding_policy == 1)
            {
                EngineRef engine;
                CHintDialog* splash = FindHintSplash();
                const engVector mouse = GetDesignMousePos();
                if (engine && engine->Input_IsKeyHeld(VK_LBUTTON) && !(splash && splash->HitTest(mouse.x, mouse.y)))
                {
                    close = true;
                    if (CloseType(step) != ET_CHOICE_BTNS)
                        g_TutorialEvents.evaluatedType = -1;
                }
            }
            if (!close)
                break;
            ShowStep(step, false);
            if (step.set_next_step.x != 0.0f || step.set_next_step.y != 0.0f)
                SaveStep(SaturateCast<int>(step.set_next_step.y), SaturateCast<int>(step.set_next_step.x));
            ++index;
            continue;
        }

        waitingBranch = true;
        if (!step.parent_dialog_name.empty() && !IsVisibleControl(step.parent_dialog_name.c_str()))
            break;
        run.active = IsStepConditionMet(step);
        if (!run.active)
            break;
        if (IsGoalAlreadyReached(step))
        {
            ++index;
            break;
        }
        if (foreignModal)
        {
            run.active = false;
            m_Pending.insert(&step);
            break;
        }
        step.sleep_step -= dt;
        if (step.sleep_step < 0.0f)
            ShowStep(step, true);
        else
            run.active = false;
        break;
    }
    if (waitingBranch && static_cast<size_t>(index) >= steps.size())
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_BLOCK_DONE, reinterpret_cast<uintptr_t>(this));
    SaveStep(index, -1);
}

TStepHint* CTutorialManager::GetCurrentStep()
{
    if (!IsTutorialOn())
        return nullptr;
    for (size_t block = 0; block < m_HintBehavior.Blocks.size() && block < m_CurrentIndexes.size(); ++block)
    {
        std::vector<TStepHint>& steps = m_HintBehavior.Blocks[block].steps;
        const int index = m_CurrentIndexes[block];
        if (index >= 0 && static_cast<size_t>(index) < steps.size())
            return &steps[static_cast<size_t>(index)];
    }
    return nullptr;
}

int CTutorialManager::GetFirstBlockStep() const
{
    return m_CurrentIndexes.empty() ? 0 : m_CurrentIndexes[0];
}

bool CTutorialManager::IsStepActive()
{
    TStepHint* step = GetCurrentStep();
    return step && IsActive(*step);
}

bool CTutorialManager::IsActionAllowed(bool giving)
{
    TStepHint* step = GetCurrentStep();
    if (!step || !IsActive(*step))
        return true;
    const int type = CloseType(*step);
    if (giving)
        return type != ET_GIVE_INVENTORY_OBJECT;
    return type != FIND_OBJ && type != ET_START_GAME;
}

bool CTutorialManager::IsControlAllowed(CBaseGui* control)
{
    TStepHint* step = GetCurrentStep();
    if (!step || !IsActive(*step) || !control)
        return true;
    if (control->tutorialIgnore)
        return true;
    for (const std::string& name : step->hint_desc.allow_disabled)
    {
        if (name == control->name)
            return true;
    }
    const int type = CloseType(*step);
    if ((type == ET_BUTTON_CLICK || type == ET_INVENTORY_OPEN) && step->param2 == control->name)
        return true;
    // The window's own buttons and box answer the step, whatever it waits for.
    CHintDialog* splash = FindHintSplash();
    for (CBaseGui* up = control->parent; splash && up; up = up->parent)
    {
        if (up == splash)
            return true;
    }
    return splash && splash->FindChild(control->name) == control;
}

void CTutorialManager::ShowStep(TStepHint& step, bool show)
{
    CHintDialog* splash = FindHintSplash();
    if (!splash)
        return;
    const THintDesc& window = step.hint_desc;
    TStepRun& run = Run(step);
    if (show)
    {
        run.active = true;
        run.shownTime = 0.0f;
        splash->SetGlobal(window.global);
        splash->SetBackSprite(run.backSprite);
        engVector position = window.back_positions;
        if (!step.pos_inventory_object.empty())
        {
            if (CMultiElement* inventory = FindInventoryPanel())
            {
                const engVector element = inventory->LocateElement(step.pos_inventory_object, true);
                position.x += element.x + g_SceneCamera.offsetX;
                position.y += element.y + g_SceneCamera.offsetY;
            }
        }
        splash->SetWindowPos(position);
        splash->PlaceKillTutorialBox(window.check_positions.x, window.check_positions.y);
        splash->SetPicture(run.imageSprite, window.image_local_pos);
        const bool flags[6] = {window.no_button,   window.yes_button,          window.ok_button,
                               window.skip_button, window.show_special_button, window.show_skip_hint_step_button};
        const engVector* places[6] = {&window.no_button_pos,   &window.yes_button_pos,
                                      &window.ok_button_pos,   &window.skip_button_pos,
                                      &window.show_special_button_pos, &window.show_skip_hint_step_button_pos};
        const char* const names[6] = {"button_no",   "button_yes",          "button_ok",
                                      "button_skip", "button_show_special", "button_skip_hint_step"};
        for (int i = 0; i < 6; ++i)
        {
            splash->ShowButton(names[i], flags[i]);
            splash->PlaceButton(names[i], places[i]->x, places[i]->y);
        }
        splash->SetArrowSwing(window.range_arrow_modulations, window.coeff_speed_arrow_modulations);
        splash->SetAnimations(window.animations);
        if (step.open_toolbar)
        {
            if (CToolbarPanel* toolbar = CToolbarPanel::Find())
            {
                toolbar->OpenPanel(0, false);
                toolbar->hoverOpenAllowed = false;
                toolbar->locked = true;
            }
        }
        splash->OpenDialog();
        // After opening, which gives the children their content afresh.
        if (CBaseGui* text = splash->TextBox())
        {
            text->SetPos(window.text_local_pos.x, window.text_local_pos.y);
            text->SetSize(SaturateCast<int>(window.text_width), SaturateCast<int>(window.text_height));
            if (!window.text_align.empty())
                text->ParseAlignFlags(window.text_align);
            if (!window.font.empty())
                text->SetFont(window.font);
            text->SetText(g_LocalizationTable.GetText(window.text.c_str()));
        }
        g_SoundManager.Play("hint_activate", false);
        splash->SetArrow(run.arrowSprite, window.array_pos);
        splash->SetArrowAngle(window.array_rotate);
        g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_OPEN_TUTORIAL_HINT, step.name_step, std::string());
        TutorialHost().OnStepShown(step.name_step, true);
        return;
    }
    run.active = false;
    if (step.open_toolbar)
    {
        if (CToolbarPanel* toolbar = CToolbarPanel::Find())
        {
            toolbar->hoverOpenAllowed = true;
            if (toolbar->lockButton && toolbar->lockButton->IsPressed())
                toolbar->locked = false;
        }
    }
    splash->CloseNow(0);
    SetNotepadButtonEnabled(true);
    g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_CLOSE_TUTORIAL_HINT, step.name_step, std::string());
    TutorialHost().OnStepShown(step.name_step, false);
}

void CTutorialManager::Advance()
{
    if (m_CurrentIndexes.empty() || m_HintBehavior.Blocks.empty())
        return;
    std::vector<TStepHint>& steps = m_HintBehavior.Blocks[0].steps;
    int& index = m_CurrentIndexes[0];
    if (index >= 0 && static_cast<size_t>(index) < steps.size())
    {
        TStepHint& step = steps[static_cast<size_t>(index)];
        TStepRun& run = Run(step);
        const bool wasShown = run.active;
        run.active = false;
        m_Pending.erase(&step);
        g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_CLOSE_TUTORIAL_HINT, step.name_step, std::string());
        if (wasShown)
            TutorialHost().OnStepShown(step.name_step, false);
    }
    ++index;
}

void CTutorialManager::CloseHintSplash()
{
    CHintDialog* splash = FindHintSplash();
    if (splash && splash->IsVisible())
        splash->CloseNow(0);
}

void CTutorialManager::AnswerStep(int answer)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (profile && answer >= 0 && answer <= 4)
    {
        TSaveLocation& save = profile->m_SaveLocation;
        if (answer <= 1)
            save.m_TutorialOn = true;
        else
        {
            save.m_TutorialOn = false;
            if (answer == 3)
                save.m_TutorialFlag = false;
            else if (answer == 4)
                save.m_TutorialFlag = true;
            g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_OFF, reinterpret_cast<uintptr_t>(this));
            if (answer == 2)
                SetNotepadButtonEnabled(true);
        }
    }
    Advance();
    CloseHintSplash();
}

void CTutorialManager::OnAnswerButton(uintptr_t source, void* listener)
{
    auto* manager = static_cast<CTutorialManager*>(listener);
    CHintDialog* splash = manager->FindHintSplash();
    if (!splash)
        return;
    for (int answer = 0; answer < 6; ++answer)
    {
        CBaseGui* button = splash->FindChild(kAnswerButtons[answer]);
        if (button && reinterpret_cast<uintptr_t>(button) == source)
        {
            manager->AnswerStep(answer < 5 ? answer : -1);
            return;
        }
    }
}

void CTutorialManager::BindHintSplashButtons()
{
    CHintDialog* splash = FindHintSplash();
    if (!splash)
        return;
    for (const char* name : kAnswerButtons)
    {
        CBaseGui* button = splash->FindChild(name);
        if (!button)
            continue;
        // A removal queued before a new subscription would take the new one with it, so each
        // button is subscribed once; the callback tells the buttons of the window apart.
        const uintptr_t source = reinterpret_cast<uintptr_t>(button);
        if (m_BoundButtons.insert(source).second)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, source, this, OnAnswerButton, false);
    }
}

void CTutorialManager::SetNotepadButtonEnabled(bool enabled)
{
    CBaseGui* menu = PlayControl("right_menu");
    if (CBaseGui* notepad = menu ? menu->FindChild("NotepadBtn") : nullptr)
        notepad->SetEnabled(enabled);
}
