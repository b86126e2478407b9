// A video clip drawn as a sprite: its player decodes the clip (and its "_alpha" companion),
// inside Update on the game thread each frame that falls due is written into a dynamic
// texture, and Render draws that texture through an engine sprite. Open objects stand in
// the list of live videos so that the device callbacks can drop and remake the texture.
// A clip that does not open logs why and reports ended on its first update once played.
#pragma once

#include "engine/engVector.h"
#include "media/CRenderConditionListener.h"

#include <memory>
#include <string>

class CSprite;
class CVideoPlayer;
struct TEngineTexture;

class CAVIObject : public CRenderConditionListener
{
public:
    CAVIObject();
    // A copy takes the settings and the clip path but opens nothing: it starts unopened.
    CAVIObject(const CAVIObject& other);
    CAVIObject& operator=(const CAVIObject& other);
    ~CAVIObject() override;

    // Drops the texture (the sprite keeps no texture); the next update makes a new one.
    void ReleaseDeviceResources() override;
    // Makes the texture again and fills it with the next frame.
    void RestoreDeviceResources() override;

    // Opens the clip (only the first call opens; the object then stands in the live
    // list). True when the clip opened; false, with a log line, when it is missing,
    // truncated or cannot be decoded. Later calls answer whether a decoder is held.
    bool Open(const std::string& path);
    // Decodes and uploads the frames that fell due over dt seconds; nothing unless playing.
    // Ended becomes true when a non-looping clip has run out, or at once without a decoder.
    void Update(float dt);
    // Starts playing once opened.
    void Play();
    // Answers false: callers open and start a clip each time they switch it on.
    bool IsPlaying() const { return false; }
    // Stops for good: frees the player, texture and sprite and leaves the live list; the
    // object stays opened, so it cannot be opened again.
    void Close();

    // Draws the current frame at the position, with the rotation, scale and alpha (0-255).
    void Render(int alpha);
    // Back to the first frame; clears stopped and ended.
    void Rewind();
    void SetLooping(bool loop);
    void SetScale(float scale) { m_scale = scale; }
    void SetRotation(float radians) { m_rotation = radians; }
    void SetAnchor(const engVector& anchor);
    void SetPosition(float x, float y)
    {
        m_x = x;
        m_y = y;
    }

    const std::string& GetPath() const { return m_path; }
    bool IsOpened() const { return m_opened; }
    bool IsEnded() const { return m_ended; }
    bool IsStopped() const { return m_stopped; }
    bool IsLooping() const { return m_looping; }
    // Milliseconds of update time since the texture was made.
    float GetElapsed() const { return m_elapsed; }
    TEngineTexture* GetTexture() const { return m_texture; }
    CSprite* GetSprite() const { return m_sprite.get(); }
    CVideoPlayer* GetPlayer() const { return m_player.get(); }

private:
    void CopySettings(const CAVIObject& other);
    void ReleaseTexture();
    void FreeAll();
    void JoinLiveList();
    void LeaveLiveList();

    TEngineTexture* m_texture = nullptr;
    bool m_opened = false;
    bool m_playing = false;
    std::unique_ptr<CSprite> m_sprite;
    float m_elapsed = 0.0f;
    bool m_looping = false;
    float m_scale = 1.0f;
    float m_rotation = 0.0f;
    float m_anchorX = 0.0f;
    float m_anchorY = 0.0f;
    float m_x = 0.0f;
    float m_y = 0.0f;
    bool m_stopped = false;
    bool m_ended = false;
    std::unique_ptr<CVideoPlayer> m_player;
    std::string m_path;
    bool m_live = false;
};
