/*
 * Turns rings by clicks and compares their angles, read in whole degrees, with their targets.
 * Loading keeps the step in two forms, radians for turning and whole degrees for reading, and both
 * a load and a reset put the rings at their start angles. Step takes the ring that PickByGame
 * finds, sets its look and adds the step; on a release CheckAngles judges the rings through
 * Reading. m_Hovered carries the lit ring from one step to the next and into the drawing.
 */
#include "games/mini/rotation/CSphere.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
// The degrees of a description, converted as the game's data are.
constexpr double kSphereDescriptionPi = 3.1415927;
constexpr unsigned kSphereRingIdle = 1;
constexpr unsigned kSphereRingLit = 2;

// A press turns the first ring under the pointer; every release reads the rings, so the step
// sets the solved flag. Open at once, never under a dialog; the hint button is not the game's.
constexpr TMiniGameRow kSphereRow = {
    .name = "CSphere",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .drawHidden = true,
    .kept = EKeptContainer::Floats,
};

// A "rotate" of 90 gives about 1.5708. A result that is not finite becomes 0, so no ring starts at
// NaN or infinity.
float SphereStartAngle(const TSpriteStates& ring)
{
    const double radians = static_cast<double>(ring.rotate) * kSphereDescriptionPi / 180.0;
    return std::isfinite(radians) ? static_cast<float>(radians) : 0.0f;
}
} // namespace

CSphere::CSphere() : CTemplateMiniGame(kSphereRow) {}

void CSphere::StartAngles()
{
    for (TSpriteStates& ring : Elements())
        ring.angle = SphereStartAngle(ring);
}

bool CSphere::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_TurnStep = 0.0f;
    m_StepDegrees = 0;
    m_Hovered = -1;
    if (!m_Words.points.empty())
    {
        const float degrees = m_Words.points.front().x;
        // The cut makes 45 degrees 0.785 instead of 0.7854. Anything below about 0.0573 degrees is
        // cut to 0 and counts as no step.
        const double step = std::trunc(static_cast<double>(degrees) * kSphereDescriptionPi / 180.0 * 1000.0) / 1000.0;
        if (step > 0.0 && std::isfinite(step))
        {
            m_TurnStep = static_cast<float>(step);
            m_StepDegrees = SaturateCast<int>(degrees);
        }
        else if (loaded)
            GameLog("the step of \"points\" %g degrees is no turn: the rings stay fixed", static_cast<double>(degrees));
    }
    else if (loaded)
        GameLog("no \"points\": the rings have no step and stay fixed");
    StartAngles();
    return loaded;
}

void CSphere::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    StartAngles();
    for (TSpriteStates& ring : Elements())
        if (ring.statesSprites.size() >= 2)
            SetElementState(&ring, kSphereRingIdle);
    m_Hovered = -1;
}

int CSphere::PickByGame(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& rings = Elements();
    for (size_t i = 0; i < rings.size(); ++i)
    {
        TSpriteStates& ring = rings[i];
        if (!HitSprite(ring))
            continue;
        // The pointer is turned about the ring's place on the field, which lets the hit test work
        // on the unturned picture.
        const engVector at = RotatePointAround(origin + ring.position, point, ring.angle);
        if (HitTestElement(at, &ring))
            return static_cast<int>(i);
    }
    return -1;
}

int CSphere::Reading(const TSpriteStates& ring) const
{
    if (!(m_TurnStep > 0.0f) || !std::isfinite(ring.angle))
        return -1;
    const float x = ring.angle / m_TurnStep;
    if (!std::isfinite(x) || std::fabs(x) > 1.0e6f)
        return -1;
    // Rounding absorbs the gap between the cut step and a true full turn. With 45 degrees (0.785),
    // eight clicks from 0 reach 6.28, still below 2pi: 8 steps, 360, read as 0. The ninth gives
    // 7.065 - 6.2832 = 0.7818, which is 0.996 steps; the decimal 9 rounds it up to 1, so the ring
    // reads 45. Plain truncation would read 0 there.
    long n = static_cast<long>(std::trunc(x));
    if ((x - static_cast<float>(n)) * 10.0f >= 5.0f)
        ++n;
    long e = n * m_StepDegrees;
    if (e >= 360)
        e -= 360;
    return static_cast<int>(std::clamp<long>(e, INT_MIN, INT_MAX));
}

bool CSphere::CheckAngles() const
{
    if (m_Words.points.empty() || !(m_TurnStep > 0.0f))
        return false;
    for (const TSpriteStates& ring : m_Words.Sprites_Desc_States)
        if (Reading(ring) != ring.need_state)
            return false;
    return true;
}

void CSphere::Step(const TMiniInput& input, float)
{
    if (!input.open)
        return;
    // Handled before m_Hovered is overwritten, since the old index is the sole record of which
    // ring to put back to idle.
    TSpriteStates* last = ElementAt(m_Hovered);
    if (last && last != input.under && last->statesSprites.size() >= 2)
        SetElementState(last, kSphereRingIdle);
    m_Hovered = input.underIndex;
    if (TSpriteStates* ring = input.under)
    {
        if (ring->statesSprites.size() >= 3)
            SetElementState(ring, kSphereRingLit);
        if (input.click && ring->mutex < kFixed && m_TurnStep > 0.0f)
        {
            ring->angle += m_TurnStep;
            if (ring->angle >= kTwoPi)
                ring->angle -= kTwoPi;
            PlayNamedSound(ring->user_sound1);
        }
    }
    // Judged after the turn above, so a press and release in one step count the new angle. The
    // flag is written either way, false as well as true.
    if (input.release)
        m_Solved = CheckAngles();
}

void CSphere::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Float(ElementAt(index)->angle, "angle"); });
}

void CSphere::DrawExtras()
{
    DrawChosenLook(m_Hovered);
}

void CSphere::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("sphere")
        .Kind("sphere")
        .Open()
        .Solved()
        .Rows("e", [](const TSpriteStates& e) { return e.mutex < kFixed && !e.statesSprites.empty(); },
              {Index(), Mutex(), OpaqueClick(), Of([this](int, const TSpriteStates& e) { return std::to_string(Reading(e)); }),
               Field(&TSpriteStates::need_state)});
}

DEFINE_GAME_CREATOR(CSphere)
