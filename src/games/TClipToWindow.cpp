/*
 * Ties the engine's clip rectangle to a scope: construction sets it, destruction resets it.
 */
#include "games/TClipToWindow.h"

#include "engine/EngineRef.h"
#include "engine/engDesignToWindow.h"
#include "games/TEffectsInWindow.h"

TClipToWindow::TClipToWindow(const CBaseGame& game)
{
    EngineRef engine;
    // Without an engine no clip is set.
    if (!engine)
        return;
    const TWindowClip clip = TEffectsInWindow::ClipFor(game);
    engine->Gfx_SetClipRect(clip.x, clip.y, clip.width, clip.height);
}

TClipToWindow::~TClipToWindow()
{
    ResetClipToWindow();
}
