// While it lives, the particle effects are drawn inside a game's window alone: sparkles that
// fly off a board stop at the window's edge instead of crossing the scene beside it. The flow
// keeps one for each window game while it draws it.
#pragma once

#include "engine/engDesignToWindow.h"

class CBaseGame;
struct TGameWindow;

class TEffectsInWindow
{
public:
    explicit TEffectsInWindow(const TGameWindow& window);
    ~TEffectsInWindow();
    TEffectsInWindow(const TEffectsInWindow&) = delete;
    TEffectsInWindow& operator=(const TEffectsInWindow&) = delete;

    // The window's rectangle in window pixels (letterbox bars and all).
    static TWindowClip ClipOf(const TGameWindow& window);
    // The clip of the window being drawn while one of these lives (as the window shows while it
    // scales), else that of the game's own window.
    static TWindowClip ClipFor(const CBaseGame& game);

private:
    TWindowClip m_Clip;
    const TWindowClip* m_Outer;
};
