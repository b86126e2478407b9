// TMaskWalker: a token walked among the masks of a labyrinth: walls that stop it, a trap that
// sends the game back to its start, an exit that ends it. Each is the element of its id, tested
// by its "mask_spt" sprite placed at its position minus that sprite's hot spot (the trap's at its
// position itself, as the descriptions are drawn up); the token's picture is its "mask_spt", or,
// where the game says so, its first look when it has no mask. All places are the elements' own, relative
// to the field origin, so the tests agree with the drawing wherever the game's window stands.
// Holds element indices and takes the element list with each call. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <string>
#include <vector>

class CSprite;
class CTemplateMiniGame;
class TLoadCheck;
struct TSpriteStates;

class TMaskWalker
{
public:
    static constexpr int kToken = 301;
    static constexpr int kWalls = 101;
    static constexpr int kTrap = 401;
    static constexpr int kExit = 501;
    // The report's grid: fine enough that no wall or trap lies between two open cells.
    static constexpr float kReportCell = 16.0f;

    // What the token touches where it stands.
    struct TTouch
    {
        bool exit = false;
        bool trap = false;
    };

    // What the token is tested by: its mask only, or its mask and else its first look.
    enum class ETokenPicture
    {
        Mask,
        MaskOrLook,
    };

    // The four found by id, each lack (of the element or of its picture) logged by the check.
    void Find(CTemplateMiniGame& game, TLoadCheck& check, ETokenPicture picture = ETokenPicture::Mask);
    // The token is there: without it the game has nothing to walk.
    bool HasToken() const { return m_Token >= 0; }
    int Token() const { return m_Token; }

    // The token's mask at `place` overlaps the walls' mask; false without either mask, so that
    // a labyrinth without walls lets the token go anywhere.
    bool BlockedAt(const std::vector<TSpriteStates>& elements, const engVector& place) const;
    // The exit's and the trap's masks against the token's where it stands.
    TTouch Touches(const std::vector<TSpriteStates>& elements) const;

    // For the test hook: the places over the walls' mask in a grid of `cell` units, each '0'
    // where the token at the cell's centre touches a wall or the trap, else '2' where it touches
    // the exit and '1' elsewhere, row after row:
    // "grid=COLUMNS,ROWS,X,Y,CELL free=..." with (X, Y) the first centre in design units.
    std::string ReportGrid(const std::vector<TSpriteStates>& elements, const engVector& origin, float cell = kReportCell) const;

private:
    // The token's mask at `place` against the mask of element `other`.
    bool Overlaps(const std::vector<TSpriteStates>& elements, const engVector& place, int other, bool hotSpot) const;
    CSprite* TokenSprite(const TSpriteStates& token) const;

    int m_Token = -1;
    int m_Walls = -1;
    int m_Trap = -1;
    int m_Exit = -1;
    ETokenPicture m_Picture = ETokenPicture::Mask;
};
