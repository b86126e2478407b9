// CPuzzleGame1 (game type 171): the river crossing. Passengers ("mutex" 1 to 999) stand on the
// start bank (their start position) or the far bank (their "need_position"); the boat (the first
// "mutex" 1000 element) lies at its start or its "need_position" and seats passengers at its
// "Points", one per seat of its "vector_int". A click (the button's press) on a passenger on the
// boat's bank seats it, one in the boat puts it out on the boat's bank (not the only one), one on
// the boat makes it cross at its "speed", but only with a rower ("mutex" 100) aboard. A rower
// left on a bank needs its guard there ("mutex" 200 of the same "sequence"): a move that would
// leave one without is refused and the rower flashes its "States_Error" picture for
// "pause_time" seconds. Solved, with "sound_win", once the start bank is empty and at most one
// seat is taken, judged after each click on a passenger. Parents are linked by "mutex", angles
// from "first_angle". Input waits more than 700 ms of game time after the load (not a Reset);
// the hint button is set on every frame. Nothing is kept: the saved list is always empty. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <array>
#include <set>
#include <string>
#include <vector>

class CPuzzleGame1 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kCrossing = 5;
    static constexpr int kSolvedPhase = 10;

    static constexpr int kRower = 100;
    static constexpr int kGuard = 200;
    static constexpr int kBoat = 1000;

    static constexpr int kStartBank = 0;
    static constexpr int kInBoat = 1;
    static constexpr int kFarBank = 2;

    CPuzzleGame1();

    bool LoadDescription(const char* path) override;
    // The start layout, every element plain and facing the start bank; the boat empty, no
    // flash; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawElement(int index) override;
    // "river": the phase, ready (a click is taken now), solved; the boat "boat=id,cx,cy,side"
    // (side 0 at its start, 2 at its "need_position", 1 between), the seats "seats=a+b+..." (ids,
    // 0 free; "-" while none), the seats a boarding may take ("usable": the boat's Points, and 2
    // seats for the first to board an empty boat); per passenger "pK=id,cx,cy,mutex,sequence,where"
    // (where a click reaches it; 0 start bank, 1 boat, 2 far bank) and "passengers".
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsPassenger(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 999; }
    // The first rower on a bank (start, then far) without its guard there; -1 for none.
    int FindUnguarded() const;
    // The start bank is empty and at most one seat is taken.
    bool IsCrossingDone() const;

    int Phase() const { return m_Phase; }
    const std::set<int>& Group(int group) const { return m_Groups[static_cast<size_t>(group)]; }
    // The seats, each the passenger in it (element index) or -1 when free; empty while nobody
    // has boarded since the boat was last emptied (the description's count at first).
    const std::vector<int>& Seats() const { return m_Seats; }
    bool Facing(int index) const { return index >= 0 && static_cast<size_t>(index) < m_Facing.size() && m_Facing[static_cast<size_t>(index)]; }
    float ErrorLeft(int index) const;

private:
    // The game's own set-up of a load and a Reset: everyone on the start bank, the boat found.
    void SetUpPlay();
    void Flash(int index);
    int TakenSeats() const;
    bool BoatAt(const engVector& place) const;
    void ClickBoat();
    // True when the click was refused for a rower left unguarded (no win test then).
    bool ClickPassenger(int index);
    bool GetOut(int index);
    bool Board(int index, int bank);
    void Face(int index, bool away);

    int m_Phase = kWaiting;
    int m_Boat = -1;
    std::array<std::set<int>, 3> m_Groups;
    std::vector<int> m_Seats;
    engVector m_CrossingTarget;
    std::vector<bool> m_Facing;
    std::vector<float> m_ErrorLeft;
};
