// A scoped engine reference for the services above the engine: taken where a service
// needs the engine for one operation and dropped at the end of the scope, so that no
// long-lived service keeps the engine alive past shut-down.
#pragma once

#include "engine/Engine.h"

struct EngineRef
{
    EngineRef() : engine(AcquireEngine(ENGINE_VERSION)) {}
    ~EngineRef()
    {
        if (engine)
            engine->System_DropReference();
    }
    EngineRef(const EngineRef&) = delete;
    EngineRef& operator=(const EngineRef&) = delete;

    Engine* operator->() const { return engine; }
    explicit operator bool() const { return engine != nullptr; }

    Engine* engine;
};
