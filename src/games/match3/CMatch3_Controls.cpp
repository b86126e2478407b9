// The controls of the match-3 board on the play screen: the rule-set check boxes, the rotate
// buttons, the clicks texts, the score texts of a goal of points or stones, the replay button of "restart_splash" and the OK of "exit_splash";
// and the idle action's tutorial pages for the rule set and the held booster. A control the
// layout lacks is skipped.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"

#include "games/GamePanels.h"
#include "games/hidden/tutorial/CTutorialDialog.h"

#include "hud/inventory/CMultiElement.h"

#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "gui/IGuiGameLink.h"

#include "profiles/CProfileManager.h"
#include "scenes/TTutorialEvents.h"

#include "data/TGame.h"

#include "shell/CEventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// Looked up by name at each use, so no control pointer is kept in the board.
CBaseGui* Control(const char* name)
{
    return GuiGameLink().FindGameGui(name);
}

// Ignores a null control, which lets callers pass the result of a lookup straight in. Visible and
// enabled are separate because some buttons stay on screen while they take no clicks.
void Show(CBaseGui* control, bool visible, bool enabled)
{
    if (!control)
        return;
    control->SetVisible(visible);
    control->SetEnabled(enabled);
}

CBaseGui* ChildOf(const char* dialog, const char* child)
{
    CBaseGui* owner = Control(dialog);
    return owner ? owner->FindChild(child) : nullptr;
}

// A missing control counts as not shown.
bool IsShownAndEnabled(const char* name)
{
    CBaseGui* control = Control(name);
    return control && control->IsVisible() && control->IsEnabled();
}

// The profile's flag that the rule set's tutorial page was shown.
std::string RuleSetExplainedKey(const char* word)
{
    // For the word "group" the key is "match3_rules_explained_group".
    return std::string("match3_rules_explained_") + word;
}
} // namespace

// m_RuleSet indexes this array and the words below, and m_RuleSetOffered uses the same index. The
// order of both lists must therefore follow the values of the rule sets.
const char* const CMatch3::kRuleSetButtons[5] = {"classic_btn", "group_btn", "spend_btn", "stretch_btn", "gun_btn"};
const char* const CMatch3::kRuleSetWords[5] = {"classic", "group", "spend", "stretch", "gun"};

// Finds the button by comparing addresses. The null test matters: a layout without one of the
// buttons yields a null lookup, which a null control would otherwise match. Returns -1 for a
// control that is no rule-set button.
int CMatch3::RuleSetOfButton(const void* control)
{
    for (int i = 0; i < 5; ++i)
        if (control && Control(kRuleSetButtons[i]) == control)
            return i;
    return -1;
}

// The source is the address of the clicked button and the listener is the board, both as
// BindControls passed them to Subscribe.
void CMatch3::OnRuleSetButton(uintptr_t source, void* listener)
{
    auto* game = static_cast<CMatch3*>(listener);
    const int ruleSet = RuleSetOfButton(reinterpret_cast<const void*>(source));
    if (!game || ruleSet < 0)
        return;
    // Presses count only while the board rests; the box goes back to the rule set in force.
    if (game->m_Phase == kIdlePhase && !game->m_LevelEnding && game->m_RuleSetOffered[ruleSet])
        game->SwitchRuleSet(ruleSet);
    // Reads m_RuleSet after the possible switch, so an accepted press checks the new box and a
    // refused one checks the old box again.
    if (auto* box = dynamic_cast<CCheckBox*>(Control(kRuleSetButtons[game->m_RuleSet])))
        box->SetChecked(true);
}

void CMatch3::OnReplayButton(uintptr_t, void* listener)
{
    if (auto* game = static_cast<CMatch3*>(listener))
        game->Reset();
}

// May run again for the same board: looks and offers are refreshed each time, while
// m_ControlsBound keeps the subscriptions to the first run.
void CMatch3::BindControls()
{
    // Without a level description the OK button is enabled.
    if (CBaseGui* ok = ChildOf("exit_splash", "button_ok"))
        ok->SetEnabled(!(m_Desc && m_Desc->no_active_continue));
    const bool gun = m_RuleSet == kGun;
    // The buttons start disabled; UpdateControls enables them once the board has settled.
    for (const char* name : {"left_rotate_btn", "right_rotate_btn"})
        Show(Control(name), !gun, false);
    const std::string skip = GetGameParam("skip_types");
    for (int i = 0; i < 5; ++i) {
        CBaseGui* button = Control(kRuleSetButtons[i]);
        // The words are searched as substrings, so the parameter needs no fixed separator. With
        // "group,gun" the group button stays visible but disabled, while gun is still offered
        // because it ignores the list.
        m_RuleSetOffered[i] = i == kGun || skip.find(kRuleSetWords[i]) == std::string::npos;
        Show(button, true, m_RuleSetOffered[i]);
        if (button && !m_ControlsBound)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this,
                                        &CMatch3::OnRuleSetButton, false);
        if (auto* box = dynamic_cast<CCheckBox*>(button))
            box->SetChecked(i == m_RuleSet);
    }
    if (m_Rules.bindsReplayButton && !m_ControlsBound)
        if (CBaseGui* replay = ChildOf("restart_splash", "button_replay"))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(replay), this,
                                        &CMatch3::OnReplayButton, false);
    m_ControlsBound = true;
}

void CMatch3::ReleaseControls()
{
    // Comes before the early return, so the dispatcher drops this listener even when the controls
    // were never bound.
    g_EventDispatcher.RemoveListener(this);
    if (!m_ControlsBound)
        return;
    for (const char* name : kRuleSetButtons)
        Show(Control(name), false, false);
    for (const char* name : {"left_rotate_btn", "right_rotate_btn", "clicks_text", "clicks_text2", "score_text", "score_text2"})
        Show(Control(name), false, false);
    // An open replay window is closed with the board whose Reset its button calls.
    if (auto* splash = dynamic_cast<CXDialog*>(Control("restart_splash")); splash && splash->IsVisible())
        splash->CloseNow(1);
}

void CMatch3::UpdateControls()
{
    // A limit of zero or less means unlimited moves, and both clicks texts are hidden.
    const bool limited = m_ClickLimit > 0;
    if (CBaseGui* text = Control("clicks_text")) {
        Show(text, limited, limited);
        char moves[16];
        // Shows the moves left: a limit of 10 with 7 clicks used gives 3, and 12 clicks used gives
        // 0 rather than -2.
        std::snprintf(moves, sizeof moves, "%d", std::max(0, m_ClickLimit - m_Serialize.current_clicks));
        text->SetText(std::string(moves));
    }
    Show(Control("clicks_text2"), limited, limited);
    // A goal of a number shows how far the level has come toward it.
    const bool counted = m_Goal == kScores || m_Goal == kAcceptedCount;
    if (CBaseGui* text = Control("score_text")) {
        Show(text, counted, counted);
        if (counted) {
            const int reached = m_Goal == kScores ? m_BoardScore : m_Serialize.accepted_counters;
            // The text is rebuilt only when the value differs from the one last written, for
            // example "150 / 500" after the score moves from 120 to 150.
            if (reached != m_ShownProgress) {
                m_ShownProgress = reached;
                char progress[32];
                std::snprintf(progress, sizeof progress, "%d / %d", reached, m_GoalTarget);
                text->SetText(std::string(progress));
            }
        }
    }
    Show(Control("score_text2"), counted, counted);
    // Turnable decides whether the rotate buttons are seen at all; settled and m_DisableRotate
    // only decide whether they take clicks.
    const bool turnable = m_RuleSet != kGun && !m_NoSpawn;
    // The angles are in radians, so the buttons wake during the last 0.1 of a quarter turn of
    // about 1.57.
    const bool settled = std::fabs(m_BoardAngle - m_TargetAngle) < 0.1f && MoveState() == 0 && !m_LevelEnding;
    for (const char* name : {"left_rotate_btn", "right_rotate_btn"})
        Show(Control(name), turnable, turnable && !m_DisableRotate && settled);
}

// Without a profile there is nowhere to record which pages were shown, so none is opened.
void CMatch3::RunIdleAction()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    // With pausesUnderModal a visible but disabled hint window does not count as shown; without
    // it, being visible is enough.
    const bool hintShown = m_Rules.pausesUnderModal ? IsShownAndEnabled("hint_splash") : (Control("hint_splash") &&
                                                                                        Control("hint_splash")->IsVisible());
    // Without pausesUnderModal the page also needs an empty modal stack and the player's tutorial
    // setting.
    const bool allowed = m_Rules.pausesUnderModal ? !hintShown
                                                  : g_ModalDialogs.empty() && !hintShown && profile->m_Settings.tutorial_on;
    if (allowed) {
        // A reference into the profile, so the assignment below is what records the page as shown.
        bool& explained = profile->m_SaveLocation.m_FlagsByName[RuleSetExplainedKey(kRuleSetWords[m_RuleSet])];
        if (!explained) {
            // Set before the page is looked up, so a rule set without a page is not searched for
            // again on each idle run.
            explained = true;
            // The pages of the rule sets are named by "match3_" and the rule set's word.
            auto* page = dynamic_cast<CTutorialDialog*>(Control("tutorial_splash"));
            if (page && page->SelectByInventoryObject(std::string("match3_") + kRuleSetWords[m_RuleSet]))
                page->OpenDialog();
        }
    }
    // The held booster's page is handled apart from the rule set's page and does not depend on the
    // result above.
    CMultiElement* panel = FindInventoryPanel();
    if (!panel || IsShownAndEnabled("hint_splash") || IsShownAndEnabled("laboratory_dialog"))
        return;
    const std::string held = panel->GetActiveElementName();
    std::vector<std::string>& items = profile->m_SaveLocation.m_ShownTutorialHints;
    if (held.empty() || std::find(items.begin(), items.end(), held) != items.end())
        return;
    // Recorded before the page is sought, so a booster is tried once even if it has no page. The
    // search above keeps each name from being added twice.
    items.push_back(held);
    auto* page = dynamic_cast<CTutorialDialog*>(Control("tutorial_hint_splash"));
    if (page && page->SelectByInventoryObject(held))
        page->OpenDialog();
}
