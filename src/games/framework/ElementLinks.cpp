/*
 * Prepares elements after a load by linking each to its parent and setting its starting angle.
 * Linking takes two passes, one to clear and one to connect.
 */
#include "games/framework/ElementLinks.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"

#include <climits>

namespace
{
// Only this value means no parent; 0 and negative numbers are looked up like any other.
constexpr int kNoParent = INT_MAX;
} // namespace

void LinkParentsByMutex(CTemplateMiniGame& game)
{
    // Cleared in a pass of its own, so that the loop check below walks only links made by this
    // call.
    for (TSpriteStates& e : game.Elements())
        e.parentElement = nullptr;
    for (TSpriteStates& e : game.Elements())
    {
        if (e.parent == kNoParent)
            continue;
        TSpriteStates* parent = game.FindElementByMutex(e.parent);
        if (!parent)
        {
            EngineLog("%s game_n=%d: element %d names parent %d, which no element has as its mutex; it has no parent",
                      game.GameName(), game.GetGameNumber(), e.id, e.parent);
            continue;
        }
        // A parent chain that comes back to the element would add its positions without end.
        bool loops = false;
        // The links made so far hold no loop, so the walk ends at null or at the element itself.
        // If elements 0 and 1 name each other, 0 is placed on 1, then 1 walks from 0 to itself and
        // gets no parent.
        for (const TSpriteStates* up = parent; up && !loops; up = up->parentElement)
            loops = up == &e;
        if (loops)
        {
            EngineLog("%s game_n=%d: element %d would be its own parent through %d; it has no parent", game.GameName(),
                      game.GetGameNumber(), e.id, e.parent);
            continue;
        }
        e.parentElement = parent;
    }
}

float FirstAngleOf(const TSpriteStates& element)
{
    return DegreesToRadians(static_cast<float>(element.first_angle));
}

void TurnToFirstAngles(CTemplateMiniGame& game)
{
    for (TSpriteStates& e : game.Elements())
        e.angle = FirstAngleOf(e);
}
