// The GUI's numbers that the whole tree uses: the top-level screens of the GUI manager and
// the control events (EVENT_KIND_CONTROL, the sending control as the source) that many
// controls send or that callers subscribe to. Events of one control class stand in its own
// header: the edit field's 11-15 (CEditField.h), the status check's 17-19 (CStatusCheck.h),
// the list box's 5, 11, 16, 20-22 (CBaseListBox.h) and the inventory row's 23
// (hud/inventory/CMultiElement.h). Game events are the shell's (shell/GameEvents.h).
#pragma once

// The top-level screens by index, each loaded from its layout file (GuiLayoutPaths).
enum : int
{
    GUI_SCREEN_LEVEL_MODE = 0, // the level-mode scene
    GUI_SCREEN_MENU = 1,       // the main menu
    GUI_SCREEN_PLAY = 2,       // hidden-object play, its HUD and its dialogs
    GUI_SCREEN_SPLASH = 3,
    GUI_SCREEN_INTRO = 4,      // the intro movie of the main menu
    GUI_SCREEN_BLANK = 5,      // no layout: nothing is shown
    GUI_SCREEN_COUNT = 6,
};

// Control events.
enum : int
{
    GUI_EVENT_PRESSED = 0,                // a button went down under the cursor
    GUI_EVENT_CLICKED = 1,                // a button, check box, selectable background or list row
    GUI_EVENT_SPRITE_CLICKED = 2,         // a background: released over its sprite
    GUI_EVENT_MASK_CLICKED = 3,           // a background: released over its sprite and its mask
    GUI_EVENT_HOVERED = 4,                // a button or check box: the cursor came over it
    GUI_EVENT_DIALOG_OPENED = 7,          // a dialog started opening
    GUI_EVENT_CLOSED_WITH_RESULT = 8,     // a dialog closed with a non-zero result (OK, yes)
    GUI_EVENT_CLOSED_WITHOUT_RESULT = 9,  // a dialog closed with result 0 (cancel, no)
    GUI_EVENT_CLOSED = 10,                // a dialog closed, after event 8 or 9
    GUI_EVENT_SLIDE_HOME_ARRIVED = 24,    // a sliding control is back at its home position
    GUI_EVENT_SLIDE_SHOWN_ARRIVED = 25,   // a sliding control reached its shown position
    GUI_EVENT_HUD_LOCKED = 26,            // the game-flow controller (the source) locked the HUD
    GUI_EVENT_HUD_UNLOCKED = 27,          // and unlocked it
};
