// CClickSameSprites (game type 190): pick three cards that belong together. Cards are the
// elements of "mutex" 100; those of one "sequence" belong together (a "sequence" of 0 goes with
// any). Three picked cards of one kind vanish ("sound_win"); a pick that does not fit the cards
// picked before plays "sound_lose" and the picks stay shown for "max_time_limit" seconds, or
// until the next click, then drop. Solved once no card is left. A particle effect "fire_anim"
// runs at "fire_position" behind the cards. A click is the button going down, after 700 ms of
// each load. Card looks by state index: 1 idle, 2 under the mouse, 3 picked. Saved as the ids of
// the removed cards. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <set>

class CClickSameSprites : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kAllRemoved = 10;
    static constexpr int kCardMutex = 100;

    CClickSameSprites();

    // The board as loaded, every card idle, no selection, playing; the effect runs on.
    void ResetPlay() override;
    // The template's load, the selection dropped, the effect made once per game.
    bool LoadDescription(const char* path) override;
    // The effect runs from the load on; picks are taken once the delay is over.
    void Step(const TMiniInput& input, float dt) override;
    // The ids of the removed cards; read back, the listed cards are hidden and the selection
    // starts empty.
    void KeepState(TStateKeeper& keep) override;
    // The effect behind the cards.
    void DrawBeneath() override;

    // A click on the element at `index`; false for a pick that does not fit the selection.
    bool PickCard(int index);
    bool IsSelectionOneGroup() const;
    void DropSelection();
    bool AreAllCardsRemoved();

    int m_Phase = kPlaying;
    float m_WrongTimer = 0.0f;
    // The picked cards' element indices, in element-list order.
    std::set<int> m_Selection;
    bool m_WrongPick = false;
    // "fire_anim", made at the first load that names a kind it can make.
    TOwnedEmitter m_Emitter;

private:
    // Logs a deal that cannot be played out: no cards, or a kind not in whole threes.
    void ReportUnsolvableDeal();
    // A restored board without cards left plays no further: it ends as the last three would.
    void EndIfAllRemoved();

public:
    // "pieces": the kit's answer, kind=triples, busy before the start delay is over and while a
    // wrong pick shows, a removed card done.
    void DeclareReport(TReportSheet& sheet) override;
};
