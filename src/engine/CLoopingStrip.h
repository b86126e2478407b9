// CLoopingStrip: one wide sprite (2048 pixels on a 1024-pixel screen) scrolled endlessly to
// the left at 30 pixels a second of engine timer 0. The sprites come from the main resources.
#pragma once

#include <vector>

class CSprite;

class CLoopingStrip
{
public:
    // A sprite of the main resource manager; unknown names change nothing.
    void SetSpriteByName(const char* name);
    void SetDefaultSprite();
    void Update(float dt);
    void Render();

    std::vector<CSprite*> sprites;
    CSprite* sprite = nullptr;
    int paused = 0;
    float offset = 0.0f;
};
