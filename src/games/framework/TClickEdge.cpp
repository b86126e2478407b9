/*
 * Feeds Update the engine's left button, with both flags false without an engine.
 */
#include "games/framework/TClickEdge.h"

#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"

bool TClickEdge::UpdateFromLeftButton()
{
    EngineRef engine;
    return Update(engine && engine->Input_IsKeyHeld(VK_LBUTTON), engine && engine->Input_WasKeyPressed(VK_LBUTTON));
}
