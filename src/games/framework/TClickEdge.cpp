#include "games/framework/TClickEdge.h"

#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"

bool TClickEdge::Update(bool held, bool pressedThisFrame)
{
    bool click = false;
    switch (m_Edge)
    {
    case EClickEdge::Press:
        click = pressedThisFrame;
        break;
    case EClickEdge::Release:
        click = !held && m_WasHeld && !m_HeldOver;
        break;
    case EClickEdge::NewFromHeld:
        click = held && !m_WasHeld;
        break;
    case EClickEdge::Held:
        click = held && !m_HeldOver;
        break;
    }
    m_WasHeld = held;
    if (!held)
        m_HeldOver = false;
    return click;
}

bool TClickEdge::UpdateFromLeftButton()
{
    EngineRef engine;
    return Update(engine && engine->Input_IsKeyHeld(VK_LBUTTON), engine && engine->Input_WasKeyPressed(VK_LBUTTON));
}
