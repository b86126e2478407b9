// CFindSameObjects2 (game type 243): object panels filled from a paged item bar. A click (the
// button's press) on an object ("mutex" 10) opens its panel ("mutex" 100, the element whose "id"
// is the object's "sequence"); clicking the open panel closes it. Items ("mutex" 200) lie on a bar
// one page at a time (their "paint" is the page, "steam_def_anim" the pages' values, "3|1|2");
// "mutex" 400 and 410 turn the pages back and on, wrapping round. An item clicked while its slot's
// panel is open fills the slot ("mutex" 300, the element whose "id" is the item's "sequence",
// its "parent" the panel's id): the item leaves the bar ("sound_win"), the slot shows look 3 and
// its "particle_fx" plays at its "particle_fx_delta"; an item of a closed panel plays
// "sound_lose". A panel filled whole plays its "movie" at its "need_position", then closes and
// its object shows look 3 (done); every object done solves the game. Slots show only while their
// panel does. Looks: 1 idle, 2 under the pointer, 3 done or filled. Input waits 700 ms of game
// time after the load. Saved: one point per element, (1 visible else 0, look); a save closes the
// open panel and lets a playing movie end, and a restored game with every object done is solved.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CFindSameObjects2 : public CTemplateMiniGame
{
public:
    static constexpr int kChoosing = 0;
    static constexpr int kPanelOpen = 5;
    static constexpr int kMoviePlaying = 8;
    static constexpr int kAllDone = 10;
    static constexpr int kObjectRole = 10;
    static constexpr int kPanelRole = 100;
    static constexpr int kItemRole = 200;
    static constexpr int kSlotRole = 300;
    static constexpr int kPreviousPage = 400;
    static constexpr int kNextPage = 410;

    CFindSameObjects2();

    bool LoadDescription(const char* path) override;
    // The start layout, no effect, choosing; the page and the solved flag stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    // An open panel or a playing movie: a save closes the one and ends the other first.
    bool IsMidMove() override;
    void KeepState(TStateKeeper& keep) override;
    // A slot shows while its panel does; items off the current page are not drawn.
    void DrawElement(int index) override;
    void DrawExtras() override;

    // Nothing for an index outside the pages; else that page on the bar.
    void ShowPage(int index);
    bool AllObjectsDone() const;
    bool IsOnPage(int index) const;
    int Phase() const { return m_Phase; }
    int Page() const { return m_Page; }
    const std::vector<int>& Pages() const { return m_Pages; }

private:
    void ClickPanelItem(TSpriteStates& item);
    // The panel's object done, the panel closed, choosing again (or every object done).
    void CompletePanel(int panel);

    int m_Phase = kChoosing;
    // The panel whose movie plays (element index).
    int m_FinishedPanel = -1;
    TClipHolder m_Movie;
    std::vector<int> m_Pages;
    int m_Page = 0;
    // Per element: shown on the bar's current page (only items ever leave it).
    std::vector<char> m_OnPage;
    // The last filled slot's effect, at its "particle_fx_delta" on the design screen.
    TOwnedEmitter m_Effect;

public:
    // "pieces" (kind "panels"): busy while a movie plays or the wait holds;
    // an element counts done when it is a done object, a filled slot or a used item; then
    // "phase=P page=N pages=N open=ID" (the open panel's id, 0 for none) and per item
    // "iK=INDEX,PANEL,PAGE" (the id of its slot's panel, 0 for none; the index of its page, -1
    // for none).
    void DeclareReport(TReportSheet& sheet) override;
};
