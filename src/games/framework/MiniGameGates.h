// The gates every mini-game passes in its update: the modal freeze (no input and no rule while
// the GUI manager's modal stack holds a dialog), the hint button set at the very end of the
// update (0 when solved, else 4), and the letterbox clip of a game's field on the window.
#pragma once

#include "engine/engDesignToWindow.h"
#include "games/hidden/hints/HintButton.h"

// A modal dialog is open: the game's input and rule stand still this frame.
bool IsMiniGameFrozen();
// Sets the hint button after everything else of the update: 0 (normal) once solved, else 4
// (disabled). Call it last, also on frames that the freeze cut short. Inline: every frame asks it.
inline void SetHintButtonLast(bool solved)
{
    SetHintButtonState(solved ? 0 : 4);
}
// The design rectangle of a game's field on the window, letterbox bars and all, for clipping:
// the mapping the design pointer undoes, on the engine's window as it is. A window game is
// drawn on that same window, so a mini window showing changes nothing (the game parameters'
// window size is the start's, not the full screen's or a resized window's).
TWindowClip MiniGameLetterboxClip(float x, float y, float width, float height);
// Clips the engine's drawing to that rectangle; ResetClipToWindow ends it.
void ClipToMiniGameField(float x, float y, float width, float height);
