// The pictures of the harbour's two find-variant scenes: the differences game behind the crate
// (two copies of one picture that differ in four places, the differences and the found sign)
// and the magnifier game behind the spyglass (a beach of pebbles, the starfish hidden on it and
// the magnifier's frame). The layouts repeat in Data/Maps/Harbour/Variants.res.
#pragma once

#include "../make_pictures/Raster.h"

constexpr int kVariantCell = 96;   // one difference or the sign
constexpr int kLupaFrameCell = 256; // the magnifier's frame, its window 200 x 200 in the middle
constexpr int kStarfishCell = 32;

Canvas PaintDiffBack();    // 1024 x 768: the picture at (24, 40) and at (536, 40), each 464 x 560
Canvas PaintDiffObjects(); // 480 x 96: flag, sun, jumping fish, buoy, then the red found ring
Canvas PaintLupaBack();    // 1024 x 768 beach of pebbles
Canvas PaintLupaObjects(); // 288 x 256: the frame (256 x 256), then the starfish (32 x 32)
