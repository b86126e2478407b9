/*
 * Plays a video clip into a texture and draws it as a tinted sprite. Open makes the player and
 * Play lets Update work; Update makes the texture and the sprite when they are first needed, then
 * has the shared decoder pool advance the clip. Render draws nothing until that sprite exists.
 * From Open until FreeAll the object stands in g_LiveVideos as a raw pointer, so the destructor
 * must take it out.
 */
#include "media/CAVIObject.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "media/CVideoDecoder.h"
#include "media/CVideoDecoderPool.h"
#include "media/CVideoPlayer.h"

#include <algorithm>

std::vector<CRenderConditionListener*> g_LiveVideos;

CAVIObject::CAVIObject() = default;

CAVIObject::CAVIObject(const CAVIObject& other) : CRenderConditionListener()
{
    // Only settings are copied, not the player or the texture: the copy starts closed and needs
    // its own Open.
    CopySettings(other);
}

CAVIObject& CAVIObject::operator=(const CAVIObject& other)
{
    if (this != &other) {
        FreeAll();
        m_opened = m_playing = m_stopped = m_ended = false;
        m_elapsed = 0.0f;
        CopySettings(other);
    }
    return *this;
}

CAVIObject::~CAVIObject()
{
    FreeAll();
}

void CAVIObject::CopySettings(const CAVIObject& other)
{
    m_path = other.m_path;
    m_looping = other.m_looping;
    m_scale = other.m_scale;
    m_rotation = other.m_rotation;
    m_anchorX = other.m_anchorX;
    m_anchorY = other.m_anchorY;
    m_x = other.m_x;
    m_y = other.m_y;
}

void CAVIObject::ReleaseTexture()
{
    if (!m_texture)
        return;
    EngineRef engine;
    if (engine)
        engine->Texture_Release(m_texture, 0);
    m_texture = nullptr;
}

void CAVIObject::FreeAll()
{
    m_player.reset();
    ReleaseTexture();
    m_sprite.reset();
    LeaveLiveList();
}

void CAVIObject::JoinLiveList()
{
    if (m_live)
        return;
    g_LiveVideos.push_back(this);
    m_live = true;
}

void CAVIObject::LeaveLiveList()
{
    if (!m_live)
        return;
    g_LiveVideos.erase(std::remove(g_LiveVideos.begin(), g_LiveVideos.end(), this), g_LiveVideos.end());
    m_live = false;
}

void CAVIObject::ReleaseDeviceResources()
{
    ReleaseTexture();
    // The sprite and the player stay. With m_texture null, the next Update that runs makes a new
    // texture and puts it into the same sprite.
    if (m_sprite)
        m_sprite->ChangeTexture(nullptr);
}

void CAVIObject::RestoreDeviceResources()
{
    // A step of one frame's length brings the picture back; while the clip is not playing, Update
    // does nothing.
    if (m_player)
        Update(m_player->FrameDuration());
}

bool CAVIObject::Open(const std::string& path)
{
    // After the first call the path is ignored, also after Close, which leaves m_opened set; the
    // result then tells only whether there is a decoder.
    if (m_opened)
        return m_player && m_player->Decoder();
    m_path = path;
    m_player = std::make_unique<CVideoPlayer>();
    const bool ok = m_player->Open(path);
    // SetLooping may have been called before there was a decoder, so the stored choice is passed
    // on here.
    if (CVideoDecoder* decoder = m_player->Decoder())
        decoder->SetLooping(m_looping);
    JoinLiveList();
    m_opened = true;
    return ok;
}

void CAVIObject::Update(float dt)
{
    if (!m_playing)
        return;
    CVideoDecoder* decoder = m_player ? m_player->Decoder() : nullptr;
    if (!decoder) {
        // Nothing will ever come: whoever waits for the end must not wait.
        m_ended = true;
        return;
    }
    // Tried again on each update until a texture can be made.
    if (!m_texture) {
        // The first frame decodes on the decoder's worker meanwhile.
        decoder->Prepare();
        const int w = static_cast<int>(m_player->Width()), h = static_cast<int>(m_player->Height());
        EngineRef engine;
        if (engine)
            m_texture = engine->Texture_MakeBlank(w, h, 3, 1);
        if (m_texture) {
            if (m_sprite) {
                m_sprite->ChangeTexture(m_texture);
            } else {
                m_sprite = std::make_unique<CSprite>(m_texture, 0.0f, 0.0f, m_player->Width(), m_player->Height());
                m_sprite->SetAnchor(m_anchorX, m_anchorY);
            }
            m_elapsed = 0.0f;
        }
    }
    // m_elapsed is in milliseconds and dt in seconds: a dt of 0.04 adds 40.
    m_elapsed += dt * 1000.0f;
    // The clip's clock runs also while no texture could be made, so that it still ends.
    const bool frame = g_VideoDecoderPool.Advance(decoder, dt, m_texture ? &m_texture : nullptr);
    if (!frame && decoder->Ended())
        m_ended = true;
}

void CAVIObject::Play()
{
    if (m_opened)
        m_playing = true;
}

void CAVIObject::Close()
{
    m_playing = false;
    m_stopped = true;
    // Marks the end as well, so that whoever waits for it goes on after an early close.
    m_ended = true;
    FreeAll();
}

void CAVIObject::Render(int alpha)
{
    if (!m_sprite)
        return;
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    DrawSpriteTinted(m_sprite.get(), m_x, m_y, m_rotation, m_scale, 0.0f, (a << 24) | 0xFFFFFFu);
}

void CAVIObject::Rewind()
{
    m_elapsed = 0.0f;
    m_stopped = false;
    m_ended = false;
    if (m_player)
        g_VideoDecoderPool.Rewind(m_player->Decoder());
}

void CAVIObject::SetLooping(bool loop)
{
    m_looping = loop;
    if (CVideoDecoder* decoder = m_player ? m_player->Decoder() : nullptr)
        decoder->SetLooping(loop);
}

void CAVIObject::SetAnchor(const engVector& anchor)
{
    m_anchorX = anchor.x;
    m_anchorY = anchor.y;
    // The fields above keep the anchor for a sprite that Update makes later.
    if (m_sprite)
        m_sprite->SetAnchor(anchor.x, anchor.y);
}
