// CCollectFlower (game type 93): the flower of rotors. Rotors ("mutex" 1 to 99) turn about their
// "position" one step (2 pi / the "angles" of rotor 1) per click, with the rotors their "Points"
// link (x: the linked "mutex", y > 0: the opposite way). Pieces ("mutex" 100 and up) hang on the
// rotor whose "mutex" is their "sequence" (a sequence outside 1 to 99 names no rotor), at its
// position with an angle offset, and turn with it; two swappable pieces ("mutex" 100) that point
// at each other across at most "divide_max_lim" fly together, make a half turn and take each
// other's places and rotors. Solved when every piece hangs on the rotor its "paint" names
// (IsFlowerAssembled). A click is the button's release over an element, its turn undone; input
// opens once more than 700 ms of game time have passed since the load. Saved: three points per
// element, (angle, offset), ("paint", "sequence"), "position", a move under way written as
// finished. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CCollectFlower : public CTemplateMiniGame
{
public:
    // Values of m_ActionState; subclasses add their own.
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kSwapping = 7;
    // Assembled, the solved flag set on the next frame (TFlowerMoves::solvedNextFrame).
    static constexpr int kAssembled = 10;

    // The frame of the flower games: releases over numbered elements, picked with their turn
    // undone, hovered by look; no field step.
    static constexpr TMiniGameRow RowNamed(const char* name, float finishStep = kFinishStep)
    {
        return {
            .name = name,
            .field = EFieldStep::Never,
            .delay = kOpenPastInputDelay,
            .edge = EClickEdge::Release,
            .pointer = kLightTurned,
            .kept = EKeptContainer::Points,
            .finishStep = finishStep,
        };
    }

    // Where the turns and swaps of the flower games differ.
    struct TFlowerMoves
    {
        // A turn ends on wrap(angle + 0.01) - 0.01, the rotor's target taking its end angle
        // too; else on the angle in [0, 2 pi), the target left as it was.
        bool landNearZero = false;
        // Two pieces that meet in the middle make a half turn before they fly on to each
        // other's places; else they go straight on, their angles linked on every frame.
        bool halfTurnWhenMet = true;
        // The move that assembles the flower ends in kAssembled (the game's Step then sets the
        // solved flag); else the solved flag follows the board at once.
        bool solvedNextFrame = false;
        // A pick plays a press sound: the first the picked piece's, the second the first's.
        bool pickSounds = false;
    };

    // A rotor that turns with another: its element index and whether it turns the opposite way.
    struct TRotorLink
    {
        int rotor = -1;
        bool opposite = false;
    };

    CCollectFlower();

    // The template's load, the rotation step, the rotor links, the pieces hung on their rotors,
    // the linked angles.
    bool LoadDescription(const char* path) override;
    // Every element back to its start: rotors at their first angles, pieces on their first
    // rotors; no turn, swap or selection left; the solved flag follows the board.
    void ResetPlay() override;
    // Idle: a click on a rotor turns it, on a swappable piece picks it; assembled: solved once
    // the input is open; else the move goes on (also on the closed input of a save).
    void Step(const TMiniInput& input, float dt) override;
    // Three points per element: (angle, offset), ("paint", "sequence"), "position". A turn or
    // swap under way is written as finished, the running game going on as it was. Read: the
    // linked angles and the solved flag follow.
    void KeepState(TStateKeeper& keep) override;

    // The solved test: every piece with a rotor hangs on the rotor its "paint" names, at that
    // rotor's position.
    virtual bool IsFlowerAssembled();
    // Every piece that hangs on a rotor passes test(piece, rotor); pieces without one do not
    // count.
    template <class Test>
    bool EveryHungPiece(Test test)
    {
        for (TSpriteStates& e : Elements())
            if (const TSpriteStates* rotor = IsPiece(e) ? RotorOf(e) : nullptr; rotor && !test(e, *rotor))
                return false;
        return true;
    }

    // Every piece's angle from its rotor's angle and its offset, in [-0.01, 2 pi - 0.01).
    void UpdateLinkedAngles();
    // The two selected pieces may swap: they differ, point at each other, stand close enough
    // and the first stands near a quarter turn.
    bool PassesPairTest(const TSpriteStates* a, const TSpriteStates* b) const;
    // A turn or swap under way brought to its end at once (angles, places, rotors), the phase
    // left as it is.
    void CompleteMoveInPlace();
    // The rotor a piece hangs on: the first element whose "mutex" is the piece's "sequence", when
    // that lies in 1 to 99; null else.
    TSpriteStates* RotorOf(const TSpriteStates& piece)
    {
        return piece.sequence >= 1 && piece.sequence <= kLastRotor ? ElementAt(m_RotorIndex[static_cast<size_t>(piece.sequence)])
                                                                   : nullptr;
    }
    static constexpr int kLastRotor = 99;
    static bool IsRotor(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= kLastRotor; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 100; }
    static bool IsSwappable(const TSpriteStates& e) { return e.mutex == 100; }
    // The rotors that turn with the rotor at `index` (its "Points" that name a rotor).
    const std::vector<TRotorLink>& LinksOf(int index) const;

    int m_ActionState = kIdle;
    float m_TurnStep = 0.0f;
    // Element indices; -1 for none.
    int m_Turning = -1;
    int m_FirstSelected = -1;
    int m_SecondSelected = -1;

protected:
    CCollectFlower(const TMiniGameRow& row, const TFlowerMoves& moves);
    // A speed factor of the description; 0 (or nonsense) counts as 1.
    static float SpeedOr1(float value);
    // Plays the sound once; nothing for an empty name.
    static void PlaySound(const std::string& name);
    // The "number|angle" strings of a rotor or wheel (blanks anywhere dropped) as (number,
    // angle) pairs; a string that is not exactly two pieces is passed over.
    static std::vector<std::pair<int, float>> ReadGoalPairs(const std::vector<std::string>& strings);
    // Angles from the first angles and pieces hung on their rotors (load and Reset).
    void PlaceOnRotors();
    void StartTurn(int rotor);
    void StartSwap();
    // A step of the turn under way; at its end the move's end (EndMove).
    void UpdateTurn(float dt);
    // A step of the swap under way: the pair flies together, meets (TFlowerMoves), flies on;
    // there they take each other's offsets and rotors, let go, and the move ends (EndMove).
    void UpdateSwap(float dt);
    // The piece clicked while idle: selected, and with a second one swapped or let go.
    void SelectForSwap(int piece);
    // With two pieces chosen: a swap when they pass the pair test, else both let go.
    void SwapOrLetGo();
    // The rotor links of every rotor, from its "Points", converted once at load.
    void ReadLinks();
    // The element index of each rotor "mutex" (RotorOf), found at every load and Reset.
    void FindRotors();

    std::vector<std::vector<TRotorLink>> m_Links;
    // By rotor "mutex"; -1 for none.
    std::array<int, kLastRotor + 1> m_RotorIndex = MakeNoRotors();

private:
    static constexpr std::array<int, kLastRotor + 1> MakeNoRotors()
    {
        std::array<int, kLastRotor + 1> none{};
        none.fill(-1);
        return none;
    }
    // An angle where a turn ends it.
    float LandedAngle(float angle) const;
    // Idle, the pieces' angles linked, then the board's answer.
    void EndMove();

    TFlowerMoves m_FlowerMoves;

public:
    // "flower": count, phase, ready, step (one turn in milliradians) and per element
    // eK=ID,MUTEX,X,Y,ANGLE,SEQUENCE,PAINT,REACH (its turning point on the design screen, its
    // angle in milliradians, REACH the width of its look).
    void DeclareReport(TReportSheet& sheet) override;
};
