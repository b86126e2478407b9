#include "media/CVideoDecoder.h"

#include <algorithm>
#include <system_error>

CVideoDecoder::~CVideoDecoder()
{
    if (!m_worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

std::string CVideoDecoder::AlphaPathOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return {};
    return path.substr(0, dot) + "_alpha" + path.substr(dot);
}

bool CVideoDecoder::Open(const std::string& path, std::string* error)
{
    m_path = path;
    m_main = VideoStream::OpenFile(path, error);
    if (!m_main)
        return false;
    m_width = static_cast<float>(m_main->Width());
    m_height = static_cast<float>(m_main->Height());
    m_frameDuration = m_main->FrameDuration();
    const std::string alphaPath = AlphaPathOf(path);
    if (!alphaPath.empty()) {
        m_alpha = VideoStream::OpenFile(alphaPath);
        // A companion of another size could never be combined: it is not decoded at all.
        if (m_alpha && (m_alpha->Width() != m_main->Width() || m_alpha->Height() != m_main->Height()))
            m_alpha.reset();
    }
    m_playTime = 0.0f;
    m_nextFrameTime = 0.0f;
    m_ended = false;
    m_opened = true;
    return true;
}

bool CVideoDecoder::Advance(float dt, const StripWriter& write, const PlaneWriter& planes)
{
    if (!m_main)
        return false;
    m_playTime += dt;
    if (m_playTime < m_nextFrameTime)
        return false;
    SettleForRead();
    for (bool first = true;; first = false) {
        // A frame dropped: the next read may decode, so the worker's feeding must be over.
        if (!first)
            Settle();
        const VideoReadResult r = m_main->ReadFrame();
        if (m_alpha)
            m_alpha->ReadFrame();
        if (r == VideoReadResult::Frame) {
            m_nextFrameTime += m_frameDuration;
        } else if (r == VideoReadResult::Looped) {
            m_playTime -= m_nextFrameTime;
            m_nextFrameTime = m_frameDuration;
        } else {
            if (r == VideoReadResult::Ended)
                m_ended = true;
            return false;
        }
        if (m_nextFrameTime > m_playTime) {
            // The next frame is handed out while this one is converted and uploaded; the
            // one after it decodes once this one is let go, into its buffer.
            DecodeAhead(true);
            const bool written = (write || planes) && WriteFrame(write, planes);
            m_main->DropFrame();
            if (m_alpha)
                m_alpha->DropFrame();
            LetGo();
            return written;
        }
    }
}

void CVideoDecoder::Prepare()
{
    if (m_main && !m_worker.joinable() && !m_ended)
        DecodeAhead(false);
}

void CVideoDecoder::DecodeAhead(bool holding)
{
    if (!m_worker.joinable()) {
        try {
            m_worker = std::thread(&CVideoDecoder::WorkerLoop, this);
        } catch (const std::system_error&) {
            return; // no thread to be had: each frame decodes when it falls due
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked = true;
        m_feedAfter = m_letGo + (holding ? 1 : 0);
    }
    m_wake.notify_one();
}

void CVideoDecoder::LetGo()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_letGo;
    }
    m_wake.notify_one();
}

void CVideoDecoder::SettleForRead()
{
    if (!m_worker.joinable())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // The frame shown before was let go: no step may wait for it.
    m_letGo = std::max(m_letGo, m_feedAfter);
    m_wake.notify_one();
    for (;;) {
        if (m_ready) {
            // The step's frames wait: reading them only hands them out, beside its feeding.
            m_ready = false;
            return;
        }
        if (m_phase == Phase::Idle) {
            // Not begun (on a busy machine the worker may wait behind this thread): rather
            // than wait for it, ReadFrame decodes here.
            m_asked = false;
            return;
        }
        // Under way (a step still feeding takes up the one asked for at once).
        m_idle.wait(lock);
    }
}

void CVideoDecoder::Settle()
{
    if (!m_worker.joinable())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_asked = false;
    m_ready = false;
    m_letGo = std::max(m_letGo, m_feedAfter);
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return m_phase == Phase::Idle; });
}

void CVideoDecoder::WorkerLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_asked || m_quit; });
        if (m_quit)
            return;
        m_asked = false;
        m_phase = Phase::Decoding;
        const uint64_t feedAfter = m_feedAfter;
        lock.unlock();
        m_main->DecodeAhead();
        if (m_alpha)
            m_alpha->DecodeAhead();
        // Only a stream with a frame waiting is fed: the game thread's read of it then only
        // hands that frame out, and a read of the other stream does not meet this thread.
        const bool feedMain = m_main->FrameAhead();
        const bool feedAlpha = m_alpha && m_alpha->FrameAhead();
        lock.lock();
        m_phase = Phase::Feeding;
        m_ready = true;
        m_idle.notify_one();
        // The decoder's next buffer is the shown frame's, once the game thread lets it go.
        m_wake.wait(lock, [this, feedAfter] { return m_letGo >= feedAfter || m_quit; });
        if (m_quit) {
            m_phase = Phase::Idle;
            return;
        }
        lock.unlock();
        if (feedMain)
            m_main->FeedAhead();
        if (feedAlpha)
            m_alpha->FeedAhead();
        lock.lock();
        m_phase = Phase::Idle;
        m_idle.notify_one();
    }
}

bool CVideoDecoder::FramePlanes(GfxYuvFrame* frame) const
{
    VideoPlanes main;
    if (!m_main->Planes(&main))
        return false;
    frame->width = m_main->Width();
    frame->height = m_main->Height();
    for (int i = 0; i < 3; ++i) {
        frame->planes[i] = main.data[i];
        frame->pitches[i] = main.pitch[i];
    }
    frame->alpha = GfxYuvAlpha::None;
    if (m_alpha && m_alpha->HasFrame()) {
        VideoPlanes alpha;
        if (!m_alpha->Planes(&alpha))
            return false;
        frame->planes[3] = alpha.data[0];
        frame->pitches[3] = alpha.pitch[0];
        frame->planes[4] = alpha.data[1];
        frame->pitches[4] = alpha.pitch[1];
        frame->alpha = GfxYuvAlpha::CompanionBlue;
    } else if (main.data[3]) {
        frame->planes[3] = main.data[3];
        frame->pitches[3] = main.pitch[3];
        frame->alpha = GfxYuvAlpha::Plane;
    }
    return true;
}

bool CVideoDecoder::WriteFrame(const StripWriter& write, const PlaneWriter& planes)
{
    m_frameOpaque = false;
    if (!m_main)
        return false;
    GfxYuvFrame frame;
    if (planes && FramePlanes(&frame) && planes(frame)) {
        m_frameOpaque = frame.alpha == GfxYuvAlpha::None;
        return true;
    }
    if (!write)
        return false;
    const int width = m_main->Width(), height = m_main->Height();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const int stripRows = std::min(kStripRows, height);
    m_strip.resize(static_cast<size_t>(stripRows) * rowBytes);
    if (m_alpha)
        m_alphaStrip.resize(m_strip.size());
    bool opaque = true;
    for (int y = 0; y < height; y += stripRows) {
        const int rows = std::min(stripRows, height - y);
        if (!m_main->BgraRows(y, rows, m_strip.data()))
            return false;
        // Without its alpha strip the frame shows as if it had no companion.
        const bool alpha = m_alpha && m_alpha->BgraRows(y, rows, m_alphaStrip.data());
        if (alpha) {
            for (size_t i = 0, pixels = static_cast<size_t>(rows) * width; i < pixels; ++i)
                m_strip[i * 4 + 3] = m_alphaStrip[i * 4];
        }
        const bool stripOpaque = !alpha && m_main->BgraOpaque();
        opaque = opaque && stripOpaque;
        if (!write(y, rows, m_strip.data(), stripOpaque))
            return false;
    }
    m_frameOpaque = opaque;
    return true;
}

void CVideoDecoder::Rewind()
{
    Settle();
    m_ended = false;
    m_playTime = 0.0f;
    m_nextFrameTime = 0.0f;
    if (m_main)
        m_main->Rewind();
    if (m_alpha)
        m_alpha->Rewind();
}

void CVideoDecoder::SetLooping(bool loop)
{
    Settle();
    if (m_main)
        m_main->SetLooping(loop);
    if (m_alpha)
        m_alpha->SetLooping(loop);
}
