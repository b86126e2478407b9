// The letterbox mapping of the design screen onto the window: the scale and centring offset the
// engine uses for the design resolution, and design rectangles mapped to window pixels for
// clipping. Pure computations, plus the one call that clips the engine's drawing.
#pragma once

// The design screen the game's layouts are made for; the game parameters name it again
// (DesignWidth, DesignHeight).
constexpr float DESIGN_SCREEN_WIDTH = 1024.0f;
constexpr float DESIGN_SCREEN_HEIGHT = 768.0f;

struct TDesignToWindow
{
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

struct TWindowClip
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A W x H window showing a w x h design screen. A window taller than wide fits the width and
// centres vertically; otherwise the height fits and the width is the design width at that
// scale, or the whole window with wideScreen, centred (squeezed to the window when wider).
// A design size of 0 gives the identity.
TDesignToWindow DesignToWindowTransform(float windowW, float windowH, float designW, float designH, bool wideScreen);
// The design rectangle in window pixels: each scaled corner truncated, then the truncated
// offset added; the size scaled and truncated.
TWindowClip DesignRectToWindow(const TDesignToWindow& transform, float x, float y, float width, float height);
// DesignRectToWindow in the engine's current window; the rectangle as it is without an engine.
TWindowClip DesignRectToCurrentWindow(float x, float y, float width, float height, float designW, float designH,
                                      bool wideScreen);
// Clips the engine's drawing to the design rectangle in the current window; nothing without
// an engine or with a design size of 0.
void ClipToDesignRect(float x, float y, float width, float height, float designW, float designH, bool wideScreen);
// Drawing back to the whole window.
void ResetClipToWindow();
