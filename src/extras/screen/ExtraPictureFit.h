// Where the extras screens put a picture: a sprite fitted to a frame (centred, one scale for
// both sides) or stretched to it, and the frame's clip rectangle in window pixels. Pure
// computations on design units, plus the calls that place a picture control and clip to it.
#pragma once

#include "engine/engDesignToWindow.h"

class CAnimObject;
class CSprite;

// A frame in design units: its top-left and size.
struct TExtraFrame
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The sprite's top-left and its scale.
struct TExtraFit
{
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};

// The sprite (sw x sh) scaled to the frame's shorter side and centred in it; a sprite or frame
// side of 0 or less gives scale 1 at the frame's corner.
TExtraFit FitSpriteToFrame(const TExtraFrame& frame, float spriteW, float spriteH);
// The frame in window pixels for a W x H window showing the W0 x H0 design screen.
TWindowClip ExtraFrameToWindow(const TExtraFrame& frame, float windowW, float windowH, float designW, float designH,
                               bool wideScreen);

// Puts the sprite into the picture, fitted (FitSpriteToFrame) or stretched to the frame; the
// sprite's own scale factors carry the scale. Nothing for a null picture or sprite.
void PlaceFitted(CAnimObject* picture, CSprite* sprite, const TExtraFrame& frame);
void PlaceStretched(CAnimObject* picture, CSprite* sprite, const TExtraFrame& frame);

// Clips the engine's drawing to the frame in the current window with the current profile's
// wide-screen setting; nothing without a profile or an engine.
void ClipToExtraFrame(const TExtraFrame& frame);
