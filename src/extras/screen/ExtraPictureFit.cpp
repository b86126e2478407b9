/*
 * Computes where a sprite lands in a frame and splits the result: the position goes to the picture
 * control, the scale into the sprite itself. Both Place calls set the scale first and then hand
 * over to PutSprite, which also rewinds the animation.
 */
#include "extras/screen/ExtraPictureFit.h"

#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "gui/CAnimObject.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/WideScreenStretch.h"

namespace
{
// The sprite in, its first track and frame current.
void PutSprite(CAnimObject* picture, CSprite* sprite, float x, float y)
{
    picture->MoveTo(x, y);
    picture->SetSprite(sprite);
    // Without tracks both indices become -1 instead of naming a track 0 that does not exist.
    picture->currentTrack = picture->GetTrackCount() > 0 ? 0 : -1;
    picture->currentFrame = picture->GetTrackCount() > 0 ? 0 : -1;
}
} // namespace

TExtraFit FitSpriteToFrame(const TExtraFrame& frame, float spriteW, float spriteH)
{
    TExtraFit fit;
    fit.x = frame.x;
    fit.y = frame.y;
    if (spriteW <= 0.0f || spriteH <= 0.0f || frame.width <= 0.0f || frame.height <= 0.0f)
        return fit;
    // The frame's shape alone picks the side. An 800 x 400 sprite in a 400 x 300 frame gets 300 /
    // 400 = 0.75 and becomes 600 x 300, so centring puts it 100 units out of the frame on the left
    // and on the right.
    fit.scale = frame.width > frame.height ? frame.height / spriteH : frame.width / spriteW;
    fit.x = frame.x + frame.width / 2.0f - spriteW * fit.scale / 2.0f;
    fit.y = frame.y + frame.height / 2.0f - spriteH * fit.scale / 2.0f;
    return fit;
}

TWindowClip ExtraFrameToWindow(const TExtraFrame& frame, float windowW, float windowH, float designW, float designH,
                               bool wideScreen)
{
    const TDesignToWindow t = DesignToWindowTransform(windowW, windowH, designW, designH, wideScreen);
    return DesignRectToWindow(t, frame.x, frame.y, frame.width, frame.height);
}

void PlaceFitted(CAnimObject* picture, CSprite* sprite, const TExtraFrame& frame)
{
    if (!picture || !sprite)
        return;
    const TExtraFit fit = FitSpriteToFrame(frame, sprite->GetRegionWidth(), sprite->GetRegionHeight());
    sprite->scaleX = sprite->scaleY = fit.scale;
    PutSprite(picture, sprite, fit.x, fit.y);
}

void PlaceStretched(CAnimObject* picture, CSprite* sprite, const TExtraFrame& frame)
{
    if (!picture || !sprite)
        return;
    const float sw = sprite->GetRegionWidth();
    const float sh = sprite->GetRegionHeight();
    // Each axis has its own factor, so proportions may change: 800 x 400 in a 400 x 300 frame
    // gives 0.5 and 0.75. An empty sprite side keeps 1 and avoids a division by zero.
    sprite->scaleX = sw > 0.0f ? frame.width / sw : 1.0f;
    sprite->scaleY = sh > 0.0f ? frame.height / sh : 1.0f;
    PutSprite(picture, sprite, frame.x, frame.y);
}

void ClipToExtraFrame(const TExtraFrame& frame)
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    ClipToDesignRect(frame.x, frame.y, frame.width, frame.height, g_GameParams.DesignWidth, g_GameParams.DesignHeight,
                     IsWideScreenStretched());
}
