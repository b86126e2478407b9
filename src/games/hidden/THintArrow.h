// THintArrow: one arrow of the scene game that points toward a place the scene leads to; it
// fades in while visible, fades out once its seconds are used up and is then removed.
#pragma once

struct THintArrow
{
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f; // radians
    float particleOffsetX = 0.0f;
    float particleOffsetY = 0.0f;
    float alpha = 0.0f; // 0..255
    bool visible = false;
    float secondsLeft = 0.0f;
};
