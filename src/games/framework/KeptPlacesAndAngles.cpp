/*
 * Keeps each element's position and angle through one callback, whose order of calls is the order
 * of values in the save.
 */
#include "games/framework/KeptPlacesAndAngles.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TStateKeeper.h"

void KeepPlacesAndAngles(TStateKeeper& keep, CTemplateMiniGame& game)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *game.ElementAt(index);
        run.Point(e.position, "position");
        run.Float(e.angle, "angle");
        run.Constant(0.0);
    });
}
