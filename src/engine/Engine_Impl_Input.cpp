// Input family of the engine: the per-frame event queue, key flags and mouse.
#include "engine/Engine_Impl.h"
#include "engine/EngineInputState.h"

void Engine_Impl::Input_GetMouseXY(float* x, float* y)
{
    if (x)
        *x = 0.0f;
    if (y)
        *y = 0.0f;
}

void Engine_Impl::Input_MoveMouse(float, float)
{
}

void Engine_Impl::Input_SetMouseScale(float)
{
}

int Engine_Impl::Input_GetWheel()
{
    return 0;
}

bool Engine_Impl::Input_MouseInWindow()
{
    return false;
}

bool Engine_Impl::Input_WasKeyPressed(int)
{
    return false;
}

bool Engine_Impl::Input_WasKeyReleased(int)
{
    return false;
}

bool Engine_Impl::Input_IsKeyHeld(int)
{
    return false;
}

const char* Engine_Impl::Input_KeyCodeName(int)
{
    return "?";
}

int Engine_Impl::Input_LastKey()
{
    return 0;
}

int Engine_Impl::Input_LastChar()
{
    return 0;
}

bool Engine_Impl::Input_PopEvent(TEngineInputEvent*)
{
    return false;
}

void Engine_Impl::Input_ClearKeyFlags()
{
}

void Engine_Impl::Input_SetEnabled(bool enabled)
{
    m_keyInputEnabled = enabled;
}

bool Engine_Impl::Input_IsEnabled()
{
    return m_keyInputEnabled;
}

void Engine_Impl::StartInput()
{
}

void Engine_Impl::ClearInputQueue()
{
}

void Engine_Impl::UpdateMouseOverWindow()
{
}

float Engine_Impl::MouseScale()
{
    return 1.0f;
}
