// CNotePadGame (game type 29): a notepad whose pages ("mutex" 0, in list order) the player leafs
// through with a "previous" ("mutex" 1) and a "next" button ("mutex" 2), each playing its
// "user_sound1" on a completed press; only the page shown is drawn, elements of other "mutex"
// values always. A button at its end of the pages is hidden and takes no press (its mode
// finished). Never won nor finished: the player leaves it. The page shown survives a Reset and
// a reload; nothing is saved. Without pages the buttons turn nothing (logged). The looks go by
// mode, as the press game's; the hint button is left alone. Game thread only.
#pragma once

#include "games/mini/sequence/CPressButtonsGame.h"

#include <vector>

class CNotePadGame : public CPressButtonsGame
{
public:
    static constexpr int kPageMutex = 0;
    static constexpr int kPreviousMutex = 1;
    static constexpr int kNextMutex = 2;

    CNotePadGame();

    bool Init() override;
    // The press game's load, then the pages and the buttons; the page shown kept (within the
    // pages).
    bool LoadDescription(const char* path) override;
    // The press game's Reset (the layout as loaded), the page shown kept, its buttons set.
    void ResetPlay() override;
    // The buttons' looks by mode and their presses; the cursor over a shown element of a nonzero
    // "mutex".
    void Step(const TMiniInput& input, float dt) override;
    bool IsWon() override { return false; }
    bool IsFinished() override { return false; }
    // The page shown and every element that is no page.
    bool IsElementDrawn(int index) override;
    // No effects of the press game.
    void DrawExtras() override {}

    // A completed press on element `index`: a button turns the page.
    void TurnPage(int index);
    // The buttons' modes and visibility for the page shown: a button at its end finished and
    // hidden, else shown, and normal when it was finished.
    void SetButtons();
    // The first element, in list order, of a nonzero "mutex" under the point; null for none.
    TSpriteStates* FindButtonAt(const engVector& point);
    int PageCount() const { return static_cast<int>(m_Pages.size()); }

    int m_Page = 0;
    std::vector<int> m_Pages;
    int m_Previous = -1;
    int m_Next = -1;

public:
    // "notepad": kind=notepad, open, page, pages, count and per button bK=INDEX,MUTEX,SHOWN,MODE,X,Y.
    void DeclareReport(TReportSheet& sheet) override;
};
