// The curved flight of a found object into the inventory: the sprite swings up on a circular
// arc, turning toward its goal, leaves the arc when its heading points at the goal and flies
// straight, accelerating and shrinking to the inventory's slot size, with a particle trail; it
// then ends, or cross-fades into the item's inventory icon at its slot. Positions are in scene
// coordinates. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "media/CSpriteEffect.h"

class ISpriteEffectTarget;

class CSpriteEffectCurveFly : public CSpriteEffect
{
public:
    enum : int
    {
        kPhaseFinished = 0,
        kPhaseArc = 1,
        kPhaseStraight = 2,
        kPhaseIconFade = 3,
    };

    // target: a screen point (mapped to the scene); radius of the arc in pixels; the trail is made
    // from the particle kind when it names one. Without a sprite the flight is finished at once.
    CSpriteEffectCurveFly(CSprite* sprite, const engVector& start, const engVector& target, float radius,
                          const char* trailParticle);
    CSpriteEffectCurveFly(const CSpriteEffectCurveFly&) = delete;
    CSpriteEffectCurveFly& operator=(const CSpriteEffectCurveFly&) = delete;
    // Hands the trail to the particle layer, which lets its particles end.
    ~CSpriteEffectCurveFly() override;

    void Update(float dt) override;
    // Draws at the flight's own position; every argument is ignored.
    void Render(float x, float y, float rotation, TEffectRenderState* out, float scale, float alpha) override;
    bool IsFinished() const override { return phase == kPhaseFinished; }

    // Start and current scale.
    virtual void SetScale(float scale);
    // The flight ends at this scene point; the inventory slot no longer moves the goal.
    virtual void SetTarget(const engVector& point);
    // Radians per second on the arc (pixels per second / 100 in the straight flight).
    virtual void SetSpeed(float speed);
    // The slot the flight ends in; fadeOut: the sprite fades with the distance left and no icon
    // cross-fade follows.
    virtual void SetInventorySlot(int slot, bool fadeOut);
    virtual void SetPhase(int phase);

    engVector position;
    engVector target;
    float radius = 0.0f;
    float speed = 5.0f;
    float extraSpeed = 0.0f;
    int phase = kPhaseArc;
    bool fadeOut = false;
    int slot = -1;
    float alpha = 255.0f;
    int trailEmitter = -1;
    float trailTime = 3.0f;
    CSprite* iconSprite = nullptr;        // not owned
    ISpriteEffectTarget* inventoryPanel = nullptr; // found at construction; not owned
    bool reversed = false;                // the arc swings up and to the left
    engVector arcCentre;
    float angle = 0.0f;                   // the position's angle on the arc
    engVector previousPosition;
    float exitHeading = 0.0f;             // radians from straight up, turning left
    engVector direction;                  // unit vector of the straight flight
    bool firstInventory = false;          // the starting inventory is still to be cleared
    bool scaling = false;
    float startScale = 1.0f;
    float currentScale = 1.0f;
    float targetScale = 1.0f;
    float totalDistance = 0.0f;
    bool explicitTarget = false;          // SetTarget was called
    float arcTurned = 0.0f;               // radians swept on the arc so far
};
