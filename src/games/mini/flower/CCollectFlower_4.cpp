/*
 * Runs wheels of items where each wheel's item list, not the items' places, decides what moves
 * with it. A turn button puts a target angle into the wheel's spareAngle, and the listed items are
 * rotated about the wheel step by step. A swap button exchanges the two list entries at once and
 * only then slides the items to each other's places. m_ActionState holds the one move under way,
 * so buttons are answered only when it is idle. In play the goals are checked when a slide ends;
 * after a restore they are checked from the board.
 */
#include "games/mini/flower/CCollectFlower_4.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr TMiniGameRow kCollectFlower4Row = CCollectFlower::RowNamed("CCollectFlower_4", CCollectFlower_4::kSaveStep);

void RotateAbout(engVector& point, const engVector& centre, float h)
{
    // Both offsets are taken before the point is written, because the new y needs the old x. A
    // quarter turn takes the offset (1, 0) to (0, 1), the same sense in which FindItemInDirection
    // builds a direction from an angle.
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    point.x = centre.x + std::cos(h) * dx - std::sin(h) * dy;
    point.y = centre.y + std::sin(h) * dx + std::cos(h) * dy;
}
} // namespace

CCollectFlower_4::CCollectFlower_4() : CCollectFlower(kCollectFlower4Row, TFlowerMoves{}) {}

bool CCollectFlower_4::LoadDescription(const char* path)
{
    // These are indices into the element list that the load is about to fill anew.
    m_TurningWheel = m_ItemA = m_ItemB = -1;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    FindRotors();
    m_Goals.clear();
    m_SwapNames.assign(Elements().size(), {});
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        // The wheels are resolved to element indices here, once all elements are loaded, so a
        // button may stand before its wheels in the description.
        if (e.mutex == kSwapButtonMutex)
            m_SwapNames[i] = {IndexOf(FindElementByMutex(SaturateCast<int>(e.rect.x1))), e.rect.y1,
                              IndexOf(FindElementByMutex(SaturateCast<int>(e.rect.x2))), e.rect.y2};
        if (!IsWheel(e))
            continue;
        // Counted in a list of its own before it joins m_Goals, where a second wheel of the same
        // mutex adds to the first one's goals and would spoil the count.
        std::vector<std::pair<int, float>> goals = ReadGoalPairs(e.Animations);
        if (goals.size() != e.Animations.size())
            GameLog("wheel %d has %zu goal strings that are not \"kind|angle\"", e.mutex,
                    e.Animations.size() - goals.size());
        for (const auto& goal : goals)
            m_Goals[e.mutex].push_back(goal);
        // Negated so that a NaN speed is reported along with zero and negative ones.
        if (!(e.speed > 0.0f))
            GameLog("wheel %d turns at speed %g; a turn of it never ends", e.mutex, static_cast<double>(e.speed));
        for (const int item : e.vector_int)
            if (!FindElementByMutex(item))
                GameLog("wheel %d names item %d, which is no element", e.mutex, item);
    }
    m_ActionState = kIdle;
    return loaded;
}

void CCollectFlower_4::ResetPlay()
{
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, 1);
    m_TurningWheel = m_ItemA = m_ItemB = -1;
    m_ActionState = kIdle;
}

TSpriteStates* CCollectFlower_4::FindItemInDirection(TSpriteStates* wheel, float angle, float tolerance)
{
    if (!wheel)
        return nullptr;
    const engVector direction(std::cos(angle), std::sin(angle));
    // PressSwapButton appends the items it exchanges, so the list order, and with it the choice
    // between two items within the tolerance, can change during play.
    for (const int mutex : wheel->vector_int)
    {
        TSpriteStates* item = FindElementByMutex(mutex);
        if (item && GetAngleBetweenVectors(item->position - wheel->position, direction) <= tolerance)
            return item;
    }
    return nullptr;
}

bool CCollectFlower_4::IsFlowerAssembled()
{
    // Wheels without goals have no entry here and cannot hold up the solution; an empty table
    // counts as assembled.
    for (const auto& [mutex, goals] : m_Goals)
    {
        TSpriteStates* wheel = FindElementByMutex(mutex);
        if (!wheel)
            continue;
        for (const auto& [kind, angle] : goals)
        {
            // Goals turn with the wheel: a goal at 1.0 on a wheel standing at 0.5 is looked for at
            // 1.5. The sum needs no wrapping, since it only goes through cosine and sine.
            const TSpriteStates* item = FindItemInDirection(wheel, angle + wheel->angle, wheel->min_length);
            if (!item || item->paint != kind)
                return false;
        }
    }
    return true;
}

void CCollectFlower_4::PressTurnButton(const TSpriteStates& button)
{
    PlaySound(button.press_sound);
    TSpriteStates* wheel = FindElementByMutex(button.sequence);
    if (!wheel)
        return;
    m_TurningWheel = IndexOf(wheel);
    // The target is left unwrapped so that it stays above the current angle: with 4 angles, a
    // wheel at 4.712 aims at 6.283 and not at 0. With 0 angles the target is the present angle,
    // and the next step ends the turn without moving an item.
    wheel->spareAngle = wheel->angles != 0 ? wheel->angle + kTwoPi / static_cast<float>(wheel->angles) : wheel->angle;
    m_ActionState = kTurning;
}

void CCollectFlower_4::PressSwapButton(int index)
{
    const TSpriteStates& button = *ElementAt(index);
    const TSwapNames& names = m_SwapNames[static_cast<size_t>(index)];
    PlaySound(button.press_sound);
    TSpriteStates* wheelA = ElementAt(names.wheelA);
    TSpriteStates* wheelB = ElementAt(names.wheelB);
    // A missing wheel gives a null item, so the check below also covers wheelA and wheelB before
    // their lists are used.
    TSpriteStates* a = FindItemInDirection(wheelA, names.directionA, button.min_length);
    TSpriteStates* b = FindItemInDirection(wheelB, names.directionB, button.min_length);
    if (!a || !b)
        return;
    auto listA = std::find(wheelA->vector_int.begin(), wheelA->vector_int.end(), a->mutex);
    auto listB = std::find(wheelB->vector_int.begin(), wheelB->vector_int.end(), b->mutex);
    if (listA != wheelA->vector_int.end() && listB != wheelB->vector_int.end())
    {
        wheelA->vector_int.erase(listA);
        // The same wheel on both sides: the first erase moved the second entry.
        listB = std::find(wheelB->vector_int.begin(), wheelB->vector_int.end(), b->mutex);
        if (listB != wheelB->vector_int.end())
            wheelB->vector_int.erase(listB);
        // The lists change hands before the slide begins. Wheels holding 1, 2 and 3, 4 that
        // exchange 1 and 3 end with 2, 3 and 4, 1.
        wheelA->vector_int.push_back(b->mutex);
        wheelB->vector_int.push_back(a->mutex);
    }
    // drawPosition serves as the slide's target; both are set before either position moves, so
    // each item gets the other's starting place.
    a->drawPosition = b->position;
    b->drawPosition = a->position;
    m_ItemA = IndexOf(a);
    m_ItemB = IndexOf(b);
    m_ActionState = kSwapping;
    PlaySound(button.user_sound1);
}

void CCollectFlower_4::UpdateWheelTurn(float dt)
{
    TSpriteStates* turning = ElementAt(m_TurningWheel);
    if (!turning)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& wheel = *turning;
    float h = wheel.speed * dt;
    wheel.angle += h;
    const bool going = wheel.spareAngle > wheel.angle;
    // The last step is cut to what was left of the turn, so the items stop with the wheel. At 1.50
    // with a target of 1.57 and a step of 0.10, the wheel overshoots by 0.03 and the items turn by
    // 0.07.
    if (!going)
        h -= wheel.angle - wheel.spareAngle;
    // A wheel that its own list names is passed over.
    for (const int mutex : wheel.vector_int)
        if (TSpriteStates* item = FindElementByMutex(mutex); item && item != &wheel)
            RotateAbout(item->position, wheel.position, h);
    if (!going)
    {
        // Set from the target and not from the summed steps, and wrapped only now that the
        // comparison with spareAngle is done. No goal check follows, because goals are measured
        // from the wheel's angle and its items have turned with it.
        wheel.angle = WrapToTwoPi(wheel.spareAngle);
        m_TurningWheel = -1;
        m_ActionState = kIdle;
    }
}

void CCollectFlower_4::UpdateSlide(float dt)
{
    TSpriteStates* a = ElementAt(m_ItemA);
    TSpriteStates* b = ElementAt(m_ItemB);
    if (!a || !b)
    {
        m_ActionState = kIdle;
        return;
    }
    // Both calls are made before the test: joined in one condition, the second item would wait
    // until the first had arrived.
    const bool movingA = MovePointToward(a->position, a->drawPosition, kSlideSpeed, dt);
    const bool movingB = MovePointToward(b->position, b->drawPosition, kSlideSpeed, dt);
    if (movingA || movingB)
        return;
    m_ItemA = m_ItemB = -1;
    m_ActionState = IsFlowerAssembled() ? kSolvedPhase : kIdle;
}

void CCollectFlower_4::StepMove(float dt)
{
    if (m_ActionState == kTurning)
        UpdateWheelTurn(dt);
    else if (m_ActionState == kSwapping)
        UpdateSlide(dt);
}

void CCollectFlower_4::Step(const TMiniInput& input, float dt)
{
    switch (m_ActionState)
    {
    case kIdle:
        if (!input.under || !input.click)
            break;
        if (input.under->mutex == kTurnButtonMutex)
            PressTurnButton(*input.under);
        else if (input.under->mutex == kSwapButtonMutex)
            PressSwapButton(input.underIndex);
        break;
    case kTurning:
    case kSwapping:
        StepMove(dt);
        break;
    case kSolvedPhase:
        // The phase holds until the input is open, so the game is not reported solved on a closed
        // one.
        if (input.open)
            m_Solved = true;
        break;
    default:
        break;
    }
}

void CCollectFlower_4::KeepState(TStateKeeper& keep)
{
    if (!keep.Reading() && IsMidMove())
        GameLog("the move under way did not end for the save; it is saved as it stands");
    // Numbers go out in twos, with a zero beside each single value. A wheel with items 5 and 7
    // gives angle, 0, x, y, 2, 0, 5, 0, 7, 0; reading takes them in the same order.
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Float(e.angle, "angle");
        run.Constant(0.0);
        run.Float(e.position.x, "x");
        run.Float(e.position.y, "y");
        // A wheel whose saved run ends after its place keeps the item list it already has.
        if (!IsWheel(e) || !run.HasMore())
            return;
        int count = keep.Reading() ? 0 : static_cast<int>(e.vector_int.size());
        run.Int(count, 0, INT_MAX, "item count");
        run.Constant(0.0);
        if (!keep.Reading())
        {
            for (int item : e.vector_int)
            {
                run.Int(item, INT_MIN, INT_MAX, "wheel item");
                run.Constant(0.0);
            }
            return;
        }
        e.vector_int.clear();
        // The end of the run stops the loop as well, so a saved count larger than the items that
        // follow adds nothing.
        for (int i = 0; i < count && run.HasMore(); ++i)
        {
            int item = 0;
            if (run.Int(item, INT_MIN, INT_MAX, "wheel item"))
            {
                // Names without an element are logged and dropped, and the other items of the
                // wheel are still restored.
                if (FindElementByMutex(item))
                    e.vector_int.push_back(item);
                else
                    GameLog("the saved wheel %d names item %d, which is no element", e.mutex, item);
            }
            run.Constant(0.0);
        }
    });
    if (!keep.Reading())
        return;
    // A move is not part of the saved state: whatever ran before the restore is dropped, and the
    // solved flag follows from the restored items.
    m_TurningWheel = m_ItemA = m_ItemB = -1;
    m_ActionState = kIdle;
    m_Solved = IsFlowerAssembled();
}

void CCollectFlower_4::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    CCollectFlower::DeclareReport(sheet);
    const auto sequence = [](int, const TSpriteStates& e) {
        return std::to_string(e.mutex == kSwapButtonMutex ? -1 : e.sequence);
    };
    // Directions go out as whole milliradians, so 1.5708 reads 1571.
    const auto items = [](int, const TSpriteStates& e) {
        std::string items;
        if (IsWheel(e))
            for (const int item : e.vector_int)
                (items += items.empty() ? "" : ":") += std::to_string(item);
        else if (e.mutex == kSwapButtonMutex)
            items = std::to_string(std::lround(e.rect.x1)) + ":" + std::to_string(std::lround(e.rect.y1 * 1000.0f)) + ":" +
                    std::to_string(std::lround(e.rect.x2)) + ":" + std::to_string(std::lround(e.rect.y2 * 1000.0f));
        return items.empty() ? std::string("-") : items;
    };
    const auto goals = [this](int, const TSpriteStates& e) {
        std::string goals;
        if (const auto it = m_Goals.find(e.mutex); IsWheel(e) && it != m_Goals.end())
            for (const auto& goal : it->second)
                (goals += goals.empty() ? "" : ":") += std::to_string(goal.first);
        return goals.empty() ? std::string("-") : goals;
    };
    sheet.Answer("wheels")
        .Int("phase", m_ActionState)
        .Ready()
        .Rows("e", nullptr, {Id(), Mutex(), RoundedPlace(), Milliradians(), Field(&TSpriteStates::paint), Of(sequence),
                             Of(items), Of(goals)});
}

DEFINE_GAME_CREATOR(CCollectFlower_4)
