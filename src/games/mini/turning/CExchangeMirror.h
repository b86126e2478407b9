// CExchangeMirror (game type 105): two-sided mirrors. Releasing the button over a mirror plays
// its turning movie in its place while the mirror, and its partner when it has one, are hidden;
// once the movie has ended both show their other side. Solved while every mirror shows the side
// it wants, after every turn and every restore, so that a later turn can undo it.
// Roles: every numbered element (mutex not 0) is a mirror: "first_state" its first side (0, or
// 1 for any other number), "need_state" the side it wants, "sequence" the "mutex" of its partner
// (0: none), "press_sound", "dialog" the movie played from side 0 and "need_states" the one
// played from side 1. Its "States" list: the display slot, then the normal look and the look
// under the pointer of the side shown (1, 2) and of the other side (3, 4); a turn swaps the two
// pairs. The side is the element's frame, by which the hit test picks its sprite (side 1 tests
// sprite 1). Input opens more than 700 ms of play after the load; a mirror takes the release.
// Saved: the side of every element in list order. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"

#include <string>

class CExchangeMirror : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kTurning = 8;
    static constexpr int kLookNormal = 1;
    static constexpr int kLookOver = 2;

    CExchangeMirror();

    // The start layout (every mirror on its first side, shown), every look 1, waiting. A turn
    // under way ends without turning: its movie stops.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;

    static bool IsMirror(const TSpriteStates& e) { return e.mutex != 0; }
    // The other side: the look pairs swapped, the side flipped. Nothing for null.
    static void TurnMirror(TSpriteStates* mirror);
    // The partner of the mirror ("sequence" names its "mutex"); null for none.
    TSpriteStates* PartnerOf(const TSpriteStates& mirror);
    // Every mirror shows the side it wants.
    bool AllSidesRight() const;

    int m_Phase = kWaiting;
    int m_Turning = -1;
    // The turning mirror's movie.
    TClipHolder m_Clip;

public:
    // "mirrors": count, kind=mirrors, phase, open, solved, and eK per mirror:
    // INDEX,X,Y,SIDE,NEED,PARTNER,VISIBLE (a design point where a release reaches it; its
    // partner's index, -1 for none).
    void DeclareReport(TReportSheet& sheet) override;
};
