/*
 * Runs a wheel puzzle in which pieces are sent one by one from a carousel into a turning wheel.
 * Step acts on the current phase, and Click, reached only from the idle phase, starts a carousel
 * move, a wheel turn or a flight, so no two moves overlap. An element's angle is where it stands
 * and its spareAngle where the turn will end. The waiting flags and move targets are indexed by
 * element, while m_InWheel is indexed by piece id. LoadDescription has to run first: it sizes
 * those lists, finds the wheel and decides whether Step does anything.
 */
#include "games/mini/rotation/CRotationAroud_9.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace sector_wheel
{
// A sixth of a turn, as the wheel button adds it.
constexpr float kSixth = 1.0471976f;
// Radians to the whole degrees the fit is read in.
constexpr double kDegreesPerRadian = 57.2957763671875;
// 358.2 degrees: a wheel at or past it stands at 0 again.
constexpr double kFullTurn = 6.251769554615021;
// A piece brought back by whole turns that stands within this of 0 is at 0 (its rest is a
// multiple of a sixth).
constexpr float kNearZero = 0.0175f;
// MovePointToward's units.
constexpr float kFlightSpeed = 2.0f;
// The most updates a sixth of a turn takes: a step below the angles' precision never arrives.
constexpr float kMostUpdates = 100000.0f;

// Numbered elements are picked (not turned back) and lit by role, any element left going idle;
// the press is the click; input opens 700 ms after each load; the hint button is set also under
// a dialog.
constexpr TMiniGameRow kRotationAroud9Row = {
    .name = "CRotationAroud_9",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .hover = EHover::ByRoleAnyLeaves},
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

bool SameSpot(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace sector_wheel

CRotationAroud_9::CRotationAroud_9() : CTemplateMiniGame(sector_wheel::kRotationAroud9Row) {}

// Gives the sixths a piece has still to ride from its fitting angle until the wheel is back at 0.
// Piece 11 goes in unturned at 120 degrees and rides four more sixths, 240 degrees or 4.1887903;
// piece 15 goes in at 0 and takes the default. A change to the fits in DoesWheelAccept has to be
// matched here, or restored pieces would show at the wrong angle.
float CRotationAroud_9::RestingAngle(int pieceId)
{
    switch (pieceId)
    {
    case 11:
        return 4.1887903f;
    case 12:
        return 3.1415927f;
    case 13:
        return 1.0471976f;
    case 14:
        return 5.2359877f;
    case 16:
        return 2.0943952f;
    default:
        return 0.0f;
    }
}

bool CRotationAroud_9::IsWaiting(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Waiting.size() && m_Waiting[static_cast<size_t>(index)] != 0;
}

// Marking also writes the piece's flight goal into need_position, which StepFlight reads, so a
// piece becomes clickable and gets its goal in the same step.
void CRotationAroud_9::MarkWaiting(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e || static_cast<size_t>(index) >= m_Waiting.size())
        return;
    m_Waiting[static_cast<size_t>(index)] = 1;
    e->need_position = m_PickUp + m_InsertOffset;
}

bool CRotationAroud_9::HoversByRole(const TSpriteStates& e)
{
    return e.mutex != kPieceMutex || IsWaiting(IndexOf(&e));
}

bool CRotationAroud_9::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const size_t count = Elements().size();
    m_Waiting.assign(count, 0);
    m_MoveTarget.assign(count, engVector());
    m_PickUp = engVector();
    m_InsertOffset = engVector();
    for (int i = 0; i < static_cast<int>(count); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        engVector at;
        e.GetAbsolutePosition(at);
        if (e.id == kPickUpPiece)
            m_PickUp = at;
        else if (e.id == kWheelId)
            m_InsertOffset = e.need_position;
        if (IsPiece(e))
        {
            // The placed flag is the game's: no piece starts in the wheel.
            e.accept_good_state = false;
            // Until the first carousel move a piece's target is its own place, so a refused piece
            // flies back to where it stood.
            m_MoveTarget[static_cast<size_t>(i)] = e.position;
            if (sector_wheel::SameSpot(at, m_PickUp))
                MarkWaiting(i);
        }
    }
    m_Wheel = check.RequireId(kWheelId, "the wheel (id 1000)");
    const int pickUp = check.RequireId(kPickUpPiece, "the piece of the pick-up place (id 13)");
    check.RequireId(kCarouselButton, "the carousel button (id 1)");
    check.RequireId(kWheelButton, "the wheel button (id 2)");
    check.RequireRole(kPieceMutex, kPieceMutex, "pieces (mutex 200)", kLastPiece - kFirstPiece + 1);
    // Click, EndTurn, TurnOnce and StepFlight use the wheel without a null check and rely on Step
    // turning back when this is false.
    m_Playable = m_Wheel >= 0 && pickUp >= 0;
    // An infinite step overshoots every target, so a wheel left with it ends its turn on the first
    // update.
    m_TurnStep = std::numeric_limits<float>::infinity();
    if (const TSpriteStates* wheel = ElementAt(m_Wheel); wheel && wheel->need_delta_first_angle != 0)
    {
        float updates = static_cast<float>(wheel->need_delta_first_angle);
        if (updates < 0.0f)
            updates = check.PositiveOr(updates, -updates, "need_delta_first_angle of the wheel");
        if (updates > sector_wheel::kMostUpdates)
        {
            if (loaded)
                GameLog("the need_delta_first_angle %.0f of the wheel is past %.0f: taken as %.0f", static_cast<double>(updates),
                        static_cast<double>(sector_wheel::kMostUpdates), static_cast<double>(sector_wheel::kMostUpdates));
            updates = sector_wheel::kMostUpdates;
        }
        // A count of 60 gives pi / 60, 3 degrees an update, so a sixth of a turn takes about
        // twenty updates.
        m_TurnStep = kPi / updates;
    }
    m_InWheel.fill(-1);
    m_JustPlaced = false;
    m_Returning = false;
    m_Selected = 0;
    m_Phase = kIdle;
    m_TurnSteps.Reset();
    return loaded;
}

// What the load measured, such as the pick-up place, the insertion offset and the turn step, stays
// as it is; only the state of play is rebuilt from the start positions.
void CRotationAroud_9::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    std::fill(m_Waiting.begin(), m_Waiting.end(), 0);
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (IsPiece(e) || e.id == kWheelId)
            e.angle = e.spareAngle = 0.0f;
        if (IsPiece(e))
        {
            e.position = e.startPosition;
            e.accept_good_state = false;
        }
        if (static_cast<size_t>(i) < m_MoveTarget.size())
            m_MoveTarget[static_cast<size_t>(i)] = e.position;
        engVector at;
        if (IsPiece(e) && sector_wheel::SameSpot(e.GetAbsolutePosition(at), m_PickUp))
            MarkWaiting(i);
    }
    m_InWheel.fill(-1);
    m_JustPlaced = false;
    m_Returning = false;
    m_Selected = 0;
    m_Phase = kIdle;
    m_TurnSteps.Reset();
}

int CRotationAroud_9::GetNextFreePieceId(int start)
{
    const auto free = [this](int id) {
        const TSpriteStates* e = GetElementById(id);
        return e && !e->accept_good_state;
    };
    for (int id = start + 1; id <= kLastPiece; ++id)
        if (id >= kFirstPiece && free(id))
            return id;
    // The start itself is left out, so the last free piece finds no other and gets 0. With 13 and
    // 14 placed, 12 leads to 15 and 16 wraps to 11.
    for (int id = kFirstPiece; id < start; ++id)
        if (free(id))
            return id;
    return 0;
}

// Only targets are worked out here; the positions change in Step's next update. So each piece
// reads where its neighbour stands now, whatever the order of the elements, and none reads a place
// already moved.
void CRotationAroud_9::MoveCarousel()
{
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (!IsPiece(e))
            continue;
        m_Waiting[static_cast<size_t>(i)] = 0;
        if (e.accept_good_state)
            continue;
        engVector& target = m_MoveTarget[static_cast<size_t>(i)];
        const int next = GetNextFreePieceId(e.id);
        // After a placement the pick-up place has lost its piece, so the first free piece in
        // element order is sent there and the flag drops, leaving the rest to follow their
        // neighbours. A lone free piece has no neighbour and goes there too.
        if (next != 0 && !m_JustPlaced)
            target = GetElementById(next)->position;
        else
        {
            target = m_PickUp;
            m_JustPlaced = false;
        }
        if (sector_wheel::SameSpot(target, m_PickUp))
            MarkWaiting(i);
    }
}

int CRotationAroud_9::WheelDegrees() const
{
    const TSpriteStates* wheel = ElementAt(m_Wheel);
    if (!wheel)
        return -1;
    // The rounding to float before the cut matters. One sixth times the factor is about 59.9999984
    // in double and would be cut to 59; as a float it becomes 60.
    const float degrees = static_cast<float>(static_cast<double>(wheel->angle) * sector_wheel::kDegreesPerRadian);
    return SaturateCast<int>(std::trunc(degrees));
}

bool CRotationAroud_9::DoesWheelAccept(int pieceId) const
{
    switch (WheelDegrees())
    {
    case 0:
        return pieceId == 15;
    case 60:
        return pieceId == 14;
    case 120:
        return pieceId == 11;
    case 180:
        return pieceId == 12;
    case 240:
        return pieceId == 16;
    // Five sixths added as floats come to about 5.2359877, a little short of 300 degrees, and the
    // cut makes that 299.
    case 299:
    case 300:
        return pieceId == 13;
    default:
        return false;
    }
}

bool CRotationAroud_9::IsWheelFull() const
{
    for (int index : m_InWheel)
        if (index < 0)
            return false;
    return true;
}

void CRotationAroud_9::EnterWheel(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (e && IsPiece(*e))
        m_InWheel[static_cast<size_t>(e->id - kFirstPiece)] = index;
}

void CRotationAroud_9::RestorePlacedPieces()
{
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (!IsPiece(e) || !e.accept_good_state)
            continue;
        // With the pieces on their starts it is piece 13 that stands on the pick-up place. If it
        // is in the wheel, the place is empty and the next carousel move has to fill it, as after
        // a placement in play.
        if (e.id == kPickUpPiece)
            m_JustPlaced = true;
        e.position = m_PickUp + m_InsertOffset;
        m_Waiting[static_cast<size_t>(i)] = 0;
        EnterWheel(i);
        e.angle = e.spareAngle = RestingAngle(e.id);
    }
}

void CRotationAroud_9::Click(TSpriteStates& clicked)
{
    if (clicked.id == kCarouselButton)
    {
        MoveCarousel();
        PlayNamedSound(clicked.press_sound);
        m_Phase = kCarouselMoves;
    }
    else if (clicked.id == kWheelButton)
    {
        // The wheel and the pieces in it get the same addition, so they keep their angles to one
        // another. Only the targets change here; TurnOnce brings the angles after them.
        ElementAt(m_Wheel)->spareAngle += sector_wheel::kSixth;
        for (int index : m_InWheel)
            if (TSpriteStates* piece = ElementAt(index))
                piece->spareAngle += sector_wheel::kSixth;
        m_Phase = kWheelTurns;
        m_TurnSteps.Reset();
        PlayNamedSound(clicked.press_sound);
    }
    if (IsPiece(clicked) && IsWaiting(IndexOf(&clicked)))
    {
        m_Phase = kPieceFlies;
        m_Selected = clicked.id;
    }
}

// Setting the angles to their targets drops the rounding left by the many small steps; a wheel a
// hair short of 60 degrees would read as 59 and refuse its piece.
void CRotationAroud_9::EndTurn()
{
    TSpriteStates& wheel = *ElementAt(m_Wheel);
    wheel.angle = wheel.spareAngle;
    for (int index : m_InWheel)
        if (TSpriteStates* piece = ElementAt(index))
            piece->angle = piece->spareAngle;
    // Six sixths summed as floats stop just short of two pi, so the bound lies below a full turn.
    // Pieces are brought back only at this moment and may run past a turn before it: piece 11 goes
    // from 240 to 600 degrees and back to 240.
    if (static_cast<double>(wheel.angle) >= sector_wheel::kFullTurn)
    {
        wheel.angle = wheel.spareAngle = 0.0f;
        // A piece past a turn is brought back by whole turns, so that it keeps its place in the
        // wheel however many turns it rode.
        for (int index : m_InWheel)
            if (TSpriteStates* piece = ElementAt(index); piece && static_cast<double>(piece->angle) >= sector_wheel::kFullTurn)
            {
                float a = piece->angle;
                while (static_cast<double>(a) >= sector_wheel::kFullTurn)
                    a -= kTwoPi;
                if (std::fabs(a) < sector_wheel::kNearZero)
                    a = 0.0f;
                piece->angle = piece->spareAngle = a;
            }
    }
    m_Phase = kIdle;
}

void CRotationAroud_9::TurnOnce()
{
    TSpriteStates& wheel = *ElementAt(m_Wheel);
    // The step that would reach or pass the target is not taken; EndTurn puts everything on it
    // instead, so the wheel never overshoots.
    if (wheel.spareAngle <= wheel.angle + m_TurnStep)
    {
        EndTurn();
        return;
    }
    wheel.angle += m_TurnStep;
    for (int index : m_InWheel)
        if (TSpriteStates* piece = ElementAt(index))
            piece->angle += m_TurnStep;
}

// Flies the chosen piece out to the insertion point and, if the wheel refuses it, back to its move
// target. A refusal ends only the outward leg: the phase stays, and a later call makes the way
// back, with atOnce too.
void CRotationAroud_9::StepFlight(float dt, bool atOnce)
{
    for (int i = 0; i < static_cast<int>(Elements().size()) && m_Phase == kPieceFlies; ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (e.id != m_Selected)
            continue;
        const auto arrive = [&](const engVector& target) {
            if (atOnce)
            {
                e.position = target;
                return true;
            }
            return !MovePointToward(e.position, target, sector_wheel::kFlightSpeed, dt);
        };
        if (m_Returning || e.accept_good_state)
        {
            if (arrive(m_MoveTarget[static_cast<size_t>(i)]))
            {
                m_Phase = kIdle;
                m_Returning = false;
            }
            continue;
        }
        if (!atOnce)
            PlayNamedSoundUnlessPlaying(e.press_sound);
        if (!arrive(e.need_position))
            continue;
        TSpriteStates& wheel = *ElementAt(m_Wheel);
        if (DoesWheelAccept(e.id))
        {
            PlayNamedSound(wheel.press_sound);
            m_Phase = kIdle;
            m_Returning = false;
            e.accept_good_state = true;
            m_Waiting[static_cast<size_t>(i)] = 0;
            // The piece enters before the wheel is tested as full, so the sixth one counts, and
            // the win then replaces the idle phase set above.
            EnterWheel(i);
            m_JustPlaced = true;
            if (IsWheelFull())
                m_Phase = kWon;
        }
        else
        {
            // The waiting flag is left set, so the piece can be sent again once it is back.
            m_Returning = true;
            PlayNamedSound(wheel.move_sound);
        }
    }
    // No element of that id: nothing flies.
    if (m_Phase == kPieceFlies && !GetElementById(m_Selected))
        m_Phase = kIdle;
}

void CRotationAroud_9::Step(const TMiniInput& input, float dt)
{
    if (!m_Playable)
        return;
    if (input.open)
        SetElementCursor(input.under && HoversByRole(*input.under) ? input.under : nullptr);
    switch (m_Phase)
    {
    case kIdle:
        if (input.open && input.click && input.under)
            Click(*input.under);
        break;
    case kWheelTurns:
        if (input.finishing)
            EndTurn();
        else
            m_TurnSteps.Advance(dt, [&](float) {
                // One long update can hold several fixed steps, and an earlier one may already
                // have ended the turn.
                if (m_Phase == kWheelTurns)
                    TurnOnce();
            });
        break;
    case kCarouselMoves:
        for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
            if (TSpriteStates& e = *ElementAt(i); IsPiece(e) && !e.accept_good_state)
                e.position = m_MoveTarget[static_cast<size_t>(i)];
        m_Phase = kIdle;
        break;
    case kPieceFlies:
        StepFlight(dt, input.finishing);
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CRotationAroud_9::KeepState(TStateKeeper& keep)
{
    keep.ElementIds([](const TSpriteStates& e) { return IsPiece(e) && e.accept_good_state; },
                    [&](TSpriteStates& e) {
                        if (IsPiece(e))
                            e.accept_good_state = true;
                        else
                            keep.Log("the saved piece id %d is no piece (ids 11-16): passed over", e.id);
                    });
    // RestorePlacedPieces reads the flags just restored, so it has to come after them; a save
    // needs nothing more.
    if (!keep.Reading() || !m_Playable)
        return;
    // The wheel is not kept: the restored pieces rest round it standing at 0.
    if (TSpriteStates* wheel = ElementAt(m_Wheel))
        wheel->angle = wheel->spareAngle = 0.0f;
    RestorePlacedPieces();
    // A save of the last piece's arrival: the wheel full is the win.
    if (IsWheelFull())
        m_Phase = kWon;
}

void CRotationAroud_9::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto button = [this](int id) {
        // The inner function keeps the id, not the element, and looks the button up each time it
        // is called.
        return [this, id] {
            const TSpriteStates* b = GetElementById(id);
            if (!b)
                return std::string("-1,-1");
            const engVector at = m_Puzzle.field_data.position + b->position;
            return ReportNumber(at.x) + "," + ReportNumber(at.y);
        };
    };
    const auto placed = [](int, const TSpriteStates& e) { return std::string(e.accept_good_state ? "1" : "0"); };
    const auto waiting = [this](int index, const TSpriteStates&) { return std::string(IsWaiting(index) ? "1" : "0"); };
    sheet.Answer("sectorwheel")
        .Kind("sectorwheel")
        .Int("phase", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Flag("playable", m_Playable)
        .Int("degrees", [this] { return long{WheelDegrees()}; })
        .Int("milliradians", [this] {
            const TSpriteStates* w = ElementAt(m_Wheel);
            return w ? SaturateCast<long>(std::round(w->angle * 1000.0f)) : -1L;
        })
        .Text("carousel", button(kCarouselButton))
        .Text("turn", button(kWheelButton))
        .Rows("p", IsPiece, {Index(), Id(), OpaqueClick(), Of(placed), Of(waiting)}, "pieces");
}

DEFINE_GAME_CREATOR(CRotationAroud_9)
