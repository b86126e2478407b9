// CFindPair (game type 236): the double image's pairs on a card carousel. Cards ("mutex" 100)
// have two sides ("brush" 1 or 2, 1 after a Reset), each with "need_state" looks in its
// "States" (sprite look + (side - 1) x need_state: 1 face down, 2 under the pointer, 3 turned
// up, 4 found; an element of "mutex" 0 shows the look itself); "first_state" is 1 for a card of
// a found pair. Two cards turned, a pause of "pause_time", then both found or both back; then,
// unless every card is found, every element standing exactly on a carousel place ("points")
// travels: in to its place's "final_cells" point, round the centre "fire_position" by "fire_anim"
// degrees, on to the next place, and changes side. Every card found: the "user_particle1" effect
// at "user_particle_fx_delta" and "sound_win", solved once the effect has ended. The "back_fx"
// effect runs at "back_fx_pos" throughout. Saved: per element its position, then (side, found).
// A save finishes a pause or a trip first. Game thread only.
#pragma once

#include "games/framework/TOwnedEmitter.h"
#include "games/mini/cards/CShowDoubleImage.h"

#include <vector>

class CFindPair : public CShowDoubleImage
{
public:
    static constexpr int kMovingIn = 5;
    static constexpr int kTurning = 6;
    static constexpr int kMovingOn = 7;
    // Radians a second the carousel turns.
    static constexpr float kTurnSpeed = 3.0f;

    CFindPair();

    bool LoadDescription(const char* path) override;
    // The double image's reset, then every side 1, nothing found, nothing travelling.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // A pause or a trip under way.
    bool IsMidMove() override { return m_Phase != kChoosing && m_Phase != kAllMatched; }
    void KeepState(TStateKeeper& keep) override;
    // The look of the element's side.
    void SetLook(TSpriteStates& element, int look) override;
    // A card in a reveal step of no known kind is left out.
    void DrawElement(int index) override;
    // The travelling elements on top, then the effects.
    void DrawExtras() override;

    // The sprite of a look of the element's side; -1 when its list has none.
    static int SideSprite(const TSpriteStates& element, int look);
    // Every element on a place sets out (when the carousel has its points).
    void PrepareTrip();

    // The elements on their trip (indices).
    std::vector<int> m_Travelling;
    // "back_fx", made at the first step; "user_particle1", made once every card is found.
    TOwnedEmitter m_BackEffect;
    TOwnedEmitter m_WinEffect;

protected:
    int FlipSprite(const TSpriteStates& card, int look) const override;

public:
    // "pieces" (kind "carousel", in place of the double image's): busy until the delay is over
    // and while a pair turns; a card counts done once its pair is found.
    void DeclareReport(TReportSheet& sheet) override;
};
