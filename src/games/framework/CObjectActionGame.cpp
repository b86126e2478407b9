#include "games/framework/CObjectActionGame.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "engine/EngineRef.h"
#include "games/GameFactory.h"
#include "games/IGameFlowLink.h"
#include "games/framework/MiniGameGates.h"
#include "gui/CBaseGui.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace
{
// The scene reads its own clicks, drags and item use; the kit's frame only holds it under a modal
// dialog. Its step runs on every frame (a game below it acts on frozen frames too) and plays the
// scene on open ones. No field step, start delay or hint of the kit's.
constexpr TMiniGameRow kObjectActionRow = {
    .name = "CObjectActionGame",
    .field = EFieldStep::Never,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::Never,
};
} // namespace

CObjectActionGame::CObjectActionGame() : CObjectActionGame(&kObjectActionRow) {}

bool CObjectActionGame::Init()
{
    CFindObject::Init();
    return true;
}

bool CObjectActionGame::AllObjectsInLastState()
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            const THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
            if (!desc || desc->decorate)
                continue;
            if (object->currentState < static_cast<int>(desc->states.size()) - 1)
                return false;
        }
    }
    return true;
}

bool CObjectActionGame::IsSceneListFinished()
{
    if (m_Finished)
        return true;
    return m_FindNames.empty() && CBaseGame::m_FindList.empty();
}

void CObjectActionGame::FrameStep(const TMiniInput& input, float dt)
{
    if (input.open)
        UpdateScene(dt);
}

int CObjectActionGame::UpdateScene(float dt)
{
    if (IsMiniGameFrozen())
        return 0;
    const int result = CFindObject::Update(dt);
    const bool allInLastState = AllObjectsInLastState();
    if (m_RightMenu)
    {
        if (CBaseGui* place = m_RightMenu->FindChild("place_desc"))
            place->SetVisible(true);
    }
    bool finished = IsSceneListFinished();
    if (finished && g_AddlyGame && AreObjectsBusy())
    {
        const TGame* window = g_AddlyGame->m_Desc;
        if (!window || (window->game_type != 28 && window->game_type != 19))
        {
            m_Finished = false;
            finished = false;
        }
    }
    m_FieldDone = allInLastState && finished;
    if (m_FieldDone)
        OpenMiniGame();
    return result;
}

void CObjectActionGame::Render()
{
    CFindObject::Render();
    // The objects drawn once more fade with the game's window, as its own pass draws them.
    const int windowAlpha = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    if (GameFlowLink().GameState(GetGameNumber()) != 1)
        g_WorldObjectRegistry.RenderGameObjects(this, &windowAlpha);
}

bool CObjectActionGame::IsWon()
{
    if (!AllObjectsInLastState())
        return false;
    // A scene that asks for nothing is won with its objects, as it is finished with them; the
    // scene's won flag waits for a find that never comes.
    const bool asksNothing = m_FindNames.empty() && CBaseGame::m_FindList.empty();
    if (asksNothing && !(m_Desc && m_Desc->Location && !g_SavingDisabled))
        return true;
    return CFindObject::IsWon();
}

DEFINE_GAME_CREATOR(CObjectActionGame)

void CObjectActionGame::GameLog(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    GameLogV(format, args);
    va_end(args);
}

void CObjectActionGame::GameLogV(const char* format, va_list args) const
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    EngineLog("%s game_n=%d: %s", GameName(), GetGameNumber(), text);
}
