/*
 * Lets the player turn linked gears until the pieces fastened to them line up, then open a
 * lined-up group with a press on its closed sign. A press in the idle state stores the gear's
 * index and the pointer; while dragging, TurnGear follows the pointer and the change in the gear's
 * angle goes to Drive for the linked gears. Both write gear angles and then call UpdateFastened,
 * so the pieces follow at once. IsGroupAligned reads the resulting angles, OpenGroup swaps the
 * signs and may set the won state, and the next Step marks the game solved.
 */
#include "games/mini/rotation/CRotationAround_13.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "platform/SaturateCast.h"
#include "shell/TextRoutines.h"

#include <cmath>
#include <string>

namespace gear_train
{
// Shown elements are picked by the game with their turn undone, those of a nonzero "mutex" lit
// by look, the cursor following; the press is the engine's down edge; input opens 700 ms after
// each load; the hint button is set on every frame past the delay, under a dialog too. An
// empty list is saved and nothing read back.
constexpr TMiniGameRow kRow = {
    .name = "CRotationAround_13",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

long Milli(float value)
{
    return SaturateCast<long>(std::round(value * 1000.0f));
}
} // namespace gear_train

CRotationAround_13::CRotationAround_13() : CTemplateMiniGame(gear_train::kRow) {}

bool CRotationAround_13::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Playable = true;
    for (int k = 0; k < kGears; ++k)
    {
        const std::string field = "gear " + std::to_string(kFirstGear + k) + " (id " + std::to_string(kFirstGear + k) + ")";
        // Called ahead of the and below, so the search goes on for the gears after a missing one.
        // One missing gear leaves m_Playable false, and Step then does nothing.
        m_Gears[k] = check.RequireId(kFirstGear + k, field.c_str());
        m_Playable = m_Gears[k] >= 0 && m_Playable;
    }
    check.RequireRole(kOpenSign, kOpenSign, "open signs (mutex 300)");
    // This pass leaves the lists as they are; UpdateFastened steps over unknown ids by itself.
    if (loaded)
        for (const TSpriteStates& e : Elements())
            if (e.mutex == kGear)
                for (int id : e.vector_int)
                    if (!GetElementById(id))
                        GameLog("vector_int of gear %d names %d, which is no element: passed over", e.id, id);
    ResetPlay();
    return loaded;
}

void CRotationAround_13::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        e.angle = gear_train::Radians(e.rotate);
        if (e.mutex == kClosedSign)
            e.visible = true;
        else if (e.mutex == kOpenSign)
            e.visible = false;
    }
    // A reset in the middle of a drag must drop both the grab and its pending sound, or the next
    // idle update would play "user_sound1" for a drag that no longer exists.
    m_State = kIdle;
    m_Dragged = -1;
    m_DragSoundPending = false;
}

int CRotationAround_13::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point, {.scenery = true, .shownOnly = true});
}

TSpriteStates* CRotationAround_13::GearOf(int id)
{
    // Ids 102, 103 and 104 give k = 0, 1 and 2; 101 gives -1 and 105 gives 3, both refused before
    // the array is read.
    const int k = id - kFirstGear;
    return k >= 0 && k < kGears ? ElementAt(m_Gears[k]) : nullptr;
}

void CRotationAround_13::UpdateFastened(TSpriteStates& gear)
{
    // Taken before the loop: a gear listing its own id would have its angle changed midway, and
    // the pieces after it would follow the changed value.
    const float angle = gear.angle;
    const std::vector<int> pieces = gear.vector_int;
    for (int id : pieces)
        if (TSpriteStates* piece = GetElementById(id))
            piece->angle = gear_train::Radians(piece->rotate) + angle;
}

void CRotationAround_13::TurnGear(const engVector& mouse)
{
    TSpriteStates* gear = ElementAt(m_Dragged);
    if (!gear)
        return;
    const engVector centre = m_Puzzle.field_data.position + gear->position;
    // Both angles are measured from the pointer to the centre rather than outwards; the half turn
    // this puts into each cancels in the difference.
    const float a0 = std::atan2(centre.y - m_LastDrag.y, centre.x - m_LastDrag.x);
    const float a1 = std::atan2(centre.y - mouse.y, centre.x - mouse.x);
    m_LastDrag = mouse;
    // A forward turn of 0.1 gives -0.1, made 6.183 by the added turn; taking that from a gear
    // angle of 1 leaves -5.183, which NormalizeAngle brings back to 1.1.
    float delta = a0 - a1;
    if (delta < 0.0f)
        delta += kTwoPi;
    gear->angle -= delta;
    NormalizeAngle(&gear->angle);
    UpdateFastened(*gear);
}

void CRotationAround_13::Drive(int draggedId, float d)
{
    // d is the angle before less after, so adding a share of it turns the driven gears against the
    // dragged one. Dragging 102 forward by 0.3 gives d = -0.3: 103 goes back by 0.1 and 104 by
    // 0.45. The fastened pieces are updated in the same call, so they never lag behind a driven
    // gear.
    const auto turn = [this](int id, float by) {
        if (TSpriteStates* gear = GearOf(id))
        {
            gear->angle += by;
            UpdateFastened(*gear);
        }
    };
    switch (draggedId)
    {
    case 102:
        turn(103, d / 3.0f);
        turn(104, d * 3.0f * 0.5f);
        break;
    case 103:
        turn(102, d * 0.5f);
        turn(104, d * 5.0f / 3.0f);
        break;
    case 104:
        turn(103, 2.0f * d);
        break;
    default:
        break;
    }
}

// Membership goes by "paint" alone, so the group's signs are measured along with its pieces,
// hidden ones included. The others are compared with the first element in list order, not with one
// another: at a tolerance of 5 degrees a first at 0 with others at 4 and 356 passes, though those
// two are 8 apart. A group with no element passes.
bool CRotationAround_13::IsGroupAligned(int paint)
{
    const float tolerance = gear_train::Radians(m_Words.divide_min_lim);
    const TSpriteStates* first = nullptr;
    for (const TSpriteStates& e : Elements())
    {
        if (e.paint != paint)
            continue;
        if (!first)
            first = &e;
        else if (!AreAnglesEqual(e.angle, first->angle, tolerance))
            return false;
    }
    return true;
}

bool CRotationAround_13::AreAllOpen()
{
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kOpenSign && !e.visible)
            return false;
    return true;
}

void CRotationAround_13::OpenGroup(int paint)
{
    for (TSpriteStates& e : Elements())
    {
        if (e.paint != paint)
            continue;
        if (e.mutex == kClosedSign)
            e.visible = false;
        else if (e.mutex == kOpenSign)
            e.visible = true;
    }
    // The pressed sign has just been hidden, so a hover kept from before would refer to an element
    // no longer in view.
    ForgetHover();
    // Tested after the swap so that the group just opened counts. With no open signs at all the
    // test is true, and the first group opened wins.
    if (AreAllOpen())
        m_State = kWon;
}

void CRotationAround_13::Step(const TMiniInput& input, float)
{
    if (!m_Playable)
        return;
    switch (m_State)
    {
    case kIdle:
    {
        // The release only changes the state; the idle update that follows plays the sound once
        // and clears the mark.
        if (m_DragSoundPending)
        {
            PlayNamedSound(m_Words.user_sound1);
            m_DragSoundPending = false;
        }
        TSpriteStates* under = input.under;
        if (!under || !input.click)
            break;
        if (under->mutex == kGear)
        {
            m_LastDrag = input.mouse;
            m_Dragged = input.underIndex;
            m_State = kDragging;
            PlayNamedSound(under->press_sound);
            m_DragSoundPending = true;
        }
        else if (under->mutex == kClosedSign && IsGroupAligned(under->paint))
            OpenGroup(under->paint);
        break;
    }
    case kDragging:
    {
        // There is no break here: a last movement of the pointer in the release update still turns
        // the gear, and the idle branch takes over at the next Step.
        if (!input.held)
            m_State = kIdle;
        TSpriteStates* gear = ElementAt(m_Dragged);
        if (!gear || (input.mouse.x == m_LastDrag.x && input.mouse.y == m_LastDrag.y))
            break;
        const float before = gear->angle;
        TurnGear(input.mouse);
        // The stored angle is wrapped, so crossing a full turn looks like a jump: 6.25 turned on
        // to 6.30 is kept as 0.017, and d becomes 6.233. In such an update the dragged gear and
        // its pieces move while the other gears stay put.
        const float d = before - gear->angle;
        if (std::fabs(d) < kMostDrive)
            Drive(gear->id, d);
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CRotationAround_13::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto gear = [this](int, const TSpriteStates& e) {
        const engVector at = m_Puzzle.field_data.position + e.position;
        const CSprite* sprite = HitSprite(e);
        // Half the height of the sprite's region is reported as the radius, 0 without a sprite.
        const float radius = sprite ? sprite->GetRegionHeight() / 2.0f : 0.0f;
        return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)) + "," +
               std::to_string(std::lround(radius)) + "," + std::to_string(gear_train::Milli(WrapToTwoPi(e.angle)));
    };
    // The fastened pieces: each id a gear of the train lists, by that gear.
    const auto pieces = [this] {
        // Built afresh at each call, so the count and the rows of the table below follow the
        // current lists.
        std::vector<std::string> rows;
        for (int k = 0; k < kGears; ++k)
            if (const TSpriteStates* g = ElementAt(m_Gears[k]))
                for (int id : g->vector_int)
                    if (const TSpriteStates* p = GetElementById(id))
                        rows.push_back(std::to_string(g->id) + "," + std::to_string(gear_train::Milli(gear_train::Radians(p->rotate))) +
                                       "," + std::to_string(p->paint));
        return rows;
    };
    // Finds the same first element that IsGroupAligned measures the others against.
    const auto reference = [this](int, const TSpriteStates& sign) {
        for (const TSpriteStates& e : Elements())
            if (e.paint == sign.paint)
                return std::to_string(gear_train::Milli(WrapToTwoPi(e.angle)));
        return std::string("0");
    };
    const auto shown = [](int, const TSpriteStates& e) { return std::string(e.visible ? "1" : "0"); };
    sheet.Answer("gears")
        .Kind("gears")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Flag("playable", m_Playable)
        .Int("tolerance", [this] { return gear_train::Milli(gear_train::Radians(m_Words.divide_min_lim)); })
        .Rows("g", [](const TSpriteStates& e) { return e.id >= kFirstGear && e.id < kFirstGear + kGears; }, {Id(), Of(gear)},
              "gears")
        .Table("p", [pieces] { return static_cast<int>(pieces().size()); }, [pieces](int k) { return pieces()[static_cast<size_t>(k)]; },
               "pieces")
        .Rows("s", [](const TSpriteStates& e) { return e.mutex == kClosedSign; },
              {Field(&TSpriteStates::paint), Of(shown), Click(), Of(reference)}, "signs");
}

DEFINE_GAME_CREATOR(CRotationAround_13)
