// CCollectFlower_4 (game type 167): wheels of items. A wheel ("mutex" 100 to 150) holds the
// items its "vector_int" names (by "mutex") round its "position"; a turn button ("mutex" 200)
// turns the wheel its "sequence" names by one of its "angles" steps at its "speed" (radians per
// second), carrying the items; a swap button ("mutex" 300) takes the item pointing in one
// direction of one wheel and the item pointing in another direction of another wheel ("rect":
// wheel A, direction A, wheel B, direction B; found within the button's "min_length") and
// slides them into each other's places and lists. Solved when on every wheel with a goal list
// ("Animations", "kind|angle") each listed direction, taken from the wheel's angle, holds an
// item of that "paint". A save finishes the move under way first; saved as points: per element
// its angle and position, per wheel its item list. Game thread only.
#pragma once

#include "games/mini/flower/CCollectFlower.h"

#include <map>
#include <utility>
#include <vector>

class CCollectFlower_4 : public CCollectFlower
{
public:
    static constexpr int kSolvedPhase = 10;
    static constexpr int kTurnButtonMutex = 200;
    static constexpr int kSwapButtonMutex = 300;
    static constexpr float kSlideSpeed = 2.0f;
    static constexpr float kSaveStep = 0.03f;
    // A save gives up on a move that has not ended after this many steps (a wheel of speed 0
    // turns for ever).
    static constexpr int kMaxSaveSteps = 100000;

    CCollectFlower_4() = default;
    ~CCollectFlower_4() override;

    // The template's load (not the flower game's), the goal table and the start lists.
    bool LoadDescription(const char* path) override;
    int Update(float dt) override;
    // Every element in state 1 at its start position; every wheel with its start list at angle 0.
    void Reset() override;
    char* Serialize() override;
    bool Deserialize(const char* text) override;
    bool IsFlowerAssembled() override;

    static bool IsWheel(const TSpriteStates& e) { return e.mutex >= 100 && e.mutex <= 150; }
    // The first item of the wheel's list whose direction from the wheel's centre lies within
    // the tolerance of the angle; null when none (or no wheel).
    TSpriteStates* FindItemInDirection(TSpriteStates* wheel, float angle, float tolerance);

    TSpriteStates* m_TurningWheel = nullptr;
    TSpriteStates* m_ItemA = nullptr;
    TSpriteStates* m_ItemB = nullptr;
    std::map<int, std::vector<std::pair<float, float>>> m_Goals;
    std::map<int, std::vector<int>> m_StartLists;

private:
    void StepMove(float dt);
    void UpdateWheelTurn(float dt);
    void UpdateSlide(float dt);
    void PressTurnButton(const TSpriteStates& button);
    void PressSwapButton(const TSpriteStates& button);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
