// Graphics family of the engine: device, batching, render targets, screenshots.
#include "engine/Engine_Impl.h"
#include "engine/EngineGfxState.h"

void Engine_Impl::System_SaveThumbnail(const wchar_t*)
{
}

void Engine_Impl::System_SaveScreenshot(const char*)
{
}

void Engine_Impl::Gfx_ResetProjection()
{
}

bool Engine_Impl::Gfx_BeginScene(TEngineRenderTarget*)
{
    return false;
}

void Engine_Impl::Gfx_CloseScene()
{
}

bool Engine_Impl::Gfx_SwitchToTarget(TEngineRenderTarget*)
{
    return false;
}

int32_t Engine_Impl::Gfx_SwitchToScreen()
{
    return ENGINE_RESULT_INVALIDCALL;
}

void Engine_Impl::Gfx_Clear(uint32_t)
{
}

void Engine_Impl::Gfx_DrawLine(float, float, float, float, uint32_t, float)
{
}

void Engine_Impl::Gfx_DrawTriangle(const TEngineTriangle*)
{
}

void Engine_Impl::Gfx_DrawTexturedQuad(const TEngineQuad*)
{
}

TEngineVertex* Engine_Impl::Gfx_OpenBatch(int, const EngineDeviceTexture*, uint32_t, int*)
{
    return nullptr;
}

void Engine_Impl::Gfx_SetBatchCount(int)
{
}

void Engine_Impl::Gfx_SetClipRect(int, int, int, int)
{
}

void Engine_Impl::Gfx_SetViewTransform(float, float, float, float, float, float, float)
{
}

TEngineRenderTarget* Engine_Impl::RenderTarget_Make(int, int, bool, bool)
{
    return nullptr;
}

void Engine_Impl::RenderTarget_Destroy(TEngineRenderTarget*)
{
}

TEngineTexture* Engine_Impl::RenderTarget_Texture(TEngineRenderTarget*)
{
    return nullptr;
}

void Engine_Impl::Gfx_SetDevice(EngineDeviceHandle)
{
}

EngineDeviceHandle Engine_Impl::Gfx_GetDevice()
{
    return nullptr;
}

EngineDeviceHandle Engine_Impl::Gfx_GetDirect3D()
{
    return nullptr;
}

bool Engine_Impl::StartGraphics()
{
    PostError("Can't create D3D interface");
    return false;
}

void Engine_Impl::StopGraphics()
{
}

bool Engine_Impl::HasDevice()
{
    return false;
}

bool Engine_Impl::IsBatchOpen()
{
    return false;
}

void Engine_Impl::ApplyTextureFilter()
{
}

void Engine_Impl::ApplyFrameRate(int, int)
{
}
