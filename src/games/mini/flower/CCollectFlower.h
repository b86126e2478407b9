// CCollectFlower (game type 93): the flower of rotors. Rotors ("mutex" 1 to 99) turn about their
// "position" one step (2 pi / the "angles" of rotor 1) per click, with the rotors their "Points"
// link (x: the linked "mutex", y > 0: the opposite way). Pieces ("mutex" 100 and up) hang on the
// rotor whose "mutex" is their "sequence", at its position with an angle offset, and turn with
// it; two swappable pieces ("mutex" 100) that point at each other across at most
// "divide_max_lim" fly together, make a half turn and take each other's places and rotors.
// Solved when every piece hangs on the rotor its "paint" names (IsFlowerAssembled). The game
// runs its own input and drawing. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClickEdge.h"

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
    static constexpr uint32_t kInputDelayMs = 700;

    CCollectFlower() = default;
    // Sets the hint button back to state 0.
    ~CCollectFlower() override;

    bool Init() override;
    // Input lock, hover, turns and swaps; the template's element machine does not run.
    int Update(float dt) override;
    // Every visible element with sprites, turned by its angle.
    void Render() override;
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    bool IsSolved() override { return m_Solved; }
    // The template's load, the rotation step, the pieces hung on their rotors, the linked angles.
    bool LoadDescription(const char* path) override;
    // Every element back to its start: rotors at their first angles, pieces on their first
    // rotors; no turn, swap, selection or turning rotor left; the solved flag follows the board.
    void Reset() override;
    // Three points per element: (angle, offset), ("paint", "sequence"), "position". A turn or swap
    // under way is written as finished, so that a restore stands on whole steps.
    char* Serialize() override;
    // While points remain, each element takes its three; then the linked angles and the solved
    // flag. False (nothing changed) for a bad text or a value that is not a finite number.
    bool Deserialize(const char* text) override;

    // The solved test: every piece with a rotor hangs on the rotor its "paint" names, at that
    // rotor's position. Update and Deserialize ask it through the virtual table.
    virtual bool IsFlowerAssembled();

    // The topmost numbered element under the design point, each tested with its turn undone.
    TSpriteStates* FindElementAtPoint(const engVector& point);
    // Every piece's angle from its rotor's angle and its offset, in [-0.01, 2 pi - 0.01).
    void UpdateLinkedAngles();
    // The two selected pieces may swap: they differ, point at each other, stand close enough
    // and the first stands near a quarter turn.
    bool PassesPairTest(const TSpriteStates* a, const TSpriteStates* b) const;
    // A turn or swap under way brought to its end at once (angles, places, rotors), the phase
    // left as it is.
    void CompleteMoveInPlace();
    // The element of that "mutex" an element hangs on or links to; null when none.
    TSpriteStates* RotorOf(const TSpriteStates& piece) { return FindElementByMutex(piece.sequence); }
    static bool IsRotor(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 100; }
    static bool IsSwappable(const TSpriteStates& e) { return e.mutex == 100; }

    int m_ActionState = kIdle;
    // The millisecond clock (MiniGameNowMs) at the end of the last LoadDescription.
    uint32_t m_LoadTime = 0;
    TSpriteStates* m_Hovered = nullptr;
    bool m_InputReady = false;
    float m_TurnStep = 0.0f;
    TSpriteStates* m_Turning = nullptr;
    TSpriteStates* m_FirstSelected = nullptr;
    TSpriteStates* m_SecondSelected = nullptr;
    TClickEdge m_Click{EClickEdge::Release};

protected:
    // A speed factor of the description; 0 (or nonsense) counts as 1.
    static float SpeedOr1(float value);
    // Plays the sound once; nothing for an empty name.
    static void PlaySound(const std::string& name);
    // A float of a description or a save that an int holds.
    static bool FitsInt(float value);
    // The input delay after the first load has passed (it sets the input flag) and no modal
    // dialog is open.
    bool IsInputOpen();
    // The element under the pointer gets its cursor and state 2, the one before it state 1
    // again (below 3 each); returns it.
    TSpriteStates* UpdateHover();
    // The "number|angle" strings of a rotor or wheel (blanks anywhere dropped) as (number,
    // angle) pairs; a string that is not exactly two pieces is passed over.
    static std::vector<std::pair<float, float>> ReadGoalPairs(const std::vector<std::string>& strings);
    // Angles from the first angles and pieces hung on their rotors (load and Reset).
    void PlaceOnRotors();
    void StartTurn(TSpriteStates& rotor);
    void StartSwap();
    void UpdateTurn(float dt);
    void UpdateSwap(float dt);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
