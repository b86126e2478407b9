// CSwapCounters (game type 24), on the jigsaw: counters pressed through the jigsaw's looks by
// mode. The first press that ends selects a counter (finished look, mode 3); the next one swaps
// it with the selected counter, both gliding to each other's places at "coeff_swap"
// (MovePointToward's units; 0 or less: at once) under two emitters of "user_particle2" placed
// at their points plus "user_particle_fx_delta". Pressing the selected counter again (held on
// it) drops it. A press that ends on a counter within its "min_length" of its "need_position"
// finishes it with its "particle_fx" first; any counter lights while another is selected. Won,
// as the jigsaw, when every counter lies within its "min_length" of its place (not while a pair
// glides); then every counter shows its finished look. The hint button is left alone; nothing
// moves under a dialog. Saves each element's place ("eng_vec_array"), a swap under way ended
// first. Game thread only.
#pragma once

#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TPickTwoExchange.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"

class CSwapCounters : public CStrangePuzzleGame
{
public:
    CSwapCounters();

    // The field's Init, then both swap emitters made.
    bool Init() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawExtras() override;
    void ResetPlay() override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Exchange.IsGliding(); }
    bool IsSolved() override { return !m_Exchange.IsGliding() && CStrangePuzzleGame::IsSolved(); }

    // The topmost element whose hit picture is opaque at the design point; -1 for none.
    int FindCounterAt(const engVector& point) const;

    // The selected counter's index; -1 for none.
    int Selected() const { return m_Exchange.Selected(); }
    bool IsSwapping() const { return m_Exchange.IsGliding(); }

    // "counters": kind=counters, open, solved, swapping, selected, pressing (a press not yet
    // ended), and eK=INDEX,CX,CY,X,Y,NX,NY,TOLERANCE per element.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void OnPressEnded(int index);
    // The pair at its places: both counters normal, the emitters interrupted.
    void EndSwap();
    engVector EmitterPoint(const TSpriteStates& e) const;

    TPickTwoExchange m_Exchange;
    TOwnedEmitter m_FirstEmitter;
    TOwnedEmitter m_SecondEmitter;
};
