// CSteamControl_1 (game type 179): steam runs from one start point through forks, faucets and
// regulators to end points. A click turns a valve to its next position, which sets the faucet it
// drives open (1), closed (2) or venting (3); after every turn the amounts are worked out again
// along the network, gauges show the amount reaching them, venting faucets and enabled
// regulators blow steam. The goal end point receiving exactly its expected amount wins.
// Roles by "mutex": 10 valves ("brush" the position, 1 to "max_height"; "first_angle" degrees and
// "neighbors" the per-position offsets "a|b|c"; "accept_good_state" a one-shot valve;
// "press_sound"); 500 start, 501 fork, 502 faucet ("parent" its valve's id), 503 regulator
// ("first_state" enabled, "velocity_angle" factor), 504 end point ("min_length" the exact amount,
// "need_state" the regulator it switches, "parent" 1 the goal); each point's "id", "vector_int"
// the ids it feeds and "paint" its gauge's id (the gauge's "max_height" the amount at 270
// degrees); 0 decorations, each blowing its "particle_fx" all the time. Input opens 700 ms of play
// after the load; the valve takes the press. Saved: one point per element, (brush, used flag);
// the network is worked out again after a restore, and a restored layout that feeds the goal wins.
// A cycle of "vector_int" links is cut at the load, logged. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <memory>
#include <utility>
#include <vector>

class CSteamControl_1 : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;
    static constexpr int kValveMutex = 10;
    static constexpr int kStartKind = 500;
    static constexpr int kForkKind = 501;
    static constexpr int kFaucetKind = 502;
    static constexpr int kChangeKind = 503;
    static constexpr int kEndKind = 504;
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr int kVenting = 3;
    // A pass visits at most this many points: a network of many joined forks is worked out
    // once more for every way into a point.
    static constexpr long kMaxVisits = 200000;

    // A point of the network.
    struct sConnectionPoint
    {
        explicit sConnectionPoint(int pointKind = 499) : kind(pointKind) {}
        virtual ~sConnectionPoint() = default;
        int id = 0;
        int kind = 499;
        int element = -1;
        CSteamControl_1* game = nullptr;
        std::vector<std::pair<float, sConnectionPoint*>> inputs;
        std::vector<sConnectionPoint*> outputs;
        // Links this point to the points its element's "vector_int" names (the first of each id).
        virtual void Connect();
        // The sum of its input amounts.
        virtual float GetInput() const;
    };
    struct sStartPoint : sConnectionPoint
    {
        sStartPoint() : sConnectionPoint(kStartKind) {}
        float output = 0.0f;
        void Connect() override;
        float GetInput() const override { return output; }
    };
    struct sForkPoint : sConnectionPoint
    {
        sForkPoint() : sConnectionPoint(kForkKind) {}
    };
    struct sFausetPoint : sConnectionPoint
    {
        sFausetPoint() : sConnectionPoint(kFaucetKind) {}
        int state = kClosed;
        void Connect() override;
    };
    struct sChangePoint : sConnectionPoint
    {
        sChangePoint() : sConnectionPoint(kChangeKind) {}
        bool enabled = false;
        float factor = 1.0f;
        void Connect() override;
    };
    struct sEndPoint : sConnectionPoint
    {
        sEndPoint() : sConnectionPoint(kEndKind) {}
    };

    CSteamControl_1();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    int PickByGame(const engVector& point) override;
    bool IsPickable(const TSpriteStates& e) override;
    void DrawElement(int index) override;
    void DrawExtras() override;
    void DeclareReport(TReportSheet& sheet) override;

    // The point with that id (the first), or null.
    sConnectionPoint* FindPoint(int id) const;
    const std::vector<std::unique_ptr<sConnectionPoint>>& Points() const { return m_Points; }
    int Phase() const { return m_Phase; }
    // The faucet's state from its valve: position 1, 2 or 3; no valve closes it; another
    // position leaves it.
    void ApplyFaucetRule(sFausetPoint& faucet);
    // The valve's next position: up while "max_height" is above it, else back to 1.
    static void TurnValve(TSpriteStates& valve);
    // "first_angle" plus the offset of the valve's position, in radians.
    void SetValveAngle(int index);
    // The amounts worked out again (faucets from their valves, inputs cleared, the flow from the
    // start point, gauges); `rebuild` makes the points and their links anew first.
    void RunNetworkPass(bool rebuild);

private:
    void FreePoints();
    void BuildPoints();
    // Cuts each link that closes a cycle (logged): a cycle would carry the flow round for ever.
    void CutCycles();
    void Propagate(sConnectionPoint* start);
    // The amount a point passes on, from its input; an end point switches its regulator and
    // may win.
    float OutputOf(sConnectionPoint& point);
    void UpdateGauges();
    bool IsUsedOneShot(int index) const;
    // The steam of faucets and regulators: on for a venting faucet and an enabled regulator.
    void StepSteam(float dt);
    void StepDecorations(float dt);
    bool IsSteaming(const sConnectionPoint& point) const;
    // The element of a network point carrying the id, for the load's check.
    const TSpriteStates* FindPointElement(int id);

    int m_Phase = kPlaying;
    std::vector<std::unique_ptr<sConnectionPoint>> m_Points;
    sConnectionPoint* m_StartPoint = nullptr;
    // By element index: "brush" as loaded, the one-shot valve's used flag, a valve's angle
    // offsets (radians), the element's emitter (a decoration's, a faucet's or a regulator's).
    std::vector<int> m_StartBrush;
    std::vector<int> m_Used;
    std::vector<std::vector<float>> m_Offsets;
    std::vector<TOwnedEmitter> m_Emitters;
    bool m_VisitsLogged = false;
};
