// CCollectIdenticObject (game type 94): tiles of two sides, each side showing items by number.
// A release over a tile ("mutex" not 0 and below 1000, negative too) turns it with the tiles
// its "Points" name (x and y: the "mutex" of a tile each, 0 none): each plays its closing movie
// ("dialog"), then all turn over and play their opening movie ("error_dialog"). "Animations"
// 1 holds side A's items, the later strings side B's ("3|5|5"); "first_state" not 0 starts it
// with side B up. Looks: 1 and 2 the up side (idle, lit), 3 and 4 the other side; a turn
// exchanges them. Won when, over the sides up of every element of a nonzero "mutex", each item
// of "words" ("item#count" pieces, "5#2|7#1") is up exactly its count of times; the element
// of "mutex" item + 250 shows look 3 while its item is right, else look 1. "mutex" 1000 and
// more is lit under the pointer but never turned by a click. With "type_no_demo" a tile is
// hidden while its movie plays. Input opens once more than 700 ms of game time have passed
// since the load; nothing runs under a dialog. Saved: each element's side (0 A, 1 B); a
// restore is won by the sides alone. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"

#include <map>
#include <vector>

class CCollectIdenticObject : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kClosing = 3;
    static constexpr int kOpening = 4;
    static constexpr int kUnclickableMutex = 1000;
    static constexpr int kIndicatorOffset = 250;
    static constexpr int kLookIdle = 1;
    static constexpr int kLookLit = 2;
    static constexpr int kLookRight = 3;

    CCollectIdenticObject();

    // The template's load; tiles of a nonzero "first_state" turned; the items, the counts and
    // the movies read; the indicators set.
    bool LoadDescription(const char* path) override;
    // The start layout (each tile on its "first_state" side), every element idle, no turn,
    // the indicators set; the solved flag down.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase != kIdle; }
    // The counts are right for the sides up.
    bool IsSolved() override { return CountsAreRight(nullptr); }
    // Shown elements by their look, then every playing movie, shown or not.
    void DrawElement(int index) override;

    static bool IsTile(const TSpriteStates& e) { return e.mutex != 0; }
    static bool IsClickable(const TSpriteStates& e) { return e.mutex != 0 && e.mutex < kUnclickableMutex; }
    // Exchanges looks 1 and 3 (with four looks or more) and 2 and 4 (with five or more), and
    // the side.
    void FlipElement(int index);
    // The counts of the items up; true when each of "words" is right. Lights the indicators.
    bool Evaluate();
    // The same without touching a look; `rightItems`, when given, gets the items that are right.
    bool CountsAreRight(std::vector<int>* rightItems) const;
    // The tiles a click on `index` turns besides it, by their "Points" (in order, as named).
    std::vector<int> LinkedTiles(int index);
    int SideOf(int index) const;

    int m_Phase = kIdle;
    int m_Clicked = -1;
    // By element index: 1 while side B is up; each side's items.
    std::vector<int> m_Side;
    std::vector<std::vector<int>> m_ItemsA;
    std::vector<std::vector<int>> m_ItemsB;
    // Item -> the count to reach, by item.
    std::map<int, int> m_TargetCounts;
    // Element indices whose movie plays, once each.
    std::vector<int> m_Playing;
    TElementMovies m_Closing;
    TElementMovies m_Opening;

    // "tiles": kind=sides, open, busy, solved, phase, targets ("item:count+..."), then per
    // element of a nonzero "mutex" tK=INDEX,X,Y,MUTEX,CLICKABLE,SIDE,ITEMS_A,ITEMS_B,LINKED (lists
    // "a+b", "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ReadItems();
    void ReadTargetCounts();
    void StartMovies(TElementMovies& movies, const std::vector<int>& indices);
    // Advances the playing movies; lets go of those that ended (all of them when `endNow`).
    // True once none plays.
    bool AdvanceMovies(TElementMovies& movies, float dt, bool endNow);
};
