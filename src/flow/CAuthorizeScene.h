// The main-menu scene (scene type 1): binds the menu buttons of GUI screen 1 (Exit and
// Settings open their dialogs; OK in "exit_dialog" quits), shows the tool tip of "Play"
// while the mouse is over it, draws the menu background and leaves for the game through a
// fade to black. It has the menu phase only: no slide show, no first movie and no path
// into play; Play plays the demo cut-scene and then the demo conversation over the menu,
// with the menu buttons locked meanwhile (Escape leaves them).
#pragma once

#include "media/CBlackBlender.h"
#include "scenes/CBaseScene.h"

class CBaseGui;
class CLayeredMovie;
class CToolTip;

class CAuthorizeScene : public CBaseScene, public CBlackBlender
{
public:
    CAuthorizeScene() = default;
    ~CAuthorizeScene() override;

    bool Create(const char* resPath) override;
    void Update(float dt) override;
    void RenderBack() override;
    void RenderFront() override;
    void RenderLast() override;
    void Release() override;

    void BindMenuButtons();
    void RunPendingAction();
    // Shows the menu tool tip beside the mouse while it is over its button and no dialog
    // is open; hides it otherwise.
    void UpdateToolTip();
    // Advances the demo movie that Play started; when it has finished, the next one
    // follows, and after the last the menu buttons are unlocked.
    void UpdateMovie(float dt);
    // Escape: ends the demo movies at once and unlocks the menu; false when none plays.
    bool SkipMovie();
    // Releases the playing movie and plays `next` (null: none, the menu is unlocked).
    void EndMovie(CLayeredMovie* next);

    bool m_DifficultyPending = false;
    CBaseGui* m_OfferDialog = nullptr;
    std::vector<std::string> m_HistoryPages;
    CLayeredMovie* m_Movie = nullptr;
    bool m_MoviePlaying = false;
    int m_Phase = 2;          // 0 slide show, 1 first movie, 2 menu
    int m_PendingAction = -1; // what the blender's black event starts
    CToolTip* m_ToolTip = nullptr;       // "menu_tool_tip" of screen 1
    CBaseGui* m_ToolTipOwner = nullptr;  // the button it describes
};

// The twelve menu buttons of screen 1, in order.
extern const char* const MenuButtonNames[12];
// Enables (lock false) or disables every menu button that exists.
void LockMenuButtons(bool lock);
