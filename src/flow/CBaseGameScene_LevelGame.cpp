#include "flow/CBaseGameScene.h"

#include "data/TGame.h"
#include "data/TLevelDesc.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "map/CLevelList.h"
#include "map/levelmode/LevelModeGlobals.h"
#include "scenes/CWorldObjectRegistry.h"

std::unique_ptr<CBaseGame> CBaseGameScene::MakeLevelGame(TLevelDesc* level)
{
    if (!level)
        return nullptr;
    const int index = g_Levels.GetLevelIndex(level, false);
    TGame* desc = level->game.get();
    if (!desc)
    {
        if (level->mini_game)
            EngineLog("CBaseGameScene: the mini-game level %d names no game; it shows its scene", index);
        return nullptr;
    }
    if (!IsReadableFile(desc->path))
    {
        EngineLog("CBaseGameScene: the game file \"%s\" of level %d cannot be read; the level shows its scene",
                  desc->path.c_str(), index);
        return nullptr;
    }
    std::unique_ptr<CBaseGame> game(CreateGameByType(desc->game_type));
    if (!game)
    {
        EngineLog("CBaseGameScene: the game type %d of level %d is no game; the level shows its scene", desc->game_type,
                  index);
        return nullptr;
    }
    // A scene game of the hidden-object kind hands its finds to the find list and the inventory
    // of the hidden-object interface, which the level mode does not show.
    if (game->IsHiddenObjectGame())
    {
        EngineLog("CBaseGameScene: the game type %d of level %d plays with the hidden-object interface's find "
                  "list and inventory, which the level mode does not show; the level shows its scene",
                  desc->game_type, index);
        return nullptr;
    }
    game->SetDescription(desc);
    game->SetParams(desc->game_params);
    game->Start(desc);
    game->Init();
    if (game->IsWon())
    {
        EngineLog("CBaseGameScene: the game %s of level %d is won before it is played; the level shows its scene",
                  desc->path.c_str(), index);
        return nullptr;
    }
    return game;
}

void CBaseGameScene::DropLevelGame()
{
    m_LevelGame.reset();
    m_LevelGamePressed = false;
    m_LevelGameWinGiven = false;
}

void CBaseGameScene::FollowLevelGame()
{
    const int starts = m_LevelController.GetLevelStarts();
    if (starts == m_GameLevelStart)
        return;
    m_GameLevelStart = starts;
    DropLevelGame();
    // The objects the old game took away and queued go now, before they could outlast the
    // location's descriptions.
    g_WorldObjectRegistry.Update(0.0f);
    m_LevelGame = MakeLevelGame(g_Levels.m_CurrentLevel);
}

void CBaseGameScene::UpdateLevelGame(float dt)
{
    if (!m_LevelGame)
        return;
    m_LevelGame->UpdateAlways(dt);
    if (m_LevelController.GetState() != CLevelModeController::kPlay)
        return;
    {
        EngineRef engine;
        if (engine && engine->Input_IsKeyHeld(VK_LBUTTON))
            m_LevelGamePressed = true;
    }
    m_LevelGame->Update(dt);
    // The win solves the level once: a won game stays won until the next level start.
    if (m_LevelGameWinGiven || !m_LevelGame->IsWon())
        return;
    if (!m_LevelGamePressed)
    {
        const TGame* desc = m_LevelGame->m_Desc;
        EngineLog("CBaseGameScene: the game %s of level %d is won before it is played; the level shows its scene",
                  desc ? desc->path.c_str() : "", g_Levels.GetLevelIndex(g_Levels.m_CurrentLevel, false));
        DropLevelGame();
        return;
    }
    m_LevelController.SolveLevel();
    m_LevelGameWinGiven = m_LevelController.GetState() != CLevelModeController::kPlay;
}
