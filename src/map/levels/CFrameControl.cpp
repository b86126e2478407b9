/*
 * Runs a frame's opening and closing and draws its children. Open starts the zoom at the mouse,
 * Update grows the scale to 100 percent, and RenderChildren applies that scale and the matching
 * offset to the children, which the frame owns.
 */
#include "map/levels/CFrameControl.h"

#include "media/CParticleManager.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "engine/engVector.h"

namespace
{
constexpr float kZoomSpeed = 400.0f; // percent per second
constexpr float kZoomStart = 0.01f;
} // namespace

CFrameControl::CFrameControl()
{
    type = kFrame;
}

CFrameControl::~CFrameControl()
{
    for (CControl* child : children)
        delete child;
    children.clear();
}

void CFrameControl::Update(float dt)
{
    CControl::Update(dt);
    if (openState != kOpening)
        return;
    // From 0.01 to 100 at 400 percent per second takes about a quarter of a second.
    if (!MoveValueTowardWithStep(scale, 100.0f, kZoomSpeed, dt))
        openState = kOpen;
}

void CFrameControl::RenderUnscaled(const engVector& origin, int alpha)
{
    CControl::Render(origin, alpha, 1.0f);
}

void CFrameControl::RenderChildren(const engVector& origin, int alpha)
{
    const engVector offset = GetZoomOffset();
    const engVector at(origin.x + offset.x, origin.y + offset.y);
    for (CControl* child : children)
        child->Render(at, alpha, scale / 100.0f);
}

bool CFrameControl::Open()
{
    // A repeated call while opening or open must not restart the zoom.
    if (openState != kClosed)
        return false;
    openState = kOpening;
    if (zoom)
    {
        scale = kZoomStart;
        const engVector mouse = GetDesignMousePos();
        anchorX = mouse.x;
        anchorY = mouse.y;
    }
    return true;
}

void CFrameControl::Close()
{
    openState = kClosed;
    for (CControl* child : children)
        if (child->closedEmitter != -1)
            g_ParticleManager.StopEmitter(child->closedEmitter, false);
}

engVector CFrameControl::GetZoomOffset() const
{
    if (!zoom)
        return engVector(childOffsetX, childOffsetY);
    const float s = scale / 100.0f;
    // Slides from the anchor to the child offset: anchor 400, offset 100 and s 0.5 give 250; s 1
    // gives 100.
    return engVector(anchorX - (anchorX - childOffsetX) * s, anchorY - (anchorY - childOffsetY) * s);
}
