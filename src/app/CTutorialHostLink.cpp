#include "app/CTutorialHostLink.h"

#include "flow/CGameControlCenter.h"

namespace
{
CTutorialHostLink s_Link;
} // namespace

void CTutorialHostLink::SaveTutorialStep(int step, int game)
{
    CGameControlCenter::SetTutorialStep(step, game);
}

int CTutorialHostLink::GetGameState(int game)
{
    return CGameControlCenter::GetGameState(game);
}

void CTutorialHostLink::Install()
{
    SetTutorialHost(&s_Link);
}

void CTutorialHostLink::Uninstall()
{
    SetTutorialHost(nullptr);
}
