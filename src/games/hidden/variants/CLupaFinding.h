// CLupaFinding: the magnifier game (game type 8). Each update draws the scene into the render
// target "LupaEmulation"; over the game's picture the cursor is hidden and the target is drawn
// around the mouse, magnified "scale" times inside a "width" x "height" window placed by "dx",
// "dy", under the magnifier sprite "spt_lupa". Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

class CSprite;
struct TRenderTargetInfo;

class CLupaFinding : public CFindObject
{
public:
    CLupaFinding();
    ~CLupaFinding() override;

    bool Init() override;
    int Update(float dt) override;
    void RenderEffects() override;
    bool IsHiddenObjectGame() const override { return true; }

    // The target's texture rectangle and the drawing of the magnified window at the design
    // mouse (mx, my); a "scale" of 0 or less counts as 1.
    void RenderMagnified(float mx, float my);

    CSprite* m_Lupa = nullptr; // not owned
    float m_Radius = 0.0f;
    float m_LupaScale = 1.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_Dx = 0.0f;
    float m_Dy = 0.0f;
    TRenderTargetInfo* m_Target = nullptr; // owned by the render-target list
    bool m_RenderingTarget = false;
};
