// The three sizes of the screen (window, design, back buffer), the view transform that
// maps the design screen onto the back buffer with its letterbox bars, and the mouse in
// design coordinates. The pure computations are separate from the engine calls so that
// their numbers can be checked without a window.
#pragma once

#include <cstdint>

extern int32_t g_ScreenWidth;
extern int32_t g_ScreenHeight;
extern float g_ScreenWidthFloat;
extern float g_ViewScaleX, g_ViewScaleY;
extern float g_ViewOffsetX, g_ViewOffsetY;
extern float g_LetterboxBar1[4]; // x1, y1, x2, y2 in design coordinates
extern float g_LetterboxBar2[4];

struct TFullScreenLayout
{
    float scaleX = 0.0f, scaleY = 0.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    float bar1[4] = {};
    float bar2[4] = {};
};

// The window size for the design size on a desktop: the design size when it fits, else
// shrunk in steps of 50 pixels, keeping the aspect ratio, until it leaves room for the
// frame (8 pixels) and the title and task bars (70 pixels).
void FitWindowSize(float designWidth, float designHeight, int desktopWidth, int desktopHeight, int* width, int* height);
// Full-screen transform of a W x H design screen on a D x E desktop.
TFullScreenLayout ComputeFullScreenLayout(float designW, float designH, int desktopW, int desktopH, bool wideScreen);
// Screen pixels to design units: scaled and bar-shifted when letterboxed (`fullScreen`),
// divided by the window scale otherwise.
void ScreenToDesignPoint(float* x, float* y, bool fullScreen, const TFullScreenLayout& layout, float windowScale);
void DesignToScreenPoint(float* x, float* y, bool fullScreen, const TFullScreenLayout& layout, float windowScale);

// The engine-facing operations.
void FitWindowToDesktop(int* width, int* height);
// The engine's screen size for the current mode: the desktop's in full screen with a profile,
// else the window size of the game parameters.
void ApplyScreenSize();
// The view transform and the letterbox bars for the window's size as the engine has it now.
void UpdateScreenLayout();
// UpdateScreenLayout when the window's size changed since the last layout (once a frame).
void FollowWindowSize();
void GetDesignResolution(int* width, int* height);
// The mouse in design units: the point SetDesignMousePos set, until the engine's mouse moves
// from where it was then (a real move takes over again).
void GetDesignMousePos(float* x, float* y);
// Puts the pointer at a design point, for the mouse read and the drawn cursor alike, whether
// or not the system warps its pointer there (it is asked to); no move of the player. Leaves
// the window point in x and y.
void SetDesignMousePos(float* x, float* y);
// A design point in the window's pixels, as SetDesignMousePos would move the mouse there.
void DesignToWindowPoint(float* x, float* y);
void DrawBlackRect(float x1, float y1, float x2, float y2);

// Back to the values before the first layout (tests).
void ResetScreenLayout();
