// The pictures of the harbour's two find-variant scenes: the differences game behind the crate
// (two copies of one picture that differ in four places, the differences and the found sign)
// and the magnifier game behind the spyglass (a beach of pebbles, the starfish hidden on it and
// the magnifier's frame). The layouts repeat in Data/Maps/Harbour/Variants.res.
#pragma once

#include "../make_pictures/Raster.h"

constexpr int kVariantCell = 96;   // one difference or the sign
constexpr int kLupaFrameCell = 256; // the magnifier's frame, its window 200 x 200 in the middle
constexpr int kStarfishCell = 32;

// The two pictures of the differences back stand right of the HUD's column of buttons down the
// screen's left edge; Data/Maps/Harbour/harbour_diff.xml gives each its field, both pictures at
// the same place inside their fields.
constexpr int kDiffLeftPicture = 200;
constexpr int kDiffRightPicture = 616;
constexpr int kDiffPictureTop = 64;
constexpr int kDiffPictureWidth = 384;
constexpr int kDiffPictureHeight = 464;

Canvas PaintDiffBack();    // 1024 x 768: the two pictures of the bay, kDiffPictureWidth x kDiffPictureHeight
Canvas PaintDiffObjects(); // 480 x 96: flag, sun, jumping fish, buoy, then the red found ring
Canvas PaintLupaBack();    // 1024 x 768 beach of pebbles
Canvas PaintLupaObjects(); // 288 x 256: the frame (256 x 256), then the starfish (32 x 32)
