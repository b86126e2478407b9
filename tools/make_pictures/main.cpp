// make_pictures OUT: paints every demo picture into OUT/Data/Textures/.
#include "../common/ContentIo.h"
#include "Pictures.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const auto dir = content::OutputRoot(argc, argv) / "Data" / "Textures";
    struct Job { const char* file; Canvas (*paint)(); int quant; };
    // The background is quantised to 4 levels a channel: invisible on a painted picture,
    // and it keeps the file small.
    const Job jobs[] = {{"menu_back.png", PaintMenuBackground, 4}, {"back_tile.png", PaintBackTile, 1},
                        {"cursors.png", PaintCursors, 1},          {"objects.png", PaintObjects, 1},
                        {"particle.png", PaintParticle, 1},        {"button_normal.png", [] { return PaintButton(0); }, 1},
                        {"button_hover.png", [] { return PaintButton(1); }, 1},
                        {"button_press.png", [] { return PaintButton(2); }, 1},
                        {"button_disabled.png", [] { return PaintButton(3); }, 1},
                        {"sparkle.png", PaintSparkleStrip, 1}};
    for (const Job& j : jobs) {
        Canvas c = j.paint();
        if (!content::WritePng(dir / j.file, c.Width(), c.Height(), c.ToBytes(j.quant)))
            return 1;
    }
    return 0;
}
