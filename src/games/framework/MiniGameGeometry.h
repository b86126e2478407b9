// Geometry of the games' beams and shots.
#pragma once

#include "engine/engVector.h"

// True when some point of the segment from p0 to p1 lies closer than the radius to the centre
// (a point exactly the radius away does not touch). A segment of no length is its point. The
// laser's beam against its targets, and the ball game's line of fire against its balls
// (SegmentHitsCircle), use this one test.
bool SegmentTouchesCircle(const engVector& p0, const engVector& p1, const engVector& centre, float radius);
