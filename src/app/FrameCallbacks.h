// The six functions the engine's frame loop calls: the frame and render passes, focus
// lost and gained, device lost and restored; with the keyboard handling that belongs to
// no screen (Alt+Enter, Escape, the cheat keys), the save-game thumbnail, screenshots,
// the dimming behind dialogs, the letterbox bars and the mouse cursor.
#pragma once

bool OnFrame();
bool OnRender();
bool OnFocusLost();
bool OnFocusGained();
bool OnDeviceLost();
bool OnGraphicsRestored();

// The letterbox bars and the cursor over a loading frame (the render pass while the scene
// loads, and the hidden-object scene's own loading frames).
void RenderLoadingFrameOverlay();

void PollCheatKeys();
bool PollGuiKeyboard();
bool HasClosableDialog();
void CloseClosableDialog();

// One dialog that Escape closes. Screen -1 is the current screen; the flag tested is
// the dialog's visible or enabled flag.
enum class DialogFlag { Visible, Enabled };
struct TClosableDialog
{
    const char* name;
    int hasScreen;
    DialogFlag hasFlag;
    int hasOrder;
    int closeScreen;
    DialogFlag closeFlag;
    int closeOrder;
    int closeResult;
};
constexpr int CLOSABLE_DIALOG_COUNT = 24;
extern const TClosableDialog ClosableDialogs[CLOSABLE_DIALOG_COUNT];
