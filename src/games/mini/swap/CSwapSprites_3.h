// CSwapSprites_3 (game type 254): a chain of elements shifted one place forward or back by two
// buttons; a free piece pressed trades places with the first chain member standing at exactly
// its x on the screen, entering the chain in the member's place while the member drops out to the piece's
// old place. Won when every piece stands exactly on its "need_position".
// Roles: "id" 500 the chain (its "vector_int" the members' ids in chain order; a member carries
// "accept_good_state"), "id" 201 shifts every member to the place of the one before it (the
// first to the last's), 202 to the place of the one after it; "mutex" 100 the pieces. A
// "parent" names the element of that "mutex" the position is relative to; a trade or a shift
// writes each position relative to its parent, so the element lands on the place it was sent to.
// Looks: 1 idle, 2 under the pointer (not for chain members). Sounds: "press_sound" of what is
// pressed, unless a chain member. An element's "particle_fx" (at its place plus
// "particle_fx_delta") is made at the load, and runs and shows only while the pointer is on the
// element. Input waits until 700 ms of play have passed; nothing runs under a dialog or the
// wait, the hint button neither; moves are instant; shown elements are drawn. Nothing is kept:
// the saved text is an empty list that no restore takes. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <vector>

class CSwapSprites_3 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kChainId = 500;
    static constexpr int kBack = 201;
    static constexpr int kForward = 202;
    static constexpr int kPiece = 100;

    CSwapSprites_3();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;

    // The members by element index, in chain order.
    const std::vector<int>& Chain() const { return m_Chain; }
    int Phase() const { return m_Phase; }
    bool ArePiecesPlaced() const;
    // Whether the element's effect runs and shows (the pointer is on it).
    bool EffectShown(int index) const;
    const TOwnedEmitter* EmitterOf(int index) const;

    // "chain": kind=chain, open, solved, phase, chain (the members' element indexes in chain
    // order, "a+b+c"), eK=INDEX,CX,CY,ID,MUTEX,MEMBER,X,Y,NX,NY per element of a nonzero "mutex"
    // or a button's id (where a press reaches it, its place on the design screen, its goal).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawElement(int index) override;

private:
    void BuildChain();
    void MakeEffects();
    void Hover(const TMiniInput& input, float dt);
    void Press(const TMiniInput& input);
    void Trade(int piece);
    // Every member to the place of the member `by` places on in the chain order.
    void Shift(int by);
    // The elements to their absolute places at once, each written relative to its parent
    // (parents first, so a moved parent carries none of its children off their places).
    void MoveTo(const std::vector<std::pair<int, engVector>>& moves);
    engVector Absolute(const TSpriteStates& e) const;

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    std::vector<int> m_Chain;
    std::vector<TOwnedEmitter> m_Emitters;
    std::vector<char> m_EffectOn;
};
