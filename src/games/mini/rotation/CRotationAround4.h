// CRotationAround4 (game type 130): spinning wheels with speed chips. Wheels ("mutex" 1 to 99)
// spin when the start button ("mutex" 1000) is pressed, each at its own "speed" plus the
// "min_length" of the chip ("mutex" 101 to 199) lying exactly on its place; two chips clicked in
// turn glide to each other's places at their own "speed" (333 pixels a second each). A run
// spins every wheel until the first completes a full turn: won when every wheel then stands
// within 0.1 radians of its start (all turned together); otherwise each wheel shows its
// "particle_fx" (turned round) or "particle_fx_highlight" (not) and plays its "user_sound1"
// for the description's "particle_effect_time", and the wheels stand at 0 again.
// A wheel keeps its spin speed from the last run when no chip lies on it. A run whose wheels
// all spin at 0 is logged and ends at once, failed; a spin speed below 0 spins by its size, and
// a chip's speed of 0 or less is logged at the load and taken by its size (0 glides at once).
// Looks: 1 normal, 2 under the pointer, 3 a chosen chip and the button during a run. Input
// opens more than 500 ms of play after the load; clicks are taken only between runs and swaps.
// Saved: per element its position and (angle, 0); a save ends a swap first (the chips at their
// new places) and calls off a run and its effects (the wheels at 0). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <vector>

class CRotationAround4 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kRun = 5;
    static constexpr int kSwap = 7;
    static constexpr int kEffects = 9;
    static constexpr int kWon = 10;

    static constexpr int kButton = 1000;
    static constexpr int kNormal = 1;
    static constexpr int kChosen = 3;

    CRotationAround4();

    bool LoadDescription(const char* path) override;
    // The loaded layout, every numbered element at its "first_angle", no run, no selection, no
    // effects; the wheels' spin speeds 0.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kRun || m_Phase == kSwap || m_Phase == kEffects; }
    // The topmost element under the point with its turn undone, scenery too.
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex != 0; }
    void DrawElement(int index) override;

    static bool IsWheel(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    static bool IsChip(const TSpriteStates& e) { return e.mutex >= 101 && e.mutex <= 199; }
    // Every wheel within 0.1 radians of 0 (true with no wheel).
    bool CheckAngles() const;

    int m_Phase = kIdle;
    int m_First = -1;
    int m_Second = -1;
    float m_EffectTimer = 0.0f;
    // Per element, by index: a wheel's spin speed, its effect, a chip's glide target.
    std::vector<float> m_Spin;
    std::vector<TOwnedEmitter> m_Effects;
    std::vector<engVector> m_Targets;

    // "spinwheels": kind=spinwheels, phase, open, ready, solved, first, second (indices, -1 for
    // none), button (CLICKX,CLICKY; -1,-1 for none), wheels "wK": INDEX,X,Y,SPEED,MILLIRADIANS
    // and chips "cK": INDEX,X,Y,ADDED (design places and speeds x 1000).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ClearBoard();
    void StartRun(TSpriteStates& button, int index);
    void ChooseChip(TSpriteStates& chip, int index);
    void Run(float dt);
    void Glide(float dt, bool finishing);
    void EndEffects();
    void Deselect(int& selection);

    bool m_SaidStill = false;
};
