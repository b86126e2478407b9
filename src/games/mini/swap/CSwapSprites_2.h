// CSwapSprites_2 (game type 248): tiles on a grid of equal cells; arrow buttons shift one row
// or column by one cell, cyclically: the tiles of the line glide one cell on, the one pushed
// out at one end is put one cell beyond the other end and slides in. Tiles are drawn inside
// the grid's rectangle only. Won when every tile stands exactly on its "need_position".
// Grid: "gun_delta_pos" the cell size, "gun_delta_pos_kernel" the origin of cell (0, 0) (field
// relative), "dynamic_border_local_position" the columns and rows (the clip), "step" the glide
// speed. Roles: "mutex" 10 the tiles ("brush" their number, "sequence" looks per number: the
// look of kind k is (brush - 1) x sequence + k, 1 off and 2 on its cell); "mutex" 300 shifts
// column "paint" up, 301 down, 310 row "paint" left, 311 right ("press_sound"; looks 1 idle,
// 2 under the pointer, 3 pressed). Only tiles whose place lies on the line's exact grid
// coordinate and whose cell index is within 0 to 8 join a line; a line with a cell missing
// between its tiles, and a button whose line lies outside 0 to 8, shift nothing.
// Input waits until 700 ms of play have passed; the hint button is set also under a dialog. Kept:
// every element's place ("vectors"), the texts empty; a save ends a glide first. A cell size, a
// grid extent or a "step" of 0 or less is logged (no cell: no line ever shifts; no step: a glide
// arrives at once). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSwapSprites_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kGliding = 5;
    static constexpr int kWon = 10;
    static constexpr int kTile = 10;
    static constexpr int kColumnUp = 300;
    static constexpr int kColumnDown = 301;
    static constexpr int kRowLeft = 310;
    static constexpr int kRowRight = 311;
    // A line holds cells 0 to 8.
    static constexpr int kLineCells = 9;

    CSwapSprites_2();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kGliding; }
    void DrawElement(int index) override;
    // A clip the tiles left set ends with the frame's elements.
    void DrawExtras() override;

    int Phase() const { return m_Phase; }
    // Every tile stands exactly on its "need_position"; each shows its look on or off its cell.
    bool CheckTilesPlaced();
    // The shift of a button kind (300, 301, 310, 311) on line `line`: the tiles' targets set,
    // the wrapping tile put beyond the line's end. False (nothing moved) for another kind, a line
    // outside 0 to 8, no tile on the line or a cell missing between its tiles.
    bool StartLineShift(int kind, int line);
    // The line's tiles by cell index (element indexes, -1 for none) of the last shift.
    const std::vector<int>& Line() const { return m_Line; }

    // "shifts": kind=shifts, open, ready, solved, busy, phase, grid=OX,OY,W,H,COLUMNS,ROWS (the
    // origin on the design screen); bK=INDEX,CX,CY,MUTEX,PAINT per button; tK=INDEX,X,Y,NX,NY,LOOK
    // per tile (its place and goal on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // Look kind k: a tile's within its number's block, any other element's look k.
    void ShowLook(TSpriteStates& element, int kind);
    void Hover(const TMiniInput& input);
    void Glide(float dt, bool finishing);
    static bool IsButton(const TSpriteStates& e);

    int m_Phase = kIdle;
    int m_LastUnder = -1;
    int m_Kind = 0;
    int m_LineIndex = 0;
    bool m_TowardSmaller = false;
    float m_Speed = 1.0f;
    bool m_HasCells = false;
    // The tiles' clip is set (DrawElement).
    bool m_Clipped = false;
    // The tiles of the line shifted last, by cell index.
    std::vector<int> m_Line;
    // Where each element glides to, by index.
    std::vector<engVector> m_Targets;
};
