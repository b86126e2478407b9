/*
 * Passes movie events on with an empty third argument, and answers the question about saving from
 * two scene globals.
 */
#include "app/CMovieGameLink.h"

#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneIds.h"

void CMovieGameLink::SendObjectEvent(int kind, const std::string& movieName)
{
    g_WorldObjectRegistry.SendObjectEvent(kind, movieName, std::string());
}

bool CMovieGameLink::IsLeavingWithSave()
{
    return g_ControlCenterState == LEAVE_FINISHED && !g_SavingDisabled;
}
