// CAssembleSprites (game type 241): a picture assembled by exchanging its pieces two at a time:
// a click picks a piece, a click on another exchanges the two places together with their turns
// (the turn belongs to the place, not to the piece). Pieces are the elements of "mutex" 100;
// each counts as placed on any of its "Points"; the game is won after an exchange that leaves
// every piece placed. Clicking the picked piece again counts as an exchange of the piece with
// itself. A piece's turn starts from its "first_angle" (degrees). Looks by state index: 1
// normal, 2 under the mouse, 3 picked. A click is the button going down, once 700 ms of game
// time have passed since each load; the hint button is set also while a dialog is open, not
// under the delay. Saves nothing. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/PiecePlaces.h"
#include "games/framework/TPickTwoExchange.h"

class CAssembleSprites : public CTemplateMiniGame
{
public:
    enum EPhase : int
    {
        kPlay = 0,
        kFinished = 1,
    };
    static constexpr int kPieceMutex = 100;

    CAssembleSprites();

    // A click on a piece: the pick and, after an exchange, the placed test.
    void Step(const TMiniInput& input, float dt) override;
    // The layout as loaded; playing, nothing picked.
    void ResetPlay() override;
    // The template's load, then every element turned by its "first_angle".
    bool LoadDescription(const char* path) override;

    // Every piece back to state 1; true when each lies exactly on one of its "Points".
    bool ArePiecesPlaced();
    const TPiecePlaces& Places() const { return m_Places; }
    int Phase() const { return m_Phase; }
    TSpriteStates* Picked() { return ElementAt(m_Exchange.Selected()); }

private:
    int m_Phase = kPlay;
    TPiecePlaces m_Places;
    TPickTwoExchange m_Exchange{{TPickTwoExchange::EMotion::AtOnce, true, true, 1.0f}};


public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
