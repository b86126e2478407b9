// CGameEyes (game type 58): open all the eyes. Every element is an eye, shut (look 1, or 0 as
// loaded) or open (look 2). A press on an eye that is not open opens it; on the next frame the
// eyes its "drop_spt" lists (element indexes from 0, split at "|") shut and then those its
// "neighbors" lists open (an eye in both ends open); the next press is taken 300 ms after that.
// Won on the frame after every eye stands open, and at once on a restore with every eye open
// (no press could win it). An index outside the elements is logged at the load and left out.
// Input waits 300 ms after every load. Saved as one integer per element: its look. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CGameEyes : public CTemplateMiniGame
{
public:
    static constexpr int kShut = 1;
    static constexpr int kOpen = 2;
    enum EPhase
    {
        kWaiting = 0,
        kEffect = 7,
        kAllOpen = 10,
    };
    // The wait after an effect before the next press, in milliseconds of play.
    static constexpr double kEffectWaitMs = 300.0;

    CGameEyes();

    // Both lists of every eye, read from its "neighbors" and "drop_spt".
    bool LoadDescription(const char* path) override;
    // The layout as loaded, waiting for a press; a win stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The clicked eye's effect is still to come.
    bool IsMidMove() override { return m_Phase == kEffect; }
    // The eye under the point (the template's search of every element).
    int PickByGame(const engVector& point) override;
    // Each eye's look; read, every eye open wins.
    void KeepState(TStateKeeper& keep) override;

    bool AllOpen();

    int m_Phase = kWaiting;
    int m_Clicked = -1;
    // Play since the last effect, in milliseconds (counted up to the wait).
    double m_SinceEffectMs = kEffectWaitMs;
    // Per element: the eyes it opens ("neighbors") and those it shuts ("drop_spt"), as indexes.
    std::vector<std::vector<int>> m_Opens;
    std::vector<std::vector<int>> m_Shuts;

private:
    void ApplyEffect();
    // The indexes of a list that name an element; the others logged.
    std::vector<int> ReadIndexes(const std::string& text, int eye, const char* field, bool speak);

public:
    // "eyes": open, ready, solved, busy, phase, takes (a press is taken now), count and per eye
    // eK=INDEX,X,Y,LOOK,OPENS,SHUTS (the lists "a+b", "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
