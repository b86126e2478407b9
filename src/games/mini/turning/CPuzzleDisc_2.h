// CPuzzleDisc_2 (game type 186): four picture discs turn by "step" degrees a press and two swap
// buttons exchange the places of two fixed discs; solved when exactly four discs stand at their
// homes at their target angles.
// Roles by "mutex": 100 discs, 10 swap buttons (the button of "id" 12 swaps the discs of "id" 3
// and 4, any other those of "id" 1 and 2; a button whose pair is missing swaps nothing, logged at
// load). A disc's home is the start position of the element whose "id" is its "sequence"; its
// target angle "need_angle" degrees (within 0.05 rad); its "parent" the "id" of a disc whose
// target grows with its own ("type_no_demo": that disc turns along at once).
// A press (the engine's down edge) counts 700 ms of play after the load; a turn goes 6 degrees an
// update and a swap glides at 666 px/s, both in fixed steps of 1/60 s. Looks by state index: 1
// idle, 2 under the pointer. Saved: two points per disc in list order, its position and (its
// angle, 0); a restored layout with the discs home is won on the next update. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TPickTwoExchange.h"

#include <vector>

class CPuzzleDisc_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kGliding = 5;
    static constexpr int kWon = 10;
    static constexpr int kDiscMutex = 100;
    static constexpr int kButtonMutex = 10;
    // The button that swaps the discs 3 and 4.
    static constexpr int kSecondButtonId = 12;
    static constexpr int kDiscsHome = 4;
    // The angle from which a turn counts as a whole circle (2 pi - pi / 100); a turn goes on by
    // DiscTurnStep.
    static constexpr float kFullTurn = kTwoPi - kPi / 100.0f;
    static constexpr float kAngleTolerance = 0.05f;
    // Of MovePointToward: 666 pixels a second.
    static constexpr float kGlideSpeed = 2.0f;

    CPuzzleDisc_2();

    // The template's load; each disc's target where it stands; the swap pairs checked.
    bool LoadDescription(const char* path) override;
    // The start layout (places and angles as loaded), every target where its disc stands; idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kTurning || m_Phase == kGliding; }
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;

    static bool IsDisc(const TSpriteStates& e) { return e.mutex == kDiscMutex; }
    static bool IsButton(const TSpriteStates& e) { return e.mutex == kButtonMutex; }
    // Exactly four discs at their homes at their target angles.
    bool AreDiscsHome();
    // The disc stands on the start position of the element its "sequence" names.
    bool IsDiscAtHome(const TSpriteStates& disc);
    bool IsDiscTurnedRight(const TSpriteStates& disc) const;
    // The linked disc of the disc at `index` ("parent" by id); -1 for none.
    int LinkedDisc(int index);
    // The pair a swap button exchanges, by index; false when either disc is missing.
    bool SwapPair(const TSpriteStates& button, int* first, int* second);

    int m_Phase = kIdle;
    int m_Turning = -1;
    float m_StepRadians = 0.0f;
    // Each element's target angle, by index.
    std::vector<float> m_Targets;
    TPickTwoExchange m_Exchange{{TPickTwoExchange::EMotion::Glided, false, false, kGlideSpeed}};

public:
    // "discs": count, kind=discs, open (1 once the start delay is behind), phase, step
    // (degrees), home (how many discs are home and right), and eK=INDEX,ROLE,X,Y,ID,STATE per
    // disc and button (ROLE d or b; a point a press reaches on the design screen), where a disc
    // adds ,ANGLE,NEED,ATHOME,LINKED (its angle and target angle in degrees, 1 when on its home
    // place, the index of its linked disc or -1) and a button ,FIRST,SECOND (the indices of its
    // pair, -1 when missing).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Advance();
    void StartTurn(int index);
    void StartSwap(const TSpriteStates& button);
    void EndMove();
};
