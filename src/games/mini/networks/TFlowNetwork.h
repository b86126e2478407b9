// TFlowNetwork: the water of the pipe games (CWaterFlow, CWaterFlow2), kept by element index:
// each element's flow emitter and where it stands, the stopped emitters whose particles still
// live, and the pending starts of water (the flow timers, keyed by the element the water comes
// from). The games decide when water starts and stops; the network owns the emitters, frees
// them at every Take and with the game, and reads the elements' "Animations" and "strings"
// entries. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "games/framework/TMiniGameRow.h"
#include "games/framework/TOwnedEmitter.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct TSpriteStates;

// The pipe games' row (CWaterFlow's; CWaterFlow2 plays by it under its name): a piece takes the
// press; input opens at 700 ms of play; every numbered element lights under the pointer; the
// water runs also under a dialog (the step's input closed), never under the start delay; the
// games draw the looks (fading goals); each element's variant is kept.
inline constexpr TMiniGameRow kFlowGameRow = {
    .name = "CWaterFlow",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .hover = EHover::ByLook, .cursor = true},
    .step = EStepGate::UnlessDelayed,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};


class TFlowNetwork
{
public:
    // An "Animations" entry: "effect|x|y" (blanks removed), the effect and its offset.
    struct TEffect
    {
        std::string kind;
        engVector offset;
    };
    // A "strings" entry: "variant|target id|delay in seconds".
    struct TConnection
    {
        int variant = 0;
        int target = 0;
        float delay = 0.0f;
    };

    // The entry of the variant (entry variant - 1); false for a variant below 1 or past the list,
    // or an entry of fewer than three parts.
    static bool ReadEffect(const TSpriteStates& element, int variant, TEffect& effect);
    // Every entry of three parts or more, in order (a delay that is no finite number counts 0).
    static std::vector<TConnection> ReadConnections(const TSpriteStates& element);
    // The entries as the test hook tells them: "variant>target;..." ("-" for none).
    static std::string ConnectionsText(const TSpriteStates& element);
    // What the element's water entries lack, one text a lack ("Animations entry 2 has fewer
    // than three parts", "strings entry 1 names the id 7, which no element has"); `hasId`
    // tells whether an element carries an id.
    static std::vector<std::string> Lacks(const TSpriteStates& element, const std::function<bool(int id)>& hasId);

    // Every emitter freed, every timer dropped; room for `count` elements.
    void Take(size_t count);
    void Free() { Take(0); }
    size_t Size() const { return m_Nodes.size(); }

    bool Flows(size_t index) const { return index < m_Nodes.size() && m_Nodes[index].flow.Has(); }
    // A flow emitter of the kind made for the element (none for an empty or unknown kind), placed
    // at the point (its particles staying where they are), started and advanced by 0 s; true
    // when made. The element must have no flow emitter (StopEmitter first).
    bool StartEmitter(size_t index, const std::string& kind, const engVector& point);
    // The element's flow emitter interrupted (its live particles finish) and moved to its fading
    // emitters; false when it had none.
    bool StopEmitter(size_t index);
    // Every fading emitter freed at once.
    void FreeFading();
    void AddTimer(size_t index, float delay, int target);
    void DropTimers(size_t index);
    size_t TimerCount() const;
    size_t FadingCount() const;

    // Every timer loses dt; those at 0 or below leave and are fired (`start` with the target id)
    // once all are counted, in element order, each element's in the order they were set. A due
    // timer whose element's timers were dropped by an earlier firing of the same frame is not
    // fired: that water was cut.
    void FireDue(float dt, const std::function<void(int target)>& start);
    // Every flow emitter advances by dt; one no longer active whose element `loops` answers
    // true for starts again at its place.
    void AdvanceFlows(float dt, const std::function<bool(size_t index)>& loops);
    // Every fading emitter advances by dt; those no longer active are freed.
    void AdvanceFading(float dt);
    // The element's flow emitter, then its fading ones, at the alpha (0-255).
    void Draw(size_t index, float alpha) const;

private:
    struct TTimer
    {
        float left = 0.0f;
        int target = 0;
    };
    struct TNode
    {
        TOwnedEmitter flow;
        engVector place;
        std::vector<TOwnedEmitter> fading;
        std::vector<TTimer> timers;
        // Counts the drops of the element's timers: a timer collected before a drop is cut.
        unsigned drops = 0;
    };
    std::vector<TNode> m_Nodes;
};
