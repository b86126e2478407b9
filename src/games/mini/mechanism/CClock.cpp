/*
 * Plays a clock whose hands are dragged to a wanted time. A hand is a set of pictures sharing one
 * mutex, the n-th in list order standing for position n, and it turns by hiding one picture and
 * showing another. While a hand is held, Step converts the pointer's angle around m_Centre into a
 * position from 1 to 12 and stores it in m_Hour or m_Minute; EndDrag then compares both with the
 * wanted time. ShowStartTime sets the time, the visible pictures and the centre together, so it
 * follows each load and reset.
 */
#include "games/mini/mechanism/CClock.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
// Half and whole of a position's sector (15 and 30 degrees), and the edge of position 3.
constexpr float kHalfSector = 0.2617994f;
constexpr double kSector = 0.5235988;
constexpr float kThreeFrom = 6.021386f;

// A hand is grabbed while the button is held over it and let go at the release; open at once,
// never under a dialog; the hint button is not the game's; each element's place is kept.
constexpr TMiniGameRow kClockRow = {
    .name = "CClock",
    .edge = EClickEdge::Held,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Points,
};

bool IsHand(const TSpriteStates& e)
{
    return e.mutex == CClock::kHourHand || e.mutex == CClock::kMinuteHand;
}

int TimeOf(float value)
{
    // Fractions are cut off, so 3.7 becomes 3. A value that is not finite becomes 0, which matches
    // no picture because the count starts at 1.
    return std::isfinite(value) ? SaturateCast<int>(std::trunc(value)) : 0;
}
} // namespace

CClock::CClock() : CTemplateMiniGame(kClockRow) {}

void CClock::ShowStartTime()
{
    const engVector start = m_Words.points.empty() ? engVector() : m_Words.points.front();
    m_Hour = TimeOf(start.x);
    m_Minute = TimeOf(start.y);
    int hours = 0;
    int minutes = 0;
    engVector centre;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kHourHand)
        {
            // The counter numbers the hour pictures from 1: an m_Hour of 4 shows the fourth and
            // hides the others, while 0 or 13 hides them all.
            e.visible = ++hours == m_Hour;
            centre = e.position;
        }
        else if (e.mutex == kMinuteHand)
            e.visible = ++minutes == m_Minute;
    }
    // The field's position is added so that PositionAt can compare the centre directly with the
    // mouse. The centre is the position of the last hour picture in the list.
    m_Centre = m_Puzzle.field_data.position + centre;
}

bool CClock::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireLength(m_Words.points.size(), 2, "points (the start time and the wanted time)");
    for (int kind : {kHourHand, kMinuteHand})
    {
        int pictures = 0;
        for (const TSpriteStates& e : Elements())
            pictures += e.mutex == kind ? 1 : 0;
        if (loaded && pictures != kPositions)
            GameLog("the %s hand (mutex %d) has %d pictures, not %d: it never turns to a position without one",
                    kind == kHourHand ? "hour" : "minute", kind, pictures, kPositions);
    }
    ShowStartTime();
    // This test reads the time that ShowStartTime has just set, so it must stay after that call.
    if (loaded && !m_Words.points.empty() && (m_Hour < 1 || m_Hour > kPositions || m_Minute < 1 || m_Minute > kPositions))
        GameLog("the start time %d:%d of points is not two positions 1 to 12: a hand without a picture shown cannot "
                "be grabbed",
                m_Hour, m_Minute);
    m_Grabbed = -1;
    m_Dragging = false;
    m_DragPosition = 0;
    m_GrabbedKind = -1;
    // The note about holding scenery is logged at most once per load; ResetPlay leaves this flag
    // alone.
    m_SceneryLogged = false;
    return loaded;
}

void CClock::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    // A restored save may have moved the elements, so both positions go back to the start before
    // ShowStartTime takes the centre from them.
    for (TSpriteStates& e : Elements())
        e.position = e.drawPosition = e.startPosition;
    ShowStartTime();
    m_Grabbed = -1;
    m_Dragging = false;
    m_DragPosition = 0;
    m_GrabbedKind = -1;
    m_Solved = solved;
}

int CClock::PositionAt(const engVector& point) const
{
    float c = std::atan2(point.y - m_Centre.y, point.x - m_Centre.x);
    if (c < 0.0f)
        c += kTwoPi;
    // The sector of position 3 lies on both sides of angle 0, so it is tested in two pieces before
    // the formula.
    if ((c > kThreeFrom && c <= kTwoPi) || (c >= 0.0f && c < kHalfSector))
        return 3;
    // Angles grow from position 3 toward 6, as y points down. Straight below is 1.571, which gives
    // 3 + 3 = 6; straight above is 4.712, which gives 3 + 9 = 12; at 5.760 the sum is 14 and wraps
    // to 2.
    int g = 3 + static_cast<int>(std::trunc((static_cast<double>(c) + kHalfSector) / kSector));
    if (g > kPositions)
        g -= kPositions;
    return g;
}

int CClock::FindVisibleAt(const engVector& point, bool handsOnly)
{
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // The first match in list order wins. With handsOnly, a hand is found even where scenery
        // earlier in the list covers the point.
        if (e.visible && (!handsOnly || IsHand(e)) && HitTestElement(point, &e))
            return static_cast<int>(i);
    }
    return -1;
}

int CClock::ShowHand(int kind, int n)
{
    int count = 0;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // Hidden pictures are counted as well, since n is a place in the whole set. The previous
        // picture is not hidden here; that is left to the caller.
        if (e.mutex == kind && ++count == n)
        {
            e.visible = true;
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CClock::CheckTime() const
{
    // Without a second point there is no wanted time, and the clock cannot be solved.
    if (m_Words.points.size() < 2)
        return false;
    const engVector& want = m_Words.points[1];
    return static_cast<float>(m_Hour) == want.x && static_cast<float>(m_Minute) == want.y;
}

void CClock::EndDrag()
{
    m_Dragging = false;
    m_Grabbed = -1;
    m_GrabbedKind = -1;
    m_DragPosition = 0;
    // The time is judged when a drag ends, so sweeping a hand across the wanted position does not
    // solve the clock.
    m_Solved = CheckTime();
}

void CClock::Step(const TMiniInput& input, float)
{
    if (input.finishing)
    {
        EndDrag();
        return;
    }
    const int under = FindVisibleAt(input.mouse, false);
    SetElementCursor(ElementAt(under));
    if (m_Dragging)
    {
        const int p = PositionAt(input.mouse);
        if (p != m_DragPosition)
        {
            // The new picture is shown before the old one is hidden. If the position has no
            // picture, the old one stays and m_DragPosition is unchanged, so the hand still
            // follows to the next position that has one.
            const int shown = ShowHand(m_GrabbedKind, p);
            if (shown >= 0)
            {
                // The same picture can come back: grab picture 3 where the pointer reads position
                // 4, then move to 3. Hiding it then would make the hand vanish.
                if (shown != m_Grabbed)
                    if (TSpriteStates* old = ElementAt(m_Grabbed))
                        old->visible = false;
                m_Grabbed = shown;
                m_DragPosition = p;
                (m_GrabbedKind == kMinuteHand ? m_Minute : m_Hour) = p;
            }
        }
        // The release is handled after the turn, so the pointer's last position still counts.
        if (input.release || !input.held)
            EndDrag();
        return;
    }
    if (!input.held)
        return;
    const int hand = FindVisibleAt(input.mouse, true);
    if (hand >= 0)
    {
        m_Grabbed = hand;
        // This is the pointer's position, not the picture's, so a grab alone does not turn the
        // hand; it moves once the pointer enters another sector.
        m_DragPosition = PositionAt(input.mouse);
        m_Dragging = true;
        m_GrabbedKind = ElementAt(hand)->mutex;
    }
    else if (const TSpriteStates* scenery = ElementAt(under); scenery && !m_SceneryLogged)
    {
        GameLog("element %d (mutex %d) is no hand: holding it turns nothing", scenery->id, scenery->mutex);
        m_SceneryLogged = true;
    }
}

void CClock::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // On a read the drawn position follows the saved one, so the two agree after a restore.
        if (item.Point(e.position, "position") && keep.Reading())
            e.drawPosition = e.position;
    });
}

void CClock::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto want = [this] {
        if (m_Words.points.size() < 2)
            return std::string("-");
        // The wanted time is reported as whole numbers, so a second point of (3, 12) gives "3+12".
        return std::to_string(TimeOf(m_Words.points[1].x)) + "+" + std::to_string(TimeOf(m_Words.points[1].y));
    };
    const auto centre = [this] {
        return std::to_string(std::lround(m_Centre.x)) + "+" + std::to_string(std::lround(m_Centre.y));
    };
    sheet.Answer("clockhands")
        .Kind("clockhands")
        .Open()
        .Solved()
        .Flag("dragging", m_Dragging)
        .Int("hour", m_Hour)
        .Int("minute", m_Minute)
        .Text("want", want)
        .Text("centre", centre)
        .Rows("e", [](const TSpriteStates& e) { return IsHand(e) && e.visible; }, {Index(), Mutex(), OpaqueClick()});
}

DEFINE_GAME_CREATOR(CClock)
