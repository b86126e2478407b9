/*
 * Runs a lock whose bolts travel between two places each, a clicked bolt taking its linked ones
 * along. Step drives it: a click makes StartSlide store a target in drawPosition and list the
 * element index in m_Moving, then the same update moves every listed bolt. When a slide ends,
 * IsOpen compares all bolts with their required places and may set kOpening, which the next Step
 * turns into m_Solved and the win sound. Loading and resetting empty m_Moving, so no old slide
 * runs on.
 */
#include "games/mini/locks/CGameCombinationLock_3.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr int kBoltClicked = 3;

// A bolt takes the button's press; the hint button is set on every frame, frozen or delayed.
constexpr TMiniGameRow kBoltLockRow = {
    .name = "CGameCombinationLock_3",
    .delay = {EStartDelay::MoreThan, 200},
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .kept = EKeptContainer::Points,
};

// The angle goes straight into cos and sin, so it is in radians: distance 80 gives (80, 0) at
// angle 0, and a negative distance points the other way.
engVector AlongBolt(float angle, float distance)
{
    return engVector(distance * std::cos(angle), distance * std::sin(angle));
}
} // namespace

CGameCombinationLock_3::CGameCombinationLock_3() : CTemplateMiniGame(kBoltLockRow) {}

bool CGameCombinationLock_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, INT_MAX, "bolt");
    for (TSpriteStates& e : Elements())
        if (IsBolt(e))
        {
            if (e.first_angle != 0)
                e.angle = FirstAngleOf(e);
            e.speed = check.PositiveOr(e.speed, 1.0f, "speed");
        }
    m_Moving.clear();
    m_Phase = kPlaying;
    return loaded;
}

void CGameCombinationLock_3::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Moving.clear();
    m_Phase = kPlaying;
}

int CGameCombinationLock_3::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point, {.scenery = true});
}

bool CGameCombinationLock_3::IsMoving(int index) const
{
    return std::find(m_Moving.begin(), m_Moving.end(), index) != m_Moving.end();
}

// Callers test IsMoving first: a bolt listed twice would be moved twice in each update.
void CGameCombinationLock_3::StartSlide(int index)
{
    TSpriteStates* bolt = ElementAt(index);
    if (!bolt)
        return;
    // From a start of (200, 300) with angle 0 and max_height 80 the bolt heads for (280, 300);
    // from there, or from anywhere else off the start, it heads back to (200, 300).
    if (bolt->position.x == bolt->startPosition.x && bolt->position.y == bolt->startPosition.y)
        bolt->drawPosition = bolt->position + AlongBolt(bolt->angle, bolt->max_height);
    else
        bolt->drawPosition = bolt->startPosition;
    m_Moving.push_back(index);
}

bool CGameCombinationLock_3::IsOpen()
{
    for (const TSpriteStates& e : Elements())
    {
        if (!IsBolt(e))
            continue;
        const engVector required = e.startPosition + AlongBolt(e.angle, e.min_height);
        const engVector off = required - e.position;
        // Written as a negated < so that a distance that is not a number keeps the lock shut;
        // exactly 2 px off does too.
        if (!(std::sqrt(off.x * off.x + off.y * off.y) < kPlaceTolerance))
            return false;
    }
    return true;
}

void CGameCombinationLock_3::FinishSlides()
{
    if (m_Moving.empty())
        return;
    for (const int index : m_Moving)
        ElementAt(index)->position = ElementAt(index)->drawPosition;
    m_Moving.clear();
    if (m_Phase == kPlaying && IsOpen())
        m_Phase = kOpening;
}

void CGameCombinationLock_3::Step(const TMiniInput& input, float dt)
{
    if (m_Phase != kPlaying)
    {
        if (m_Phase == kOpening && !m_Solved)
        {
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
    }
    else if (input.under && IsBolt(*input.under) && !IsMoving(input.underIndex) && input.click)
    {
        SetElementState(input.under, kBoltClicked);
        PlayNamedSound(input.under->press_sound);
        StartSlide(input.underIndex);
        // The clicked bolt is already listed here, so its own number, or one given twice, starts
        // nothing more: {2, 2, 5} starts 2 once, then 5.
        for (const int mutex : input.under->vector_int)
        {
            const int linked = IndexOf(FindElementByMutex(mutex));
            if (linked >= 0 && !IsMoving(linked))
                StartSlide(linked);
        }
    }

    bool arrived = false;
    // An erased entry pulls the later ones forward, so i stays: with {4, 7, 9} and 7 arriving, 9
    // is looked at next, again at i = 1.
    for (size_t i = 0; i < m_Moving.size();)
    {
        TSpriteStates& bolt = *ElementAt(m_Moving[i]);
        if (MovePointToward(bolt.position, bolt.drawPosition, bolt.speed, dt))
        {
            ++i;
            continue;
        }
        m_Moving.erase(m_Moving.begin() + static_cast<std::ptrdiff_t>(i));
        arrived = true;
    }
    if (arrived && IsOpen())
        m_Phase = kOpening;
}

void CGameCombinationLock_3::KeepState(TStateKeeper& keep)
{
    // Only position is kept, not the target, so a bolt saved half-way would come back standing
    // between its two places.
    if (!keep.Reading())
        FinishSlides();
    keep.EachElement([&](int index, TKeptItem& item) {
        item.Point(ElementAt(index)->position, "position");
    });
}

void CGameCombinationLock_3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto click = [this](int, const TSpriteStates& e) {
        const engVector origin = m_Puzzle.field_data.position;
        engVector at(-1.0f, -1.0f);
        // The point is found on the unturned sprite, then turned about the bolt's place to where a
        // click meets it.
        if (ReportOpaqueGridPoint(HitSprite(e), origin + e.position, &at))
            at = RotatePointAround(origin + e.position, at, -e.angle);
        return ReportNumber(at.x) + "," + ReportNumber(at.y);
    };
    const auto out = [](int, const TSpriteStates& e) {
        return std::string(e.position.x != e.startPosition.x || e.position.y != e.startPosition.y ? "1" : "0");
    };
    const auto need = [](int, const TSpriteStates& e) {
        return std::string(std::fabs(e.min_height) >= kPlaceTolerance ? "1" : "0");
    };
    const auto linked = [](int, const TSpriteStates& e) { return ReportJoin(e.vector_int); };
    sheet.Answer("steps")
        .Int("phase", m_Phase)
        .Flag("ready", [this] { return IsStartDelayOver() && m_Phase == kPlaying && m_Moving.empty(); })
        .Rows("b", IsBolt, {Id(), Mutex(), Of(click), Of(out), Of(need), Of(linked)}, "bolts");
}

DEFINE_GAME_CREATOR(CGameCombinationLock_3)
