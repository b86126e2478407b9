#include "media/CCursorWake.h"

#include "shell/CEventDispatcher.h"
#include "engine/engDesignMouse.h"
#include "media/CParticleManager.h"

#include <cmath>

TCursorWakeState g_CursorWakeState;

namespace
{
constexpr int kFocusGainedEvent = 9;
constexpr float kMinMove = 30.0f;
constexpr size_t kMaxSegments = 20;

void OnFocusGained(uintptr_t, void*)
{
    g_CursorWakeState.lastX = 9999.0f;
    g_CursorWakeState.lastY = 9999.0f;
}
} // namespace

void CCursorWake::Start()
{
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, kFocusGainedEvent, EVENT_ANY_SOURCE, &g_CursorWakeState,
                                OnFocusGained, false);
}

void CCursorWake::Render() {}

void UpdateCursorWake(float)
{
    float x = 0.0f;
    float y = 0.0f;
    GetDesignMouse(&x, &y);
    TCursorWakeState& state = g_CursorWakeState;
    if (state.lastX == 9999.0f && state.lastY == 9999.0f)
    {
        state.lastX = x;
        state.lastY = y;
        state.path.clear();
        return;
    }
    float dx = x - state.lastX;
    float dy = y - state.lastY;
    if (std::sqrt(dx * dx + dy * dy) <= kMinMove)
        return;
    if (state.path.empty())
        state.path.push_back(engVector(state.lastX, state.lastY));
    state.path.push_back(engVector(x, y));
    while (state.path.size() > kMaxSegments + 1)
        state.path.pop_front();
    state.lastX = x;
    state.lastY = y;
    for (int handle : state.emitters)
        if (g_ParticleManager.IsEmitterActive(handle))
            g_ParticleManager.SetEmitterPosition(handle, engVector(x, y), true);
}
