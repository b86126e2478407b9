/*
 * Draws a map element in layers, tests the mouse against it and manages its emitters and text box.
 * The state ties these together: it indexes stateSprites for drawing and hit testing, selects the
 * emitters shown only while locked, and is itself switched between available and hovered by
 * HitTest. SetStateSprites has to fill the entries first, since an element without a current
 * sprite cannot be hit.
 */
#include "map/levels/CControl.h"

#include "gui/CTextBox.h"
#include "media/CParticleManager.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engVector.h"

#include <cstdint>

namespace
{
uint32_t Colour(int alpha)
{
    // Clamped before the shift, so that 300 becomes 255 and a negative alpha 0; 128 gives
    // 0x80FFFFFF.
    const uint32_t a = static_cast<uint32_t>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha));
    return (a << 24) | 0xFFFFFFu;
}

void RenderEmitter(int handle, int alpha)
{
    if (handle != -1)
        g_ParticleManager.RenderEmitter(handle, &alpha, false);
}
} // namespace

CControl::~CControl()
{
    Release();
}

CSprite* CControl::CurrentStateSprite() const
{
    if (state < 0 || state >= static_cast<int>(stateSprites.size()))
        return nullptr;
    return stateSprites[state];
}

void CControl::Render(const engVector& origin, int alpha, float scale)
{
    const uint32_t colour = Colour(alpha);
    const float px = origin.x + scale * x;
    const float py = origin.y + scale * y;
    DrawSpriteTinted(sprite, px, py, 0.0f, scale, scale, colour);
    DrawSpriteTinted(CurrentStateSprite(), px, py, 0.0f, scale, scale, colour);
    if (state == kLocked)
        RenderEmitter(lockedEmitter, alpha);
    if (textBox)
    {
        // The box keeps its own position and scale between frames; both are replaced for this draw
        // and put back afterwards.
        const engVector saved = textBox->pos;
        const float savedScale = textBox->scale;
        textBox->SetScale(scale);
        textBox->pos = engVector(origin.x + scale * textOffsetX, origin.y + scale * textOffsetY);
        textBox->SetAlpha(alpha);
        textBox->Render();
        textBox->pos = saved;
        textBox->SetScale(savedScale);
    }
    if (extra)
        DrawSpriteTinted(extraSprite, px + extraOffsetX, py + extraOffsetY, 0.0f, scale, scale, colour);
    RenderEmitter(particleEmitter, alpha);
    if (state == kLocked)
        RenderEmitter(closedEmitter, alpha);
}

void CControl::Update(float dt)
{
    for (int handle : {particleEmitter, lockedEmitter, closedEmitter})
        if (handle != -1)
            g_ParticleManager.UpdateEmitter(dt, handle);
}

bool CControl::HitTest(const engVector& origin, const engVector& mouse)
{
    // Hover is dropped before any early return, so a call with the mouse elsewhere ends it.
    if (state == kHovered)
        state = kAvailable;
    if (state == kLocked)
        return false;
    CSprite* current = CurrentStateSprite();
    if (!current)
        return false;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    current->GetAnchor(anchorX, anchorY);
    // Moves the mouse into the sprite's own coordinates at scale 1: mouse 130, origin 0, x 100 and
    // anchor 10 give 40.
    const engVector point(mouse.x - (origin.x + x - anchorX), mouse.y - (origin.y + y - anchorY));
    // The pixel test reads the whole texture: a point beside the sprite's region would test a
    // neighbour's pixels in an atlas.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= current->GetRegionWidth() ||
        point.y >= current->GetRegionHeight())
        return false;
    if (!IsSpriteRegionPixelOpaque(current, point, 0.1f))
        return false;
    // Hovered is index 2, so it needs at least three entries; with fewer the element stays
    // available.
    state = stateSprites.size() > 2 ? kHovered : kAvailable;
    return true;
}

void CControl::SetStateSprites(CResourceManager* resources, int kind)
{
    stateSprites.assign(kStateSpriteCount, nullptr);
    if (!resources || spriteNames.empty())
        return;
    const auto obtain = [&](size_t index) { return resources->ObtainSprite(spriteNames[index].c_str()); };
    const size_t count = spriteNames.size();
    stateSprites[0] = obtain(0);
    switch (kind)
    {
    case 1:
    case 3:
    case 5:
    case 7:
        // Both names must exist or neither entry is set: kind 5 uses names 5 and 6 and so needs
        // seven names.
        if (count >= static_cast<size_t>(kind) + 2)
        {
            stateSprites[1] = obtain(kind);
            stateSprites[2] = obtain(kind + 1);
        }
        break;
    case 9:
        // States 1 to 9 all share name 9, so hovering does not change the picture.
        if (count >= 10)
            for (int i = 1; i <= 9; ++i)
                stateSprites[i] = obtain(9);
        break;
    default:
        break;
    }
}

void CControl::Release()
{
    g_ParticleManager.DestroyEmitter(&particleEmitter);
    g_ParticleManager.DestroyEmitter(&lockedEmitter);
    g_ParticleManager.DestroyEmitter(&closedEmitter);
    stateSprites.clear();
    delete textBox;
    // Nulled because the destructor calls Release again after an explicit call.
    textBox = nullptr;
}
