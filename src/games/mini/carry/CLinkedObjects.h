// CLinkedObjects (game type 109): loose pieces carried onto sockets. A click (the button's
// release) picks a piece ("mutex" not 0 and below 100) up and it follows the pointer; the next
// click puts it down: on the first socket ("mutex" 100, description order) closer than
// "divide_min_lim" on which no other piece stands it snaps onto the socket ("user_sound3" when that
// is the piece's "need_position", else "user_sound1"), elsewhere it glides back to its
// description place at "step" ("user_sound2"). Any piece fits any socket; the game is solved when
// every piece stands exactly on its "need_position", judged at each drop on a socket. A piece on a
// socket (or carried where one would catch it) has its first "States_Press" sprite beneath it.
// Looks: 1 plain, 2 under the pointer, 3 once picked up (until Reset). Input waits more than 700
// ms of game time after the load. Saved: one point per element, its position; a piece carried
// is saved at its pick-up place and one gliding back at its description place. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <string>

class CLinkedObjects : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kGlidingBack = 6;
    static constexpr int kSocketRole = 100;

    CLinkedObjects();

    bool LoadDescription(const char* path) override;
    // The start layout, every element plain; nothing carried; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Every numbered element, the last first, by its own picture.
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Phase != kIdle; }
    void KeepState(TStateKeeper& keep) override;
    // The sockets' marks beneath the pieces that stand on one.
    void DrawBeneath() override;
    // The carried piece once more, over everything.
    void DrawExtras() override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0 && e.mutex < kSocketRole; }
    static bool IsSocket(const TSpriteStates& e) { return e.mutex == kSocketRole; }
    // The socket that would catch the piece where it stands; -1 for none.
    int FindFreeSocket(int piece) const;
    bool AllPiecesHome() const;
    int Phase() const { return m_Phase; }
    // The piece carried or gliding back; -1 for none.
    int Moving() const { return m_Phase == kGlidingBack ? m_Gliding : m_Carry.Carried(); }

private:
    void PutDown(const engVector& mouse);

    int m_Phase = kIdle;
    TCarry m_Carry;
    int m_Gliding = -1;
    // Element indices of the sockets, in description order.
    std::vector<int> m_Sockets;
    // The catch radius ("divide_min_lim") and the glide speed ("step", 1 for none).
    float m_Reach = 0.0f;
    float m_Speed = 1.0f;

public:
    // "sockets": the phase, ready (past the start delay), moving (the piece carried or gliding,
    // -1 for none), reach (the catch radius), solved; per piece "p<i>=cx,cy,x,y,nx,ny" (where a
    // click reaches it, its place and its "need_position", design points), per socket
    // "s<i>=x,y" its place; <i> the element's index.
    void DeclareReport(TReportSheet& sheet) override;
};
