/*
 * Takes a clip's decoder from the shared pool on the first open, copies its size and frame
 * duration, and hands the decoder back on destruction.
 */
#include "media/CVideoPlayer.h"

#include "engine/EngineRef.h"
#include "media/CVideoDecoder.h"
#include "media/CVideoDecoderPool.h"
#include "platform/PlatformLog.h"

CVideoPlayer::~CVideoPlayer()
{
    g_VideoDecoderPool.Free(m_decoder);
}

bool CVideoPlayer::Open(const std::string& path)
{
    if (m_decoder || m_tried)
        return m_decoder != nullptr;
    // Set before the attempt, so a clip that failed is neither opened nor logged again; a later
    // call ignores its path.
    m_tried = true;
    std::string why;
    m_decoder = g_VideoDecoderPool.Open(path, &why);
    if (!m_decoder) {
        PlatformLogError("[video] Error: can't open file: %s (%s)", path.c_str(), why.c_str());
        EngineRef engine;
        if (engine) {
            engine->System_WriteLog("[video] Error: can't open file: %s", path.c_str());
            engine->System_WriteLog("[video] %s: %s", path.c_str(), why.c_str());
        }
        return false;
    }
    m_width = m_decoder->Width();
    m_height = m_decoder->Height();
    m_frameDuration = m_decoder->FrameDuration();
    return true;
}
