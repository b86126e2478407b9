// CFresco (game type 129): a picture cut into pieces that lie in the wrong places and at the
// wrong angles. Two pieces of one group lying close enough, picked one after the other, glide
// to each other's places and turn to each other's angles. Solved when every piece lies at its
// own place (closer than 2 pixels) and angle (within 0.1 radians, not wrapped).
// Pieces: every element of "mutex" not 0 ("need_position" its place, "angles" its angle in
// degrees, "first_angle" the angle at the start, "sequence" its group, "speed" its glide speed);
// an element of "mutex" 0 is picked and swapped too, but never tested. The description's "step"
// is the farthest two pieces may lie apart, "coeff_swap" the turning speed (0: 1).
// Looks: 1 normal, 2 under the pointer, 3 chosen, 4 in place. Input opens more than 500 ms of
// play after the load; a piece takes the press of the button. Saved: two points per element,
// its position, then (its angle, 0); the exchange gives places and angles at once, the glide and
// the turn are drawn only, so a save during a swap writes places. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TPickTwoExchange.h"

#include <string>

class CFresco : public CTemplateMiniGame
{
public:
    static constexpr int kChoosing = 0;
    static constexpr int kSwapping = 5;
    static constexpr int kWon = 10;

    CFresco();

    // The start layout (the pieces at their first angles), every element normal; choosing.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State == kSwapping; }
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex != 0; }
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;

    // Marks every piece in place (look 4) or not (look 1); true when all are.
    bool CheckPieces();
    // The piece stands at its place and angle.
    static bool IsPlaced(const TSpriteStates& piece);

    int m_State = kChoosing;
    float m_TurnSpeed = 1.0f;
    TPickTwoExchange m_Exchange;

public:
    // "fresco": count, kind=fresco, state, open, solved, step and eK per element:
    // INDEX,X,Y,NEEDX,NEEDY,GROUP,PLACED,LOOK (places on the design screen; PLACED 1 for a
    // piece at its place and angle, 0 otherwise, - for an element of mutex 0).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void TurnToFirstAngles();
    void EndSwap();
};
