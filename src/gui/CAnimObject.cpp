/*
 * Draws one sprite out of tracks of frames and answers rectangle tests for it. Tracks are filled
 * from a given sprite or from names looked up in the resource manager, and adding one does not
 * make it current: SelectTrack or SetAnimation has to follow. GetCurrentSprite checks the track
 * and frame indexes at each use, so stale indexes draw nothing instead of failing. UpdateInput
 * copies the object's size into the current frame's region, which is how a changed width or height
 * reaches the next Render.
 */
#include "gui/CAnimObject.h"

#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "shell/CResourceManager.h"

#include <utility>

TAnimFrame::TAnimFrame(const CSprite& source) : m_sprite(std::make_unique<CSprite>(source)) {}

// Clones the sprite, since a unique_ptr cannot be copied; an empty frame gives an empty copy.
// Copying a track or a whole object relies on this.
TAnimFrame::TAnimFrame(const TAnimFrame& other)
    : m_sprite(other.m_sprite ? std::make_unique<CSprite>(*other.m_sprite) : nullptr)
{
}

TAnimFrame& TAnimFrame::operator=(const TAnimFrame& other)
{
    // Assigning to itself keeps the sprite object, so pointers got from sprite() stay valid.
    if (this != &other)
        m_sprite = other.m_sprite ? std::make_unique<CSprite>(*other.m_sprite) : nullptr;
    return *this;
}

// Defaulted here because deleting the sprite needs the complete CSprite, which the header only
// declares.
TAnimFrame::~TAnimFrame() = default;

namespace
{
// The object's size on the frame's own texture place; a sprite of a sheet keeps its
// place, and an object without a size keeps the sprite's.
void GiveRegion(CSprite* sprite, int width, int height)
{
    // A size that is not positive means none was set; applying it would leave an empty region.
    if (!sprite || width <= 0 || height <= 0)
        return;
    sprite->SetRegion(sprite->regionX, sprite->regionY, static_cast<float>(width), static_cast<float>(height));
}
} // namespace

CAnimObject::CAnimObject(CResourceManager* resources) : CActionHolder(0), resourceManager(resources) {}

// Memberwise: the frames are cloned, while the mask sprites and the resource manager stay shared
// pointers.
CAnimObject::CAnimObject(const CAnimObject& other) = default;

CAnimObject& CAnimObject::operator=(const CAnimObject& other) = default;

CAnimObject::~CAnimObject() = default;

// The frame keeps ownership, so the returned pointer must not outlive its track.
CSprite* CAnimObject::GetCurrentSprite() const
{
    if (currentTrack < 0 || currentTrack >= static_cast<int>(tracks.size()))
        return nullptr;
    const TAnimTrack& track = tracks[static_cast<size_t>(currentTrack)];
    // A track without frames ends here too, since index 0 is not below a size of 0.
    if (currentFrame < 0 || currentFrame >= static_cast<int>(track.frames.size()))
        return nullptr;
    return track.frames[static_cast<size_t>(currentFrame)].sprite();
}

bool CAnimObject::HitTestRect(float x, float y)
{
    return IsInsideX(x) && IsInsideY(y);
}

bool CAnimObject::IsInsideX(float x)
{
    return pos.x <= x && x <= pos.x + static_cast<float>(width);
}

bool CAnimObject::IsInsideY(float y)
{
    return pos.y <= y && y <= pos.y + static_cast<float>(height);
}

void CAnimObject::ReleaseResources()
{
    tracks.clear();
    currentTrack = 0;
}

void CAnimObject::Render()
{
    // Recorded even when there is no sprite to draw.
    drawnPos = pos;
    CSprite* sprite = GetCurrentSprite();
    if (!sprite)
        return;
    // The object's alpha replaces the sprite's own in the top byte: alpha 128 with colour
    // 0xFFFF0000 gives 0x80FF0000.
    const uint32_t color = (static_cast<uint32_t>(alpha & 0xFF) << 24) | (sprite->GetColor() & 0xFFFFFFu);
    DrawSpriteTinted(sprite, pos.x, pos.y, rotation, scale, scale, color);
}

void CAnimObject::SetPos(float x, float y)
{
    pos = engVector(x, y);
}

void CAnimObject::MoveTo(float x, float y)
{
    SetPos(x, y);
}

void CAnimObject::SetAlpha(int value)
{
    // Clamped because Render keeps only the low byte: an unclamped 256 would draw as 0, fully
    // transparent.
    alpha = value < 0 ? 0 : (value > 255 ? 255 : value);
}

void CAnimObject::SetScale(float value)
{
    scale = value;
}

// The track and frame indexes, the base position and the object's own mask are not exchanged, so
// the old indexes now apply to the new tracks.
bool CAnimObject::ApplyStateFrom(CAnimObject* other, int)
{
    if (!other || other == this)
        return true;
    std::swap(frameX, other->frameX);
    std::swap(frameY, other->frameY);
    std::swap(width, other->width);
    std::swap(height, other->height);
    std::swap(hitX, other->hitX);
    std::swap(hitY, other->hitY);
    std::swap(hitWidth, other->hitWidth);
    std::swap(hitHeight, other->hitHeight);
    std::swap(pos, other->pos);
    std::swap(rotation, other->rotation);
    std::swap(alpha, other->alpha);
    std::swap(scale, other->scale);
    std::swap(drawnPos, other->drawnPos);
    std::swap(tracks, other->tracks);
    return true;
}

void CAnimObject::UpdateInput(float)
{
    GiveRegion(GetCurrentSprite(), width, height);
}

engVector CAnimObject::GetCenter() const
{
    // Integer halves: a width of 25 adds 12.
    return engVector(pos.x + static_cast<float>(width / 2), pos.y + static_cast<float>(height / 2));
}

void CAnimObject::SetSize(int w, int h)
{
    SetWidth(w);
    SetHeight(h);
}

void CAnimObject::SetWidth(int w)
{
    width = hitWidth = w;
}

void CAnimObject::SetHeight(int h)
{
    height = hitHeight = h;
}

int CAnimObject::SetAnimation(int index)
{
    // Choosing the track that is already current keeps its frame index, whereas SelectTrack sets
    // it back to 0.
    if (index != currentTrack && index >= 0 && index < static_cast<int>(tracks.size()))
    {
        currentTrack = index;
        currentFrame = 0;
    }
    return currentTrack;
}

int CAnimObject::AddAnimation(const TAnimFrame& frame, CSprite* mask)
{
    if (!frame.sprite())
        return -1;
    TAnimTrack track;
    track.frames.push_back(frame);
    track.maskSprite = mask;
    tracks.push_back(std::move(track));
    // The count is one more than the new track's index: the first track returns 1 and is selected
    // with 0.
    return static_cast<int>(tracks.size());
}

int CAnimObject::ApplySpriteSettings(const std::vector<std::string>& names, bool insetOn, float inset)
{
    TAnimTrack track;
    for (const std::string& spriteName : names)
    {
        CSprite* source = resourceManager ? resourceManager->ObtainSprite(spriteName.c_str()) : nullptr;
        if (!source)
            continue;
        TAnimFrame frame(*source);
        // Set on the frame's own copy, so the sprite in the resources keeps its edges.
        frame.sprite()->SetEdgeInset(insetOn, inset);
        GiveRegion(frame.sprite(), width, height);
        track.frames.push_back(std::move(frame));
    }
    // Added even when no name was found, so that one call always takes one index; SetSkin in
    // CBaseGui counts on this.
    tracks.push_back(std::move(track));
    return static_cast<int>(tracks.size());
}

void CAnimObject::SetSprite(const CSprite* sprite)
{
    if (!sprite)
        return;
    // Fractions are cut off: a region 63.9 wide gives a width of 63. The hit rectangle is left
    // alone.
    frameX = static_cast<int>(sprite->regionX);
    frameY = static_cast<int>(sprite->regionY);
    width = static_cast<int>(sprite->regionW);
    height = static_cast<int>(sprite->regionH);
    ReleaseResources();
    AddAnimation(TAnimFrame(*sprite), nullptr);
}

void CAnimObject::SetMaskSprite(const std::string& spriteName)
{
    CSprite* mask = nullptr;
    // An empty name leaves the mask null and so removes the present one from all tracks.
    if (!spriteName.empty() && resourceManager)
        mask = resourceManager->ObtainSprite(spriteName.c_str());
    for (TAnimTrack& track : tracks)
        track.maskSprite = mask;
    // Kept on the object as well, because AddTrack gives it to tracks added later.
    maskSprite = mask;
}

int CAnimObject::SetFramesTextureRect(int x, int y, int w, int h)
{
    TAnimTrack* track = currentTrack >= 0 && currentTrack < static_cast<int>(tracks.size())
                            ? &tracks[static_cast<size_t>(currentTrack)]
                            : nullptr;
    if (!track)
        return 0;
    // On the current frame only x and y last: when the object has a size, the next UpdateInput
    // puts its width and height back.
    for (TAnimFrame& frame : track->frames)
        if (frame.sprite())
            frame.sprite()->SetRegion(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                      static_cast<float>(h));
    return static_cast<int>(track->frames.size());
}

TAnimTrack* CAnimObject::GetCurrentTrack()
{
    if (currentTrack < 0 || currentTrack >= static_cast<int>(tracks.size()))
        return nullptr;
    TAnimTrack& track = tracks[static_cast<size_t>(currentTrack)];
    // A valid track with an invalid frame index also gives null, so callers need their own
    // fallback for the mask.
    if (currentFrame < 0 || currentFrame >= static_cast<int>(track.frames.size()))
        return nullptr;
    return &track;
}

TAnimTrack* CAnimObject::GetFirstTrack()
{
    return tracks.empty() ? nullptr : &tracks.front();
}

void CAnimObject::AddTrack(const CSprite& sprite)
{
    AddAnimation(TAnimFrame(sprite), maskSprite);
}

void CAnimObject::SelectTrack(int track)
{
    if (track >= 0 && track < static_cast<int>(tracks.size()))
    {
        currentTrack = track;
        currentFrame = 0;
    }
}

void CAnimObject::ClearTracks()
{
    tracks.clear();
    // Unlike ReleaseResources, which leaves track 0, this selects nothing; a track added
    // afterwards shows only once selected.
    currentTrack = -1;
    currentFrame = -1;
}
