/*
 * Runs a fade to black and back as a small state machine: 1 darkens, 2 clears, 3 reports the end
 * and 0 rests. Start picks the entry state, Update moves alpha and sends the events, and Render
 * draws the current alpha.
 */
#include "media/CBlackBlender.h"

#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/ScreenBlack.h"
#include "engine/engMotion.h"
#include "shell/GameEvents.h"

#include <cstdint>

bool CBlackBlender::Init()
{
    if (!g_MainResources)
        return false;
    alpha = 0.0f;
    return true;
}

void CBlackBlender::Start(bool fromBlack, bool silent, bool keepAlpha, const float* newSpeed)
{
    speed = newSpeed ? *newSpeed : 300.0f;
    // Drops the black event still owed by an interrupted fade.
    blackPending = false;
    if (fromBlack)
    {
        if (!keepAlpha)
            alpha = 255.0f;
        blenderState = 2;
        if (!silent)
            g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_BLACK, reinterpret_cast<uintptr_t>(this));
    }
    else
    {
        blenderState = 1;
    }
}

void CBlackBlender::Update()
{
    switch (blenderState)
    {
    case 1:
        if (!MoveValueTowardWithStep(alpha, 255.0f, speed))
        {
            blenderState = 2;
            // The event waits for the next Update, so full black can be drawn before listeners
            // react.
            blackPending = true;
        }
        break;
    case 2:
        if (blackPending)
        {
            blackPending = false;
            g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_BLACK, reinterpret_cast<uintptr_t>(this));
        }
        if (!MoveValueTowardWithStep(alpha, 0.0f, speed))
            blenderState = 3;
        break;
    case 3:
        // The state is set before sending, so a listener may call Start without its new state
        // being overwritten.
        blenderState = 0;
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_FADE_FINISHED, reinterpret_cast<uintptr_t>(this));
        break;
    default:
        break;
    }
}

void CBlackBlender::Reset()
{
    alpha = 0.0f;
    blenderState = 0;
    blackPending = false;
}

void CBlackBlender::Render()
{
    DrawScreenBlack(alpha);
}
