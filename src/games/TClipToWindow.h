// While it lives, everything the engine draws is clipped to a game's window (as the window
// being drawn shows it, see TEffectsInWindow::ClipFor); then drawing goes back to the whole
// window. For a game whose pictures run beyond its window by their nature (a shade over
// everything but a light, a movie larger than the window).
#pragma once

class CBaseGame;

class TClipToWindow
{
public:
    explicit TClipToWindow(const CBaseGame& game);
    ~TClipToWindow();
    TClipToWindow(const TClipToWindow&) = delete;
    TClipToWindow& operator=(const TClipToWindow&) = delete;
};
