/*
 * Runs a puzzle in which wheels are dragged round and clicked pieces fly between slots on the
 * wheels and fixed slots. Step drives m_Phase: a click in kIdle starts a drag or sends a piece, a
 * released wheel turns on to an allowed angle, and a finished flight is tested by CheckWin. The
 * two slot lists record which piece sits where, -1 meaning empty, and RidePieces places the pieces
 * of wheel slots at the end of each step. m_DestA and m_DestB point into these lists, so the lists
 * must not be rebuilt during a flight.
 */
#include "games/mini/rotation/CRotationAround_8.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace slot_wheel
{
constexpr int kNormal = 1;
// Turning on to an allowed angle, radians a second.
constexpr float kTurnOnSpeed = 5.0f;
// MovePointToward's units.
constexpr float kPieceSpeed = 2.0f;
// Largest sum, in field units, of two height offsets from the wheel that CheckWin still takes as
// mirrored.
constexpr float kMirrorTolerance = 20.0f;

// The held button is the input (a press held over from before the game does not count); the
// numbered elements are picked with their turn undone and lit by look, the cursor following;
// input opens 700 ms after each load; the step also runs under a dialog (the pieces ride on), and
// the hint button is set there too; every element is drawn, shown or not. The drag's loop stops
// at Reset.
constexpr TMiniGameRow kRotationAround8Row = {
    .name = "CRotationAround_8",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Held,
    .pointer = kLightTurned,
    .step = EStepGate::UnlessDelayed,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
    .loopStopsAtReset = true,
};

// Descriptions give whole degrees while the game turns in radians: 90 becomes about 1.571.
float FirstAngle(const TSpriteStates& wheel)
{
    return static_cast<float>(wheel.first_angle) * kPi / 180.0f;
}

float Distance(const engVector& a, const engVector& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The direction of the old vector less that of the new, in [0, 2pi).
float AngleBetween(const engVector& from, const engVector& to)
{
    // From (1, 0) to (0, 1) this is 0 - pi/2, wrapped to 3pi/2. StepDragged subtracts it, which
    // equals adding pi/2, so the wheel follows the pointer.
    return WrapToTwoPi(std::atan2(from.y, from.x) - std::atan2(to.y, to.x));
}
} // namespace slot_wheel

// A fixed slot's place is already a field position. A wheel slot's place is a point on the wheel's
// first sprite: it is turned about the sprite's anchor, then moved so that the anchor falls on the
// wheel's position. With anchor (50, 50), place (80, 50), a quarter turn and the wheel at (200,
// 100), the point turns to (50, 80) and ends at (200, 130). The field's own offset is not
// included.
engVector CRotationAround_8::sSlot::GetWorldPosition(const CTemplateMiniGame& game) const
{
    const TSpriteStates* w = onWheel ? game.ElementAt(wheel) : nullptr;
    if (!w)
        return place;
    engVector hot(0.0f, 0.0f);
    if (!w->statesSprites.empty() && w->statesSprites.front())
        w->statesSprites.front()->GetAnchor(hot.x, hot.y);
    const float dx = place.x - hot.x;
    const float dy = place.y - hot.y;
    const float c = std::cos(w->angle);
    const float s = std::sin(w->angle);
    const engVector turned(hot.x + c * dx - s * dy, hot.y + s * dx + c * dy);
    return engVector(turned.x + (w->position.x - hot.x), turned.y + (w->position.y - hot.y));
}

CRotationAround_8::CRotationAround_8() : CTemplateMiniGame(slot_wheel::kRotationAround8Row) {}

bool CRotationAround_8::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // The slots hold element indices of the former description, so both lists are rebuilt from
    // nothing. EndMotion below also drops the pointers into them.
    m_WheelSlots.clear();
    m_FixedSlots.clear();
    check.RequireRole(kWheel, kWheel, "wheels (mutex 10)");
    check.RequireRole(kPiece, kPiece, "pieces (mutex 50)");
    m_Playable = true;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (e.mutex == kWheel)
        {
            e.angle = slot_wheel::FirstAngle(e);
            const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
            for (size_t k = 0; k < e.Points.size(); ++k)
            {
                const engVector& p = e.Points[k];
                // The range test is written as a negated "inside" so that a NaN coordinate is
                // reported too. The entry is only logged; its slot is still made.
                if (loaded && look &&
                    (!(p.x >= 0.0f && p.y >= 0.0f && p.x <= look->GetRegionWidth() && p.y <= look->GetRegionHeight())))
                    GameLog("the Points entry %zu (%g, %g) of wheel %d lies outside its sprite of %g x %g", k,
                            static_cast<double>(p.x), static_cast<double>(p.y), e.id,
                            static_cast<double>(look->GetRegionWidth()), static_cast<double>(look->GetRegionHeight()));
                m_WheelSlots.push_back({true, p, -1, i});
            }
        }
        else if (e.mutex == kPiece)
        {
            // Each piece's start position becomes a fixed slot that already holds the piece, so
            // there are as many fixed slots as pieces.
            m_FixedSlots.push_back({false, e.position, i, -1});
            // In this mode CheckWin compares the pieces of ids 1 to 5 with their parent element,
            // so an unknown parent makes the game unplayable.
            if (m_Words.type_no_demo && e.id >= 1 && e.id <= 5)
            {
                const std::string field = "parent of piece " + std::to_string(e.id) + " (id " + std::to_string(e.parent) + ")";
                if (check.RequireId(e.parent, field.c_str()) < 0)
                    m_Playable = false;
            }
        }
    }
    EndMotion();
    return loaded;
}

// Drops a drag, a turn or a flight where it stands. It does not put flying pieces back into slots:
// SendPiece has emptied those, so reset and restore also call AssignPiecesToSlots.
void CRotationAround_8::EndMotion()
{
    LoopSound().Stop();
    m_Phase = kIdle;
    m_Dragged = -1;
    m_MovingA = m_MovingB = -1;
    m_DestA = m_DestB = nullptr;
    m_Backward = false;
}

void CRotationAround_8::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // The angles must be back before the pieces are assigned, because the places of the wheel
    // slots depend on them.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kWheel)
            e.angle = slot_wheel::FirstAngle(e);
    AssignPiecesToSlots();
    // Called for the pieces' looks; the result is dropped and the phase ends idle.
    CheckWin();
    EndMotion();
}

// The allowed angles are "sequence" equal steps from the first angle. With 4 steps from 10 degrees
// they are 10, 100, 190 and 280, so a wheel left at 130 goes to 100. On a tie the earlier step is
// kept. A sequence of 0 or less allows any angle.
float CRotationAround_8::GetNearestAllowedAngle(const TSpriteStates& wheel)
{
    if (wheel.sequence <= 0)
        return wheel.angle;
    const double step = 2.0 * static_cast<double>(kPi) / static_cast<double>(wheel.sequence);
    float best = wheel.angle;
    float bestDistance = 999.0f;
    for (int i = 0; i < wheel.sequence; ++i)
    {
        float candidate = static_cast<float>(static_cast<double>(slot_wheel::FirstAngle(wheel)) + static_cast<double>(i) * step);
        while (candidate >= kTwoPi)
            candidate -= kTwoPi;
        while (candidate < 0.0f)
            candidate += kTwoPi;
        const float distance = GetAngularDistance(wheel.angle, candidate);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

CRotationAround_8::sSlot* CRotationAround_8::FindSlotOfPiece(int piece)
{
    // Empty slots hold -1, so a negative index would otherwise match the first empty one. A piece
    // in flight is in no slot and gives null.
    if (piece < 0)
        return nullptr;
    for (std::vector<sSlot>* list : {&m_WheelSlots, &m_FixedSlots})
        for (sSlot& slot : *list)
            if (slot.piece == piece)
                return &slot;
    return nullptr;
}

CRotationAround_8::sSlot* CRotationAround_8::FindNearestSlot(const sSlot& slot, std::vector<sSlot>& list)
{
    // Distances use the slots' present places, so the nearest slot changes as the wheel turns.
    // Null comes back for an empty list or when nothing is nearer than 9999.
    const engVector from = slot.GetWorldPosition(*this);
    sSlot* best = nullptr;
    float bestDistance = 9999.0f;
    for (sSlot& other : list)
    {
        const float d = slot_wheel::Distance(from, other.GetWorldPosition(*this));
        if (d < bestDistance)
        {
            bestDistance = d;
            best = &other;
        }
    }
    return best;
}

CRotationAround_8::sSlot* CRotationAround_8::FindSlotAtPoint(const engVector& point)
{
    sSlot* best = nullptr;
    float bestDistance = 999.0f;
    // Wheel slots are searched first and only a smaller distance replaces the best, so a wheel
    // slot wins a tie with a fixed one.
    for (std::vector<sSlot>* list : {&m_WheelSlots, &m_FixedSlots})
        for (sSlot& slot : *list)
        {
            const float d = slot_wheel::Distance(point, slot.GetWorldPosition(*this));
            if (d < bestDistance)
            {
                bestDistance = d;
                best = &slot;
            }
        }
    return best;
}

void CRotationAround_8::AssignPiecesToSlots()
{
    // Everything is emptied first so that no piece is listed twice. If two pieces have the same
    // nearest slot, the later in element order is the one recorded.
    for (std::vector<sSlot>* list : {&m_WheelSlots, &m_FixedSlots})
        for (sSlot& slot : *list)
            slot.piece = -1;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (ElementAt(i)->mutex == kPiece)
            if (sSlot* slot = FindSlotAtPoint(ElementAt(i)->position))
                slot->piece = i;
}

bool CRotationAround_8::CheckWin()
{
    bool won = true;
    if (!m_Words.type_no_demo)
    {
        // All pieces are visited even after a miss, because this loop also sets their looks. The
        // position must equal the goal exactly.
        for (TSpriteStates& e : Elements())
        {
            if (e.mutex != kPiece)
                continue;
            const bool onGoal = e.position.x == e.need_position.x && e.position.y == e.need_position.y;
            SetElementState(&e, onGoal ? kOnGoal : slot_wheel::kNormal);
            won = won && onGoal;
        }
        return won;
    }
    const TSpriteStates* wheel = FindElementByMutex(kWheel);
    if (!wheel)
        return false;
    const engVector w = wheel->position;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kPiece)
            continue;
        // Pieces of ids 1 to 5 must not be left of the first wheel's centre, and the others not
        // right of it; on the centre line both pass. The heights of such a piece and its parent
        // must mirror each other: with the wheel at y 300, 250 and 355 give -50 + 55 = 5 and pass,
        // 250 and 380 give 30 and fail.
        if (e.id >= 1 && e.id <= 5)
        {
            const TSpriteStates* parent = GetElementById(e.parent);
            if (w.x > e.position.x || !parent)
                return false;
            if (std::fabs((e.position.y - w.y) + (parent->position.y - w.y)) > slot_wheel::kMirrorTolerance)
                return false;
        }
        else if (w.x < e.position.x)
            return false;
    }
    return true;
}

void CRotationAround_8::RidePieces()
{
    // Empty slots are passed over, and pieces in flight are in no slot, so this does not pull them
    // back.
    for (const sSlot& slot : m_WheelSlots)
        if (TSpriteStates* piece = ElementAt(slot.piece))
            piece->position = slot.GetWorldPosition(*this);
}

bool CRotationAround_8::CanDrag() const
{
    // The slots of all wheels are counted together. With six slots a drag needs none or six
    // filled; three filled ones block it.
    size_t full = 0;
    for (const sSlot& slot : m_WheelSlots)
        if (slot.piece >= 0)
            ++full;
    return full == 0 || full == m_WheelSlots.size();
}

// The pointer as seen from the wheel's centre: a mouse at (500, 400), a field at (100, 50) and a
// wheel at (300, 250) give (100, 100).
engVector CRotationAround_8::DragVectorOf(const engVector& mouse) const
{
    const TSpriteStates* wheel = ElementAt(m_Dragged);
    const engVector at = wheel ? wheel->position : engVector(0.0f, 0.0f);
    return engVector(mouse.x - m_Puzzle.field_data.position.x - at.x, mouse.y - m_Puzzle.field_data.position.y - at.y);
}

void CRotationAround_8::SendPiece(int piece)
{
    sSlot* from = FindSlotOfPiece(piece);
    if (!from)
        return;
    // A piece on a wheel goes to the nearest fixed slot. A piece in a fixed slot goes to the
    // nearest wheel slot only if that slot's own nearest fixed slot is this one. Otherwise the
    // click does nothing, not even a sound.
    sSlot* to = nullptr;
    if (from->onWheel)
        to = FindNearestSlot(*from, m_FixedSlots);
    else if (sSlot* facing = FindNearestSlot(*from, m_WheelSlots); facing && FindNearestSlot(*facing, m_FixedSlots) == from)
        to = facing;
    if (!to)
        return;
    TSpriteStates& a = *ElementAt(piece);
    if (!a.press_sound.empty())
        PlayNamedSound(a.press_sound);
    // The slot is emptied at the start so that RidePieces leaves the flying piece alone;
    // StepPieces fills the destination on landing. The target can be worked out once because no
    // wheel turns during kPiecesMove.
    from->piece = -1;
    m_MovingA = piece;
    m_TargetA = to->GetWorldPosition(*this);
    m_DestA = to;
    // An occupied destination makes it an exchange: its piece flies to the slot just left.
    // Otherwise m_MovingB stays -1.
    if (to->piece >= 0)
    {
        m_MovingB = to->piece;
        m_TargetB = from->GetWorldPosition(*this);
        m_DestB = from;
        to->piece = -1;
    }
    m_Phase = kPiecesMove;
}

void CRotationAround_8::StepIdle(const TMiniInput& input)
{
    if (!input.click || !input.under)
        return;
    if (input.under->mutex == kWheel)
    {
        if (!CanDrag())
            return;
        m_Dragged = input.underIndex;
        // Remembers where the wheel was taken hold of, so it does not jump on the first dragged
        // step.
        m_DragVector = DragVectorOf(input.mouse);
        m_Phase = kDragged;
        LoopSound().Start(input.under->press_sound);
    }
    else if (input.under->mutex == kPiece)
        SendPiece(input.underIndex);
}

void CRotationAround_8::StepDragged(const TMiniInput& input)
{
    TSpriteStates* wheel = ElementAt(m_Dragged);
    if (!wheel)
    {
        EndMotion();
        return;
    }
    if (input.held && !input.finishing)
    {
        // Only the change since the last step is applied, so the vector must be replaced each time
        // or the same movement would count again.
        const engVector now = DragVectorOf(input.mouse);
        wheel->angle = WrapToTwoPi(wheel->angle - slot_wheel::AngleBetween(m_DragVector, now));
        m_DragVector = now;
        return;
    }
    Release(input.finishing);
}

void CRotationAround_8::Release(bool atOnce)
{
    TSpriteStates& wheel = *ElementAt(m_Dragged);
    m_TargetAngle = GetNearestAllowedAngle(wheel);
    const float a = wheel.angle;
    const float t = m_TargetAngle;
    // A target at least half a turn ahead is approached backward. From 0.1 to 6.2 the way back is
    // about 0.18 against 6.1 forward. The angle is first raised by a full turn to about 6.38,
    // since it would otherwise already be below the target and count as arrived.
    m_Backward = !(a + kTwoPi - t > t - a);
    if (m_Backward)
        wheel.angle = a + kTwoPi;
    LoopSound().Stop();
    m_Phase = kTurningOn;
    // Finishing cannot wait for further steps, so arrival is forced in this call with no time
    // passed.
    if (atOnce)
        StepTurningOn(0.0f, true);
}

void CRotationAround_8::StepTurningOn(float dt, bool atOnce)
{
    TSpriteStates* wheel = ElementAt(m_Dragged);
    if (!wheel)
    {
        EndMotion();
        return;
    }
    const float turn = slot_wheel::kTurnOnSpeed * dt;
    bool arrived = atOnce;
    if (m_Backward)
    {
        wheel->angle -= turn;
        arrived = arrived || wheel->angle <= m_TargetAngle;
    }
    else
    {
        wheel->angle += turn;
        arrived = arrived || wheel->angle >= m_TargetAngle;
    }
    if (arrived)
    {
        // Set to the target itself, so overshoot does not build up over many turns. No win is
        // tested here; that happens when pieces land.
        wheel->angle = WrapToTwoPi(m_TargetAngle);
        m_Dragged = -1;
        m_Phase = kIdle;
    }
}

void CRotationAround_8::StepPieces(float dt, bool atOnce)
{
    // Each flight ends on its own. The slot is filled before the index becomes -1, which marks the
    // flight as over and makes later calls skip it.
    const auto move = [&](int& piece, const engVector& target, sSlot*& dest) {
        TSpriteStates* e = ElementAt(piece);
        if (!e)
            return;
        if (atOnce)
            e->position = target;
        if (atOnce || !MovePointToward(e->position, target, slot_wheel::kPieceSpeed, dt))
        {
            if (dest)
                dest->piece = piece;
            piece = -1;
            dest = nullptr;
        }
    };
    move(m_MovingA, m_TargetA, m_DestA);
    move(m_MovingB, m_TargetB, m_DestB);
    // The win is tested once both pieces have landed, as during an exchange one may arrive before
    // the other.
    if (m_MovingA < 0 && m_MovingB < 0)
        m_Phase = CheckWin() ? kWon : kIdle;
}

void CRotationAround_8::Step(const TMiniInput& input, float dt)
{
    // Finishing lets a motion complete while input is closed, but kIdle still needs open input to
    // start anything new.
    if (m_Playable && (input.open || input.finishing))
    {
        switch (m_Phase)
        {
        case kIdle:
            if (input.open)
                StepIdle(input);
            break;
        case kDragged:
            StepDragged(input);
            break;
        case kTurningOn:
            StepTurningOn(dt, input.finishing);
            break;
        case kPiecesMove:
            StepPieces(dt, input.finishing);
            break;
        case kWon:
            m_Solved = true;
            break;
        default:
            break;
        }
    }
    // Runs in every phase and after the wheel has turned, so the riding pieces match this step's
    // angle.
    RidePieces();
}

void CRotationAround_8::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Point(e.position, "position");
        run.Float(e.angle, "angle");
        run.Constant(0.0);
    });
    if (!keep.Reading())
        return;
    // A restored game stands still: nothing dragged or on its way.
    EndMotion();
    // Slot contents are not saved. They are worked out from the restored positions and angles, so
    // this must follow the read; CheckWin then refreshes the looks.
    AssignPiecesToSlots();
    CheckWin();
}

void CRotationAround_8::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto firstWheel = [this] { return IndexOf(FindElementByMutex(kWheel)); };
    const auto wheel = [this, firstWheel] {
        const TSpriteStates* w = ElementAt(firstWheel());
        if (!w)
            return std::string("-");
        const engVector at = m_Puzzle.field_data.position + w->position;
        return std::to_string(firstWheel()) + "," + ReportNumber(at.x) + "," + ReportNumber(at.y) + "," +
               std::to_string(SaturateCast<long>(std::round(WrapToTwoPi(w->angle) * 1000.0f)));
    };
    // A point of the wheel's own picture the pointer finds the wheel at: rings out from its
    // middle, the first free of pieces and hub.
    const auto grab = [this, firstWheel] {
        const int index = firstWheel();
        const TSpriteStates* w = ElementAt(index);
        if (w)
        {
            const engVector at = m_Puzzle.field_data.position + w->position;
            // Tries 48 directions on each circle, from radius 120 inward to 24. The pick has to
            // return the wheel itself, so points covered by another element are passed over.
            for (float radius = 120.0f; radius >= 24.0f; radius -= 8.0f)
                for (int k = 0; k < 48; ++k)
                {
                    const float a = static_cast<float>(k) * kTwoPi / 48.0f;
                    const engVector p(at.x + radius * std::cos(a), at.y + radius * std::sin(a));
                    if (PickElementAt(p) == index)
                        return ReportNumber(p.x) + "," + ReportNumber(p.y);
                }
        }
        return std::string("-1,-1");
    };
    const auto allowed = [this, firstWheel] {
        const TSpriteStates* w = ElementAt(firstWheel());
        if (!w || w->sequence <= 0)
            return std::string("-");
        std::string out;
        const double step = 2.0 * static_cast<double>(kPi) / static_cast<double>(w->sequence);
        // Lists the same angles GetNearestAllowedAngle chooses from, in milliradians, stopping
        // after 360 entries.
        for (int i = 0; i < w->sequence && i < 360; ++i)
        {
            const float a = WrapToTwoPi(static_cast<float>(static_cast<double>(slot_wheel::FirstAngle(*w)) + static_cast<double>(i) * step));
            if (!out.empty())
                out += '+';
            out += std::to_string(SaturateCast<long>(std::round(a * 1000.0f)));
        }
        return out;
    };
    const auto slot = [this](const std::vector<sSlot>& list) {
        // The list is captured by reference, so the report reads the slots as they are when it is
        // asked. The last number is -1 for an empty slot.
        return [this, &list](int k) {
            const sSlot& s = list[static_cast<size_t>(k)];
            const engVector at = m_Puzzle.field_data.position + s.GetWorldPosition(*this);
            return ReportNumber(at.x) + "," + ReportNumber(at.y) + "," + std::to_string(s.piece);
        };
    };
    sheet.Answer("slotwheel")
        .Kind("slotwheel")
        .Int("phase", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Flag("playable", m_Playable)
        .Text("wheel", wheel)
        .Text("grab", grab)
        .Text("allowed", allowed)
        .Table("w", [this] { return static_cast<int>(m_WheelSlots.size()); }, slot(m_WheelSlots), "wheelslots")
        .Table("f", [this] { return static_cast<int>(m_FixedSlots.size()); }, slot(m_FixedSlots), "fixedslots")
        .Rows("p", [](const TSpriteStates& e) { return e.mutex == kPiece; }, {Index(), TurnedClick(), NeedPlace(), Look()},
              "pieces");
}

DEFINE_GAME_CREATOR(CRotationAround_8)
