/*
 * Hangs elements on their parents in one pass over the list, where each new link is checked
 * against the chain above it.
 */
#include "games/framework/ElementParents.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "games/framework/CTemplateMiniGame.h"

#include <climits>

void LinkElementParents(CTemplateMiniGame& game)
{
    const char* name = game.Row() ? game.Row()->name : "CTemplateMiniGame";
    for (TSpriteStates& e : game.Elements())
    {
        // Cleared before the first way out, so that every element skipped below ends without a
        // parent.
        e.parentElement = nullptr;
        if (e.parent == INT_MAX)
            continue;
        TSpriteStates* parent = game.FindElementByMutex(e.parent);
        if (!parent)
        {
            EngineLog("%s game_n=%d: element %d names parent %d, which no element has as its mutex; it has no parent",
                      name, game.GetGameNumber(), e.id, e.parent);
            continue;
        }
        // A parent chain that comes back to the element would add its positions without end.
        bool loops = false;
        // With no links at the start and elements 0, 1 and 2 naming 1, 2 and 0, the first two are
        // linked; 2 then walks 0, 1, 2, meets itself and stays free. List order decides which one
        // does.
        for (const TSpriteStates* up = parent; up && !loops; up = up->parentElement)
            loops = up == &e;
        if (loops)
        {
            EngineLog("%s game_n=%d: element %d would be its own parent through %d; it has no parent", name,
                      game.GetGameNumber(), e.id, e.parent);
            continue;
        }
        e.parentElement = parent;
    }
}
