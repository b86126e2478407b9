// Hover of a template element for games that run their own input: the mouse entering a
// normal element (mode 0) turns it "over" (1), leaving an over element turns it normal again,
// each change starting the cross-fade (the old mode kept as prevMode, alpha from 0). Modes 2
// and up (pressed, finished, latched, error and game modes) are spared: hover never touches
// them. A change waits until the element's last fade has finished.
// Games whose looks go by state index instead (1 normal, 2 under the mouse, 3 and up chosen
// by the game) light and dim through the state helpers below.
#pragma once

class CTemplateMiniGame;
struct TSpriteStates;

// True when the element's mode changed.
bool UpdateElementHover(TSpriteStates& element, bool over);
// Starts a change of mode: prevMode = mode, mode = the new one, alpha = 0.
void ChangeElementMode(TSpriteStates& element, int mode);

// The element under the mouse (null: none), below state 2, goes to state 2.
void LightElementUnderMouse(CTemplateMiniGame& game, TSpriteStates* under);
// The element hovered before, when it is not the one under the mouse and below state 3, goes
// back to state 1.
void DimElementLeft(CTemplateMiniGame& game, TSpriteStates* hovered, TSpriteStates* under);
