/*
 * Keeps a list of shapes beside the element list and turns pointer input into moves of their
 * vertices. BuildShapes makes a shape for each polygon element and ties the two by index, so it
 * runs again after a load or reset. Step finds the shape under the pointer, reshapes it during the
 * drag and calls SnapShape on release, which claims targets through accept_good_state, the flag
 * all shapes share. Moving a shape clears its fitted flag but not its claims, so FreeTargets must
 * come before a new fit. Putting back and reading a save restore the centre and corner 1, then
 * snap again.
 */
#include "games/mini/drag/CGameInsertShapeInPoint.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <string>

namespace
{
// Input waits 700 ms after every load and Reset; under a dialog the step only follows the
// pointer and the hint button is still set; the game finds its shapes itself and draws them in
// their elements' turns, hidden elements too, unturned; the centres and corners are a point list.
constexpr TMiniGameRow kInsertShapeRow = {
    .name = "CGameInsertShapeInPoint",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Press,
    .step = EStepGate::UnlessDelayed,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

bool IsTarget(const TSpriteStates& e)
{
    return e.mutex == CGameInsertShapeInPoint::kTarget;
}

bool IsPolygon(const TSpriteStates& e)
{
    return e.mutex == CGameInsertShapeInPoint::kPolygon;
}

// The edge counts as inside: with radius 20, a distance of exactly 20 matches. A NaN distance or a
// negative radius matches nothing.
bool Within(const engVector& a, const engVector& b, float radius)
{
    return (a - b).Length() <= radius;
}
} // namespace

CGameInsertShapeInPoint::CGameInsertShapeInPoint() : CTemplateMiniGame(kInsertShapeRow) {}

bool CGameInsertShapeInPoint::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPolygon, kPolygon, "polygons (mutex 2)");
    check.RequireRole(kTarget, kTarget, "target points (mutex 1)");
    // Problems with polygons are logged only when the description loaded; ResetPlay passes false,
    // so they are not logged again.
    BuildShapes(loaded);
    BeginPlay();
    return loaded;
}

void CGameInsertShapeInPoint::ResetPlay()
{
    // The targets' taken flags come back with the start layout, so that no shape finds them
    // taken by a fit that was undone.
    CTemplateMiniGame::ResetPlay();
    BuildShapes(false);
    BeginPlay();
}

// Drops the drag state only. The shapes, the targets' taken flags and m_Solved are left alone, so
// a caller that wants a held shape back in place must do that first, as PutBack does.
void CGameInsertShapeInPoint::BeginPlay()
{
    m_Phase = kIdle;
    m_Grabbed = -1;
    m_GrabPart = kPartNone;
    m_Carry.Clear();
    m_PickUpFitted = false;
}

void CGameInsertShapeInPoint::BuildShapes(bool speak)
{
    // The old shapes go together with their lists of attached targets and without freeing them, so
    // the taken flags have to be restored before this call. An index in m_Grabbed means nothing
    // afterwards, hence BeginPlay follows in both callers.
    m_Shapes.clear();
    const int count = static_cast<int>(Elements().size());
    for (int i = 0; i < count; ++i)
    {
        const TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if (!IsPolygon(e))
            continue;
        Shape shape;
        shape.element = i;
        shape.snapRadius = e.min_length;
        const int n = e.first_state;
        const bool corners = n > 2 && n <= kMostCorners;
        if (speak && !corners)
            GameLog("the polygon id=%d: first_state (its corners) %d is not from 3 to %d; it is left out", e.id, n,
                    kMostCorners);
        if (speak && e.statesSprites.size() < 2)
            GameLog("the polygon id=%d: States holds %zu looks, fewer than its centre's and its corners'; it is left out",
                    e.id, e.statesSprites.size());
        if (speak && corners && !(e.min_length > 0.0f))
            GameLog("the polygon id=%d: min_length (its grab radius) is not above 0", e.id);
        if (corners && e.statesSprites.size() >= 2)
        {
            // One vertex more than corners: first_state 4 gives 5 vertices, the centre at 0 and
            // the corners at 1 to 4.
            shape.vertices.resize(static_cast<size_t>(n) + 1);
            shape.vertices[0].place = e.position;
            ArrangeCorners(shape, e.need_position);
        }
        // A polygon that failed the checks is still added, with no vertices. Hit tests, snapping
        // and drawing then pass over it, and Corners() gives 0.
        m_Shapes.push_back(std::move(shape));
    }
}

// Works from the centre in vertex 0, so that must be right beforehand. With centre (100,100), p
// (100,150) and 4 corners, the distance is 50 and the start angle a quarter turn, which puts the
// corners at (100,150), (50,100), (100,50) and (150,100). Attached targets are not released here.
void CGameInsertShapeInPoint::ArrangeCorners(Shape& shape, const engVector& p)
{
    if (shape.vertices.size() < 2)
        return;
    const engVector c = shape.vertices[0].place;
    const float r = (p - c).Length();
    // A NaN or infinite point leaves the shape as it was, so bad coordinates do not spread to its
    // corners.
    if (!std::isfinite(r))
        return;
    // The second atan2 is 0, so h is the plain angle of p about the centre, brought from the range
    // -pi to pi into 0 to two pi.
    float h = std::atan2(p.y - c.y, p.x - c.x) - std::atan2(0.0f, 1.0f);
    if (h < 0.0f)
        h += kTwoPi;
    const int n = shape.Corners();
    for (int i = 1; i <= n; ++i)
    {
        const float a = h + static_cast<float>(i - 1) * kTwoPi / static_cast<float>(n);
        shape.vertices[static_cast<size_t>(i)].place = c + engVector(r * std::cos(a), r * std::sin(a));
    }
    // Corner 1 exactly where it was put.
    shape.vertices[1].place = p;
    for (TVertex& v : shape.vertices)
        v.look = 0;
    shape.fitted = false;
}

// Shifts all vertices by the same amount, so size and turn stay. As in ArrangeCorners, a
// non-finite target place changes nothing.
void CGameInsertShapeInPoint::MoveShape(Shape& shape, const engVector& p)
{
    if (shape.vertices.empty())
        return;
    const engVector by = p - shape.vertices[0].place;
    if (!std::isfinite(by.x) || !std::isfinite(by.y))
        return;
    for (TVertex& v : shape.vertices)
    {
        v.place += by;
        v.look = 0;
    }
    shape.fitted = false;
}

// The first match wins: earlier shapes come before later ones, and within a shape the centre comes
// before the corners, so a small shape whose radii overlap is moved rather than turned.
int CGameInsertShapeInPoint::FindShapeAt(const engVector& point, int& part) const
{
    for (size_t s = 0; s < m_Shapes.size(); ++s)
    {
        const Shape& shape = m_Shapes[s];
        for (size_t v = 0; v < shape.vertices.size(); ++v)
            if (Within(shape.vertices[v].place, point, shape.snapRadius))
            {
                part = v == 0 ? kPartCentre : kPartCorner;
                return static_cast<int>(s);
            }
    }
    part = kPartNone;
    return -1;
}

bool CGameInsertShapeInPoint::SnapShape(Shape& shape, bool sounds)
{
    TSpriteStates* polygon = ElementAt(shape.element);
    if (!polygon || shape.vertices.size() < 2)
        return false;
    std::vector<int> candidates;
    const int count = static_cast<int>(Elements().size());
    for (int i = 0; i < count; ++i)
    {
        const TSpriteStates& t = Elements()[static_cast<size_t>(i)];
        // Targets held by another shape are passed over, and so are this shape's own unless
        // FreeTargets has run.
        if (!IsTarget(t) || t.accept_good_state)
            continue;
        for (size_t v = 1; v < shape.vertices.size(); ++v)
            if (Within(shape.vertices[v].place, t.position, shape.snapRadius))
            {
                // Leaving the loop at the first corner in reach lists a target once, even when
                // several corners are near it.
                candidates.push_back(i);
                break;
            }
    }
    // The number must match exactly: for 4 corners, 3 or 5 free targets in reach both fail.
    // Nothing has been changed by this point, so a failed fit leaves the shape and the flags as
    // they were.
    if (static_cast<int>(candidates.size()) != shape.Corners())
    {
        if (sounds)
            PlayNamedSound(polygon->user_sound2);
        return false;
    }
    engVector sum;
    for (int i : candidates)
    {
        TSpriteStates& t = Elements()[static_cast<size_t>(i)];
        for (TVertex& v : shape.vertices)
            if (Within(v.place, t.position, shape.snapRadius))
            {
                v.place = t.position;
                v.look = 1;
                break;
            }
        t.accept_good_state = true;
        shape.attachedTargets.push_back(i);
        sum += t.position;
    }
    // The centre becomes the mean of the targets: (0,0), (10,0), (10,10) and (0,10) give (5,5).
    // The list is not empty here, since its size equals a corner count of at least 1.
    shape.vertices[0].place = sum / static_cast<float>(candidates.size());
    shape.fitted = true;
    // The element's position is kept equal to the centre.
    polygon->position = shape.vertices[0].place;
    if (sounds)
        PlayNamedSound(polygon->user_sound1);
    return true;
}

// Also true when there are no targets at all.
bool CGameInsertShapeInPoint::AllTargetsTaken() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsTarget(e) && !e.accept_good_state)
            return false;
    return true;
}

// Clearing the list makes a second call harmless; otherwise it could free a target that another
// shape has claimed since.
void CGameInsertShapeInPoint::FreeTargets(Shape& shape)
{
    for (int i : shape.attachedTargets)
        if (TSpriteStates* t = ElementAt(i))
            t->accept_good_state = false;
    shape.attachedTargets.clear();
}

void CGameInsertShapeInPoint::PutBack()
{
    if (m_Grabbed >= 0 && static_cast<size_t>(m_Grabbed) < m_Shapes.size())
    {
        Shape& shape = m_Shapes[static_cast<size_t>(m_Grabbed)];
        m_Carry.PutBack(Elements());
        // The centre has to be back before the corners are arranged, because they are measured
        // from it.
        MoveShape(shape, m_Carry.PickUpPlace());
        ArrangeCorners(shape, m_PickUpCorner);
        if (m_PickUpFitted)
            SnapShape(shape, false);
    }
    // Comes last, as it clears the grabbed index, the carry and the fitted flag read above. With
    // nothing in hand it is all that happens, so repeated finishing steps do no harm.
    BeginPlay();
}

void CGameInsertShapeInPoint::Step(const TMiniInput& input, float)
{
    if (input.finishing)
    {
        PutBack();
        return;
    }
    const engVector mouse = input.mouse;
    if (!input.open)
    {
        // Remembering the pointer here keeps its travel under a dialog from counting as a drag
        // movement once the dialog closes.
        m_LastMouse = mouse;
        return;
    }
    // Shapes and targets live in field coordinates: a pointer at (500,300) with the field at
    // (100,50) gives (400,250). m_LastMouse stays in the pointer's own coordinates.
    const engVector at = mouse - m_Puzzle.field_data.position;
    if (m_Phase == kIdle)
    {
        int part = kPartNone;
        const int found = FindShapeAt(at, part);
        if (found >= 0)
        {
            Shape& shape = m_Shapes[static_cast<size_t>(found)];
            TSpriteStates* polygon = ElementAt(shape.element);
            SetElementCursor(polygon);
            if (input.click && polygon)
            {
                m_Grabbed = found;
                m_GrabPart = part;
                m_Phase = kDragging;
                // The carry holds the centre (no grab offset: the centre goes to the pointer).
                polygon->position = shape.vertices[0].place;
                m_Carry.Pick(Elements(), shape.element, shape.vertices[0].place);
                m_PickUpCorner = shape.vertices[1].place;
                // Read before any movement, since MoveShape and ArrangeCorners both reset the
                // flag.
                m_PickUpFitted = shape.fitted;
                // Without this, a shape let go on its old targets would find them taken and fail
                // to fit.
                FreeTargets(shape);
                PlayNamedSound(polygon->press_sound);
            }
        }
    }
    // A separate test rather than an else, so the step that takes a shape can also move it or let
    // it go.
    if (m_Phase == kDragging && m_Grabbed >= 0 && static_cast<size_t>(m_Grabbed) < m_Shapes.size())
    {
        Shape& shape = m_Shapes[static_cast<size_t>(m_Grabbed)];
        // A still pointer changes nothing. A press without movement thus does not pull the centre
        // to the pointer, and a fitted shape keeps its corners on the targets.
        if (input.held && mouse != m_LastMouse)
        {
            if (m_GrabPart == kPartCentre)
            {
                m_Carry.Follow(Elements(), at);
                // The carry moves the element, and the shape is then brought to wherever the
                // element ended up.
                if (const TSpriteStates* polygon = ElementAt(shape.element))
                    MoveShape(shape, polygon->position);
            }
            else
                ArrangeCorners(shape, at);
        }
        if (input.release)
        {
            // The shape stays where it is let go, snapped or not.
            m_Carry.Drop(Elements(), shape.vertices[0].place, [](int) { return true; });
            SnapShape(shape);
            // Judged after SnapShape has set the flags. The result is assigned either way, so a
            // release that leaves a target free makes m_Solved false.
            m_Solved = AllTargetsTaken();
            m_Phase = kIdle;
            m_Grabbed = -1;
            m_GrabPart = kPartNone;
        }
    }
    m_LastMouse = mouse;
}

const CGameInsertShapeInPoint::Shape* CGameInsertShapeInPoint::ShapeOfElement(int index) const
{
    for (const Shape& shape : m_Shapes)
        if (shape.element == index)
            return &shape;
    return nullptr;
}

void CGameInsertShapeInPoint::KeepState(TStateKeeper& keep)
{
    if (keep.Reading())
        BeginPlay();
    keep.ElementRuns([&](int index, TKeptItem& run) {
        const Shape* found = ShapeOfElement(index);
        if (!found || found->vertices.size() < 2)
            return;
        // The cast is valid because the shape lies in this object's own m_Shapes, and KeepState is
        // not const.
        Shape& shape = const_cast<Shape&>(*found);
        engVector centre = shape.vertices[0].place;
        engVector corner = shape.vertices[1].place;
        if (!run.Reading())
        {
            run.Point(centre, "shape centre");
            run.Point(corner, "shape corner");
            return;
        }
        if (!run.HasMore())
            return;
        const bool centreRead = run.Point(centre, "shape centre");
        if (!run.HasMore())
            return;
        const bool cornerRead = run.Point(corner, "shape corner");
        // Both points are needed before anything is touched, so a short or unreadable run leaves
        // the shape where it is.
        if (!centreRead || !cornerRead)
            return;
        FreeTargets(shape);
        MoveShape(shape, centre);
        ArrangeCorners(shape, corner);
        if (TSpriteStates* polygon = ElementAt(shape.element))
            polygon->position = shape.vertices[0].place;
        SnapShape(shape);
    });
}

void CGameInsertShapeInPoint::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || e->statesSprites.empty())
        return;
    if (!IsPolygon(*e))
    {
        DrawChosenLook(index);
        return;
    }
    const Shape* shape = ShapeOfElement(index);
    if (!shape || shape->vertices.size() < 2)
        return;
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    const size_t n = shape->vertices.size() - 1;
    for (size_t i = 1; i <= n; ++i)
    {
        const engVector a = shape->vertices[i].place + origin;
        const engVector b = shape->vertices[i == n ? 1 : i + 1].place + origin;
        DrawThickLine(a.x, a.y, b.x, b.y, colour, 1.0f, 0.0f);
    }
    for (size_t v = 0; v < shape->vertices.size(); ++v)
    {
        // The centre's looks are the whole list, a corner's the list from look 1 on.
        const size_t look = (v == 0 ? 0 : 1) + static_cast<size_t>(shape->vertices[v].look);
        // With only two looks, a corner on a target asks for look 2 and its handle is not drawn.
        if (look >= e->statesSprites.size() || !e->statesSprites[look])
            continue;
        TElementLook drawn;
        drawn.sprite = e->statesSprites[look];
        drawn.place = shape->vertices[v].place + origin;
        DrawLook(drawn);
    }
}

void CGameInsertShapeInPoint::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("shapes")
        .Kind("shapes")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("grabbed", m_Grabbed)
        .Int("part", m_GrabPart)
        .Table("s", [this] { return static_cast<int>(m_Shapes.size()); },
               [this](int k) {
                   const Shape& s = m_Shapes[static_cast<size_t>(k)];
                   const engVector o = m_Puzzle.field_data.position;
                   const engVector c = s.vertices.empty() ? engVector() : s.vertices[0].place + o;
                   // A shape without corners reports its centre twice, so a row has the same
                   // number of fields for every shape.
                   const engVector p = s.vertices.size() < 2 ? c : s.vertices[1].place + o;
                   return std::to_string(s.element) + "," + ReportNumber(c.x) + "," + ReportNumber(c.y) + "," +
                          ReportNumber(p.x) + "," + ReportNumber(p.y) + "," + ReportNumber(s.snapRadius) + "," +
                          std::to_string(s.Corners()) + "," + (s.fitted ? "1" : "0");
               })
        .Rows("t", IsTarget, {Index(), Place(), Field(&TSpriteStates::accept_good_state)}, "targets");
}

DEFINE_GAME_CREATOR(CGameInsertShapeInPoint)
