/*
 * Shows the achievement table as grouped icons plus one page item at a time, and acts on clicks on
 * controls that the layout marks with parameters. Init finds the children and subscribes to their
 * clicks. OpenDialog then collects the earned achievements afresh, and HitTest, the tool tip and
 * Render work from that result until the next opening. Clicks on the arrows and lamps change
 * currentPage and switchStates, which the next Render reads.
 */
#include "hud/achievements/CAchievementsDialogMega.h"

#include "hud/notices/CNotificationQueue.h"
#include "extras/CAchievementTable.h"
#include "scenes/CSceneManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CToolTip.h"
#include "shell/CEventDispatcher.h"
#include "shell/ShellHelpers.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr int kClicked = 1;
constexpr int kMainMenuScene = 1;

// The listener travels as void*, so this cast has to name the very type whose pointer was
// subscribed: Init passes `this` as a CAchievementsDialogMega*, not as a base pointer.
CAchievementsDialogMega* Self(void* listener)
{
    return static_cast<CAchievementsDialogMega*>(listener);
}

CBaseGui* Source(uintptr_t source)
{
    return reinterpret_cast<CBaseGui*>(source);
}

// The parameter without white space, split at "|".
std::vector<std::string> Pieces(const CBaseGui* control, const char* parameter)
{
    std::string text = control->GetParam(parameter);
    // White space goes before the split, so "coin | 5" and "coin|5" both give {"coin", "5"}. A
    // parameter of nothing but blanks gives an empty list.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
    std::vector<std::string> pieces;
    if (!text.empty())
        SplitString(pieces, text, "|");
    return pieces;
}

// Searches the current screen, not this dialog's children. An empty name, an unknown one or a
// control that is no dialog gives null, so callers test the result.
CXDialog* ScreenDialog(const std::string& name)
{
    if (name.empty())
        return nullptr;
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, name.c_str()));
}

// A check box counts by its check mark, a button by being pressed; a control of another type, or
// null, counts as not ticked.
bool IsTicked(CBaseGui* control)
{
    if (auto* box = dynamic_cast<CCheckBox*>(control))
        return box->IsChecked();
    auto* button = dynamic_cast<CButton*>(control);
    return button && button->IsPressed();
}

void DrawAt(CSprite* sprite, const engVector& at)
{
    if (sprite)
        DrawSpriteTinted(sprite, at.x, at.y, 0.0f, 1.0f, 0.0f);
}

// Shared by all dialogs of this class, copies included. A null starter turns the main-menu start
// off.
TMiniGameStarter g_MiniGameStarter = nullptr;
} // namespace

void CAchievementsDialogMega::SetMiniGameStarter(TMiniGameStarter starter)
{
    g_MiniGameStarter = starter;
}

CAchievementsDialogMega::CAchievementsDialogMega()
{
    fadeToBlackscreen = false;
    renderBeforeBlackBlender = true;
}

// Init gave `this` to the event dispatcher, which would otherwise call a destroyed dialog on the
// next click.
CAchievementsDialogMega::~CAchievementsDialogMega()
{
    g_EventDispatcher.RemoveListener(this);
}

// The copy takes over the switch states but not the item lists or the tool tip: that pointer is a
// child of the other dialog. Init and OpenDialog of the copy fill them in.
CAchievementsDialogMega::CAchievementsDialogMega(const CAchievementsDialogMega& other)
    : CXDialog(other), switchStates(other.switchStates)
{
}

void CAchievementsDialogMega::Init()
{
    CXDialog::Init();
    toolTip = dynamic_cast<CToolTip*>(FindChild("tool_tip"));
    // The callbacks below capture nothing, so they can be plain function pointers; the dialog
    // reaches them as the listener argument. A null control is skipped, which makes the controls
    // optional.
    auto subscribe = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kClicked, reinterpret_cast<uintptr_t>(control), this,
                                        callback, false);
    };
    if (CInterface* screen = GetChildInterface())
        for (CBaseGui* control : screen->controls)
        {
            if (!control)
                continue;
            // The two tests are independent: a control with both parameters gets both handlers.
            if (!control->GetParam("switch_skin").empty())
                subscribe(control, [](uintptr_t s, void* l) { Self(l)->ApplySwitchSkin(Source(s)); });
            if (!control->GetParam("start_minigame").empty())
                subscribe(control, [](uintptr_t s, void* l) { Self(l)->OnStartMiniGame(Source(s)); });
        }
    // The quiz control has no fixed name; the dialog's own "quiz" parameter gives it.
    subscribe(FindChild(GetParam("quiz")), [](uintptr_t s, void* l) { Self(l)->OnQuizClick(Source(s)); });
    subscribe(FindChild("btn_arrow_prev_achievement"), [](uintptr_t, void* l) { Self(l)->PreviousPage(); });
    subscribe(FindChild("btn_arrow_next_achievement"), [](uintptr_t, void* l) { Self(l)->NextPage(); });
}

void CAchievementsDialogMega::OpenDialog()
{
    CXDialog::OpenDialog();
    SetRenderPriority(80);
    g_NotificationQueue.HideAll();
    g_AchievementTable.ResolveSprites();
    // The earned list has to be ready before the selection, which takes it as input, and IsEarned
    // searches the same list later.
    earnedList = CollectEarnedAchievements();
    SelectAchievementItems(g_AchievementTable.m_Entries, earnedList, &groupItems, &pageItems);
    // The page list was just rebuilt and may be shorter than before, so an old index could lie
    // past its end.
    currentPage = 0;
    ApplyResourceGates();
    // A lamp may already be ticked when the dialog opens, so its skins are applied here without
    // waiting for a click.
    for (const char* lamp : {"button_lamp_left", "button_lamp_right"})
        if (CBaseGui* control = FindChild(lamp))
            ApplySwitchSkin(control);
}

void CAchievementsDialogMega::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    if (CBaseGui* quiz = FindChild(GetParam("quiz")))
        if (CXDialog* dialog = ScreenDialog(quiz->GetParam("dlg_quiz")))
            dialog->CloseNow(result);
}

// Compares pointers, not names: an entry counts as earned when that very object is in the list
// made by OpenDialog.
bool CAchievementsDialogMega::IsEarned(const TAchievementEntry* entry) const
{
    return std::find(earnedList.begin(), earnedList.end(), entry) != earnedList.end();
}

void CAchievementsDialogMega::PreviousPage()
{
    currentPage = std::max(currentPage - 1, 0);
    RefreshPageArrows();
}

// Stops at the last page: with 3 items, index 2 stays 2. With no page items the index is left
// alone, since pages - 1 would be -1.
void CAchievementsDialogMega::NextPage()
{
    const int pages = static_cast<int>(pageItems.size());
    if (pages > 0)
        currentPage = std::min(currentPage + 1, pages - 1);
    RefreshPageArrows();
}

void CAchievementsDialogMega::RefreshPageArrows()
{
    if (CBaseGui* previous = FindChild("btn_arrow_prev_achievement"))
        previous->SetEnabled(currentPage != 0);
    if (CBaseGui* next = FindChild("btn_arrow_next_achievement"))
        next->SetEnabled(currentPage + 1 != static_cast<int>(pageItems.size()));
}

void CAchievementsDialogMega::ApplyResourceGates()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    CInterface* screen = GetChildInterface();
    if (!profile || !screen)
        return;
    for (CBaseGui* control : screen->controls)
    {
        if (!control)
            continue;
        const std::vector<std::string> pieces = Pieces(control, "enable_when_got_resource_count");
        // A control without the parameter, or with fewer than two pieces, keeps its enabled state.
        // With "coin|5" a count of 5 enables the control and 4 disables it.
        if (pieces.size() < 2)
            continue;
        control->SetEnabled(profile->m_SaveLocation.GetResourceCount(pieces[0]) >= engParseInt<int>(pieces[1].c_str()));
    }
}

void CAchievementsDialogMega::ApplySwitchSkin(CBaseGui* control)
{
    if (!control)
        return;
    const int state = IsTicked(control) ? 1 : 0;
    for (const std::string& switched : Pieces(control, "switch_skin"))
    {
        // A name that is no child is remembered and not reported. Render looks the state up by
        // achievement name, so a child of the same name would take the switch and leave the icon
        // unchanged.
        if (CBaseGui* child = FindChild(switched))
            child->SetSkin(state, false);
        else
            switchStates[switched] = state;
    }
}

void CAchievementsDialogMega::OnQuizClick(CBaseGui* control)
{
    if (!control)
        return;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // "dlg_quiz" is used without a profile or when FindExtraProfile finds one under the current
    // profile's name; otherwise "dlg_quiz_se" is.
    const bool first = !profile || g_ProfileManager.FindExtraProfile(profile->GetName());
    if (CXDialog* dialog = ScreenDialog(control->GetParam(first ? "dlg_quiz" : "dlg_quiz_se")))
        dialog->OpenDialog();
}

void CAchievementsDialogMega::OnStartMiniGame(CBaseGui* control)
{
    if (!control)
        return;
    const std::vector<std::string> pieces = Pieces(control, "start_minigame");
    // All four pieces are required, in the order of TMiniGameRequest: "park|2|0|7" gives location
    // "park", subLocation 2, parentGame 0 and game 7.
    if (pieces.size() < 4)
        return;
    const TMiniGameRequest request{pieces[0], engParseInt<int>(pieces[1].c_str()), engParseInt<int>(pieces[2].c_str()),
                                   engParseInt<int>(pieces[3].c_str())};
    if (g_SceneManager.GetSceneType() == kMainMenuScene)
    {
        if (g_MiniGameStarter)
            g_MiniGameStarter(request);
        // The main menu ends here even without a starter, so the "btn_dialog_in_game" dialog
        // belongs to the other scenes.
        return;
    }
    if (CXDialog* dialog = ScreenDialog(control->GetParam("btn_dialog_in_game")))
        dialog->OpenDialog();
}

TAchievementEntry* CAchievementsDialogMega::HitTest(float x, float y)
{
    if (groupItems.empty() && pageItems.empty())
        return nullptr;
    auto found = [&](const TAchievementItem& item) {
        // An entry with a hideCtrl answers the mouse only once it is earned; one without it always
        // does.
        return AchievementUnderPoint(*item.entry, x, y) && (item.entry->hideCtrl.empty() || IsEarned(item.entry));
    };
    // The page item is tested before the group items, so it wins where the two overlap.
    if (currentPage >= 0 && currentPage < static_cast<int>(pageItems.size()) &&
        found(pageItems[static_cast<size_t>(currentPage)]))
        return pageItems[static_cast<size_t>(currentPage)].entry;
    for (const TAchievementItem& item : groupItems)
        if (found(item))
            return item.entry;
    return nullptr;
}

void CAchievementsDialogMega::UpdateToolTip()
{
    if (!toolTip)
        return;
    // Hidden first on each update, so leaving an icon makes the tool tip vanish by the early
    // return below.
    toolTip->SetVisible(false);
    const engVector mouse = GetDesignMousePos();
    const TAchievementEntry* entry = HitTest(mouse.x, mouse.y);
    if (!entry)
        return;
    toolTip->SetVisible(true);
    toolTip->SetDeltaH(entry->deltaH);
    // The offset of 40 design units on both axes keeps the box clear of the mouse position.
    toolTip->MoveTo(mouse.x + 40.0f, mouse.y + 40.0f);
    toolTip->SetTitleText(entry->descName);
    toolTip->SetDescText(entry->desc);
    toolTip->SetExtraText(FormatCount(entry->textParts, entry->count));
}

void CAchievementsDialogMega::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    UpdateToolTip();
}

void CAchievementsDialogMega::Render()
{
    // The base draws first, so the icons lie on top of the dialog.
    CXDialog::Render();
    for (const TAchievementItem& item : groupItems)
    {
        const TAchievementEntry& entry = *item.entry;
        if (!item.earned)
        {
            DrawAt(entry.spriteNotReceived, entry.position);
            continue;
        }
        // The dark sprite needs a recorded state of 1; a name that was never switched has no
        // record and gets the normal sprite. Icons not earned ignore the switch.
        const auto dark = switchStates.find(entry.name);
        DrawAt(dark != switchStates.end() && dark->second == 1 ? entry.spriteDark : entry.sprite, entry.position);
    }
    if (currentPage >= 0 && currentPage < static_cast<int>(pageItems.size()))
    {
        const TAchievementItem& item = pageItems[static_cast<size_t>(currentPage)];
        DrawAt(item.earned ? item.entry->sprite : item.entry->spriteNotReceived, item.entry->position);
    }
    // Drawn last so that no icon covers it.
    if (toolTip && toolTip->IsVisible(false))
        toolTip->Render();
}
