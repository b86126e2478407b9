// Input state of the engine: the event queue of the current frame, the mouse
// position and scale, the per-frame key flags, last key, character and wheel.
// Owned by the input family (Engine_Impl_Input.cpp).
#pragma once

struct EngineInputState
{
};
