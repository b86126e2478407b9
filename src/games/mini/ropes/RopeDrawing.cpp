#include "games/mini/ropes/RopeDrawing.h"

#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"

#include <cmath>

void DrawRopes(const std::vector<TRopeSegment>& ropes, CSprite* plain, CSprite* crossing, const engVector& origin,
               uint32_t colour)
{
    if (!plain || !crossing)
        return;
    for (const TRopeSegment& rope : ropes)
    {
        CSprite* sprite = rope.crossing ? crossing : plain;
        const engVector along = rope.end - rope.start;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        const float width = sprite->GetRegionWidth();
        const float height = sprite->GetRegionHeight();
        const float x = sprite->regionX;
        const float y = sprite->regionY;
        sprite->SetRegion(x, y, length, height, true);
        DrawSpriteTinted(sprite, origin.x + rope.start.x, origin.y + rope.start.y, std::atan2(along.y, along.x), 1.0f, 1.0f,
                         colour);
        sprite->SetRegion(x, y, width, height, true);
    }
}
