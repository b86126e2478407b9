/*
 * Runs a puzzle of knots that slide along one cubic Bezier curve and of straight ropes between
 * them, solved when a knot is let go with no ropes crossing. A knot's "min_height" is its
 * parameter on the curve, 0 to 1, and its position is derived from it; load, reset and drag set
 * both, and the hit test, the crossing test and the drawing rely on that. Load turns the "mutex"
 * numbers into list indices, with m_RopeKnots running parallel to m_Ropes. DrawBeneath gathers the
 * sums that DrawElement uses, so it belongs before it in a frame.
 */
#include "games/mini/ropes/CGameConnectRope.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/TObjectMove.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/ropes/RopeCrossings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// Input opens 700 ms of play after every load; a knot is taken on the press and let go on the
// release; the game finds the knot under the pointer itself, the cursor following it. The step
// sets the solved flag; the hint button follows it past the delay, also under a dialog. The game
// draws every element by its hook, shown or not; it writes a 0 per element.
constexpr TMiniGameRow kCurveRopesRow = {
    .name = "CGameConnectRope",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

std::string RopeNumber(float v)
{
    // "%g" gives at most six significant digits, which fits the buffer with room to spare: 0.5
    // reads "0.5" and 123.456789 reads "123.457".
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

CSprite* FirstSprite(const TSpriteStates* e)
{
    return e && !e->statesSprites.empty() ? e->statesSprites.front() : nullptr;
}
} // namespace

CGameConnectRope::CGameConnectRope() : CTemplateMiniGame(kCurveRopesRow) {}

bool CGameConnectRope::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // A load can be repeated, so the tables start empty and a drag from the earlier layout is
    // forgotten.
    m_ByNumber.clear();
    m_Knots.clear();
    m_Ropes.clear();
    m_Dragging = false;
    m_DraggedNumber = 0;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        const int index = static_cast<int>(i);
        // Number 0 means unnumbered and is never found by FindByNumber. Of two elements with the
        // same number the later one in the list is found.
        if (e.mutex != 0)
            m_ByNumber[e.mutex] = index;
        if (IsKnot(e))
        {
            m_Knots.push_back(index);
            // A parameter off the curve (or no number) would leave the knot where no drag
            // brings it back.
            if (!(e.min_height >= 0.0f && e.min_height <= 1.0f))
            {
                GameLog("the knot of mutex %d has min_height %g, off the curve's 0 to 1; it is taken as %g", e.mutex,
                        static_cast<double>(e.min_height), std::isnan(e.min_height) ? 0.0 : e.min_height < 0.0f ? 0.0 : 1.0);
                // NaN needs its own case, because std::clamp would hand it back unchanged.
                e.min_height = std::isnan(e.min_height) ? 0.0f : std::clamp(e.min_height, 0.0f, 1.0f);
            }
        }
        else if (IsRope(e))
            m_Ropes.push_back(index);
        // Keeps the start parameter, already brought into range, for ResetPlay to restore; a drag
        // changes "min_height" alone.
        e.max_height = e.min_height;
    }
    if (loaded && m_Words.points.size() != 4)
        GameLog("points holds %zu control points, not 4: every knot lies at the field origin", m_Words.points.size());
    check.RequireRole(kFirstKnot, kLastKnot, "knots (mutex 1 to 100)");
    check.RequireRole(kSegmentHolder, kSegmentHolder, "rope segment picture (mutex 300)");
    // This loop reports and changes nothing. A rope with an end that names no element stays in
    // m_Ropes and is passed over later by RopeEnds.
    for (int r : m_Ropes)
    {
        const TSpriteStates& rope = elements[static_cast<size_t>(r)];
        const TSpriteStates* a = FindByNumber(rope.first_state);
        const TSpriteStates* b = FindByNumber(rope.need_state);
        if (loaded && (!a || !b))
            GameLog("the rope of mutex %d ties first_state %d to need_state %d, which do not both name elements: it is "
                    "neither drawn nor tested",
                    rope.mutex, rope.first_state, rope.need_state);
        else if (loaded && rope.first_state == rope.need_state)
            GameLog("the rope of mutex %d ties knot %d to itself: it crosses every other rope", rope.mutex, rope.first_state);
    }
    // Has to come after the loop above has brought the parameters into range.
    for (int k : m_Knots)
        elements[static_cast<size_t>(k)].position = CurvePoint(elements[static_cast<size_t>(k)].min_height);
    // Looked up once: the drawing asks for them for every rope and frame.
    auto indexOf = [this](int number) {
        const auto it = m_ByNumber.find(number);
        return it == m_ByNumber.end() ? -1 : it->second;
    };
    m_Cap = indexOf(kCapHolder);
    m_Segment = indexOf(kSegmentHolder);
    m_Pin = indexOf(kPinHolder);
    m_RopeKnots.clear();
    for (int r : m_Ropes)
    {
        const TSpriteStates& rope = elements[static_cast<size_t>(r)];
        const bool tied = rope.first_state != 0 && rope.need_state != 0;
        // One entry is added for each rope, unusable ones included, so that place r means the same
        // rope here and in m_Ropes. An end that cannot be found is -1.
        m_RopeKnots.emplace_back(tied ? indexOf(rope.first_state) : -1, tied ? indexOf(rope.need_state) : -1);
    }
    return loaded;
}

void CGameConnectRope::ResetPlay()
{
    // The solved flag comes out of a reset as it went in, whatever the base reset does to it.
    const bool solved = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = solved;
    for (TSpriteStates& e : Elements())
        e.min_height = e.max_height;
    // The base reset knows nothing of the curve, so the positions are derived again from the
    // restored parameters.
    for (int k : m_Knots)
        if (TSpriteStates* e = ElementAt(k))
            e->position = CurvePoint(e->min_height);
    m_Dragging = false;
    m_DraggedNumber = 0;
}

engVector CGameConnectRope::CurvePoint(float t) const
{
    const std::vector<engVector>& p = m_Words.points;
    // With any other number of control points each parameter gives (0, 0), so there is no curve to
    // slide along but nothing reads past the list.
    return p.size() == 4 ? CubicBezierPoint(t, p[0], p[1], p[2], p[3]) : engVector();
}

TSpriteStates* CGameConnectRope::FindByNumber(int number)
{
    const auto it = m_ByNumber.find(number);
    return it == m_ByNumber.end() ? nullptr : ElementAt(it->second);
}

TSpriteStates* CGameConnectRope::FindKnotAt(const engVector& point)
{
    // Goes from the back, so where two knots overlap the later one in the list is taken.
    for (auto it = m_Knots.rbegin(); it != m_Knots.rend(); ++it)
    {
        // Its position is kept on the curve at its parameter by every change of it.
        TSpriteStates* e = ElementAt(*it);
        if (HitTestElement(point, e))
            return e;
    }
    return nullptr;
}

int CGameConnectRope::PickByGame(const engVector& point)
{
    // While a knot is held the cursor is none and no knot is taken: nothing to find.
    return m_Dragging ? -1 : IndexOf(FindKnotAt(point));
}

bool CGameConnectRope::SegmentsCross(const engVector& a, const engVector& b, const engVector& c, const engVector& d)
{
    return KnotRopesCross(a, b, c, d);
}

float CGameConnectRope::AngleBetweenVectors(const engVector& v, const engVector& w)
{
    // The drawing measures from (1, 0), whose direction is exactly 0: one atan2 less per call.
    const float from = w.x == 1.0f && w.y == 0.0f ? 0.0f : std::atan2(w.y, w.x);
    // The difference of two atan2 results lies between -2 pi and 2 pi, so a single added turn
    // brings it to 0 or above. For v = (0, -1) against (1, 0) it is -pi/2, which becomes 3 pi/2. A
    // zero vector v counts as direction 0.
    float angle = std::atan2(v.y, v.x) - from;
    if (angle < 0.0f)
        angle += kTwoPi;
    return angle;
}

bool CGameConnectRope::RopeEnds(size_t rope, engVector& a, engVector& b) const
{
    // The indices were resolved at load, so no number is looked up here. False means that an end
    // is missing, and callers then skip the rope without touching a and b.
    const auto [ka, kb] = m_RopeKnots[rope];
    const TSpriteStates* ea = ElementAt(ka);
    const TSpriteStates* eb = ElementAt(kb);
    if (!ea || !eb)
        return false;
    // A knot's position is kept on the curve at its parameter.
    a = IsKnot(*ea) ? ea->position : CurvePoint(ea->min_height);
    b = IsKnot(*eb) ? eb->position : CurvePoint(eb->min_height);
    return true;
}

bool CGameConnectRope::NoRopesCross()
{
    for (size_t r = 0; r < m_RopeKnots.size(); ++r)
    {
        engVector a, b;
        if (!RopeEnds(r, a, b))
            continue;
        for (size_t q = 0; q < m_RopeKnots.size(); ++q)
        {
            engVector c, d;
            // Skips the rope itself, and also another rope with the same ends in the same order.
            // Places are compared rather than indices, so two knots on the same spot count as the
            // same end.
            if (!RopeEnds(q, c, d) || (a == c && b == d))
                continue;
            if (SegmentsCross(a, b, c, d))
                return false;
        }
    }
    // Also reached when no rope has both its ends, so the caller must ask separately whether there
    // is a game to solve.
    return true;
}

void CGameConnectRope::Step(const TMiniInput& input, float)
{
    // Nothing is updated here, m_LastMouse included, so a drag that goes on afterwards takes the
    // whole movement since the last open step at once.
    if (!input.open || input.finishing)
        return;
    const engVector m = input.mouse;
    if (!m_Dragging)
    {
        if (input.click && input.under && IsKnot(*input.under))
        {
            m_Dragging = true;
            m_DraggedNumber = input.under->mutex;
            // The drag starts from the knot's own parameter and adds movement to it, so the knot
            // does not jump to the pointer when pressed off its centre.
            m_DragT = input.under->min_height;
            PlayNamedSoundUnlessPlaying(input.under->press_sound);
        }
    }
    else
    {
        SetCursorIndex(-1);
        const float dx = m.x - m_LastMouse.x;
        TSpriteStates* knot = FindByNumber(m_DraggedNumber);
        if (dx != 0.0f)
        {
            // Only sideways movement counts, and kCurveRun is the distance for the whole curve:
            // half of it to the right takes 0.3 to 0.8, and 0.7 to 1 rather than 1.2. Movement
            // beyond an end is lost, so the knot leaves the end as soon as the mouse turns back.
            m_DragT = std::clamp(m_DragT + dx / kCurveRun, 0.0f, 1.0f);
            if (knot)
            {
                PlayNamedSoundUnlessPlaying(knot->user_sound1);
                knot->min_height = m_DragT;
                knot->position = CurvePoint(m_DragT);
            }
        }
        if (input.release)
        {
            if (knot)
            {
                // The pointer may have drifted up, down or past an end while the knot stayed on
                // the curve, so the mouse is put back on the knot.
                const engVector at = m_Puzzle.field_data.position + CurvePoint(m_DragT);
                MoveDesignMouse(at.x, at.y);
            }
            m_Dragging = false;
            m_DraggedNumber = 0;
            // Tested at the release alone: passing through an uncrossed layout during a drag
            // solves nothing. NoRopesCross is also true with nothing to compare, hence the second
            // condition.
            m_Solved = NoRopesCross() && HasPlayableLoad();
        }
    }
    m_LastMouse = m;
}

void CGameConnectRope::KeepState(TStateKeeper& keep)
{
    // Only zeros: the knots' places are not kept.
    keep.EachElement([](int, TKeptItem& item) {
        // The local is dropped after use, so reading a kept state moves no knot.
        int zero = 0;
        item.Int(zero, INT32_MIN, INT32_MAX, "entry");
    });
}

engVector CGameConnectRope::MeanOfNeighbours(int knot) const
{
    engVector sum;
    int count = 0;
    for (const auto& [a, b] : m_RopeKnots)
    {
        // A rope tied to the knot at both ends matches the first case and counts once.
        const int other = a == knot ? b : b == knot ? a : -1;
        if (const TSpriteStates* e = ElementAt(other))
        {
            sum += IsKnot(*e) ? e->position : CurvePoint(e->min_height);
            ++count;
        }
    }
    // Neighbours at (10, 0) and (30, 20) give (20, 10); a knot without neighbours gives (0, 0)
    // instead of a division by zero.
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

void CGameConnectRope::DrawBeneath()
{
    // MeanOfNeighbours for every knot at once: the same sums, added in rope order.
    const size_t count = Elements().size();
    m_NeighbourSums.assign(count, engVector());
    m_NeighbourCounts.assign(count, 0);
    const auto add = [this, count](int knot, int other) {
        const TSpriteStates* e = ElementAt(other);
        if (knot < 0 || static_cast<size_t>(knot) >= count || !e)
            return;
        m_NeighbourSums[static_cast<size_t>(knot)] += IsKnot(*e) ? e->position : CurvePoint(e->min_height);
        ++m_NeighbourCounts[static_cast<size_t>(knot)];
    };
    for (const auto& [a, b] : m_RopeKnots)
    {
        add(a, b);
        // A rope from a knot to itself is added once, to agree with MeanOfNeighbours.
        if (b != a)
            add(b, a);
    }
    // The first place of each rope element, as a search of m_Ropes finds it.
    m_RopeAt.assign(count, -1);
    // Going backwards lets the lowest place be written last, so it is the one that remains if an
    // element is listed twice.
    for (size_t r = m_Ropes.size(); r-- > 0;)
        if (m_Ropes[r] >= 0 && static_cast<size_t>(m_Ropes[r]) < count)
            m_RopeAt[static_cast<size_t>(m_Ropes[r])] = static_cast<int>(r);
}

void CGameConnectRope::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    CSprite* sprite = FirstSprite(e);
    const engVector origin = m_Puzzle.field_data.position;
    if (!e)
        return;
    // Unnumbered pictures and knots are drawn at their own position. The numbered holders of the
    // cap, segment and pin pictures fall through and draw nothing themselves; their pictures
    // appear with the ropes.
    if (e->mutex == 0 || IsKnot(*e))
    {
        if (sprite)
            DrawLook({sprite, origin + e->position});
        return;
    }
    if (!IsRope(*e))
        return;
    int place = static_cast<size_t>(index) < m_RopeAt.size() ? m_RopeAt[static_cast<size_t>(index)] : -1;
    // The table does not cover this index, as before the first DrawBeneath, so the place is
    // searched for directly.
    if (static_cast<size_t>(index) >= m_RopeAt.size())
    {
        const auto rope = std::find(m_Ropes.begin(), m_Ropes.end(), index);
        place = rope == m_Ropes.end() ? -1 : static_cast<int>(rope - m_Ropes.begin());
    }
    CSprite* segment = FirstSprite(ElementAt(m_Segment));
    engVector a, b;
    // Without a segment picture the whole rope is left out, its caps and pins too.
    if (!segment || place < 0 || !RopeEnds(static_cast<size_t>(place), a, b))
        return;
    const auto [ka, kb] = m_RopeKnots[static_cast<size_t>(place)];
    // The segment picture is stretched along this vector: a rope 300 long and a picture 100 wide
    // give a scale of 3, with the thickness unchanged.
    const engVector d = b - a;
    if (CSprite* cap = FirstSprite(ElementAt(m_Cap)))
    {
        const auto mean = [this](int knot) {
            if (knot < 0 || static_cast<size_t>(knot) >= m_NeighbourCounts.size())
                return MeanOfNeighbours(knot);
            const size_t k = static_cast<size_t>(knot);
            return m_NeighbourCounts[k] > 0 ? m_NeighbourSums[k] / static_cast<float>(m_NeighbourCounts[k]) : m_NeighbourSums[k];
        };
        // The cap is turned half a turn away from the mean of the knot's neighbours. That mean
        // covers all ropes at the knot, so each of them draws its cap there at the same angle and
        // the caps coincide.
        DrawLook({cap, origin + a, AngleBetweenVectors(mean(ka) - a, engVector(1.0f, 0.0f)) + kPi});
        DrawLook({cap, origin + b, AngleBetweenVectors(mean(kb) - b, engVector(1.0f, 0.0f)) + kPi});
    }
    // A segment picture without width cannot be stretched to the rope.
    if (segment->regionW > 0.0f)
        DrawSpriteTinted(segment, origin.x + a.x, origin.y + a.y, AngleBetweenVectors(d, engVector(1.0f, 0.0f)),
                         d.Length() / segment->regionW, 1.0f, WhiteWithAlpha(m_Alpha));
    // Drawn last, so that the pins cover the ends of the segment and the caps.
    if (CSprite* pin = FirstSprite(ElementAt(m_Pin)))
    {
        DrawLook({pin, origin + a});
        DrawLook({pin, origin + b});
    }
}

std::string CGameConnectRope::KnotWord(int k) const
{
    const TSpriteStates* e = ElementAt(k);
    // The place is worked out from the parameter, not read from the position, and includes the
    // field origin. The index must name an element, since it is not tested here.
    const engVector at = m_Puzzle.field_data.position + CurvePoint(e->min_height);
    return std::to_string(e->mutex) + "," + RopeNumber(e->min_height) + "," + RopeNumber(at.x) + "," + RopeNumber(at.y);
}

void CGameConnectRope::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("ropes")
        .Kind("curve_ropes")
        .Open()
        .Ready()
        .Solved()
        .Flag("dragging", m_Dragging)
        .Int("dragged", m_DraggedNumber)
        .Table("k", [this] { return static_cast<int>(m_Knots.size()); },
               [this](int k) { return KnotWord(m_Knots[static_cast<size_t>(k)]); }, "knots")
        .Table("r", [this] { return static_cast<int>(m_Ropes.size()); },
               [this](int k) {
                   const TSpriteStates& rope = *ElementAt(m_Ropes[static_cast<size_t>(k)]);
                   engVector a, b;
                   // The row number serves both m_Ropes and m_RopeKnots, which run in parallel. A
                   // rope without both ends keeps its row and reads "0,0", so the later rows do
                   // not shift.
                   if (!RopeEnds(static_cast<size_t>(k), a, b))
                       return std::string("0,0");
                   return std::to_string(rope.first_state) + "," + std::to_string(rope.need_state);
               },
               "ropes");
}

DEFINE_GAME_CREATOR(CGameConnectRope)
