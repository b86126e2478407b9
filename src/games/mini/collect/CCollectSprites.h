// CCollectSprites (game type 229): tiles in turning groups. A turn button ("mutex" 100, group
// "id" - 100) turns every tile ("mutex" 200) of its group a quarter turn about the tile's own
// centre; a swap button ("mutex" 300, groups A and B in "vector_int") exchanges the tile of A
// standing at its "first_angle" with the tile of B at its "need_angle" (within 10 degrees),
// places, groups and angles. Solved when every tile stands on its "need_position" at its
// "need_angle" (within 5 degrees). A tile keeps its start group in "parent" and its target angle
// in spareAngle. A click is the button going down; input waits 700 ms of game time after loading.
// Nothing of the play is saved. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"

#include <cstdint>

class CCollectSprites : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWon = 10;
    static constexpr int kTurnMutex = 100;
    static constexpr int kTileMutex = 200;
    static constexpr int kSwapMutex = 300;
    static constexpr float kPickTolerance = kPi / 18.0f;
    static constexpr float kHomeTolerance = kPi / 36.0f;

    CCollectSprites();

    // The board as loaded: every tile in its start group, place and angle; the phase 0.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    // Hover (swap buttons choose their tiles), then the phase's rule.
    void Step(const TMiniInput& input, float dt) override;

    static bool IsTile(const TSpriteStates& e) { return e.mutex == kTileMutex; }
    static bool IsTileHome(const TSpriteStates& tile);
    bool IsGroupHome(int group);
    // Tiles at home take state 3, the others state 1; true when all are home.
    bool AreAllTilesHome();

    int m_Phase = kIdle;
    // Element indices; -1 for none.
    int m_HoverIndex = -1;
    int m_TileA = -1;
    int m_TileB = -1;
    int m_TurningGroup = 0;
    bool m_HoverSoundPlayed = false;

private:
    // Each tile keeps its group as its start group, takes its first angle, and its look by
    // whether it is home.
    void StartTiles();
    void Hover(int under);
    void ChooseSwapTiles(const TSpriteStates& button);
    void Press(TSpriteStates& element);
    void Swap();
    void PlayWinFor(int group);

public:
    // "collect" (DeclareCollectWords), kind=groups: tiles (t, right when home), turn buttons (r)
    // and swap buttons (w).
    void DeclareReport(TReportSheet& sheet) override;
};
