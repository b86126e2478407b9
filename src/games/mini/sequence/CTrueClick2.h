// CTrueClick2 (game type 161): watch and repeat the sequence, group by group. One group of
// pieces shows at a time ("sequence" the group, 1, 2, ...). The game shows the group's sequence,
// each piece playing its "movie" in turn (the next once none of the group plays); the player
// then presses the pieces in that order. A wrong press plays "sound_lose" and every movie of the
// sequence at once, and "pause_time" seconds after they have ended the sequence is shown again.
// Once it is repeated and its movies have ended the next group follows; after the last the game
// is won ("sound_win", once).
// Sequences: "Memory_Desc", the first record whose "cnt" is the group gives "mutex" values in
// its "name", "3|1|2". Empty pieces are passed over, and so is an entry that names no piece of
// the group (logged), so that every entry left can be shown and pressed.
// Roles: "mutex" nonzero the pieces, 0 scenery of its group. Looks: 1 idle, 2 under the pointer,
// 3 pressed (until its movie ends). "accept_good_state" hides a piece while its movie plays.
// "press_sound" at every press on a piece. Shown pieces are drawn, a movie over its piece.
// Input waits more than 1000 ms of play after the load; nothing runs under a dialog. Saved: the
// current group's number (none once every group is repeated); a restore shows that group's
// sequence from its start. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"

#include <set>
#include <vector>

class CTrueClick2 : public CTemplateMiniGame
{
public:
    static constexpr int kTurn = 0;
    static constexpr int kPause = 9;
    static constexpr int kWon = 10;
    static constexpr int kShowing = 11;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPressed = 3;

    CTrueClick2();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kWon && !m_Solved; }
    void KeepState(TStateKeeper& keep) override;
    // A save of a won game whose every group was cleared restores with none left.
    bool Deserialize(const char* text) override;
    int PickByGame(const engVector& point) override;

    // The current group becomes the elements of "sequence" n, its sequence read afresh, the
    // position at its start.
    void LoadGroup(int n);
    // False (the position back to the start) unless the sequence is repeated; else the next
    // group is loaded and shown, and true when there is none.
    bool NextGroup();

    int Phase() const { return m_Phase; }
    int GroupNumber() const { return m_GroupNumber; }
    const std::vector<int>& Group() const { return m_Group; }
    // The pieces to press in order, by index.
    const std::vector<int>& Sequence() const { return m_Sequence; }
    int Position() const { return m_Position; }
    float PauseLeft() const { return m_PauseTimer; }
    bool IsMoviePlaying(int index) const { return index >= 0 && m_Movies.IsPlaying(static_cast<size_t>(index)); }

    // "repeat": kind=repeat, open, ready, solved, phase, group, position, length, next (the
    // index to press next, -1 for none), playing (1 while a movie of the group plays),
    // eK=INDEX,CX,CY,MUTEX,LOOK per piece of the current group (where a press reaches it).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    const std::vector<int>* KeptDrawOrder() override { return &m_Group; }
    void DrawElement(int index) override;

private:
    bool InGroup(const TSpriteStates& e) const { return e.sequence == m_GroupNumber && !m_Group.empty(); }
    void ReadSequence();
    void StartAnimation(int index);
    // The group's movies advanced; true when none plays.
    bool AdvanceAnimations(float dt);
    void Press(TSpriteStates& piece);
    void ReplayAfterMiss();

    int m_Phase = kShowing;
    int m_GroupNumber = 1;
    std::vector<int> m_Group;
    std::vector<int> m_Sequence;
    int m_Position = 0;
    float m_PauseTimer = 0.0f;
    float m_Pause = 0.0f;
    bool m_Playable = false;
    // The save read named no group.
    bool m_SavedNoGroup = false;
    // The groups whose sequence was logged this load; whether the load read a description.
    std::set<int> m_Logged;
    bool m_Speak = false;
    TElementMovies m_Movies;
};
