/*
 * Forwards the tutorial's steps and state queries to static functions of the game-flow controller,
 * so it needs no controller instance, and optionally reports each step window.
 */
#include "app/CTutorialHostLink.h"

#include "flow/CGameControlCenter.h"

#include <cstdio>
#include <cstdlib>

namespace
{
CTutorialHostLink s_TutorialHostLink;
} // namespace

void CTutorialHostLink::SaveTutorialStep(int step, int game)
{
    CGameControlCenter::SetTutorialStep(step, game);
}

int CTutorialHostLink::GetGameState(int game)
{
    return CGameControlCenter::GetGameState(game);
}

void CTutorialHostLink::OnStepShown(const std::string& stepName, bool shown)
{
    if (reportSteps)
        std::fprintf(stderr, "tutorial_report step=%s shown=%d\n", stepName.c_str(), shown ? 1 : 0);
}

void CTutorialHostLink::Install()
{
    // The variable is read at installation only; setting it later has no effect.
    s_TutorialHostLink.reportSteps = std::getenv("GAME_REPORT_TUTORIAL") != nullptr;
    SetTutorialHost(&s_TutorialHostLink);
}

void CTutorialHostLink::Uninstall()
{
    SetTutorialHost(nullptr);
}
