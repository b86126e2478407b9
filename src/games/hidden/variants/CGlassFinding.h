// CGlassFinding: the glass game (game type 9). Each update draws the scene into the render
// target "LupaEmulation"; over the game's picture the cursor is hidden and a "width" x "height"
// window of the target, placed by "dx", "dy", is drawn around the mouse under the glass sprite
// (the parameter "glass") at alpha 100. Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

class CSprite;
struct TRenderTargetInfo;

class CGlassFinding : public CFindObject
{
public:
    CGlassFinding();
    ~CGlassFinding() override;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    bool IsHiddenObjectGame() const override { return false; }

    // The window of the target and the glass at the design mouse (mx, my).
    void RenderGlass(float mx, float my);

    static constexpr int kGlassAlpha = 100;

    CSprite* m_Glass = nullptr; // not owned
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_Dx = 0.0f;
    float m_Dy = 0.0f;
    TRenderTargetInfo* m_Target = nullptr; // owned by the render-target list
    bool m_RenderingTarget = false;
};
