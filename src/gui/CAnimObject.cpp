#include "gui/CAnimObject.h"

#include "shell/CResourceManager.h"
#include "engine/CSprite.h"

CAnimObject::CAnimObject(CResourceManager* resources) : resourceManager(resources) {}

CAnimObject::CAnimObject(const CAnimObject& other)
    : resourceManager(other.resourceManager), pos(other.pos), drawnPos(other.drawnPos), width(other.width),
      height(other.height), hitWidth(other.hitWidth), hitHeight(other.hitHeight), alpha(other.alpha),
      scale(other.scale), rotation(other.rotation), currentTrack(other.currentTrack), maskSprite(other.maskSprite)
{
    for (CSprite* sprite : other.tracks)
        tracks.push_back(new CSprite(*sprite));
}

CAnimObject::~CAnimObject()
{
    ClearTracks();
}

void CAnimObject::Render()
{
    drawnPos = pos;
    CSprite* sprite = GetCurrentSprite();
    if (!sprite)
        return;
    uint32_t color = (static_cast<uint32_t>(alpha & 0xFF) << 24) | (sprite->GetColor() & 0xFFFFFFu);
    sprite->SetVertexColor(color);
    sprite->DrawTransformed(pos.x, pos.y, rotation, scale, scale);
}

void CAnimObject::MoveTo(float x, float y)
{
    pos = engVector(x, y);
}

bool CAnimObject::HitTestRect(float x, float y)
{
    return x >= pos.x && y >= pos.y && x < pos.x + hitWidth * scale && y < pos.y + hitHeight * scale;
}

void CAnimObject::SetAlpha(int value)
{
    alpha = value < 0 ? 0 : (value > 255 ? 255 : value);
}

void CAnimObject::SetSize(int w, int h)
{
    SetWidth(w);
    SetHeight(h);
}

void CAnimObject::SetWidth(int w)
{
    width = hitWidth = static_cast<float>(w);
}

void CAnimObject::SetHeight(int h)
{
    height = hitHeight = static_cast<float>(h);
}

void CAnimObject::ClearTracks()
{
    for (CSprite* sprite : tracks)
        delete sprite;
    tracks.clear();
    currentTrack = -1;
}

void CAnimObject::AddTrack(const CSprite& sprite)
{
    tracks.push_back(new CSprite(sprite));
}

void CAnimObject::SelectTrack(int track)
{
    if (track >= 0 && track < static_cast<int>(tracks.size()))
        currentTrack = track;
}

CSprite* CAnimObject::GetCurrentSprite() const
{
    if (currentTrack < 0 || currentTrack >= static_cast<int>(tracks.size()))
        return nullptr;
    return tracks[currentTrack];
}

void CAnimObject::SetMaskSprite(const std::string& name)
{
    if (name.empty() || !resourceManager)
        return;
    if (CSprite* sprite = resourceManager->ObtainSprite(name.c_str()))
        maskSprite = sprite;
}
