// CSwapSprites_1 (game type 180): a number puzzle on a grid of tiles. A press on a tile of an
// inner row turns that row's numbers one cell round (left from columns 0 and 1, right from 2
// on; the tiles stay); a press on a tile of the top or bottom row slides its column one cell down
// or up, tiles and all: what leaves the last row leaves the tables and stays where it went until
// Reset. Won when the block of columns 1 to 3 and rows 1 to 3 is a magic square: its three rows,
// three columns and two diagonals each add up to "max_count".
// Tables (one text per grid row, cells between bars): "random_objects" the tile id in each cell
// (0 none), "strings" the number in each cell. Roles: "mutex" 10 the tiles ("brush" their
// number, copied from the number table at their cell; "sequence" looks per number: the look of
// kind k is (brush - 1) x sequence + k, 1 normal and 2 lit; "min_height" the slide's distance;
// "press_sound"; "user_sound_place" the first time a tile is under the pointer); "mutex" 200 the
// lamps, ids 201 to 208 (201 the diagonal from (1, 1), 202 to 204 columns 1 to 3, 205 the
// diagonal from (1, 3), 206 to 208 rows 1 to 3; look 1 unlit, 2 lit). A tile whose id is not in
// the table counts as cell (0, 0).
// Input waits until 700 ms of play have passed; the hint button is set also under a dialog.
// Kept: every element's place ("vectors"), the id table ("strings1") and the number table
// ("strings2"), each row "4| 0| 7". Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TRowTable.h"

#include <string>

class CSwapSprites_1 : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;
    static constexpr int kTile = 10;
    static constexpr int kLamp = 200;

    CSwapSprites_1();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;

    int Phase() const { return m_Phase; }
    const TRowTable& Ids() const { return m_Ids; }
    const TRowTable& Numbers() const { return m_Numbers; }
    // The eight lines summed, each lamp lit whose line adds up; true when all eight do.
    bool CheckMagicSquare();
    // The cell of a tile id: the first holding it, row by row; (0, 0) for none.
    void FindCellOfId(int id, int* x, int* y) const;

    // "square": kind=square, open, ready, solved, phase, sum, ids and numbers (the tables, rows
    // joined by "/", cells by "|"), eK=INDEX,ID,CX,CY per tile (where a press reaches it).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ReadTables();
    void AssignTileNumbers();
    void ShowLook(TSpriteStates& element, int kind);
    void LightCells(int x, int y, bool column);
    void TurnRow(int y, bool left);
    void SlideColumn(int x, bool down, float distance);
    static std::string TableText(const TRowTable& table);

    int m_Phase = kPlaying;
    bool m_SoundPlayed = false;
    TRowTable m_Ids{0, TRowTable::EWidth::Padded};
    TRowTable m_Numbers{-1, TRowTable::EWidth::Padded};
};
