// EnergyChain2 (game type 174): pieces with connectors turn by a fixed step a click; energy
// flows from the source along the links of each element to the neighbours whose connectors face
// it and fit (codes that differ by exactly 1, neither 0). Connected elements light. Solved when,
// after a turn, the flow reaches the sink.
// Roles: "id" 1000 the source, "id" 2000 the sink; "mutex" 100 the pieces (the only ones that
// turn): "rotate" the step (degrees, may be negative), "speed" radians a second, "press_sound",
// "user_sound_rotate" (while turning), "vector_int" the "mutex" values of the elements whose
// angle is tidied after a turn. Every element: "first_angle" (degrees), "Points" its connectors
// (x the direction in degrees from its own angle, y the code; a piece's x values also name, as
// "mutex" values, elements that finish their own turns with it), "Animations" its links ("d|n":
// the element of "id" n lies in direction d, absolute degrees; others are passed over).
// Looks by state index: 1 normal, 2 under the pointer, 3 turning, 4 connected. Input opens more
// than 500 ms of play after the load; a piece takes the press of the button. Saved: the angle
// (radians) of every element in list order, a turn under way ended first (at its targets,
// tidied); the flow is traced again after a restore. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class EnergyChain2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 5;
    static constexpr int kSolvedNext = 10;
    static constexpr int kPieceMutex = 100;
    static constexpr int kSourceId = 1000;
    static constexpr int kSinkId = 2000;
    static constexpr int kLookNormal = 1;
    static constexpr int kLookTurning = 3;
    static constexpr int kLookConnected = 4;

    EnergyChain2();

    // The start layout (the first angles), every look 1, no turn; the flow lit again (not
    // solved by it).
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    int PickByGame(const engVector& point) override;
    // A save never records a turn between its steps: the finish ends it at its targets.
    bool IsMidMove() override { return m_Phase == kTurning; }
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex != 0; }

    // A link of an element: the element of `id` lies in direction `direction` (degrees).
    struct TLink
    {
        int direction = 0;
        int id = 0;
    };
    // The links read from an "Animations" list, in order ("%d|%d"; others passed over).
    static std::vector<TLink> ReadLinks(const std::vector<std::string>& texts);
    // The direction (whole degrees, below 360 unless negative) of the connector at `x` degrees
    // of an element turned by `angle` radians.
    static int TurnedDirection(float angle, float x);
    // Two directions within 5 degrees of each other.
    static bool DirectionsMatch(int a, int b);
    // The code of the element's first connector facing `direction`; 0 for none.
    int ConnectorCode(const TSpriteStates* element, int direction) const;
    // Lights the connected elements from the source; true when the flow reaches the sink.
    bool CheckChain();
    // Every piece back to look 1, then CheckChain.
    bool RecheckChain();

    int m_Phase = kIdle;
    int m_Turning = -1;
    // Per element: its links and the target angle of its turn.
    std::vector<std::vector<TLink>> m_Links;
    std::vector<float> m_Targets;

public:
    // "chain": count, kind=chain, phase, open, solved, and eK per piece: INDEX,X,Y,LOOK,TURNS,
    // DEGREES (a design point where a press reaches it, how many of its turns make a whole
    // circle, 0 when it does not turn, and its angle in whole degrees).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // Follows the links of the element at `index` (the source's all, the others' those not
    // followed yet: `followed` holds the pairs of ids, both ways); a fitting pair lights both and
    // the trace goes on from the far one before the next link.
    void Trace(int index, bool source, std::set<std::pair<int, int>>& followed, bool& reached);
    // The link of the element at `index` carries the flow: both lit; the far element's index,
    // else -1.
    int FollowLink(int index, const TLink& link, bool& reached);
    // Ends the turn of the piece and of the elements its connectors name; true when all ended.
    bool AdvanceTurn(TSpriteStates& piece);
    // The piece and the elements its connectors name at their targets at once.
    void FinishTurn(TSpriteStates& piece);
    void EndTurn(TSpriteStates& piece);
};
