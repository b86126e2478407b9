#include "app/CMovieGameLink.h"

#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"

namespace
{
constexpr int kLeavingToMenu = 3;
} // namespace

void CMovieGameLink::SendObjectEvent(int kind, const std::string& movieName)
{
    g_WorldObjectRegistry.SendObjectEvent(kind, movieName, std::string());
}

bool CMovieGameLink::IsLeavingWithSave()
{
    return g_ControlCenterState == kLeavingToMenu && !g_SavingDisabled;
}
