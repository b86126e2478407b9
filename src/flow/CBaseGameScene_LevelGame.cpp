/*
 * Makes, steps and drops the game that a level plays over its scene. FollowLevelGame notices a new
 * level start, discards the old game and asks MakeLevelGame for the next one; UpdateLevelGame
 * steps it and passes its win to the controller. When no game can be made the pointer stays null
 * and the level goes on with its scene alone.
 */
#include "flow/CBaseGameScene.h"

#include "data/TGame.h"
#include "data/TLevelDesc.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "map/CLevelList.h"
#include "map/levelmode/LevelModeGlobals.h"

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
    // The description and parameters are in place before Start and Init, and the win is asked for
    // only after both. The unique_ptr frees the game on the early return below.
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
    // The next game has to see a mouse press of its own before its win counts.
    m_LevelGamePressed = false;
}

void CBaseGameScene::FollowLevelGame()
{
    const int starts = m_LevelController.GetLevelStarts();
    if (starts == m_GameLevelStart)
        return;
    // Stored before the game is made, so a level whose game fails is not tried again every frame.
    m_GameLevelStart = starts;
    DropLevelGame();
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
        // Polled before the game's Update, so a click that wins on this very frame counts as a
        // press.
        if (engine && engine->Input_IsKeyHeld(VK_LBUTTON))
            m_LevelGamePressed = true;
    }
    m_LevelGame->Update(dt);
    if (!m_LevelGame->IsWon())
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
}
