/*
 * Lets the player drag ray sources along spline tracks, where the place on the track also sets the
 * direction of the ray. Loading builds one track per source, keyed by element index, and
 * PlaceNearest then does all the placing: at load, under the mouse, and for a partner moved along
 * with the dragged source. Step goes from waiting to dragging and back, or to won when CheckRays
 * accepts the sources. Drawing puts one shared ray picture over each visible source, turned by its
 * angle.
 */
#include "games/mini/turning/CIntersecRaysInPoint.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

namespace
{
// Start value of the nearest-sample search; only samples closer than this can be taken.
constexpr float kRaysFarAway = 999999.0f;
constexpr float kRaysDegreesPerRadian = 180.0f / kPi;

// A press takes the engine's down edge from the load on (no delay); the pressable elements
// light under the pointer and set the cursor. The positions are written, never read back.
constexpr TMiniGameRow kRaysRow = {
    .name = "CIntersecRaysInPoint",
    .edge = EClickEdge::Press,
    .pointer = kLightNumbered,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
    .keptReadsBack = false,
};
} // namespace

CIntersecRaysInPoint::CIntersecRaysInPoint() : CTemplateMiniGame(kRaysRow) {}

// Null for an element that is not a source, which is how Step tells what can be dragged. The
// pointer goes into m_Tracks and is good only until the next load clears it.
const CRSpline* CIntersecRaysInPoint::TrackOf(int index) const
{
    const auto found = m_Tracks.find(index);
    return found == m_Tracks.end() ? nullptr : &found->second;
}

// Puts the source on the track sample nearest to a point in field coordinates and sets its angle
// from the same sample. Returns false, changing nothing, when there is no track, no element or no
// sample.
bool CIntersecRaysInPoint::PlaceNearest(int index, const engVector& field)
{
    const CRSpline* track = TrackOf(index);
    TSpriteStates* source = ElementAt(index);
    if (!track || !source)
        return false;
    float best = kRaysFarAway;
    int bestSegment = -1;
    float bestT = 0.0f;
    engVector bestPoint;
    const int segments = static_cast<int>(track->GetSegmentCount()) - 1;
    for (int i = 0; i < segments; ++i)
        for (float t = 0.0f; t < 1.0f; t += kSampleStep)
        {
            const engVector p = track->GetPoint(i, t);
            const float d = (p - field).Length();
            if (d < best)
            {
                best = d;
                bestSegment = i;
                bestT = t;
                bestPoint = p;
            }
        }
    // A track without a segment has no sample: the source stays where it stands.
    if (bestSegment < 0)
        return false;
    // Written only after the search, because callers may pass this same position by reference as
    // the point to look for.
    source->position = bestPoint;
    const std::vector<float>& angles = source->floats;
    // The floats hold one angle in degrees per track point, blended along the segment: 30 and 50
    // at t 0.25 give 35 degrees, about 0.61 radians. The blend is plain, so 350 to 10 passes
    // through 180. With too few angles for the segment, the old angle stays.
    if (bestSegment < static_cast<int>(angles.size()) - 1)
    {
        const float a = angles[static_cast<size_t>(bestSegment)];
        const float b = angles[static_cast<size_t>(bestSegment) + 1];
        source->angle = static_cast<float>(static_cast<double>(a + (b - a) * bestT) * static_cast<double>(kPi) / 180.0);
    }
    return true;
}

// FindNearestPoint gives only a place; the second pass through PlaceNearest moves it to a sample
// and sets the matching angle.
void CIntersecRaysInPoint::SnapToTrack(int index)
{
    const CRSpline* track = TrackOf(index);
    TSpriteStates* source = ElementAt(index);
    if (!track || !source)
        return;
    source->position = CRSpline::FindNearestPoint(*track, source->position.x, source->position.y);
    PlaceNearest(index, source->position);
}

// A distance of exactly kInPlace still counts as in place, and a game without sources passes.
bool CIntersecRaysInPoint::CheckRays()
{
    for (const TSpriteStates& e : Elements())
        if (IsSource(e) && (e.position - e.need_position).Length() > kInPlace)
            return false;
    return true;
}

bool CIntersecRaysInPoint::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Tracks grow by AddPoint, so old ones must go first or a second load would append to them.
    m_Tracks.clear();
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsSource(e))
            continue;
        // The entry is made even when the points are too few, so such a source can be picked up
        // but does not move.
        CRSpline& track = m_Tracks[i];
        for (const engVector& p : e.Points)
            track.AddPoint(p);
        track.ComputeSegmentLengths();
        if (!PlaceNearest(i, e.position) && loaded)
            GameLog("the source %d has %zu track points (Points), fewer than 4; it stays where it stands", e.id,
                    e.Points.size());
    }
    m_State = kWaiting;
    m_Dragged = -1;
    return loaded;
}

void CIntersecRaysInPoint::ResetPlay()
{
    RestoreStartLayout();
    // Idle: look 1, which the load does not set.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, 1);
    m_State = kWaiting;
    m_Dragged = -1;
}

void CIntersecRaysInPoint::Step(const TMiniInput& input, float)
{
    switch (m_State)
    {
    case kWaiting:
        if (input.under && input.click)
        {
            SetElementState(input.under, kPressed);
            PlayNamedSound(input.under->press_sound);
            // Any element under the pointer takes the pressed look and its sound, but only one
            // with a track starts a drag.
            if (TrackOf(input.underIndex))
            {
                m_Dragged = input.underIndex;
                m_PreviousMouse = input.mouse;
                m_State = kDragging;
            }
        }
        break;
    case kDragging:
    {
        TSpriteStates* source = ElementAt(m_Dragged);
        if (!source)
        {
            m_State = kWaiting;
            break;
        }
        if (!input.held)
        {
            PlayNamedSound(source->user_sound1);
            m_State = CheckRays() ? kWon : kWaiting;
        }
        // The frame that finds the button up still takes the last move.
        if (input.mouse != m_PreviousMouse)
        {
            // The track is in field coordinates, so the field's position comes off the mouse here
            // and is added again in DrawElement.
            PlaceNearest(m_Dragged, input.mouse - m_Puzzle.field_data.position);
            if (m_Words.type_no_demo)
                if (TSpriteStates* partner = GetElementById(source->parent))
                {
                    // The partner shifts by a fixed amount in each frame the mouse moves, however
                    // far it moved: speed 3 with brush 0 takes 3 off x. SnapToTrack then brings it
                    // back onto its track; a partner without one just keeps the shift.
                    partner->position.x += partner->brush != 0 ? partner->speed : -partner->speed;
                    SnapToTrack(IndexOf(partner));
                }
            m_PreviousMouse = input.mouse;
        }
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CIntersecRaysInPoint::DrawElement(int index)
{
    const TSpriteStates* source = ElementAt(index);
    // The ray element is not drawn in its own right; its first sprite serves as the ray of each
    // source.
    if (source && source->mutex != kRayMutex)
        DrawChosenLook(index);
    const TSpriteStates* ray = FindElementByMutex(kRayMutex);
    if (!source || !IsSource(*source) || !source->visible || source->statesSprites.empty() || !ray ||
        ray->statesSprites.empty() || !ray->statesSprites[0])
        return;
    const engVector at = m_Puzzle.field_data.position + source->position;
    DrawSpriteTinted(ray->statesSprites[0], at.x, at.y, source->angle, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
}

void CIntersecRaysInPoint::Render()
{
    // A named local, so the clip lasts until the base class has drawn everything and ends when
    // Render returns.
    const TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

void CIntersecRaysInPoint::KeepState(TStateKeeper& keep)
{
    // Only the places are written; neither the angles nor the state go into the save.
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        item.Float(e.position.x, "position");
        item.Float(e.position.y, "position");
    });
}

void CIntersecRaysInPoint::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Reported in degrees, the unit the description's angles use, while the element holds radians.
    const auto degrees = [](int, const TSpriteStates& e) { return ReportNumber(e.angle * kRaysDegreesPerRadian); };
    sheet.Answer("rays")
        .Kind("rays")
        .Open()
        .Int("state", m_State)
        .Rows("e", IsSource, {Index(), TurnedClick(), NeedPlace(), Of(degrees), Look()});
}

DEFINE_GAME_CREATOR(CIntersecRaysInPoint)
