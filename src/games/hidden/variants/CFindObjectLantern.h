// CFindObjectLantern: the scene game (game type 6) played in the dark: a lantern sprite follows
// the mouse, drawn large with the alpha of "finding_with_lantern_alpha", and the HUD background
// is drawn over it. Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

#include "engine/engVector.h"

class CSprite;
class CWorldObject;

class CFindObjectLantern : public CFindObject
{
public:
    CFindObjectLantern();
    ~CFindObjectLantern() override;

    bool Init() override;
    int Update(float dt) override;
    void RenderEffects() override;
    void SaveReturnState(TSaveSubLocation&) override {}
    // The lantern heads for the object (600 units a second in UpdateLantern).
    void OnLanternObject(CWorldObject* object) override;
    // True while the lantern has no target.
    bool IsLanternOff() override;
    int GetLanternAlpha() override { return m_HintAlpha; }

    // Moves the lantern toward its target; the target is dropped once reached.
    void UpdateLantern(float dt);

    static constexpr float kLanternScale = 16.0f;
    static constexpr float kLanternSpeed = 600.0f;

    CSprite* m_Lantern = nullptr; // not owned
    engVector m_LanternPos{512.0f, 384.0f};
    engVector m_LanternTarget;
    bool m_HasTarget = false;
    int m_HintAlpha = 0;
};
