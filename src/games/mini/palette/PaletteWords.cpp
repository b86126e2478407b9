/*
 * Adds the palette's state to a test report as a row of named numbers. Each word is a small
 * function that looks the palette up when it is called, so a palette that appears or goes later is
 * still reported rightly, and a missing one gives -1 or 0.
 */
#include "games/mini/palette/PaletteWords.h"

#include "engine/engVector.h"
#include "games/framework/TReportSheet.h"
#include "gui/IPaintingPalette.h"

#include <cmath>

namespace
{
// Where a press reaches the palette's brush (or paint) of that number now, one coordinate
// rounded; -1 for none.
long PalettePoint(bool paint, int type, bool vertical)
{
    IPaintingPalette* palette = FindPaintingPalette();
    engVector at;
    // The point is read only after ItemPoint has succeeded; otherwise the answer is -1.
    if (!palette || !palette->ItemPoint(paint, type, &at))
        return -1;
    return std::lround(vertical ? at.y : at.x);
}

bool Chosen(int brush, int paint)
{
    IPaintingPalette* palette = FindPaintingPalette();
    int selection[2] = {0, 0};
    return palette && palette->GetSelection(selection) && selection[0] == brush && selection[1] == paint;
}
} // namespace

void DeclarePaletteWords(TReportSheet& sheet, std::function<int()> brush, std::function<int()> paint)
{
    // The functions hold their own copies of brush and paint, because the parameters end with this
    // call. With the right brush and paint selected but the phase not yet kBrushPainted, chosen is
    // 1 and dipped is 0.
    sheet
        .Int("phase",
             [] {
                 IPaintingPalette* palette = FindPaintingPalette();
                 return palette ? long{palette->PalettePhase()} : -1L;
             })
        .Int("loaded",
             [] {
                 IPaintingPalette* palette = FindPaintingPalette();
                 return palette && palette->BrushCarriesPaint() ? 1L : 0L;
             })
        .Int("chosen", [brush, paint] { return Chosen(brush(), paint()) ? 1L : 0L; })
        .Int("dipped",
             [brush, paint] {
                 IPaintingPalette* palette = FindPaintingPalette();
                 return palette && palette->PalettePhase() == IPaintingPalette::kBrushPainted && Chosen(brush(), paint()) ? 1L
                                                                                                                  : 0L;
             })
        .Int("brush_x", [brush] { return PalettePoint(false, brush(), false); })
        .Int("brush_y", [brush] { return PalettePoint(false, brush(), true); })
        .Int("paint_x", [paint] { return PalettePoint(true, paint(), false); })
        .Int("paint_y", [paint] { return PalettePoint(true, paint(), true); });
}
