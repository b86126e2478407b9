// CSetCombinations (game type 224): a panel of on/off switches and a row of target plates worked
// through in order. A press on a switch turns it over; when the switches on are exactly those the
// current plate names, the plate is done (its look, its sounds), the element of its step slides
// to its place and the next plate becomes current. Won when every plate is done.
// Roles: "mutex" 100 a switch ("brush" 1 off, 2 on; "sequence" looks a block, the on looks
// "sequence" further on; "press_sound" at a press); "mutex" 10 a plate ("paint" its step from
// 1, "vector_int" the ids of the switches that must be on; looks 1 idle, 2 under the pointer,
// 3 done; "press_sound" and "user_sound1" when done); "id" 200 + s the element that slides from
// its "position" to its "need_position" when plate s is done, at "steam_time" / 10 (the
// description's); any other nonzero "mutex" lights under the pointer. Shown elements only are
// drawn and found.
// Each plate keeps whether it is done apart from its look, and the win is tested as a slide
// ends or, when a plate has no slide, as it is done: a plate that cannot show its done look, or
// has no slide, is done all the same.
// Input waits until 700 ms of play have passed; nothing runs under a dialog; a press is taken
// only between moves (not during a slide, nor on the frame after a press). Nothing is kept: the
// saved text is an empty list that no restore takes. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSetCombinations : public CTemplateMiniGame
{
public:
    static constexpr int kSwitch = 100;
    static constexpr int kPlate = 10;
    static constexpr int kFirstSlide = 200;
    static constexpr int kIdle = 0;
    static constexpr int kMoved = 5;
    static constexpr int kWon = 10;

    CSetCombinations();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // A switch's look within the block of its "brush"; any other element's look as it stands.
    void SetLook(TSpriteStates& element, int look) override;

    int Latch() const { return m_Latch; }
    int CurrentStep() const { return m_Step; }
    int Sliding() const { return m_Sliding; }
    bool IsPlateDone(int index) const;
    // No plate is open (also with none).
    bool AreAllPlatesDone() const;
    // The first open plate of the current step whose switches are on, and only those, done:
    // true; nothing changes otherwise.
    bool CheckCombination();

    // "combos": kind=combos, open, ready, solved, latch, step, sliding, sK=INDEX,ID,CX,CY,BRUSH
    // per switch (where a press reaches it), pK=INDEX,PAINT,DONE,IDS per plate (IDS a+b+c).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void CheckDescription(bool loaded);
    void EndMove();

    std::vector<bool> m_Done; // per element: a plate done
    int m_Latch = kIdle;
    int m_Step = 1;
    int m_Sliding = -1;
    float m_SlideSpeed = 1.0f;
};
