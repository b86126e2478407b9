// The animated picture every control is built on: a position (and where it was last
// drawn), a frame and a hit rectangle, alpha, scale, rotation and tracks of sprite frames
// copied from a resource manager. It draws the current frame, answers rectangle tests and
// swaps its look with a state template. It never advances frames by itself.
#pragma once

#include "data/CActionHolder.h"
#include "engine/engVector.h"

#include <memory>
#include <string>
#include <vector>

class CResourceManager;
class CSprite;

// One frame of a track: the object's own copy of a sprite of the resources, so that a
// region or colour set on it touches no other user of that sprite.
class TAnimFrame
{
public:
    TAnimFrame() = default;
    explicit TAnimFrame(const CSprite& source);
    TAnimFrame(const TAnimFrame& other);
    TAnimFrame& operator=(const TAnimFrame& other);
    TAnimFrame(TAnimFrame&&) noexcept = default;
    TAnimFrame& operator=(TAnimFrame&&) noexcept = default;
    ~TAnimFrame();

    CSprite* sprite() const { return m_sprite.get(); }

private:
    std::unique_ptr<CSprite> m_sprite;
};

struct TAnimTrack
{
    std::vector<TAnimFrame> frames;
    float frameDelay = 0.5f;
    CSprite* maskSprite = nullptr; // the resources'; replaces the drawn sprite in pixel tests
};

class CAnimObject : public CActionHolder
{
public:
    explicit CAnimObject(CResourceManager* resources = nullptr);
    ~CAnimObject() override;
    CAnimObject(const CAnimObject& other);
    CAnimObject& operator=(const CAnimObject& other);

    // Null when either index is out of range.
    virtual CSprite* GetCurrentSprite() const;
    // Inside the frame rectangle at the position, right and bottom edges included.
    virtual bool HitTestRect(float x, float y);
    virtual bool IsInsideX(float x);
    virtual bool IsInsideY(float y);
    // Removes all tracks; the current track becomes 0, the frame index stays.
    virtual void ReleaseResources();
    // Records the drawn position, then draws the current frame under the object's alpha.
    virtual void Render();
    virtual void SetPos(float x, float y);
    // SetPos; tool tips override it.
    virtual void MoveTo(float x, float y);
    virtual void SetAlpha(int value);
    virtual void SetScale(float value);
    // Swaps the look (rectangles, position, rotation, alpha, scale, last drawn position,
    // tracks) with the template; twice restores both. True.
    virtual bool ApplyStateFrom(CAnimObject* stateTemplate, int state);
    // Gives the current frame the texture region (0, 0, width, height).
    virtual void UpdateInput(float dt);

    void SetPos(const engVector& p) { SetPos(p.x, p.y); }
    engVector GetPos() const { return pos; }
    int GetAlpha() const { return alpha; }
    float GetScale() const { return scale; }
    // Position plus half the size, each half rounded toward zero.
    engVector GetCenter() const;
    // Sets the width and height of both rectangles.
    void SetSize(int width, int height);
    void SetWidth(int width);
    void SetHeight(int height);

    // Makes a valid, different index current with frame 0; returns the current track.
    int SetAnimation(int index);
    // One track holding the frame; -1 for a frame without sprite, else the track count.
    int AddAnimation(const TAnimFrame& frame, CSprite* mask);
    // One track of the named sprites (names the resources lack are skipped, the track is
    // added even when empty); returns the track count.
    int ApplySpriteSettings(const std::vector<std::string>& names, bool insetOn, float inset);
    // Null is ignored; else the frame rectangle takes the sprite's region and the tracks
    // become one track of the sprite (the frame index is left as it was).
    void SetSprite(const CSprite* sprite);
    // The named sprite becomes the mask of every track and of the object (null when the
    // resources lack it).
    void SetMaskSprite(const std::string& name);
    // The region on every frame of the current track; the frame count, 0 without a track.
    int SetFramesTextureRect(int x, int y, int width, int height);
    TAnimTrack* GetCurrentTrack();
    TAnimTrack* GetFirstTrack();
    void ClearAnimations() { CAnimObject::ReleaseResources(); }

    // The layout reader's forms: a copy of the sprite as a new one-frame track; a valid
    // index made current with frame 0; every track gone and both indexes -1.
    void AddTrack(const CSprite& sprite);
    void SelectTrack(int track);
    void ClearTracks();
    int GetTrackCount() const { return static_cast<int>(tracks.size()); }

    void SetResourceManager(CResourceManager* manager) { resourceManager = manager; }
    CResourceManager* GetResourceManager() const { return resourceManager; }

    // Frame rectangle: the texture place of the sprite it was set from and the object's
    // size (the rectangle tests and the drawn region); the hit rectangle serves the
    // rectangle tests of buttons and boxes.
    int frameX = 0;
    int frameY = 0;
    int width = 0;
    int height = 0;
    int hitX = 0;
    int hitY = 0;
    int hitWidth = 0;
    int hitHeight = 0;
    int currentTrack = -1;
    int currentFrame = -1;
    engVector pos;
    engVector basePos; // the layout position; the screen's parallax places it from here
    float rotation = 0.0f;
    std::vector<TAnimTrack> tracks;
    CSprite* maskSprite = nullptr; // the resources'
    CResourceManager* resourceManager = nullptr;
    int alpha = 255;
    float scale = 1.0f;
    engVector drawnPos;
};
