/*
 * Counts down in the input pass and lets one search decide both ways: a target found opens a
 * closed box, and finding none closes a box that this rule opened, once its objects are idle.
 */
#include "gui/CHintBox.h"

#include "data/TStateHidingObjDesc.h"
#include "gui/IGuiGameLink.h"

#include <algorithm>

void CHintBox::UpdateInput(float dt)
{
    CBox::UpdateInput(dt);
    if (!IsVisible(true) || !ruleEnabled)
        return;
    // The countdown stands still during a transition, so the rule cannot reverse a box halfway.
    if (state == kOpening || state == kClosing)
        return;
    hintTimer -= dt;
    if (hintTimer > 0.0f)
        return;
    // The overshoot is dropped: with a period of 0.5, a frame of 2 seconds gives one search, not
    // four.
    hintTimer = hintPeriod;
    CBaseGui* target = GetHintTarget();
    if (target)
    {
        if (state == kClosed)
            Open(kOpenedByHint, target);
    }
    else if (state == kOpen && openMode == kOpenedByHint && AreObjectsIdle())
        Close();
}

CBaseGui* CHintBox::GetHintTarget()
{
    // Empty outside hidden-object play and without a running game.
    const std::vector<IWorldObject*> worldObjects = GuiGameLink().RunningGameObjects();
    if (worldObjects.empty())
        return nullptr;
    return FindTargetForObjects(worldObjects);
}

CBaseGui* CHintBox::FindTargetForObjects(const std::vector<IWorldObject*>& worldObjects)
{
    IGuiGameLink& link = GuiGameLink();
    // The order of the world objects, not that of objectNames, decides between several possible
    // targets.
    for (IWorldObject* object : worldObjects)
    {
        const TStateHidingObjDesc* current = link.WorldObjectStateDesc(object);
        if (!current || current->iterate_gui_item.empty())
            continue;
        if (std::find(objectNames.begin(), objectNames.end(), current->iterate_gui_item) == objectNames.end())
            continue;
        CBaseGui* control = link.FindGameGui(current->iterate_gui_item);
        if (control && control->IsVisible(true) && control->IsEnabled())
            return control;
    }
    return nullptr;
}
