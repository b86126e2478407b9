/*
 * Runs a drag puzzle as a small state machine: a click in kIdle lifts a piece, kHanging carries it
 * and looks for a point beneath it, and a drop leads to kPlaced, to kFlyingBack, or straight back
 * to kHanging with the piece that was swapped out. Step drives the phases; kPlaced judges the
 * board one update after the drop and goes back to kIdle or on to the win. m_Points and
 * m_Occupants run in parallel by slot and hold element indices. m_Offset has to change together
 * with the positions of the strip's elements, because drops and restored places are worked out
 * from it.
 */
#include "games/mini/carry/CPutSpriteInPoint_2.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/carry/KeptPlaces.h"
#include "gui/CLayeredMovie.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
// The looks an element is switched between. Hover compares them with "<", so their order matters:
// hovering must not replace look 3.
constexpr int kDragPlain = 1;
constexpr int kDragOver = 2;
constexpr int kDragTaken = 3;
// 3330 px/s.
constexpr float kDragFlyBackSpeed = 10.0f;
// The final glide's speed is "step" over this.
constexpr float kDragGlideDivisor = 1100.0f;
// A restored piece lies on a point closer than this to the point's place.
constexpr float kDragOnPointRadius = 10.0f;
// The strip's speed when "step" cannot move it.
constexpr float kDragFallbackStep = 330.0f;

// The button's release; the game's own pick (locked pieces are found as nothing) and hover;
// the cursor over what is picked; the rule also under dialogs, for the emitters; the hint
// button on every frame.
constexpr TMiniGameRow kPutSpriteInPoint2Row = {
    .name = "CPutSpriteInPoint_2",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawTurned = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CPutSpriteInPoint_2::CPutSpriteInPoint_2() : CTemplateMiniGame(kPutSpriteInPoint2Row) {}

// Sorts the loaded elements by role once, so that the other methods can work with element indices.
// The set-up also runs after a failed load, and the base's result is what the caller gets.
bool CPutSpriteInPoint_2::LoadDescription(const char* path)
{
    m_Effects.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 20, "piece");
    const bool points = check.RequireRole(kPoint, kPoint, "point") > 0;
    // In strip mode a step of zero or less would leave both the arrows and the final glide
    // standing still, hence the fallback; otherwise the value is used as written.
    m_Step = StripMode() ? check.PositiveOr(m_Words.step, kDragFallbackStep, "step") : m_Words.step;
    m_Points.clear();
    m_MovieHolder = -1;
    m_Effects.resize(Elements().size());
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (m_Effects[i].Make(e.particle_fx))
            m_Effects[i].StartAt(e.position + e.particle_fx_delta, false);
        // The points keep their list order, and that order decides which one wins when a piece
        // overlaps two.
        if (e.mutex == kPoint)
            m_Points.push_back(static_cast<int>(i));
        if (e.mutex == kMovieHolder && m_MovieHolder < 0)
            m_MovieHolder = static_cast<int>(i);
    }
    // Sized after the loop, so that one slot number means the same point in both lists.
    m_Occupants.assign(m_Points.size(), -1);
    // Without the first point's mask a taken piece hangs by its corner.
    m_Hang = engVector(0.0f, 0.0f);
    const TSpriteStates* first = ElementAt(m_Points.empty() ? -1 : m_Points.front());
    // A mask of 80 by 60 gives a hang of (40, 30): with the pointer at (300, 200) the piece's
    // corner lies at (260, 170), so the pointer is at the middle of a piece of that size.
    if (first && first->maskSprite)
        m_Hang = engVector(first->maskSprite->GetRegionWidth() / 2.0f, first->maskSprite->GetRegionHeight() / 2.0f);
    else if (loaded && points)
        GameLog("the first point %d has no mask_spt picture; a taken piece hangs by its corner", first->id);
    m_Movie.Reset();
    if (const TSpriteStates* holder = ElementAt(m_MovieHolder); holder && m_Movie.Take(holder->movie))
    {
        m_Movie.Start();
        m_Movie.Advance(0.0f);
    }
    // The strip's elements have not been moved yet, so they are shifted by the whole start offset
    // once; later shifts pass just the difference.
    m_Offset = m_Words.gun_delta_pos;
    ShiftStrip(m_Offset.x);
    m_Phase = kIdle;
    m_Held = -1;
    m_Hovered = -1;
    m_Carry.Clear();
    return loaded;
}

// The solved flag is carried across RestoreStartLayout by hand, and the slots are emptied because
// the pieces no longer lie on their points.
void CPutSpriteInPoint_2::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kDragPlain);
    m_Occupants.assign(m_Points.size(), -1);
    m_Held = -1;
    m_Carry.Clear();
    m_Phase = kIdle;
    m_Offset = m_Words.gun_delta_pos;
}

// Turns an element index into a slot: with points at elements 4, 7 and 9, SlotOf(7) is 1 and
// SlotOf(5) is -1.
int CPutSpriteInPoint_2::SlotOf(int point) const
{
    for (size_t slot = 0; slot < m_Points.size(); ++slot)
        if (m_Points[slot] == point)
            return static_cast<int>(slot);
    return -1;
}

int CPutSpriteInPoint_2::OccupantOf(int point) const
{
    const int slot = SlotOf(point);
    return slot < 0 ? -1 : m_Occupants[static_cast<size_t>(slot)];
}

// Tells whether a drop may land on the slot. With "type_no_demo" set and a "need_state" of 3, an
// occupant of "mutex" 3 closes the point, while one of "mutex" 5 leaves it open and would be
// swapped out. Without the flag every point is open.
bool CPutSpriteInPoint_2::IsOpen(size_t slot) const
{
    const TSpriteStates* occupant = ElementAt(m_Occupants[slot]);
    return !m_Words.type_no_demo || !occupant || occupant->mutex != ElementAt(m_Points[slot])->need_state;
}

// The counterpart of IsOpen seen from the piece: it is locked just while it occupies a point that
// wants its "mutex", so a wrongly placed piece can still be picked up.
bool CPutSpriteInPoint_2::IsLocked(int piece) const
{
    const TSpriteStates* e = ElementAt(piece);
    if (!m_Words.type_no_demo || !e || !IsPiece(*e))
        return false;
    for (size_t slot = 0; slot < m_Points.size(); ++slot)
        if (m_Occupants[slot] == piece && ElementAt(m_Points[slot])->need_state == e->mutex)
            return true;
    return false;
}

int CPutSpriteInPoint_2::PickByGame(const engVector& point)
{
    // The lookup knows nothing of locks, so a locked piece is turned into "nothing found" here;
    // otherwise a click could take it off its point.
    const int found = FindElementAtRotated(point, {.shownOnly = true});
    if (!IsLocked(found))
        return found;
    m_Hovered = -1;
    return -1;
}

// Moves the elements only; the caller has to bring m_Offset to the same value.
void CPutSpriteInPoint_2::ShiftStrip(float dx)
{
    for (TSpriteStates& e : Elements())
        if (e.sequence == 1)
            e.position.x += dx;
}

// Called on each open update with the pointer over an arrow, without a click, so hovering is
// enough to scroll and the sound is started only when it is not already playing.
void CPutSpriteInPoint_2::ScrollByArrow(const TSpriteStates& arrow, float dt)
{
    if (arrow.id != kArrowRight && arrow.id != kArrowLeft)
        return;
    PlayNamedSoundUnlessPlaying(arrow.press_sound);
    float x = m_Offset.x;
    if (arrow.id == kArrowRight)
    {
        // With limits -500 and 500, a rotation of 1000 and a step of 330, an offset of 498 and a
        // dt of 0.016 give 503.28, which wraps to -496.72.
        x += m_Step * dt;
        if (x > m_Words.gun_delta_pos_kernel.y)
            x -= m_Words.arroy_rotation;
    }
    else
    {
        x -= m_Step * dt;
        if (x < m_Words.gun_delta_pos_kernel.x)
            x += m_Words.arroy_rotation;
    }
    // The difference already includes a wrap, so the elements jump with the offset.
    ShiftStrip(x - m_Offset.x);
    m_Offset.x = x;
}

void CPutSpriteInPoint_2::Hover(int found)
{
    TSpriteStates* now = ElementAt(found);
    // Only a lower look is raised, so a piece or point showing look 3 keeps it under the pointer.
    if (now && now->mutex != 0 && now->currentState < kDragOver)
        SetElementState(now, kDragOver);
    TSpriteStates* before = ElementAt(m_Hovered);
    // The element just left goes back to plain, unless it shows look 3 or is the piece on its way
    // home.
    if (before && before != now && before->mutex != 0 && before->currentState < kDragTaken &&
        !(m_Phase == kFlyingBack && m_Hovered == m_Held))
        SetElementState(before, kDragPlain);
    m_Hovered = found;
}

// Puts the piece in the hand. It does not touch m_Occupants: the caller has to free or overwrite
// the piece's slot, or the point would still count it as there.
void CPutSpriteInPoint_2::Take(int piece)
{
    TSpriteStates* e = ElementAt(piece);
    m_Held = piece;
    SetElementState(e, kDragPlain);
    m_Carry.Clear();
    // The grip is given as the corner plus m_Hang, the spot where the pointer is meant to be on
    // the piece.
    m_Carry.Pick(Elements(), piece, e->position + m_Hang);
    m_Phase = kHanging;
}

// One update of carrying: the piece follows the pointer, the target is searched afresh, and a
// click drops the piece on the target found in this same update.
void CPutSpriteInPoint_2::StepHanging(const TMiniInput& input)
{
    TSpriteStates* held = ElementAt(m_Held);
    if (!held)
    {
        m_Phase = kIdle;
        return;
    }
    // The pointer on the field, so that the piece hangs under it.
    const engVector origin = m_Puzzle.field_data.position;
    const engVector pointer = input.mouse - origin;
    m_Carry.Follow(Elements(), pointer);
    m_CursorIndex = -1;
    GameServices().SetCurrentCursor(-1);
    SetElementState(held, kDragTaken);
    CSprite* a = held->mask2Sprite ? held->mask2Sprite : GetCurrentSprite(held);
    // Positions are relative to the field, so the origin is added to both sides before the masks
    // are compared.
    const engVector at = held->position + origin;
    int target = -1;
    for (size_t slot = 0; slot < m_Points.size(); ++slot)
    {
        // A closed point is skipped before its look is touched.
        if (!IsOpen(slot))
            continue;
        TSpriteStates* point = ElementAt(m_Points[slot]);
        SetElementState(point, kDragPlain);
        // The first overlap wins, but the loop goes on so that later points return to plain;
        // stopping early would leave a point lit from the previous update.
        if (target >= 0)
            continue;
        CSprite* b = point->maskSprite ? point->maskSprite : GetCurrentSprite(point);
        const engVector place = point->position + origin;
        if (a && b && SpritesOverlapByMask(a, at.x, at.y, b, place.x, place.y))
        {
            target = static_cast<int>(slot);
            SetElementState(point, kDragTaken);
        }
    }
    if (!input.click)
        return;
    if (target < 0)
    {
        m_Carry.Drop(Elements(), pointer, [](int) { return true; });
        m_Phase = kFlyingBack;
        PlayNamedSound(m_Words.sound_lose);
        return;
    }
    TSpriteStates* point = ElementAt(m_Points[static_cast<size_t>(target)]);
    int& occupant = m_Occupants[static_cast<size_t>(target)];
    // Copied before the drop, because the callback overwrites the slot through the reference.
    const int previous = occupant;
    m_Carry.Drop(Elements(), pointer, [&](int) {
        PlayNamedSound(held->press_sound);
        SetElementState(point, kDragPlain);
        // "need_position" is the place on an unscrolled strip. In strip mode the offset is added
        // below: a place at x 200 with the offset at -150 puts the piece at 50, and "sequence" 1
        // makes it scroll along from then on.
        held->position = point->need_position;
        if (held->mutex == point->need_state)
            SetElementState(held, kDragTaken);
        occupant = m_Held;
        if (StripMode())
        {
            held->sequence = 1;
            held->position += m_Offset;
        }
        return true;
    });
    // The slot already holds the new piece, so the old occupant can go straight into the hand.
    // kPlaced is skipped then, and the board is judged only after a drop on an empty point.
    if (ElementAt(previous))
        Take(previous);
    else
    {
        m_Held = -1;
        m_Phase = kPlaced;
    }
}

void CPutSpriteInPoint_2::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
        return;
    if (input.open)
    {
        // This runs before the phases, so the strip can be scrolled while a piece hangs from the
        // pointer.
        if (const TSpriteStates* under = input.under; under && under->mutex == kArrow)
            ScrollByArrow(*under, dt);
        m_Movie.Advance(dt);
        Hover(input.underIndex);
        switch (m_Phase)
        {
        case kIdle:
            if (input.click && input.under && IsPiece(*input.under))
            {
                Take(input.underIndex);
                // Frees the slot the piece came from; if it stayed listed, a drop there would hand
                // the piece back as its own previous occupant.
                for (int& occupant : m_Occupants)
                    if (occupant == input.underIndex)
                    {
                        occupant = -1;
                        break;
                    }
            }
            break;
        case kHanging:
            StepHanging(input);
            break;
        case kFlyingBack:
            // A false result from MovePointToward ends the flight. Clicks are not looked at until
            // then, so no second piece can be taken.
            if (TSpriteStates* held = ElementAt(m_Held); !held || !MovePointToward(held->position, held->startPosition, kDragFlyBackSpeed, dt))
            {
                m_Held = -1;
                m_Phase = kIdle;
            }
            break;
        case kPlaced:
            m_Phase = AreAllPointsRight() ? (StripMode() ? kGliding : kSolvedPhase) : kIdle;
            m_Held = -1;
            break;
        case kGliding:
        {
            // The old x is kept because MovePointToward changes m_Offset in place. The shift comes
            // before the test, so the last part of the glide reaches the elements too.
            const float before = m_Offset.x;
            const bool moving = MovePointToward(m_Offset, m_Words.arroy_pos, m_Step / kDragGlideDivisor, dt);
            ShiftStrip(m_Offset.x - before);
            if (!moving)
                m_Phase = kSolvedPhase;
            break;
        }
        case kSolvedPhase:
            m_Solved = true;
            break;
        default:
            break;
        }
    }
    // Outside the open test, so the emitters also run while input.open is false; only finishing
    // stops them, by the early return above.
    for (TOwnedEmitter& effect : m_Effects)
        effect.Advance(dt);
}

bool CPutSpriteInPoint_2::AreAllPointsRight()
{
    // No early exit at a wrong point: with points 1 and 3 right and 2 empty, both right pieces get
    // look 3 and the result is still false.
    bool right = true;
    for (size_t slot = 0; slot < m_Points.size(); ++slot)
    {
        TSpriteStates* occupant = ElementAt(m_Occupants[slot]);
        if (occupant && occupant->mutex == ElementAt(m_Points[slot])->need_state)
            SetElementState(occupant, kDragTaken);
        else
            right = false;
    }
    return right;
}

// Writes one entry for the offset and two per element, so three elements make seven entries.
// Occupants are not saved; reading finds them again from where the pieces lie.
void CPutSpriteInPoint_2::KeepState(TStateKeeper& keep)
{
    std::vector<TKeptPoint> saved;
    if (!keep.Reading())
    {
        saved.push_back({m_Offset, true});
        const bool away = m_Phase == kHanging || m_Phase == kFlyingBack;
        for (size_t i = 0; i < Elements().size(); ++i)
        {
            const TSpriteStates& e = Elements()[i];
            saved.push_back({away && static_cast<int>(i) == m_Held ? e.startPosition : e.position, true});
            saved.push_back({engVector(static_cast<float>(e.sequence), 0.0f), true});
        }
    }
    KeepPointList(keep, saved);
    if (!keep.Reading())
        return;
    // The saved positions already contain the scroll, so the offset is set without ShiftStrip;
    // shifting here would count it twice.
    if (!saved.empty() && saved.front().sound)
        m_Offset = saved.front().at;
    for (size_t k = 0; k < Elements().size(); ++k)
    {
        // Element 0 is at entries 1 and 2, element 3 at 7 and 8. An element whose pair is missing
        // or not sound keeps its loaded place and sequence.
        const size_t i = 1 + 2 * k;
        if (i + 1 >= saved.size() || !saved[i].sound || !saved[i + 1].sound)
            continue;
        TSpriteStates& e = Elements()[k];
        e.position = saved[i].at;
        e.sequence = SaturateCast<int>(saved[i + 1].at.x);
        if (e.mutex > 20)
            continue;
        for (size_t slot = 0; slot < m_Points.size(); ++slot)
        {
            const engVector place = ElementAt(m_Points[slot])->need_position + m_Offset;
            if (std::hypot(place.x - e.position.x, place.y - e.position.y) < kDragOnPointRadius)
                m_Occupants[slot] = static_cast<int>(k);
        }
    }
    m_Held = -1;
    m_Carry.Clear();
    // Sends the restored board through the same judgement as a drop, so a finished one goes on to
    // the win by itself.
    m_Phase = kPlaced;
}

void CPutSpriteInPoint_2::DrawElement(int index)
{
    DrawChosenLook(index);
    if (index >= 0 && static_cast<size_t>(index) < m_Effects.size())
        m_Effects[static_cast<size_t>(index)].Draw(m_Alpha);
}

void CPutSpriteInPoint_2::DrawExtras()
{
    const TSpriteStates* holder = ElementAt(m_MovieHolder);
    if (holder && m_Movie.Holds() && m_Movie.Clip()->IsEnabled())
        m_Movie.Draw(holder->position, m_Alpha);
    // m_Held stays set through the flight home, so the piece is drawn here both in the hand and on
    // its way back, with its first picture whatever its look.
    TSpriteStates* held = ElementAt(m_Held);
    if (!held || held->statesSprites.empty())
        return;
    const engVector at = m_Puzzle.field_data.position + held->position;
    DrawSpriteTinted(held->statesSprites.front(), at.x, at.y, held->angle, 1.0f, 1.0f,
                     WhiteWithAlpha(static_cast<float>(static_cast<int>(m_Alpha))));
}

void CPutSpriteInPoint_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto occupant = [this](int index, const TSpriteStates&) {
        const TSpriteStates* e = ElementAt(OccupantOf(index));
        return std::to_string(e ? e->id : 0);
    };
    // The rows using this list only elements of "mutex" kPoint, which are the ones in m_Points, so
    // SlotOf finds a slot; a -1 would become a huge index.
    const auto open = [this](int index, const TSpriteStates&) {
        return std::string(IsOpen(static_cast<size_t>(SlotOf(index))) ? "1" : "0");
    };
    sheet.Answer("drag")
        .Int("phase", m_Phase)
        .Open("ready")
        .Int("held", [this] {
            const TSpriteStates* held = ElementAt(m_Held);
            return long{held ? held->id : 0};
        })
        .Solved()
        .Flag("strip", [this] { return StripMode(); })
        .Text("hang", [this] { return ReportNumber(m_Hang.x) + "," + ReportNumber(m_Hang.y); })
        .Number("offset", m_Offset.x)
        .Rows("p", IsPiece, {Id(), Click(), Mutex()}, "pieces")
        .Rows("t", [](const TSpriteStates& e) { return e.mutex == kPoint; },
              {Id(), Place(), Field(&TSpriteStates::need_state), Of(occupant), Of(open)}, "points")
        .Rows("a", [](const TSpriteStates& e) { return e.mutex == kArrow; }, {Id(), Click()}, "arrows");
}

DEFINE_GAME_CREATOR(CPutSpriteInPoint_2)
