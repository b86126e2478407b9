/*
 * Answers a test's question about one game button of the level map: its state, a point to click,
 * and whether a click would count now. It searches the elements that take input at the moment,
 * then samples the button's look for an opaque point. Questions other than "level" go to CXDialog.
 */
#include "map/levels/CMapLevels.h"

#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "map/levels/CControl.h"
#include "map/levels/CFrameControl.h"

#include <cmath>

namespace {
// Points tried across a look, per axis.
constexpr int kGrid = 15;
} // namespace

bool CMapLevels::ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report)
{
    if (question != "level")
        return CXDialog::ReportForTests(question, argument, report);
    if (!currentLevels)
        return true;
    // Only the topmost open frame's children are searched, as in UpdateControls, where the page
    // under a frame takes no input.
    const ElementList* elements = nullptr;
    if (!openFrames.empty())
        elements = &openFrames.back()->children;
    else if (auto page = currentLevels->find(currentLevel); page != currentLevels->end())
        elements = &page->second;
    const CControl* button = nullptr;
    if (elements)
        for (const CControl* element : *elements)
            if (element && element->type == CControl::kGame && std::to_string(element->game) == argument)
                button = element;
    // True means the question was understood; report.found is set only once the button exists.
    if (!button)
        return true;
    report.found = true;
    report.state = button->state;
    CSprite* look = button->CurrentStateSprite();
    const engVector origin = GetPosition(true);
    bool hit = false;
    engVector best(origin.x + button->x, origin.y + button->y);
    if (look) {
        float ax = 0.0f;
        float ay = 0.0f;
        look->GetAnchor(ax, ay);
        const float w = look->GetRegionWidth();
        const float h = look->GetRegionHeight();
        const engVector corner(origin.x + button->x - ax, origin.y + button->y - ay);
        // The centre stays the reported point when no sample is opaque; hit is then false, and so
        // is takes.
        best = corner + engVector(w / 2.0f, h / 2.0f);
        float bestDistance = 1e30f;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                // Samples sit in the middle of their cells: with w = 150 they run 5, 15 ... 145,
                // and i = 7 gives the exact centre, 75.
                const engVector local(w * (static_cast<float>(i) + 0.5f) / kGrid, h * (static_cast<float>(j) + 0.5f) / kGrid);
                if (!IsSpriteRegionPixelOpaque(look, local, 0.1f))
                    continue;
                const float d = std::hypot(local.x - w / 2.0f, local.y - h / 2.0f);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = corner + local;
                    hit = true;
                }
            }
    }
    report.point = best;
    // Clicks count once the map has opened all the way.
    report.takes = hit && button->state != CControl::kLocked && button->state != CControl::kIgnored &&
                   state == CXDialog::kOpen && effectAlpha >= 255.0f;
    return true;
}
