#include "games/TEffectsInWindow.h"

#include "games/TGameWindow.h"
#include "games/framework/MiniGameGates.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// A window's corner far beyond any screen would not fit the clip's pixels.
constexpr float kFarOff = 100000.0f;

float OnScreen(float v)
{
    return std::isfinite(v) ? std::clamp(v, -kFarOff, kFarOff) : 0.0f;
}

// The clip of the innermost window being drawn; null while none is.
const TWindowClip* g_DrawnWindow = nullptr;
} // namespace

TWindowClip TEffectsInWindow::ClipOf(const TGameWindow& window)
{
    return MiniGameLetterboxClip(OnScreen(window.x), OnScreen(window.y), OnScreen(window.width), OnScreen(window.height));
}

TWindowClip TEffectsInWindow::ClipFor(const CBaseGame& game)
{
    return g_DrawnWindow ? *g_DrawnWindow : ClipOf(TGameWindow::Of(game));
}

TEffectsInWindow::TEffectsInWindow(const TGameWindow& window) : m_Clip(ClipOf(window)), m_Outer(g_DrawnWindow)
{
    g_DrawnWindow = &m_Clip;
    g_ParticleManager.SetEmitterClip(&m_Clip);
}

TEffectsInWindow::~TEffectsInWindow()
{
    g_DrawnWindow = m_Outer;
    g_ParticleManager.SetEmitterClip(m_Outer);
}
