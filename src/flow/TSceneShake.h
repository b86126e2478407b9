// TSceneShake: the state of an earthquake that shakes the scene offset (the game-flow
// controller's StartEarthquake and UpdateEarthquake): the offset the shake moves on each axis
// toward its target, the direction of the next swing, the strength that decays to 0, and the
// pan offset it started from. Plain data of the controller's.
#pragma once

struct TSceneShake
{
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    bool movingX = false;
    bool movingY = false;
    // The side of the next swing: true toward positive values.
    bool dirX = true;
    bool dirY = true;
    float strength = 0.0f;
    float savedOffsetX = 0.0f;
    float savedOffsetY = 0.0f;
    // The game's scale goes back to 1 after the shake.
    bool restoreScale = false;
};
