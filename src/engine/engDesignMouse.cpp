#include "engine/engDesignMouse.h"

#include "engine/EngineKeys.h"
#include "engine/Engine_Impl.h"

namespace {

DesignMouseSource s_source = nullptr;
DesignMouseSource s_mover = nullptr;

} // namespace

void SetDesignMouseSource(DesignMouseSource source, DesignMouseSource mover)
{
    s_source = source;
    s_mover = mover;
}

void GetDesignMouse(float* x, float* y)
{
    if (!x || !y)
        return;
    if (s_source) {
        s_source(x, y);
        return;
    }
    *x = *y = 0.0f;
    if (g_EngineImpl)
        g_EngineImpl->Input_GetMouseXY(x, y);
}

engVector GetDesignMousePos()
{
    engVector mouse;
    GetDesignMouse(&mouse.x, &mouse.y);
    return mouse;
}

void MoveDesignMouse(float x, float y)
{
    if (s_mover) {
        s_mover(&x, &y);
        return;
    }
    if (g_EngineImpl)
        g_EngineImpl->Input_MoveMouse(x, y);
}

bool IsLeftMouseButtonHeld()
{
    return g_EngineImpl && g_EngineImpl->Input_IsKeyHeld(VK_LBUTTON);
}

bool WasLeftMouseButtonPressed()
{
    return g_EngineImpl && g_EngineImpl->Input_WasKeyPressed(VK_LBUTTON);
}
