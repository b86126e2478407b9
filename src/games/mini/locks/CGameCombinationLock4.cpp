/*
 * Two actions share one pause: turning a wheel and pulling the lever both end in kPause, and
 * m_Active decides there whether the game just waits again or EndTrial judges the wheels. A trial
 * runs from StartTrial through SlideBolt to EndTrial, and on success through kOpening to the
 * solved flag. Each wheel's value is kept in its paint while its sprite slots are only a picture
 * of it, rebuilt by SetWheelValue after a turn, a trial or a restore. m_Effects runs parallel to
 * the elements by index and advances in every phase.
 */
#include "games/mini/locks/CGameCombinationLock4.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr int kWheelLockIdle = 1;
constexpr int kWheelLockPressed = 3;
constexpr size_t kWheelSlots = 4;

// Wheels and the lever take the release once more than 700 ms have passed; the hint button is
// set under both gates.
constexpr TMiniGameRow kCombinationLock4Row = {
    .name = "CGameCombinationLock4",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightShown,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};
} // namespace

CGameCombinationLock4::CGameCombinationLock4() : CTemplateMiniGame(kCombinationLock4Row) {}

int CGameCombinationLock4::ValuesOf(const TSpriteStates& wheel)
{
    // Whole triples only: 11 looks make 3 values, and the last 2 looks belong to none.
    return static_cast<int>(wheel.statesPressSprites.size() / 3);
}

// The inner max keeps the upper bound at 0 or more, because std::clamp needs a lower bound no
// greater than the upper one.
int CGameCombinationLock4::StartValueOf(const TSpriteStates& e) const
{
    // A wheel's value stays among its values (0 for a wheel that has none).
    return IsWheel(e) ? std::clamp(e.first_state, 0, std::max(ValuesOf(e) - 1, 0)) : e.first_state;
}

void CGameCombinationLock4::SetWheelValue(TSpriteStates& wheel, int value)
{
    wheel.statesSprites.resize(kWheelSlots, nullptr);
    // Value 2 reads looks 6, 7 and 8 into slots 1, 2 and 3.
    const long first = static_cast<long>(value) * 3;
    for (long i = 0; i < 3; ++i)
    {
        const long look = first + i;
        if (look < 0 || look >= static_cast<long>(wheel.statesPressSprites.size()))
            break;
        wheel.statesSprites[static_cast<size_t>(i + 1)] = wheel.statesPressSprites[static_cast<size_t>(look)];
    }
    // Slot 0 repeats slot 1 and must be copied after the loop has filled it.
    wheel.statesSprites[0] = wheel.statesSprites[1];
    // The value is stored even when looks were missing, so IsOpen judges the number and not the
    // picture.
    wheel.paint = value;
}

bool CGameCombinationLock4::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkParentsByMutex(*this);
    m_Effects.clear();
    // One emitter per element, at the same index; DrawElement finds an element's effect by that
    // index.
    m_Effects.resize(Elements().size());
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (IsWheel(e))
        {
            if (loaded && (ValuesOf(e) == 0 || e.first_state != StartValueOf(e)))
                GameLog("wheel %d starts at value %d (first_state) of its %d (States_Press in threes); it starts at %d",
                        e.id, e.first_state, ValuesOf(e), StartValueOf(e));
            SetWheelValue(e, StartValueOf(e));
        }
        if (m_Effects[static_cast<size_t>(i)].Make(e.particle_fx))
            m_Effects[static_cast<size_t>(i)].Start();
    }
    m_Movies.Take(Elements(), GetGameNumber());
    m_Opening.Make(m_Words.back_fx);
    m_Phase = kWaiting;
    m_Active = -1;
    if (!loaded)
        return loaded;
    TLoadCheck check(*this);
    check.RequireRole(1, 99, "wheels");
    check.RequireRole(kLeverMutex, kLeverMutex, "lever");
    // The count must be above 0 before the bolt is looked up and dereferenced below.
    if (check.RequireRole(kBoltMutex, kBoltMutex, "bolt") > 0)
    {
        // A bolt at no speed would never arrive, and the trial never end.
        TSpriteStates& bolt = *FindElementByMutex(kBoltMutex);
        bolt.speed = check.PositiveOr(bolt.speed, 1.0f, "bolt speed");
    }
    m_Lamps.CheckNamed(*this, IsWheel, "sequence");
    return loaded;
}

void CGameCombinationLock4::ShowLeverExtras(bool shown)
{
    const TSpriteStates* lever = FindElementByMutex(kLeverMutex);
    if (!lever)
        return;
    for (int mutex : lever->vector_int)
        if (TSpriteStates* extra = FindElementByMutex(mutex))
            extra->visible = shown;
}

void CGameCombinationLock4::ResetPlay()
{
    // The flag is carried across RestoreStartLayout, so a reset cannot take back a win.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Movies.Release();
    m_Phase = kWaiting;
    m_Active = -1;
}

bool CGameCombinationLock4::IsOpen()
{
    // Elements that are no wheels pass the test, so without wheels the first trial opens the lock.
    return std::all_of(Elements().begin(), Elements().end(),
                       [](const TSpriteStates& e) { return !IsWheel(e) || e.paint == e.need_state; });
}

void CGameCombinationLock4::TurnWheel(TSpriteStates& wheel)
{
    // The pause is set up before the check for values, so a wheel without any still gets its idle
    // look back when the pause ends.
    m_Phase = kPause;
    m_PauseTimer = kWheelPause;
    m_Active = IndexOf(&wheel);
    const int values = ValuesOf(wheel);
    // A wheel without values has nothing to turn to.
    if (values == 0)
        return;
    // With 4 values, turning back from 0 gives -1 and wraps to 3; turning on from 3 gives 4 and
    // wraps to 0.
    int value = wheel.accept_good_state ? wheel.paint - 1 : wheel.paint + 1;
    if (value < 0)
        value = values - 1;
    if (value >= values)
        value = 0;
    SetWheelValue(wheel, value);
}

void CGameCombinationLock4::StartTrial(TSpriteStates& lever)
{
    m_Phase = kBoltSliding;
    // Remembering the lever here is what makes the later pause end in EndTrial.
    m_Active = IndexOf(&lever);
    ShowLeverExtras(true);
    for (TSpriteStates& e : Elements())
    {
        if (!IsWheel(e))
            continue;
        e.position = e.need_position;
        // A wheel with no finished look for its value still moves but keeps its normal looks.
        if (e.paint >= 0 && static_cast<size_t>(e.paint) < e.statesFinishedSprites.size())
        {
            e.statesSprites.resize(kWheelSlots, nullptr);
            // Slots 1 to 3 all get the one finished look, so the wheel looks the same in any of
            // those states. EndTrial brings the usual looks back.
            std::fill(e.statesSprites.begin() + 1, e.statesSprites.end(), e.statesFinishedSprites[static_cast<size_t>(e.paint)]);
            SetElementState(&e, kWheelLockIdle);
        }
    }
    SetElementState(FindElementByMutex(kBoltMutex), kWheelLockPressed);
}

void CGameCombinationLock4::SlideBolt(float dt)
{
    TSpriteStates* bolt = FindElementByMutex(kBoltMutex);
    if (!bolt)
    {
        m_Phase = kWaiting;
        return;
    }
    // Called on every update of the slide; the sound starts again only when it is no longer
    // playing.
    PlayNamedSoundUnlessPlaying(bolt->move_sound);
    // True means the bolt is still on its way, so the lamps and the pause wait for its arrival.
    if (MovePointToward(bolt->position, bolt->need_position, bolt->speed, dt))
        return;
    m_PauseTimer = m_Words.pause_time;
    m_Phase = kPause;
    // Lamps are lit one by one for the wheels that are right, even when the trial as a whole
    // fails.
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (const TSpriteStates& e = *ElementAt(i); IsWheel(e) && e.paint == e.need_state)
            m_Lamps.Light(*this, i);
}

void CGameCombinationLock4::EndTrial(TSpriteStates&)
{
    if (TSpriteStates* bolt = FindElementByMutex(kBoltMutex))
    {
        bolt->position = bolt->startPosition;
        SetElementState(bolt, kWheelLockIdle);
    }
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (!IsWheel(e))
            continue;
        e.position = e.startPosition;
        // The paint still holds the value, so setting it again replaces the finished look with the
        // wheel's own three looks.
        SetWheelValue(e, e.paint);
        m_Lamps.PutOut(*this, i);
    }
    ShowLeverExtras(false);
    // Judged after the wheels are back in place, though the result rests on their values alone,
    // which the trial does not change.
    m_Phase = IsOpen() ? kOpening : kWaiting;
    // The opening effect plays out before the lock counts as open.
    if (m_Phase == kOpening)
        m_Opening.Start(m_Words.back_fx_pos + m_Puzzle.field_data.position);
}

void CGameCombinationLock4::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kWaiting:
        // The range takes in wheels, ornaments and the lever but leaves out the bolt at 1000. An
        // ornament changes its look and plays its sound while the phase stays at waiting.
        if (TSpriteStates* e = input.under; e && input.click && e->mutex >= 1 && e->mutex <= kLeverMutex)
        {
            SetElementState(e, kWheelLockPressed);
            PlayNamedSound(e->press_sound);
            if (IsWheel(*e))
                TurnWheel(*e);
            else if (e->mutex == kLeverMutex)
                StartTrial(*e);
        }
        break;
    case kBoltSliding:
        SlideBolt(dt);
        break;
    case kPause:
        // The timer holds kWheelPause after a turn and "pause_time" after a trial.
        m_PauseTimer -= dt;
        if (m_PauseTimer < 0.0f)
        {
            TSpriteStates* active = ElementAt(m_Active);
            // EndTrial picks the next phase itself, possibly kOpening, so the phase is set here
            // only for a wheel.
            if (active && active->mutex == kLeverMutex)
                EndTrial(*active);
            else
                m_Phase = kWaiting;
            SetElementState(active, kWheelLockIdle);
            m_Active = -1;
        }
        break;
    case kOpening:
        m_Opening.Advance(dt);
        // The phase stays at kOpening afterwards, so no further press is taken until a reset or a
        // new load.
        if (m_Opening.HasEnded())
            m_Solved = true;
        break;
    default:
        break;
    }
    for (TOwnedEmitter& effect : m_Effects)
        effect.Advance(dt);
}

void CGameCombinationLock4::KeepState(TStateKeeper& keep)
{
    // A wheel of 4 values is kept within 0 to 3, one without values at 0, and other elements may
    // hold any int.
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        const bool wheel = IsWheel(e);
        item.Int(e.paint, wheel ? 0 : INT_MIN, wheel ? std::max(ValuesOf(e) - 1, 0) : INT_MAX, "value");
    });
    // Only the number is kept, so after reading, the sprite slots are rebuilt from it.
    if (keep.Reading())
        for (TSpriteStates& e : Elements())
            if (IsWheel(e))
                SetWheelValue(e, e.paint);
}

void CGameCombinationLock4::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    engVector at;
    e->GetAbsolutePosition(at);
    const engVector place = m_Puzzle.field_data.position + at;
    if (static_cast<size_t>(index) < m_Effects.size())
    {
        TOwnedEmitter& effect = m_Effects[static_cast<size_t>(index)];
        // Placed anew on each draw, because a trial moves the wheels and the effect has to follow.
        effect.Place(place + e->particle_fx_delta);
        effect.Draw(m_Alpha);
    }
    // Drawn last, so the element's movie lies over both its look and its effect.
    m_Movies.Draw(static_cast<size_t>(index), place, m_Alpha);
}

void CGameCombinationLock4::DrawExtras()
{
    if (m_Phase != kOpening)
        return;
    // The place is worked out again on each draw, so the effect follows the field if its position
    // changes.
    m_Opening.MoveTo(m_Words.back_fx_pos + m_Puzzle.field_data.position);
    m_Opening.Draw(m_Alpha);
}

void CGameCombinationLock4::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto values = [](int, const TSpriteStates& e) { return std::to_string(ValuesOf(e)); };
    // A wheel counts as right by the same comparison that IsOpen uses.
    sheet.Pieces("wheellock", [this] { return m_Phase != kWaiting; },
                 [](const TSpriteStates& e) { return IsWheel(e) && e.paint == e.need_state; });
    sheet.Answer("steps")
        .Kind("wheellock")
        .Ready()
        .Int("phase", m_Phase)
        .Joined("wheels", IsWheel,
                {Index(), Field(&TSpriteStates::paint), Field(&TSpriteStates::need_state), Of(values),
                 Field(&TSpriteStates::accept_good_state), ClickMiddle()})
        .Text("lever", [this] {
            const int lever = IndexOf(FindElementByMutex(kLeverMutex));
            return lever < 0 ? std::string("-") : std::to_string(lever) + ':' + ReportClickPoint(*this, lever);
        });
}

DEFINE_GAME_CREATOR(CGameCombinationLock4)
