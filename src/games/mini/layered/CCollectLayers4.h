// CCollectLayers4 (game type 159): each layer is a grid ("mutex" 1000; "rect" x1 columns, y1 rows,
// x2 x y2 cell size) of pieces ("mutex" 101 to 999, "position" their start cell as (column,
// row)) with buttons ("mutex" 1 to 99). A button shifts one line by a cell: "need_position" x
// >= 0 a column, else y >= 0 a row; "accept_good_state" toward larger coordinates, else toward
// smaller. Pieces stop at the grid's edge and behind a piece that cannot move. A layer is done
// when every piece stands on one of its goal cells ("Points"); it then leaves the map and the
// next one is set out on its grid. Solved when no layer is left. Its row: 700 ms before input, a
// press when the button goes up on an element of the layer, its rotation undone. Saves the layer,
// positions and angles (a slide is played to its end first, so that pieces are saved on their
// cells); a restored game plays on from the restored layer, the ones below it gone, and is won
// on the next update when that layer is the last and done. Game thread only.
#pragma once

#include "games/mini/layered/CLayeredMiniGame.h"

class CCollectLayers4 : public CLayeredMiniGame
{
public:
    static constexpr int kSliding = 5;
    static constexpr int kGridMutex = 1000;

    CCollectLayers4();
    ~CCollectLayers4() override = default;

    void Step(const TMiniInput& input, float dt) override;
    // Clipped to the window: a shifted row's pieces pass its top.
    void Render() override;

    // A slide between cells.
    bool IsMidMove() override { return m_Phase == kSliding; }
    void ResetPlay() override;
    void KeepState(TStateKeeper& keep) override;
    bool LoadDescription(const char* path) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 101 && e.mutex <= 999; }
    static bool IsButton(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    // The place of a cell of the current grid; (0, 0) without a grid.
    engVector GetCellPosition(int column, int row) const;
    // The current layer's grid found and its pieces set out on their start cells.
    void SetOutPieces();
    // Every piece on a goal cell: the layer leaves the map and the next one is set out (false),
    // or none is left (true).
    bool CheckLayer();
    // The targets of the line that the button shifts; false when the line holds no piece.
    bool ShiftLine(const TSpriteStates& button);

    // The current layer's grid (null for none).
    TSpriteStates* Grid() { return ElementAt(m_Grid); }
    const TSpriteStates* Grid() const { return ElementAt(m_Grid); }

    // The grid and the pressed button (element indices); -1 for none.
    int m_Grid = -1;
    int m_Button = -1;

private:
    void SetUpLoaded();
    void StepIdle(const TMiniInput& input);
    void StepSlide(float dt);

public:
    // "layers" of kind rows: A B a piece's cell and C D its first goal cell (-1 -1 for none); A B
    // a button's "need_position" and C 1 when it shifts toward larger coordinates; zeros without
    // a grid.
    void DeclareReport(TReportSheet& sheet) override;
};
