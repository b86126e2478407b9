/*
 * Lets the player carry pieces into a working area and fit the selected one to its target with
 * four slider knobs for zoom, turn and two stretches. Step runs the phases idle, carrying, knob
 * drag and won; the release of a drag goes to LockTest, which locks a fitting piece and starts the
 * win. Items 0 to 3 of a piece's Points are the knobs' value ranges, items 4 to 9 its target and
 * tolerances. m_Transforms and m_Effects run parallel to the element list and m_DrawOrder holds
 * its indexes from back to front, so ResetPlay must fill them before play; LoadDescription calls
 * it last.
 */
#include "games/mini/drag/CTransformSprite.h"

#include "data/TSpriteStates.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/CResourceManager.h"
#include "engine/engParse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Input from the first frame; a press picks and its release drops; the game finds what lies
// under the pointer and lights it itself; nothing runs under a dialog; the hint button is never
// set; the elements are drawn in the game's order, each piece turned and scaled by its
// transform; the step sets the solved flag.
constexpr TMiniGameRow kTransformSpriteRow = {
    .name = "CTransformSprite",
    .field = EFieldStep::Never,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame},
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

// A scale this close to 0 draws the picture as nothing: no point maps back into it.
constexpr float kNoScale = 1e-6f;
// A knob's kind and the "Points" item of its range.
constexpr int kKnobKinds[4] = {CTransformSprite::kZoomKnob, CTransformSprite::kTurnKnob, CTransformSprite::kStretchXKnob,
                               CTransformSprite::kStretchYKnob};
// Ten items, since IsOnTarget reads up to index 9. A piece with fewer is never on target and so
// keeps the game from being won.
constexpr size_t kTargetItems = 10;
} // namespace

CTransformSprite::CTransformSprite() : CTemplateMiniGame(kTransformSpriteRow) {}

bool CTransformSprite::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    const std::vector<engVector>& corners = m_Words.points;
    // The area exists only with exactly two corners; a third point switches it off just as a
    // missing one does. InWorkingArea then refuses each drop.
    m_HasArea = corners.size() == 2;
    if (m_HasArea)
    {
        m_AreaX1 = corners[0].x;
        m_AreaY1 = corners[0].y;
        m_AreaX2 = corners[1].x;
        m_AreaY2 = corners[1].y;
    }
    TLoadCheck check(*this, loaded);
    if (loaded)
    {
        if (!m_HasArea)
            GameLog("points holds %zu points, not the two corners of the working area; every drop sends the piece "
                    "back to its start",
                    corners.size());
        else if (!(m_AreaX1 < m_AreaX2) || !(m_AreaY1 < m_AreaY2))
            GameLog("points: the working area from (%g, %g) to (%g, %g) holds no point; every drop sends the piece "
                    "back to its start",
                    static_cast<double>(m_AreaX1), static_cast<double>(m_AreaY1), static_cast<double>(m_AreaX2),
                    static_cast<double>(m_AreaY2));
        check.RequireRole(kPiece, kPiece, "mutex 1 (pieces)");
        for (const TSpriteStates& e : Elements())
            if (IsPiece(e) && e.Points.size() < kTargetItems)
                GameLog("Points of the piece %d (id %d) holds %zu items, fewer than ten; it never locks", e.index, e.id,
                        e.Points.size());
        // A limit of 0 counts as not set, so a knob whose range should begin at the field's top
        // edge needs a limit other than 0. The same test stands in SyncSliders, ApplySliderValue
        // and the drag in Step, and has to stay alike in all of them.
        for (const int kind : kKnobKinds)
        {
            char field[48];
            std::snprintf(field, sizeof field, "mutex %d (slider knob)", kind);
            if (check.RequireRole(kind, kind, field) > 1)
                GameLog("mutex %d: several slider knobs; the first one moves", kind);
            const TSpriteStates* knob = ElementAt(KnobOfKind(kind));
            if (knob && (knob->min_height == 0.0f || knob->max_height == 0.0f))
                GameLog("min_height / max_height of the knob %d (mutex %d) are %g and %g; it does not move", knob->id, kind,
                        static_cast<double>(knob->min_height), static_cast<double>(knob->max_height));
            else if (knob && knob->min_height == knob->max_height)
                GameLog("min_height and max_height of the knob %d (mutex %d) are both %g; it sets nothing", knob->id, kind,
                        static_cast<double>(knob->min_height));
        }
    }
    // ResetPlay leaves the hovered index alone, so it is cleared here, where the element list has
    // just been replaced and an old index could name another element.
    m_Hovered = -1;
    ResetPlay();
    return loaded;
}

// Puts the elements at their start, unlocks them, gives them fresh transforms and restores the
// file's drawing order. It also sizes the parallel lists, which later code indexes by element
// number. The solved flag is not changed here.
void CTransformSprite::ResetPlay()
{
    std::vector<TSpriteStates>& elements = Elements();
    m_DrawOrder.clear();
    m_Transforms.assign(elements.size(), TSpriteTransform{});
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        e.position = e.startPosition;
        e.brush = 0;
        SetElementState(&e, kLookNormal);
        m_DrawOrder.push_back(static_cast<int>(i));
    }
    // The lock effects go with the locks (they would follow their pieces back to the tray).
    m_Effects.clear();
    // Clearing before the resize is needed: a resize alone to the same length would keep the
    // running emitters.
    m_Effects.resize(elements.size());
    m_Carry.Clear();
    m_Dragged = -1;
    m_Selected = -1;
    m_DragOffset = engVector();
    m_Phase = kIdle;
}

const CTransformSprite::TSpriteTransform* CTransformSprite::TransformOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Transforms.size() ? &m_Transforms[static_cast<size_t>(index)]
                                                                           : nullptr;
}

void CTransformSprite::SetLookOf(int index, int look)
{
    if (TSpriteStates* e = ElementAt(index))
        SetElementState(e, static_cast<unsigned>(look));
}

// Gives the first element of the kind in file order, or -1 when there is none, which the callers
// catch through a null ElementAt.
int CTransformSprite::KnobOfKind(int kind) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].mutex == kind)
            return static_cast<int>(i);
    return -1;
}

// Walks the drawing order backwards, so the element drawn last is tested first. Elements of mutex
// 0 are passed over and do not cover what lies below them. Locked pieces are still found here;
// PickByGame turns them into "nothing", so a locked piece shields the elements beneath it from the
// pointer.
int CTransformSprite::FindElementAtPoint(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    for (auto it = m_DrawOrder.rbegin(); it != m_DrawOrder.rend(); ++it)
    {
        TSpriteStates* e = ElementAt(*it);
        if (!e || e->mutex == 0)
            continue;
        engVector at = point;
        if (const TSpriteTransform* t = TransformOf(*it); t && IsPiece(*e))
        {
            // The picture is tested unscaled and unturned, so the pointer is brought into its
            // frame instead: turned about the piece's centre, then its distance from the centre
            // divided by the scale. With the centre at 100,100, a scale of 2 and a turned point at
            // 140,100, the picture is tested at 120,100.
            const engVector centre = origin + e->position;
            const float sx = t->scale_x * t->zoom;
            const float sy = t->scale_y * t->zoom;
            // A picture scaled to nothing is drawn nowhere.
            if (!(std::fabs(sx) > kNoScale) || !(std::fabs(sy) > kNoScale))
                continue;
            const engVector turned = RotatePointAround(centre, point, DegreesToRadians(t->rotate));
            at = engVector(centre.x + (turned.x - centre.x) / sx, centre.y + (turned.y - centre.y) / sy);
        }
        if (HitTestElement(at, e))
            return *it;
    }
    return -1;
}

int CTransformSprite::PickByGame(const engVector& point)
{
    const int found = FindElementAtPoint(point);
    const TSpriteStates* e = ElementAt(found);
    return e && !IsLocked(*e) ? found : -1;
}

// Brings the turn to the target's side of zero before comparing, by at most one full turn each
// way. With a target of 350 and a tolerance of 3, a turn of -12 becomes 348 and is met; with a
// target of -10, a turn of 352 becomes -8. A target of 0, or one at or beyond a full turn, is
// compared as it stands.
bool CTransformSprite::IsTurnMet(float target, float turn, float tolerance)
{
    float r = turn;
    if (target > 0.0f && target < 360.0f)
    {
        if (r > 360.0f)
            r -= 360.0f;
        if (r < 0.0f)
            r += 360.0f;
    }
    else if (target > -360.0f && target < 0.0f)
    {
        if (r > 0.0f)
            r -= 360.0f;
        if (r < -360.0f)
            r += 360.0f;
    }
    return std::fabs(target - r) <= tolerance;
}

bool CTransformSprite::IsOnTarget(int index) const
{
    const TSpriteStates* e = ElementAt(index);
    const TSpriteTransform* t = TransformOf(index);
    if (!e || !t || e->Points.size() < kTargetItems)
        return false;
    // Item 4 is the target place, 5.y the turn, 6 the scales, and 7, 8.y and 9 their tolerances,
    // with the limits included. The scales are compared after the zoom is multiplied in, so zoom 2
    // with scale_x 0.5 meets a target width of 1 just as zoom 1 with scale_x 1 does.
    const std::vector<engVector>& p = e->Points;
    const bool placed = std::fabs(p[4].x - e->position.x) <= p[7].x && std::fabs(p[4].y - e->position.y) <= p[7].y;
    const bool turned = IsTurnMet(p[5].y, t->rotate, p[8].y);
    const bool wide = std::fabs(p[6].x - t->scale_x * t->zoom) <= p[9].x;
    const bool tall = std::fabs(p[6].y - t->scale_y * t->zoom) <= p[9].y;
    return placed && turned && wide && tall;
}

// Asks for the fit, not for the lock flag. Locked pieces pass because LockOnTarget has put them
// exactly onto their targets.
bool CTransformSprite::AreAllOnTarget() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsPiece(elements[i]) && !IsOnTarget(static_cast<int>(i)))
            return false;
    return true;
}

// The old selection loses its look before the index changes, and the knobs then move to the new
// piece's values. An index without an element, such as -1, clears the selection and leaves the
// knobs where they are.
void CTransformSprite::SelectSprite(int index)
{
    if (m_Selected >= 0)
        SetLookOf(m_Selected, kLookNormal);
    m_Selected = ElementAt(index) ? index : -1;
    SetLookOf(m_Selected, kLookSelected);
    SyncSliders();
}

void CTransformSprite::SyncSliders()
{
    const TSpriteStates* piece = ElementAt(m_Selected);
    const TSpriteTransform* t = TransformOf(m_Selected);
    if (!piece || !t)
        return;
    // The order zoom, turn, scale_x, scale_y is shared with kKnobKinds, with items 0 to 3 of
    // Points and with the slots in ApplySliderValue. Changing it in one place would make a knob
    // show one value and set another.
    const float values[4] = {t->zoom, t->rotate, t->scale_x, t->scale_y};
    for (size_t k = 0; k < 4; ++k)
    {
        TSpriteStates* knob = ElementAt(KnobOfKind(kKnobKinds[k]));
        if (!knob || piece->Points.size() <= k || knob->min_height == 0.0f || knob->max_height == 0.0f)
            continue;
        const float a = piece->Points[k].x;
        const float b = piece->Points[k].y;
        // A range of no length shows no value.
        if (a == b)
            continue;
        // The value's share of the piece's range becomes the same share of the knob's way. For a
        // range of 0.5 to 1.5 and a way from 100 to 300, a zoom of 1 gives 50 percent and puts the
        // knob at 200. Nothing is clamped, so a value outside the range puts the knob outside its
        // way until it is dragged.
        const float percent = (values[k] - a) * 100.0f / (b - a);
        knob->position.y = knob->min_height + percent * (knob->max_height - knob->min_height) / 100.0f;
    }
}

// The reverse of SyncSliders: a knob at 200 on a way from 100 to 300 gives 50 percent, which sets
// 1 in a range of 0.5 to 1.5. Either range may run downward, because the signs cancel in the
// share. Without a selected piece nothing is set.
void CTransformSprite::ApplySliderValue(int knobIndex)
{
    const TSpriteStates* knob = ElementAt(knobIndex);
    const TSpriteStates* piece = ElementAt(m_Selected);
    if (!knob || !piece || !IsKnob(*knob) || static_cast<size_t>(m_Selected) >= m_Transforms.size())
        return;
    // A knob whose range has no length sets nothing.
    if (knob->min_height == 0.0f || knob->max_height == 0.0f || knob->min_height == knob->max_height)
        return;
    // The subtraction relies on the knobs' mutex values being consecutive from kZoomKnob on, in
    // the order of kKnobKinds. The result picks both the range in Points and the slot of the
    // transform.
    const size_t item = static_cast<size_t>(knob->mutex - kZoomKnob);
    if (piece->Points.size() <= item)
        return;
    const float percent = (knob->position.y - knob->min_height) * 100.0f / (knob->max_height - knob->min_height);
    const float a = piece->Points[item].x;
    const float b = piece->Points[item].y;
    const float value = a + (b - a) * percent / 100.0f;
    TSpriteTransform& t = m_Transforms[static_cast<size_t>(m_Selected)];
    float* const slots[4] = {&t.zoom, &t.rotate, &t.scale_x, &t.scale_y};
    *slots[item] = value;
}

void CTransformSprite::LockOnTarget(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    // The brush field serves as the lock flag: ResetPlay clears it and KeepState saves it.
    e->brush = 1;
    SetElementState(e, kLookNormal);
    if (e->Points.size() >= 5)
        e->position = e->Points[4];
    // The target scales already include the zoom, so the zoom becomes 1 and their product is
    // exactly the target. This removes what the tolerances had let through.
    if (e->Points.size() >= 7 && static_cast<size_t>(index) < m_Transforms.size())
        m_Transforms[static_cast<size_t>(index)] = {1.0f, e->Points[5].y, e->Points[6].x, e->Points[6].y};
}

// Judges the selected piece, so a piece dropped outside the area, which is not selected, takes the
// failure branch. A lock ends the selection. The win check runs after either outcome and only sets
// the phase; the solved flag and the win sound follow in a later Step.
void CTransformSprite::LockTest(const std::string& failureSound, bool withSounds)
{
    if (IsOnTarget(m_Selected))
    {
        // The index is copied because m_Selected is cleared below while the effect still needs it.
        // IsOnTarget has already shown that the element exists, so the reference is valid.
        const int index = m_Selected;
        TSpriteStates& e = *ElementAt(index);
        LockOnTarget(index);
        if (withSounds)
            PlayNamedSound(e.user_sound1);
        TOwnedEmitter& effect = m_Effects[static_cast<size_t>(index)];
        if (!effect.Has())
            effect.Make(e.particle_fx);
        effect.StartAt(m_Puzzle.field_data.position + e.position + e.particle_fx_delta);
        m_Selected = -1;
    }
    else if (withSounds)
        PlayNamedSound(failureSound);
    m_Dragged = -1;
    if (AreAllOnTarget())
        m_Phase = kWon;
}

bool CTransformSprite::InWorkingArea(const engVector& mouse) const
{
    if (!m_HasArea)
        return false;
    // The corners are in field units, so the field origin is taken off the mouse first. The right
    // and bottom edges are outside: an area from 0 to 100 takes 0 but not 100.
    const engVector at = mouse - m_Puzzle.field_data.position;
    return at.x >= m_AreaX1 && at.x < m_AreaX2 && at.y >= m_AreaY1 && at.y < m_AreaY2;
}

// Lights the element under the pointer and puts the one left behind back to normal. The
// comparisons of states keep stronger looks: a piece with the selected look does not lose it when
// the pointer leaves. With nothing under the pointer, the cursor call still runs with null.
void CTransformSprite::Hover(int under)
{
    TSpriteStates* e = ElementAt(under);
    // A knob does not answer the pointer while no piece is selected.
    if (!(e && IsKnob(*e) && m_Selected < 0))
    {
        SetElementCursor(e);
        if (e && e->mutex != 0 && e->currentState < kLookLit)
            SetElementState(e, kLookLit);
    }
    // This part also runs for a knob that does not answer, so the element lit before goes dark
    // even when the pointer moves onto such a knob.
    TSpriteStates* before = ElementAt(m_Hovered);
    if (before && before != e && before->currentState < kLookSelected)
        SetElementState(before, kLookNormal);
    m_Hovered = under;
}

void CTransformSprite::EndKnobDrag(bool withSounds)
{
    const TSpriteStates* knob = ElementAt(m_Dragged);
    const std::string failure = knob ? knob->user_sound2 : std::string();
    SetLookOf(m_Dragged, kLookNormal);
    m_DragOffset = engVector();
    // The phase is set to idle before LockTest, which may set it to won; the other order would
    // wipe out the win. The knob's sound and look are dealt with first for a like reason, as
    // LockTest clears m_Dragged.
    m_Phase = kIdle;
    LockTest(failure, withSounds);
}

void CTransformSprite::Step(const TMiniInput& input, float dt)
{
    // A save's finish: a carried piece goes back where it was picked up, a dragged knob stays
    // where it is.
    if (input.finishing)
    {
        // A carried piece is put back without a lock test, as it has not been dropped. A knob has
        // already changed the selected piece, so its drag ends with the full test, only without
        // sounds, and may lock the piece.
        if (m_Phase == kCarryingPiece)
        {
            SetLookOf(m_Carry.PutBack(Elements()), kLookNormal);
            m_Dragged = -1;
            m_DragOffset = engVector();
            m_Phase = kIdle;
        }
        else if (m_Phase == kDraggingKnob)
            EndKnobDrag(false);
        return;
    }
    if (!input.open)
        return;
    const int under = input.underIndex;
    Hover(under);
    // A release lost under a dialog ends the drag as well.
    const bool released = input.release || !input.held;
    switch (m_Phase)
    {
    case kIdle:
    {
        TSpriteStates* e = ElementAt(under);
        if (!e || !input.click)
            break;
        if (IsPiece(*e))
        {
            m_Carry.Pick(Elements(), under, input.mouse);
            m_Dragged = under;
            m_DragOffset = m_Carry.GrabOffset();
            m_Phase = kCarryingPiece;
            PlayNamedSound(e->press_sound);
            // The picked piece moves to the end of the drawing order and so lies on top, for
            // drawing and for the pointer: picking 1 from 0, 1, 2, 3 gives 0, 2, 3, 1.
            m_DrawOrder.erase(std::remove(m_DrawOrder.begin(), m_DrawOrder.end(), under), m_DrawOrder.end());
            m_DrawOrder.push_back(under);
            // The old selection ends at the pick, so the knobs have no piece to act on until the
            // carried one is dropped inside the area.
            SelectSprite(-1);
        }
        else if (IsKnob(*e) && m_Selected >= 0)
        {
            m_Dragged = under;
            // Keeping the distance between mouse and knob stops the knob from jumping at the
            // press. A knob at y 200 taken with the mouse at 215 keeps 15, so the mouse at 260
            // puts it at 245. Both values mix screen and field units, but the origin cancels out
            // when the distance is taken off again.
            m_DragOffset = input.mouse - e->position;
            m_Phase = kDraggingKnob;
            PlayNamedSound(e->press_sound);
        }
        break;
    }
    case kCarryingPiece:
    {
        TSpriteStates* piece = ElementAt(m_Dragged);
        if (!piece)
        {
            m_Carry.Clear();
            m_Phase = kIdle;
            break;
        }
        m_Carry.Follow(Elements(), input.mouse);
        SetLookOf(m_Dragged, IsOnTarget(m_Dragged) ? kLookOnTarget : kLookLit);
        if (!released)
            break;
        // The mouse decides, not the piece's centre, so a piece held by its edge may lie partly
        // outside the area and still be accepted.
        const bool inArea = InWorkingArea(input.mouse);
        m_Carry.Drop(Elements(), input.mouse, [&](int index) {
            if (inArea)
                SelectSprite(index);
            else
                Elements()[static_cast<size_t>(index)].position = Elements()[static_cast<size_t>(index)].startPosition;
            return true;
        });
        m_DragOffset = engVector();
        m_Phase = kIdle;
        // Runs after the drop has selected the piece or sent it home, and after the phase is idle,
        // since it may set the won phase. A piece that already fits when dropped in the area locks
        // at once, without a knob being touched.
        LockTest(piece->press_sound, true);
        break;
    }
    case kDraggingKnob:
    {
        TSpriteStates* knob = ElementAt(m_Dragged);
        if (!knob)
        {
            m_Phase = kIdle;
            break;
        }
        SetLookOf(m_Dragged, kLookLit);
        if (knob->min_height != 0.0f && knob->max_height != 0.0f)
        {
            // The limits are sorted because min_height may be the larger one, and std::clamp
            // requires its lower bound not to exceed its upper one.
            const float lo = std::min(knob->min_height, knob->max_height);
            const float hi = std::max(knob->min_height, knob->max_height);
            knob->position.y = std::clamp(input.mouse.y - m_DragOffset.y, lo, hi);
        }
        // The value is set while the knob moves, so the piece changes under the player's eyes and
        // its look tells at once whether it fits. The lock itself waits for the release.
        ApplySliderValue(m_Dragged);
        if (m_Selected >= 0)
            SetLookOf(m_Selected, IsOnTarget(m_Selected) ? kLookOnTarget : kLookSelected);
        if (released)
            EndKnobDrag(true);
        break;
    }
    case kWon:
        // The phase stays won, so this guard makes the sound play once.
        if (!m_Solved)
        {
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
        break;
    default:
        break;
    }
    const engVector origin = m_Puzzle.field_data.position;
    // Runs in the won phase too, so the effect of the last lock goes on playing.
    for (size_t i = 0; i < m_Effects.size() && i < Elements().size(); ++i)
        if (m_Effects[i].IsActive())
        {
            const TSpriteStates& e = Elements()[i];
            m_Effects[i].Advance(dt);
            m_Effects[i].Place(origin + e.position + e.particle_fx_delta);
        }
    // Hovering can put the selected piece back to its normal look in this same step; the selected
    // look is restored here, at the end.
    if (const TSpriteStates* selected = ElementAt(m_Selected); selected && selected->currentState == kLookNormal)
        SetLookOf(m_Selected, kLookSelected);
}

void CTransformSprite::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || e->statesSprites.empty() || !e->statesSprites.front())
        return;
    const engVector place = m_Puzzle.field_data.position + e->position;
    const uint32_t tint = WhiteWithAlpha(m_Alpha);
    const TSpriteTransform* t = TransformOf(index);
    if (t && IsPiece(*e))
        DrawSpriteTinted(e->statesSprites.front(), place.x, place.y, DegreesToRadians(t->rotate), t->scale_x * t->zoom,
                         t->scale_y * t->zoom, tint);
    else
        DrawSpriteTinted(e->statesSprites.front(), place.x, place.y, 0.0f, 1.0f, 1.0f, tint);
}

// The lock effects are drawn before the early returns, so they appear whether or not the readout
// of the selected piece is on. The readout needs a selected piece, a color_stat that does not
// begin with 0, and the font.
void CTransformSprite::DrawExtras()
{
    for (const TOwnedEmitter& effect : m_Effects)
        if (effect.IsActive())
            effect.Draw(m_Alpha);
    const TSpriteStates* selected = ElementAt(m_Selected);
    const TSpriteTransform* t = TransformOf(m_Selected);
    if (!selected || !t || engLeadingInt(m_Words.color_stat) == 0 || !g_MainResources)
        return;
    CEngineFont* font = g_MainResources->ObtainFont("fnt_lc_objectslist");
    if (!font)
        return;
    const engVector at = m_Puzzle.field_data.position + selected->position;
    char lines[5][64];
    std::snprintf(lines[0], sizeof lines[0], "rotate  : %.2f", static_cast<double>(t->rotate));
    std::snprintf(lines[1], sizeof lines[1], "zoom    : %.2f", static_cast<double>(t->zoom));
    std::snprintf(lines[2], sizeof lines[2], "scale_x : %.2f", static_cast<double>(t->scale_x));
    std::snprintf(lines[3], sizeof lines[3], "scale_y : %.2f", static_cast<double>(t->scale_y));
    std::snprintf(lines[4], sizeof lines[4], "pos : %.2f   %.2f", static_cast<double>(at.x), static_cast<double>(at.y));
    font->SetTextColor(WhiteWithAlpha(m_Alpha));
    for (int i = 0; i < 5; ++i)
    {
        const std::string line = lines[i];
        // Each char is widened on its own, which is right only for plain ASCII text such as these
        // labels and numbers. The five lines stand at y 10, 25, 40, 55 and 70.
        font->DrawText(16.0f, 10.0f + 15.0f * static_cast<float>(i), 0, std::wstring(line.begin(), line.end()));
    }
}

void CTransformSprite::KeepState(TStateKeeper& keep)
{
    const int count = static_cast<int>(Elements().size());
    // slotOf turns the drawing order round for saving: an order of 2, 0, 1 gives element 0 slot 1,
    // element 1 slot 2 and element 2 slot 0. slots collects what is read and keeps -1 for an
    // element whose slot is missing.
    std::vector<int> slots(static_cast<size_t>(count), -1);
    std::vector<int> slotOf(static_cast<size_t>(count), -1);
    for (size_t k = 0; k < m_DrawOrder.size(); ++k)
        if (m_DrawOrder[k] >= 0 && m_DrawOrder[k] < count)
            slotOf[static_cast<size_t>(m_DrawOrder[k])] = static_cast<int>(k);
    keep.ElementRuns([&](int index, TKeptItem& run) {
        if (!run.HasMore())
            return;
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        const bool piece = IsPiece(e);
        int slot = slotOf[static_cast<size_t>(index)];
        int lock = e.brush != 0 ? 1 : 0;
        TSpriteTransform t = m_Transforms[static_cast<size_t>(index)];
        // The calls follow the layout of a run: place, drawing slot, lock flag, then four numbers.
        // An element that is not a piece fills the four with zeros, so its run is as long as a
        // piece's. Reading and writing share these calls, so changing their order changes the save
        // format.
        run.Point(e.position, "position");
        const bool slotRead = run.Int(slot, 0, count - 1, "draw index");
        const bool lockRead = run.Int(lock, 0, 1, "lock flag");
        if (!piece)
        {
            for (int i = 0; i < 4; ++i)
                run.Constant(0.0);
        }
        else
        {
            // All four numbers of the transform, or none of them.
            bool read = run.Float(t.zoom, "zoom");
            // The call stands before "&& read" so that it runs even after an earlier number
            // failed. The other way round, the rest would be skipped and the run would fall out of
            // step.
            read = run.Float(t.rotate, "rotate") && read;
            read = run.Float(t.scale_x, "scale_x") && read;
            read = run.Float(t.scale_y, "scale_y") && read;
            if (keep.Reading() && read)
                m_Transforms[static_cast<size_t>(index)] = t;
        }
        if (!keep.Reading())
            return;
        if (lockRead)
            e.brush = lock;
        if (slotRead)
            slots[static_cast<size_t>(index)] = slot;
    });
    if (!keep.Reading())
        return;
    // The saved draw order, when it names each element exactly once; else the file order.
    std::vector<int> order(static_cast<size_t>(count), -1);
    bool whole = true;
    for (int i = 0; i < count && whole; ++i)
    {
        const int slot = slots[static_cast<size_t>(i)];
        // A slot of -1 or one already taken ends the check: slots 1, 1, 0 fail at the second
        // element. If all pass, as many different slots as there are elements fill the whole
        // order, so no -1 is left in it. The index relies on the range given to run.Int above.
        whole = slot >= 0 && order[static_cast<size_t>(slot)] < 0;
        if (whole)
            order[static_cast<size_t>(slot)] = i;
    }
    if (!whole)
    {
        keep.Log("the saved draw indexes do not name each element once; the elements are drawn in file order");
        for (int i = 0; i < count; ++i)
            order[static_cast<size_t>(i)] = i;
    }
    m_DrawOrder = order;
    m_Carry.Clear();
    m_Dragged = -1;
    m_Selected = -1;
    m_DragOffset = engVector();
    // Elements of mutex 0 keep the state they have. A selection is not saved, so the pieces and
    // knobs start from the normal look.
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
            SetElementState(&e, kLookNormal);
    // Saved between the win's lock and the frame that tells it: the win comes on the next frame.
    m_Phase = AreAllOnTarget() ? kWon : kIdle;
}

void CTransformSprite::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The knob's limits are shifted by the field origin, so they can be compared directly with
    // places on the design screen.
    const auto knob = [this](int, const TSpriteStates& e) {
        const float oy = m_Puzzle.field_data.position.y;
        return std::to_string(e.mutex) + "," + ReportNumber(e.min_height + oy) + "," + ReportNumber(e.max_height + oy);
    };
    const auto piece = [this](int index, const TSpriteStates& e) {
        const engVector origin = m_Puzzle.field_data.position;
        // An item the piece lacks is reported as a default vector, which keeps the number of
        // columns the same for each piece.
        const auto item = [&](size_t i) { return i < e.Points.size() ? e.Points[i] : engVector(); };
        const TSpriteTransform t = TransformOf(index) ? *TransformOf(index) : TSpriteTransform{};
        std::string out = IsLocked(e) ? "1" : "0";
        const auto add = [&out](float v) {
            out += ',';
            out += ReportNumber(v);
        };
        out += ',';
        out += std::to_string(e.currentState);
        add(item(4).x + origin.x);
        add(item(4).y + origin.y);
        for (const float v : {t.zoom, t.rotate, t.scale_x, t.scale_y})
            add(v);
        // After the lock flag, the look, the target place and the current transform come the four
        // knob ranges, then the target turn and scales, and last the tolerances for place, turn
        // and scales. A reader goes by position, so a new value belongs at the end.
        for (size_t i = 0; i < 4; ++i)
        {
            add(item(i).x);
            add(item(i).y);
        }
        for (const float v : {item(5).y, item(6).x, item(6).y, item(7).x, item(7).y, item(8).y, item(9).x, item(9).y})
            add(v);
        return out;
    };
    sheet.Answer("fit")
        .Kind("fit")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", m_Selected)
        .Int("dragged", m_Dragged)
        .Text("area",
              [this] {
                  if (!m_HasArea)
                      return std::string("-");
                  const engVector o = m_Puzzle.field_data.position;
                  return ReportNumber(m_AreaX1 + o.x) + "," + ReportNumber(m_AreaY1 + o.y) + "," +
                         ReportNumber(m_AreaX2 + o.x) + "," + ReportNumber(m_AreaY2 + o.y);
              })
        .Rows("k", IsKnob, {Index(), Place(), Of(knob)}, "knobs")
        .Rows("e", IsPiece, {Index(), Place(), Of(piece)}, "pieces");
}

DEFINE_GAME_CREATOR(CTransformSprite)
