/*
 * Runs a puzzle in which pieces are dropped into slots, selectors set a depth for each slot, and a
 * test button slides the slots out to compare the result with the description. Step handles hover
 * and clicks first and then dispatches on m_Phase, so a click can change the phase that the same
 * Step goes on to run. m_Slots pairs a slot's element index with that of the piece in it, -1 for
 * none, and is shared by carrying, testing and the report. A second group of phases, run by
 * StepTrace, has the player trace an outline from point to point over a grid.
 */
#include "games/mini/carry/CMakeTheKey.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engParse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/ShellHelpers.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
// The order of these values matters: Hover lights an element only when its look is below kKeyLit,
// so a chosen selector keeps its look under the pointer.
constexpr int kKeyPlain = 1;
constexpr int kKeyLit = 2;
constexpr int kKeyChosen = 3;
constexpr float kOverlapAlpha = 0.2f;
constexpr float kReturnSpeed = 10.0f;
constexpr float kSlideSpeed = 5.0f;
constexpr float kFadeSpeed = 1000.0f;
constexpr float kOutlineSpeed = 3000.0f;
constexpr float kPickRadius = 10.0f;
constexpr uint32_t kRightLine = 0xff00ff00u;
constexpr uint32_t kWrongLine = 0xffff0000u;

// Everything on the button's press; a second of game time after each load and reset; the
// hint button only on open frames; the game's own hover and cursor.
constexpr TMiniGameRow kMakeTheKeyRow = {
    .name = "CMakeTheKey",
    .delay = {EStartDelay::MoreThan, 1000},
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame},
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .drawTurned = false,
    .kept = EKeptContainer::Ints,
};

// Exact comparison works because the grid, the outline and the starting points all go through the
// same text parser, and the path holds copies of them.
bool SamePoint(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

CMakeTheKey::CMakeTheKey() : CTemplateMiniGame(kMakeTheKeyRow) {}

// "120x45" gives (120, 45). Text with fewer than two parts gives (0, 0), which AddCandidate treats
// as an empty grid cell.
engVector CMakeTheKey::ParsePointText(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, "x");
    if (pieces.size() < 2)
        return engVector(0.0f, 0.0f);
    return engVector(engLeadingFloat(pieces[0]), engLeadingFloat(pieces[1]));
}

std::vector<engVector> CMakeTheKey::ParsePointList(const std::string& text)
{
    std::string bare = text;
    // Blanks go before the split, so "10x20 | 30x40" gives the same two points as "10x20|30x40".
    // The unsigned char parameter matters, as isspace is undefined for negative values.
    bare.erase(std::remove_if(bare.begin(), bare.end(), [](unsigned char c) { return std::isspace(c); }), bare.end());
    std::vector<std::string> entries;
    SplitString(entries, bare, "|");
    std::vector<engVector> points;
    for (const std::string& entry : entries)
        points.push_back(ParsePointText(entry));
    return points;
}

bool CMakeTheKey::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPiece, kPiece, "piece");
    check.RequireRole(kSlot, kSlot, "slot");
    check.RequireRole(kTestButton, kTestButton, "test button");
    for (const TSpriteStates& e : Elements())
    {
        // The required depth is an index into Points: with three entries, 0 to 2 pass and 3 is
        // logged. The load goes on either way.
        if (e.mutex == kSlot && (e.icon_position.x < 0.0f || static_cast<float>(e.Points.size()) <= e.icon_position.x))
            GameLog("slot %d has no Points entry for its required depth %g; it cannot be tested", e.id,
                    static_cast<double>(e.icon_position.x));
        if (e.mutex == kSelector && !GetElementById(e.brush))
            GameLog("selector %d's brush %d names no element; it sets nothing", e.id, e.brush);
    }
    // The hover, slot, outline and dot indices refer to the element list, so those of an earlier
    // description are dropped before the new list is walked.
    m_KeyHover = -1;
    m_Slots.clear();
    m_OutlineIndex = m_DotIndex = -1;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        SetElementState(&e, kKeyPlain);
        switch (e.mutex)
        {
        case kOutline:
            m_OutlineIndex = static_cast<int>(i);
            e.visible = false;
            BuildGrid(e);
            break;
        case kDot:
            m_DotIndex = static_cast<int>(i);
            e.visible = false;
            break;
        case kSelector:
            // The slots start at paint 0 below, so the selector that stands for 0 is shown as the
            // chosen one from the start.
            if (e.paint == 0)
                SetElementState(&e, kKeyChosen);
            break;
        case kSlot:
            e.paint = 0;
            m_Slots.emplace_back(static_cast<int>(i), -1);
            break;
        case kNormalPicture:
            // The normal picture starts opaque and the failure picture transparent; kFailureFading
            // swaps the two and kFailureShown sets them back.
            e.alpha = 255.0f;
            break;
        case kFailurePicture:
            e.alpha = 0.0f;
            break;
        default:
            break;
        }
    }
    ClearPlay();
    return loaded;
}

// The grid is stored column by column, at column * kGridRows + row; FindGridCell and AddCandidate
// use the same formula and must change with it. Filling it with (0, 0) first leaves the cells that
// short rows don't reach marked as empty. Rows and columns beyond the grid's size are ignored.
void CMakeTheKey::BuildGrid(const TSpriteStates& outline)
{
    std::fill(m_Grid.begin(), m_Grid.end(), engVector(0.0f, 0.0f));
    for (size_t row = 0; row < outline.strings.size() && row < kGridRows; ++row)
    {
        const std::vector<engVector> line = ParsePointList(outline.strings[row]);
        for (size_t column = 0; column < line.size() && column < kGridColumns; ++column)
            m_Grid[column * kGridRows + row] = line[column];
    }
    m_Outline = ParsePointList(outline.need_states);
}

void CMakeTheKey::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    ClearPlay();
}

// Empties the slots but keeps their entries, since the slots' indices stay valid across a reset.
// It moves no element, so ResetPlay restores the layout first.
void CMakeTheKey::ClearPlay()
{
    for (auto& [slot, piece] : m_Slots)
        piece = -1;
    m_Returning.clear();
    // A piece carried at the reset is home again, out of every slot.
    m_Carry.Clear();
    m_CarriedFrom = -1;
    m_Phase = kIdle;
    m_DoneTimer = 0.0f;
    m_Candidates.clear();
    m_Path.clear();
}

// Gives null when no element has the role; the failure phases check for that, so either picture
// may be absent.
TSpriteStates* CMakeTheKey::FirstOfRole(int mutex)
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == mutex)
            return &e;
    return nullptr;
}

bool CMakeTheKey::AllSlotsFilled() const
{
    return std::all_of(m_Slots.begin(), m_Slots.end(), [](const std::pair<int, int>& s) { return s.second >= 0; });
}

// -1 stands both for an empty slot and for an index that is no slot.
int CMakeTheKey::PieceIn(int slot) const
{
    for (const auto& [s, piece] : m_Slots)
        if (s == slot)
            return piece;
    return -1;
}

// The first element in list order (not the topmost) under the point; pieces, selectors and the
// test button only while idle, slots never; the test button not while it cannot be pressed.
int CMakeTheKey::PickByGame(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!e.visible || e.mutex == 100 || e.mutex == kSlot)
            continue;
        // This keeps selectors, pieces and the test button out of reach while something moves, so
        // a click cannot change a slot's paint in the middle of a test slide.
        if ((e.mutex == kSelector || e.mutex == kTestButton || e.mutex == kPiece) && m_Phase != kIdle)
            continue;
        if (HitTestElement(point, &e))
        {
            // Returning here, rather than going on, also keeps elements later in the list from
            // being found through the blocked button.
            if (e.mutex == kTestButton && !AllSlotsFilled())
                return -1;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CMakeTheKey::Hover(int found)
{
    TSpriteStates* e = ElementAt(found);
    if (e && e->currentState < kKeyLit)
        SetElementState(e, kKeyLit);
    SetElementCursor(e);
    // The element left behind goes plain only if it is still merely lit, so a selector that was
    // clicked meanwhile stays chosen.
    TSpriteStates* before = ElementAt(m_KeyHover);
    if (before && m_KeyHover != found && before->currentState == kKeyLit)
        SetElementState(before, kKeyPlain);
    m_KeyHover = found;
}

void CMakeTheKey::Click(int found)
{
    TSpriteStates* e = ElementAt(found);
    if (!e)
        return;
    if (e->mutex == kSelector)
    {
        TSpriteStates* target = GetElementById(e->brush);
        if (!target)
            return;
        // Selectors with the same brush act as one group. If three of them carry paint 0, 1 and 2
        // for element 7, a click on the third sets that element's paint to 2, shows the third as
        // chosen and turns the other two plain.
        target->paint = e->paint;
        for (TSpriteStates& other : Elements())
            if (other.mutex == kSelector && other.brush == target->id)
                SetElementState(&other, &other == e ? kKeyChosen : kKeyPlain);
        PlayNamedSoundUnlessPlaying(e->press_sound);
    }
    else if (e->mutex == kTestButton && AllSlotsFilled())
    {
        PlayNamedSoundUnlessPlaying(e->press_sound);
        // Step calls Click ahead of its switch, so the slots begin to slide in the same frame.
        m_Phase = kTesting;
    }
}

// Of the slots whose picture overlaps the piece's, the one closest by position wins. On a tie the
// later one does, because of the <=: distances of 12, 8 and 8 give the third slot.
int CMakeTheKey::TargetSlot(int piece)
{
    TSpriteStates* p = ElementAt(piece);
    CSprite* pieceSprite = p ? GetCurrentSprite(p) : nullptr;
    int target = -1;
    float best = 0.0f;
    for (const auto& [slot, held] : m_Slots)
    {
        TSpriteStates* s = ElementAt(slot);
        if (s->statesSprites.empty() || !pieceSprite)
            continue;
        // The mask sprite takes precedence for the overlap test; the slot's current picture stands
        // in when it has none.
        CSprite* mask = s->maskSprite ? s->maskSprite : GetCurrentSprite(s);
        if (!mask || !SpritesOverlapByAlpha(pieceSprite, p->position.x, p->position.y, mask, s->position.x, s->position.y, 0.0f,
                                            kOverlapAlpha))
            continue;
        const float distance = (p->position - s->position).Length();
        if (target < 0 || distance <= best)
        {
            target = slot;
            best = distance;
        }
    }
    return target;
}

// Settles a drop. Without a target the piece itself glides home; on a filled slot the earlier
// piece is sent home and the new one takes its place.
bool CMakeTheKey::TakeDrop(int piece, int target)
{
    TSpriteStates* p = ElementAt(piece);
    if (target < 0)
    {
        m_Returning.push_back(piece);
        m_Phase = kReturning;
        return true;
    }
    for (auto& [slot, held] : m_Slots)
        if (slot == target)
        {
            // The earlier piece has to be queued before the entry is overwritten, as its index is
            // held nowhere else in m_Slots.
            if (held >= 0)
                m_Returning.push_back(held);
            held = piece;
        }
    p->position = ElementAt(target)->position;
    // An empty list means nothing was displaced, so play goes straight back to idle with the
    // sound; otherwise kReturning runs first and the sound is left out.
    if (m_Returning.empty())
    {
        PlayNamedSoundUnlessPlaying(p->user_sound1);
        m_Phase = kIdle;
    }
    else
        m_Phase = kReturning;
    return true;
}

// Undoes a pick-up: the piece goes back and the slot it was taken from holds it again, provided
// that slot is still empty. When it came from no slot, m_CarriedFrom is -1 and matches none.
void CMakeTheKey::PutBackCarried()
{
    const int piece = m_Carry.PutBack(Elements());
    for (auto& [slot, held] : m_Slots)
        if (slot == m_CarriedFrom && held < 0)
            held = piece;
    m_CarriedFrom = -1;
    m_Phase = kIdle;
}

void CMakeTheKey::StepCarry(const TMiniInput& input)
{
    const int piece = m_Carry.Carried();
    TSpriteStates* p = ElementAt(piece);
    if (!p)
    {
        m_Phase = kIdle;
        return;
    }
    m_Carry.Follow(Elements(), input.mouse);
    // The plain looks are set before TargetSlot runs, because its overlap test uses current
    // sprites. Doing this on every carrying frame also unlights the slot that was the target
    // before.
    SetElementState(p, kKeyPlain);
    for (const auto& [slot, held] : m_Slots)
        SetElementState(ElementAt(slot), kKeyPlain);
    const int target = TargetSlot(piece);
    if (target >= 0)
        SetElementState(ElementAt(target), kKeyLit);
    if (!input.click)
        return;
    // From here the drop decides where the piece belongs, so the slot it came from is forgotten.
    m_CarriedFrom = -1;
    m_Carry.Drop(Elements(), input.mouse, [&](int carried) { return TakeDrop(carried, target); });
}

// Moves every slot one step, outwards to the Points entry its paint selects or back to its start,
// and returns true once none is still moving. There is no early exit, so the slots travel
// together.
bool CMakeTheKey::SlideSlots(bool out)
{
    bool arrived = true;
    for (const auto& [slot, piece] : m_Slots)
    {
        TSpriteStates* s = ElementAt(slot);
        engVector goal = s->startPosition;
        if (out)
        {
            // A slot whose paint has no Points entry stays where it is and doesn't hold up the
            // others: with three entries, paint 3 is skipped.
            if (s->paint < 0 || static_cast<size_t>(s->paint) >= s->Points.size())
                continue;
            goal = s->Points[static_cast<size_t>(s->paint)];
        }
        if (MovePointToward(s->position, goal, kSlideSpeed))
            arrived = false;
        // The held piece takes on its slot's position after each step and so rides along with it.
        if (TSpriteStates* p = ElementAt(piece))
            p->position = s->position;
    }
    return arrived;
}

// A slot's icon_position holds two required values: x for its own paint and y for the paint of the
// piece in it. With (2, 5), the slot must be set to 2 and hold a piece of paint 5. The first
// mismatch returns with the phase untouched, so the one the caller has set stands.
void CMakeTheKey::CheckKey()
{
    for (const auto& [slot, piece] : m_Slots)
    {
        const TSpriteStates* s = ElementAt(slot);
        const TSpriteStates* p = ElementAt(piece);
        if (!p || s->icon_position.x != static_cast<float>(s->paint) || s->icon_position.y != static_cast<float>(p->paint))
            return;
    }
    m_Phase = kSolvedPhase;
}

std::pair<int, int> CMakeTheKey::FindGridCell(const engVector& point) const
{
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            if (SamePoint(m_Grid[static_cast<size_t>(column * kGridRows + row)], point))
                return {column, row};
    // 9999 lies outside the grid and tells StepTrace that the point has no neighbours to offer.
    return {9999, 9999};
}

// Offers a neighbouring cell as the next point unless it is off the grid, empty or already on the
// path. The range test must come first, since a negative index cast to size_t would turn into a
// huge one.
void CMakeTheKey::AddCandidate(int column, int row)
{
    if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows)
        return;
    const engVector& point = m_Grid[static_cast<size_t>(column * kGridRows + row)];
    if (SamePoint(point, engVector(0.0f, 0.0f)))
        return;
    if (std::any_of(m_Path.begin(), m_Path.end(), [&](const engVector& p) { return SamePoint(p, point); }))
        return;
    m_Candidates.push_back(point);
}

void CMakeTheKey::StepTrace(const TMiniInput& input, float dt)
{
    TSpriteStates* outline = ElementAt(m_OutlineIndex);
    switch (m_Phase)
    {
    case kOutlineAppearing:
        // Without an outline this phase passes straight on to kTracing, which then falls back to
        // idle.
        if (!outline || !MoveValueToward(outline->alpha, 255.0f, kOutlineSpeed))
        {
            m_Candidates = outline ? ParsePointList(outline->drop_spt) : std::vector<engVector>();
            m_Phase = kTracing;
        }
        break;
    case kTracing:
    {
        if (!outline)
        {
            m_Phase = kIdle;
            break;
        }
        // Candidates are relative to the outline, so the pointer is brought into the same frame:
        // with the field at (100, 50) and the outline at (200, 100), a pointer at (330, 170)
        // becomes (30, 20).
        const engVector rel = input.mouse - m_Puzzle.field_data.position - outline->position;
        const auto near = std::find_if(m_Candidates.begin(), m_Candidates.end(),
                                       [&](const engVector& c) { return (c - rel).Length() < kPickRadius; });
        if (near == m_Candidates.end())
            break;
        SetCursorByName(outline->icon_spt);
        if (!input.click)
            break;
        // This must be a copy: near points into m_Candidates, which is cleared two lines further
        // down.
        const engVector chosen = *near;
        m_Path.push_back(chosen);
        m_Candidates.clear();
        const auto [c, r] = FindGridCell(chosen);
        if (c != 9999)
        {
            // All eight neighbours are offered, diagonals included; AddCandidate drops the ones
            // that cannot be used.
            const int around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
            for (const auto& d : around)
                AddCandidate(c + d[0], r + d[1]);
        }
        // The bounds test makes any point beyond the outline's length count as wrong instead of
        // reading past its end.
        const auto matches = [&](size_t i) { return i < m_Outline.size() && SamePoint(m_Path[i], m_Outline[i]); };
        // The index is recovered from the element's address, so the lambda has to take the point
        // by reference; a copy would give a meaningless difference.
        if (m_Path.size() == m_Outline.size() && std::all_of(m_Path.begin(), m_Path.end(), [&](const engVector& p) {
                return matches(static_cast<size_t>(&p - m_Path.data()));
            }))
        {
            m_DoneTimer = 0.0f;
            m_Candidates.clear();
            m_Phase = kOutlineDone;
        }
        // Points are judged in pairs, as line segments. A wrong first point therefore goes
        // unnoticed until a second one is chosen, when the segment between them is wrong and
        // starts the error phase.
        for (size_t i = 0; i + 1 < m_Path.size(); ++i)
            if (!matches(i) || !matches(i + 1))
            {
                m_Phase = kTraceError;
                m_ErrorTimer = 1.0f;
                break;
            }
        break;
    }
    case kTraceError:
        m_ErrorTimer -= dt;
        if (m_ErrorTimer < 0.0f)
        {
            m_Candidates.clear();
            m_Path.clear();
            // Going back through kOutlineAppearing is what reloads the starting candidates; the
            // cleared list would otherwise offer nothing to click.
            m_Phase = kOutlineAppearing;
        }
        break;
    case kOutlineDone:
        m_DoneTimer += dt;
        if (m_DoneTimer > 1.0f)
        {
            if (outline)
                outline->visible = false;
            m_Phase = kIdle;
        }
        break;
    default:
        break;
    }
}

void CMakeTheKey::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A piece in the hand belongs to no slot, so it is put back before the game ends its play.
        if (m_Carry.IsCarrying())
            PutBackCarried();
        return;
    }
    Hover(input.underIndex);
    if (input.click)
        Click(input.underIndex);
    // This runs on every frame the pointer rests on a selector; the check for a playing sound
    // keeps it from piling up.
    if (const TSpriteStates* under = input.under; under && under->mutex == kSelector)
        PlayNamedSoundUnlessPlaying(under->user_sound1);
    switch (m_Phase)
    {
    case kIdle:
        if (input.click && input.under && input.under->mutex == kPiece && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            // Out of its slot, the slot is empty again.
            m_CarriedFrom = -1;
            // The slot is remembered as it is emptied, so that PutBackCarried can fill it again.
            for (auto& [slot, held] : m_Slots)
                if (held == input.underIndex)
                {
                    held = -1;
                    m_CarriedFrom = slot;
                }
            m_Phase = kCarrying;
            PlayNamedSoundUnlessPlaying(input.under->press_sound);
        }
        break;
    case kCarrying:
        StepCarry(input);
        break;
    case kReturning:
        // The test itself moves the pieces: each one queued takes one step and leaves the list
        // once it has arrived.
        m_Returning.erase(std::remove_if(m_Returning.begin(), m_Returning.end(),
                                         [&](int piece) {
                                             TSpriteStates* p = ElementAt(piece);
                                             return !p || !MovePointToward(p->position, p->startPosition, kReturnSpeed);
                                         }),
                          m_Returning.end());
        if (m_Returning.empty())
            m_Phase = kIdle;
        break;
    case kTesting:
        if (SlideSlots(true))
        {
            // The phase is set before CheckKey, which replaces it with kSolvedPhase on a match. In
            // the other order a correct key would slide back like a wrong one.
            m_Phase = kSlidingBack;
            CheckKey();
        }
        break;
    case kSlidingBack:
        // With neither picture in the description there is nothing to fade, and play returns to
        // idle at once.
        if (SlideSlots(false))
            m_Phase = FirstOfRole(kNormalPicture) || FirstOfRole(kFailurePicture) ? kFailureFading : kIdle;
        break;
    case kFailureFading:
    {
        PlayNamedSoundUnlessPlaying(m_Words.sound_lose);
        TSpriteStates* normal = FirstOfRole(kNormalPicture);
        TSpriteStates* failure = FirstOfRole(kFailurePicture);
        // Both results are stored before they are tested, so both pictures move in each frame;
        // joined in one condition, the second fade would wait for the first.
        const bool normalMoving = normal && MoveValueTowardWithStep(normal->alpha, 0.0f, kFadeSpeed);
        const bool failureMoving = failure && MoveValueTowardWithStep(failure->alpha, 255.0f, kFadeSpeed);
        if (!normalMoving && !failureMoving)
        {
            m_FailureTimer = 1.0f;
            m_Phase = kFailureShown;
        }
        break;
    }
    case kFailureShown:
        m_FailureTimer -= dt;
        if (m_FailureTimer < 0.0f)
        {
            if (TSpriteStates* normal = FirstOfRole(kNormalPicture))
                normal->alpha = 255.0f;
            if (TSpriteStates* failure = FirstOfRole(kFailurePicture))
                failure->alpha = 0.0f;
            m_Phase = kIdle;
        }
        break;
    case kSolvedPhase:
        m_Solved = true;
        break;
    default:
        // The tracing phases are not listed above and arrive here; StepTrace ignores a phase it
        // doesn't know.
        StepTrace(input, dt);
        break;
    }
}

void CMakeTheKey::KeepState(TStateKeeper& keep)
{
    std::vector<int> values;
    if (!keep.Reading())
    {
        // The phase goes first and the paints follow in element order; reading relies on that when
        // it takes the phase from the front.
        values.push_back(m_Phase);
        for (const TSpriteStates& e : Elements())
            values.push_back(e.paint);
    }
    keep.List<int>(values, [&](int& value, TKeptItem& item) {
        item.Int(value, INT_MIN, INT_MAX, "value");
        return true;
    });
    if (!keep.Reading() || values.empty())
        return;
    const int phase = values.front();
    // The traced path isn't stored, so a phase from 1 to 4 starts the tracing over. The load has
    // hidden the outline, which is why it is shown again here, at alpha 0 for the fade-in.
    if (phase >= 1 && phase <= 4)
    {
        if (TSpriteStates* outline = ElementAt(m_OutlineIndex))
        {
            outline->alpha = 0.0f;
            outline->visible = true;
            m_Phase = kOutlineAppearing;
        }
    }
    else if (phase >= 5)
        m_Phase = kIdle;
}

// Multiplies the element's own alpha by the game's: 100 with a game alpha of 51 gives 100 * 51 /
// 255 = 20.
bool CMakeTheKey::LookOf(int index, TElementLook& look)
{
    if (!ChosenLook(index, look))
        return false;
    const TSpriteStates* e = ElementAt(index);
    look.alpha = static_cast<float>(SaturateCast<int>(e->alpha * static_cast<float>(SaturateCast<int>(m_Alpha)) / 255.0f));
    return true;
}

void CMakeTheKey::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
    // The dots and lines belong to the outline and are drawn right after its picture, hence on top
    // of it.
    if (index != m_OutlineIndex || (m_Phase != kTracing && m_Phase != kTraceError && m_Phase != kOutlineDone))
        return;
    const TSpriteStates* outline = ElementAt(index);
    const engVector at = m_Puzzle.field_data.position + outline->position;
    const TSpriteStates* dot = ElementAt(m_DotIndex);
    if (dot && !dot->statesSprites.empty())
        for (const engVector& c : m_Candidates)
            DrawSpriteTinted(dot->statesSprites.front(), at.x + c.x, at.y + c.y, 0.0f, 1.0f, 1.0f,
                             WhiteWithAlpha(outline->alpha * static_cast<float>(static_cast<int>(m_Alpha)) / 255.0f));
    for (size_t i = 0; i + 1 < m_Path.size(); ++i)
    {
        // A segment is right when both of its ends match the outline, as in StepTrace. For a path
        // A, B, D against the outline A, B, C, the line A to B is right and B to D is wrong.
        const bool right = i + 1 < m_Outline.size() && SamePoint(m_Path[i], m_Outline[i]) && SamePoint(m_Path[i + 1], m_Outline[i + 1]);
        DrawThickLine(at.x + m_Path[i].x, at.y + m_Path[i].y, at.x + m_Path[i + 1].x, at.y + m_Path[i + 1].y,
                      right ? kRightLine : kWrongLine, 0.0f, 0.0f);
    }
}

// The carried piece is drawn at the game's alpha alone; its own alpha is not multiplied in as
// LookOf does.
void CMakeTheKey::DrawExtras()
{
    TSpriteStates* p = ElementAt(m_Carry.Carried());
    if (m_Phase != kCarrying || !p)
        return;
    CSprite* sprite = GetCurrentSprite(p);
    if (sprite)
        DrawSpriteTinted(sprite, m_Puzzle.field_data.position.x + p->position.x, m_Puzzle.field_data.position.y + p->position.y,
                         0.0f, 1.0f, 1.0f, WhiteWithAlpha(static_cast<float>(static_cast<int>(m_Alpha))));
}

void CMakeTheKey::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The role is captured by value, because the returned predicate outlives the call that made
    // it.
    const auto isRole = [](int mutex) { return [mutex](const TSpriteStates& e) { return e.mutex == mutex; }; };
    const auto depths = [](int, const TSpriteStates& e) {
        return ReportNumber(e.icon_position.x) + "," + ReportNumber(e.icon_position.y);
    };
    // Reports the piece's id rather than its index, with 0 for an empty slot where PieceIn gives
    // -1.
    const auto held = [this](int index, const TSpriteStates&) {
        const TSpriteStates* piece = ElementAt(PieceIn(index));
        return std::to_string(piece ? piece->id : 0);
    };
    sheet.Answer("steps")
        .Int("phase", m_Phase)
        .Flag("ready", [this] { return IsStartDelayOver() && m_Phase == kIdle; })
        .Int("held", [this] {
            const TSpriteStates* carried = ElementAt(m_Carry.Carried());
            return long{carried ? carried->id : 0};
        })
        .Flag("testable", [this] { return AllSlotsFilled(); })
        .Text("button", [this] {
            // The last shown test button's.
            std::string button = "-1,-1";
            for (const TSpriteStates& e : Elements())
                if (e.mutex == kTestButton && e.visible)
                    button = ReportOpaqueClickPoint(*this, e);
            return button;
        })
        .Rows("s", isRole(kSlot), {Id(), Place(), Field(&TSpriteStates::paint), Of(depths), Of(held)}, "slots")
        .Rows("p", isRole(kPiece), {Id(), Place(), Field(&TSpriteStates::paint), OpaqueClick()}, "pieces")
        .Rows("e", isRole(kSelector),
              {Id(), OpaqueClick(), Field(&TSpriteStates::brush), Field(&TSpriteStates::paint), Look()}, "selectors");
}

DEFINE_GAME_CREATOR(CMakeTheKey)
