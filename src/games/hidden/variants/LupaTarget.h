// The services the magnifier and the glass share: the render target "LupaEmulation" that holds
// a copy of the scene, the scene drawn into it, the test whether the mouse is over the game's
// picture and the reading of a decimal game parameter. Game thread only.
#pragma once

#include "engine/engVector.h"

class CBaseGame;
struct TRenderTargetInfo;

namespace LupaTarget
{
// The declared target "LupaEmulation"; null (with a log line) when there is none.
TRenderTargetInfo* Find();
// Within the render pass: the scene's background, back pass and after-GUI pass drawn into the
// target, cleared to opaque black first; drawing goes back to the screen afterwards. Nothing
// for a null target or one that cannot be switched to.
void DrawScene(TRenderTargetInfo* target);
// A field of the game lies under the design point.
bool IsOverField(CBaseGame* game, const engVector& designPoint);
// The game parameter as a decimal number; 0 when absent, 0 with a log line when it is not one.
float GameParamFloat(const CBaseGame& game, const char* name);
} // namespace LupaTarget
