// What the painting games tell the tests of the painter's palette: its phase, whether the brush
// carries paint, and where a press reaches the brush and the paint a game paints with.
#pragma once

#include <functional>

class TReportSheet;

// phase (the palette's, -1 without one), loaded (1 while the brush carries paint), chosen (1
// while the palette's selection is that brush and paint), dipped (1 while that brush is in hand
// with that paint on it), brush_x, brush_y, paint_x, paint_y (where a press reaches the owned
// brush and paint of those numbers, -1 where none shows).
void DeclarePaletteWords(TReportSheet& sheet, std::function<int()> brush, std::function<int()> paint);
