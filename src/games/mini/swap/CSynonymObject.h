// CSynonymObject (game type 96): numbered groups of elements shown one group at a time over
// the background. A release on a movable element picks it up, the next release puts it down:
// on the group's target (the first fixed element of the group that another one of the group
// matches by "sequence") and of its "sequence" it snaps there, an effect plays and after
// "pause_time" seconds the next group shows; anywhere else it glides back to where it started
// at "step" (0 reads as 1; in units of 333 pixels a second, in fixed steps of 1/60 s, so that it
// returns alike at any frame rate). Solved when the group after the last one shown has no
// element: the groups go 1, 2, ... from the smallest "mutex" to the first number none carries.
// Roles: "mutex" 0 the background (always drawn, never picked); "mutex" k a member of group k;
// "accept_good_state" the movable ones. Looks: 1 idle, 2 under the pointer, 3 carried. Sounds:
// "press_sound" at a pick-up and a drop, "user_sound1" on a match, "user_sound2" sent back.
// Effects: the movable element's "particle_fx" on a match, "particle_fx_highlight" dropped on
// the target without matching, at the target's place plus its "particle_fx_delta".
// Input waits more than 700 ms of play after the load; nothing moves under a dialog; the hint
// button is set every frame. Saved: the current group number (one a group carries, or the one
// past the last); a restore starts that group from its described places. A "step" below 0 or
// no number, and the "mutex" 2147483647 (no group after it), are logged: the size of the
// step, or 1, and the element left out of the groups. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"
#include "games/framework/TOwnedEmitter.h"

#include <map>
#include <vector>

class CSynonymObject : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kReturning = 6;
    static constexpr int kPausing = 9;
    static constexpr int kLookIdle = 1;
    static constexpr int kLookOver = 2;
    static constexpr int kLookCarried = 3;

    CSynonymObject();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    bool DrawOrder(std::vector<int>& order) override;
    void KeepState(TStateKeeper& keep) override;

    int Phase() const { return m_Phase; }
    int Group() const { return m_Group; }
    int Carried() const { return m_Carried; }
    // No group carries the current number.
    bool IsLastGroupDone() const { return m_Groups.find(m_Group) == m_Groups.end(); }
    // The index of the current group's target, -1 for none.
    int TargetOfGroup() const;

    // "synonyms": kind=synonyms, open, solved, phase, group, carried (-1 for none), target (its
    // index, -1 for none) and eK=INDEX,CX,CY,MOVABLE,SEQUENCE,X,Y per element of the current
    // group (where a release reaches it, its place on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawExtras() override;

private:
    void BuildGroups();
    int FirstGroup() const { return m_Groups.empty() ? 0 : m_Groups.begin()->first; }
    // The start of the current group: every element idle on its start place, nothing carried.
    void RestartGroupPlay();
    void Hover(const TMiniInput& input);
    void Drop(const TMiniInput& input);
    void Return(float dt);

    int m_Phase = kIdle;
    int m_HoverIndex = -1;
    int m_Carried = -1;
    engVector m_GrabOffset;
    float m_Speed = 1.0f;
    float m_Pause = 0.0f;
    float m_PauseLeft = 0.0f;
    TFixedStep m_FixedStep;
    // The elements of each group by index, in element order.
    std::map<int, std::vector<int>> m_Groups;
    int m_Group = 0;
    // The groups run on from the first to the number after the last consecutive one.
    int m_End = 0;
    TOwnedEmitter m_Effect;
    engVector m_EffectAt;
};
