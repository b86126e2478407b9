// CAbacus (game type 133): beads on rods. Rods are the elements of "mutex" 101 to 120; their
// "Points" are the bead places from the rod's start to its end, "speed" the bead speed (200 x
// speed pixels a second) and "need_state" how many beads must stand packed at the rod's end.
// Beads have "mutex" 1 and name their rod's "mutex" in "sequence". A click on a bead slides it
// with the beads beyond it toward the rod's end when a place after it is free, else it with
// the beads before it toward the start. Solved when every rod has its number packed at its
// end. Other elements with a "mutex" hover and click without effect. Looks by state index:
// 1 idle, 2 under the pointer, 3 clicked. A click is the button going down, once 500 ms of game
// time have passed since the load. Saved as one point per bead: (rod number, place), a slide
// first played to its end. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CAbacus : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kSliding = 5;
    static constexpr int kChecking = 9;
    static constexpr int kDone = 10;
    static constexpr int kBeadMutex = 1;
    static constexpr int kFirstRodMutex = 101;
    static constexpr int kLastRodMutex = 120;
    // The frame time with which a save completes a running slide.
    static constexpr float kSaveStep = 0.03f;

    // Beads and rods by element index; -1 for none.
    struct TPlace
    {
        engVector at;
        int bead = -1;
    };
    struct TRod
    {
        int element = -1;
        std::vector<TPlace> places;
        bool towardEnd = false;
        int startPlace = 0;
        float speed = 1.0f;
    };

    CAbacus();

    // The beads as loaded, the rods rebuilt, waiting.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    // A click on a bead starts its slide; a slide runs; the rods are checked. A closed frame
    // (the kit's finish before a save) ends a running slide at once.
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kSliding; }
    // Each bead's (rod, place); read, the saved beads go on their places and the next frame
    // checks the rods.
    void KeepState(TStateKeeper& keep) override;

    static bool IsRod(const TSpriteStates& element);
    static bool IsBead(const TSpriteStates& element);
    // The rod record of a bead's rod; null when there is none.
    TRod* RodOfBead(const TSpriteStates& bead);
    static int PlaceOfBead(const TRod& rod, int bead);
    // A slide step of the frame time t; true when a bead moved.
    bool SlideStep(TRod& rod, float t);
    // Every rod has exactly its "need_state" beads packed at its end.
    bool AreRodsSet() const;
    static int PackedAtEnd(const TRod& rod);

    int m_Phase = kWaiting;
    // Rods in element-list order.
    std::vector<TRod> m_Rods;
    int m_SlidingRod = -1;

    // "steps": kind=abacus, ready, phase, rods=N and rK=NEED,ID+ID+... per rod (its wanted count
    // and the bead id on each of its places, 0 for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // Every element idle, each bead on its rod's nearest place.
    void BuildRods();
    // The slide of the sliding rod for one frame; at its end the rods are checked.
    void RunSlide(float dt);
    // Logs the rods and beads that the rule cannot play out.
    void ReportLayout();
};
