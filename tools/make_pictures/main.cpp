// make_pictures OUT: paints every demo picture into OUT/Data/Textures/.
#include "../common/ContentIo.h"
#include "Pictures.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const auto dir = content::OutputRoot(argc, argv) / "Data" / "Textures";
    struct Job { const char* file; Canvas (*paint)(); int quant; };
    // The opaque background is a JPEG (the first picture the game shows decodes fast);
    // the rest keep their alpha in PNG.
    const Job jobs[] = {{"menu_back.jpg", PaintMenuBackground, 1}, {"back_tile.png", PaintBackTile, 1},
                        {"cursors.png", PaintCursors, 1},          {"objects.png", PaintObjects, 1},
                        {"particle.png", PaintParticle, 1},        {"button_normal.png", [] { return PaintButton(0); }, 1},
                        {"button_hover.png", [] { return PaintButton(1); }, 1},
                        {"button_press.png", [] { return PaintButton(2); }, 1},
                        {"button_disabled.png", [] { return PaintButton(3); }, 1},
                        {"sparkle.png", PaintSparkleStrip, 1},
                        {"dialog_panel.png", PaintDialogPanel, 1},
                        {"button_small_normal.png", [] { return PaintSmallButton(0); }, 1},
                        {"button_small_hover.png", [] { return PaintSmallButton(1); }, 1},
                        {"button_small_press.png", [] { return PaintSmallButton(2); }, 1},
                        {"button_small_disabled.png", [] { return PaintSmallButton(3); }, 1},
                        {"popup_frame.png", PaintPopupFrame, 1},
                        {"tooltip_up.png", [] { return PaintToolTipPart(0); }, 1},
                        {"tooltip_middle.png", [] { return PaintToolTipPart(1); }, 1},
                        {"tooltip_down.png", [] { return PaintToolTipPart(2); }, 1},
                        {"lantern.png", PaintLanternStrip, 1}};
    for (const Job& j : jobs) {
        Canvas c = j.paint();
        const std::filesystem::path file = dir / j.file;
        const std::vector<uint8_t> rgba = c.ToBytes(j.quant);
        const bool ok = file.extension() == ".jpg" ? content::WriteJpeg(file, c.Width(), c.Height(), rgba, 90)
                                                   : content::WritePng(file, c.Width(), c.Height(), rgba);
        if (!ok)
            return 1;
    }
    return 0;
}
