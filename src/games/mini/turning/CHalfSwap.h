// CHalfSwap (game type 114): pieces lie about a centre, each turned along its ray (some facing
// inward). Two pieces whose rays stand at right angles and whose edges meet are picked one after
// the other; they travel on a circle about the centre into each other's places, each turning to
// the other's angle. Solved when every piece stands exactly on its own place.
// Pieces: every element of "mutex" not 0 ("need_position" its place, "accept_good_state" it faces
// inward). The description's "border_local_position" is the centre, "step" the travel's speed
// and "coeff_swap" the turn's (radians a second; 0: 1).
// Looks: 1 at rest, 2 under the pointer, 3 chosen. Input opens more than 700 ms of play after
// the load; a piece takes the release of the button. Saved: two points per element, its position,
// then (255, its angle); the exchange gives the pieces their places and angles at once, the
// travel is drawn only, so a save during it writes places. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TPickTwoExchange.h"

#include <string>

class CHalfSwap : public CTemplateMiniGame
{
public:
    static constexpr int kChoosing = 0;
    static constexpr int kSwapping = 5;
    static constexpr int kWon = 10;

    CHalfSwap();

    // The start layout (the angles from the start positions), every element at rest, no choice;
    // choosing.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State == kSwapping; }
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;

    // Whether the two pieces may swap: their rays at right angles and their edges meeting (or
    // one place for both).
    bool CanSwap(const TSpriteStates& first, const TSpriteStates& second) const;
    // Every piece stands exactly on its "need_position".
    bool CheckPlaces();

    int m_State = kChoosing;
    float m_TravelRadius = 60.0f;
    float m_StartAngle = 0.0f;
    float m_TravelAngle = 0.0f;
    float m_EndAngle = 0.0f;
    float m_TurnSpeed = 1.0f;
    float m_TravelSpeed = 1.0f;
    TPickTwoExchange m_Exchange;

public:
    // "halfswap": count, kind=halfswap, state, open, solved and eK per piece:
    // INDEX,X,Y,NEEDX,NEEDY,ANGLE,LOOK (its place and its own one on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    engVector Centre() const { return m_Words.border_local_position; }
    void TurnAlongRays();
    void EndSwap();
};
