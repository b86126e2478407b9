// Input state of the engine: the event queue of the current frame, the mouse
// position and scale, the per-frame key flags, last key, character and wheel.
// Owned by the input family (Engine_Impl_Input.cpp); the window family feeds it
// through EngineQueueInputEvent.
#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <deque>

class Engine_Impl;

// Bits of the per-frame key flags.
constexpr uint8_t ENGINE_KEY_PRESSED = 1;
constexpr uint8_t ENGINE_KEY_RELEASED = 2;

struct EngineInputState
{
    int32_t lastKey = 0;
    int32_t lastChar = 0;
    int32_t wheel = 0;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    float mouseScale = 1.0f;
    bool mouseOverWindow = false;
    bool mouseCaptured = false;
    uint8_t keyFlags[256] = {};
    std::deque<TEngineInputEvent> queue;  // appended at the back, taken from the front
};

// Position argument of key events: the event takes the engine's mouse position.
constexpr int ENGINE_INPUT_NO_POSITION = -1;

// Builds and queues one input event (type INPUT_*) from the window's message:
// nothing while the engine is not active. `x`, `y` are client pixels (clamped
// to the screen) or ENGINE_INPUT_NO_POSITION; for wheel events `key` is the
// number of notches; `character` is what a key typed (key events only).
void EngineQueueInputEvent(Engine_Impl& engine, int type, int key, int scanCode, int flags, int x, int y,
                           uint32_t character);

// A character typed without a key of its own (an input method): it becomes the
// frame's last character. Nothing while the engine is not active.
void EngineInputTypedCharacter(Engine_Impl& engine, uint32_t character);
