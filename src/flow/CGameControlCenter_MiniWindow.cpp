// Mini windows of the game-flow controller: its operations on the windows (CMiniWindowFlow),
// the progress stored around them, the skip-ready particle and the close button's click.
#include "flow/CGameControlCenter.h"

#include "gui/CBaseGui.h"
#include "gui/CXDialog.h"
#include "data/TGameParams.h"
#include "media/CParticleManager.h"

namespace
{
const char* const kSkipWindowButton = "SkipMiniWindowBtn";
} // namespace

bool CGameControlCenter::PlayAddlyGame(int game, TSubGameDesc* subGame, bool noOutsideClose)
{
    return m_MiniWindows.PlayAddlyGame(game, subGame, noOutsideClose);
}

void CGameControlCenter::CloseMiniWindow()
{
    m_MiniWindows.CloseMiniWindow();
}

void CGameControlCenter::StoreProgress()
{
    CMiniWindowFlow::StoreMiniWindowStates(-1);
    m_Hud.StoreGlobalObjectCounts();
    StoreRunningGame(false);
}

void CGameControlCenter::StartSkipReadyParticle()
{
    if (!m_Hud.HasSkipReadyEmitter())
        return;
    engVector at = g_GameParams.pos_fx_skipminigame_loading_end;
    if (CBaseGui* skip = CGameHud::FindGameGui(kSkipWindowButton))
        at = at + skip->GetPos();
    m_Hud.RestartSkipReadyEmitter(at);
}

void CGameControlCenter::OnCloseMiniWindowClick(uintptr_t, void* listener)
{
    static_cast<CGameControlCenter*>(listener)->MiniWindows().RequestCloseMiniWindow(false);
}

// The skip asks first where the layout has the question; its OK skips the top window's game.
void CGameControlCenter::OnSkipMiniWindowClick(uintptr_t, void* listener)
{
    auto* controller = static_cast<CGameControlCenter*>(listener);
    if (auto* confirm = dynamic_cast<CXDialog*>(CGameHud::FindGameGui("skip_minigame_confirm_dialog")))
        confirm->OpenDialog();
    else
        controller->OnSkipMiniGameConfirm();
}
