/*
 * Tracks addresses in two sets, so a pointer can be tested without being dereferenced. The
 * defaults are opposite: a control never marked counts as not live, while a screen never marked
 * counts as not destroyed.
 */
#include "gui/GuiLiveness.h"

#include <unordered_set>

namespace
{
// Never destroyed: controls and screens may still be deleted by globals after the end of main.
std::unordered_set<const CBaseGui*>& LiveControls()
{
    static auto* live = new std::unordered_set<const CBaseGui*>();
    return *live;
}

std::unordered_set<const CInterface*>& DestroyedScreens()
{
    static auto* destroyed = new std::unordered_set<const CInterface*>();
    return *destroyed;
}
} // namespace

bool IsLiveControl(const CBaseGui* control)
{
    return control && LiveControls().count(control) != 0;
}

void MarkControlLive(const CBaseGui* control, bool live)
{
    if (live)
        LiveControls().insert(control);
    else
        LiveControls().erase(control);
}

void MarkScreenRunning(const CInterface* screen)
{
    // Clears the mark an earlier screen may have left at this address.
    DestroyedScreens().erase(screen);
}

void MarkScreenDestroyed(const CInterface* screen)
{
    DestroyedScreens().insert(screen);
}

bool WasScreenDestroyed(const CInterface* screen)
{
    return DestroyedScreens().count(screen) != 0;
}
