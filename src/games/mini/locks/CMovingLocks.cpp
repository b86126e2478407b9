/*
 * Plays a set of locks that free one another as they open. UpdateOpenable keeps the
 * accept_good_state flag of the closed locks in step with the looks of the elements they name, and
 * Step lets a press through on that flag alone. A press starts a slide, SlideLocks finishes it,
 * and AllLocksOpen then chooses between the won phase and waiting for another press. Whatever
 * changes a look must be followed by UpdateOpenable, as Init, ResetPlay and Step do.
 */
#include "games/mini/locks/CMovingLocks.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>

namespace
{
// Locks take the press once more than 700 ms have passed; the pick undoes each element's turn;
// the hint button is set under both gates.
constexpr TMiniGameRow kMovingLocksRow = {
    .name = "CMovingLocks",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByRole},
    .hint = EHintStep::EveryFrame,
    .kept = EKeptContainer::Points,
};
} // namespace

CMovingLocks::CMovingLocks() : CTemplateMiniGame(kMovingLocksRow) {}

bool CMovingLocks::Init()
{
    const bool ready = CTemplateMiniGame::Init();
    // LoadDescription does not compute the flags itself, so without this call the first press
    // would be judged on flags not worked out from the locks.
    UpdateOpenable();
    return ready;
}

bool CMovingLocks::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    m_Phase = kIdle;
    if (!loaded)
        return loaded;
    for (TSpriteStates& e : Elements())
    {
        if (!IsLock(e))
            continue;
        // Clears the sliding mark, so that no lock starts out moving.
        e.brush = 0;
        for (int id : e.vector_int)
            if (!GetElementById(id))
                GameLog("lock %d waits for %d (vector_int), which no element carries as its id; it is passed over",
                        e.id, id);
    }
    TLoadCheck check(*this);
    check.RequireRole(kLockMutex, kLockMutex, "locks");
    // A slide at no speed would never end.
    m_Words.coeff_swap = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    // The checks above are reached only after a successful load; a failed one returns earlier with
    // the phase already idle.
    return loaded;
}

void CMovingLocks::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    // Follows the restore because it reads the looks the restore puts back.
    UpdateOpenable();
    m_Phase = kIdle;
}

void CMovingLocks::UpdateOpenable()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsLock(e) || e.currentState == kLockOpen)
            continue;
        // An empty list makes the test true, so a lock that names nothing can be opened from the
        // start. A lock naming 1 and 2 stays barred while just 1 is open and is freed when 2
        // opens. An id without an element counts as open, so it cannot bar a lock for good.
        e.accept_good_state = std::all_of(e.vector_int.begin(), e.vector_int.end(), [this](int id) {
            const TSpriteStates* other = GetElementById(id);
            return !other || other->currentState == kLockOpen;
        });
    }
}

bool CMovingLocks::SlideLocks(float dt)
{
    bool ended = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsLock(e) || e.brush != 1)
            continue;
        // MovePointToward answers true while there is still way to go; on arrival the mark is
        // dropped and the lock is no longer moved.
        if (MovePointToward(e.position, e.need_position, m_Words.coeff_swap, dt))
            ended = false;
        else
            e.brush = 0;
    }
    return ended;
}

bool CMovingLocks::AllLocksOpen()
{
    // Elements that are not locks count as open. With no locks the answer is true, but Step asks
    // only after a slide.
    return std::all_of(Elements().begin(), Elements().end(),
                       [](const TSpriteStates& e) { return !IsLock(e) || e.currentState == kLockOpen; });
}

void CMovingLocks::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kIdle:
        if (input.under && input.click && IsLock(*input.under) && input.under->accept_good_state)
        {
            PlayNamedSound(input.under->press_sound);
            input.under->brush = 1;
            m_Phase = kSliding;
            // The look is set before the flags are renewed, so the pressed lock already counts as
            // open for those waiting on it. They are freed while it still slides, yet a press on
            // them is not taken until the phase is idle again.
            SetElementState(input.under, kLockOpen);
            UpdateOpenable();
        }
        break;
    case kSliding:
        if (SlideLocks(dt))
            m_Phase = AllLocksOpen() ? kWon : kIdle;
        break;
    case kWon:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CMovingLocks::Render()
{
    // A named local, so that it lives until the base drawing is done.
    const TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

void CMovingLocks::KeepState(TStateKeeper& keep)
{
    // Nothing is written; a saved list still places the elements, in list order.
    if (!keep.Reading())
        return;
    std::vector<engVector> places;
    keep.List<engVector>(places, [](engVector& place, TKeptItem& item) {
        return item.Float(place.x, "position x") && item.Float(place.y, "position y");
    });
    // Stops at the shorter of the two lists: 3 saved places move the first 3 of 5 elements. Looks
    // are not restored here.
    for (size_t i = 0; i < places.size() && i < Elements().size(); ++i)
        Elements()[i].position = places[i];
}

void CMovingLocks::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto open = [](int, const TSpriteStates& e) { return std::string(e.currentState == kLockOpen ? "1" : "0"); };
    sheet.Pieces("movinglocks", [this] { return m_Phase != kIdle; },
                 [](const TSpriteStates& e) { return IsLock(e) && e.currentState == kLockOpen; });
    sheet.Answer("steps")
        .Kind("movinglocks")
        .Ready()
        .Int("phase", m_Phase)
        .Joined("locks", IsLock, {Index(), Of(open), Field(&TSpriteStates::accept_good_state), ClickMiddle()});
}

DEFINE_GAME_CREATOR(CMovingLocks)
