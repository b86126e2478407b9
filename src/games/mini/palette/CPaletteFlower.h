// CPaletteFlower (game type 44): a flower of petals painted layer by layer with the palette's
// paints, on the repeat-the-sequence buttons. Every element is a petal; its "mutex" is its
// layer, from 0 up without gaps. A petal lights, and so takes a press, only while the palette
// ("main_palette" of the play screen, IPaintingPalette) holds its "brush" and "paint". The
// current layer's petals are the sequence: after its first painted petal the others follow in
// list order; a petal out of that order becomes the new first, the layer's others unpainted.
// Petals of earlier layers show painted (finished), of later ones pressed, neither playing. A
// layer complete starts "user_particle2" and opens the next; the game is won when the next
// layer has no petals. A full-length wrong attempt flashes and shows the sequence again, as the
// buttons do (none with "type_no_demo"). A press on a petal of the layer that the selection does
// not light shows the petal's "dialog" hint. Saved as the painted layers' record: the current
// layer's painted petals (element indices) and the layer. Game thread only.
#pragma once

#include "games/mini/sequence/CPressButtonsGame.h"

class CPaletteFlower : public CPressButtonsGame
{
public:
    CPaletteFlower();

    // The buttons' load, then the first layer.
    bool LoadDescription(const char* path) override;
    // The buttons' start again, the first layer.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsSolved() override { return m_Solved; }
    void KeepState(TStateKeeper& keep) override;
    // "palette": the layer, the solved flag and the palette's words for the layer's selection.
    void DeclareReport(TReportSheet& sheet) override;

    // The current layer's petals become the sequence, in list order, all but `skip` (-1 none);
    // earlier layers' petals finished, later ones' pressed; the skipped one keeps its mode.
    void BuildLevel(int skip);

    int m_Level = 0;

protected:
    bool TakesPart(int index) const override;
    // The palette holds the petal's brush and paint.
    bool Hovers(const TSpriteStates& element) override;
    void CountPress(int index) override;

private:
    // The mode a petal painted now shows: finished up to the current layer, else pressed.
    int PaintedMode(const TSpriteStates& element) const;
    bool m_PaletteMissing = false; // logged once a load
};
