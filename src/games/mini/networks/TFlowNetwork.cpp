/*
 * Reads the water entries of the elements and keeps one node of emitters and timers for each
 * element index. An emitter lives in the node's flow slot while water runs, moves to the fading
 * list when stopped, and is freed once its particles are done. FireDue hands due targets back to
 * the game, whose answer may start, stop or drop water in these same nodes, so it collects
 * everything before the first call. Calls with an index past the nodes do nothing.
 */
#include "games/mini/networks/TFlowNetwork.h"

#include "data/TSpriteStates.h"
#include "engine/engParse.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
// The entry without blanks, split at "|" (empty parts kept).
std::vector<std::string> Parts(const std::string& text)
{
    // Starts with one empty part, so even an empty text gives one. "a | 10|-4" gives "a", "10" and
    // "-4", and "a||4" keeps its empty middle part.
    std::vector<std::string> parts(1);
    for (const char c : text)
    {
        // The cast matters: isspace is undefined for a negative char, which bytes above 127 can
        // be.
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (c == '|')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The leading integer, saturated; 0 for none.
int ReadInt(const std::string& text)
{
    return engLeadingInt(text);
}

float ReadSeconds(const std::string& text)
{
    return engLeadingFloat(text);
}
} // namespace

bool TFlowNetwork::ReadEffect(const TSpriteStates& element, int variant, TEffect& effect)
{
    // Rules out 0 and negative variants before the index variant - 1 is formed. On each false
    // return the caller's effect is left unchanged.
    if (variant < 1 || static_cast<size_t>(variant) > element.Animations.size())
        return false;
    const std::vector<std::string> parts = Parts(element.Animations[static_cast<size_t>(variant) - 1]);
    if (parts.size() < 3)
        return false;
    effect.kind = parts[0];
    effect.offset = engVector(static_cast<float>(ReadInt(parts[1])), static_cast<float>(ReadInt(parts[2])));
    return true;
}

std::vector<TFlowNetwork::TConnection> TFlowNetwork::ReadConnections(const TSpriteStates& element)
{
    std::vector<TConnection> connections;
    for (const std::string& entry : element.strings)
    {
        const std::vector<std::string> parts = Parts(entry);
        // "2|15|0.5" becomes variant 2, target 15 and half a second. A shorter entry is passed
        // over here without a word; Lacks is what reports it.
        if (parts.size() >= 3)
            connections.push_back({ReadInt(parts[0]), ReadInt(parts[1]), ReadSeconds(parts[2])});
    }
    return connections;
}

std::string TFlowNetwork::ConnectionsText(const TSpriteStates& element)
{
    std::string text;
    // Entries "2|15|0.5" and "3|16|1" read "2>15;3>16"; the delays are left out.
    for (const TConnection& c : ReadConnections(element)) {
        if (!text.empty())
            text += ';';
        text += std::to_string(c.variant) + ">" + std::to_string(c.target);
    }
    return text.empty() ? std::string("-") : text;
}

std::vector<std::string> TFlowNetwork::Lacks(const TSpriteStates& element, const std::function<bool(int id)>& hasId)
{
    std::vector<std::string> lacks;
    for (size_t i = 0; i < element.Animations.size(); ++i)
        if (Parts(element.Animations[i]).size() < 3)
            lacks.push_back("Animations entry " + std::to_string(i + 1) + " has fewer than three parts");
    for (size_t i = 0; i < element.strings.size(); ++i)
    {
        const std::vector<std::string> parts = Parts(element.strings[i]);
        // The length is tested first, because the id is read from the second part, which a short
        // entry may not have.
        if (parts.size() < 3)
            lacks.push_back("strings entry " + std::to_string(i + 1) + " has fewer than three parts");
        else if (!hasId(ReadInt(parts[1])))
            lacks.push_back("strings entry " + std::to_string(i + 1) + " names the id " + std::to_string(ReadInt(parts[1])) +
                            ", which no element has");
    }
    return lacks;
}

void TFlowNetwork::Take(size_t count)
{
    // Resizing alone would keep the first nodes with their old emitters and timers.
    m_Nodes.clear();
    m_Nodes.resize(count);
}

bool TFlowNetwork::StartEmitter(size_t index, const std::string& kind, const engVector& point)
{
    if (index >= m_Nodes.size())
        return false;
    TNode& node = m_Nodes[index];
    if (!node.flow.Make(kind))
        return false;
    // Kept for AdvanceFlows, which puts a restarted emitter back at this point.
    node.place = point;
    node.flow.Place(point, false);
    node.flow.Start();
    node.flow.Advance(0.0f);
    return true;
}

bool TFlowNetwork::StopEmitter(size_t index)
{
    if (!Flows(index))
        return false;
    TNode& node = m_Nodes[index];
    node.flow.Stop();
    // The move has to leave the flow slot empty: Flows must then answer false, both for
    // StartEmitter to fill it again and for the game to see the element as dry.
    node.fading.push_back(std::move(node.flow));
    return true;
}

void TFlowNetwork::FreeFading()
{
    for (TNode& node : m_Nodes)
        node.fading.clear();
}

void TFlowNetwork::AddTimer(size_t index, float delay, int target)
{
    if (index < m_Nodes.size())
        m_Nodes[index].timers.push_back({delay, target});
}

void TFlowNetwork::DropTimers(size_t index)
{
    if (index >= m_Nodes.size())
        return;
    m_Nodes[index].timers.clear();
    // Counted even when the list is empty, because FireDue may already have taken a due timer out
    // of it and compares this number before firing.
    ++m_Nodes[index].drops;
}

size_t TFlowNetwork::TimerCount() const
{
    size_t count = 0;
    for (const TNode& node : m_Nodes)
        count += node.timers.size();
    return count;
}

size_t TFlowNetwork::FadingCount() const
{
    size_t count = 0;
    for (const TNode& node : m_Nodes)
        count += node.fading.size();
    return count;
}

void TFlowNetwork::FireDue(float dt, const std::function<void(int target)>& start)
{
    struct TDue
    {
        size_t from;
        unsigned drops;
        int target;
    };
    // The starts are collected here and called after the loop, since a start can add timers to the
    // lists being walked.
    std::vector<TDue> due;
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        TNode& node = m_Nodes[i];
        for (TTimer& timer : node.timers)
        {
            // A timer of 0.5 s with steps of 0.2 s stands at 0.3, 0.1 and then below 0, so it
            // fires on the third step.
            timer.left -= dt;
            if (timer.left <= 0.0f)
                due.push_back({i, node.drops, timer.target});
        }
        // Due timers leave before any start is called, so a timer set by a start is not erased
        // here. It first counts down at the next call, which means that a chain of zero delays
        // moves one link a step.
        std::erase_if(node.timers, [](const TTimer& timer) { return timer.left <= 0.0f; });
    }
    // Say two elements have timers due together and the first start cuts the second element's
    // water: its drops go from 4 to 5, the collected 4 no longer matches, and its target stays
    // dry.
    for (const TDue& d : due)
        if (d.from < m_Nodes.size() && m_Nodes[d.from].drops == d.drops)
            start(d.target);
}

void TFlowNetwork::AdvanceFlows(float dt, const std::function<bool(size_t index)>& loops)
{
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        TNode& node = m_Nodes[i];
        if (!node.flow.Has())
            continue;
        node.flow.Advance(dt);
        // Where `loops` says no, the ended emitter stays in its slot, so this function alone does
        // not turn the element dry.
        if (!node.flow.IsActive() && loops(i))
        {
            node.flow.Start();
            node.flow.Place(node.place, false);
        }
    }
}

void TFlowNetwork::AdvanceFading(float dt)
{
    for (TNode& node : m_Nodes)
    {
        for (TOwnedEmitter& emitter : node.fading)
            emitter.Advance(dt);
        // Comes after the advance, so an emitter that ends in this step is freed in the same step.
        std::erase_if(node.fading, [](const TOwnedEmitter& emitter) { return !emitter.IsActive(); });
    }
}

void TFlowNetwork::Draw(size_t index, float alpha) const
{
    if (index >= m_Nodes.size())
        return;
    const TNode& node = m_Nodes[index];
    node.flow.Draw(alpha);
    for (const TOwnedEmitter& emitter : node.fading)
        emitter.Draw(alpha);
}
