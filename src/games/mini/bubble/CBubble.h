// CBubble (game type 197): the bubble shooter. The launcher turns toward the pointer; a press
// above the firing line ("divide_min_lim" above the shot's place) fires the loaded bubble,
// which flies at the shot's "speed", bounces off the walls and settles when it touches a bubble
// or the stopper (the touch test runs in the drawing). Three of a colour pop, loose groups
// drop, and after "gun_default_strings" shots without a pop the field moves down. Won a second
// after the last bubble goes. No start delay, no field step; nothing runs while a dialog is
// open. Field and rules: CBubbleField. Nothing is saved: each opening starts from the
// description. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/bubble/CBubbleField.h"

class CBubble : public CTemplateMiniGame
{
public:
    CBubble();

    // The field's reset: a new shuffle, the shot loaded, aiming.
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
    float m_WonTimer = 0.0f;

    // "bubbles": the field's words (DeclareBubbleField), ready=1, a straight shot of one level.
    void DeclareReport(TReportSheet& sheet) override;
};
