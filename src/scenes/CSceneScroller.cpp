/*
 * Turns the mouse into a step of the scene camera's offset and lets the offset follow it frame by
 * frame. Update asks ComputeStep for the step, adds it to the offset to get a target, then either
 * takes the target at once (plain edge scroll) or approaches it at g_ScrollSpeed. The two share
 * m_EdgeStep, m_Moved, m_Snapping and m_LastMouse, so their order within a frame matters. The x
 * offset grows from 0 as the view goes right, while the y offset falls from 0 as it goes down,
 * which is why the vertical steps have the opposite sign.
 */
#include "scenes/CSceneScroller.h"

#include "scenes/IWorldObjectHost.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "data/TGameParams.h"
#include "shell/CSceneCamera.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"

#include <algorithm>
#include <cmath>

CSceneScroller g_SceneScroller;
float g_ScrollSpeed = 1.0f;
bool g_SceneInputEnabled = true;

namespace
{
// The plain edge scroll's step is given per frame of this length.
constexpr float kReferenceFrame = 1.0f / 60.0f;

enum MaskIndex
{
    kMaskLeft,
    kMaskTop,
    kMaskRight,
    kMaskBottom
};

float DesignWidth()
{
    if (g_GameParams.DesignWidth > 0.0f)
        return g_GameParams.DesignWidth;
    return g_GameParams.default_window_width > 0 ? static_cast<float>(g_GameParams.default_window_width) : 1024.0f;
}

float DesignHeight()
{
    if (g_GameParams.DesignHeight > 0.0f)
        return g_GameParams.DesignHeight;
    return g_GameParams.default_window_height > 0 ? static_cast<float>(g_GameParams.default_window_height) : 768.0f;
}

bool IsKeyHeld(int key)
{
    EngineRef engine;
    return engine && engine->Input_IsKeyHeld(key);
}

bool ModalDialogOpen()
{
    return g_GuiManager.GetTopModalDialog() != nullptr;
}

// A hidden-object scene wider or taller than the design screen pans like a board does.
bool SceneLargerThanScreen()
{
    return g_SceneCamera.sceneWidth > DesignWidth() || g_SceneCamera.sceneHeight > DesignHeight();
}

// Only while a game runs: the scene size of the last game stays set in the menu.
bool PansThisFrame()
{
    IWorldObjectHost& host = WorldObjectHost();
    IRunningGame* game = host.CurrentGame();
    return game && (host.UsesBoardLayout(game) || SceneLargerThanScreen());
}

// The point is shifted into the mask's own region: with the mask at (980, 300), a mouse at (1000,
// 320) tests the region point (20, 20).
bool MaskHit(const CSprite* mask, const engVector& position, float x, float y)
{
    return mask && IsSpriteRegionPixelOpaque(mask, engVector(x - position.x, y - position.y));
}
} // namespace

void CSceneScroller::SetEdgeMasks(CSprite* left, CSprite* top, CSprite* right, CSprite* bottom)
{
    m_Masks[kMaskLeft] = left;
    m_Masks[kMaskTop] = top;
    m_Masks[kMaskRight] = right;
    m_Masks[kMaskBottom] = bottom;
}

engVector CSceneScroller::ComputeStep(float x, float y)
{
    engVector step(0.0f, 0.0f);
    bool moved = false;
    m_EdgeStep = false;
    const engVector d(x - m_LastMouse.x, y - m_LastMouse.y);
    const TEdgeFieldMask& mask = g_GameParams.edge_field_mask;
    if (!mask.use)
    {
        // Scaling by the frame time keeps the pace independent of the frame rate: m_Speed 10 and a
        // frame of 1/30 s give 10 * (1/30) / (1/60) = 20 pixels.
        const float pace = m_Speed * TimerZeroStep() / kReferenceFrame;
        if (x <= m_EdgeWidth)
            step.x = -pace;
        // The mouse point is in design units: the zones lie at the design screen's edges, not
        // at the window's (the camera's view size), which differ once the window is scaled.
        else if (x >= DesignWidth() - m_EdgeWidth)
            step.x = pace;
        if (y <= m_EdgeWidth)
            step.y = pace;
        else if (y >= DesignHeight() - m_EdgeWidth)
            step.y = -pace;
        moved = step.x != 0.0f || step.y != 0.0f;
        m_EdgeStep = moved;
    }
    else
    {
        const float s = m_Speed * mask.camera_coeff;
        if (IsKeyHeld(1) && !ModalDialogOpen())
        {
            // Opposite masks exclude each other, left before right and top before bottom, while
            // one of each pair can combine into a diagonal step.
            bool hit = false;
            if (MaskHit(m_Masks[kMaskLeft], mask.pos_left, x, y))
            {
                step.x -= s;
                hit = true;
            }
            else if (MaskHit(m_Masks[kMaskRight], mask.pos_right, x, y))
            {
                step.x += s;
                hit = true;
            }
            if (MaskHit(m_Masks[kMaskTop], mask.pos_top, x, y))
            {
                step.y += s;
                hit = true;
            }
            else if (MaskHit(m_Masks[kMaskBottom], mask.pos_bottom, x, y))
            {
                step.y -= s;
                hit = true;
            }
            if (hit)
            {
                moved = true;
                // Update takes the distance between m_LastMouse and the mouse as the drag length.
                // This makes it the length of the step, even while the mouse rests on the mask.
                m_LastMouse = engVector(x - step.x, y - step.y);
            }
        }
        if (mask.use_right_button && IsKeyHeld(2) && !ModalDialogOpen())
        {
            bool horizontal = false;
            // The picture follows the hand: a mouse moving right gives a negative x step, so the
            // view goes left.
            if (d.x > 0.0f)
            {
                step.x -= s;
                horizontal = true;
            }
            else if (d.x < 0.0f)
            {
                step.x += s;
                horizontal = true;
            }
            if (horizontal)
            {
                moved = true;
                g_SceneCamera.offsetX += step.x;
                g_SceneCamera.offsetY += step.y;
            }
            bool vertical = false;
            if (d.y > 0.0f)
            {
                step.y += s;
                vertical = true;
            }
            else if (d.y < 0.0f)
            {
                step.y -= s;
                vertical = true;
            }
            if (vertical)
            {
                moved = true;
                g_SceneCamera.offsetX += step.x;
                g_SceneCamera.offsetY += step.y;
            }
            if (moved)
                m_LastMouse = engVector(x - step.x, y - step.y);
        }
    }
    m_Snapping = false;
    if (!moved)
    {
        // The game is asked for a snap only when the player's own input gave no step, so the two
        // never compete within a frame.
        IWorldObjectHost& host = WorldObjectHost();
        IRunningGame* game = host.CurrentGame();
        if (game && host.GetScrollSnap(game, &step))
            m_Snapping = true;
    }
    m_Moved = moved;
    return step;
}

void CSceneScroller::Update()
{
    if (WorldObjectHost().IsEarthquakeActive() || g_SceneDrawQueue.background.backgroundScale > 1.0f ||
        !g_SceneInputEnabled)
        return;
    const engVector m = GetDesignMousePos();
    engVector step(0.0f, 0.0f);
    // ComputeStep normally resets m_EdgeStep. On a frame without panning it is cleared here, or
    // the last edge step would still select the direct branch below.
    if (PansThisFrame())
        step = ComputeStep(m.x, m.y);
    else
        m_EdgeStep = false;
    // Read after ComputeStep, because a right-button drag has already changed the camera's offset
    // there; an earlier copy would undo that when it is written back.
    engVector offset(g_SceneCamera.offsetX, g_SceneCamera.offsetY);
    engVector target(offset.x + step.x, offset.y + step.y);
    const float frameStep = TimerZeroStep();
    if (m_EdgeStep)
    {
        // The plain edge scroll keeps its pace whatever the mouse does.
        offset = target;
    }
    else
    {
        if (m_Snapping)
        {
            g_ScrollSpeed = g_GameParams.edge_field_mask.camera_coeff * 100.0f;
        }
        else if (m_Moved)
        {
            // The first moving frame only primes m_DragSpeed, capped at 2000; from the second on,
            // the speed can only rise while the movement lasts. A step of 10 pixels gives 10 * 10
            // = 100, which reaches MovePointToward as 100 / 100 = 1.
            const float len = engVector(m_LastMouse.x - m.x, m_LastMouse.y - m.y).Length();
            if (m_WasMoving)
            {
                m_DragSpeed = std::max(m_DragSpeed, len * 10.0f);
                g_ScrollSpeed = m_DragSpeed;
            }
            else
            {
                m_DragSpeed = std::min(len, 200.0f) * 10.0f;
            }
        }
        else
        {
            // With no input the target becomes the offset itself, so the view stands still while
            // the speed left over runs down toward 0.
            float scaled = g_ScrollSpeed * 1000.0f;
            MoveValueTowardWithStep(scaled, 0.0f, 10000000.0f, frameStep);
            g_ScrollSpeed = scaled / 1000.0f;
            target = offset;
        }
        MovePointToward(offset, target, g_ScrollSpeed / 100.0f, frameStep);
    }
    g_SceneCamera.offsetX = offset.x;
    g_SceneCamera.offsetY = offset.y;
    if (g_ProfileManager.GetCurrentProfile())
        g_SceneCamera.ClampOffset(DesignWidth(), DesignHeight());
    // The raw mouse point replaces what ComputeStep put there, so the next drag direction is
    // measured from this frame's mouse.
    m_LastMouse = m;
    m_WasMoving = m_Moved;
}

namespace
{
// Gives -1 without a profile, which makes CanScrollRight and CanScrollDown answer no.
float ProfileViewSize(bool horizontal)
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return -1.0f;
    if (horizontal)
        return profile->m_Settings.wide_screen ? 1280.0f : 1024.0f;
    return profile->m_Settings.wide_screen ? 800.0f : 768.0f;
}
} // namespace

bool CSceneScroller::CanScrollLeft() const
{
    return g_SceneCamera.offsetX > 0.0f;
}

bool CSceneScroller::CanScrollUp() const
{
    return g_SceneCamera.offsetY < 0.0f;
}

bool CSceneScroller::CanScrollRight() const
{
    const float v = ProfileViewSize(true);
    // The last pixel counts as the end: a scene 1600 wide in a 1024 view can go right while the
    // offset is below 1600 - 1024 - 1 = 575.
    return v > 0.0f && std::fabs(g_SceneCamera.offsetX) < g_SceneCamera.sceneWidth - v - 1.0f;
}

bool CSceneScroller::CanScrollDown() const
{
    const float v = ProfileViewSize(false);
    return v > 0.0f && std::fabs(g_SceneCamera.offsetY) < g_SceneCamera.sceneHeight - v - 1.0f;
}

void UpdateScenePanning()
{
    g_SceneScroller.Update();
}
