/*
 * Runs the shared bubble field as a shooter whose shot can be charged and then falls in a curve.
 * Step hands the frame to m_Field first and acts on the phase that was stepped: aiming gathers
 * charge, flight moves the shot here in fixed steps, settling puts the meter back. m_PowerLevel
 * therefore has to survive from the release until the settle, because the flight multiplies the
 * shot's speed by it. Without "type_no_demo" the field flies the shot itself, and neither charge
 * nor fall takes part.
 */
#include "games/mini/bubble/CBubbleGravitation.h"

#include "data/TSpriteStates.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/bubble/BubbleShooterReport.h"
#include "shell/CSoundManager.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

namespace
{
// A shot is fired on the button's release, once 300 ms of game time have passed since the last
// load or Reset; the game has no field step and nothing of it runs under a dialog or the delay,
// the hint button included; an empty list is written, never read.
constexpr TMiniGameRow kBubbleGravitationRow = {
    .name = "CBubbleGravitation",
    .field = EFieldStep::Never,
    .delay = {EStartDelay::FewerThan, CBubbleGravitation::kOpeningPauseMs},
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Release,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

TBubbleRules GravitationRules()
{
    TBubbleRules rules;
    rules.skipEmptyMovieNames = true;
    rules.padsStopShot = true;
    rules.aimOffset = engVector(4.0f, 2.0f);
    return rules;
}
} // namespace

// The field gets this game while it is still being constructed; its constructor merely stores the
// reference and copies the rules.
CBubbleGravitation::CBubbleGravitation() : CTemplateMiniGame(kBubbleGravitationRow), m_Field(*this, GravitationRules()) {}

bool CBubbleGravitation::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Field.AfterLoad();
    Reset();
    m_Field.SetPhase(CBubbleField::kAim);
    if (m_Words.type_no_demo && !(m_Words.time_gun_spawn > 0.0f))
        GameLog("\"time_gun_spawn\" is %g; the charge rises a level each frame", static_cast<double>(m_Words.time_gun_spawn));
    return loaded;
}

void CBubbleGravitation::ResetPlay()
{
    m_Field.Reset();
    // Runs after the field's reset and decides the occupancy of the slots anew: with
    // "height_segment" 1299, slots up to id 1299 are filled and 1300 onward are empty.
    for (TSpriteStates& e : Elements())
        if (m_Field.IsSlot(e))
            e.visible = e.id <= m_Words.height_segment;
    m_FixedStep.Reset();
}

int CBubbleGravitation::HighestLevel()
{
    // Level k shows look k: the level stops where the meter shows its last look.
    const TSpriteStates* meter = GetElementById(kMeterId);
    // A meter with 5 looks gives level 4. The size becomes an int before 1 is taken off, so an
    // empty list gives -1 and then 0 rather than a huge unsigned number.
    return meter ? std::max(static_cast<int>(meter->statesSprites.size()) - 1, 0) : 0;
}

void CBubbleGravitation::ResetPowerMeter()
{
    if (TSpriteStates* meter = GetElementById(kMeterId); meter && meter->statesSprites.size() >= 2)
        SetElementState(meter, 1);
    m_PowerLevel = 1;
    m_ChargeTimer = 0.0f;
}

void CBubbleGravitation::ChargedFlightStep(float dt)
{
    TSpriteStates* shot = m_Field.Shot();
    if (!shot)
        return;
    // The step is flown whole, since shortening it would change the shape of the curve. Fly can
    // end the flight, and then the fall is left out.
    m_Field.Fly(dt * shot->speed * static_cast<float>(m_PowerLevel), true);
    if (m_Field.Phase() != CBubbleField::kFlight)
        return;
    // The fall speed is added to y once per step without another dt, so the curve depends on the
    // fixed step length. With "min_height" 60 and a step of 1/60 s the shot falls 1, 2, then 3
    // pixels.
    m_FallSpeed += dt * shot->min_height;
    m_Field.Fall(m_FallSpeed);
}

void CBubbleGravitation::Charge(float dt)
{
    m_ChargeTimer += dt;
    TSpriteStates* meter = GetElementById(kMeterId);
    // The timer runs on between levels, so the threshold grows with the level: at 0.5 s per level,
    // level 2 comes after 0.5 s and level 3 after 1.0 s. A call raises the level by one at most.
    if (meter && m_ChargeTimer > m_Words.time_gun_spawn * static_cast<float>(m_PowerLevel) && m_PowerLevel < HighestLevel())
    {
        ++m_PowerLevel;
        if (static_cast<size_t>(m_PowerLevel) < meter->statesSprites.size())
            SetElementState(meter, static_cast<unsigned>(m_PowerLevel));
    }
}

void CBubbleGravitation::Step(const TMiniInput& input, float dt)
{
    const bool charging = m_Words.type_no_demo;
    const TShooterFrame frame = m_Field.StepFrame(input.mouse, input.click, dt, charging);
    switch (frame.phase)
    {
    case CBubbleField::kAim:
        if (charging && input.held)
            Charge(dt);
        // A new shot starts without fall speed or leftover step time from the previous flight. A
        // release that fired nothing drops the charge instead.
        if (frame.fired)
        {
            m_FallSpeed = 0.0f;
            m_FixedStep.Reset();
        }
        else if (charging && input.click)
        {
            ResetPowerMeter();
        }
        break;
    case CBubbleField::kFlight:
        if (charging)
            m_FixedStep.Advance(dt, [this](float step) {
                // Steps past what the shot may travel before the next touch test are dropped.
                if (m_Field.Phase() == CBubbleField::kFlight && m_Field.MayStartStep())
                    ChargedFlightStep(step);
            });
        break;
    case CBubbleField::kSettle:
        if (frame.settled.landed || frame.settled.idle)
            ResetPowerMeter();
        break;
    case CBubbleField::kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CBubbleGravitation::DrawExtras()
{
    m_Field.DrawOverElements(GetDesignMousePos());
}

void CBubbleGravitation::DeclareReport(TReportSheet& sheet)
{
    DeclareBubbleField(sheet.Answer("bubbles"), *this, m_Field)
        .Ready()
        .Int("level", m_PowerLevel)
        .Int("fall", [this] { return m_Words.type_no_demo && m_Field.Shot() ? SaturateCast<long>(std::round(m_Field.Shot()->min_height)) : 0L; })
        .Int("levels", [this] { return m_Words.type_no_demo ? long{std::max(1, HighestLevel())} : 1L; })
        .Int("spawn", [this] { return m_Words.type_no_demo ? SaturateCast<long>(std::round(m_Words.time_gun_spawn * 1000.0f)) : 0L; });
}

DEFINE_GAME_CREATOR(CBubbleGravitation)
