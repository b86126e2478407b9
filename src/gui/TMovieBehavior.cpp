/*
 * Turns a described step into its run-time form and rewinds its clocks and flags, so a built step
 * can be played again.
 */
#include "gui/TMovieBehavior.h"

#include "data/TAffineBehavior.h"
#include "data/TLayerMovie.h"

TMovieBehavior TMovieBehavior::Build(const TAffineBehavior& action, const TLayerMovie& layer)
{
    TMovieBehavior step;
    step.onTime = action.on_time;
    step.type = action.type;
    step.duration = action.coeff;
    step.targetPosition = action.move_position;
    // The fx and animation targets keep their created distance from the sprite: created at 100
    // with fx at 120, a move to 300 takes the fx to 320.
    step.targetFxPosition = action.move_position - layer.create_position + layer.create_fx_position;
    step.targetAnimPosition = action.move_position - layer.create_position + layer.create_anim_position;
    step.targetRotation = action.rotation;
    step.targetScale = action.scale;
    return step;
}

void TMovieBehavior::Reset()
{
    running = false;
    done = false;
    waitClock = 0.0f;
    elapsed = 0.0f;
}
