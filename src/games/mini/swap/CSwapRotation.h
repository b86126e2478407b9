// CSwapRotation (game type 247): pieces that must each stand on their "need_position" turned to
// their "need_angle". Two pieces of the same "sequence" exchange place and angle. With
// "type_no_demo" 1 a press on an element exchanges it with its partner (the element whose "id"
// is its "parent"); otherwise two pressed elements are the pair. Won when every element, scenery
// too, stands exactly on its "need_position" at exactly its "need_angle" (degrees x pi / 180,
// rounded to a float, as "first_angle" is turned at the load).
// Roles: every element is found under the pointer (turned, hidden or not, scenery too); those of
// a nonzero "mutex" light. Looks: 1 idle, 2 under the pointer (in the partner mode with its
// partner), 3 selected, 4 placed. Sounds: "press_sound" at a press, "user_sound_place" of the
// first as a pair exchanges.
// Input waits until 700 ms of play have passed; nothing runs under a dialog or the wait, the hint
// button neither; one action a press (held, the button does not repeat it); shown elements are
// drawn, turned. Reset puts the load's places, angles and looks back and forgets the selection.
// Nothing is kept: the saved text is an empty list that no restore takes. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TPickTwoExchange.h"

class CSwapRotation : public CTemplateMiniGame
{
public:
    static constexpr int kChoosing = 0;
    static constexpr int kPartners = 3;
    static constexpr int kPickTwo = 4;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kSelected = 3;
    static constexpr int kPlaced = 4;

    CSwapRotation();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;

    // Degrees x pi / 180 (pi as 3.1415927) rounded to a float: the turn of "first_angle" and the
    // goal of "need_angle" alike, so that equal degrees compare equal.
    static float TurnOfDegrees(int degrees);
    // Sets the looks (4 placed, else 1) of every element; true when all are placed.
    bool CheckPlaces();
    int Phase() const { return m_Phase; }
    int Selected() const { return m_Exchange.Selected(); }

    // "turns": kind=turns, open, solved, phase, selected (-1 for none), and eK=INDEX,CX,CY,ID,
    // PARENT,SEQUENCE,X,Y,NX,NY,MRAD,NEEDMRAD per element (where a press reaches it turned, its
    // place and goal, its angle and goal angle in milliradians).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void TurnToFirstAngles();
    int PartnerOf(const TSpriteStates* e);
    // a and b exchange place and angle when of one "sequence"; both go idle.
    void ExchangePieces(int a, int b);
    void StepPartners(const TMiniInput& input);
    void StepPickTwo(const TMiniInput& input);
    // A press this frame clears the latch; true for the one action of a held press.
    bool TakePress(const TMiniInput& input);

    int m_Phase = kChoosing;
    int m_HoverIndex = -1;
    bool m_Latch = false;
    TPickTwoExchange m_Exchange{{.exchangeAngles = true}};
};
