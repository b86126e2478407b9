/*
 * Runs a board of spinning wheels as a small state machine kept in m_Phase. Step takes a click
 * while idle: the button goes to StartRun, a chip to ChooseChip. Run carries a run on until it
 * ends in kWon or in the timed effects that EndEffects closes; a chosen pair of chips goes through
 * Glide and back to idle. m_Spin, m_Effects and m_Targets run parallel to Elements() by index, so
 * LoadDescription has to size them before a step or a click uses them.
 */
#include "games/mini/rotation/CRotationAround4.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace
{
namespace spin_wheels
{
// Every element is picked with its turn undone, scenery too; the numbered ones light; input
// opens more than 500 ms after the load; the hint button is set every frame. The wheels' effects
// are drawn in their turns.
constexpr TMiniGameRow kRow = {
    .name = "CRotationAround4",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

std::string Milli(float v)
{
    return std::to_string(SaturateCast<long>(std::round(v * 1000.0f)));
}
} // namespace spin_wheels
} // namespace

CRotationAround4::CRotationAround4() : CTemplateMiniGame(spin_wheels::kRow) {}

bool CRotationAround4::LoadDescription(const char* path)
{
    // The base load comes first because the checks, the arrays and the wheel list below are all
    // built from Elements(). Its result is returned as it is; the corrections made here do not
    // alter it.
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 99, "wheels");
    check.RequireRole(101, 199, "chips");
    for (TSpriteStates& e : Elements())
        if (IsChip(e) && !(e.speed > 0.0f))
            // A glide at 0 or less would never end: by its size, 0 at once.
            e.speed = check.PositiveOr(e.speed, std::isfinite(e.speed) && e.speed < 0.0f ? -e.speed : 0.0f, "speed of a chip");
    m_SaidStill = false;
    ClearBoard();
    m_Spin.assign(Elements().size(), 0.0f);
    std::vector<int> wheels;
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsWheel(Elements()[i]))
            wheels.push_back(static_cast<int>(i));
    HookOnlyElements(wheels);
    return loaded;
}

void CRotationAround4::ClearBoard()
{
    m_Phase = kIdle;
    m_First = m_Second = -1;
    m_EffectTimer = 0.0f;
    // Emptied before the resize so that each slot gets a fresh emitter; resize alone would keep
    // the running ones when the count is the same.
    m_Effects.clear();
    m_Effects.resize(Elements().size());
    m_Targets.assign(Elements().size(), engVector{});
}

void CRotationAround4::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kNormal);
        // first_angle is in degrees and angle in radians: 90 becomes about 1.571. An element with
        // mutex 0 keeps the angle that the base reset left it.
        if (e.mutex != 0)
            e.angle = static_cast<float>(e.first_angle) * kPi / 180.0f;
    }
    ClearBoard();
    m_Spin.assign(Elements().size(), 0.0f);
}

int CRotationAround4::PickByGame(const engVector& point)
{
    TElementFilter any;
    any.scenery = true;
    return FindElementAtRotated(point, any);
}

bool CRotationAround4::CheckAngles() const
{
    // Angles are not wrapped, so a wheel at 6.2 is 6.2 away from 0 and fails, although a full turn
    // is about 6.283. The negated comparison makes a NaN angle fail as well.
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsWheel(e) && !(std::fabs(e.angle) <= 0.1f))
            return false;
    return true;
}

void CRotationAround4::Deselect(int& selection)
{
    if (TSpriteStates* e = ElementAt(selection))
        SetElementState(e, kNormal);
    selection = -1;
}

void CRotationAround4::StartRun(TSpriteStates& button, int index)
{
    SetElementState(&button, kChosen);
    PlayNamedSound(button.press_sound);
    // Both chip selections are dropped before the button's index goes into m_First; otherwise a
    // chip picked alone would keep its chosen look. With the button's index there, Run and Step
    // can put its look back through Deselect(m_First).
    Deselect(m_First);
    Deselect(m_Second);
    m_First = index;
    m_Phase = kRun;
    std::vector<TSpriteStates>& elements = Elements();
    bool anySpin = false;
    for (size_t w = 0; w < elements.size(); ++w)
    {
        if (!IsWheel(elements[w]))
            continue;
        // The match is exact float equality, which still holds after a swap because Glide ends by
        // writing the stored targets. The first matching chip in element order counts: a wheel
        // speed of 1.5 with a chip's 0.5 spins at 2 radians a second, a full turn in about 3.14
        // seconds.
        for (const TSpriteStates& chip : elements)
            if (IsChip(chip) && chip.position == elements[w].position)
            {
                m_Spin[w] = elements[w].speed + chip.min_length;
                break;
            }
        // A wheel spins forward: a speed below 0 by its size; one that is no number not at all.
        if (!std::isfinite(m_Spin[w]))
            m_Spin[w] = 0.0f;
        m_Spin[w] = std::fabs(m_Spin[w]);
        anySpin = anySpin || m_Spin[w] > 0.0f;
    }
    if (!anySpin)
    {
        // Nothing turns: the run would never end.
        if (!m_SaidStill)
            GameLog("every wheel's spin speed is 0: the run ends at once");
        m_SaidStill = true;
        // With no spin anywhere Run cannot take its early return, so the run is over within this
        // click.
        Run(0.0f);
    }
}

void CRotationAround4::ChooseChip(TSpriteStates& chip, int index)
{
    SetElementState(&chip, kChosen);
    PlayNamedSound(chip.press_sound);
    if (m_First < 0)
        m_First = index;
    else if (m_Second < 0)
        m_Second = index;
    if (m_First < 0 || m_Second < 0)
        return;
    if (m_First == m_Second)
    {
        Deselect(m_First);
        m_Second = -1;
        return;
    }
    const size_t a = static_cast<size_t>(m_First);
    const size_t b = static_cast<size_t>(m_Second);
    // Each chip aims at the other's present place: with chips at (100, 50) and (300, 50) the first
    // gets (300, 50). The targets are copies because both positions change during the glide.
    m_Targets[a] = Elements()[b].position;
    m_Targets[b] = Elements()[a].position;
    m_Phase = kSwap;
}

void CRotationAround4::Run(float dt)
{
    std::vector<TSpriteStates>& elements = Elements();
    bool turned = false;
    bool anySpin = false;
    for (size_t w = 0; w < elements.size(); ++w)
    {
        TSpriteStates& wheel = elements[w];
        if (!IsWheel(wheel))
            continue;
        anySpin = anySpin || m_Spin[w] > 0.0f;
        wheel.angle += m_Spin[w] * dt;
        // The overshoot is dropped, not carried over: 6.25 + 0.1 = 6.35 is past 6.283 and becomes
        // exactly 0. That exact 0 is what the choice of effect below tests for.
        if (wheel.angle > kTwoPi)
        {
            wheel.angle = 0.0f;
            turned = true;
        }
        PlayNamedSoundUnlessPlaying(wheel.move_sound);
    }
    // The first wheel round ends the run for all of them. The win check then passes only if the
    // others came round in this same step or stand within 0.1 of 0; if none came round, the run
    // goes on while something spins.
    if (turned)
    {
        Deselect(m_First);
        if (CheckAngles())
        {
            m_Phase = kWon;
            return;
        }
    }
    else if (anySpin)
        return;
    // A failed run (or one in which nothing turns): each wheel's effect by whether it turned round.
    const engVector origin = m_Puzzle.field_data.position;
    for (size_t w = 0; w < elements.size(); ++w)
    {
        TSpriteStates& wheel = elements[w];
        if (!IsWheel(wheel))
            continue;
        // The equality is exact: it holds for a wheel set to 0 above and also for one that never
        // left 0.
        m_Effects[w].Make(wheel.angle == 0.0f ? wheel.particle_fx : wheel.particle_fx_highlight);
        m_Effects[w].StartAt(origin + wheel.position);
        PlayNamedSound(wheel.user_sound1);
    }
    Deselect(m_First);
    m_EffectTimer = m_Words.particle_effect_time;
    m_Phase = kEffects;
}

void CRotationAround4::Glide(float dt, bool finishing)
{
    TSpriteStates* a = ElementAt(m_First);
    TSpriteStates* b = ElementAt(m_Second);
    if (!a || !b)
    {
        m_Phase = kIdle;
        return;
    }
    bool moving = false;
    for (int index : {m_First, m_Second})
    {
        TSpriteStates& chip = Elements()[static_cast<size_t>(index)];
        PlayNamedSoundUnlessPlaying(chip.move_sound);
        // A speed of 0 (as loaded) and a save's finish glide at once.
        if (!finishing && chip.speed > 0.0f && MovePointToward(chip.position, m_Targets[static_cast<size_t>(index)], chip.speed, dt))
            moving = true;
    }
    if (moving)
        return;
    // The exact targets are written over whatever the glide reached. StartRun finds a wheel's chip
    // by equal positions, so a remainder of a fraction of a pixel would part the chip from its
    // wheel.
    a->position = m_Targets[static_cast<size_t>(m_First)];
    b->position = m_Targets[static_cast<size_t>(m_Second)];
    Deselect(m_First);
    Deselect(m_Second);
    m_Phase = kIdle;
}

// Also called for a run that a save interrupts. The wheels go to 0, not to their first_angle, and
// m_Spin stays as it was for wheels that find no chip in the next run.
void CRotationAround4::EndEffects()
{
    m_Phase = kIdle;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t w = 0; w < elements.size(); ++w)
        if (IsWheel(elements[w]))
        {
            m_Effects[w].Free();
            elements[w].angle = 0.0f;
        }
}

void CRotationAround4::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kIdle:
        if (input.under && input.click)
        {
            if (input.under->mutex == kButton)
                StartRun(*input.under, input.underIndex);
            else if (IsChip(*input.under))
                ChooseChip(*input.under, input.underIndex);
        }
        break;
    case kRun:
        if (input.finishing)
        {
            // A save calls the run off: the wheels at 0 again.
            Deselect(m_First);
            EndEffects();
            break;
        }
        Run(dt);
        break;
    case kSwap:
        Glide(dt, input.finishing);
        break;
    case kEffects:
        // When finishing, the timer loses itself plus 1 and lands near -1, so the test below
        // closes the effects in this same call: 2.5 - 3.5 = -1.
        m_EffectTimer -= input.finishing ? m_EffectTimer + 1.0f : dt;
        for (TOwnedEmitter& effect : m_Effects)
            effect.Advance(dt);
        if (!(m_EffectTimer >= 0.0f))
            EndEffects();
        break;
    case kWon:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CRotationAround4::DrawElement(int index)
{
    DrawChosenLook(index);
    if (static_cast<size_t>(index) < m_Effects.size())
        m_Effects[static_cast<size_t>(index)].Draw(m_Alpha);
}

void CRotationAround4::KeepState(TStateKeeper& keep)
{
    // The same calls serve writing and restoring, so their order and number fix the layout of a
    // save; the constant 0 fills the place after the angle. The phase is not kept.
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        run.Point(e.position, "position");
        run.Float(e.angle, "angle");
        run.Constant(0.0);
    });
}

void CRotationAround4::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto place = [this](const TSpriteStates& e) {
        const engVector at = m_Puzzle.field_data.position + e.position;
        return spin_wheels::Milli(at.x) + "," + spin_wheels::Milli(at.y);
    };
    const auto wheel = [place](int index, const TSpriteStates& e) {
        return std::to_string(index) + "," + place(e) + "," + spin_wheels::Milli(e.speed) + "," + spin_wheels::Milli(e.angle);
    };
    const auto chip = [place](int index, const TSpriteStates& e) {
        return std::to_string(index) + "," + place(e) + "," + spin_wheels::Milli(e.min_length);
    };
    // The button is given in whole pixels, unlike the thousandths in the rows; -1,-1 stands for a
    // board without one.
    const auto button = [this] {
        const TSpriteStates* b = FindElementByMutex(kButton);
        if (!b)
            return std::string("-1,-1");
        const engVector at = m_Puzzle.field_data.position + b->position;
        return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
    };
    sheet.Answer("spinwheels")
        .Kind("spinwheels")
        .Int("phase", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Int("first", m_First)
        .Int("second", m_Second)
        .Text("button", button)
        .Rows("w", [](const TSpriteStates& e) { return IsWheel(e); }, {Of(wheel)}, "wheels")
        .Rows("c", [](const TSpriteStates& e) { return IsChip(e); }, {Of(chip)}, "chips");
}

DEFINE_GAME_CREATOR(CRotationAround4)
