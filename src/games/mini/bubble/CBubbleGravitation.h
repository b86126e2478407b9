// CBubbleGravitation (game type 208): the bubble shooter of CBubble fired on releasing the
// button. With "type_no_demo" the shot is charged while the button is held: one power level
// per "time_gun_spawn" seconds, level k showing the power meter's (element 51) look k, up to
// its last look; the level multiplies the shot's speed and the shot falls on its way with the
// shot's "min_height" as its gravity (pixels per second squared). Elements of "mutex" 31 also
// stop the shot. After a loss the whole start field comes back. Won as soon as the last bubble
// goes. Nothing runs (the hint button included) while a dialog is open or for 300 ms of game
// time after every load and Reset. Field and rules: CBubbleField. Nothing is saved. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/bubble/CBubbleField.h"

class CBubbleGravitation : public CTemplateMiniGame
{
public:
    static constexpr int kMeterId = 51;
    static constexpr uint32_t kOpeningPauseMs = 300;

    CBubbleGravitation();

    // The field's reset with the whole start field back.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    // The field's drawing around the elements' loop (the touch test, the shot and launcher last).
    void DrawBeneath() override { m_Field.BeginTouchTest(); }
    void DrawElement(int index) override
    {
        m_Field.TouchTest(index);
        if (m_Field.IsDrawnInTheLoop(index))
            DrawChosenLook(index);
    }
    void DrawExtras() override;

    // The meter shows its first level; level 1, no charge.
    void ResetPowerMeter();
    // The highest power level: the meter's last look (0 without a meter or a look beyond its
    // first).
    int HighestLevel();

    void Shuffle() { m_Field.Shuffle(); }
    void NextBubble() { m_Field.NextBubble(); }
    TSpriteStates* FindLandingSlot() { return m_Field.FindLandingSlot(); }
    bool AreNeighbours(const TSpriteStates& a, const TSpriteStates& b) const { return m_Field.AreNeighbours(a, b); }
    bool PopCluster(TSpriteStates& slot) { return m_Field.PopCluster(slot); }
    void DropFloating() { m_Field.DropFloating(); }
    void Descend() { m_Field.Descend(); }
    void StartPopMovies() { m_Field.StartPopMovies(); }
    bool NoBubbleLeft() const { return m_Field.NoBubbleLeft(); }
    bool DangerRowsFull() const { return m_Field.DangerRowsFull(); }

    CBubbleField m_Field;
    // From the start a shot flies at level 1 (a level of 0 would only let it fall).
    int m_PowerLevel = 1;
    float m_ChargeTimer = 0.0f;
    // Pixels per step of the flight.
    float m_FallSpeed = 0.0f;

private:
    // Held while aiming: the charge grows; past each "time_gun_spawn" a level up, to the
    // highest, the meter showing it.
    void Charge(float dt);
    // One step of a charged flight: along the direction at the level's speed, then the fall.
    void ChargedFlightStep(float dt);

public:
    // "bubbles": the field's words (DeclareBubbleField), ready (past the opening pause) and the
    // power level; the falling kind ("type_no_demo") also its gravity, its highest level and its
    // hold time per level (else fall=0 levels=1 spawn=0).
    void DeclareReport(TReportSheet& sheet) override;
};
