/*
 * Moves two picked pieces onto each other's spots and then tests the sums of the joined spots.
 * Hover runs on each open step, followed by Press while picking or Glide while gliding. Press
 * records two indices and fills their entries in m_Targets, Glide moves both pieces until they
 * arrive, and EndGlide drops the picks and sets the solved flag. The picks must stay valid for the
 * whole glide, because Glide finds the pieces and their targets through them. Positions are
 * compared exactly throughout, so the pieces have to come to rest on the very coordinates of the
 * spots.
 */
#include "games/mini/swap/CSwapObject_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <string>

namespace {

// Input counts once more than 100 ms of play have passed; the step runs on every frame (the
// movies play on under a dialog and the delay), the game reading whether it is open; the
// pointer finds the numbered elements, the pieces pickable, the cursor following; the game
// lights the pieces and sets the solved flag; the looks are drawn by the game (with movies).
constexpr TMiniGameRow kSwapObject2Row = {
    .name = "CSwapObject_2",
    .delay = {EStartDelay::MoreThan, 100},
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .step = EStepGate::EveryFrame,
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// (0, 0) stands for "no waypoint", so a waypoint at exactly that point cannot be given.
bool IsZero(const engVector& v)
{
    return v.x == 0.0f && v.y == 0.0f;
}

} // namespace

CSwapObject_2::CSwapObject_2() : CTemplateMiniGame(kSwapObject2Row) {}

bool CSwapObject_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Pairs.clear();
    const std::vector<engVector>& points = m_Words.points;
    const size_t n = points.size();
    // Joins the points from the front, then from the back. Four points give 0-1 and 2-3, then 3-2
    // and 1-0, the same joins in both directions. Five points give 0-1 and 2-3, then 4-3 and 2-1,
    // so with an odd count the second loop adds joins of its own.
    for (size_t k = 0; 2 * k + 1 < n; ++k)
        m_Pairs.emplace_back(points[2 * k], points[2 * k + 1]);
    // The test on m comes before the subtraction matters: m is unsigned, and stopping below 2
    // keeps it from wrapping and keeps m - 2 inside the list.
    for (size_t m = n; m >= 2; m -= 2)
        m_Pairs.emplace_back(points[m - 1], points[m - 2]);
    const float step = m_Words.step == 0.0f ? 1.0f : m_Words.step;
    m_Speed = std::fabs(check.PositiveOr(step, std::fabs(step), "step"));
    // A step that is not a finite number would spoil the positions, and a speed of 0 would leave a
    // glide without an end, so both become 1.
    if (!std::isfinite(m_Speed) || m_Speed == 0.0f)
        m_Speed = 1.0f;
    // One entry per element, so that a pick's index can be used directly; Press writes both
    // entries before a glide reads them.
    m_Targets.assign(Elements().size(), engVector());
    m_Movies.Take(Elements(), GetGameNumber());
    m_Phase = kPicking;
    m_HoverIndex = -1;
    ClearPicks();
    return loaded;
}

void CSwapObject_2::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
    m_Phase = kPicking;
    m_HoverIndex = -1;
    ClearPicks();
}

void CSwapObject_2::ClearPicks()
{
    m_FirstPick = -1;
    m_SecondPick = -1;
}

// True unless some join holds two pieces with a wrong sum. With "max_count" 10, pieces 4 and 6 on
// joined spots pass and 4 and 5 fail; a join with an empty spot is skipped, and without any joins
// the result is true.
bool CSwapObject_2::CheckPairSums() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (const TSpriteStates& p : elements)
    {
        if (p.mutex != kPiece)
            continue;
        for (const auto& [from, to] : m_Pairs)
        {
            if (!(p.position == from))
                continue;
            for (const TSpriteStates& r : elements)
                if (r.mutex == kPiece && r.position == to &&
                    static_cast<long long>(p.sequence) + r.sequence != static_cast<long long>(m_Words.max_count))
                    return false;
        }
    }
    return true;
}

void CSwapObject_2::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (p && p->mutex == kPiece && p->currentState < kOver)
        SetElementState(p, kOver);
    TSpriteStates* last = ElementAt(m_HoverIndex);
    // A picked piece keeps look 3 when the pointer leaves it; any lower look goes back to idle.
    if (last && last != p && last->currentState < kPicked)
        SetElementState(last, kIdle);
    m_HoverIndex = input.underIndex;
}

void CSwapObject_2::Press(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!p || p->mutex != kPiece || !input.click)
        return;
    PlayNamedSound(p->press_sound);
    SetElementState(p, kPicked);
    if (m_FirstPick < 0)
    {
        m_FirstPick = input.underIndex;
        return;
    }
    m_SecondPick = input.underIndex;
    TSpriteStates* a = ElementAt(m_FirstPick);
    TSpriteStates* b = ElementAt(m_SecondPick);
    // Releasing on the same piece again cancels the pick, and no glide starts.
    if (a == b)
    {
        SetElementState(a, kIdle);
        ClearPicks();
        return;
    }
    const size_t ia = static_cast<size_t>(m_FirstPick);
    const size_t ib = static_cast<size_t>(m_SecondPick);
    // Both pieces need a waypoint; if only one has it, both go straight. icon_position holds the
    // final spots, crossed over, because the positions themselves change during the first leg.
    // With a at (10, 0) and b at (50, 0), a keeps (50, 0) and b keeps (10, 0).
    if (!IsZero(a->need_position) && !IsZero(b->need_position))
    {
        m_Targets[ia] = a->need_position;
        m_Targets[ib] = b->need_position;
        a->icon_position = b->position;
        b->icon_position = a->position;
    }
    else
    {
        m_Targets[ia] = b->position;
        m_Targets[ib] = a->position;
    }
    m_Phase = kGliding;
}

void CSwapObject_2::EndGlide(bool sounds)
{
    // The pieces are fetched before ClearPicks, which would make both lookups come up empty.
    TSpriteStates* a = ElementAt(m_FirstPick);
    TSpriteStates* b = ElementAt(m_SecondPick);
    if (sounds && a)
        PlayNamedSound(a->user_sound2);
    SetElementState(a, kIdle);
    SetElementState(b, kIdle);
    ClearPicks();
    m_Solved = CheckPairSums() && HasPlayableLoad();
    m_Phase = kPicking;
}

// Carries the glide through one or two legs. The first leg, if there is one, ends when both pieces
// stand on their waypoints; the targets are then replaced by the spots kept in icon_position, and
// the next frame starts the second leg.
void CSwapObject_2::Glide(float dt, bool finishing)
{
    TSpriteStates* a = ElementAt(m_FirstPick);
    TSpriteStates* b = ElementAt(m_SecondPick);
    if (!a || !b)
    {
        m_Phase = kPicking;
        return;
    }
    const size_t ia = static_cast<size_t>(m_FirstPick);
    const size_t ib = static_cast<size_t>(m_SecondPick);
    if (finishing)
    {
        // Where the glide ends: past the waypoints, on each other's spot.
        const bool viaWaypoints = a->position == a->need_position && b->position == b->need_position;
        // During the first leg m_Targets still holds the waypoints, so the end lies in
        // icon_position. On the second leg or a straight glide the target is already the final
        // spot.
        const bool toWaypoints = m_Targets[ia] == a->need_position && m_Targets[ib] == b->need_position &&
                                 !IsZero(a->need_position) && !IsZero(b->need_position);
        a->position = viaWaypoints || toWaypoints ? a->icon_position : m_Targets[ia];
        b->position = viaWaypoints || toWaypoints ? b->icon_position : m_Targets[ib];
        EndGlide(false);
        return;
    }
    // Two separate results, so that both pieces move every frame; joined directly in one
    // condition, the second call would be skipped while the first piece was moving. The piece that
    // arrives first waits for the other.
    const bool movingA = MovePointToward(a->position, m_Targets[ia], m_Speed, dt);
    const bool movingB = MovePointToward(b->position, m_Targets[ib], m_Speed, dt);
    PlayNamedSoundUnlessPlaying(a->user_sound1);
    if (movingA || movingB)
        return;
    // Holds as the first leg ends. After the second leg the pieces normally stand away from their
    // waypoints, so control falls through to EndGlide.
    if (a->position == a->need_position && b->position == b->need_position)
    {
        m_Targets[ia] = a->icon_position;
        m_Targets[ib] = b->icon_position;
        // A waypoint that is the spot itself ends there.
        if (!(a->position == a->icon_position) || !(b->position == b->icon_position))
            return;
    }
    EndGlide(true);
}

void CSwapObject_2::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // The glide is completed before the positions are saved, since a piece caught between
        // spots would match no join.
        if (m_Phase == kGliding)
            Glide(dt, true);
        return;
    }
    if (input.open)
    {
        Hover(input);
        if (m_Phase == kPicking)
            Press(input);
        else if (m_Phase == kGliding)
            Glide(dt, false);
    }
    // Outside the open test, so the movies also advance while input is shut; a finishing step
    // returns before reaching it.
    m_Movies.Update(dt);
}

void CSwapObject_2::DrawElement(int index)
{
    // The look is drawn first so that the movie lies over it, at the same element position offset
    // by the field's.
    DrawChosenLook(index);
    if (const TSpriteStates* e = ElementAt(index))
        m_Movies.Draw(static_cast<size_t>(index), m_Puzzle.field_data.position + e->position, m_Alpha);
}

void CSwapObject_2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    if (!keep.Reading())
        return;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPiece)
            SetElementState(&e, kIdle);
    ClearPicks();
    // m_Targets may keep old values here, as they are read only in the gliding phase, which Press
    // enters after writing them.
    m_Phase = kPicking;
    // The flag is tested again only as a glide ends (a board saved solved says so itself).
}

void CSwapObject_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("sums")
        .Kind("sums")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("first", m_FirstPick)
        .Int("target", m_Words.max_count)
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == kPiece; },
              {Index(), Click(), Place(), Field(&TSpriteStates::sequence)})
        .Table(
            "pair", [this] { return static_cast<int>(m_Pairs.size()); },
            [this](int k) {
                // Rows follow m_Pairs, so with an even number of points each join is listed once
                // in each direction.
                const auto& [a, b] = m_Pairs[static_cast<size_t>(k)];
                return FieldPoint(*this, a) + "," + FieldPoint(*this, b);
            },
            "pairs");
}

DEFINE_GAME_CREATOR(CSwapObject_2)
