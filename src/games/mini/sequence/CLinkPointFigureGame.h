// CLinkPointFigureGame (game type 73): join the figure's points by its hidden line pieces. A
// point ("mutex" 1) carries "id=N" in its "neighbors" ("id=3|start_point": selected at the
// start); a line piece ("mutex" 42, hidden until shown) names its two points ("1|2"), and may
// open a further point once both its ends are joined ("1|2|open_next_point=5"). A press on a
// point lit under the pointer selects it and shows every hidden piece whose ends are both
// selected or joined (both ends then joined, "user_sound1" of the first); a press that shows
// none is an error (look 4 for 0.75 s, "user_sound2"). A piece that opens a point shows once
// both its ends are joined and selects that point. Won when every piece shows. Point looks:
// 1 normal, 2 under the pointer ("user_sound3" as it comes on), 3 selected, 4 error, 5 joined.
// The pointer lights points also under a dialog (presses do not reach it there). Saved as one
// point per point, in number order: (number, look); a restore shows the pieces its looks join
// and is won when they are all. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <map>
#include <vector>

class CLinkPointFigureGame : public CTemplateMiniGame
{
public:
    static constexpr int kPointMutex = 1;
    static constexpr int kPieceMutex = 42;
    static constexpr int kLookNormal = 1;
    static constexpr int kLookUnderPointer = 2;
    static constexpr int kLookSelected = 3;
    static constexpr int kLookError = 4;
    static constexpr int kLookJoined = 5;
    static constexpr float kErrorSeconds = 0.75f;

    struct TFigurePoint
    {
        int element = -1;
        float errorTime = 0.0f;
    };
    struct TFigurePiece
    {
        int element = -1;
        int first = 0;
        int second = 0;
        int opens = -1;
    };

    CLinkPointFigureGame();

    // The template's load, then the points by number and the pieces (hidden), the start points
    // selected.
    bool LoadDescription(const char* path) override;
    // The start layout (start points selected again, pieces hidden), no error times; a win stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The pieces in their order, then the points in number order; nothing else is drawn.
    bool DrawOrder(std::vector<int>& order) override;
    // (number, look) per point; read back, the pieces the looks join show, and the game is won
    // once they all do.
    void KeepState(TStateKeeper& keep) override;

    // The element of the first point, in number order, whose look is opaque under the point;
    // -1 for none.
    int FindPointAt(const engVector& point);
    // The point numbered `number`'s look; 0 for none.
    int PointLook(int number) const;
    // The press on point `number` (its look set to selected): the pieces it joins.
    void JoinFrom(int number);
    // Hidden pieces shown whose ends qualify (both selected or joined; both joined for a piece
    // that opens a point); the count shown. After a press (`pressed`) a piece's ends are joined
    // with the first's sound and an opened point is selected; a restore changes no look.
    int ShowJoinedPieces(bool pressed, bool* joined);

    std::map<int, TFigurePoint> m_Points;
    std::vector<TFigurePiece> m_Pieces;
    int m_HoveredPoint = -1;

public:
    // "figure": kind=figure, solved, count and per point pK=INDEX,LOOK,X,Y,NUMBER (the click
    // point; NUMBER -1 for a point that takes no part), pieces=N and per piece
    // sK=FIRST,SECOND,OPENS,SHOWN.
    void DeclareReport(TReportSheet& sheet) override;
};
