// A scoped engine reference for the shell's routines that reach the engine only now and
// then (random numbers, the log): taken on construction, dropped on destruction.
#pragma once

#include "engine/Engine.h"

class ScopedEngine
{
public:
    ScopedEngine() : m_engine(AcquireEngine(ENGINE_VERSION)) {}
    ~ScopedEngine()
    {
        if (m_engine)
            m_engine->System_DropReference();
    }
    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;

    Engine* operator->() const { return m_engine; }
    Engine* get() const { return m_engine; }

private:
    Engine* m_engine;
};
