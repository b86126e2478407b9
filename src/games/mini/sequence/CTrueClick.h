// CTrueClick (game type 125): matching pairs in successive groups. One group of pieces shows at a
// time ("sequence" the group, 1, 2, ...; a group never reached is never shown). Pieces are
// pressed two by two: a first pick, then a piece of the same "paint" completes the pair; another
// "paint" plays "user_sound1" and undoes the whole group. "max_count" successful picks (first
// and matching second picks alike) clear the group: the group's "movie"s play at their pieces,
// and when the last piece's movie has ended the next group shows. After the last group
// "sound_win" plays and the win effect ("back_fx" at "back_fx_pos") runs; the game is won when it
// ends (at once without one).
// Roles: "mutex" nonzero the pieces, 0 scenery of its group (drawn, never hit). Looks: 1 idle,
// 2 under the pointer, 3 picked. "press_sound" at every press on a piece.
// Input waits more than 200 ms of play after the load; nothing runs under a dialog. Saved: the
// current group's number (none once every group is cleared); a restore starts that group afresh.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"
#include "games/framework/TOwnedEmitter.h"

#include <vector>

class CTrueClick : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kGroupCleared = 8;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPicked = 3;

    CTrueClick();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kWon && !m_Solved; }
    void KeepState(TStateKeeper& keep) override;
    // A save of a won game whose every group was cleared restores with none left.
    bool Deserialize(const char* text) override;
    int PickByGame(const engVector& point) override;

    // The current group becomes the elements of "sequence" n, in list order (possibly none).
    void LoadGroup(int n);
    // False unless the group is cleared; else the next group is loaded, and true when there is
    // none.
    bool NextGroup();

    int Phase() const { return m_Phase; }
    int GroupNumber() const { return m_GroupNumber; }
    const std::vector<int>& Group() const { return m_Group; }
    int Clicks() const { return m_Clicks; }
    int FirstPick() const { return m_FirstPick; }
    bool IsMoviePlaying(int index) const { return index >= 0 && m_Movies.IsPlaying(static_cast<size_t>(index)); }
    bool HasWinEffect() const { return m_WinEffect.Has(); }

    // "pairs": kind=pairs, open, ready, solved, phase, group, clicks, first (index, -1 none),
    // eK=INDEX,CX,CY,PAINT,LOOK per piece of the current group (where a press reaches it).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    const std::vector<int>* KeptDrawOrder() override { return &m_Group; }
    void DrawElement(int index) override;
    void DrawExtras() override;

private:
    bool InGroup(const TSpriteStates& e) const { return e.sequence == m_GroupNumber && !m_Group.empty(); }
    void Press(TSpriteStates& piece, int index);
    void PlayGroupMovies(float dt);
    void StartWin();
    void CheckGroups();

    int m_Phase = kPlaying;
    int m_GroupNumber = 1;
    std::vector<int> m_Group;
    int m_Clicks = 0;
    int m_FirstPick = -1;
    bool m_Playable = false;
    // The save read named no group.
    bool m_SavedNoGroup = false;
    TElementMovies m_Movies;
    TOwnedEmitter m_WinEffect;
};
