// CBubbleField: the field and rules that the two bubble shooters share, kept once and owned by
// each game. Slots are the elements of "mutex" 1000: a fixed place, "visible" as occupied and
// the state index as colour (1 to "max_count"); the id carries the row in steps of 100 (the
// slot below has id + 100, ids below 1100 are the top row). The shot (id 11) flies from its
// "need_position", the launcher (id 31) turns toward the pointer, the aim line is element
// 101's first look. Walls ("mutex" 20) bounce the shot, slots and the stopper ("mutex" 30)
// stop it; it settles in the nearest free slot, three of a colour pop, groups no longer hung
// from the top row drop, and after "gun_default_strings" shots without a pop the field moves
// down a row. Colours come from the engine's random, seeded with the seconds of the engine's
// game clock at each shuffle. Aim, shot direction, aim line and pop movies are taken on the
// design screen, the field position added as the element drawing adds it. The elements are
// held by index. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CLayeredMovie;
class CSprite;
class CTemplateMiniGame;
struct TSpriteStates;

// Where the two shooters differ inside the shared rules.
struct TBubbleRules
{
    // Empty "strings" names create no movie and keep no place in the list.
    bool skipEmptyMovieNames = false;
    // An element of "mutex" 31 also stops the shot (it keeps the last touched id).
    bool padsStopShot = false;
    // Added to the pointer before the aim line is measured.
    engVector aimOffset;
};

// How a settle ended: the shot took a slot, and the field waits for the next aim.
struct TBubbleSettle
{
    bool landed = false;
    bool idle = false;
};

// What a frame of the shooters' shared step did, for the game's own part of it.
struct TShooterFrame
{
    // The phase the frame stepped.
    int phase = 0;
    // Aiming: a click above the firing line fired the shot.
    bool fired = false;
    // Settling: how the settle ended.
    TBubbleSettle settled;
};

class CBubbleField
{
public:
    // Values of Phase().
    static constexpr int kAim = 0;
    static constexpr int kFire = 3;
    static constexpr int kSettle = 4;
    static constexpr int kFlight = 6;
    static constexpr int kBounce = 7;
    static constexpr int kWon = 10;
    static constexpr int kPopMovies = 11;

    static constexpr int kShotId = 11;
    static constexpr int kLauncherId = 31;
    static constexpr int kAimId = 101;
    static constexpr int kWallMutex = 20;
    static constexpr int kPadMutex = 31;
    static constexpr int kStopperMutex = 30;
    static constexpr int kSlotMutex = 1000;
    static constexpr int kTopRowEnd = 1100;

    // A bubble popped or dropped by the last shot: where it was and its colour.
    struct TPop
    {
        engVector position;
        int colour = 0;
    };

    CBubbleField(CTemplateMiniGame& game, const TBubbleRules& rules) : m_Game(game), m_Rules(rules) {}
    // Releases the pop movies.
    ~CBubbleField();
    CBubbleField(const CBubbleField&) = delete;
    CBubbleField& operator=(const CBubbleField&) = delete;

    // After the game's description is read: the pop movies (once per game), the elements, the
    // aim sprite, and a log line for each missing part. Reset is the caller's.
    void AfterLoad();
    // Shuffle, a random colour for shot and launcher, no transfers, the shot's look; aim.
    void Reset();

    void Shuffle();
    void NextBubble();
    TSpriteStates* FindLandingSlot();
    bool AreNeighbours(const TSpriteStates& a, const TSpriteStates& b) const;
    bool PopCluster(TSpriteStates& slot);
    void DropFloating();
    void Descend();
    void StartPopMovies();
    bool NoBubbleLeft() const;
    bool DangerRowsFull() const;

    // A frame of the shooters: the launcher turns toward the pointer, then the phase's step.
    // Aiming, a click above the firing line fires (the launcher's "press_sound" unless
    // playing); a flight moves the shot its "speed" times dt, unless the game flies it itself
    // (`ownFlight`, once the flight's frame has begun); won, the win sound.
    TShooterFrame StepFrame(const engVector& mouse, bool click, float dt, bool ownFlight);
    // The launcher faces the pointer when it moved (its turn sound unless playing).
    void TurnLauncher(const engVector& mouse);
    // The pointer is above the firing line.
    bool AboveFiringLine(const engVector& mouse) const;
    // Phase 3: the direction from the pointer to the shot; flight.
    void Fire(const engVector& mouse);
    // A new frame of flight: the shot may travel half its width before the next touch test, so
    // that at a low frame rate it slows down rather than pass through a bubble.
    void BeginFlightFrame() { m_FrameTravel = 0.0f; }
    // What the shot may still travel this frame.
    float TravelLeft() const;
    // A whole step of a stepped flight may still start this frame: the shot has travelled less
    // than a third of its width (a step of a falling shot keeps its length, so that the curve
    // stays the same at any frame rate; the steps of the frame past this are dropped).
    bool MayStartStep() const;
    // Phase 6: the shot moves `distance` (at most what is left this frame, unless `whole`)
    // along its flight; the bounce flag clears.
    void Fly(float distance, bool whole = false);
    // The shot's y moves by `dy` (a falling shot).
    void Fall(float dy);
    // Phase 7: the direction mirrored at the wall; flight.
    void Bounce();
    // Phase 4.
    TBubbleSettle Settle();
    // Phase 11: the pop movies advance; the phase moves on when the first has ended (or is none).
    void StepPopMovies(float dt);
    // The won test after a pop: won when no bubble is left, else aim.
    void EndPops();
    // Plays "sound_win" unless playing.
    void PlayWinSound();
    // Plays the sound unless it is playing; nothing for an empty name.
    static void PlayUnlessPlaying(const std::string& name);

    // The drawing, around the game's elements' loop: the touch test of a flying shot starts
    // (once a frame, before the elements), runs against each element before it is drawn, in
    // element order; the shot and the launcher are left out of the loop and drawn last, over
    // the pop movies and the aim line.
    void BeginTouchTest();
    void TouchTest(int index);
    bool IsDrawnInTheLoop(int index) const;
    void DrawOverElements(const engVector& mouse);

    int Phase() const { return m_Phase; }
    void SetPhase(int phase) { m_Phase = phase; }
    TSpriteStates* Shot() const;
    TSpriteStates* Launcher() const;
    engVector FieldOrigin() const;
    // A colour from the engine's random: 1 to the number of colours.
    int RandomColour();
    // "max_count" as used (at least 1).
    int ColourCount() const;
    bool IsSlot(const TSpriteStates& e) const;
    TSpriteStates* SlotById(int id);

    // The shot's direction (unit; the shot moves against it), the wall's normal, the bounce flag.
    engVector m_Direction{0.0f, 1.0f};
    engVector m_WallNormal{1.0f, 0.0f};
    bool m_Bounced = false;
    int m_TouchedId = 0;
    int m_MissedShots = 0;
    engVector m_LastMouse{-1.0e9f, -1.0e9f};
    std::vector<CLayeredMovie*> m_Movies;
    bool m_MoviesMade = false;
    std::set<int> m_Colours;
    std::vector<TPop> m_Pops;
    // The slots of the group examined, by element index.
    std::vector<int> m_Group;
    // Per slot (by element index): the transfer colour and occupancy of a descent.
    std::vector<std::pair<int, bool>> m_Transfers;
    CSprite* m_AimSprite = nullptr;
    CSprite* m_ShotSprite = nullptr;
    engVector m_ShotHotSpot;
    float m_FrameTravel = 0.0f;

private:
    CTemplateMiniGame& m_Game;
    TBubbleRules m_Rules;
    int m_Phase = kAim;
    // By element index; -1 for none.
    int m_Shot = -1;
    int m_Launcher = -1;
    // This frame's touch test: it runs (a flight, not just bounced), the shot's place, and
    // whether an element was touched.
    bool m_Testing = false;
    engVector m_ShotAt;
    bool m_Touched = false;

    void SetColour(TSpriteStates& e, int colour);
    // The group set filled from the slot over occupied neighbours (of its colour only when asked).
    void FloodFrom(TSpriteStates& slot, bool sameColour);
    void Remove(TSpriteStates& slot);
    // A shot far outside the field ends its flight.
    bool ShotLost() const;
};
