/*
 * Runs a puzzle in which discs rotate and pieces change places until the values held by the discs
 * add up. LoadDescription repairs speeds and turns, and LayOut turns angles into positions. Step
 * acts by phase: an idle click goes to ClickDisc or ClickPiece, a running turn or swap advances by
 * dt, and EndTurn or EndSwap lets CheckSums choose between won and idle. Which disc holds a piece
 * is not stored but measured from positions, so a move must write its final positions before
 * CheckSums. spareAngle, the angle about the disc, must match the position, because the next turn
 * rebuilds the position from it.
 */
#include "games/mini/rotation/CRotationAround2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/DiscCapture.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Numbered elements take the release, lit by look; input opens 700 ms after each load and
// Reset; every element is drawn, turned by its angle.
constexpr TMiniGameRow kRotationAround2Row = {
    .name = "CRotationAround2",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// The result is neither wrapped nor limited: 90 gives kPi / 2, 450 gives 2.5 * kPi, and a negative
// angle keeps its sign.
float RingRadians(int degrees)
{
    return static_cast<float>(degrees) * kPi / 180.0f;
}

// Keeps fractions of a degree: 22.5 gives kPi / 8. NaN passes through, which is why
// LoadDescription filters min_height before ClickDisc converts it.
float RingRadians(float degrees)
{
    return degrees * kPi / 180.0f;
}
} // namespace

CRotationAround2::CRotationAround2() : CTemplateMiniGame(kRotationAround2Row) {}

// The base call comes first because m_Words and Elements() are read right after it. The repairs
// and the layout run even when loading failed; only the log lines below depend on "loaded".
bool CRotationAround2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kDiscLow, kDiscHigh, "discs (mutex 1001-1999)");
    check.RequireRole(kPieceLow, kPieceHigh, "pieces (mutex 1-999)");
    // 0 is 1; a negative speed would turn away from its target for ever: taken by its size.
    const auto speed = [&](float value, const char* field) {
        // Zero is answered here, before PositiveOr sees it. For -2.5 the replacement offered is
        // 2.5, for infinity or NaN it is 1.
        if (value == 0.0f)
            return 1.0f;
        return check.PositiveOr(value, std::isfinite(value) && value != 0.0f ? std::fabs(value) : 1.0f, field);
    };
    m_TurnSpeed = speed(m_Words.step, "step");
    // Both swaps use this one speed, the ring swap for an angle and the straight swap for a
    // distance, so changing it affects both.
    m_SwapSpeed = speed(m_Words.coeff_swap, "coeff_swap");
    // A turn past ten rounds would outgrow the angle's precision and never arrive.
    constexpr float kMostTurn = 3600.0f;
    for (TSpriteStates& e : Elements())
        if (IsDisc(e) && !(std::fabs(e.min_height) <= kMostTurn))
        {
            // 5000 becomes 3600 and -5000 becomes -3600. NaN also gets here, because the test is a
            // negated <=, and like infinity it becomes 0, a turn that ends in its first step.
            const float turn = std::isfinite(e.min_height) ? std::copysign(kMostTurn, e.min_height) : 0.0f;
            if (loaded)
                GameLog("the disc of mutex %d turns %g degrees a click (min_height): taken as %g", e.mutex,
                        static_cast<double>(e.min_height), static_cast<double>(turn));
            e.min_height = turn;
        }
    // These checks only report. LayOut skips a piece whose element is not found, and a listed
    // partner that is no disc can't match in ClickPiece, which compares with the mutex of a disc.
    if (loaded)
        for (const TSpriteStates& e : Elements())
        {
            if (IsPiece(e) && !FindElementByMutex(e.sequence))
                GameLog("the piece of mutex %d names no element of mutex %d (sequence): it keeps its place", e.mutex,
                        e.sequence);
            if (IsDisc(e))
                for (int partner : e.vector_int)
                {
                    const TSpriteStates* other = FindElementByMutex(partner);
                    if (!other || !IsDisc(*other))
                        GameLog("the disc of mutex %d lists %d (vector_int), which is no disc", e.mutex, partner);
                }
        }
    LayOut();
    m_Phase = kIdle;
    m_TurningDisc = -1;
    m_Carried.clear();
    m_CarriedFrom.clear();
    m_First = m_Second = -1;
    return loaded;
}

void CRotationAround2::LayOut()
{
    m_RingCentre = m_Words.border_local_position;
    // One pass: a piece listed before its disc is placed about the disc as loaded.
    for (TSpriteStates& e : Elements())
    {
        if (IsPiece(e))
        {
            if (const TSpriteStates* disc = FindElementByMutex(e.sequence))
            {
                // The orbit angle is absolute, not relative to the disc: a piece at 45 degrees on
                // a disc already turned by 90 gets 135 degrees, in radians.
                e.spareAngle = RingRadians(e.angles) + disc->angle;
                e.position = PointAroundDisc(disc->position, e.spareAngle, e.max_height);
            }
        }
        else if (IsDisc(e))
        {
            // Two separate angles: "angles" places the disc on the ring, while "first_angle" turns
            // the disc itself and is the one its pieces add to theirs.
            e.position = PointAroundDisc(m_RingCentre, RingRadians(e.angles), e.max_height);
            e.angle = WrapToTwoPi(RingRadians(e.first_angle));
        }
    }
}

// The indices and the carried lists describe a move on the old arrangement, so they go together
// with the phase. CheckSums is not run here, so indicators stay normal until a turn or swap ends.
void CRotationAround2::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kNormal);
    m_Phase = kIdle;
    m_TurningDisc = -1;
    m_Carried.clear();
    m_CarriedFrom.clear();
    m_First = m_Second = -1;
}

bool CRotationAround2::IsMidMove()
{
    // A won phase still counts while m_Solved is down, because Step raises the flag one call after
    // the move that won.
    return m_Phase == kTurning || m_Phase == kRingSwap || m_Phase == kStraightSwap || (m_Phase == kWon && !m_Solved);
}

// Measured afresh from the disc's current position at each call, so no list of holders has to be
// updated after a move. An index without an element gives an empty list.
std::vector<int> CRotationAround2::PiecesOf(int disc) const
{
    const TSpriteStates* d = ElementAt(disc);
    if (!d)
        return {};
    return CapturePiecesAroundDisc(m_Words.Sprites_Desc_States,
                                   {.centre = d->position, .radius = d->min_length, .lowMutex = kPieceLow, .highMutex = kPieceHigh, .disc = disc});
}

// Goes through all discs even after one has failed, since each indicator has to be set. A disc
// needing 10 that holds values 4 and 6 is right; a disc with need_state 0 is tested too and must
// hold a sum of 0.
bool CRotationAround2::CheckSums()
{
    bool right = true;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& disc = *ElementAt(i);
        if (!IsDisc(disc))
            continue;
        const bool sumRight = SumOfHeldValues(Elements(), PiecesOf(i)) == disc.need_state;
        TSpriteStates* indicator = FindElementByMutex(disc.sequence);
        if (!sumRight)
        {
            right = false;
            SetElementState(indicator, kNormal);
        }
        else if (indicator)
        {
            SetElementState(indicator, kClicked);
            PlayNamedSound(indicator->press_sound);
        }
    }
    return right;
}

// The looks go back to normal before the indices are dropped, as the indices are the only record
// of what was chosen. ClickPiece reads m_First below 0 as "nothing chosen yet".
void CRotationAround2::Deselect()
{
    SetElementState(ElementAt(m_First), kNormal);
    SetElementState(ElementAt(m_Second), kNormal);
    m_First = m_Second = -1;
}

void CRotationAround2::ClickDisc(int index)
{
    TSpriteStates& disc = *ElementAt(index);
    // Unlike PiecesOf, this passes no mutex limits, so the turn can carry other elements than
    // pieces. The set is fixed here for the whole turn and not measured again while things move.
    m_Carried = CapturePiecesAroundDisc(Elements(), {.centre = disc.position, .radius = disc.min_length, .disc = index});
    m_CarriedFrom.clear();
    // Kept parallel to m_Carried: entry k of one belongs to entry k of the other, and PlaceCarried
    // relies on it.
    for (int carried : m_Carried)
        m_CarriedFrom.push_back(ElementAt(carried)->spareAngle);
    m_RingStart = 0.0f;
    m_TurningDisc = index;
    SetElementState(&disc, kClicked);
    m_TurnFrom = disc.angle;
    // Not wrapped, so the target can lie past a full round: from 350 degrees, a turn of 30 aims at
    // 380. EndTurn wraps the angle afterwards.
    m_TurnTarget = disc.angle + RingRadians(disc.min_height);
    m_Turned = 0.0f;
    m_Phase = kTurning;
    // A turn drops a half-made choice, so a piece picked before it can't be paired with one picked
    // after it.
    Deselect();
}

// The first click only stores the index. The second one either starts a swap or clears the choice,
// so a refused pair leaves nothing selected.
void CRotationAround2::ClickPiece(int index)
{
    if (m_First < 0)
    {
        m_First = index;
        return;
    }
    if (m_Second >= 0)
        return;
    m_Second = index;
    if (m_First == m_Second)
    {
        // The same piece clicked twice is a way to take the choice back.
        Deselect();
        return;
    }
    int discA = -1;
    int discB = -1;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        if (!IsDisc(*ElementAt(i)))
            continue;
        const std::vector<int> held = PiecesOf(i);
        const bool first = std::find(held.begin(), held.end(), m_First) != held.end();
        const bool second = std::find(held.begin(), held.end(), m_Second) != held.end();
        if (first && second)
        {
            // One disc holding both is enough for a straight swap, with no look at distance or
            // partners, and it ends the search at once.
            StartSwap(false);
            return;
        }
        if (first)
            discA = i;
        else if (second)
            discB = i;
    }
    const TSpriteStates& a = *ElementAt(m_First);
    const TSpriteStates& b = *ElementAt(m_Second);
    // A piece that no disc holds leaves its index at -1, so both are tested before ElementAt is
    // dereferenced below. The distance must be strictly under the limit.
    if (discA >= 0 && discB >= 0 && (a.position - b.position).Length() < m_Words.divide_min_lim)
    {
        const std::vector<int>& partners = ElementAt(discA)->vector_int;
        // Only the first piece's disc is asked. If 1001 lists 1002 but 1002 does not list 1001,
        // the swap works when the piece on 1001 is clicked first and is refused the other way
        // round.
        if (std::find(partners.begin(), partners.end(), ElementAt(discB)->mutex) != partners.end())
        {
            StartSwap(true);
            return;
        }
    }
    Deselect();
}

void CRotationAround2::StartSwap(bool ring)
{
    const TSpriteStates& a = *ElementAt(m_First);
    const TSpriteStates& b = *ElementAt(m_Second);
    // Both places are copied before anything moves, since the positions themselves change during
    // the swap.
    m_FirstTarget = b.position;
    m_SecondTarget = a.position;
    if (!ring)
    {
        m_Phase = kStraightSwap;
        return;
    }
    m_Phase = kRingSwap;
    m_RingAngle = GetVectorAngle(a.position - m_RingCentre);
    m_RingTarget = GetVectorAngle(b.position - m_RingCentre);
    // Both pieces travel on the mean radius: distances of 100 and 110 give 105. EndSwap then puts
    // them on their exact places.
    m_RingRadius = ((a.position - m_RingCentre).Length() + (b.position - m_RingCentre).Length()) / 2.0f;
    m_RingStart = m_RingAngle;
}

// Works from the angles stored at the start plus the whole turn so far, so rounding does not pile
// up from frame to frame. The distance max_height is the element's own.
void CRotationAround2::PlaceCarried(const TSpriteStates& disc, float turned)
{
    for (size_t k = 0; k < m_Carried.size(); ++k)
        if (TSpriteStates* e = ElementAt(m_Carried[k]))
        {
            e->spareAngle = m_CarriedFrom[k] + turned;
            e->position = PointAroundDisc(disc.position, e->spareAngle, e->max_height);
        }
}

void CRotationAround2::EndTurn()
{
    if (TSpriteStates* disc = ElementAt(m_TurningDisc))
    {
        // Wrapped after the turn so that repeated clicks don't let the angle grow and lose
        // precision.
        disc->angle = WrapToTwoPi(disc->angle);
        SetElementState(disc, kNormal);
    }
    m_TurningDisc = -1;
    m_Carried.clear();
    m_CarriedFrom.clear();
    // CheckSums measures by position, so StepTurn has to place the carried elements at the end of
    // the turn before it calls EndTurn.
    m_Phase = CheckSums() ? kWon : kIdle;
}

void CRotationAround2::StepTurn(float dt, bool finishing)
{
    TSpriteStates* disc = ElementAt(m_TurningDisc);
    if (!disc)
    {
        m_Phase = kIdle;
        return;
    }
    if (!finishing)
        PlayNamedSoundUnlessPlaying(disc->user_sound_rotate);
    // Counted from the turn's start, so that a large angle still arrives.
    const float length = m_TurnTarget - m_TurnFrom;
    m_Turned += m_TurnSpeed * dt;
    // The negated test ends the turn on NaN too. For 90 degrees (1.5708) at speed 2 and dt 0.1,
    // seven steps reach 1.4; the eighth would reach 1.6, so the exact length is used instead.
    const bool ended = finishing || !(m_Turned < length);
    const float turned = ended ? length : m_Turned;
    disc->angle = ended ? m_TurnTarget : m_TurnFrom + turned;
    PlaceCarried(*disc, turned);
    if (ended)
        EndTurn();
}

void CRotationAround2::EndSwap()
{
    TSpriteStates& a = *ElementAt(m_First);
    TSpriteStates& b = *ElementAt(m_Second);
    // The orbit angle belongs to the place, so it changes hands with it; otherwise the next turn
    // would throw the piece back to its old bearing. max_height stays with its piece.
    std::swap(a.spareAngle, b.spareAngle);
    a.position = m_FirstTarget;
    b.position = m_SecondTarget;
    Deselect();
    m_Phase = CheckSums() ? kWon : kIdle;
}

void CRotationAround2::StepRingSwap(float dt, bool finishing)
{
    TSpriteStates* a = ElementAt(m_First);
    TSpriteStates* b = ElementAt(m_Second);
    if (!a || !b)
    {
        m_Phase = kIdle;
        return;
    }
    if (!finishing)
    {
        PlayNamedSoundUnlessPlaying(a->move_sound);
        PlayNamedSoundUnlessPlaying(b->move_sound);
    }
    // When finishing, the angle is not advanced at all; EndSwap writes the end places directly.
    const bool moving = !finishing && TurnDiscAngleToward(m_RingAngle, m_RingTarget, m_SwapSpeed, dt);
    a->position = PointAroundDisc(m_RingCentre, m_RingAngle, m_RingRadius);
    // The second piece mirrors the first. With start 1.0 and target 2.0, it stands at 1.75 when
    // the first is at 1.25, and at 1.0 when the first arrives.
    b->position = PointAroundDisc(m_RingCentre, m_RingTarget - m_RingAngle + m_RingStart, m_RingRadius);
    if (!moving)
        EndSwap();
}

void CRotationAround2::StepStraightSwap(float dt, bool finishing)
{
    TSpriteStates* a = ElementAt(m_First);
    TSpriteStates* b = ElementAt(m_Second);
    if (!a || !b)
    {
        m_Phase = kIdle;
        return;
    }
    if (!finishing)
    {
        PlayNamedSoundUnlessPlaying(a->move_sound);
        PlayNamedSoundUnlessPlaying(b->move_sound);
    }
    // A place that is no number would never be reached.
    const bool sound = std::isfinite(m_FirstTarget.x + m_FirstTarget.y + m_SecondTarget.x + m_SecondTarget.y) &&
                       std::isfinite(a->position.x + a->position.y + b->position.x + b->position.y);
    // "sound" is no audio here: it is true when all the coordinates are finite. If one is not,
    // both moves count as ended and EndSwap runs in this step.
    const bool movingA = !finishing && sound && MovePointToward(a->position, m_FirstTarget, m_SwapSpeed, dt);
    const bool movingB = !finishing && sound && MovePointToward(b->position, m_SecondTarget, m_SwapSpeed, dt);
    // Waits for both pieces, since EndSwap sets the two places and the orbit angles together.
    if (!movingA && !movingB)
        EndSwap();
}

void CRotationAround2::Step(const TMiniInput& input, float dt)
{
    // Clicks are read in the idle phase alone; one made during a turn or swap is dropped, not
    // queued.
    switch (m_Phase)
    {
    case kIdle:
        if (input.click && input.under && input.under->mutex <= kClickableHigh)
        {
            SetElementState(input.under, kClicked);
            PlayNamedSound(input.under->press_sound);
            if (IsDisc(*input.under))
                ClickDisc(input.underIndex);
            else if (IsPiece(*input.under))
                ClickPiece(input.underIndex);
        }
        break;
    case kTurning:
        StepTurn(dt, input.finishing);
        break;
    case kRingSwap:
        StepRingSwap(dt, input.finishing);
        break;
    case kStraightSwap:
        StepStraightSwap(dt, input.finishing);
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CRotationAround2::DrawExtras()
{
    for (int index : {m_First, m_Second})
    {
        TElementLook look;
        if (ChosenLook(index, look))
        {
            // Changes the local copy of the look, so the element's own angle, which KeepState
            // saves, is untouched.
            look.angle = 0.0f;
            DrawLook(look);
        }
    }
}

void CRotationAround2::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Point(e.position, "position");
        // Without a second point, the orbit angle and angle keep the values they had. Both matter
        // beyond the drawing: the next turn places a carried element from its orbit angle, not
        // from its saved position.
        if (run.HasMore())
        {
            run.Float(e.spareAngle, "orbit angle");
            run.Float(e.angle, "angle");
        }
    });
    if (keep.Reading())
    {
        m_Phase = kIdle;
        m_TurningDisc = -1;
        m_Carried.clear();
        m_CarriedFrom.clear();
        m_First = m_Second = -1;
    }
}

void CRotationAround2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto step = [](int, const TSpriteStates& e) {
        char text[32];
        // The longest text a float gives with %g, such as -1.17549e-38, has 12 characters, so the
        // buffer holds it.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(e.min_height));
        return std::string(text);
    };
    // Measured when the cell is built, so during a turn it gives the sum for the positions of that
    // moment.
    const auto sum = [this](int index, const TSpriteStates&) { return std::to_string(SumOfHeldValues(Elements(), PiecesOf(index))); };
    const auto partners = [](int, const TSpriteStates& e) {
        std::string out;
        for (int partner : e.vector_int)
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(partner);
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("ringdiscs")
        .Kind("ringdiscs")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Busy()
        .Int("first", m_First)
        .Int("second", m_Second)
        .Number("limit", m_Words.divide_min_lim)
        .Text("centre", [this] { return FieldPoint(*this, m_RingCentre); })
        .Rows("d", IsDisc,
              {Index(), Mutex(), Place(), Click(), Of(step), Field(&TSpriteStates::min_length), Field(&TSpriteStates::need_state),
               Of(sum), Of(partners)},
              "discs")
        .Rows("p", IsPiece,
              {Index(), Mutex(), Place(), Click(), Field(&TSpriteStates::need_state), Field(&TSpriteStates::max_height), Look()},
              "pieces");
}

DEFINE_GAME_CREATOR(CRotationAround2)
