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
    EngineRef engine;
    if (!engine || !texture || !*texture) {
        // The clip's clock runs on all the same.
        decoder->Advance(dt, nullptr);
        return false;
    }
    const int width = static_cast<int>(decoder->Width());
    // Planes are converted by the device where it can; else strips known opaque are not looked
    // at, and the texture is opaque once every strip was.
    return decoder->Advance(
        dt,
        [&](int y, int rows, const uint8_t* bgra, bool opaque) {
            return engine->Texture_WriteRect(*texture, 0, y, width, rows, reinterpret_cast<const uint32_t*>(bgra),
                                             width, opaque);
        },
        [&](const GfxYuvFrame& frame) { return engine->Texture_WriteYuv(*texture, frame); });
}

void CVideoDecoderPool::Free(CVideoDecoder* decoder)
{
    if (!decoder)
        return;
    --m_live;
    delete decoder;
}
