/*
 * Scrolls one wide picture to the left and fills the gap behind it with a second copy; nothing is
 * drawn until a sprite has been found by name.
 */
#include "engine/CLoopingStrip.h"

#include "engine/IEngineResources.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"

void CLoopingStrip::SetSpriteByName(IEngineResources* resources, const char* name)
{
    if (!resources || !name)
        return;
    if (CSprite* found = resources->ObtainSprite(name)) {
        sprite = found;
        sprites.push_back(found);
    }
}

void CLoopingStrip::SetDefaultSprite(IEngineResources* resources)
{
    SetSpriteByName(resources, "spt_back_a7");
}

void CLoopingStrip::Update(float)
{
    if (paused)
        return;
    if (!MoveValueTowardWithStep(offset, -2048.0f, 30.0f))
        offset = 0.0f;
}

void CLoopingStrip::Render()
{
    if (!sprite)
        return;
    DrawSpriteTinted(sprite, offset, 0.0f, 0.0f, 1.0f, 0.0f);
    // At offset -1500 a 2048-pixel picture ends at x = 548, so the copy starts there (-1500 +
    // 2048).
    if (offset > -2048.0f && offset < -1024.0f)
        DrawSpriteTinted(sprite, offset + 2048.0f, 0.0f, 0.0f, 1.0f, 0.0f);
}
