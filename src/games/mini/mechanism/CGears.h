// CGears (game type 41): a gear train. Driving gears ("mutex" 1) turn by themselves; loose gears
// (2 to 98) are carried (the button's release picks one up, the next release lets it go) and
// set on free places (100); fixed gears (99) must be driven; anything else is scenery. A gear's
// "min_height" and "max_height" are its inner and outer radii: b meshes with a when the
// distance between them less a's outer radius lies strictly between b's radii. A meshing gear
// turns the other way ("angles" 0 grows, else shrinks, a radian a second) and passes the motion
// on, but only on the board ("points": its corner and size, else the whole design screen). A
// gear let go on the board snaps onto the one free place its picture overlaps (mask against
// mask), when every gear it would touch meshes with it; else it goes back to where it last
// rested (to where it was picked up, when another gear stands in its way there). Let go off
// the board it stays and does not turn. Once every gear turns, the game is solved after the
// description's "pause_time". The description's "user_sound1" plays again whenever it is not
// playing, under dialogs too. Saved as points: every element's "position"; a save while a gear
// is carried finds it at its pick-up place. Game thread only.
#pragma once

#include "engine/engRect.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <cstdint>
#include <vector>

class CGears : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kAllTurning = 10;

    static constexpr int kDriving = 1;
    static constexpr int kFixed = 99;
    static constexpr int kPlace = 100;

    CGears();
    ~CGears() override;

    bool LoadDescription(const char* path) override;
    // Every element back at its start place in look 1, nothing turning until the next pick-up,
    // drop or load, nothing carried; the rest places, the directions and the solved flag stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsPickable(const TSpriteStates& e) override { return IsLoose(e); }
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    // The saved places, then the turning worked out again whatever the text held.
    bool Deserialize(const char* text) override;
    void DrawExtras() override;
    // "gears": phase, ready, held (the carried gear's id, 0 for none), solved, the board
    // (x1,y1,x2,y2); per gear "gK=id,mutex,cx,cy,px,py,nx,ny,sx,sy,turning,angles,min,max"
    // (where a click reaches it, its place, its "need_position" and its start place on the
    // screen) and "gears"; per place "pK=id,px,py,free" and "places".
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsGear(const TSpriteStates& e) { return e.mutex >= kDriving && e.mutex <= kFixed; }
    static bool IsLoose(const TSpriteStates& e) { return e.mutex > kDriving && e.mutex < kFixed; }
    // b turns with a: the distance between them less a's outer radius lies strictly between
    // b's radii. False for a null gear.
    static bool Meshes(const TSpriteStates* a, const TSpriteStates* b);

    // The loose gear standing exactly on the place, `besides` left out; -1 for none.
    int FindGearOnPlace(int place, int besides = -1) const;
    // The one free place the gear's picture overlaps where every gear it touches meshes with
    // it; -1 for none, or for two or more.
    int FindSnapPlace(int gear);
    // Every gear standing there with the given gear meshes with it or does not touch it.
    bool FitsAt(int gear, const engVector& at);
    // Every gear's turning from the driving gears, over the board, the carried gear left out.
    void UpdateTurning();
    bool AllTurning() const;
    bool IsTurning(int index) const;
    // The point (relative to the game origin) lies on the board.
    bool OnBoard(const engVector& place) const;

    int Phase() const { return m_Phase; }
    int Held() const { return m_Carry.Carried(); }
    float WinDelay() const { return m_WinDelay; }
    const engRect& Board() const { return m_Board; }

private:
    void SpreadTurning(int gear, std::vector<char>& visited);
    void TurnGears(float dt);
    // Let go with the pointer at `mouse` (design units): snapped, sent back or left there.
    void PlaceDropped(int gear, const engVector& mouse);
    // After a pick-up or a drop: the turning again, the countdown once every gear turns.
    void AfterDrop();

    int m_Phase = kWaiting;
    float m_WinDelay = 0.0f;
    TCarry m_Carry;
    engRect m_Board;
    // Per element: it turns.
    std::vector<char> m_Turning;
    uint32_t m_AmbientChannel = 0;
};
