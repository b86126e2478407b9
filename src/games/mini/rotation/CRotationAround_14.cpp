/*
 * Turns two wheels in opposite directions and pairs the pieces that ride on them. A press on a
 * wheel moves the targets held in spareAngle; TurnOnce steps each wheel to its target, with
 * UpdateRiders carrying the pieces along. Once both have arrived, CheckMeeting judges the pieces
 * standing at the meeting angle and flags a slider for a right pair, and Slide brings flagged
 * sliders home before presses are taken again. The brush of a piece records whether it is normal,
 * wrong or done, and CheckWin counts the done ones. m_State keeps these phases from overlapping.
 */
#include "games/mini/rotation/CRotationAround_14.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/framework/WheelTurnStep.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
namespace pair_wheels
{
constexpr int kNormal = 1;

// Numbered elements are picked with their turn undone; only the wheels light; input opens
// 700 ms after each load; the hint button is set on open frames only. The saved text is never
// read back.
constexpr TMiniGameRow kRotationAround14Row = {
    .name = "CRotationAround_14",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

float FirstAngle(const TSpriteStates& e)
{
    return static_cast<float>(e.first_angle) * kPi / 180.0f;
}

bool IsPiece(const TSpriteStates& e)
{
    return e.mutex == CRotationAround_14::kPieceB || e.mutex == CRotationAround_14::kPieceA;
}

// The id `delta` on from `id`, when there is one.
bool IdPlus(int id, int delta, int* out)
{
    // Tested by subtraction because signed overflow is undefined in C++. This holds for a delta of
    // 0 or more, as the callers' 10 and 20 are; on failure the output is left alone.
    if (id > std::numeric_limits<int>::max() - delta)
        return false;
    *out = id + delta;
    return true;
}
} // namespace pair_wheels
} // namespace


CRotationAround_14::CRotationAround_14() : CTemplateMiniGame(pair_wheels::kRotationAround14Row) {}

bool CRotationAround_14::IsAtMeeting(float angle) const
{
    // A rider's angle is the sum of two angles and may pass a full turn: 270 + 180 = 450 degrees
    // is wrapped to 90 before it is compared.
    return AreAnglesEqual(WrapToTwoPi(angle), m_MeetAngle, kMeetTolerance);
}

bool CRotationAround_14::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const int a = check.RequireId(kWheelA, "wheel A (id 1000)");
    const int b = check.RequireId(kWheelB, "wheel B (id 2000)");
    m_Playable = a >= 0 && b >= 0;
    check.RequireRole(kPieceB, kPieceB, "pieces of wheel B (mutex 100)", kPairsToWin);
    check.RequireRole(kPieceA, kPieceA, "pieces of wheel A (mutex 150)", kPairsToWin);
    // Updates to a half turn: 0 turns at once; a negative count would never arrive.
    m_StepA = HalfTurnStep(*this, check, loaded, ElementAt(a), "need_delta_first_angle of wheel A");
    m_StepB = HalfTurnStep(*this, check, loaded, ElementAt(b), "need_delta_first_angle of wheel B");
    const float meet = m_Words.arroy_rotation;
    // An "arroy_rotation" of 450 becomes 90 through fmod, and -90 becomes 270 through the wrap, so
    // IsAtMeeting compares two angles of the same range.
    m_MeetAngle = std::isfinite(meet) ? WrapToTwoPi(std::fmod(meet, 360.0f) * kPi / 180.0f) : 0.0f;
    if (!std::isfinite(meet) && loaded)
        GameLog("the arroy_rotation is no number: 0 is used");
    // A slider's speed of 0 or less would never bring it home: logged, taken by its size, and 0
    // sends it home at once.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kSlider && !(e.speed > 0.0f))
            e.speed = check.PositiveOr(e.speed, std::isfinite(e.speed) && e.speed < 0.0f ? -e.speed : 0.0f,
                                       "speed of a slider (mutex 300)");
    // Comes after the meeting angle is settled, since ResetBoard already looks for a meeting.
    ResetBoard();
    return loaded;
}

void CRotationAround_14::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    ResetBoard();
}

void CRotationAround_14::ResetBoard()
{
    m_WheelA = -1;
    m_WheelB = -1;
    if (const TSpriteStates* b = GetElementById(kWheelB))
        m_WheelB = IndexOf(b);
    if (const TSpriteStates* a = GetElementById(kWheelA))
        m_WheelA = IndexOf(a);
    // The angle is where a wheel stands and spareAngle where it is going; equal values mean a
    // wheel at rest.
    for (int index : {m_WheelA, m_WheelB})
        if (TSpriteStates* wheel = ElementAt(index))
            wheel->angle = wheel->spareAngle = pair_wheels::FirstAngle(*wheel);
    // One flag for each element, in the same order: Slide uses a flag's index to reach into
    // Elements(), so the sizes must match. This must precede the CheckMeeting call below, which
    // may set a flag.
    m_Sliding.assign(Elements().size(), false);
    for (TSpriteStates& e : Elements())
    {
        if (pair_wheels::IsPiece(e))
            e.brush = kPairNormal;
        else if (e.mutex == kSlider)
            e.position = e.startPosition;
        SetPieceState(e, pair_wheels::kNormal);
    }
    m_ArrivedA = m_ArrivedB = false;
    m_TurnSteps.Reset();
    // Must follow the wheels' reset, from which the riders take their angles, and precede
    // CheckMeeting, which reads them.
    UpdateRiders();
    // A pair may already meet: its slider waits for the next slide.
    if (m_Playable)
        CheckMeeting();
    m_State = kIdle;
}

// Callers that change a piece's brush write it first and then call this, so that the look is set
// with the new brush in place.
void CRotationAround_14::SetPieceState(TSpriteStates& element, int k)
{
    if (pair_wheels::IsPiece(element))
        SetBlockState(*this, element, k, kBrushBlocks);
    else
        SetElementState(&element, static_cast<unsigned>(k));
}

void CRotationAround_14::UpdateRiders()
{
    const TSpriteStates* a = ElementAt(m_WheelA);
    const TSpriteStates* b = ElementAt(m_WheelB);
    // Each angle is rebuilt from the piece's first angle instead of being added to, so repeated
    // calls give the same result and rounding does not gather in the pieces.
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kPieceB && b)
            e.angle = pair_wheels::FirstAngle(e) + b->angle;
        else if (e.mutex == kPieceA && a)
            e.angle = pair_wheels::FirstAngle(e) + a->angle;
    }
}

// Judges one meeting. If several pieces of one wheel lie within the tolerance, the last in list
// order counts; without a piece from each wheel nothing changes.
void CRotationAround_14::CheckMeeting()
{
    int b = 0;
    int c = 0;
    bool haveB = false;
    bool haveC = false;
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex == kPieceB && IsAtMeeting(e.angle))
        {
            b = e.id;
            haveB = true;
        }
        else if (e.mutex == kPieceA && IsAtMeeting(e.angle))
        {
            c = e.id;
            haveC = true;
        }
    }
    if (!haveB || !haveC)
        return;
    TSpriteStates* pieceB = GetElementById(b);
    TSpriteStates* pieceC = GetElementById(c);
    int partner = 0;
    // A right pair is told by ids alone: piece 101 of wheel B goes with piece 111 of wheel A and
    // slider 121. A missing slider does not keep the pair from being marked done.
    if (pair_wheels::IdPlus(b, 10, &partner) && partner == c)
    {
        int sliderId = 0;
        if (pair_wheels::IdPlus(b, 20, &sliderId))
            if (TSpriteStates* slider = GetElementById(sliderId); slider && slider->mutex == kSlider)
            {
                const size_t index = static_cast<size_t>(IndexOf(slider));
                // No sound for a slider already on its way or already home, as when a finished
                // pair comes round again.
                if (!m_Sliding[index] && !(slider->position == slider->need_position))
                    PlayNamedSound(slider->move_sound);
                m_Sliding[index] = true;
            }
        for (TSpriteStates* piece : {pieceB, pieceC})
            if (piece)
            {
                piece->brush = kPairDone;
                SetPieceState(*piece, pair_wheels::kNormal);
            }
        return;
    }
    // A piece already done keeps its mark, so when it meets a stranger that is not done, only the
    // stranger is marked wrong. Press takes the mark off again.
    for (TSpriteStates* piece : {pieceB, pieceC})
        if (piece && piece->brush != kPairDone)
        {
            piece->brush = kPairWrong;
            SetPieceState(*piece, pair_wheels::kNormal);
        }
}

bool CRotationAround_14::CheckWin()
{
    int done = 0;
    // Counting wheel B's pieces is enough, because CheckMeeting marks both pieces of a pair
    // together.
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kPieceB && e.brush == kPairDone)
            ++done;
    if (done != kPairsToWin)
        return false;
    m_State = kWon;
    return true;
}

void CRotationAround_14::TurnOnce()
{
    TSpriteStates* a = ElementAt(m_WheelA);
    TSpriteStates* b = ElementAt(m_WheelB);
    if (!a || !b)
    {
        m_State = kIdle;
        return;
    }
    if (!m_ArrivedA)
    {
        // Arrival is tested before the move, so the wheel lands on its target and never beyond it.
        // With a step of 0.5 and a target of 1.571 it goes 0, 0.5, 1.0, 1.5 and reaches 1.571 on
        // the fourth update.
        if (a->spareAngle <= a->angle + m_StepA)
        {
            // Angle and target take the same wrapped value; wrapping just one would leave a false
            // distance of whole turns for the next press.
            a->angle = WrapToTwoPi(a->spareAngle);
            a->spareAngle = a->angle;
            m_ArrivedA = true;
        }
        else
            a->angle += m_StepA;
        UpdateRiders();
    }
    if (!m_ArrivedB)
    {
        // The mirror of wheel A, running downwards: from 0 the target is -1.571, which the wrap
        // stores as 4.712 on arrival.
        if (b->spareAngle >= b->angle - m_StepB)
        {
            b->angle = WrapToTwoPi(b->spareAngle);
            b->spareAngle = b->angle;
            m_ArrivedB = true;
        }
        else
            b->angle -= m_StepB;
        UpdateRiders();
    }
    // The wheels may need different numbers of updates, so the meeting is judged once both rest.
    // kSliding follows even when no slider was flagged; Slide then returns to idle at its next
    // call.
    if (m_ArrivedA && m_ArrivedB)
    {
        CheckMeeting();
        m_State = kSliding;
    }
}

void CRotationAround_14::Press(int index, TSpriteStates& pressed)
{
    TSpriteStates* a = ElementAt(m_WheelA);
    TSpriteStates* b = ElementAt(m_WheelB);
    for (TSpriteStates& e : Elements())
        if (pair_wheels::IsPiece(e) && e.brush == kPairWrong)
        {
            e.brush = kPairNormal;
            SetPieceState(e, pair_wheels::kNormal);
        }
    // A press on wheel A sends it a quarter turn forward and B a quarter back, shifting them by
    // 180 degrees against each other. A press on B turns B alike but A by a half turn, a shift of
    // 270 degrees. Another element of the wheel role clears the wrong marks above and turns
    // nothing.
    if (index == m_WheelA)
    {
        a->spareAngle += kPi / 2.0f;
        b->spareAngle -= kPi / 2.0f;
    }
    else if (index == m_WheelB)
    {
        b->spareAngle -= kPi / 2.0f;
        a->spareAngle += kPi;
    }
    else
        return;
    m_State = kTurning;
    m_ArrivedA = m_ArrivedB = false;
    m_TurnSteps.Reset();
    PlayNamedSound(pressed.press_sound);
}

void CRotationAround_14::Slide(float dt)
{
    bool any = false;
    for (size_t i = 0; i < m_Sliding.size(); ++i)
    {
        if (!m_Sliding[i])
            continue;
        // Set even for a slider that arrives in this very call, so idle returns one update after
        // the last arrival.
        any = true;
        TSpriteStates& e = Elements()[i];
        // A speed of 0 (as loaded) sends the slider home at once.
        if (!(e.speed > 0.0f) || !MovePointToward(e.position, e.need_position, e.speed, dt))
        {
            e.position = e.need_position;
            m_Sliding[i] = false;
        }
    }
    if (any)
        return;
    m_ArrivedA = m_ArrivedB = false;
    // Idle comes first because CheckWin may replace it with kWon; in the other order the win would
    // be overwritten.
    m_State = kIdle;
    CheckWin();
}

void CRotationAround_14::Step(const TMiniInput& input, float dt)
{
    if (!m_Playable)
        return;
    switch (m_State)
    {
    case kIdle:
        if (input.under && input.click && input.under->mutex == kWheelRole)
            Press(input.underIndex, *input.under);
        break;
    case kTurning:
        // One update of the turn each 1/60 s of play.
        m_TurnSteps.Advance(dt, [&](float) {
            // One long frame can hold several updates: 0.05 s covers three of 1/60 s. Once
            // TurnOnce has moved on to kSliding the rest must do nothing, or CheckMeeting would
            // run again for the same stop.
            if (m_State == kTurning)
                TurnOnce();
        });
        break;
    case kSliding:
        Slide(dt);
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CRotationAround_14::KeepState(TStateKeeper& keep)
{
    // Gives the ids of wheel B's visible pieces to the save; the second function is empty, so an
    // id handed to it changes nothing on the board.
    keep.ElementIds([](const TSpriteStates& e) { return e.mutex == kPieceB && e.visible; }, [](TSpriteStates&) {});
}

void CRotationAround_14::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto milli = [](float angle) { return std::to_string(SaturateCast<long>(std::round(WrapToTwoPi(angle) * 1000.0f))); };
    // The returned function refers to the index instead of copying it, so it sees what ResetBoard
    // stores later. The argument must therefore live as long as the report, as the two members
    // passed below do.
    const auto wheel = [this, milli](const int& index) {
        return [this, &index, milli] {
            const TSpriteStates* w = ElementAt(index);
            if (!w)
                return std::string("-");
            const engVector at = m_Puzzle.field_data.position + w->position;
            return std::to_string(index) + "," + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)) +
                   "," + milli(w->angle);
        };
    };
    const auto angle = [milli](int, const TSpriteStates& e) { return milli(e.angle); };
    const auto pair = [](int, const TSpriteStates& e) { return std::to_string(e.brush); };
    // The index is checked against the flags' own size, which is set by ResetBoard and not by the
    // element list itself.
    const auto sliding = [this](int index, const TSpriteStates&) {
        return std::string(static_cast<size_t>(index) < m_Sliding.size() && m_Sliding[static_cast<size_t>(index)] ? "1" : "0");
    };
    sheet.Answer("pairwheels")
        .Kind("pairwheels")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Flag("playable", m_Playable)
        .Text("meet", [this, milli] { return milli(m_MeetAngle); })
        .Text("a", wheel(m_WheelA))
        .Text("b", wheel(m_WheelB))
        .Rows("pb", [](const TSpriteStates& e) { return e.mutex == kPieceB; }, {Id(), Of(angle), Of(pair)}, "bcount")
        .Rows("pa", [](const TSpriteStates& e) { return e.mutex == kPieceA; }, {Id(), Of(angle), Of(pair)}, "acount")
        .Rows("s", [](const TSpriteStates& e) { return e.mutex == kSlider; }, {Id(), RoundedPlace(), Of(sliding)}, "scount");
}

DEFINE_GAME_CREATOR(CRotationAround_14)
