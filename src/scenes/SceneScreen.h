// What the scenes know of the program's screen: the view transform that maps the design
// screen onto the back buffer (window scale, or the full-screen letterbox scales and offsets).
// The program installs the source; until then the screen is a window at scale 1.
#pragma once

struct TScreenTransform
{
    bool windowed = true;
    float windowScale = 1.0f; // window width over design width (windowed)
    float scaleX = 1.0f;      // letterbox scales and offsets (full screen)
    float scaleY = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// Fills the current transform.
using ScreenTransformSourceFn = void (*)(TScreenTransform* out);
// Null restores the default (windowed, scale 1).
void SetScreenTransformSource(ScreenTransformSourceFn source);
TScreenTransform CurrentScreenTransform();
