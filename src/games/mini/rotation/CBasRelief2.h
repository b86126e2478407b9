// CBasRelief2 (game type 90): a carved relief whose pieces ("mutex" not 0) turn at once by one
// step a click, each with the pieces its "neighbors" name ("3|5": the "mutex" values of the
// pieces that turn with it, each by its own way). "accept_good_state" turns a piece down (-),
// else up (+); the step is the description's "step" in degrees (0: a quarter turn); a piece
// starts at its "first_angle" (degrees) and is right within 0.1 rad of its "angles" (degrees,
// no wrap-around: 360 never matches), when it shows look 4 at once; look 1 is idle, 2 under the
// pointer. Scenery ("mutex" 0) turns never but, as the pieces, may draw a "movie" over itself
// every frame, restart its "movie2" on a click (drawn in place of its look while it plays) and
// show its "dialog" as a hint. A click is the button's release, past 700 ms after the first load
// and never under a dialog; the movies play on every frame. Each click lands a piece on its step
// grid (its first angle plus whole steps, wrapped into [0, 2pi)), so that any number of clicks
// reads as true as the first. Once every piece matches no click turns anything and the solved
// flag follows on the next open frame. The hint button shows the flag every frame.
// Kept: every element's position (the pieces never move); a restore starts from the first
// angles. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"

#include <vector>

class CBasRelief2 : public CTemplateMiniGame
{
public:
    CBasRelief2();

    bool LoadDescription(const char* path) override;
    // Every element at look 1, the pieces at their first angles, clicks open again, no "movie2"
    // playing; the solved flag keeps its value.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex != 0; }
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DeclareReport(TReportSheet& sheet) override;

    // Every piece within 0.1 rad of its target (true for none); sets looks 4 and 1.
    bool CheckAngles();
    // The piece at `index` turned one step its way, landing on its step grid.
    void TurnPiece(int index);
    // The element's "movie2" is playing (set by a click, not yet at its end).
    bool IsPlayingSecond(int index) const;
    // An angle of the description in radians (degrees x 3.1415927 / 180, in double).
    static float DegreesOf(double degrees);

    static constexpr int kMatched = 10;
    static constexpr float kTolerance = 0.1f;

    int m_Action = 0;
    float m_TurnStep = 1.5707964f;
    // Per element: the whole steps a piece stands from its first angle.
    std::vector<int> m_Steps;
    // Per piece: the elements its "neighbors" turn with it, by index.
    std::vector<std::vector<int>> m_Linked;
    TElementMovies m_Movies;
    TElementMovies m_SecondMovies;
    std::vector<bool> m_SecondPlaying;
};
