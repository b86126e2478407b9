/*
 * Runs a puzzle in which held handles push a slider sideways and a go button tests it against the
 * gate of its row. Step is the state machine: a press leads from idle to turning or signalling,
 * and both fall back to idle or end in kWon, which sets the solved flag on the following step.
 * PressGo walks the route in the slider's Points with m_StepIndex, and the slider's y must match
 * that index, because handles are matched to the slider by y. m_Held names the handle or the go
 * button in use, depending on the state.
 */
#include "games/mini/paths/CMoveWind.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <cstdio>

namespace
{
// The press takes a handle or the go button, the release lets a handle go, more than 500 ms after
// the load and once for the game's life; under a dialog only the hint button is set. The pick is
// the topmost numbered element, shown or not, its turn undone.
constexpr TMiniGameRow kMoveWindRow = {
    .name = "CMoveWind",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CMoveWind::CMoveWind() : CTemplateMiniGame(kMoveWindRow) {}

bool CMoveWind::LoadDescription(const char* path)
{
    // The base class loads the elements first, since the checks and the slider lookup below read
    // them.
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, IsDescriptionLoaded());
    TurnToFirstAngles(*this);
    // Kept as an index and resolved through ElementAt at each use; the other methods test the
    // result for null, so a description without a slider still runs.
    m_Slider = IndexOf(FindElementByMutex(kSliderMutex));
    check.RequireRole(kSliderMutex, kSliderMutex, "mutex 300 (the slider)");
    check.RequireRole(kGoMutex, kGoMutex, "mutex 1000 (the go button)");
    // The handle bounds are exclusive, so adding and subtracting 1 gives the inclusive range 1 to
    // 99 that the message names.
    check.RequireRole(kHandleAbove + 1, kHandleBelow - 1, "mutex 1 to 99 (turn handles)");
    if (const TSpriteStates* slider = ElementAt(m_Slider))
    {
        check.RequireLength(slider->Points.size(), 1, "Points (the slider's route)");
        // Each value is passed as its own fallback and the result is dropped, so these two calls
        // check the slider's numbers without changing them.
        check.PositiveOr(slider->speed, slider->speed, "speed (the slider's)");
        check.PositiveOr(slider->min_length, slider->min_length, "min_length (the slider's reach of a gate)");
    }
    m_Held = -1;
    m_HandleEffect.Free();
    m_StepIndex = 0;
    m_State = kIdle;
    return loaded;
}

void CMoveWind::ResetPlay()
{
    // The slider's position and m_StepIndex have to go back together: PressGo picks the gate by
    // index, while Step compares the slider's y with the handle's.
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kLookIdle);
        e.position = e.startPosition;
    }
    m_HandleEffect.Free();
    m_StepIndex = 0;
    m_Held = -1;
    m_State = kIdle;
}

bool CMoveWind::HandlesInPlace()
{
    // The comparison is exact, with no tolerance, and one handle out of place is enough to fail.
    // With no handles the answer is true, but Step asks only when a held handle is let go.
    for (const TSpriteStates& e : Elements())
        if (IsHandle(e) && !(e.position == e.need_position))
            return false;
    return true;
}

// Starts the signal flash on every press, then tries to advance the slider by one route entry. The
// early returns leave kSignalling set, so a miss still flashes and then returns to idle. The
// caller passes the index of an existing element, as it is dereferenced unchecked.
void CMoveWind::PressGo(int button)
{
    TSpriteStates& go = *ElementAt(button);
    SetElementState(&go, kLookPressed);
    PlayNamedSound(go.press_sound);
    // The button is stored as the held element so that the end of the flash in Step can set its
    // look back to idle.
    m_Held = button;
    m_SignalTimer = kSignalSeconds;
    m_State = kSignalling;
    for (TSpriteStates& e : Elements())
        if (IsSignal(e))
            SetElementState(&e, kLookPressed);
    TSpriteStates* slider = ElementAt(m_Slider);
    if (!slider || m_StepIndex < 0 || static_cast<size_t>(m_StepIndex) >= slider->Points.size())
        return;
    // The gate's number is stored as a float coordinate, so it is converted to int before the
    // lookup.
    TSpriteStates* gate = FindElementByMutex(SaturateCast<int>(slider->Points[static_cast<size_t>(m_StepIndex)].y));
    // The reach is strict: with min_length 20 and the gate at x 300, a slider at 310 passes and
    // one at 320 misses. Negating the "less than" also makes a NaN distance a miss.
    if (!gate || !(std::fabs(slider->position.x - gate->position.x) < slider->min_length))
        return;
    SetElementState(gate, kLookPressed);
    // With Points (100,401), (180,402), (260,0), the first success opens gate 401 and drops the
    // slider to y 180. The second opens 402, drops it to 260, reads y 0 and wins.
    ++m_StepIndex;
    // A route whose last entry has a nonzero y runs out here without a win. The index then equals
    // the size, and later presses stop at the range test above.
    if (static_cast<size_t>(m_StepIndex) >= slider->Points.size())
        return;
    const engVector next = slider->Points[static_cast<size_t>(m_StepIndex)];
    slider->position.y = next.x;
    // kWon replaces kSignalling, so the flash timer no longer runs and the signals and the button
    // keep their pressed look.
    if (next.y == 0.0f)
        m_State = kWon;
}

void CMoveWind::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    TSpriteStates* slider = ElementAt(m_Slider);
    // Stays 0 unless a handle is held during this step; the slider code after the switch depends
    // on that.
    float turn = 0.0f;
    switch (m_State)
    {
    case kIdle:
        if (!under || !input.click)
            break;
        if (IsHandle(*under))
        {
            SetElementState(under, kLookPressed);
            PlayNamedSound(under->press_sound);
            // An exact float comparison: after a drop the slider's y is a Points x value, so that
            // value must equal the handle's y to the last bit. A handle in another row gets the
            // look and the sound but is not held.
            if (slider && slider->position.y == under->position.y)
            {
                m_Held = input.underIndex;
                m_State = kTurning;
                if (m_HandleEffect.Make(under->particle_fx))
                {
                    engVector at;
                    under->GetAbsolutePosition(at);
                    m_HandleEffect.StartAt(at + m_Puzzle.field_data.position + under->particle_fx_delta);
                }
            }
            else
                m_Held = -1;
        }
        else if (under->mutex == kGoMutex)
            PressGo(input.underIndex);
        break;
    case kTurning:
        if (TSpriteStates* handle = ElementAt(m_Held))
        {
            // With dt 0.02 and a handle speed of 2 the turn is 0.04 radians; a slider speed of 500
            // makes that 20 units to the right. A negative product moves it left. The turn is
            // taken before the release test, so the releasing frame still counts.
            turn = dt * handle->speed;
            handle->angle += turn;
            // A release that went to a dialog leaves the button up without an edge: let go too.
            if (input.release || !input.held)
            {
                SetElementState(handle, kLookIdle);
                m_State = HandlesInPlace() ? kWon : kIdle;
                m_Held = -1;
                m_HandleEffect.Free();
            }
        }
        else
            m_State = kIdle;
        break;
    case kSignalling:
        m_SignalTimer -= dt;
        if (m_SignalTimer < 0.0f)
        {
            for (TSpriteStates& e : Elements())
                if (IsSignal(e))
                    SetElementState(&e, kLookIdle);
            SetElementState(ElementAt(m_Held), kLookIdle);
            m_State = kIdle;
            m_Held = -1;
        }
        break;
    case kWon:
        // The guard makes the winning sound play once, although the state stays kWon and this case
        // runs on each later step.
        if (!m_Won)
        {
            m_Won = true;
            PlayNamedSound(m_Words.sound_win);
        }
        break;
    default:
        break;
    }
    if (slider && turn != 0.0f)
    {
        slider->position.x += turn * slider->speed;
        PlayNamedSoundUnlessPlaying(slider->move_sound);
        // The handle goes on turning when the slider has reached an end. The lower limit is
        // applied last, so it decides if the two limits are crossed.
        if (slider->position.x > slider->max_height)
            slider->position.x = slider->max_height;
        if (slider->position.x < slider->min_height)
            slider->position.x = slider->min_height;
    }
    m_HandleEffect.Advance(dt);
}

void CMoveWind::DrawElement(int index)
{
    DrawChosenLook(index);
    // Drawn straight after the held element, so the effect lies over it. While the go button is
    // held there is nothing to draw, because the release of a handle frees the effect.
    if (index == m_Held)
        m_HandleEffect.Draw(m_Alpha);
}

// "wind": "state=S busy=B open=O slider=INDEX step=K x=X y=Y low=L high=H reach=R route=Y:M+Y:M count=N"
// and per element "eK=INDEX,ID,MUTEX,X,Y,FX,FY,SPEED" (X, Y a design point where a click reaches
// it, -1 for none; FX, FY its place in field units).
std::string CMoveWind::ReportForTests(const std::string& question)
{
    if (question != "wind")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    const TSpriteStates* slider = ElementAt(m_Slider);
    std::string out = "state=" + std::to_string(m_State) + " busy=" + (m_State == kIdle ? "0" : "1") +
                      " open=" + (IsTakingInput() ? "1" : "0") +
                      " slider=" + std::to_string(m_Slider) + " step=" + std::to_string(m_StepIndex);
    if (slider)
        out += " x=" + ReportNumber(slider->position.x) + " y=" + ReportNumber(slider->position.y) +
               " low=" + ReportNumber(slider->min_height) + " high=" + ReportNumber(slider->max_height) +
               " reach=" + ReportNumber(slider->min_length) + " rate=" + ReportNumber(slider->speed) +
               " route=" + ReportPoints(slider->Points);
    out += " count=" + std::to_string(Elements().size());
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // The pair -1,-1 is what gets reported when no opaque point is found for the element.
        engVector click(-1.0f, -1.0f);
        ReportOpaqueGridPoint(HitSprite(e), origin + e.position, &click);
        char entry[200];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%s,%s,%s,%s,%s", static_cast<int>(i), static_cast<int>(i), e.id,
                      e.mutex, ReportNumber(click.x).c_str(), ReportNumber(click.y).c_str(),
                      ReportNumber(e.position.x).c_str(), ReportNumber(e.position.y).c_str(),
                      ReportNumber(e.speed).c_str());
        out += entry;
    }
    return out;
}

DEFINE_GAME_CREATOR(CMoveWind)
