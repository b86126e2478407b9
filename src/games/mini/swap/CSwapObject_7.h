// CSwapObject_7 (game type 204): pieces in groups. A press on a piece and then on another of its
// group exchanges their places, at once (with their turns) or gliding, as the description says;
// a press on a piece of another group chooses that one instead. Each group's lamp lights while
// exactly as many of its pieces stand in place as it asks. Won when every piece stands exactly on
// its "need_position".
// Roles by "mutex": 100 pieces ("brush" the group, "paint" + 200 the id of the group's lamp), 200
// lamps ("need_angle" the count of placed pieces at which a lamp lights; "paint" counts them);
// any other nonzero one only lights under the pointer. "first_angle" turns an element (degrees).
// Looks: 1 idle (a piece in place is shown idle on every frame), 2 under the pointer, 3 chosen or
// a lit lamp. "type_no_demo" 1 makes the pair glide at "step" (MovePointToward's units; 0 or less
// logged, arriving at once). Sounds: "press_sound" at a press, the second piece's "user_sound2"
// as an exchange ends.
// Input and the hint button wait 700 ms of play after the load (a dialog still sets the button);
// nothing moves under a dialog; shown elements are drawn turned. Nothing is saved: a restore
// starts afresh. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TPickTwoExchange.h"

class CSwapObject_7 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kGliding = 7;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kChosen = 3;
    static constexpr int kPiece = 100;
    static constexpr int kLamp = 200;

    CSwapObject_7();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kGliding; }

    // Counts each lamp's placed pieces and sets the looks; true when every piece stands exactly
    // on its goal (false at once for a piece whose lamp does not exist).
    bool CheckGroups();

    int Phase() const { return m_Phase; }
    // The chosen piece's index; -1 for none.
    int Selected() const { return m_Exchange.Selected(); }

    // "groups": kind=groups, open, solved, phase, selected (the chosen piece's index, -1 for
    // none), and eK=INDEX,CX,CY,BRUSH,X,Y,NX,NY per shown piece (where a press reaches it, its
    // group, its place and goal on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kPiece; }
    void Hover(const TMiniInput& input);
    void Choose(int index);
    // The pair's glide one frame on; `finishing` puts both on their places at once.
    void Glide(float dt, bool finishing);
    bool IsGlided() const { return m_Words.type_no_demo; }

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    float m_Speed = 1.0f;
    TPickTwoExchange m_Exchange{{.exchangeAngles = true}};
    // Where the held pair glides to: the first piece, then the second.
    engVector m_FirstTo;
    engVector m_SecondTo;
};
