// The animated picture every control is built on: a position (and where it was last
// drawn), two rectangles of one size, alpha, scale, rotation and animation tracks of
// sprites taken from a resource manager. Controls override the drawing and the tests.
#pragma once

#include "engine/engVector.h"

#include <string>
#include <vector>

class CResourceManager;
class CSprite;

class CAnimObject
{
public:
    explicit CAnimObject(CResourceManager* resources = nullptr);
    virtual ~CAnimObject();
    CAnimObject(const CAnimObject& other);
    CAnimObject& operator=(const CAnimObject&) = delete;

    // Records the drawn position, then draws the current track's sprite at the position.
    virtual void Render();
    virtual void MoveTo(float x, float y);
    // The point against the rectangle at the current position (left and top edges in,
    // right and bottom out); a zero-sized object holds no point.
    virtual bool HitTestRect(float x, float y);

    void SetPos(const engVector& p) { MoveTo(p.x, p.y); }
    engVector GetPos() const { return pos; }
    virtual void SetAlpha(int value);
    int GetAlpha() const { return alpha; }
    virtual void SetScale(float value) { scale = value; }
    float GetScale() const { return scale; }
    void SetSize(int width, int height);
    void SetWidth(int width);
    void SetHeight(int height);

    // Tracks: each one frame of a sprite copied from the resources (owned by the object).
    void ClearTracks();
    void AddTrack(const CSprite& sprite);
    void SelectTrack(int track);
    int GetTrackCount() const { return static_cast<int>(tracks.size()); }
    CSprite* GetCurrentSprite() const;
    // The sprite of the resources becomes the mask of the object; nothing for an empty
    // name or one the resources do not have.
    void SetMaskSprite(const std::string& name);

    void SetResourceManager(CResourceManager* manager) { resourceManager = manager; }
    CResourceManager* GetResourceManager() const { return resourceManager; }

    CResourceManager* resourceManager;
    engVector pos;
    engVector drawnPos;
    float width = 0.0f;
    float height = 0.0f;
    float hitWidth = 0.0f;
    float hitHeight = 0.0f;
    int alpha = 255;
    float scale = 1.0f;
    float rotation = 0.0f;
    std::vector<CSprite*> tracks;
    int currentTrack = -1;
    CSprite* maskSprite = nullptr; // not owned
};
