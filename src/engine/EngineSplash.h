// The logo splash the engine can show at start-up (state ENGINE_SHOW_SPLASH): a
// 128 x 128 logo in the screen centre that fades in over 0.25 s, stays 0.75 s and
// fades out over 0.25 s. System_Initiate runs it as the frame function of a short
// System_Start; the game itself turns it off.
#pragma once

#include "engine/Engine.h"

// Opens the logo texture and lays out its quad around the screen centre.
void SplashStart();
// Frame function while the splash shows; true once it has faded out.
bool EngineSplashFrame();
// Releases the logo texture.
void SplashStop();

// The quad as last drawn and the splash's own clock, for inspection.
const TEngineQuad& SplashQuad();
float SplashTime();
