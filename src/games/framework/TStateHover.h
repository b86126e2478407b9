// Hover by state index, for the games that run their own input and show an element's look
// through its state (SetElementState): the element under the pointer goes to the "over" state
// when it shows a lower one; the element hovered before, when the pointer has left it, goes
// back to "idle" unless it shows a state of its own (the "over" state's successor and up:
// pressed, lit, done). Which elements may hover and how a state is set are the game's.
#pragma once

#include <functional>

struct TSpriteStates;

class TStateHover
{
public:
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    // First state that hover leaves alone.
    static constexpr int kHeld = 3;

    using Filter = std::function<bool(const TSpriteStates&)>;
    using Setter = std::function<void(TSpriteStates&, int state)>;

    // `mayHover` null: every element may; `setState` sets a state on the game's terms.
    TStateHover(Filter mayHover, Setter setState) : m_MayHover(std::move(mayHover)), m_SetState(std::move(setState)) {}

    // One update with the element under the pointer (null for none); it becomes the hovered one.
    void Update(TSpriteStates* under);
    TSpriteStates* Hovered() const { return m_Hovered; }
    // The elements are about to be replaced (a new load): nothing is hovered.
    void Forget() { m_Hovered = nullptr; }

private:
    bool MayHover(const TSpriteStates& element) const { return !m_MayHover || m_MayHover(element); }

    Filter m_MayHover;
    Setter m_SetState;
    TSpriteStates* m_Hovered = nullptr;
};
