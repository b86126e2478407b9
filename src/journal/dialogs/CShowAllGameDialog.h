// CShowAllGameDialog ("show_all_game_dialog"): the developer's list of the games of the current
// sub-location. The left column lists the quests (games with "Location" set; in a sub-location
// without one, every game that is not a sub-game); a click on one lists its games in the right
// column as hidden-object games, mini-games or quests; a click there jumps to that game, or
// restarts that mini-game in a mini window. Games that no quest names are listed under the first
// quest. A column longer than the panel scrolls by the mouse wheel. Only "button_ok", a choice or
// CloseFromList (Escape) closes it. The list is built anew at each opening. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"
#include "engine/engRect.h"

#include <map>
#include <string>
#include <utility>

class CEngineFont;
struct TSubGameDesc;

class CShowAllGameDialog : public CXDialog, public CBlackBlender
{
public:
    enum Kind : int
    {
        kNone = 0,
        kQuest = 1,
        kHiddenGame = 2,
        kMiniGame = 3,
    };
    struct TChild
    {
        int n = -1;
        int kind = kNone;
        std::wstring name;
    };
    struct TQuest
    {
        int n = -1;
        int kind = kQuest;
        std::map<int, TChild> children; // by game number
        std::wstring name;
    };
    struct TRow
    {
        int n = -1;
        std::wstring text;
    };
    // What a choice asks of the game flow, which lives above the journal; app/ installs them.
    // Each answers false when there is nothing to do it with (no running game, no controller).
    struct THooks
    {
        bool (*requestGame)(int game) = nullptr;
        bool (*playMiniGame)(int game, TSubGameDesc* subGame) = nullptr;
    };
    static void SetHooks(const THooks& hooks);

    CShowAllGameDialog();
    ~CShowAllGameDialog() override;
    // A copy has the same list and no font until its Init.
    CShowAllGameDialog(const CShowAllGameDialog& other);
    CShowAllGameDialog& operator=(const CShowAllGameDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CShowAllGameDialog(*this); }
    void Init() override;
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    void Render() override;
    // Ignored unless the list itself closes the dialog (CloseFromList).
    void CloseNow(int result) override;

    // The quests of the current sub-location (0 when none is current) and the left column.
    void BuildGameList();
    // (column, row) of the mouse over the background, (-1, -1) outside or without a line height.
    std::pair<int, int> HitTest();
    std::pair<int, int> HitTestAt(float x, float y);
    // A left press at the design point: the column's choice (tests step it directly).
    void Click(float x, float y);
    // Rows of a column the panel shows at once (at least one), and a wheel step over a column:
    // positive scrolls back towards the first row.
    int VisibleRows() const;
    void Scroll(int column, int steps);
    int FirstShownRow(int column) const { return firstRow[column == 0 ? 0 : 1]; }
    // The shown line that stands for the rows scrolled out above it (the first) or below it
    // (the last): it reads "more" and chooses nothing.
    bool IsMoreLine(int column, int line) const;
    void CloseFromList();

    const std::map<int, TQuest>& Quests() const { return quests; }
    const std::map<int, TRow>& LeftColumn() const { return leftColumn; }
    const std::map<int, TRow>& RightColumn() const { return rightColumn; }
    float LineHeight() const { return lineRect.y2; }
    void SetLineHeight(float value) { lineRect.y2 = value; }
    const engRect& BackgroundRect() const { return backgroundRect; }

private:
    void ChooseQuest(int row);
    void ChooseGame(int row);

    CEngineFont* font = nullptr; // the main resources'
    bool closeAllowed = false;
    engRect backgroundRect;
    engRect lineRect;
    float xMargin = 20.0f;
    float yMargin = 8.0f;
    std::map<int, TQuest> quests;
    std::map<int, TRow> leftColumn;
    std::map<int, TRow> rightColumn;
    int firstRow[2] = {0, 0};
};
