// CFrameAnimation: a sprite that plays a row-by-row grid of frames cut from its texture at a
// fixed rate, in one of eight play modes (bits: 1 reverse, 2 ping-pong, 4 loop). Frames start
// at the sprite's region and continue to its right, wrapping to x = 0 one cell lower at the
// right edge of the texture image. The animation registry drives and reads it.
#pragma once

#include "engine/CSprite.h"

class CFrameAnimation : public CSprite
{
public:
    enum : int { kModeReverse = 1, kModePingPong = 2, kModeLoop = 4 };

    // Stopped on frame 0, forward loop, no start delay.
    CFrameAnimation(TEngineTexture* texture, int frameCount, float fps, float x, float y, float width, float height);
    CFrameAnimation(const CFrameAnimation& other) = default;
    CFrameAnimation& operator=(const CFrameAnimation& other) = default;

    // Delay left becomes a random value in min..max seconds.
    void SetStartDelay(float min, float max);
    // With restart shows the last frame (reverse) or frame 0.
    void SetPlayMode(int mode, bool restart);
    // The pending delay still runs first; the first update then only starts the clock.
    void StartPlayback();
    void Update(float dt);
    // The index wraps into range at either end.
    void ShowFrame(int frame);
    // The current frame, cut to width x height texels from its cell's top-left corner.
    void ShowFramePart(float unusedX, float unusedY, float width, float height);

    float delayLeft = 0.0f;
    float delayMin = 0.0f;
    float delayMax = 0.0f;
    int textureImageWidth = 1;
    bool playing = false;
    bool looped = false;
    float secondsPerFrame = 0.0f;
    float time = -1.0f; // -1: no update yet since StartPlayback
    int mode = kModeLoop;
    int direction = 1;
    int frameCount = 0;
    int currentFrame = 0;

private:
    // Top-left texel of frame n's cell; false when the grid leaves the coordinates as they are.
    bool FrameCell(int n, float& x, float& y, float& cellWidth);
    void StopRun();
};
