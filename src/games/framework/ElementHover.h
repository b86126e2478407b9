// Hover of a template element for games that run their own input: the mouse entering a
// normal element (mode 0) turns it "over" (1), leaving an over element turns it normal again,
// each change starting the cross-fade (the old mode kept as prevMode, alpha from 0). Modes 2
// and up (pressed, finished, latched, error and game modes) are spared: hover never touches
// them. A change waits until the element's last fade has finished.
#pragma once

struct TSpriteStates;

// True when the element's mode changed.
bool UpdateElementHover(TSpriteStates& element, bool over);
// Starts a change of mode: prevMode = mode, mode = the new one, alpha = 0.
void ChangeElementMode(TSpriteStates& element, int mode);
