// TMiniFrame: the frame every mini-game shares, in its one order, by the game's row: the modal
// freeze (the click edge forgets the button while a dialog is open and on the frame one closes),
// the field's own step, the start delay in game time (a press from before its end is no click),
// the click edge that ignores the opening click, the game's aim at what lies under the pointer,
// the game's Step with the frame's TMiniInput and dt, and the hint button. CFindWords holds the one frame of the word search, of
// the template games and of the games on neither's rule (the memory cards), and is its IGame: a
// game passes its row to the constructor and keeps only its rule. Game thread only.
#pragma once

#include "engine/engDesignMouse.h"
#include "engine/engVector.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/TClickEdge.h"
#include "games/framework/TMiniGameRow.h"
#include "games/framework/TMiniInput.h"
#include "games/framework/TModalFreeze.h"
#include "games/framework/TStartDelay.h"

class TMiniFrame
{
public:
    // The game's parts of the frame, which Run calls in the frame's order.
    class IGame
    {
    public:
        // The field's own step, where the row's `field` says (never for EFieldStep::Never): the
        // field mini-game's buttons and emitters, or the base game's clocks.
        virtual void FrameField(float dt) = 0;
        // A window of the game's own over it holds the frame past the modal freeze: nothing
        // runs, the start delay waits and the click edge starts afresh.
        virtual bool FrameHeld() { return false; }
        // On open frames, before the step: what lies under `input.mouse` (`under`,
        // `underIndex`), the cursor and the hover.
        virtual void FrameAim(TMiniInput&) {}
        // The game's rule for one frame (dt in seconds) and its solved flag.
        virtual void FrameStep(const TMiniInput& input, float dt) = 0;
        // The solved flag, for the hint button.
        virtual bool FrameSolved() = 0;

    protected:
        ~IGame() = default;
    };

    // The row must outlive the frame (a constant of the game's file). Without one Run does
    // nothing.
    explicit TMiniFrame(const TMiniGameRow* row = nullptr) : m_Row(row), m_Edge(row ? row->edge : EClickEdge::NewFromHeld) {}

    // One frame: `held` is the left button now, `pressed` the engine's down edge of this frame,
    // `mouse` the pointer in design units. Needs a row. `Game` is IGame, or a game's own class
    // whose parts are final, so that the frame calls them directly.
    template <class Game>
    void Run(Game& game, float dt, bool held, bool pressed, const engVector& mouse);
    // Run with the engine's left button (up without an engine); its own down edge is asked
    // only where the row's edge reads it (Press, and NewFromPressOrHeld, whose button is held
    // or pressed in this frame).
    template <class Game>
    void RunOnEngine(Game& game, float dt, const engVector& mouse)
    {
        const EClickEdge edge = m_Edge.Edge();
        const bool pressed = (edge == EClickEdge::Press || edge == EClickEdge::NewFromPressOrHeld) && WasLeftMouseButtonPressed();
        Run(game, dt, IsLeftMouseButtonHeld() || (edge == EClickEdge::NewFromPressOrHeld && pressed), pressed, mouse);
    }
    // The game begins, maybe with the button down (the click that opened it): neither that
    // press nor its release is the game's click. Reads the engine's left button (up without an
    // engine).
    void IgnoreOpeningClick();
    // At a load: the row's delay counts from 0, unless it is renewed at loads only and has
    // passed once (it runs once in the game's life).
    void StartDelay();
    // At a Reset: the delay counts from 0 again when the row renews it then.
    void RenewDelay();
    TStartDelay& Delay() { return m_Delay; }
    const TStartDelay& Delay() const { return m_Delay; }
    const TMiniGameRow* Row() const { return m_Row; }

private:
    void ForgetButton(bool held)
    {
        m_Edge.Reset(held);
        m_ReleaseEdge.Reset(held);
    }
    // Whether the row sets the hint button on a frame frozen, held by the delay, or open (both
    // false). Inline: every frame asks it, mostly with constants.
    bool SetsHint(bool frozen, bool delayed) const
    {
        switch (m_Row->hint)
        {
        case EHintStep::Never:
            return false;
        case EHintStep::EveryFrame:
            return true;
        case EHintStep::UnlessFrozen:
            return !frozen;
        case EHintStep::UnlessDelayed:
            return !(delayed && !frozen);
        case EHintStep::PastDelay:
            return !delayed;
        case EHintStep::WhenOpen:
            return !(frozen || delayed);
        }
        return true;
    }

    const TMiniGameRow* m_Row = nullptr;
    TModalFreeze m_Freeze;
    TStartDelay m_Delay;
    TClickEdge m_Edge;
    TClickEdge m_ReleaseEdge{EClickEdge::Release};
};

template <class Game>
void TMiniFrame::Run(Game& game, float dt, bool held, bool pressed, const engVector& mouse)
{
    if (!m_Row)
        return;
    const TMiniGameRow& row = *m_Row;
    TMiniInput input;
    input.mouse = mouse;

    if (row.field == EFieldStep::First) [[unlikely]]
        game.FrameField(dt);
    if (m_Freeze.Update()) [[unlikely]]
    {
        ForgetButton(held);
        input.frozen = true;
        if (row.field == EFieldStep::EveryFrame)
            game.FrameField(dt);
        if (row.step == EStepGate::EveryFrame || row.step == EStepGate::UnlessDelayed)
            game.FrameStep(input, dt);
        if (SetsHint(true, !m_Delay.IsOpen()))
            SetHintButtonLast(game.FrameSolved());
        return;
    }
    if (game.FrameHeld()) [[unlikely]]
    {
        ForgetButton(held);
        return;
    }
    if (row.field == EFieldStep::EveryFrame || row.field == EFieldStep::UnlessFrozen)
        game.FrameField(dt);
    if (!m_Delay.IsOpen()) [[unlikely]]
    {
        m_Delay.Advance(dt);
        if (!m_Delay.IsOpen())
        {
            ForgetButton(held);
            if (row.step == EStepGate::UnlessFrozen || row.step == EStepGate::EveryFrame)
                game.FrameStep(input, dt);
            if (SetsHint(false, true))
                SetHintButtonLast(game.FrameSolved());
            return;
        }
        // The delay ends on this frame: a press from before it is held over, so that neither
        // its release now nor a later one is a click.
        m_Edge.HoldOver();
        m_ReleaseEdge.HoldOver();
    }
    if (row.field == EFieldStep::WhenOpen)
        game.FrameField(dt);

    input.open = true;
    input.held = held;
    input.click = m_Freeze.Click(m_Edge, held, pressed);
    // A row whose click is the release reads it once: both edges see the same button.
    input.release = row.edge == EClickEdge::Release ? input.click : m_Freeze.Click(m_ReleaseEdge, held, pressed);
    game.FrameAim(input);
    game.FrameStep(input, dt);
    if (SetsHint(false, false))
        SetHintButtonLast(game.FrameSolved());
}
