// Hover of a template element for games that run their own input: the mouse entering a
// normal element (mode 0) turns it "over" (1), leaving an over element turns it normal again,
// each change starting the cross-fade (the old mode kept as prevMode, alpha from 0). Modes 2
// and up (pressed, finished, latched, error and game modes) are spared: hover never touches
// them. A change waits until the element's last fade has finished.
// Games whose looks by mode (the row's looks ByMode) take a press run the pressed look below.
// Games whose looks go by state index instead (1 normal, 2 under the mouse, 3 and up chosen
// by the game) light and dim through the state helpers below.
#pragma once

#include "engine/engVector.h"

#include <optional>

class CTemplateMiniGame;
struct TMiniInput;
struct TSpriteStates;

// True when the element's mode changed.
bool UpdateElementHover(TSpriteStates& element, bool over);
// Starts a change of mode: prevMode = mode, mode = the new one, alpha = 0.
void ChangeElementMode(TSpriteStates& element, int mode);

// Every element's fade goes on by the description's "states_interpolation_speed" (0 or less:
// 1000) per second; a fade that ends (within 1 of 255) sets prevMode to the element's frame.
void AdvanceElementFades(CTemplateMiniGame& game, float dt);
// Whether the pointer lies on the element's hit picture (its mask, else its look at its frame)
// placed at the field origin plus its position; none for an element without a hit picture,
// which takes no pointer and keeps its look.
std::optional<bool> PointerOnElement(const CTemplateMiniGame& game, const TSpriteStates& element, const engVector& mouse);

// One frame of a pressable element's looks by mode, 0 normal, 1 over, 2 pressed (other modes
// are left alone). A change waits until the last has faded in, but for the press: normal turns
// over with the pointer `over` it when it `hovers`; over turns normal once the pointer left, or
// pressed at once on a click on it; a pressed element's press time ("pressTimer") runs by dt.
struct TPressLook
{
    bool over = false;
    bool hovers = true;
    bool click = false;
    // The button is down: a pressed element stays pressed.
    bool held = false;
};
// True when the press ends on this frame (its time out, its fade in, the button not held): the
// element is still pressed, and the caller sets its next mode.
bool StepPressLook(TSpriteStates& element, const TPressLook& look, float dt);
// The fades, then every element's pressed look by the frame's input, from the last element to
// the first: each hovers, the held button keeps a press, and an ended press shows over or normal
// by the pointer.
void StepPressLooks(CTemplateMiniGame& game, const TMiniInput& input, float dt);

// The element under the mouse (null: none), below state 2, goes to state 2.
void LightElementUnderMouse(CTemplateMiniGame& game, TSpriteStates* under);
// The element hovered before, when it is not the one under the mouse and below state 3, goes
// back to state 1.
void DimElementLeft(CTemplateMiniGame& game, TSpriteStates* hovered, TSpriteStates* under);
