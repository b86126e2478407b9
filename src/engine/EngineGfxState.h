// Graphics and texture state of the engine: the device and its objects, present
// parameters, transforms, the open batch, render targets and the texture records.
// Owned by the graphics and texture families (Engine_Impl_Gfx.cpp, Engine_Impl_Texture.cpp).
#pragma once

struct EngineGfxState
{
};
