// The fade-to-black blender: fades the screen to black and back and reports the moment
// the screen is fully black (game event 0) and the end of the fade (game event 1), with
// the blender's own address as the source. Its owner calls Init, Update once a frame
// and Render in its drawing.
#pragma once

// Render raises BlackAlphaDrawnThisFrame.
#include "shell/ScreenBlack.h"

class CBlackBlender
{
public:
    CBlackBlender() = default;
    virtual ~CBlackBlender() = default;

    // False, changing nothing, while the main resource manager does not exist.
    bool Init();
    // From black: alpha 255 (unless keepAlpha), fading in, black reported at once unless
    // silent. Otherwise fades out from the current alpha. Speed null: 300 per second.
    void Start(bool fromBlack, bool silent, bool keepAlpha, const float* speed = nullptr);
    void Update();
    void Reset();
    void Render();

    int blenderState = 0; // 0 idle, 1 fading out, 2 fading in, 3 done
    bool blackPending = false;
    float alpha = 0.0f;
    float speed = 300.0f;
};

// The older name of BlackAlphaDrawnThisFrame, the same int.
inline int& FrameBlackoutLevel = BlackAlphaDrawnThisFrame;
