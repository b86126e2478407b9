// Text painted into pictures with FreeType (the title of the menu background).
#pragma once

#include "Raster.h"

#include <string>

// Draws a UTF-8 line centred on cx with its baseline at y; an outline of the given width is
// painted first when outlineWidth > 0. False when the font cannot be opened.
bool PaintText(Canvas& canvas, const std::string& fontFile, int pixelSize, const std::string& utf8, float cx, float baseline,
               Rgba fill, Rgba outline, int outlineWidth);
