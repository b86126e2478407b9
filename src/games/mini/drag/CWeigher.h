// CWeigher (game type 98): a pair of scales and a set of weights. A click picks a weight up, the
// next puts it down: on a pan it takes that pan's first free place, anywhere else (or on a full
// pan) it goes back to its start. Each pan sinks by the difference of the loads and the other
// rises, moving smoothly; the ropes above the pans stretch with them. Won when the pans come to
// rest level and, when "max_count" is above 0, each pan carries exactly "max_count".
// Roles by "mutex": 100 the left pan, 200 the right ("Points" its places, offsets from its
// "position"; "max_height" its own weight; "sequence" the "mutex" of its rope, 0 for none; the
// left pan's "user_sound1" while the pans move), 1000 and up the weights ("max_height" the
// weight; "Animations" entries "PAN:X,Y" its offset on that pan instead of the place's;
// "press_sound" picked up, "user_sound1" put down). A drop lands where the weight's shape
// ("mask_spt", else its first look) touches the pan's. A weight's "sequence" tells the pan it
// lies on at run time (100, 200 or 0). Every element is drawn, shown or not; the carried weight
// over all. "step" is the pans' speed (0 reads as 1); the pans move in steps of 1/60 s, so every
// frame rate weighs alike.
// Input waits more than 100 ms of play after the load; nothing runs under a dialog; the hint
// button is set every frame. Saved: per pan, its places and the weight on each (a carried weight
// first sent back to its start); a restore puts the weights on their places and the pans where
// their loads send them. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <map>
#include <vector>

class CWeigher : public CTemplateMiniGame
{
public:
    static constexpr int kLeftPan = 100;
    static constexpr int kRightPan = 200;
    static constexpr int kFirstWeight = 1000;
    static constexpr int kIdle = 1;
    static constexpr int kCarried = 3;

    CWeigher();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsWeight(const TSpriteStates& e) { return e.mutex >= kFirstWeight; }
    static bool IsPan(const TSpriteStates& e) { return e.mutex == kLeftPan || e.mutex == kRightPan; }
    // A pan's own weight and those on its places (a place naming no weight adds nothing).
    float PanLoad(int pan) const;
    // The weights' mutex on a pan's places, 0 for a free one; empty for no pan.
    const std::vector<int>& PlacesOf(int pan) const;
    int LeftPan() const { return m_Left; }
    int RightPan() const { return m_Right; }
    bool BalancePending() const { return m_Pending; }
    int Carried() const { return m_Carry.Carried(); }
    // Where the pan's weights go: its loaded place moved by its load less the other's.
    engVector PanTarget(int pan) const;

    // "scales": kind=scales, open, ready, solved, busy (a weight carried or the pans moving),
    // goal (max_count), left and right (the pans' index, -1 for none), carried, l0 and r0 (the
    // pans: INDEX,CX,CY,SX,SY,LOAD,FREE,OWN, SX,SY the loaded place), wK=INDEX,CX,CY,X,Y,SX,SY,
    // WEIGHT,PAN per weight (where a click reaches it, its place, its start, its pan's mutex).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The weights on the pans at their places; the pans one step toward their targets and, at
    // rest, the balance settled and the win tested. `sound` false: the pans move silently.
    void Balance(float step, bool sound);
    void MovePans(float step, bool sound);
    // The weights at their places and, with the balance pending, the pans at their targets.
    void PlaceWeights();
    // The load's one settling update and PlaceWeights (at the load, a Reset and a restore).
    void Settle();
    void RideOn(int pan);
    engVector WeightPlace(const TSpriteStates& weight, int pan, size_t place) const;
    void PickUp(int index, const engVector& pointer);
    // The carried weight put down where it lies: on a pan's free place, else back to its start.
    bool PutDown(int index);
    bool TakePlace(int index, int pan);
    CSprite* ShapeOf(const TSpriteStates& e) const;
    bool Touches(const TSpriteStates& weight, int pan) const;
    void ReadOffsets();

    int m_Left = -1;
    int m_Right = -1;
    float m_Speed = 1.0f;
    bool m_Pending = true;
    TCarry m_Carry;
    // Per element index: a pan's places (the weights' mutex, 0 free); empty for the others.
    std::vector<std::vector<int>> m_Places;
    // Per element index: a weight's offsets by pan mutex.
    std::vector<std::map<int, engVector>> m_Offsets;
    // The rope elements, by index, drawn cut to their pans.
    std::vector<int> m_Ropes;
};
