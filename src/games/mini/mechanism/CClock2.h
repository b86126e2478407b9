// CClock2 (game type 200): gears turned from stations. The hand (id 777) lists its stations'
// ids in "vector_int" and stands on one ("paint"); a station ("mutex" 200) lists the gears it
// drives in "vector_int" and, with "accept_good_state", turns them with the button's way. The
// next and previous buttons (ids 101, 102) move the hand a station on or back, a click on a
// station takes it there station by station; the forward and backward buttons (103, 104) turn
// every gear of the hand's station by one step (2 pi / its "rotate"), each its own way ("mutex"
// 10, "accept_good_state" reverses it), at the description's "states_interpolation_speed".
// Solved when every element of the goal list (id 1, "vector_int") stands within 0.4 of its
// "need_angle" (degrees). Elements of ids below 100 are highlights: 3 while listed by the
// hand's station, 4 a goal met. Looks by state index: 1 idle, 2 under the pointer (gears
// never); the hand's looks come in blocks of "sequence", block "brush". A click is the button
// going down, once 700 ms of game time have passed since the load. Nothing is saved. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <utility>
#include <vector>

class CClock2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kStepping = 3;
    static constexpr int kTravelling = 4;
    static constexpr int kTurnAsked = 5;
    static constexpr int kDone = 10;
    static constexpr int kHandId = 777;
    static constexpr int kGoalListId = 1;
    static constexpr int kNextId = 101;
    static constexpr int kPreviousId = 102;
    static constexpr int kForwardId = 103;
    static constexpr int kBackwardId = 104;
    static constexpr int kStationMutex = 200;
    static constexpr int kGearMutex = 10;
    static constexpr int kHighlightIdBelow = 100;
    // The hand's glide (MovePointToward's units).
    static constexpr float kHandSpeed = 2.0f;
    // A goal is met within this many radians; a turn snaps within kSnap.
    static constexpr float kGoalTolerance = 0.4f;
    static constexpr float kSnap = 0.05f;

    CClock2();

    // The gears, the hand and the highlights as loaded, nothing turning; idle (solved at once
    // when the game cannot be played).
    void ResetPlay() override;
    // The template's load, then the start angles ("first_angle"), the hand on its first
    // station, every element idle and the highlights of that station.
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    // Writing stops the sounds; an empty list is written and nothing is read back.
    void KeepState(TStateKeeper& keep) override;
    // Gears never show hover.
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex != kGearMutex; }
    // The hand's looks by block.
    void SetLook(TSpriteStates& element, int look) override { SetElementStateFor(&element, look); }

    void SetElementStateFor(TSpriteStates* element, int state);
    int GetStationIndex(const engVector& point) const;
    TSpriteStates* FindStationAt(const engVector& point);
    void RefreshHighlights();
    bool IsClockSet();
    float GetGearTargetAngle(int direction, const TSpriteStates& gear) const;
    // The gears of the hand's station into the turning list, each with its way for the button.
    void AskTurn(int buttonWay);

    // The hand; null without one.
    TSpriteStates* Hand() { return ElementAt(m_Hand); }

    int m_Phase = kIdle;
    // The hand's element index; -1 for none.
    int m_Hand = -1;
    engVector m_HandTarget;
    bool m_HandMoving = false;
    std::vector<engVector> m_Stations;
    // (gear index, way) of the gears a turn drives.
    std::vector<std::pair<int, int>> m_Turning;
    int m_TravelFrom = -1;
    int m_TravelTo = -1;
    int m_TurnChannel = 0;
    int m_TravelChannel = 0;

private:
    // Idle, or done for a game without a hand or stations.
    int StartPhase();
    void StopChannel(int* channel);
    void ReportLayout();
    // The hand has stopped on a station: the highlights follow it.
    void HandArrived();

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
