// The program's design mouse over the test driver's engine, for a game that moves the pointer:
// a point the game sets is read back at once. The engine and screen layout before it come back
// when it goes.
#pragma once

#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "engine/engDesignMouse.h"

class ProgramMouse
{
public:
    explicit ProgramMouse(Engine& engine) : m_Before(g_Engine)
    {
        g_Engine = &engine;
        SetDesignMouseSource(&::GetDesignMousePos, &::SetDesignMousePos);
    }
    ~ProgramMouse()
    {
        SetDesignMouseSource(nullptr);
        g_Engine = m_Before;
        ResetScreenLayout();
    }
    ProgramMouse(const ProgramMouse&) = delete;
    ProgramMouse& operator=(const ProgramMouse&) = delete;

private:
    Engine* m_Before;
};
