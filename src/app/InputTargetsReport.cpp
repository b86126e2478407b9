/*
 * Prints the points worth clicking to standard error at a fixed pace. ReportInputTargets walks the
 * registered controls and then the world objects, brings each place into design coordinates, and
 * lets OnScreen filter it and Append add it to one line. Both walks share one point counter, so
 * controls come first when the limit is near.
 */
#include "app/InputTargetsReport.h"

#include "engine/engDesignToWindow.h"
#include "engine/engSceneView.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr float kInputTargetsReportPeriod = 0.5f;
constexpr size_t kMaxPoints = 200;

// The right and bottom edges are outside. Append cuts off the fraction, so a point accepted here
// still lies on the screen as whole numbers.
bool OnScreen(const engVector& p)
{
    return p.x >= 0.0f && p.y >= 0.0f && p.x < DESIGN_SCREEN_WIDTH && p.y < DESIGN_SCREEN_HEIGHT;
}

void Append(std::string& line, char kind, const engVector& p)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, " %c %d,%d", kind, static_cast<int>(p.x), static_cast<int>(p.y));
    line += buffer;
}
} // namespace

void ReportInputTargets(int screen, float dt)
{
    // Read once per process: a later change of the environment has no effect. An empty value
    // counts as set.
    static const bool wanted = std::getenv("GAME_REPORT_INPUT_TARGETS") != nullptr;
    static float waited = kInputTargetsReportPeriod;
    if (!wanted)
        return;
    waited += dt;
    if (waited < kInputTargetsReportPeriod)
        return;
    waited = 0.0f;

    std::string line = "input_targets screen=" + std::to_string(screen);
    size_t points = 0;
    for (auto& entry : g_GuiManager.registeredControls) {
        CBaseGui* control = entry.second;
        if (!control || !control->IsVisible(true) || !control->IsEnabled())
            continue;
        // Half the control's size, taken as a difference so that it can be added to the position
        // from GetPosition(true) below. A control 3 units wide gives 1.5 and is skipped as too
        // small to aim at.
        const engVector half = control->GetCenter() - control->GetPos();
        if (half.x < 2.0f || half.y < 2.0f)
            continue;
        const engVector centre = control->GetPosition(true) + half;
        // The test order matters: only on-screen points raise the counter, so hidden places do not
        // use up the 200.
        if (OnScreen(centre) && points++ < kMaxPoints)
            Append(line, 'c', centre);
    }
    for (auto& field : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* object : field.second.m_Objects) {
            if (!object || !object->IsVisible())
                continue;
            engVector place;
            CurrentSceneView().SceneToScreen(place, object->GetPos());
            if (OnScreen(place) && points++ < kMaxPoints)
                Append(line, 'o', place);
        }
    // Printed even when no point was found; the line then holds just the screen number.
    std::fprintf(stderr, "%s\n", line.c_str());
}
