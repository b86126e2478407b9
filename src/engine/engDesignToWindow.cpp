#include "engine/engDesignToWindow.h"

#include "engine/EngineRef.h"

TDesignToWindow DesignToWindowTransform(float windowW, float windowH, float designW, float designH, bool wideScreen)
{
    TDesignToWindow t;
    if (designW <= 0.0f || designH <= 0.0f)
        return t;
    if (windowW < windowH)
    {
        t.scaleX = t.scaleY = windowW / designW;
        t.offsetY = (windowH - designH * windowW / designW) / 2.0f;
        return t;
    }
    t.scaleY = windowH / designH;
    const float scaledW = wideScreen ? windowW : designW * windowH / designH;
    if (windowW >= scaledW)
    {
        t.scaleX = scaledW / designW;
        t.offsetX = (windowW - scaledW) / 2.0f;
    }
    else
    {
        t.scaleX = windowW / designW;
        t.offsetX = (windowW - designW * t.scaleX) / 2.0f;
    }
    return t;
}

TWindowClip DesignRectToWindow(const TDesignToWindow& t, float x, float y, float width, float height)
{
    TWindowClip clip;
    clip.x = static_cast<int>(x * t.scaleX) + static_cast<int>(t.offsetX);
    clip.y = static_cast<int>(y * t.scaleY) + static_cast<int>(t.offsetY);
    clip.width = static_cast<int>(width * t.scaleX);
    clip.height = static_cast<int>(height * t.scaleY);
    return clip;
}

TWindowClip DesignRectToCurrentWindow(float x, float y, float width, float height, float designW, float designH,
                                      bool wideScreen)
{
    EngineRef engine;
    if (!engine)
        return DesignRectToWindow(TDesignToWindow(), x, y, width, height);
    const TDesignToWindow t =
        DesignToWindowTransform(static_cast<float>(engine->System_GetNumber(17)),
                                static_cast<float>(engine->System_GetNumber(18)), designW, designH, wideScreen);
    return DesignRectToWindow(t, x, y, width, height);
}

void ClipToDesignRect(float x, float y, float width, float height, float designW, float designH, bool wideScreen)
{
    EngineRef engine;
    if (!engine || designW <= 0.0f || designH <= 0.0f)
        return;
    const TWindowClip clip = DesignRectToCurrentWindow(x, y, width, height, designW, designH, wideScreen);
    engine->Gfx_SetClipRect(clip.x, clip.y, clip.width, clip.height);
}

void ResetClipToWindow()
{
    EngineRef engine;
    if (engine)
        engine->Gfx_SetClipRect(0, 0, engine->System_GetNumber(17), engine->System_GetNumber(18));
}
