// CSwapObject_6 (game type 163): pieces on spots, swapped two at a time; a sender, released on,
// sends the piece on its spot to its receiver. The right piece vanishes with sender and
// receiver, and the receiver's movie plays where it stood; a wrong one travels back, and every
// shown runner then steps one point on along its route. A shown runner at its route's end away
// from its target loses: the loss dialog ("words", on the current screen) opens and the game
// starts again. Won when every shown runner stands on its target.
// Roles by "mutex": 1 to 99 pieces (picked, swapped, sent), 101 to 199 runners ("Points" their
// route, "need_position" their target), above 500 senders ("need_position" their spot, "paint"
// the "mutex" of their receiver); any other nonzero one answers a release with look 3 and its
// sound (a receiver: "sequence" the "mutex" of its right piece, "movie" played on a right
// delivery). "parent" names a parent by its "mutex"; "first_angle" turns an element (degrees).
// Looks: 1 idle, 2 under the pointer (pieces and senders), 3 released on. Each element travels
// at its "speed" (MovePointToward's units; 0 or less logged, arriving at once). Sounds:
// "press_sound" at each release, "move_sound" while travelling, "user_sound2" on arrival,
// "sound_win".
// Input waits more than 500 ms of play after the load; nothing moves under a dialog, but the
// movies play on; the hint button is set every frame; shown elements are drawn turned, a movie
// over its element shown or not. Saved: every element's position and whether it is shown (a
// travel under way ended first); a restore judges the runners at once. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"

#include <vector>

class CLayeredMovie;

class CSwapObject_6 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kTravelling = 7;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPressed = 3;
    static constexpr float kNear = 2.0f;

    CSwapObject_6();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return !m_Travel.empty(); }
    void KeepState(TStateKeeper& keep) override;
    int PickByGame(const engVector& point) override;

    // False when a shown runner is off its target; one at its route's end off its target loses:
    // the loss dialog opens and the game is Reset.
    bool CheckRunners();

    int Phase() const { return m_Phase; }
    int ActiveSender() const { return m_Sender; }
    bool IsMoviePlaying(int index) const;
    // How often the game was lost.
    int Losses() const { return m_Losses; }

    // "deliveries": kind=deliveries, open, solved, phase, first (the pick's index, -1 for none),
    // and eK=INDEX,CX,CY,MUTEX,SHOWN,X,Y,NX,NY,PAINT,SEQUENCE per element of a nonzero "mutex"
    // (where a release reaches it, its place and "need_position" on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawElement(int index) override;

private:
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    static bool IsRunner(const TSpriteStates& e) { return e.mutex >= 101 && e.mutex <= 199; }
    static bool IsSender(const TSpriteStates& e) { return e.mutex > 500; }
    static bool Hovers(const TSpriteStates& e) { return (e.mutex != 0 && e.mutex < 100) || e.mutex >= 500; }
    void Hover(const TMiniInput& input);
    void Release(const TMiniInput& input);
    void Send(TSpriteStates& sender);
    void Travel(float dt, bool finishing);
    // The travel has ended: a delivery is judged, else the runners.
    void TravelEnded(bool finishing);
    void AdvanceRunners();
    void Enlist(int index, const engVector& target);
    // The first piece within kNear of the point, -1 for none.
    int PieceAt(const engVector& point) const;
    void StartMovie(int index);
    void Lose();
    void ClearPicks();
    void LinkParents();

    int m_Phase = kPicking;
    int m_FirstPick = -1;
    int m_SecondPick = -1;
    int m_HoverIndex = -1;
    int m_Sender = -1;
    int m_Losses = 0;
    // Where each element travels to, by index; the travellers in order.
    std::vector<engVector> m_Targets;
    std::vector<int> m_Travel;
    // Each element's parent by index (-1 for none), found at the load.
    std::vector<int> m_Parents;
    TElementMovies m_Movies;
    std::vector<bool> m_Playing;
    // The movies advanced on this frame (elements may share one).
    std::vector<CLayeredMovie*> m_Advanced;
};
