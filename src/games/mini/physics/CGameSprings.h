// CGameSprings (game type 77): a row of springs lying sideways, each with a weight at its end.
// Two springs clicked one after the other glide to each other's places; weight i always hangs on
// the spring at place i. The check button stretches every spring from its "min_height" toward
// its "max_height" (horizontal scales) at 10 x (its "min_length", 1 for 0, plus its weight's
// "min_length") hundredths a second per second of play; the first spring to arrive stops the run
// and every spring is judged: won when all stand exactly on their "max_height"; else the weights
// show their error effect and after "pause_time" seconds the springs spring back.
// Roles by "mutex": 100 a spring ("user_sound1" picked, "user_sound2" stretching, "user_sound3"
// arrived), 200 a weight ("particle_fx" at "particle_fx_delta" when its spring is right,
// "particle_fx_highlight" at "particle_fx_highlight_delta" when wrong), 300 the check button
// ("press_sound"); other numbered elements only light. Looks: 1 idle, 2 under the pointer, 3
// picked or pressed. "coeff_swap" the glide's speed (0 gives 1). Input waits 700 ms after a
// load. Saved: an empty list, so a restored game starts from the description's order.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"

#include <vector>

class CGameSprings : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kStretching = 5;
    static constexpr int kSwapping = 7;
    static constexpr int kPause = 9;
    static constexpr int kChecking = 10;
    static constexpr int kSpring = 100;
    static constexpr int kWeight = 200;
    static constexpr int kCheck = 300;

    CGameSprings();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kSwapping; }
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    void DrawElement(int index) override;

    int Phase() const { return m_Phase; }
    // The springs' element indices by place, and the weights'.
    const std::vector<int>& Springs() const { return m_Springs; }
    const std::vector<int>& Weights() const { return m_Weights; }
    // The current length (horizontal scale) of element `index`, 1 for one that is not a spring.
    float LengthOf(int index) const;

    // "springs": kind, open, ready, solved, phase, first, second (the picked springs' indices,
    // -1 for none), row (the springs by place, "a+b+c"), weights (the weights' "min_length" by
    // place) and eK per spring and check button: INDEX,MUTEX,CX,CY,MIN,MAX,RATE (where a press
    // reaches it, its lengths and its rate: "min_length", 1 for 0).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Rebuild();
    void PlaceWeights();
    void Hover(const TMiniInput& input);
    void Press(const TMiniInput& input);
    void Stretch(float step);
    void Glide(float step);
    void Judge();
    void EndPause(float dt);
    TSpriteStates* Spring(size_t place);
    TSpriteStates* Weight(size_t place);

    int m_Phase = kIdle;
    int m_Hovered = -1;
    int m_First = -1;
    int m_Second = -1;
    float m_PauseTimer = 0.0f;
    float m_SwapSpeed = 1.0f;
    std::vector<int> m_Springs;
    std::vector<int> m_Weights;
    // By element index: the current length and where a swap takes it.
    std::vector<float> m_Lengths;
    std::vector<engVector> m_Targets;
    TFixedStep m_Steps;
};
