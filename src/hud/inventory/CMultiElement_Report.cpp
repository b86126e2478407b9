#include "hud/inventory/CMultiElement.h"

#include <cmath>

namespace {
// Points tried across a slot, per axis; the search runs a slot beyond it each way, where a
// larger icon may reach.
constexpr int kGrid = 15;
} // namespace

bool CMultiElement::ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report)
{
    if (question == "items") {
        std::string words;
        int count = 0;
        for (int i = 0; i < GetElementCount(); ++i)
            words += " i" + std::to_string(count++) + "=" + GetElementName(i);
        report.words = "count=" + std::to_string(count) + words;
        return true;
    }
    if (question != "item")
        return CBaseGui::ReportForTests(question, argument, report);
    const int index = FindElementIndex(argument);
    report.found = index >= 0;
    if (!report.found)
        return true;
    const int first = GetFirstVisible();
    report.shown = IsVisible(true) && index >= first && index < first + GetMaxVisible();
    const engVector slot = GetSlotPosition(index, true);
    const engVector size = GetSegmentSize();
    const engVector middle = slot + size / 2.0f;
    // A press reaches the element where its icon is opaque.
    float bestDistance = 1e30f;
    report.point = middle;
    for (int i = -kGrid; i < 2 * kGrid; ++i)
        for (int j = -kGrid; j < 2 * kGrid; ++j) {
            const engVector at = slot + engVector(size.x * (static_cast<float>(i) + 0.5f) / kGrid,
                                                  size.y * (static_cast<float>(j) + 0.5f) / kGrid);
            const float d = std::hypot(at.x - middle.x, at.y - middle.y);
            if (d < bestDistance && GetElementAt(at) == index) {
                bestDistance = d;
                report.point = at;
            }
        }
    return true;
}
