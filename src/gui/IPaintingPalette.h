// The painter's palette as the painting games see it: the control "main_palette" of the play
// screen, whose class lies above the games, answers through this interface (CXPalette). The
// player takes a brush, dips it into a paint and paints with it; a game reads the phase, the
// brush's picture and grab, the selection and the cursor the palette asks for, and says whether
// the carried brush may be drawn. Game thread only.
#pragma once

#include "engine/engVector.h"

class CSprite;

class IPaintingPalette
{
public:
    enum EPhase : int
    {
        kIdle = 0,
        kBrushTaken = 1,
        kBrushPainted = 2,
        kBrushSetDown = 3,
    };

    virtual ~IPaintingPalette() = default;
    virtual int PalettePhase() const = 0;
    // The brush carries a paint.
    virtual bool BrushCarriesPaint() const = 0;
    // The taken brush's picture (its big one, else its small one); null without a brush.
    virtual CSprite* BrushPicture() const = 0;
    // The pointer's offset into the brush's picture.
    virtual engVector BrushGrab() const = 0;
    // The cursor index the palette asks for (0: none).
    virtual int AskedCursor() const = 0;
    // False: the carried brush is not drawn (it lies over something the game will not paint).
    virtual void SetMayPaint(bool may) = 0;
    // The brush's and the paint's numbers; false, `out` unchanged, unless both are set.
    virtual bool GetSelection(int out[2]) const = 0;
    // The brush put back and its paint dropped (a restored game starts with an empty hand).
    virtual void DropBrush() = 0;
    // Where a press reaches the owned brush (or paint) of that number now, on the design
    // screen (the middle of its picture); false when none shows.
    virtual bool ItemPoint(bool paint, int type, engVector* at) = 0;
};

// The play screen's "main_palette" when it is a painting palette; null otherwise.
IPaintingPalette* FindPaintingPalette();
