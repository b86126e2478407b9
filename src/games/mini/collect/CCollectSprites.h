// CCollectSprites (game type 229): tiles in turning groups. A turn button ("mutex" 100, group
// "id" - 100) turns every tile ("mutex" 200) of its group a quarter turn about the tile's own
// centre; a swap button ("mutex" 300, groups A and B in "vector_int") exchanges the tile of A
// standing at its "first_angle" with the tile of B at its "need_angle" (within 10 degrees),
// places, groups and angles. Solved when every tile stands on its "need_position" at its
// "need_angle" (within 5 degrees). A tile keeps its start group in "parent" and its target angle
// in spareAngle. Input waits 700 ms after loading. Nothing of the play is saved. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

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
    static constexpr uint32_t kInputDelayMs = 700;
    static constexpr float kPickTolerance = 3.1415927f / 18.0f;
    static constexpr float kHomeTolerance = 3.1415927f / 36.0f;

    CCollectSprites() = default;
    // Sets the hint button back to state 0.
    ~CCollectSprites() override;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    bool IsSolved() override { return m_Solved; }
    // Every tile back in its start group, place and angle; the phase 0.
    void Reset() override;
    // An empty integer list.
    char* Serialize() override;
    // Nothing is restored: false.
    bool Deserialize(const char*) override { return false; }
    bool LoadDescription(const char* path) override;

    static bool IsTile(const TSpriteStates& e) { return e.mutex == kTileMutex; }
    // The topmost visible numbered element under the design point.
    TSpriteStates* FindElementAtPoint(const engVector& point);
    static bool IsTileHome(const TSpriteStates& tile);
    bool IsGroupHome(int group);
    // Tiles at home take state 3, the others state 1; true when all are home.
    bool AreAllTilesHome();
    // The turn speed from "step", in degrees a second over 10 (1 for none or nonsense).
    float TurnSpeed() const;

    int m_Phase = kIdle;
    // The millisecond clock (MiniGameNowMs) at the end of the last load.
    uint32_t m_StartTime = 0;
    TSpriteStates* m_Hovered = nullptr;
    TSpriteStates* m_TileA = nullptr;
    TSpriteStates* m_TileB = nullptr;
    int m_TurningGroup = 0;
    bool m_HoverSoundPlayed = false;

private:
    void StartTiles();
    void Hover(TSpriteStates& under);
    void ChooseSwapTiles(const TSpriteStates& button);
    void Press(TSpriteStates& element);
    void Swap();
    // True while a tile still turns.
    bool Turn(float dt);
    void PlayWinFor(int group);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
