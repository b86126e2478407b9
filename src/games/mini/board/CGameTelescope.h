// CGameTelescope (game type 158): a sky of stars seen through a telescope. Control buttons held
// down pan the view; the player presses the stars of the constellation a task list asks for.
// Selected stars joined in their constellation are linked by lines. A press on a star of
// another constellation clears the selection; a constellation whole moves the task list on and
// clears it; after the last one the game is won ("sound_win").
// Roles by "mutex": 100 stars ("sequence" the constellation, "paint" the star's key,
// "neighbors" the keys it is joined to, "3|7", "press_sound"); the first 2000 the task list
// ("vector_int" the constellations in order; look k + 1 after k found); the first 1000 the view
// (its place panned, kept within its "rect"); 3000 controls ("icon_position" pixels a second
// while held, "press_sound" at the press and at the release). "parent" (unless the largest int)
// places an element on the first element of that "mutex". Looks: 1 normal, 2 under the pointer,
// 3 selected or pressed; every element starts turned by "first_angle".
// Input opens once more than 700 ms have passed and stands still under a dialog; the hint
// button is set on every frame. Saved: ints, the step in the task list once per element (the
// first is read). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CGameTelescope : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kPanning = 5;
    static constexpr int kClearing = 9;
    static constexpr int kWon = 10;

    static constexpr int kStar = 100;
    static constexpr int kView = 1000;
    static constexpr int kTaskList = 2000;
    static constexpr int kControl = 3000;

    CGameTelescope();

    bool LoadDescription(const char* path) override;
    // Every numbered element back to look 1, its start place and turn; the first step; the
    // solved flag as it is.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // Clipped to the game's window: the sky is wider than it.
    void Render() override;
    void DrawBeneath() override;
    void DrawElement(int index) override;

    // The constellation asked now complete: the next step (9), the win (10), or go on (0).
    int CheckStep();
    // The middle of the element's shown look on the design screen; its place without one.
    engVector GetSpriteCentre(const TSpriteStates& element) const;

    int Phase() const { return m_Phase; }
    int StepIndex() const { return m_StepIndex; }
    int Selected() const { return m_Selected; }
    const std::vector<int>& LinksOf(int index) const;
    // The lines drawn now: pairs of element indices, the first selected star's turn first.
    std::vector<std::pair<int, int>> Lines() const;

    // "telescope": kind=telescope, open, ready, solved, phase, step, asked (the constellation
    // asked, -1 for none), view=X,Y (the view's place), window=X,Y,W,H (the game's window); sK=INDEX,X,Y,SEQUENCE,LOOK per star,
    // cK=INDEX,X,Y,VX,VY per control.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Hover(const TMiniInput& input);
    void Press(const TMiniInput& input);
    void Pan(const TMiniInput& input, float dt);
    void Clear();
    void StartLooks();
    int AskedConstellation() const;

    int m_Phase = kIdle;
    int m_StepIndex = 0;
    int m_Selected = -1;
    int m_LastUnder = -1;
    int m_TaskList = -1;
    int m_View = -1;
    int m_LinesBefore = -1;
    std::vector<std::vector<int>> m_Links;
};
