// The click of a mini-game: one edge of the left mouse button in the current update. Games
// differ in which edge counts: the button going down, the button coming up, a new press that
// the game sees itself from the held state of its previous update (the same as going down, but
// read from the game's own memory, so that a press held over from before the game began never
// counts), or the button being down (every update it is held). A press held since the last
// Reset counts for none of them, nor does its release.
#pragma once

enum class EClickEdge
{
    Press,       // down now, up at the engine's last frame
    Release,     // up now, down at the game's previous update
    NewFromHeld, // down now, up at the game's previous update
    Held,        // down now, pressed since the last Reset
    // NewFromHeld, with the button counted down also on the update its press reaches the engine
    // (a press and release within one frame still counts)
    NewFromPressOrHeld,
};

class TClickEdge
{
public:
    explicit TClickEdge(EClickEdge edge = EClickEdge::NewFromHeld) : m_Edge(edge) {}

    // One update: `held` is the button now, `pressedThisFrame` the engine's own down edge
    // (read by Press; NewFromPressOrHeld takes it into `held` before it calls). True when this
    // update carries the click. Call once per update.
    bool Update(bool held, bool pressedThisFrame = false)
    {
        bool click = false;
        switch (m_Edge)
        {
        case EClickEdge::Press:
            click = pressedThisFrame;
            break;
        case EClickEdge::Release:
            click = !held && m_WasHeld && !m_HeldOver;
            break;
        case EClickEdge::NewFromHeld:
        case EClickEdge::NewFromPressOrHeld:
            click = held && !m_WasHeld;
            break;
        case EClickEdge::Held:
            click = held && !m_HeldOver;
            break;
        }
        m_WasHeld = held;
        if (!held)
            m_HeldOver = false;
        return click;
    }
    // The same update read from the engine's left mouse button (up without an engine).
    bool UpdateFromLeftButton();
    // The held state of the previous update, as the next Update compares it.
    bool WasHeld() const { return m_WasHeld; }
    // Forgets the previous update; with `held` a button down now does not count as new, nor
    // does its release.
    void Reset(bool held)
    {
        m_WasHeld = held;
        m_HeldOver = held;
    }
    // The button as the previous update left it counts as held over: a press down since then
    // is no new press, nor is its release a click.
    void HoldOver() { m_HeldOver = m_HeldOver || m_WasHeld; }
    EClickEdge Edge() const { return m_Edge; }

private:
    EClickEdge m_Edge;
    bool m_WasHeld = false;
    bool m_HeldOver = false; // the button has been down since Reset
};
