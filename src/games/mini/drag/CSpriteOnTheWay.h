// CSpriteOnTheWay (game type 230): pieces guided along a way from slot to slot. Held over a
// piece ("mutex" 100), the button takes it; while the button is held it glides toward the
// pointer at "divide_min_lim" px/s, stopping within "divide_max_lim" of it on both axes, but
// only over the opaque pixels of the way (id 11): where a step would leave it, it slides along
// x, else along y, at 1.3 times the step. It never enters an occupied slot ("mutex" 200,
// "accept_good_state" true while free), and settles on the first free slot it reaches once it
// has been outside every slot; a released button leaves it held. With no piece held, a release
// judges the layout: with "type_no_demo" every piece must stand on a slot of its "paint";
// without, every piece on its side of the line (id 211): above it for a "need_position" y not
// 0, below it for 0 (look 4 when right, else 1, at every judgement, at the load and at Reset).
// A win runs "fire_anim" at "fire_position" with "sound_win"; solved once the effect is over.
// Drawn: with "type_no_demo" the pieces last, by their y; without, the held piece last.
// Looks: 1 idle, 2 under the pointer, 3 held, 4 right. Input waits 700 ms after the load;
// nothing runs under a dialog. The way, the line and the roles are checked at the load. Saved:
// an empty integer list, never read back. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TOwnedEmitter.h"

class CSpriteOnTheWay : public CTemplateMiniGame
{
public:
    static constexpr int kWayId = 11;
    static constexpr int kLineId = 211;
    static constexpr int kPiece = 100;
    static constexpr int kSlot = 200;

    static constexpr int kIdle = 0;
    static constexpr int kGuiding = 3;
    static constexpr int kWon = 10;

    // Stands in for a glide speed that is not above 0 (logged at the load).
    static constexpr float kFallbackSpeed = 200.0f;

    CSpriteOnTheWay();

    // The template's load, the way and the line found, the roles checked, every element look 1
    // (with two looks) and the layout's looks.
    bool LoadDescription(const char* path) override;
    // The start layout (the slots' free flags with the pieces), the layout's looks, idle, nothing
    // held, the win effect gone.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool DrawOrder(std::vector<int>& order) override;
    void DrawExtras() override;

    int Phase() const { return m_Phase; }
    // The piece held; -1 for none.
    int Held() const { return m_Carry.Carried(); }
    bool HasLeftSlots() const { return m_LeftSlots; }
    // Both axes closer than "divide_max_lim".
    bool IsNear(const engVector& a, const engVector& b) const;
    // The first slot whose picture holds the piece's place; -1 for none.
    int FindSlotUnder(const TSpriteStates& piece);
    // The layout's judgement (and, without "type_no_demo", the pieces' looks).
    bool CheckLayout();

    // "way": kind=way, open, ready, solved, phase, held, left, bykind ("type_no_demo"), near
    // ("divide_max_lim"), per piece pK=INDEX,CX,CY,PX,PY,PAINT,UP,LOOK (where a press reaches
    // it, its place, its kind, its side: 1 above the line) and pieces, per slot
    // tK=INDEX,X,Y,PAINT,FREE and slots, and w0=X,Y,POINTS (the way's place and its "Points",
    // "x:y+...", which players' scripts read as its branches) and ways.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BeginPlay();
    void Glide(TSpriteStates& piece, const engVector& mouse, float dt);
    bool IsOnWay(const engVector& place);
    void RunWin(float dt);

    int m_Phase = kIdle;
    int m_Way = -1;
    int m_Line = -1;
    TCarry m_Carry;
    bool m_LeftSlots = false;
    bool m_EffectMade = false;
    TOwnedEmitter m_WinEffect;
};
