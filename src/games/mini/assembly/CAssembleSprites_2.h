// CAssembleSprites_2 (game type 249): a picture assembled by partner exchanges. A click on an
// element exchanges it with its partner (the element whose "id" is its "parent"), and every
// element its "vector_int" names with that element's own partner; the pieces ("mutex" 100)
// slide to their new places at "step" / 10 (20 / 10 when "step" is 0, 666 pixels a second)
// with "user_sound1", other elements keep theirs. Once nothing slides, the game is won when
// every piece lies exactly on one of its "Points". The element under the mouse lights with its
// group (its partner and the elements both name). Looks by state index: 1 normal, 2 lit. A
// click is the button going down, once 700 ms of game time have passed since each load; the
// hint button is set also while a dialog is open, not under the delay. A "step" that is no
// number or below 0 is logged and taken as 0. Saves an empty record. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/PiecePlaces.h"

class CAssembleSprites_2 : public CTemplateMiniGame
{
public:
    enum EPhase : int
    {
        kPlay = 0,
        kMoving = 1,
        kFinished = 2,
    };
    static constexpr int kPieceMutex = 100;

    CAssembleSprites_2();

    // The group under the pointer lit, then the phase's step.
    void Step(const TMiniInput& input, float dt) override;
    // The layout as loaded, every piece with nowhere to go; playing.
    void ResetPlay() override;
    // The template's load; playing.
    bool LoadDescription(const char* path) override;

    // The element's partner; null when its "parent" names no element.
    TSpriteStates* PartnerOf(const TSpriteStates& element);
    // A click's exchanges: the element with its partner, then each element it names with its own.
    void ExchangeGroup(TSpriteStates& element);
    // Each of the two gets the other's place as its target; nothing when one is missing.
    void ExchangePlaces(TSpriteStates* a, TSpriteStates* b);
    // Every piece back to state 1; true when each lies exactly on one of its "Points".
    bool ArePiecesPlaced();
    const TPiecePlaces& Places() const { return m_Places; }
    int Phase() const { return m_Phase; }
    // Where an element is going: its draw position, which this game uses as its target.
    static engVector& Target(TSpriteStates& element) { return element.drawPosition; }

private:
    void LightGroup(TSpriteStates& element);
    bool MovePieces(float dt);

    int m_Phase = kPlay;
    TPiecePlaces m_Places;
    // The element under the pointer at the last open frame; -1 for none.
    int m_LastUnder = -1;
    // Of MovePointToward, from "step".
    float m_Speed = 2.0f;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
