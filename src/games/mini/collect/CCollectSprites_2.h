// CCollectSprites_2 (game type 235): launch the pieces onto a turning target. Pieces ("mutex"
// 200) belong to groups ("paint") that a turn button ("mutex" 100, group "id" - 100) turns by
// its "need_angle"; the button turns with them. A launch button ("mutex" 300) shoots the piece
// of its group ("vector_int" first) standing at its "first_angle" "min_height" to the right;
// the shot lands when the target ("id" 102) stands so that the piece's slot ("need_angle")
// faces the launcher's direction (the launcher's "need_angle"): the piece then takes its
// "need_position", joins group 2 and turns with the target from then on. A miss flies back.
// Won when "max_count" pieces have landed. A piece keeps its start group in "parent" and a
// target angle in spareAngle. A click is the button going down; input waits 700 ms of game time
// after loading. Nothing of the play is saved. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"

#include <cstdint>

class CCollectSprites_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kFlying = 5;
    static constexpr int kWon = 10;
    static constexpr int kTurnMutex = 100;
    static constexpr int kPieceMutex = 200;
    static constexpr int kLaunchMutex = 300;
    static constexpr int kTargetId = 102;
    static constexpr int kLandedGroup = 2;
    static constexpr float kPickTolerance = kPi / 18.0f;
    static constexpr float kHitTolerance = kPi / 36.0f;

    CCollectSprites_2();

    // The board as loaded: every piece in its start group, place and angle, the turn buttons
    // at their first angles, pieces and turn buttons idle; nothing in flight, the phase 0.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    // Hover with its sound, then the phase's rule.
    void Step(const TMiniInput& input, float dt) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kPieceMutex; }
    static bool IsTurnButton(const TSpriteStates& e) { return e.mutex == kTurnMutex; }
    // At least "max_count" pieces have landed (never for a "max_count" below 1).
    bool HasEnoughLanded();
    // The piece's slot faces the launcher as the target stands now.
    bool IsHit(const TSpriteStates& piece, const TSpriteStates& launcher);

    int m_Phase = kIdle;
    // Element indices; -1 for none.
    int m_HoverIndex = -1;
    int m_Flying = -1;
    int m_Launcher = -1;
    bool m_Outbound = true;
    engVector m_LaunchTarget;

private:
    void Press(int index);
    // The flight at the turn speed (TurningGroupsSpeed) / 10.
    void Fly(float dt);

public:
    // "collect" (DeclareCollectWords), kind=launchers, max ("max_count"): the target (g),
    // pieces (p, right once landed), turn buttons (r) and launchers (l).
    void DeclareReport(TReportSheet& sheet) override;
};
