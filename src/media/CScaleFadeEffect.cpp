/*
 * Takes a sprite through growing, bouncing and then either a flight to a target or a fade in
 * place. Update steps the state machine with its size, alpha and rotation, while Render moves the
 * flight itself, keeps its position in x and y, and sets the finished state on arrival. Both
 * change alpha and state, so the pace depends on one call of each per frame; extra Render calls
 * would speed up the flight. Outside the flight Render stores the caller's position, and the
 * flight starts from there.
 */
#include "media/CScaleFadeEffect.h"

#include "data/StaticText.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "media/ISpriteEffectHost.h"
#include "media/SpriteEffectParticles_internal.h"
#include "shell/CSceneCamera.h"
#include "shell/TextRoutines.h"

#include <algorithm>

namespace Particles = SpriteEffectParticles;

namespace
{
// Rotations move in hundredths of a radian: the step helper snaps within one unit of its goal.
bool TurnToward(float& radians, float goal, float radiansPerSecond)
{
    // A goal of 1.83 radians becomes 183, so the snap covers 0.01 radian instead of a whole one.
    float hundredths = radians * 100.0f;
    const bool moving = MoveValueTowardWithStep(hundredths, goal * 100.0f, radiansPerSecond * 100.0f);
    radians = hundredths / 100.0f;
    return moving;
}

uint32_t AlphaByte(float alpha)
{
    // The clamp must come before the cast, since converting a negative float to unsigned is
    // undefined. Fractions are cut: 127.5 gives 127.
    return static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f));
}
} // namespace

CScaleFadeEffect::CScaleFadeEffect() = default;

CScaleFadeEffect::CScaleFadeEffect(CSprite* s, float scaleFactor, float rate, const char* particleName,
                                   const void* owner, const engVector* targetPoint, float dipPoints,
                                   float startAlpha, float emitterOffsetX, float emitterOffsetY, bool sceneCoords,
                                   float maxPixels, float flyRate, bool compact)
    : CSpriteEffect(s), inScene(sceneCoords), targetPercent(scaleFactor * 100.0f), speed(rate),
      flySpeed(flyRate), dip(dipPoints), alpha(startAlpha), emitterOffset(emitterOffsetX, emitterOffsetY),
      maxSize(maxPixels), compactFlight(compact)
{
    if (targetPoint)
        target = *targetPoint;
    // The owner only decides whether a trail is made; it is not stored.
    if (particleName && owner)
    {
        trailEmitter = Particles::Create(particleName);
        Particles::Start(trailEmitter);
    }
    // Render takes the RGB part from the sprite, so a tint left from earlier use would show in the
    // effect.
    if (sprite)
        sprite->SetVertexColor(0xFFFFFFFFu);
}

void CScaleFadeEffect::Update(float dt)
{
    if (!sprite)
    {
        state = kFinishedState;
        return;
    }
    const float r = speed / 10.0f;
    // A vanish lowers alpha itself and would be pulled back up here; a compact flight leaves alpha
    // to Render.
    if (state != kCompactFlying && state != kVanish)
        MoveValueTowardWithStep(alpha, 255.0f, 300.0f);
    switch (state)
    {
    case kGrow:
        if (!MoveValueTowardWithStep(currentPercent, targetPercent, speed / 3.0f))
        {
            state = kDip;
            // At exactly 100 percent there is no bounce, as a zero pulse lets the first dip step
            // leave at once.
            pulse = targetPercent == 100.0f ? 0.0f : 1.7f;
        }
        break;
    case kFlying:
        MoveValueTowardWithStep(currentPercent, targetPercent, r);
        break;
    case kCompactFlying:
    {
        const float larger = std::max(sprite->regionW, sprite->regionH);
        // With maxSize 50 and a larger side of 200 the goal is 25 percent. Smaller sprites go to
        // 100, and the zero check avoids a division by zero.
        const float goal = (larger > 0.0f && maxSize < larger) ? maxSize / larger * 100.0f : 100.0f;
        TurnToward(rotation, 1.83f, 1.5f);
        MoveValueTowardWithStep(currentPercent, goal, 3.0f * r);
        break;
    }
    case kDip:
        if (!MoveValueTowardWithStep(currentPercent, targetPercent - dip, r))
            state = kBounce;
        MoveValueTowardWithStep(pulse, 0.0f, 1.0f);
        // Tested after the step above, so it overrides a switch to kBounce. A pulse that runs out
        // during kBounce has no effect until the next dip step.
        if (pulse == 0.0f)
            state = vanish ? kVanish : (compactFlight ? kToCompact : kFlying);
        break;
    case kBounce:
        if (!MoveValueTowardWithStep(currentPercent, targetPercent, r))
            state = kDip;
        MoveValueTowardWithStep(pulse, 0.0f, 1.0f);
        break;
    case kToCompact:
        state = kCompactFlying;
        break;
    case kVanish:
        if (!MoveValueTowardWithStep(alpha, 0.0f, 400.0f))
            state = kFinishedState;
        MoveValueTowardWithStep(currentPercent, 75.0f, speed / 4.5f);
        MoveValueTowardWithStep(rotation, 1.72f, 0.5f);
        break;
    default:
        break;
    }
    Particles::Advance(trailEmitter, dt);
    if (state == kFinishedState)
    {
        // An arrival sets 3 seconds, which count down only while Update is still called. A vanish
        // does not set linger, so at its default of 0 the trail goes in the same call.
        linger -= dt;
        if (linger <= 0.0f && trailEmitter != -1)
            Particles::Destroy(trailEmitter);
    }
}

void CScaleFadeEffect::Render(float callerX, float callerY, float callerRotation, TEffectRenderState* out, float,
                              float)
{
    if (!sprite)
        return;
    const float angle = callerRotation + rotation;
    const float s = currentPercent / 100.0f;
    const float w = sprite->regionW;
    const float h = sprite->regionH;

    engVector goal = target;
    engVector centre;
    // Asked anew on each call, so a moving control is followed; if the lookup fails, the fixed
    // target stands.
    if (targetControl && ISpriteEffectHost::Current().GetControlCentre(targetControl, centre))
        goal = centre;
    // The input is a copy because the result is written into the same variable.
    g_SceneCamera.ScreenToScene(goal, engVector(goal));

    engVector position(x, y);
    if (state != kFlying && state != kCompactFlying)
    {
        position = engVector(callerX, callerY);
    }
    else
    {
        // The position is the full-size sprite's top-left corner, so half the size is taken off to
        // bring its centre onto the goal.
        if (compactFlight)
            goal -= engVector(w / 2.0f, h / 2.0f);
        const float distance = (goal - position).Length();
        // Fades over the last 200 units: at distance 100 alpha is 127.5. This replaces the value
        // Update has just set.
        if (distance < 200.0f)
            alpha = distance / 200.0f * 100.0f * 2.55f;
        if (!MovePointToward(position, goal, flySpeed))
        {
            currentPercent /= 100.0f;
            linger = 3.0f;
            state = kFinishedState;
            Particles::Interrupt(trailEmitter);
        }
    }
    x = position.x;
    y = position.y;
    // Only the trail is still drawn in this state, so this fades it out.
    if (state == kFinishedState)
        MoveValueTowardWithStep(alpha, 0.0f, 500.0f);
    color = (AlphaByte(alpha) << 24) | (sprite->GetColor() & 0xFFFFFFu);

    // Shrinks about the centre: width 100 at 50 percent moves the corner by 25.
    engVector draw = position + engVector((1.0f - s) * w / 2.0f, (1.0f - s) * h / 2.0f);
    const engVector topLeft = draw;
    if (trailEmitter != -1)
    {
        engVector point = topLeft + engVector(s * w / 2.0f, s * h / 2.0f);
        // The emitter is placed in screen coordinates, and emitterOffset is added after this
        // mapping, so it does not depend on the camera.
        if (inScene)
            g_SceneCamera.SceneToScreen(point, engVector(point));
        Particles::MoveTo(trailEmitter, point + emitterOffset, true);
        Particles::Draw(trailEmitter, static_cast<int>(AlphaByte(alpha)), false);
    }

    if (state != kFinishedState)
    {
        float anchorX = 0.0f;
        float anchorY = 0.0f;
        sprite->GetAnchor(anchorX, anchorY);
        const bool centred = anchorX == 0.0f && anchorY == 0.0f;
        // A sprite anchored at its corner would rotate about that corner. The anchor moves to the
        // middle for this draw, and the draw point moves by half the scaled size to match.
        if (centred)
        {
            sprite->SetAnchor(w / 2.0f, h / 2.0f);
            draw += engVector(s * w / 2.0f, s * h / 2.0f);
        }
        if (inScene)
            DrawSpriteInScene(sprite, draw.x, draw.y, angle, s, s, color);
        else
            DrawSpriteTinted(sprite, draw.x, draw.y, angle, s, s, color);

        float ax = 0.0f;
        float ay = 0.0f;
        sprite->GetAnchor(ax, ay);
        engVector origin;
        // Turns the sprite's top-left corner about the draw point, so the texts stay fixed to the
        // rotated sprite.
        RotatePointAround(&origin, draw - engVector(ax * s, ay * s), draw, -angle);
        float textScale = s;
        float textAngle = angle;
        if (text)
            text->Render(&origin, &textScale, &textAngle, nullptr);
        for (StaticText* each : texts)
            if (each)
                each->Render(&origin, &textScale, &textAngle, nullptr);
        // Put back only after the texts, whose origin is worked out from the temporary anchor.
        if (centred)
            sprite->SetAnchor(0.0f, 0.0f);

        if (secondEmitter != -1)
        {
            // The scaled sprite's corner plus the scaled offset: width 100 at 50 percent gives 50
            // - 25 = 25 from callerX, before the offset.
            const engVector point = engVector(callerX, callerY) + engVector(w / 2.0f, h / 2.0f) -
                                    engVector(s * w / 2.0f, s * h / 2.0f) + secondOffset * s;
            Particles::MoveTo(secondEmitter, point, false);
            Particles::SetScale(secondEmitter, s);
            Particles::Draw(secondEmitter, static_cast<int>(AlphaByte(alpha)), true);
        }
    }
    if (out)
    {
        out->x = draw.x;
        out->y = draw.y;
        out->rotation = angle;
    }
}

void CScaleFadeEffect::Stop()
{
    Particles::Destroy(trailEmitter);
}
