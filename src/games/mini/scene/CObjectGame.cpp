#include "games/mini/scene/CObjectGame.h"

#include "data/TGame.h"
#include "games/GameFactory.h"
#include "games/IGameFlowLink.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "gui/CLayeredMovie.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"

namespace
{
// The scene game's own frame is its step, on every frame, dialog or not (the scene reads its own
// input), and sets the solved flag; no field step, start delay or pick of the kit's; the hint
// button follows the solved flag on every frame. The saved text is an empty point list.
constexpr TMiniGameRow kObjectGameRow = {
    .name = "CObjectGame",
    .field = EFieldStep::Never,
    .step = EStepGate::EveryFrame,
    .solvedAfterStep = false,
    .hint = EHintStep::EveryFrame,
    .kept = EKeptContainer::Points,
};
} // namespace

CObjectGame::CObjectGame() : CTemplateMiniGame(kObjectGameRow) {}

bool CObjectGame::Init()
{
    CTemplateMiniGame::Init();
    const std::string dialog = GetGameParam("lose_dialog");
    if (!dialog.empty())
        m_LoseDialog.Bind(dialog, [this] { Reset(); });
    if (GetGameParam("inventory_visible") == "FALSE")
        m_Toolbar.Hide();
    return true;
}

bool CObjectGame::IsPlayed()
{
    return GameFlowLink().GameState(GetGameNumber()) == 1;
}

void CObjectGame::Start(TGame* desc)
{
    // Its description is its scene, started by the first update of its play.
    CBaseGame::Start(desc);
}

void CObjectGame::StartScene()
{
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    CFindObject::Start(m_Desc);
}

void CObjectGame::Step(const TMiniInput&, float dt)
{
    if (!m_ScenePresent && IsPlayed())
    {
        StartScene();
        m_ScenePresent = true;
    }
    if (m_GameState == kWon && !m_Solved)
    {
        m_Solved = true;
        PlayNamedSound(m_Words.sound_win);
    }
    else if (m_GameState == kPlaying && m_ScenePresent && AllObjectsDone())
        m_GameState = kWon;
    CFindObject::Update(dt);
}

bool CObjectGame::ShowSolved()
{
    m_GameState = kWon;
    return true;
}

void CObjectGame::SaveState(TSaveSubLocation& record)
{
    if (IsPlayed())
        CFindObject::SaveState(record);
    else
        CTemplateMiniGame::SaveState(record);
}

bool CObjectGame::RestoreFromSave(TSaveSubLocation& record, bool asReturn)
{
    if (!IsPlayed())
        return CTemplateMiniGame::RestoreFromSave(record, asReturn);
    const bool restored = CFindObject::RestoreFromSave(record, asReturn);
    // A scene that did not come back is started afresh, never taken as one with nothing left.
    m_ScenePresent = restored;
    return restored;
}

void CObjectGame::Reset()
{
    m_GameState = kPlaying;
    // The objects' movies go with them without telling anyone they stopped.
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        if (field.m_OwnerGame == this)
            for (CWorldObject* object : field.m_Objects)
                if (object && object->stateMovie)
                    object->stateMovie->MarkStopped();
    StartScene();
}

DEFINE_GAME_CREATOR(CObjectGame)
