// The toolbar's views for the running game (find list, description, plain inventory), its
// messages and its handlers of inventory and tutorial events.
#include "hud/toolbar/CToolbarPanel.h"
#include "hud/toolbar/CToolbarPanel_internal.h"

#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TInventoryList.h"
#include "gui/CBaseListBox.h"
#include "gui/CCheckBox.h"
#include "gui/CImageBox.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/inventory/IInventoryGame.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "shell/ShellHelpers.h"
#include "engine/engParse.h"
#include "data/Msg.h"
#include "shell/GameEvents.h"

#include <vector>

namespace
{
// The three types steer branches below: 1000 skips the mini-game button branch of state 1, 2000
// makes ArrangeForGame leave the panels alone, and 11 may borrow the find list of the scene under
// it.
constexpr int kBoardGameType = 1000;
constexpr int kStagedGameType = 2000;
constexpr int kWordSearchType = 11;

// Lines of the list box or of the list linked under it.
bool HasLines(CBaseGui* list)
{
    auto* box = dynamic_cast<CBaseListBox*>(list);
    if (!box)
        return false;
    if (box->GetItemCount() > 0)
        return true;
    // One linked level is looked at, so a box with 0 lines of its own and 3 in its linked list
    // still counts as filled. A control that is not a list box counts as empty.
    auto* child = dynamic_cast<CBaseListBox*>(box->GetChildById(box->childListId));
    return child && child->GetItemCount() > 0;
}

void SetBoxState(CCheckBox* box, bool checked)
{
    if (box)
        box->SetChecked(checked);
}
} // namespace

// The base sees each message first, and its result is returned for a null message or an unknown
// code. The three codes handled here return 1 whatever the base said. Each hides the two other
// panels before it shows its own, as all three share one place. A locked toolbar refuses the
// slides of ClosePanel, so the visibility calls are what makes the swap hold then.
int CToolbarPanel::HandleMessage(const Msg* message)
{
    const int result = CBaseGui::HandleMessage(message);
    if (!message)
        return result;
    const bool instantly = message->int1 != 0;
    switch (message->code)
    {
    case IM_SHOWINVENTORY:
        ClosePanel(PanelFindList, instantly);
        SetPanelVisible(PanelFindList, false, false);
        ClosePanel(PanelDescription, instantly);
        SetPanelVisible(PanelDescription, false, false);
        OpenPanel(PanelInventory, instantly);
        SetPanelVisible(PanelInventory, true, false);
        return 1;
    case IM_SHOWLISTITEMS:
        ClosePanel(PanelInventory, instantly);
        SetPanelVisible(PanelInventory, false, false);
        ClosePanel(PanelDescription, instantly);
        SetPanelVisible(PanelDescription, false, false);
        OpenPanel(PanelFindList, instantly);
        SetPanelVisible(PanelFindList, true, false);
        return 1;
    case IM_SHOWDESCRIPTION:
    {
        ClosePanel(PanelInventory, instantly);
        SetPanelVisible(PanelInventory, false, false);
        ClosePanel(PanelFindList, instantly);
        SetPanelVisible(PanelFindList, false, false);
        OpenPanel(PanelDescription, instantly);
        SetPanelVisible(PanelDescription, true, false);
        CBaseGui* desc = GetPanel(PanelDescription);
        // An empty str1 keeps the text already in "place_desc".
        if (!message->str1.empty() && desc)
        {
            if (CBaseGui* place = desc->FindDescendantByName("place_desc"))
                place->SetText(g_LocalizationTable.GetText(message->str1.c_str()));
        }
        auto* images = desc ? dynamic_cast<CImageBox*>(desc->FindDescendantByName("panel_image_box")) : nullptr;
        if (images)
        {
            if (message->int2 == 1)
            {
                images->SetVisible(true);
                images->SetEnabled(true);
            }
            // The picture is replaced only when str2 names an object of the running main game. If
            // the lookup fails, the box keeps its former items, because clearing comes after the
            // lookup.
            if (!message->str2.empty())
            {
                if (CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(message->str2, RunningMainGame()))
                {
                    images->ClearItems();
                    images->AddObject(object);
                    images->ArrangeItems();
                }
            }
        }
        return 1;
    }
    default:
        return result;
    }
}

// ---- arranging for a game -----------------------------------------------------------------

void CToolbarPanel::ArrangeForGame(IRunningGame* forGame)
{
    IInventoryGame& link = IInventoryGame::Current();
    // Cleared on each arrangement; SetupDescriptionGame sets it again when it takes the game over.
    descriptionGameMode = false;
    // During a gating tutorial both boxes are disabled and wait for OnTutorialFinished to enable
    // them. Without gating they are enabled here at once.
    if (link.IsTutorialGating())
    {
        bool disabled = false;
        for (CCheckBox* box : {inventoryButton, searchListButton})
        {
            if (box && box->IsEnabled())
            {
                box->SetEnabled(false);
                disabled = true;
            }
        }
        // Subscribing happens only if this call disabled a box. A second gated call finds both
        // disabled and keeps the subscription it has. The old entry is removed and the removals
        // applied before the new one is added, so repeated arranging does not stack handlers.
        if (disabled)
        {
            g_EventDispatcher.Unsubscribe(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_BLOCK_DONE, EVENT_ANY_SOURCE, this,
                                          OnTutorialFinishedEvent);
            g_EventDispatcher.ApplyPendingRemovals();
            g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_BLOCK_DONE, EVENT_ANY_SOURCE, this,
                                        OnTutorialFinishedEvent, true);
        }
    }
    else
    {
        if (inventoryButton)
            inventoryButton->SetEnabled(true);
        if (searchListButton)
            searchListButton->SetEnabled(true);
    }

    // Stored before the early returns, since the event handlers work on this game later. A null
    // game is accepted: it skips the description step and is arranged by the content of the find
    // list.
    game = forGame;
    if (forGame)
    {
        // A staged game keeps its description panel as it stands, because SetupDescriptionGame
        // then reports it as handled and nothing below runs.
        if (link.GetGameType(forGame) != kStagedGameType)
            SetPanelVisible(PanelDescription, false, false);
        if (SetupDescriptionGame(forGame))
            return;
    }

    CBaseGui* list = GetPanel(PanelFindList);
    if (!list)
        return;
    CMultiElement* inventory = FindInventory();
    if (inventory && inventory->dragState == 3)
        inventory->SetEnabled(true);
    if (link.IsGameStarted())
        g_SoundManager.Play("hidden_play", false);

    // With lines to find, both the list and the inventory are moved to the open place and
    // visibility alone decides which is seen. Swapping them later, as OnInventoryItemUsed does,
    // then needs no slide.
    if (HasLines(list))
    {
        if (inventoryHandle)
            inventoryHandle->SetVisible(false);
        const std::string closeType = link.GetCurrentTutorialCloseType();
        // A tutorial step that needs the inventory keeps it in view instead of the list. For
        // example, "FIND_OBJ" with a target that accepts inventory gives keepInventory true, so
        // the list is hidden and the inventory shown; any other close type shows the list.
        const bool keepInventory = closeType == "ET_GIVE_INVENTORY_OBJECT" ||
                                   (closeType == "FIND_OBJ" && link.TutorialTargetAcceptsInventory());
        OpenPanel(PanelFindList, false);
        OpenPanel(PanelInventory, true);
        SetPanelVisible(PanelFindList, !keepInventory, false);
        SetPanelVisible(PanelInventory, keepInventory, false);
        if (inventoryButton)
        {
            inventoryButton->SetVisible(true);
            // The check mark follows the panel that is shown. A box disabled by the tutorial can
            // be checked here but is not unchecked, so it may keep its old mark until the tutorial
            // handlers run.
            if (Shown(GetPanel(PanelInventory)))
                inventoryButton->SetChecked(true);
            else if (inventoryButton->IsEnabled())
                inventoryButton->SetChecked(false);
        }
        if (searchListButton)
        {
            searchListButton->SetVisible(true);
            if (Shown(list))
                searchListButton->SetChecked(true);
            else if (searchListButton->IsEnabled())
                searchListButton->SetChecked(false);
        }
        return;
    }

    // Until the first object has been handled, the inventory, its handle and the lock stay hidden.
    // OnAddToInventory brings back the inventory and the lock, and OnObjectInInventory fades the
    // handle in.
    if (g_GameParams.first_inventory_kill && !IsInventoryIntroduced())
    {
        SetPanelVisible(PanelInventory, false, false);
        if (inventoryHandle)
            inventoryHandle->SetVisible(false);
        if (lockButton)
            lockButton->SetVisible(false);
        return;
    }
    // Plain inventory view: the inventory is visible but rests at its closed place, with the
    // handle shown for it. If the toolbar is locked, ClosePanel does nothing and a pinned
    // inventory stays open.
    SetPanelVisible(PanelFindList, false, false);
    ClosePanel(PanelFindList, false);
    SetPanelVisible(PanelInventory, true, false);
    ClosePanel(PanelInventory, false);
    SetPanelVisible(PanelDescription, false, false);
    ClosePanel(PanelDescription, false);
    if (inventoryHandle)
        inventoryHandle->SetVisible(true);
    if (inventoryButton)
        inventoryButton->SetVisible(false);
    if (searchListButton)
        searchListButton->SetVisible(false);
}

// Returns true when the game needs no further arranging. A staged game is reported so without any
// change. For the description types, a false from ShowGameDescription sends the caller on to the
// find list or plain inventory, with descriptionGameMode still false.
bool CToolbarPanel::SetupDescriptionGame(IRunningGame* forGame)
{
    const int type = IInventoryGame::Current().GetGameType(forGame);
    if (type == kStagedGameType)
        return true;
    if (!IsDescriptionGameType(type))
        return false;
    if (!ShowGameDescription(forGame, 1))
        return false;
    if (remainingText)
        remainingText->StartFade(true, false);
    if (searchListButton)
    {
        searchListButton->SetVisible(false);
        searchListButton->SetChecked(true);
    }
    if (inventoryButton)
    {
        inventoryButton->SetVisible(false);
        inventoryButton->SetChecked(false);
    }
    if (inventoryHandle)
        inventoryHandle->SetVisible(false);
    descriptionGameMode = true;
    return true;
}

// Sets the toolbar for the recorded state of a game, which may run over a scene. The special cases
// go first, and the description is tried only when they decline.
void CToolbarPanel::SetupForGame(IRunningGame* forGame)
{
    IInventoryGame& link = IInventoryGame::Current();
    IRunningGame* const mainGame = RunningMainGame();
    if (!forGame)
        return;
    // A scene's find list keeps its panel; only a word search over it lists its own words there.
    if (mainGame && link.HasFindList(mainGame))
    {
        // Over a scene with a find list, the scene itself and games of other types change nothing
        // here.
        if (mainGame == forGame || link.GetGameType(forGame) != kWordSearchType)
            return;
        // The scene's view is recorded once per word search. On a second call for the same game
        // the list may already show the search's own words, and recording again would turn a
        // remembered "inventory" into "list".
        if (listTakenBy != forGame)
            sceneListShown = Shown(GetPanel(PanelFindList));
        listTakenBy = forGame;
    }
    const int state = link.GetRecordedGameState(forGame);
    if (!SetupSpecialGame(forGame, state))
        ShowGameDescription(forGame, state);
}

// True means the toolbar is settled and no description is to be shown; false hands the game to
// ShowGameDescription.
bool CToolbarPanel::SetupSpecialGame(IRunningGame* forGame, int state)
{
    if (!forGame)
        return false;
    IInventoryGame& link = IInventoryGame::Current();
    const int type = link.GetGameType(forGame);
    if (type == kWordSearchType)
    {
        if (state == 1)
        {
            CBaseGui* list = GetPanel(PanelFindList);
            if (!list)
                return false;
            auto* box = dynamic_cast<CBaseListBox*>(list);
            // Only the box's own lines count here, unlike in HasLines. With none, the code falls
            // through to the parameter check at the end.
            if (box && box->GetItemCount() > 0)
            {
                OpenPanel(PanelFindList, false);
                SetPanelVisible(PanelFindList, true, false);
                SetPanelVisible(PanelInventory, false, false);
                // Hovering must not open the inventory over the words. RestoreInventoryView allows
                // it again when it reaches its end or gives the scene its list back.
                hoverOpenAllowed = false;
                return true;
            }
        }
        else if (state == 2)
        {
            // With a null description this returns at once if the main game has a find list. The
            // scene's view comes back only through a call whose description has the word search
            // type.
            RestoreInventoryView(nullptr);
            return true;
        }
    }
    else if (type == 64 || type == 65)
    {
        return true;
    }
    // The parameter holds one state number for which the description is skipped: with "2", state 2
    // returns true and states 0 and 1 go on to ShowGameDescription. An empty parameter skips
    // nothing.
    const std::string skip = link.GetGameParam(forGame, "dont_check_game_description_panel");
    return !skip.empty() && engParseInt<int>(skip.c_str()) == state;
}

void CToolbarPanel::PutDescriptionText(const std::string& token, bool spriteLookup)
{
    CBaseGui* desc = GetPanel(PanelDescription);
    CBaseGui* place = desc ? desc->FindDescendantByName("place_desc") : nullptr;
    if (!place)
        return;
    // The token may name a sprite. When one is set, the text is left alone; otherwise the token is
    // used as a localisation key.
    if (spriteLookup && place->SetSpriteByName(token))
        return;
    place->SetText(g_LocalizationTable.GetText(token.c_str()));
}

// Chooses the view from the state: 0 uses the top text, 1 the main text or the inventory, 2 the
// inside text or the inventory. False means that no view was chosen, as with an unknown state, a
// panel without "place_desc" or an empty text in state 0.
bool CToolbarPanel::ShowGameDescription(IRunningGame* forGame, int state)
{
    CBaseGui* desc = GetPanel(PanelDescription);
    if (!desc || !desc->FindDescendantByName("place_desc"))
        return false;
    IInventoryGame& link = IInventoryGame::Current();
    const TGame* description = link.GetDescription(forGame);
    const int type = link.GetGameType(forGame);
    const std::string top = description ? description->game_desc_local_top : std::string();
    const std::string text = description ? description->game_desc_local : std::string();
    const std::string inside = description ? description->game_desc_local_inside : std::string();
    switch (state)
    {
    case 0:
        // Checked before any panel moves, so a game without this text leaves the panels untouched.
        if (top.empty())
            return false;
        ClosePanel(PanelInventory, false);
        SetPanelVisible(PanelInventory, false, false);
        OpenPanel(PanelDescription, false);
        SetPanelVisible(PanelDescription, true, false);
        PutDescriptionText(top, true);
        return true;
    case 1:
    {
        CMultiElement* inventory = FindInventory();
        // An element with dragState 1 is handed back before the panels change, except for type 18.
        if (inventory && inventory->dragState == 1 && type != 18)
        {
            inventory->ReturnHeldElement(false);
            inventory->SetEnabled(true);
        }
        bool enableButtons = true;
        // These types, a missing description and one without show_reset_info do not switch the
        // mini-game buttons on. Buttons that are already on stay on and still lead into the branch
        // below.
        if (type == 18 || type == kStagedGameType || type == 145 || type == 29 || type == 146 || type == 153 ||
            !description || !description->show_reset_info)
            enableButtons = false;
        if (controller && enableButtons)
            link.EnableMiniGameButtons(controller, true);
        if (controller && link.AreMiniGameButtonsEnabled(controller) && type != kBoardGameType)
        {
            // ClosePanel refuses while locked, so the lock is lifted for this one call and then
            // put back. The player's pin survives, although the inventory is closed for now.
            const bool wasLocked = locked;
            locked = false;
            ClosePanel(PanelInventory, false);
            locked = wasLocked;
            SetPanelVisible(PanelInventory, true, false);
            return true;
        }
        // A staged game gets its description panel even with an empty text.
        if (!text.empty() || type == kStagedGameType)
        {
            OpenPanel(PanelDescription, true);
            SetPanelVisible(PanelDescription, true, false);
            std::vector<std::string> parts;
            SplitString(parts, text, "|");
            // Of a text split at "|", the second part is shown: "a|b" gives "b" and "a|b|c" also
            // gives "b". A text without a separator is shown whole.
            const std::string shown = parts.size() >= 2 ? parts[1] : text;
            PutDescriptionText(shown, true);
            return true;
        }
        return false;
    }
    case 2:
        // A pinned inventory is opened first. The lock then makes the ClosePanel below do nothing,
        // so the inventory stays open; an unpinned one slides shut.
        if (locked)
            OpenPanelUnlocked(PanelInventory, false);
        if (controller)
            link.EnableMiniGameButtons(controller, false);
        ClosePanel(PanelInventory, false);
        if (!inside.empty())
        {
            SetPanelVisible(PanelInventory, false, false);
            OpenPanel(PanelDescription, true);
            SetPanelVisible(PanelDescription, true, false);
            // No sprite lookup here: the inside text goes straight to the localisation table.
            PutDescriptionText(inside, false);
            return true;
        }
        SetPanelVisible(PanelInventory, true, false);
        ClosePanel(PanelDescription, false);
        SetPanelVisible(PanelDescription, false, false);
        return true;
    default:
        return false;
    }
}

// Ends the view of a finished game, either by rebuilding the scene's find list or by returning to
// the plain inventory. The description is that of the finished game and may be null.
void CToolbarPanel::RestoreInventoryView(TGame* description)
{
    IInventoryGame& link = IInventoryGame::Current();
    IRunningGame* const mainGame = RunningMainGame();
    if (mainGame && link.HasFindList(mainGame))
    {
        // A word search over the scene had its words in the scene's list box; the scene has
        // refilled it and gets back the view it had: its list, or the plain inventory below.
        if (!description || description->game_type != kWordSearchType)
            return;
        listTakenBy = nullptr;
        // The flag is cleared before the rebuild, so the remembered view is used once. If the
        // scene had shown its inventory, the code goes on to the steps below instead.
        if (sceneListShown)
        {
            sceneListShown = false;
            hoverOpenAllowed = true;
            ArrangeForGame(mainGame);
            return;
        }
    }
    if (description &&
        (description->game_type == 64 || description->game_type == 65 || description->game_type == kStagedGameType))
        return;
    if (controller)
        link.EnableMiniGameButtons(controller, false);
    // The test above was on the finished game; this one is on the current game, whose panels stay
    // as they are if it is staged.
    if (link.GetGameType(game) == kStagedGameType)
        return;
    SetPanelVisible(PanelDescription, false, true);
    ClosePanel(PanelDescription, false);
    // The list is hidden yet slid to its open place, so a later change of visibility is enough to
    // show it.
    SetPanelVisible(PanelFindList, false, false);
    OpenPanel(PanelFindList, false);
    hoverOpenAllowed = true;
    SetPanelVisible(PanelInventory, true, true);
    // A pin that was overridden during the game takes effect again here.
    if (locked)
        OpenPanelUnlocked(PanelInventory, false);
}

void CToolbarPanel::OnAddToInventory()
{
    // The very first object introduces the inventory: the front item is taken out, the row is
    // emptied and the profile flag is set. inventoryIntroPending then tells OnObjectInInventory to
    // fade the handle in. Without a current profile the flag is not stored, but the other steps
    // still run.
    if (g_GameParams.first_inventory_kill && IsFirstInventoryRulePending())
    {
        SetPanelVisible(PanelInventory, true, true);
        if (TInventoryList* inventory = CMultiElement::CurrentInventory(); inventory && !inventory->items.empty())
            inventory->RemoveItem(inventory->items.front().name, true);
        if (CMultiElement* row = FindInventory())
            row->Clear();
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
            profile->m_SaveLocation.m_FlagsByName[kIntroducedKey] = true;
        inventoryIntroPending = true;
        if (lockButton)
            lockButton->SetVisible(true);
    }
    // Runs for every added object and brings the inventory forward in place of the list and the
    // description.
    SetPanelVisible(PanelInventory, true, true);
    OpenPanel(PanelInventory, false);
    SetPanelVisible(PanelDescription, false, true);
    OpenPanel(PanelDescription, false);
    SetPanelVisible(PanelFindList, false, true);
    // Hidden boxes keep their mark, as they belong to a view that is not in use.
    if (Shown(inventoryButton))
        inventoryButton->SetChecked(true);
    if (Shown(searchListButton))
        searchListButton->SetChecked(false);
}

// ---- events -------------------------------------------------------------------------------

void CToolbarPanel::OnInventoryItemUsed()
{
    IInventoryGame& link = IInventoryGame::Current();
    const int played = link.GetPlayedGameType(controller);
    // For these two played types the view is left as it is.
    if (controller && (played == 43 || played == 157))
        return;
    if (!link.HasFindList(game) || Shown(GetPanel(PanelFindList)))
        return;
    SetPanelVisible(PanelFindList, true, true);
    SetPanelVisible(PanelInventory, false, true);
    if (Shown(inventoryButton))
        inventoryButton->SetChecked(false);
    if (Shown(searchListButton))
        searchListButton->SetChecked(true);
}

// After an object has reached the inventory, the view goes back to the find list by arranging the
// current game again. Games without a find list, or with the list already shown, stop before that.
void CToolbarPanel::OnObjectInInventory()
{
    // The introduction flag set by OnAddToInventory is used up here, so the handle fades in once.
    if (g_GameParams.first_inventory_kill && inventoryIntroPending)
    {
        inventoryIntroPending = false;
        if (inventoryHandle)
            inventoryHandle->StartFade(true, false);
    }
    IInventoryGame& link = IInventoryGame::Current();
    if (!link.HasFindList(game) || Shown(GetPanel(PanelFindList)))
        return;
    CMultiElement* inventory = FindInventory();
    // The inventory stays in view while an element has dragState 1 or the cursor is over the
    // panel, so it does not vanish under the player's hand.
    if ((inventory && inventory->dragState == 1) || IsCursorOverInventory())
        return;
    // A tutorial step waiting for an inventory object needs the inventory, so the list must not
    // replace it yet.
    if (link.GetCurrentTutorialCloseType() == "ET_GIVE_INVENTORY_OBJECT")
        return;
    ArrangeForGame(game);
}

// Undoes the disabling done by ArrangeForGame. A box whose panel is shown gets its mark, while the
// other keeps the one it had.
void CToolbarPanel::OnTutorialFinished()
{
    if (inventoryButton)
    {
        inventoryButton->SetEnabled(true);
        if (Shown(GetPanel(PanelInventory)))
            inventoryButton->SetChecked(true);
    }
    if (searchListButton)
    {
        searchListButton->SetEnabled(true);
        if (Shown(GetPanel(PanelFindList)))
            searchListButton->SetChecked(true);
    }
    // The handler serves one tutorial block; the next gated arrangement that disables a box
    // subscribes again.
    g_EventDispatcher.Unsubscribe(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_BLOCK_DONE, EVENT_ANY_SOURCE, this, OnTutorialFinishedEvent);
}

void CToolbarPanel::OnTutorialSwitchedOff()
{
    const std::pair<CCheckBox*, int> boxes[] = {{inventoryButton, PanelInventory}, {searchListButton, PanelFindList}};
    for (const auto& [box, which] : boxes)
    {
        // An enabled box was not held back, so its mark stays. A disabled one is enabled and set
        // both ways: checked if its panel is shown, unchecked if not.
        if (!box || box->IsEnabled())
            continue;
        box->SetEnabled(true);
        SetBoxState(box, Shown(GetPanel(which)));
    }
    g_EventDispatcher.Unsubscribe(EVENT_KIND_GAME, GAME_EVENT_TUTORIAL_OFF, EVENT_ANY_SOURCE, this,
                                  OnTutorialSwitchedOffEvent);
}

void CToolbarPanel::OnObjectInInventoryEvent(uintptr_t, void* listener)
{
    static_cast<CToolbarPanel*>(listener)->OnObjectInInventory();
}

void CToolbarPanel::OnItemUsedEvent(uintptr_t, void* listener)
{
    static_cast<CToolbarPanel*>(listener)->OnInventoryItemUsed();
}

void CToolbarPanel::OnTutorialFinishedEvent(uintptr_t, void* listener)
{
    // The listener is the "this" given to Subscribe in ArrangeForGame, so the cast gets back the
    // same CToolbarPanel pointer. The panel must therefore unsubscribe before it is destroyed.
    static_cast<CToolbarPanel*>(listener)->OnTutorialFinished();
}

void CToolbarPanel::OnTutorialSwitchedOffEvent(uintptr_t, void* listener)
{
    static_cast<CToolbarPanel*>(listener)->OnTutorialSwitchedOff();
}
