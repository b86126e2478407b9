// The global pool of video decoders: it opens, rewinds, advances and frees the decoder of
// every open clip and writes each frame that falls due into its owner's texture through
// the shared engine. Game thread only; frames fall due and are handed out inside Advance
// alone (each decoder decodes its next frame ahead on a worker of its own).
#pragma once

#include "engine/Engine.h"

#include <string>

class CVideoDecoder;

class CVideoDecoderPool
{
public:
    CVideoDecoderPool() = default;
    CVideoDecoderPool(const CVideoDecoderPool&) = delete;
    CVideoDecoderPool& operator=(const CVideoDecoderPool&) = delete;

    // A new decoder over the clip, owned by the pool until Free; null with the reason in
    // *error when the clip does not open.
    CVideoDecoder* Open(const std::string& path, std::string* error);
    // Null does nothing.
    void Rewind(CVideoDecoder* decoder);
    // Advances the decoder by dt seconds; when a frame falls due it is converted into
    // *texture on the graphics device from its planes (Texture_WriteYuv), or, where the device
    // cannot, its pixels are written a strip of rows at a time (Texture_WriteRect). True when a
    // frame was written.
    bool Advance(CVideoDecoder* decoder, float dt, TEngineTexture* const* texture);
    // Null does nothing.
    void Free(CVideoDecoder* decoder);

    // Decoders open now.
    int LiveCount() const { return m_live; }

private:
    int m_live = 0;
};

extern CVideoDecoderPool g_VideoDecoderPool;
