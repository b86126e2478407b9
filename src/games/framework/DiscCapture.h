// The pieces a disc holds: the elements whose "position" lies strictly closer to the disc's
// centre than its capture radius, of the "mutex" range the game names (scenery, "mutex" 0,
// never), the disc itself left out, in list order. The disc games turn what their disc
// captures, add up the values it holds and move its pieces one place on; each names its own
// range and radius (a disc's "min_length", or one radius for every rotor).
#pragma once

#include "engine/engVector.h"

#include <climits>
#include <vector>

struct TSpriteStates;

struct TDiscCapture
{
    // Field units, as the elements' "position".
    engVector centre;
    // What lies at the radius or beyond is not held; a radius of 0 or less (or NaN) holds none.
    float radius = 0.0f;
    // "mutex" within [lowMutex, highMutex]; the default takes every numbered element.
    int lowMutex = INT_MIN;
    int highMutex = INT_MAX;
    // The disc's own index in the element list, never captured; -1 for none.
    int disc = -1;
};

// The element (at `index` of the list) is one the disc holds.
bool IsHeldByDisc(const TSpriteStates& element, int index, const TDiscCapture& disc);
// The indices of the elements the disc holds, in list order.
std::vector<int> CapturePiecesAroundDisc(const std::vector<TSpriteStates>& elements, const TDiscCapture& disc);
// The place at `angle` (radians from +x, clockwise on the screen) and `radius` about a disc's
// centre: where a piece it carries stands.
engVector PointAroundDisc(const engVector& centre, float angle, float radius);
// A disc's turn toward its target by the frame's step (radians a second), the engine's way:
// the shorter way round, ending exactly on the target once within 0.01; false once there. An
// angle or target that is no number ends at once; a speed of 0 or less never arrives (the
// games take a sound one first).
bool TurnDiscAngleToward(float& angle, float target, float speed, float dt);
// The "need_state" values of those elements added up (saturating); an index outside the list
// adds nothing.
int SumOfHeldValues(const std::vector<TSpriteStates>& elements, const std::vector<int>& held);
