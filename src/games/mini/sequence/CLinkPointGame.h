// CLinkPointGame (game type 56): connect the points, figure by figure. Every element but the
// cross is a point of the figure its "mutex" numbers; its "neighbors" ("3|-1") name the point
// before it (an element index) and, with a second number -1, make it the figure's last point.
// Play starts on the first element; a press on the point that names the point reached last
// lights it (look 3) and draws a line to it. At a figure's last point the first element of the
// next figure ("mutex" + 1) lights and a new line starts there; past the last figure the game
// is won (on the frame after the last press). A press on another unlit point shows a cross
// there (the "mutex" 100 element, hidden itself) for "max_height" whole seconds; without a
// cross element there are no crosses. Looks: 1 unlit, 2 under the pointer, 3 lit. Input waits
// 300 ms after each load. Saved as one point list: per line a separator (-100, -100), then its
// points (field places). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CLinkPointGame : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kAllLinked = 10;
    static constexpr int kCrossMutex = 100;
    static constexpr int kLookUnlit = 1;
    static constexpr int kLookLit = 3;
    // The point of the saved list that parts the lines.
    static constexpr float kSeparator = -100.0f;

    struct TCross
    {
        engVector place;
        float age = 0.0f;
    };

    CLinkPointGame();

    // The template's load, the points' links, the cross, and figure 1 started on the first
    // element.
    bool LoadDescription(const char* path) override;
    // The start layout and figure 1 started again, no crosses; a win stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The lines as the saved point list.
    void KeepState(TStateKeeper& keep) override;
    // The shown elements of any "mutex" but the hidden cross (the cursor follows them).
    int PickByGame(const engVector& point) override;
    // The lines, then the crosses over them.
    void DrawExtras() override;

    // The point whose press comes next after the point reached last: it names that point first
    // and belongs to the figure in play.
    bool IsNextPoint(int index) const;
    // The point is the last of its figure (a second link of -1).
    bool IsFigureEnd(int index) const;
    // The element whose position is exactly `place`; -1 for none.
    int FindPointAt(const engVector& place) const;
    // How long a cross stays, in seconds ("max_height" of the cross, whole seconds).
    float CrossLife() const;

    int m_FigureStart = -1;
    int m_LastPoint = -1;
    int m_Cross = -1;
    int m_Phase = kPlaying;
    int m_LineIndex = 0;
    // Field places; the line in play is m_Lines[m_LineIndex].
    std::vector<std::vector<engVector>> m_Lines;
    // Oldest first.
    std::vector<TCross> m_Crosses;
    // Each element's links from "neighbors", by element index.
    std::vector<std::vector<int>> m_Links;

private:
    // Figure 1 on the first element: lit, one line begun there.
    void StartFirstFigure();
    // The figure after the one begun at m_FigureStart, or the end of play.
    void StartNextFigure();
    // The saved list read back into lines; false when it cannot be (logged).
    bool ApplySavedPoints(const std::vector<engVector>& points);

public:
    // "links": kind=links, open, solved, phase, start, last, line, crosses, count and per point
    // eK=INDEX,MUTEX,LOOK,X,Y,FIRST,END (the click point, its first link, 1 for a figure end).
    void DeclareReport(TReportSheet& sheet) override;
};
