// Cuts a straight textured quad to the part of the target that can show it. A quad that
// reaches past the target's edges draws the same pixels when it is cut there, its texture
// coordinates with it; and a software rasteriser copies an opaque quad of one texel per pixel
// that lies within the target at the speed of memory, while one that reaches past it is
// shaded pixel by pixel (a scene's background, wider than the screen, cost a third of a core
// at rest). No state.
#pragma once

#include "engine/Engine.h"

// `v` are the quad's corners; `toClip` is the row-vector matrix from its points to the device's clip space (the
// view times the projection); the target is -1..1 there on both axes. Only a quad whose
// corners run (left, top), (right, top), (right, bottom), (left, bottom), either way round on
// each axis, with its texture coordinates changing along the same edges, one colour and one
// depth, under a matrix that only scales and moves, is cut; any other quad, and one that lies
// wholly within the target or wholly outside it, is kept as it is. True when it was cut.
bool CutQuadToTarget(TEngineVertex v[4], const float toClip[16]);
