// CLoopingStrip: one wide sprite (2048 pixels on a 1024-pixel screen) scrolled endlessly to
// the left at 30 pixels a second of engine timer 0. The sprites come from the resources the
// caller names (the main resources in the game).
#pragma once

#include <vector>

class CSprite;
class IEngineResources;

class CLoopingStrip
{
public:
    // A sprite of `resources`; unknown names and null arguments change nothing.
    void SetSpriteByName(IEngineResources* resources, const char* name);
    void SetDefaultSprite(IEngineResources* resources);
    void Update(float dt);
    void Render();

    std::vector<CSprite*> sprites;
    CSprite* sprite = nullptr;
    int paused = 0;
    float offset = 0.0f;
};
