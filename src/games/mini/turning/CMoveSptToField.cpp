/*
 * Makes items slide away from the pointer until they run out of travel, meet the obstacle or fall
 * into the target. Step starts a push when the pointer is over an item, fixing its direction and
 * start point, and PushStep then moves that one item by a stride per call; other items are not
 * considered until the state is idle again. m_Effects runs parallel to the element list, and each
 * change of an item's position has to be passed on through PlaceEmitter. The target's look index
 * doubles as the count of items received.
 */
#include "games/mini/turning/CMoveSptToField.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// No button and no delay: the shown numbered element under the pointer is hovered, its cursor
// set; a dialog stops everything, the hint button too. Nothing read back.
constexpr TMiniGameRow kMoveSptToFieldRow = {
    .name = "CMoveSptToField",
    .field = EFieldStep::Never,
    .pointer = {.pick = EPointerPick::NumberedShown, .cursor = true},
    .hint = EHintStep::UnlessFrozen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

// The element default, for an item whose own speed cannot move it.
constexpr float kFallbackSpeed = 1.0f;
} // namespace

CMoveSptToField::CMoveSptToField() : CTemplateMiniGame(kMoveSptToFieldRow) {}

CMoveSptToField::~CMoveSptToField()
{
    // The movie came from the manager's CreateMovie, so it goes back there; there may be none.
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
}

bool CMoveSptToField::LoadDescription(const char* path)
{
    // A second load replaces the elements: their emitters must not be left behind.
    m_Effects.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Without a name there is no movie and m_Movie stays null, which its users test for. A
    // repeated load keeps the movie already made.
    if (!m_Movie && !m_Words.steam_def_anim.empty())
    {
        m_Movie = g_MovieManager.CreateMovie(m_Words.steam_def_anim.c_str());
        if (m_Movie)
        {
            m_Movie->position = m_Words.steam_position;
            CLayeredMovie::LoadLayers(m_Movie, false);
            CLayeredMovie::Update(m_Movie, 0.0f);
        }
    }
    TLoadCheck check(*this, loaded);
    check.RequireRole(kItemMutex, kItemMutex, "items");
    check.RequireRole(kTargetMutex, kTargetMutex, "target");
    check.RequireRole(kObstacleMutex, kObstacleMutex, "obstacle");
    m_Obstacle = -1;
    m_Target = -1;
    // One slot per element, so an item and its emitter share an index; the slots of other elements
    // stay empty and are skipped through Has().
    m_Effects.resize(Elements().size());
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        // The first element of the role wins; later ones with the same "mutex" are not used as the
        // obstacle.
        if (e.mutex == kObstacleMutex && m_Obstacle < 0)
            m_Obstacle = i;
        if (e.mutex == kTargetMutex && m_Target < 0)
            m_Target = i;
        if (!IsItem(e))
            continue;
        // A speed of 0 would hold the push on its item for ever.
        e.speed = check.PositiveOr(e.speed, kFallbackSpeed, "item speed");
        if (m_Effects[static_cast<size_t>(i)].Make(e.particle_fx))
        {
            m_Effects[static_cast<size_t>(i)].Start();
            PlaceEmitter(i, e.position);
        }
    }
    m_State = kIdle;
    m_Pushed = -1;
    return loaded;
}

// Puts an item's emitter at its field position plus the item's offset: an item at (200, 100) with
// an offset of (5, -10) gives (205, 90). An index outside the list or an empty slot is ignored, so
// callers need not check.
void CMoveSptToField::PlaceEmitter(int index, const engVector& at)
{
    if (index >= 0 && static_cast<size_t>(index) < m_Effects.size() && m_Effects[static_cast<size_t>(index)].Has())
        m_Effects[static_cast<size_t>(index)].Place(at + ElementAt(index)->particle_fx_delta);
}

void CMoveSptToField::ResetPlay()
{
    const TSpriteStates* target = ElementAt(m_Target);
    // The count lives in the target's look, so it is read before the start layout is restored and
    // set again afterwards.
    const int count = target ? target->currentState : 0;
    RestoreStartLayout();
    SetElementState(ElementAt(m_Target), static_cast<unsigned>(count));
    // Emitters hold a place of their own and would otherwise stay where the items were pushed to.
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (IsItem(*ElementAt(i)))
            PlaceEmitter(i, ElementAt(i)->position);
    m_State = kIdle;
    m_Pushed = -1;
}

// Also true when the description has no items at all, but it is asked only after an item has
// reached the target.
bool CMoveSptToField::AllItemsGone()
{
    return std::none_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsItem(e) && e.visible; });
}

void CMoveSptToField::Step(const TMiniInput& input, float dt)
{
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    const std::vector<TSpriteStates>& elements = Elements();
    // Bounded by the shorter list. The emitter of a hidden item stands still.
    for (size_t i = 0, count = std::min(elements.size(), m_Effects.size()); i < count; ++i)
        if (m_Effects[i].Has() && elements[i].visible)
            m_Effects[i].Advance(dt);

    const engVector origin = m_Puzzle.field_data.position;
    switch (m_State)
    {
    case kIdle:
        if (input.under && IsItem(*input.under))
        {
            // The pointer is on the screen and the item in the field, so the field origin is taken
            // off first. A pointer 30 px right of and 40 px below the item's position gives (30,
            // 40), length 50 and direction (0.6, 0.8). PushStep subtracts this direction, so the
            // item leaves up and to the left.
            const engVector away = input.mouse - origin - input.under->position;
            const float length = std::sqrt(away.x * away.x + away.y * away.y);
            m_PushDirection = length > 0.0f ? engVector(away.x / length, away.y / length) : engVector();
            // The travel limit is measured from here, not added up stride by stride.
            m_PushStart = input.under->position;
            m_Pushed = input.underIndex;
            m_State = kPushing;
        }
        break;
    case kPushing:
        if (TSpriteStates* item = ElementAt(m_Pushed))
            PushStep(*item, dt);
        else
            m_State = kIdle;
        break;
    case kWon:
        m_Solved = true;
        break;
    }
}

// Works out the next place first and moves the item there only if neither the travel limit nor the
// obstacle forbids it. With a speed of 50 and a dt of 0.02 the stride is 2 * 50 * 0.02 = 2 px.
void CMoveSptToField::PushStep(TSpriteStates& item, float dt)
{
    const engVector origin = m_Puzzle.field_data.position;
    const float stride = 2.0f * item.speed * dt;
    const engVector candidate(item.position.x - m_PushDirection.x * stride, item.position.y - m_PushDirection.y * stride);
    const engVector travelled = candidate - m_PushStart;
    // A stride that would pass the limit is dropped whole, not shortened. With a limit of 100 and
    // strides of 3 px the item stops at 99, because 102 is refused.
    if (std::sqrt(travelled.x * travelled.x + travelled.y * travelled.y) > item.max_height)
        m_State = kIdle;
    // Without an obstacle the pushed item itself would lie under its own point and stop it.
    else if (m_Obstacle >= 0 && HitTestElement(origin + candidate, ElementAt(m_Obstacle)))
        m_State = kIdle;
    else
    {
        item.position = candidate;
        PlaceEmitter(IndexOf(&item), candidate);
    }
    // The target takes the candidate even when the push stopped short of it.
    TSpriteStates* target = ElementAt(m_Target);
    if (target && HitTestElement(origin + candidate, target))
    {
        // The next look is also the next count, so the target needs a look for each item it can
        // receive.
        SetElementState(target, static_cast<unsigned>(target->currentState + 1));
        item.visible = false;
        // The item has just been hidden and must not remain the hovered element, or the idle state
        // could push it again.
        ForgetHover();
        // Overrides the state chosen above. From kWon the following Step sets m_Solved.
        m_State = AllItemsGone() ? kWon : kIdle;
    }
}

void CMoveSptToField::DrawBeneath()
{
    if (!m_Movie)
        return;
    // The clamp comes before the conversion, so the cap is a whole number from 0 to 255.
    m_Movie->SetAlphaCap(static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f)));
    // Where the load placed it ("steam_position"): the movie's layers are drawn from the offset.
    const engVector at = m_Movie->position;
    CLayeredMovie::Render(m_Movie, &at, nullptr);
}

void CMoveSptToField::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    // Drawn after the item's own look and therefore over it; a hidden item shows no emitter.
    if (e && IsItem(*e) && e->visible && m_Effects[static_cast<size_t>(index)].IsActive())
        m_Effects[static_cast<size_t>(index)].Draw(m_Alpha);
}

void CMoveSptToField::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto target = [this] {
        const TSpriteStates* t = ElementAt(m_Target);
        if (!t)
            return std::string("-");
        const engVector at = m_Puzzle.field_data.position + t->position;
        return ReportNumber(at.x) + "," + ReportNumber(at.y) + "," + std::to_string(t->currentState);
    };
    sheet.Answer("push")
        .Kind("push")
        .Int("state", m_State)
        .Text("target", target)
        .Rows("e", IsItem, {Index(), Place(), Shown()});
}

DEFINE_GAME_CREATOR(CMoveSptToField)
