#include "games/TObjectMove.h"

#include "engine/engDrawHelpers.h"

#include <cmath>

TObjectMove::TObjectMove(const std::string& objectName, const engVector& from, const engVector& to, CSprite* picture)
    : name(objectName), start(from), target(to), current(from), sprite(picture)
{
}

void TObjectMove::Step(float dt)
{
    if (done)
        return;
    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = speed * 333.0f * (dt > 0.0f ? dt : 0.0f);
    if (distance < 1.0f || step >= distance)
    {
        Finish();
        return;
    }
    current.x += dx / distance * step;
    current.y += dy / distance * step;
}

void TObjectMove::Render()
{
    if (sprite)
        DrawSpriteTinted(sprite, current.x, current.y, 0.0f, scale, 0.0f);
}

void TObjectMove::Finish()
{
    current = target;
    done = true;
}
