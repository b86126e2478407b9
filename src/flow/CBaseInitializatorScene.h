// The first base of the scenes that lead to the hidden-object scene: after the scene's
// resource group is made it gives the global background the scene's default picture
// ("spt_back_default" over the tiled "GrayBG") when the background has none.
#pragma once

#include "scenes/CBaseScene.h"

class CSprite;

class CBaseInitializatorScene : public CBaseScene
{
public:
    CBaseInitializatorScene() = default;

    bool Create(const char* resPath) override;
    // The base's release; the background first forgets the default picture set by Create,
    // which goes with the scene's resource group.
    void Release() override;

    // The picture Create gave the background; null when it gave none.
    CSprite* m_DefaultBackground = nullptr;
};

// Clears the global background's main picture and tile when the picture is `sprite` (about
// to be freed with its resource group); nothing for null.
void ForgetBackgroundSprite(CSprite* sprite);
