/*
 * Hands the listed ropes one by one to the shared sprite helper, shifting both ends by the origin
 * and choosing the picture by the crossing flag.
 */
#include "games/mini/ropes/RopeDrawing.h"

#include "engine/engDrawHelpers.h"

void DrawRopes(const std::vector<TRopeSegment>& ropes, CSprite* plain, CSprite* crossing, const engVector& origin,
               uint32_t colour)
{
    if (!plain || !crossing)
        return;
    for (const TRopeSegment& rope : ropes)
        DrawSpriteAlongSegment(rope.crossing ? crossing : plain, origin.x + rope.start.x, origin.y + rope.start.y,
                               origin.x + rope.end.x, origin.y + rope.end.y, colour);
}
