// Texture family of the engine: texture records, loading on demand, idle release,
// pixel locks and opacity masks.
#include "engine/Engine_Impl.h"
#include "engine/EngineGfxState.h"

TEngineTexture* Engine_Impl::Texture_MakeBlank(int, int, int, int)
{
    return nullptr;
}

TEngineTexture* Engine_Impl::Texture_FromMemoryNamed(const void*, uint32_t, TEngineImageInfo*, const char*)
{
    return nullptr;
}

TEngineTexture* Engine_Impl::Texture_Open(const void*, uint32_t, bool)
{
    return nullptr;
}

void Engine_Impl::Texture_Release(TEngineTexture*, int)
{
}

int Engine_Impl::Texture_Width(TEngineTexture* const*, bool)
{
    return 1;
}

int Engine_Impl::Texture_Height(TEngineTexture* const*, bool)
{
    return 1;
}

uint32_t* Engine_Impl::Texture_LockPixels(TEngineTexture*, bool, int, int, int, int)
{
    return nullptr;
}

void Engine_Impl::Texture_UnlockPixels(TEngineTexture*)
{
}

int32_t Engine_Impl::Texture_CopyFromBitmap(const void*, TEngineTexture*, bool, const uint8_t*)
{
    return ENGINE_RESULT_FAIL;
}

bool Engine_Impl::Texture_IsPixelOpaque(TEngineTexture*, int, int, bool, int)
{
    return false;
}

bool Engine_Impl::Texture_MasksOverlap(TEngineTexture*, int, int, TEngineTexture*, int, int, bool)
{
    return false;
}

int32_t Engine_Impl::Texture_UploadToDevice(TEngineTexture*, TEngineTexture*)
{
    return ENGINE_RESULT_INVALIDCALL;
}

bool Engine_Impl::Texture_FillFromPixels(int, int, const void*, TEngineTexture* const*, TEngineTexture* const*)
{
    return false;
}

void Engine_Impl::EvictIdleTextures(uint32_t)
{
}
