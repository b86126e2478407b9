// The splash between two locations (scene type 4): a fade out of black, during whose Create
// the world-object registry frees the finished location's data and the current profile's game
// state is reset for the next location; its first Update asks for the hidden-object scene.
#pragma once

#include "media/CBlackBlender.h"
#include "scenes/CBaseScene.h"

class CNextLocationScene : public CBaseScene, public CBlackBlender
{
public:
    CNextLocationScene() = default;

    // Always true; the splash blender's "black" event is sent before it returns.
    bool Create(const char* resPath) override;
    void Update(float dt) override;
    void RenderBack() override;

    float m_Timer = 0.0f;
};
