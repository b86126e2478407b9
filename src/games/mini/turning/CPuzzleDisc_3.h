// CPuzzleDisc_3 (game type 188): discs that turn 45 degrees a press, each turning the discs its
// "vector_int" links along by angles of their own (pairs: a disc's "id", then its turn in
// degrees; an unfinished last pair is passed over, an id naming no disc logged at load). Solved
// when the turns have ended with exactly five discs at their "need_angle" (degrees, within 0.01
// rad, wrapped): six are no win.
// Roles by "mutex": 100 discs; every element with a "mutex" not 0 lights under the pointer and
// sets the cursor. The description's "fire_anim" is a movie played behind the discs at
// "fire_position".
// A press (the engine's down edge) counts 700 ms of play after the load; the turns go 6 degrees
// an update, every disc at once, in fixed steps of 1/60 s. Looks by state index: 1 idle, 2 under
// the pointer. Saved: one point per disc in list order, (its angle in degrees, 0); a restored
// angle is the one that saves those degrees again, its target the same; with five discs right
// the restored game is won on the next update. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"

#include <vector>

class CLayeredMovie;

class CPuzzleDisc_3 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWon = 10;
    static constexpr int kDiscMutex = 100;
    static constexpr int kDiscsRight = 5;
    // A press's turn (45 degrees), the tolerance of a finished turn and of a right disc.
    static constexpr float kPressTurn = kPi / 4.0f;
    static constexpr float kTurnDone = 0.01f;
    static constexpr float kRightWithin = 0.01f;

    CPuzzleDisc_3();
    ~CPuzzleDisc_3() override;

    // The template's load; the movie taken once; the links checked.
    bool LoadDescription(const char* path) override;
    // The start layout (the angles as loaded, every target 0 as the load leaves it); waiting.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kTurning; }
    void DrawBeneath() override;

    static bool IsDisc(const TSpriteStates& e) { return e.mutex == kDiscMutex; }
    void TurnDisc(int index);
    bool AreTurnsDone() const;
    // How many discs stand at their target angles.
    int DiscsRight() const;

    int m_Phase = kWaiting;
    // Each element's target angle, by index.
    std::vector<float> m_Targets;
    CLayeredMovie* m_Movie = nullptr;
    engVector m_MoviePosition;

    // "linked_discs": count, kind=discs, open, phase, right (how many discs are right), and
    // eK=INDEX,X,Y,ID,ANGLE,NEED,LINKS per disc (a point a press reaches on the design screen,
    // its angle and target in degrees, and its links as ID:DEGREES joined by "+", "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Advance();
};
