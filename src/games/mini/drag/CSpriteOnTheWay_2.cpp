/*
 * Drags one piece at a time over the opaque pixels of a track picture and snaps pieces to their
 * marks. Step takes a piece when idle, calls DragStep while the button is held, and at the release
 * clears m_Carry and lets CheckPlacement snap, set the looks and decide between won and idle.
 * DragStep moves the piece first and then asks OverlapsOtherPiece, which finds the piece through
 * m_Carry and so reports nothing when none is carried. Places are relative to the field; hit tests
 * on the track add the field's position.
 */
#include "games/mini/drag/CSpriteOnTheWay_2.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <cmath>

namespace
{
// Input waits until 700 ms of play have passed and stands still under a dialog, hint button
// included; the pointer finds the shown numbered elements, lights them by look and the cursor
// follows; the shown elements are drawn by their chosen looks; an empty list is written and
// never read.
constexpr TMiniGameRow kSpriteOnTheWay2Row = {
    .name = "CSpriteOnTheWay_2",
    .delay = kOpenAtInputDelay,
    .pointer = kLightShown,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

constexpr int kTrackLookIdle = 1;
constexpr int kTrackLookDragged = 3;
constexpr int kTrackLookPlaced = 4;
constexpr float kTrackSlide = 1.3f;

bool IsTrackPiece(const TSpriteStates& e)
{
    return e.mutex == CSpriteOnTheWay_2::kPiece;
}

// The mask's top-left corner with the piece at its place.
engVector TrackMaskCorner(const TSpriteStates& piece)
{
    // The caller must have checked maskSprite. The field's position is left out, as it would shift
    // both corners compared in OverlapsOtherPiece alike.
    float hx = 0.0f, hy = 0.0f;
    piece.maskSprite->GetAnchor(hx, hy);
    return piece.position - engVector(hx, hy);
}
} // namespace

CSpriteOnTheWay_2::CSpriteOnTheWay_2() : CTemplateMiniGame(kSpriteOnTheWay2Row) {}

bool CSpriteOnTheWay_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Track = check.RequireId(kTrackId, "track");
    check.RequireRole(kPiece, kPiece, "pieces (mutex 100)");
    m_Words.divide_min_lim = check.PositiveOr(m_Words.divide_min_lim, kFallbackSpeed, "divide_min_lim (the drag speed)");
    // The snap test is a strict less-than, so with a distance of 0 even a piece exactly on its
    // mark would not count as placed and the game could not be won.
    m_Words.coeff_swap = check.PositiveOr(m_Words.coeff_swap, kFallbackSnap, "coeff_swap (the snap distance)");
    // As Reset shows them.
    for (TSpriteStates& e : Elements())
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, kTrackLookIdle);
    // Runs after the look loop, since it raises placed pieces to look 4. Its verdict is dropped:
    // with every piece in place at the start, a pick and a release are still needed to win.
    CheckPlacement();
    BeginPlay();
    return loaded;
}

void CSpriteOnTheWay_2::BeginPlay()
{
    m_Phase = kIdle;
    m_Carry.Clear();
}

void CSpriteOnTheWay_2::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    CheckPlacement();
    BeginPlay();
}

bool CSpriteOnTheWay_2::IsWithinDeadZone(const engVector& a, const engVector& b) const
{
    return std::fabs(a.x - b.x) < m_Words.divide_max_lim && std::fabs(a.y - b.y) < m_Words.divide_max_lim;
}

bool CSpriteOnTheWay_2::IsOnTrack(const engVector& place)
{
    // Without a track the template's search of every element stands in for it.
    return HitTestElement(place + m_Puzzle.field_data.position, ElementAt(m_Track)) != nullptr;
}

bool CSpriteOnTheWay_2::OverlapsOtherPiece()
{
    const TSpriteStates* dragged = ElementAt(m_Carry.Carried());
    if (!dragged || !dragged->maskSprite)
        return false;
    const engVector a = TrackMaskCorner(*dragged);
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
    {
        // A piece without a mask does not block; a hidden one does, as visibility is not asked.
        if (&e == dragged || !IsTrackPiece(e) || !e.maskSprite)
            continue;
        const engVector b = TrackMaskCorner(e);
        if (SpritesOverlapByMask(dragged->maskSprite, a.x, a.y, e.maskSprite, b.x, b.y))
            return true;
    }
    return false;
}

bool CSpriteOnTheWay_2::CheckPlacement()
{
    bool all = true;
    int group = 0;
    for (TSpriteStates& e : Elements())
    {
        if (!IsTrackPiece(e))
            continue;
        SetElementState(&e, kTrackLookIdle);
        // With coeff_swap 8, an offset of (4, 6) is about 7.2 long and snaps, while one exactly 8
        // long does not.
        if (!((e.position - e.need_position).Length() < m_Words.coeff_swap))
        {
            all = false;
            continue;
        }
        // Only a piece that arrives now makes a sound; one already exactly on its mark passes
        // silently.
        if (e.position != e.need_position)
        {
            e.position = e.need_position;
            PlayNamedSoundUnlessPlaying(m_Words.sound_win);
            for (const TSpriteStates& other : m_Words.Sprites_Desc_States)
            {
                // The piece just snapped is counted too, as it now equals its mark exactly. When
                // it is the only one to snap and two others of its brush are on their marks, the
                // count runs 1, 2, 3 and user_sound1 plays at the third.
                if (other.brush == e.brush && other.position == other.need_position)
                    ++group;
                if (group > 2)
                {
                    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
                    group = 0;
                }
            }
        }
        SetElementState(&e, kTrackLookPlaced);
    }
    return all;
}

void CSpriteOnTheWay_2::DragStep(TSpriteStates& piece, const engVector& mouse, float dt)
{
    const engVector at = piece.position;
    if (IsWithinDeadZone(at, mouse))
        return;
    engVector u = at - mouse;
    const float length = u.Length();
    u = length > 0.0f ? u / length : engVector();
    // A step never passes the pointer (a long frame would swing it about the pointer).
    const float s = std::min(m_Words.divide_min_lim * dt, length);
    engVector next = at - u * s;
    if (!IsOnTrack(next))
    {
        // With u (-0.6, -0.8) and s 10, the x try goes 7.8 to the right and the y try 10.4 down.
        // An x try ending within divide_max_lim of the pointer's x is passed over; otherwise a
        // pointer straight below would give an x step of 0 that hides the y try.
        next = engVector(at.x - kTrackSlide * s * u.x, at.y);
        if (!IsOnTrack(next) || std::fabs(mouse.x - next.x) < m_Words.divide_max_lim)
        {
            next = engVector(at.x, at.y - kTrackSlide * s * u.y);
            if (!IsOnTrack(next) || std::fabs(mouse.y - next.y) < m_Words.divide_max_lim)
                return;
        }
    }
    piece.position = next;
    // A blocked step is taken back whole, slides included, with no second try along the other
    // axis.
    if (OverlapsOtherPiece())
        piece.position = at;
}

void CSpriteOnTheWay_2::Step(const TMiniInput& input, float dt)
{
    if (!input.open)
        return;
    switch (m_Phase)
    {
    case kIdle:
        if (input.held && input.under && IsTrackPiece(*input.under))
        {
            m_Carry.Pick(Elements(), input.underIndex, input.mouse);
            SetElementState(input.under, kTrackLookDragged);
            PlayNamedSoundUnlessPlaying(input.under->press_sound);
            m_Phase = kDragging;
        }
        break;
    case kDragging: {
        TSpriteStates* piece = ElementAt(m_Carry.Carried());
        if (input.held)
        {
            if (piece)
                DragStep(*piece, input.mouse - m_Puzzle.field_data.position, dt);
            break;
        }
        if (piece)
        {
            PlayNamedSoundUnlessPlaying(piece->move_sound);
            SetElementState(piece, kTrackLookIdle);
        }
        // Done even when no carried piece was found, so a release always leaves kDragging.
        m_Carry.Clear();
        m_Phase = CheckPlacement() ? kWon : kIdle;
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

// The near and snap values tell a reader where a drag stops and how close to its mark a release
// must leave a piece.
void CSpriteOnTheWay_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("track")
        .Kind("track")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("dragged", [this] { return long{m_Carry.Carried()}; })
        .Number("near", m_Words.divide_max_lim)
        .Number("snap", m_Words.coeff_swap)
        .Rows("p", IsTrackPiece, {Index(), Click(), Place(), NeedPlace(), Look()}, "pieces")
        .Rows("w", [this](const TSpriteStates& e) { return IndexOf(&e) == m_Track; }, {Place(), Points()}, "ways");
}

DEFINE_GAME_CREATOR(CSpriteOnTheWay_2)
