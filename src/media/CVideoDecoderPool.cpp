#include "media/CVideoDecoderPool.h"

#include "engine/EngineRef.h"
#include "media/CVideoDecoder.h"

#include <memory>

CVideoDecoderPool g_VideoDecoderPool;

CVideoDecoder* CVideoDecoderPool::Open(const std::string& path, std::string* error)
{
    auto decoder = std::make_unique<CVideoDecoder>();
    if (!decoder->Open(path, error))
        return nullptr;
    ++m_live;
    return decoder.release();
}

void CVideoDecoderPool::Rewind(CVideoDecoder* decoder)
{
    if (decoder)
        decoder->Rewind();
}

bool CVideoDecoderPool::Advance(CVideoDecoder* decoder, float dt, TEngineTexture* const* texture)
{
    if (!decoder)
        return false;
    const uint8_t* pixels = decoder->Advance(dt);
    if (!pixels)
        return false;
    EngineRef engine;
    if (!engine)
        return false;
    const int w = static_cast<int>(decoder->Width()), h = static_cast<int>(decoder->Height());
    // A frame known to be opaque is drawn without blending, and nothing need look at it to know.
    if (decoder->FrameOpaque() && texture && *texture)
        return engine->Texture_WriteRect(*texture, 0, 0, w, h, reinterpret_cast<const uint32_t*>(pixels), w, true);
    return engine->Texture_FillFromPixels(w, h, pixels, texture, nullptr);
}

void CVideoDecoderPool::Free(CVideoDecoder* decoder)
{
    if (!decoder)
        return;
    --m_live;
    delete decoder;
}
