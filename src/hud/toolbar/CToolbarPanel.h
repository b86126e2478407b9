// CToolbarPanel: the HUD strip of the hidden-object screen. It holds three panels at one place
// that replace one another (0 the inventory panel, 1 the find list "list_game", 2 the
// description panel "desc_panel"), slides them between their open place (the laid-out "pos")
// and their closed place (plus "delta_second"), opens the inventory while the cursor rests on
// it, pins it open with "LockBtn", follows the running game and answers hit tests for the
// games. Games open or close the panels only through OpenPanel and ClosePanel. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "gui/CBaseGui.h"

class IRunningGame;
class CButton;
class CCheckBox;
class IFlowController;
class CInventory;
class CMultiElement;
struct TGame;

class CToolbarPanel : public CBaseGui
{
public:
    // Panel indexes.
    enum : int
    {
        PanelInventory = 0,
        PanelFindList = 1,
        PanelDescription = 2,
    };

    CToolbarPanel() = default;
    ~CToolbarPanel() override;
    CToolbarPanel(const CToolbarPanel& other);
    CToolbarPanel& operator=(const CToolbarPanel&) = delete;

    // Drops every subscription of the toolbar, then the base release.
    void ReleaseResources() override;
    void UpdateInput(float dt) override;
    void Init() override;
    CBaseGui* CreateCopy() const override;
    void Update(float dt) override;
    // "IM_SHOWINVENTORY", "IM_SHOWLISTITEMS", "IM_SHOWDESCRIPTION" (1); others go to the base.
    int HandleMessage(const Msg* message) override;

    // Unless locked: slides the panel to its closed place; clears hoverOpenSuppressed.
    void ClosePanel(int which, bool instantly);
    // Slides the panel open; while locked the inventory stays and the others open at once.
    void OpenPanel(int which, bool instantly);
    void SetPanelVisible(int which, bool visible, bool fade);
    void SetupForGame(IRunningGame* game);
    void ArrangeForGame(IRunningGame* game);
    void RestoreInventoryView(TGame* description);
    void OnAddToInventory();
    void ShowFindList();
    void ToggleInventory();
    // Runs OpenPanel(which, instantly) with the lock lifted for the one call.
    void OpenPanelUnlocked(int which, bool instantly);

    // The panel of that index; null when missing or unknown.
    CBaseGui* GetPanel(int which);
    // A panel counts as closed within 0.001 of its closed place.
    bool IsPanelClosed(int which);
    bool IsCursorOverInventory();
    // Links the controller (not owned) and closes the inventory at once.
    void LinkController(IFlowController* value);

    // "toolbar_panel" of the current screen, else inside "right_menu"; null when none.
    static CToolbarPanel* Find();
    // In board layout mode the top-level "inventory", else "inventory" of the toolbar.
    static CMultiElement* FindInventory();
    // The current profile's flags of the first-inventory rule (kept with the saved game): the
    // rule is on and neither introduced nor switched off; the first object has been handled.
    static bool IsFirstInventoryRulePending();
    static bool IsInventoryIntroduced();

    IFlowController* controller = nullptr;
    CButton* inventoryHandle = nullptr;    // "InventoryBtn2"
    CCheckBox* inventoryButton = nullptr;  // "InventoryBtn"
    CCheckBox* searchListButton = nullptr; // "SearchListBtn"
    CCheckBox* lockButton = nullptr;       // "LockBtn"
    CBaseGui* remainingText = nullptr;     // "remaining_obj" of "right_menu"
    IRunningGame* game = nullptr;             // not owned
    bool inventoryIntroPending = false;
    bool hoverOpenAllowed = true;
    bool hoverOpenSuppressed = false;
    bool descriptionGameMode = true;
    bool locked = false;
    bool lockPending = false;
    // The word search that lists its words in the find list of the scene under it (compared,
    // never used), and whether the scene's list was shown before.
    IRunningGame* listTakenBy = nullptr;
    bool sceneListShown = false;

private:
    // StartSlide toward the closed (true) or open place; instantly lands there now.
    static void Slide(CBaseGui* panel, bool toClosed, bool instantly);
    void UpdateHoverOpen();
    void ShowInventoryView();
    void ShowFindListView();
    void OnLockClick();
    void OnObjectInInventory();
    void OnInventoryItemUsed();
    void OnTutorialFinished();
    void OnTutorialSwitchedOff();
    bool SetupDescriptionGame(IRunningGame* forGame);
    bool SetupSpecialGame(IRunningGame* forGame, int state);
    bool ShowGameDescription(IRunningGame* forGame, int state);
    // "place_desc" shows the scene sprite of that name, else the localised token.
    void PutDescriptionText(const std::string& token, bool spriteLookup);
    void PlaySound(const char* soundName);
    bool IsBoardLayout() const;
    void Unsubscribe();

    static void OnToggleClick(uintptr_t source, void* listener);
    static void OnInventoryClick(uintptr_t source, void* listener);
    static void OnSearchListClick(uintptr_t source, void* listener);
    static void OnLockButtonClick(uintptr_t source, void* listener);
    static void OnObjectInInventoryEvent(uintptr_t source, void* listener);
    static void OnItemUsedEvent(uintptr_t source, void* listener);
    static void OnTutorialFinishedEvent(uintptr_t source, void* listener);
    static void OnTutorialSwitchedOffEvent(uintptr_t source, void* listener);
};

// Hit test of the visible toolbar parts (design coordinates); the games ignore clicks there.
bool IsPointOverToolbar(const engVector& point, bool flag = false);
CCheckBox* GetToolbarInventoryButton();
CButton* GetToolbarInventoryButton2();
CCheckBox* GetToolbarSearchListButton();
CBaseGui* GetToolbarListGame();
CBaseGui* GetToolbarListBack();
CBaseGui* GetToolbarDescriptionBack();
