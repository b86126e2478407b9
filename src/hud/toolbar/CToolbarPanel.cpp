/*
 * Runs the toolbar of the play screen: it slides the inventory open and closed, swaps it with the
 * find list or the description, and keeps a lock that holds it open. Init looks up the controls by
 * name and subscribes to their clicks; static callbacks turn the listener pointer back into the
 * panel. UpdateInput then applies a pending lock and decides on opening by hover, and Update
 * places the lock button. The locked flag governs ClosePanel, OpenPanel and ToggleInventory, and
 * the choice is saved in the profile. The free functions at the end find the toolbar anew on each
 * call.
 */
#include "hud/toolbar/CToolbarPanel.h"
#include "hud/toolbar/CToolbarPanel_internal.h"

#include "scenes/TTutorialEvents.h"

#include "data/TGame.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "hud/inventory/CInventory.h"
#include "hud/inventory/IInventoryGame.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "shell/GameEvents.h"

namespace
{
// The profile flags of the toolbar, kept with the saved game.
constexpr const char* kLockedKey = "inventory_locked";
constexpr const char* kRuleOffKey = "inventory_first_rule_off";

// Both a missing profile and a missing flag read as false; known tells them apart, as it is false
// only without a profile.
bool ProfileFlag(const char* key, bool* known = nullptr)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (known)
        *known = profile != nullptr;
    if (!profile)
        return false;
    const auto& flags = profile->m_SaveLocation.m_FlagsByName;
    auto it = flags.find(key);
    return it != flags.end() && it->second;
}

void SetProfileFlag(const char* key, bool value)
{
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->m_SaveLocation.m_FlagsByName[key] = value;
}

bool IsXoGameType(int type)
{
    // For these types UpdateHoverOpen does not close the inventory when the cursor leaves it.
    return type == 43 || type == 157;
}

// The point in the frame of the control's parent screen (where `pos` lives outside drawing).
engVector ToParentFrame(CBaseGui* control, const engVector& point)
{
    // The difference is the offset of the parent: an absolute 300 with a local 20 gives 280, so
    // point 290 becomes 10.
    return point - (control->GetPosition(true) - control->GetPos());
}

bool RectHit(CBaseGui* control, const engVector& point)
{
    if (!control)
        return false;
    const engVector local = ToParentFrame(control, point);
    return control->HitTestRect(local.x, local.y);
}

bool PixelHit(CBaseGui* control, const engVector& point)
{
    if (!control)
        return false;
    const CSprite* sprite = control->GetCurrentSprite();
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // The position marks the anchor, so the anchor is added to count from the sprite's corner:
    // point 18, position 20 and anchor 5 give 3.
    const engVector local = ToParentFrame(control, point) - control->GetPos() + engVector(ax, ay);
    // Only the pixels of the sprite's own region count.
    return IsSpriteRegionPixelOpaque(sprite, local);
}

bool ButtonHit(CButton* button, const engVector& point)
{
    if (!button)
        return false;
    const engVector local = ToParentFrame(button, point);
    return button->ContainsPoint(local.x, local.y, true);
}
} // namespace

void CToolbarPanel::Slide(CBaseGui* panel, bool toClosed, bool instantly)
{
    if (!panel)
        return;
    panel->StartSlide(toClosed, instantly);
    if (!instantly || panel->slideState == 0)
        return;
    // The base's instant move steps by the frame time, which is 0 before the first frame.
    engVector target = panel->homePos;
    // Closed lies at home plus deltaSecond: home y 500 with delta 80 gives 580; open is home
    // itself.
    if (toClosed)
        target += engVector(panel->deltaSecond.x, panel->deltaSecond.y);
    panel->SetPos(target);
    // Marks the panel as at rest. UpdateHoverOpen waits while this is not 0.
    panel->slideState = 0;
}

// ---- lifecycle ----------------------------------------------------------------------------

CToolbarPanel::~CToolbarPanel()
{
    // The dispatcher was given this object as a bare pointer, so it has to forget it before the
    // memory goes.
    g_EventDispatcher.RemoveListener(this);
}

// The control pointers are copied as they are and still name the controls the source had found,
// until Init on the copy looks them up. No subscription is made here, so the copy gets no clicks
// before its own Init.
CToolbarPanel::CToolbarPanel(const CToolbarPanel& other)
    : CBaseGui(other), controller(other.controller), inventoryHandle(other.inventoryHandle),
      inventoryButton(other.inventoryButton), searchListButton(other.searchListButton), lockButton(other.lockButton),
      remainingText(other.remainingText), game(other.game), inventoryIntroPending(other.inventoryIntroPending),
      hoverOpenAllowed(other.hoverOpenAllowed), hoverOpenSuppressed(other.hoverOpenSuppressed),
      descriptionGameMode(other.descriptionGameMode), locked(other.locked), lockPending(other.lockPending),
      listTakenBy(other.listTakenBy), sceneListShown(other.sceneListShown)
{
}

CBaseGui* CToolbarPanel::CreateCopy() const
{
    return new CToolbarPanel(*this);
}

void CToolbarPanel::ReleaseResources()
{
    // Comes before the base releases its resources, so that no event reaches a panel half taken
    // down.
    Unsubscribe();
    CBaseGui::ReleaseResources();
}

void CToolbarPanel::Unsubscribe()
{
    g_EventDispatcher.RemoveListener(this);
}

void CToolbarPanel::Init()
{
    CBaseGui::Init();
    // Drops what an earlier Init subscribed, so a repeated Init does not add a second set of
    // callbacks.
    Unsubscribe();
    if (CMultiElement* inventory = FindInventory())
        inventory->SetEnabled(true);
    inventoryHandle = dynamic_cast<CButton*>(FindDescendantByName("InventoryBtn2"));
    inventoryButton = dynamic_cast<CCheckBox*>(FindDescendantByName("InventoryBtn"));
    searchListButton = dynamic_cast<CCheckBox*>(FindDescendantByName("SearchListBtn"));
    lockButton = dynamic_cast<CCheckBox*>(FindDescendantByName("LockBtn"));
    // The button's address serves as the event source, which ties the callback to that one button.
    // A missing button is skipped.
    auto subscribeClick = [this](CBaseGui* button, EventCallback callback) {
        if (button)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this,
                                        callback, true);
    };
    subscribeClick(inventoryHandle, OnToggleClick);
    if (inventoryButton)
        inventoryButton->SetDisableCheckOff(true);
    subscribeClick(inventoryButton, OnInventoryClick);
    if (searchListButton)
        searchListButton->SetDisableCheckOff(true);
    subscribeClick(searchListButton, OnSearchListClick);
    if (lockButton)
    {
        subscribeClick(lockButton, OnLockButtonClick);
        bool known = false;
        const bool storedLock = ProfileFlag(kLockedKey, &known);
        // Checked means unlocked. A stored lock of true gives an unchecked box; a stored false, an
        // absent flag or no profile gives a checked one.
        lockButton->SetChecked(!known || !storedLock);
        // Runs the click's own path to put the restored choice into effect; for a lock that
        // includes the opening slide and the pending flag.
        OnLockClick();
    }
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_INVENTORY_LANDED, EVENT_ANY_SOURCE, this, OnObjectInInventoryEvent,
                                true);
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_INVENTORY_ITEM_USED, EVENT_ANY_SOURCE, this, OnItemUsedEvent, true);
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_OFF, EVENT_ANY_SOURCE, this,
                                OnTutorialSwitchedOffEvent, true);
    const char* const parts[] = {"inventory", "list_game", "desc_panel", "InventoryBtn2",
                                 "InventoryBtn", "SearchListBtn", "LockBtn"};
    for (const char* part : parts)
    {
        // The inventory may live outside the toolbar, so it counts as missing only if
        // FindInventory fails as well.
        if (!FindDescendantByName(part) && (std::string(part) != "inventory" || !FindInventory()))
            EngineLog("CToolbarPanel::Init %s: no control %s; the toolbar goes without it", name.c_str(), part);
    }
    // Cleared first so that a later Init cannot keep a pointer from an earlier one.
    remainingText = nullptr;
    if (CBaseGui* rightMenu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu"))
        remainingText = rightMenu->FindDescendantByName("remaining_obj");
}

void CToolbarPanel::LinkController(IFlowController* value)
{
    controller = value;
    // A new controller starts with the inventory closed at once, unless it is locked; null just
    // clears the link.
    if (controller)
        ClosePanel(PanelInventory, true);
}

// ---- lookups ------------------------------------------------------------------------------

CToolbarPanel* CToolbarPanel::Find()
{
    if (auto* toolbar = dynamic_cast<CToolbarPanel*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "toolbar_panel")))
        return toolbar;
    if (CBaseGui* rightMenu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu"))
        return dynamic_cast<CToolbarPanel*>(rightMenu->FindDescendantByName("toolbar_panel"));
    return nullptr;
}

// With the board layout the inventory is a control of the play screen, otherwise a descendant of
// the toolbar. A control of another type gives null through the cast.
CMultiElement* CToolbarPanel::FindInventory()
{
    if (!HasNoBoardLayoutGame())
        return dynamic_cast<CMultiElement*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "inventory"));
    CToolbarPanel* toolbar = Find();
    return toolbar ? dynamic_cast<CMultiElement*>(toolbar->FindDescendantByName("inventory")) : nullptr;
}

CBaseGui* CToolbarPanel::GetPanel(int which)
{
    switch (which)
    {
    case PanelInventory:
        return FindInventory();
    case PanelFindList:
        return FindDescendantByName("list_game");
    case PanelDescription:
        return FindDescendantByName("desc_panel");
    default:
        return nullptr;
    }
}

// For these panels the base's shown position is the closed one: ClosePanel slides a panel for
// which IsAtShownPosition does not hold. A missing panel gives false, the same as an open one, so
// callers look at GetPanel too.
bool CToolbarPanel::IsPanelClosed(int which)
{
    CBaseGui* panel = GetPanel(which);
    return panel && panel->IsAtShownPosition();
}

bool CToolbarPanel::IsBoardLayout() const
{
    return !HasNoBoardLayoutGame();
}

bool CToolbarPanel::IsFirstInventoryRulePending()
{
    bool known = false;
    ProfileFlag(kIntroducedKey, &known);
    // Without a profile both flags would read as false and the rule would look pending; known
    // rules that out.
    return g_GameParams.first_inventory_kill && known && !ProfileFlag(kIntroducedKey) && !ProfileFlag(kRuleOffKey);
}

bool CToolbarPanel::IsInventoryIntroduced()
{
    return ProfileFlag(kIntroducedKey);
}

void CToolbarPanel::PlaySound(const char* soundName)
{
    // Silent before the game has started, which also keeps the lock restore in Init quiet then.
    if (IInventoryGame::Current().IsGameStarted())
        g_SoundManager.Play(soundName, false);
}

// ---- panel movement and visibility --------------------------------------------------------

void CToolbarPanel::ClosePanel(int which, bool instantly)
{
    if (locked)
        return;
    CBaseGui* panel = GetPanel(which);
    if (!panel)
        return;
    if (!panel->IsAtShownPosition())
    {
        Slide(panel, true, instantly);
        if (IInventoryGame::Current().IsGameStarted() && !instantly && panel->IsVisible() &&
            !g_SoundManager.IsPlaying("close_inventory"))
            g_SoundManager.Play("close_inventory", false);
    }
    // Also reached when the panel was already closed; UpdateInput may then open by hover again.
    hoverOpenSuppressed = false;
}

void CToolbarPanel::OpenPanel(int which, bool instantly)
{
    CBaseGui* panel = GetPanel(which);
    if (!panel)
        return;
    if (locked)
    {
        // The lock concerns the inventory, so that one is left where it is; another panel is put
        // in its open place at once, whatever instantly says.
        if (which != PanelInventory)
            Slide(panel, false, true);
        return;
    }
    Slide(panel, false, instantly);
    if (which == PanelInventory)
        g_TutorialEvents.inventoryOpened = true;
}

void CToolbarPanel::OpenPanelUnlocked(int which, bool instantly)
{
    // The lock is lifted for this one call and put back as it was. A gradual slide can go on after
    // that, as Slide does not look at the lock.
    const bool wasLocked = locked;
    locked = false;
    OpenPanel(which, instantly);
    locked = wasLocked;
}

void CToolbarPanel::SetPanelVisible(int which, bool visible, bool fade)
{
    if (IsBoardLayout())
        return;
    CBaseGui* panel = GetPanel(which);
    // A running fade may be heading the other way, so the wanted visibility alone is not enough to
    // stop here.
    if (!panel || (panel->visible == visible && panel->fadeState == 0))
        return;
    if (fade)
    {
        panel->StartFade(visible, false);
        return;
    }
    panel->SetVisible(visible);
    panel->fadeState = 0;
    // An interrupted fade may have left the panel partly transparent.
    if (visible)
        panel->SetAlpha(255);
}

// ---- per frame ----------------------------------------------------------------------------

void CToolbarPanel::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    // OnLockClick starts the slide first, and the lock takes hold here once the inventory has left
    // its closed place; until then it stays pending.
    if (lockPending && GetPanel(PanelInventory) && !IsPanelClosed(PanelInventory))
    {
        locked = true;
        lockPending = false;
    }
    IInventoryGame& link = IInventoryGame::Current();
    IRunningGame* const mainGame = RunningMainGame();
    if (mainGame && link.GetFlightCount(mainGame) > 0)
        return;
    if (link.IsGetObjectPanelShown(controller) || !hoverOpenAllowed || hoverOpenSuppressed)
        return;
    if (CMultiElement* inventory = FindInventory(); inventory && (!inventory->IsVisible() || inventory->dragState != 0))
        return;
    if (controller &&
        (link.IsPauseDialogShown(controller) || Shown(GetPanel(PanelDescription)) ||
         link.AreMiniGameButtonsEnabled(controller)))
        return;
    if (link.GetActiveTutorialCloseType() == "ET_COMBINE_INVENTORY_OBJ" || link.IsHudHiddenForMovie(controller))
        return;
    UpdateHoverOpen();
}

void CToolbarPanel::UpdateHoverOpen()
{
    // With the inventory button on show, clicks choose the view and hover does nothing.
    if (Shown(inventoryButton))
        return;
    CBaseGui* inventory = GetPanel(PanelInventory);
    // Waits for a running slide to end, so a cursor crossing the edge does not turn it back
    // halfway.
    if (!inventory || inventory->slideState != 0)
        return;
    const bool over = IsCursorOverInventory();
    const bool closed = IsPanelClosed(PanelInventory);
    IInventoryGame& link = IInventoryGame::Current();
    if (over && closed)
        g_TutorialEvents.inventoryOpened = true;
    if (inventoryHandle)
        inventoryHandle->SetEnabled(false);
    if (!over && !IsXoGameType(link.GetPlayedGameType(controller)))
    {
        auto* row = dynamic_cast<CMultiElement*>(inventory);
        if ((row && row->IsHintActive()) || closed)
            return;
        // The inventory is open at this point, so the toggle closes it, or leaves it if locked.
        ToggleInventory();
        return;
    }
    // Reached with the cursor over the inventory, or for the types of IsXoGameType wherever the
    // cursor is.
    if (Shown(inventoryHandle) && closed)
        ToggleInventory();
}

bool CToolbarPanel::IsCursorOverInventory()
{
    const engVector cursor = GetDesignMousePos();
    CBaseGui* inventory = GetPanel(PanelInventory);
    CBaseGui* back = inventory ? inventory->FindDescendantByName("back_inv") : nullptr;
    // Without one of these controls the cursor counts as away.
    if (!inventory || !back || !inventoryHandle || !inventoryButton)
        return false;
    return PixelHit(back, cursor) || RectHit(inventory, cursor) || ButtonHit(inventoryHandle, cursor);
}

void CToolbarPanel::Update(float dt)
{
    CBaseGui::Update(dt);
    if (!lockButton)
        return;
    // A place off to the upper left, for when no panel is shown. With several shown, the last in
    // the loop decides: inventory and description together place the button by the description.
    engVector at(-100.0f, -100.0f);
    for (int which : {PanelInventory, PanelFindList, PanelDescription})
    {
        CBaseGui* panel = GetPanel(which);
        if (!Shown(panel))
            continue;
        at = panel->GetPosition(true) + engVector(panel->lockDelta.x, panel->lockDelta.y);
        // MoveTo takes a place in the button's own parent frame.
        at -= lockButton->GetPosition(true) - lockButton->GetPos();
    }
    lockButton->MoveTo(at.x, at.y);
}

// ---- buttons ------------------------------------------------------------------------------

void CToolbarPanel::ToggleInventory()
{
    CBaseGui* inventory = GetPanel(PanelInventory);
    if (inventory && IsPanelClosed(PanelInventory))
    {
        // A locked inventory does not slide, but the calls below still ask for it to be visible
        // and play the sound.
        if (!locked)
        {
            Slide(inventory, false, false);
            g_TutorialEvents.inventoryOpened = true;
        }
        SetPanelVisible(PanelInventory, true, false);
        PlaySound("press_inventory");
        return;
    }
    ClosePanel(PanelInventory, false);
}

void CToolbarPanel::ShowInventoryView()
{
    PlaySound("press_list_inv");
    const int type = IInventoryGame::Current().GetGameType(game);
    SetPanelVisible(PanelInventory, true, true);
    // In description games the inventory trades places with desc_panel and the remaining text, in
    // other games with list_game.
    if (descriptionGameMode && IsDescriptionGameType(type))
    {
        SetPanelVisible(PanelDescription, false, true);
        if (remainingText)
            remainingText->StartFade(false, false);
        return;
    }
    SetPanelVisible(PanelFindList, false, true);
}

void CToolbarPanel::ShowFindListView()
{
    PlaySound("press_list_inv");
    const int type = IInventoryGame::Current().GetGameType(game);
    SetPanelVisible(PanelInventory, false, true);
    // Has to pick the same panel as ShowInventoryView, or the one hidden there would not come
    // back.
    if (descriptionGameMode && IsDescriptionGameType(type))
    {
        SetPanelVisible(PanelDescription, true, true);
        if (remainingText)
            remainingText->StartFade(true, false);
        return;
    }
    SetPanelVisible(PanelFindList, true, true);
}

void CToolbarPanel::ShowFindList()
{
    IInventoryGame& link = IInventoryGame::Current();
    if (!link.GetDescription(game))
        return;
    const int which = IsDescriptionGameType(link.GetGameType(game)) ? PanelDescription : PanelFindList;
    if (Shown(GetPanel(which)))
        return;
    // No click on this box led here, so it is set by hand to match the view.
    if (searchListButton)
        searchListButton->SetChecked(true);
    ShowFindListView();
}

void CToolbarPanel::OnLockClick()
{
    PlaySound("press_list_inv");
    if (!lockButton)
        return;
    IInventoryGame& link = IInventoryGame::Current();
    if (!locked && controller && link.AreMiniGameButtonsEnabled(controller))
    {
        // The click has already flipped the box, so flipping it again refuses the change while the
        // mini-game buttons are enabled.
        lockButton->SetChecked(!lockButton->IsChecked());
    }
    else if (lockButton->IsChecked())
    {
        locked = false;
    }
    else
    {
        if (!locked)
        {
            if (CBaseGui* inventory = GetPanel(PanelInventory))
            {
                Slide(inventory, false, false);
                g_TutorialEvents.inventoryOpened = true;
            }
        }
        lockPending = true;
    }
    // Saved as the reverse of the box, so a refused click writes the old value back.
    SetProfileFlag(kLockedKey, !lockButton->IsChecked());
}

void CToolbarPanel::OnToggleClick(uintptr_t, void* listener)
{
    // The listener is the this pointer that Init gave to Subscribe, so the cast gets back the same
    // panel.
    static_cast<CToolbarPanel*>(listener)->ToggleInventory();
}

void CToolbarPanel::OnInventoryClick(uintptr_t, void* listener)
{
    static_cast<CToolbarPanel*>(listener)->ShowInventoryView();
}

void CToolbarPanel::OnSearchListClick(uintptr_t, void* listener)
{
    static_cast<CToolbarPanel*>(listener)->ShowFindListView();
}

void CToolbarPanel::OnLockButtonClick(uintptr_t, void* listener)
{
    static_cast<CToolbarPanel*>(listener)->OnLockClick();
}

// ---- hit test and lookups of the games ----------------------------------------------------

bool IsPointOverToolbar(const engVector& point, bool)
{
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    if (!toolbar)
        return false;
    // Gives null for a hidden back, which PixelHit takes as a miss.
    auto visibleBack = [](CBaseGui* panel) {
        CBaseGui* back = panel ? panel->FindDescendantByName("back_inv") : nullptr;
        return Shown(back) ? back : nullptr;
    };
    CBaseGui* inventory = toolbar->GetPanel(CToolbarPanel::PanelInventory);
    if (Shown(inventory) && PixelHit(visibleBack(inventory), point))
        return true;
    CBaseGui* list = toolbar->GetPanel(CToolbarPanel::PanelFindList);
    // The list counts by its rectangle too, while the inventory and the description count by
    // opaque pixels alone.
    if (Shown(list) && (RectHit(list, point) || PixelHit(visibleBack(list), point)))
        return true;
    CBaseGui* desc = toolbar->GetPanel(CToolbarPanel::PanelDescription);
    if (Shown(desc) && (PixelHit(desc, point) || PixelHit(visibleBack(desc), point)))
        return true;
    for (CButton* button : {toolbar->inventoryHandle, static_cast<CButton*>(toolbar->inventoryButton),
                            static_cast<CButton*>(toolbar->searchListButton),
                            static_cast<CButton*>(toolbar->lockButton)})
    {
        if (Shown(button) && ButtonHit(button, point))
            return true;
    }
    return false;
}

CCheckBox* GetToolbarInventoryButton()
{
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    // Looks the button up by name instead of using the kept pointer, so it does not depend on Init
    // having stored it.
    return toolbar ? dynamic_cast<CCheckBox*>(toolbar->FindDescendantByName("InventoryBtn")) : nullptr;
}

CButton* GetToolbarInventoryButton2()
{
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    return toolbar ? dynamic_cast<CButton*>(toolbar->FindDescendantByName("InventoryBtn2")) : nullptr;
}

CCheckBox* GetToolbarSearchListButton()
{
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    return toolbar ? dynamic_cast<CCheckBox*>(toolbar->FindDescendantByName("SearchListBtn")) : nullptr;
}

CBaseGui* GetToolbarListGame()
{
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    return toolbar ? toolbar->GetPanel(CToolbarPanel::PanelFindList) : nullptr;
}

CBaseGui* GetToolbarListBack()
{
    CBaseGui* list = GetToolbarListGame();
    return list ? list->FindDescendantByName("back_inv") : nullptr;
}

// Null if the toolbar, its description or the back_inv inside it is missing.
CBaseGui* GetToolbarDescriptionBack()
{
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    CBaseGui* desc = toolbar ? toolbar->GetPanel(CToolbarPanel::PanelDescription) : nullptr;
    return desc ? desc->FindDescendantByName("back_inv") : nullptr;
}
