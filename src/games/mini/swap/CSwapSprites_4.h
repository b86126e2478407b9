// CSwapSprites_4 (game type 255): pieces in a row of fixed slots. A press on a piece takes it
// with every piece before it in the row, reverses that group and puts it at the row's end; the
// pieces then glide at "step" to the slots of their new places. Won when every piece stands
// exactly on its "need_position".
// Roles: "id" 500 the row (its "vector_int" the pieces' ids in row order; slot i is where the
// piece first at i stood at the load); "mutex" 1 the pieces. An element with
// "accept_good_state" takes no hover. Looks: 1 idle, 2 under the pointer.
// Input waits until 700 ms of play have passed; nothing runs under a dialog or the wait, the hint
// button neither; shown elements are drawn. No sounds. Nothing is kept: the saved text is an
// empty list that no restore takes, so a continued game starts afresh. A "step" of 0 or less
// would hold the glide for ever: logged, a negative one by its size, 0 arriving at once.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSwapSprites_4 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kGliding = 5;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kRowId = 500;

    CSwapSprites_4();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;

    // The row's pieces by element index, in row order.
    const std::vector<int>& RowOrder() const { return m_Row; }
    int Phase() const { return m_Phase; }
    bool ArePiecesPlaced() const;

    // "flips": kind=flips, open, solved, phase, row (the pieces' element indexes in row order,
    // "a+b+c"), eK=INDEX,CX,CY,X,Y,NX,NY per piece (where a press reaches it, its place and its
    // goal on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BuildRow();
    void AssignSlots();
    void Hover(const TMiniInput& input);
    void Press(const TMiniInput& input);
    void Glide(float dt);

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    float m_Speed = 1.0f;
    std::vector<int> m_Row;
    std::vector<engVector> m_Slots;
    // Where each element glides to, by index.
    std::vector<engVector> m_Targets;
};
