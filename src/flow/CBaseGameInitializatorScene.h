// The second base on the way to the hidden-object scene; today it adds nothing to the first.
#pragma once

#include "flow/CBaseInitializatorScene.h"

class CBaseGameInitializatorScene : public CBaseInitializatorScene
{
public:
    CBaseGameInitializatorScene() = default;

    bool Create(const char* resPath) override;
    void Release() override;
};
