// EngineRef: a scoped reference to the shared engine for code above the engine core. It is
// taken where one operation needs the engine and dropped at the end of the scope, so that no
// long-lived service keeps the engine alive past shut-down. Taking one while no engine exists
// makes the engine (AcquireEngine), and dropping the last reference destroys it.
#pragma once

#include "engine/Engine.h"

class EngineRef
{
public:
    EngineRef() : m_engine(AcquireEngine(ENGINE_VERSION)) {}
    ~EngineRef()
    {
        if (m_engine)
            m_engine->System_DropReference();
    }
    EngineRef(const EngineRef&) = delete;
    EngineRef& operator=(const EngineRef&) = delete;

    // Null only when the engine's interface version does not match.
    Engine* operator->() const { return m_engine; }
    Engine* get() const { return m_engine; }
    explicit operator bool() const { return m_engine != nullptr; }

private:
    Engine* m_engine;
};

// One line in the engine's log, through a scoped reference; nothing without an engine.
void EngineLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
