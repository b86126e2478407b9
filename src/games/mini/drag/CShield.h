// CShield (game type 49): pieces sliding across behind a clipped window. A piece ("mutex" 1 to
// 19, with a place; 20 to 99 or negative: it slides, but its presence leaves the board
// unsolvable, and negative ones snap) is dragged by the pointer's moves across inside the active
// area, or slid 2 pixels a frame by a held button ("mutex" 100 left, 200 right; "sequence" names
// the piece's "mutex"; other buttons from 101 only light). A slide stops on the limits: the
// piece's "position".x never past the right limit, its right end (the width of its picture) never
// short of the left limit. A sliding piece drags the pieces its "neighbors" name ("mutex"
// numbers, "|"-separated) by the same amount, the opposite way when its "accept_good_state" is
// set, each piece at most once a step. At every release each piece closer than its "min_length"
// to its "need_position" snaps onto it (look 3, its "particle_fx" started at the origin plus its
// "particle_fx_delta"); the board is won, on the next frame, when every piece stands exactly on
// its place. An element of "mutex" 1000 opens the clip window (its "position", size
// "need_position") for the elements drawn after it, one of 2000 closes it. "points": the first
// point's x and y are the right and left limits and the active area's left and right, the
// second's x and y its top and bottom (field units). Looks: 1 idle, 2 under the pointer or held,
// 3 at its place (a piece of four pictures) or pressed (a button), 4 a button that stays
// disabled. Saved: every element's position. Input opens at once, never under a dialog. Game
// thread only.
#pragma once

#include "engine/engRect.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <vector>

class CShield : public CTemplateMiniGame
{
public:
    static constexpr int kLeftButton = 100;
    static constexpr int kRightButton = 200;
    static constexpr int kOpensWindow = 1000;
    static constexpr int kClosesWindow = 2000;

    static constexpr int kIdle = 0;
    static constexpr int kHeld = 1;
    static constexpr int kSolvedPhase = 10;

    enum class ESlide
    {
        None,
        Left,
        Right,
    };

    CShield();

    // The template's load, then the pieces' emitters, their links and the limits and active
    // area from "points"; what names nothing is logged.
    bool LoadDescription(const char* path) override;
    // The start layout, every element at look 1; idle, nothing held.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // Opens and closes the clip window in the elements' turns.
    void DrawElement(int index) override;
    // The pieces' emitters, then the window closed if an element left it open.
    void DrawExtras() override;

    // Slides the piece `amount` pixels (field units) and, when it did not stop on a limit, its
    // linked pieces, each piece at most once a call; false when it stopped on a limit or did
    // not move (no piece, no picture, no direction).
    bool SlidePiece(ESlide direction, float amount, TSpriteStates* piece);
    // Every piece of "mutex" 1 to 99 stands exactly on its place and none of 20 to 99 or negative
    // is there.
    bool CheckPieces() const;
    // The first element of that "mutex", for 0 < n < 100; null otherwise.
    TSpriteStates* FindPieceByMutex(int mutex);

    int Phase() const { return m_Phase; }
    int Dragged() const { return m_Dragged; }
    int HoveredButton() const { return m_HoveredButton; }
    float RightLimit() const { return m_RightLimit; }
    float LeftLimit() const { return m_LeftLimit; }
    const engRect& ActiveArea() const { return m_ActiveArea; }
    // The element indices a piece's "neighbors" link to (pieces only).
    const std::vector<int>& LinksOf(int index) const;
    // The clip window is open in this frame's drawing.
    bool IsClipped() const { return m_Clipped; }

    // "sliding": kind=sliding, open, solved, phase, dragged, button, limits=RIGHT,LEFT (field
    // units), area=X1,Y1,X2,Y2 (design), then per piece pK=INDEX,MUTEX,X,Y,NEEDX,NEEDY,CLICKX,
    // CLICKY,WIDTH,SNAP,LOOK,LINKS (its place and its need on the screen, where a press reaches it,
    // its picture's width, "min_length" and the indices it pulls, "a+b" or "-") and per sliding button bK=INDEX,MUTEX,SEQUENCE,CLICKX,CLICKY.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BeginPlay();
    void ReadLinks(bool speak);
    void ReadPoints(bool speak);
    bool InActiveArea(const engVector& point) const;
    // Look 3 when closer than its "min_length" to its place and it has four pictures, else 1.
    void ShowPlace(TSpriteStates& piece);
    bool SlideOnce(ESlide direction, float amount, TSpriteStates& piece);
    void SnapPieces();
    // The release: pieces snapped, the board judged, nothing held.
    void EndHold();

    int m_Phase = kIdle;
    int m_Dragged = -1;
    int m_HoveredButton = -1;
    int m_HoveredPiece = -1;
    engVector m_LastMouse;
    engRect m_ActiveArea;
    float m_RightLimit = 0.0f;
    float m_LeftLimit = 0.0f;
    // Per element: its emitter (pieces of "mutex" 0 to 19), its links by index.
    std::vector<TOwnedEmitter> m_Emitters;
    std::vector<std::vector<int>> m_Links;
    // Per element: moved in the current slide (each piece moves once a slide).
    std::vector<char> m_Moved;
    bool m_Clipped = false;
};
