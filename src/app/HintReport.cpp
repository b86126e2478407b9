/*
 * Prints the state of the running game's two hint particles to standard error at a fixed pace.
 * ReportHints takes the frame time, adds it up and, once the period is full, formats each particle
 * through Describe into one line.
 */
#include "app/HintReport.h"

#include "games/CBaseGame.h"
#include "games/hidden/hints/CParticleHint.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CSceneCamera.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr float kHintReportPeriod = 0.2f;

std::string Describe(CParticleHint* hint)
{
    // A missing particle reads the same as one that is off and aims at 0,0, so the line keeps its
    // shape.
    if (!hint)
        return "0 0,0";
    engVector at;
    g_SceneCamera.SceneToScreen(at, hint->GetTargetPos());
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d %d,%d", hint->GetMode(), static_cast<int>(at.x), static_cast<int>(at.y));
    return buffer;
}
} // namespace

void ReportHints(float dt)
{
    static const bool wanted = std::getenv("GAME_REPORT_HINTS") != nullptr;
    // Starts full, so the first call with a running game reports at once.
    static float waited = kHintReportPeriod;
    if (!wanted || !g_MainGame)
        return;
    waited += dt;
    if (waited < kHintReportPeriod)
        return;
    // The overshoot is dropped, not carried over: with frames of 0.15 s a line comes every 0.3 s,
    // not every 0.2 s.
    waited = 0.0f;
    CBaseGame* game = g_MainGame;
    // The particle keeps its object after the object is found and deleted: only a registered
    // one is asked for its name.
    CWorldObject* object = game->m_SceneHint ? game->m_SceneHint->GetTarget() : nullptr;
    if (object && !g_WorldObjectRegistry.IsRegistered(object))
        object = nullptr;
    std::fprintf(stderr, "hint_report scene=%s %s inventory=%s\n", Describe(game->m_SceneHint).c_str(),
                 object ? object->GetName().c_str() : "-", Describe(game->m_InventoryHint).c_str());
}
