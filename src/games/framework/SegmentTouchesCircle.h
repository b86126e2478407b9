// Whether a segment comes closer to a point than a radius: some point of the segment from p0 to
// p1 lies strictly within the circle (a segment exactly `radius` away does not touch it).
#pragma once

#include "engine/engVector.h"

bool SegmentTouchesCircle(const engVector& p0, const engVector& p1, const engVector& centre, float radius);
