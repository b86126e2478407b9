#include "media/CSpriteEffectCurveFly.h"

#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "media/ISpriteEffectHost.h"
#include "media/SpriteEffectParticles_internal.h"
#include "platform/SaturateCast.h"
#include "shell/CSceneCamera.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>

namespace Particles = SpriteEffectParticles;

namespace
{
constexpr float kPi = 3.14159265f;
constexpr float kFullTurn = 2.0f * kPi;

// Radians from straight up on the screen, turning toward the left: up 0, left pi/2.
float Heading(const engVector& movement)
{
    return GetAngleBetween(engVector(0.0f, -1.0f), movement);
}

uint32_t AlphaByte(float alpha)
{
    return static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f));
}

engVector ToScene(const engVector& screen)
{
    engVector scene;
    return g_SceneCamera.ScreenToScene(scene, screen);
}
} // namespace

CSpriteEffectCurveFly::CSpriteEffectCurveFly(CSprite* s, const engVector& start, const engVector& goal, float arcRadius,
                                             const char* trailParticle)
    : CSpriteEffect(s), position(start), target(ToScene(goal)), radius(arcRadius)
{
    ISpriteEffectHost& host = ISpriteEffectHost::Current();
    inventoryPanel = host.FindInventoryPanel();
    trailEmitter = Particles::Create(trailParticle);
    if (trailEmitter != -1)
        Particles::Start(trailEmitter);
    firstInventory = g_GameParams.first_inventory_kill && host.IsFirstInventoryPending();
    SetPhase(sprite ? kPhaseArc : kPhaseFinished);
}

CSpriteEffectCurveFly::~CSpriteEffectCurveFly()
{
    if (trailEmitter != -1)
        Particles::Release(trailEmitter);
}

void CSpriteEffectCurveFly::SetScale(float s)
{
    startScale = s;
    currentScale = s;
}

void CSpriteEffectCurveFly::SetTarget(const engVector& point)
{
    target = point;
    explicitTarget = true;
}

void CSpriteEffectCurveFly::SetSpeed(float newSpeed)
{
    speed = newSpeed;
}

void CSpriteEffectCurveFly::SetInventorySlot(int slotIndex, bool fade)
{
    slot = slotIndex;
    fadeOut = fade;
}

void CSpriteEffectCurveFly::SetPhase(int newPhase)
{
    phase = newPhase;
    ISpriteEffectHost& host = ISpriteEffectHost::Current();
    switch (phase)
    {
    case kPhaseArc:
    {
        const float half = sprite ? sprite->regionW / 2.0f : 0.0f;
        if (position.x + half < target.x - half)
        {
            reversed = false;
            arcCentre = engVector(position.x + radius, position.y);
            angle = kPi;
        }
        else
        {
            reversed = true;
            arcCentre = engVector(position.x - radius, position.y);
            angle = 0.0f;
        }
        exitHeading = Heading(target - position);
        arcTurned = 0.0f;
        break;
    }
    case kPhaseStraight:
    {
        speed *= 100.0f;
        const engVector way = target - position;
        totalDistance = way.Length();
        direction = totalDistance > 0.0f ? way / totalDistance : engVector();
        if (inventoryPanel)
        {
            scaling = true;
            const int w = sprite ? SaturateCast<int>(sprite->regionW) : 0;
            const int h = sprite ? SaturateCast<int>(sprite->regionH) : 0;
            const engVector slotSize = host.GetSlotSize(inventoryPanel);
            // A sprite without size keeps its scale.
            if (w > h && w > 0)
                targetScale = slotSize.x / static_cast<float>(w);
            else if (w <= h && h > 0)
                targetScale = slotSize.y / static_cast<float>(h);
            if (host.HasCurrentGame() && host.GameUsesBoardLayout())
                targetScale = 0.3f;
        }
        break;
    }
    case kPhaseIconFade:
        iconSprite = host.FindInventoryIcon(name);
        if (!iconSprite)
            SetPhase(kPhaseFinished);
        break;
    default:
        break;
    }
}

void CSpriteEffectCurveFly::Update(float dt)
{
    ISpriteEffectHost& host = ISpriteEffectHost::Current();
    if (ISpriteEffectTarget* panel = host.FindInventoryPanel(); panel && !explicitTarget && sprite)
    {
        const engVector slotSize = host.GetSlotSize(panel);
        float ax = 0.0f;
        float ay = 0.0f;
        sprite->GetAnchor(ax, ay);
        // The slot is a screen position; the flight moves in the scene.
        target = ToScene(host.GetSlotPosition(panel, slot, false) + slotSize / 2.0f) -
                 engVector(sprite->regionW / 2.0f - ax, sprite->regionH / 2.0f - ay);
    }

    if (trailEmitter != -1)
    {
        trailTime -= dt;
        if (trailTime <= 0.0f)
            Particles::Release(trailEmitter);
        else
            Particles::Advance(trailEmitter, dt);
    }

    switch (phase)
    {
    case kPhaseArc:
    {
        previousPosition = position;
        position = arcCentre + engVector(std::cos(angle), std::sin(angle)) * radius;
        const engVector movement = position - previousPosition;
        if (movement.x != 0.0f && movement.y != 0.0f)
        {
            const float heading = Heading(movement);
            if ((reversed && heading > exitHeading) || (!reversed && heading < exitHeading))
            {
                SetPhase(kPhaseStraight);
                return;
            }
        }
        const float step = speed * dt;
        angle += reversed ? -step : step;
        NormalizeAngle(&angle);
        // A goal almost straight above can lie beyond every heading the arc samples: one full
        // turn is the most the arc takes.
        arcTurned += std::fabs(step);
        if (arcTurned >= kFullTurn)
            SetPhase(kPhaseStraight);
        break;
    }
    case kPhaseStraight:
    {
        // A flight that starts on its goal has no progress to measure: it arrives at once.
        if (!(totalDistance > 0.0f))
            position = target;
        // The goal may move while the flight is under way (the panel scrolls, a slot shifts): the
        // flight turns toward where it is now and keeps at least its starting pace, so a goal that
        // moved farther off is still reached (a fixed heading and a pace falling with the distance
        // once flew past it, turned back and went away for ever, and the game waited on it).
        const engVector way = target - position;
        const float distance = way.Length();
        if (distance > 0.0f)
            direction = way / distance;
        const float left = totalDistance > 0.0f ? std::min(distance / totalDistance * 100.0f, 100.0f) : 0.0f;
        extraSpeed = (100.0f - left) * (2.5f * speed - speed) / 100.0f;
        position += direction * ((speed + extraSpeed) * dt);
        if (scaling)
            currentScale = startScale - (startScale - targetScale) * (100.0f - left) / 100.0f;
        if (fadeOut)
            alpha = left * 2.55f;
        bool arrivedX = (direction.x <= 0.0f && position.x <= target.x) || (direction.x > 0.0f && position.x >= target.x);
        bool arrivedY = (direction.y <= 0.0f && position.y <= target.y) || (direction.y > 0.0f && position.y >= target.y);
        // Without a direction (a goal that moved off a zero-length flight) nothing else would move it.
        if (direction.x == 0.0f && direction.y == 0.0f)
            arrivedX = arrivedY = true;
        if (arrivedX)
            position.x = target.x;
        if (arrivedY)
            position.y = target.y;
        if (arrivedX && arrivedY)
        {
            // The size and fade above follow the distance before this step; on the goal
            // nothing is left to go.
            if (scaling)
                currentScale = targetScale;
            if (fadeOut)
                alpha = 0.0f;
            SetPhase((fadeOut || slot == -1 || firstInventory) ? kPhaseFinished : kPhaseIconFade);
        }
        break;
    }
    case kPhaseIconFade:
        if (host.HasCurrentGame() && host.GameUsesBoardLayout())
            alpha = 0.0f;
        MoveValueToward(alpha, 0.0f, 450.0f);
        if (alpha <= 0.0f)
            SetPhase(kPhaseFinished);
        break;
    default:
        break;
    }
}

void CSpriteEffectCurveFly::Render(float, float, float, TEffectRenderState*, float, float)
{
    ISpriteEffectHost& host = ISpriteEffectHost::Current();
    if (!sprite || host.IsCutSceneMode())
        return;
    const uint32_t color = (AlphaByte(alpha) << 24) | (sprite->GetColor() & 0xFFFFFFu);
    if (trailEmitter != -1)
    {
        engVector point;
        g_SceneCamera.SceneToScreen(point, position + engVector(sprite->regionW / 2.0f, sprite->regionH / 2.0f));
        Particles::MoveTo(trailEmitter, point, true);
        Particles::Draw(trailEmitter, static_cast<int>(AlphaByte(alpha)), false);
    }
    engVector draw = position;
    const float s = currentScale;
    if (s != 1.0f)
    {
        const float w = static_cast<float>(SaturateCast<int>(sprite->regionW));
        const float h = static_cast<float>(SaturateCast<int>(sprite->regionH));
        float ax = 0.0f;
        float ay = 0.0f;
        sprite->GetAnchor(ax, ay);
        draw = engVector(position.x - ax + w / 2.0f - w * s / 2.0f + ax * s,
                         position.y - ay + h / 2.0f - h * s / 2.0f + ay * s);
    }
    DrawSpriteInScene(sprite, draw.x, draw.y, 0.0f, s, 0.0f, color);

    if (phase == kPhaseIconFade && iconSprite && host.HasCurrentGame() && !host.GameUsesBoardLayout() &&
        inventoryPanel)
    {
        const float iconAlpha = (255.0f - std::clamp(alpha, 0.0f, 255.0f)) * host.GetPanelAlpha(inventoryPanel) / 255.0f;
        const uint32_t iconColor = (AlphaByte(iconAlpha) << 24) | (iconSprite->GetColor() & 0xFFFFFFu);
        const engVector at = ToScene(host.GetSlotPosition(inventoryPanel, slot, true));
        DrawSpriteInScene(iconSprite, at.x, at.y, 0.0f, 1.0f, 0.0f, iconColor);
    }
}
