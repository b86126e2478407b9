/*
 * Runs a rope untangling board: Step picks a peg, moves it with the pointer and hands it to Drop,
 * which settles its place and tests for a win. The elements' positions are what counts; m_Nodes
 * holds ties by element index and m_Ropes holds copies of positions, so a change of position must
 * be followed by BuildRopeSegments, or by BuildNodes where the shown pegs may differ too. The win
 * test reads the elements afresh and uses neither list. m_Phase goes from idle to holding and
 * back, or on to won, where a timer and the effect decide when the game is solved.
 */
#include "games/mini/ropes/CConnectRope_4.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/ropes/RopeDrawing.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kBoardPegIdle = 1;
constexpr int kBoardPegHeld = 3;
// The wait is a minimum: an effect that runs longer holds the solved flag back until it ends.
constexpr float kBoardWinSeconds = 1.0f;

// A peg is picked on the press and dropped on the release; the pick turns the pointer back by
// each peg's angle; hidden pegs are hit too.
constexpr TMiniGameRow kRopeBoardRow = {
    .name = "CConnectRope_4",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .kept = EKeptContainer::Points,
};

engVector BoardPegPlace(const TSpriteStates& e)
{
    engVector at;
    return e.GetAbsolutePosition(at);
}
} // namespace

CConnectRope_4::CConnectRope_4() : CTemplateMiniGame(kRopeBoardRow) {}

CConnectRope_4::~CConnectRope_4()
{
    // The movie is owned here and goes back to the manager that created it.
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
}

bool CConnectRope_4::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 99, "peg", 2);
    if (!m_Words.type_no_demo && check.RequireRole(kAnchorHolderMutex, kAnchorHolderMutex, "anchor holder") > 0)
        check.RequireLength(FindElementByMutex(kAnchorHolderMutex)->Points.size(), 1, "Points");
    // The effect and the movie outlive a repeated load: each is made only while there is none, so
    // a second load does not create another.
    if (!m_WinEffect.Has())
        m_WinEffect.Make(m_Words.fire_anim);
    if (!m_Movie && !m_Words.steam_def_anim.empty())
        if ((m_Movie = g_MovieManager.CreateMovie(m_Words.steam_def_anim.c_str())))
        {
            m_Movie->position = m_Words.steam_position;
            CLayeredMovie::LoadLayers(m_Movie, false);
            CLayeredMovie::Update(m_Movie, 0.0f);
        }
    m_Phase = kIdle;
    m_Carry.Clear();
    BuildNodes();
    return loaded;
}

void CConnectRope_4::ResetPlay()
{
    RestoreStartLayout();
    // Must follow the return of the layout, because the ropes copy the pegs' positions.
    BuildNodes();
    m_Phase = kIdle;
    m_Carry.Clear();
}

bool CConnectRope_4::IsInPlayArea(const engVector& point) const
{
    const engVector corner = m_Puzzle.field_data.position + m_Words.gun_delta_pos;
    const engVector size = m_Words.arroy_pos;
    // The edges count as outside: with a corner at (100, 50) and a size of (200, 100), x = 100 and
    // x = 300 fail while 101 and 299 pass.
    return corner.x < point.x && point.x < corner.x + size.x && corner.y < point.y && point.y < corner.y + size.y;
}

void CConnectRope_4::BuildNodes()
{
    m_Nodes.clear();
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsPeg(e) || e.statesSprites.empty() || !e.visible)
            continue;
        TRopeNode node;
        node.peg = i;
        // A "mutex" that names no element gives a negative index and is dropped. The tied element
        // need not be a peg here, while HasNoCrossings counts ties between pegs alone.
        for (const int mutex : e.vector_int)
            if (const int tied = IndexOf(FindElementByMutex(mutex)); tied >= 0)
                node.tied.push_back(tied);
        m_Nodes.push_back(node);
    }
    BuildRopeSegments();
}

void CConnectRope_4::BuildRopeSegments()
{
    m_Ropes.clear();
    // Two pegs that name each other give two segments, A to B and B to A, and MarkAndFoldRopes
    // gets both. The old segments are thrown away, so the crossing flags are worked out anew on
    // each call.
    for (const TRopeNode& node : m_Nodes)
        for (const int tied : node.tied)
            m_Ropes.push_back({ElementAt(node.peg)->position, ElementAt(tied)->position, false});
    MarkAndFoldRopes(m_Ropes);
}

bool CConnectRope_4::HasNoCrossings()
{
    std::vector<TRopeTie> ties;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsPeg(e) || e.statesSprites.empty() || !e.visible)
            continue;
        for (const int mutex : e.vector_int)
        {
            const TSpriteStates* other = FindElementByMutex(mutex);
            if (!other || !IsPeg(*other))
                continue;
            const TRopeTie tie{BoardPegPlace(e), BoardPegPlace(*other)};
            // A tie is kept once, whichever of its pegs names it. Exact comparison is enough,
            // since both places are read from the same elements in the same way.
            const bool listed = std::any_of(ties.begin(), ties.end(), [&](const TRopeTie& t) {
                return (t.start == tie.start && t.end == tie.end) || (t.start == tie.end && t.end == tie.start);
            });
            if (!listed)
                ties.push_back(tie);
        }
    }
    return TiesCrossNowhere(ties);
}

bool CConnectRope_4::TakeDrop(int peg, const engVector& pointer)
{
    // Without anchors the pointer, not the peg's own place, decides whether the drop counts.
    if (m_Words.type_no_demo)
        return IsInPlayArea(pointer);
    TSpriteStates& held = *ElementAt(peg);
    const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex);
    if (!holder)
        return false;
    // The held peg dropped right on an anchor does not hold it against itself.
    const auto free = [&](const engVector& point) {
        return std::none_of(Elements().begin(), Elements().end(),
                            [&](const TSpriteStates& e) { return IsPeg(e) && &e != &held && e.position == point; });
    };
    for (const engVector& point : holder->Points)
    {
        const engVector off = point - held.position;
        // The first free point in range wins, not the nearest: with a "min_length" of 40 and
        // points 30 and 10 away in that order, the peg goes to the one 30 away. A distance of
        // exactly 40 is out of range.
        if (std::sqrt(off.x * off.x + off.y * off.y) < holder->min_length && free(point))
        {
            held.position = point;
            // Even with an anchor taken, a pointer outside the area sends the peg back.
            return IsInPlayArea(pointer);
        }
    }
    return false;
}

void CConnectRope_4::Drop(const TMiniInput& input)
{
    // Held in a local because the index is needed again after m_Carry.Drop has ended the carry.
    const int peg = m_Carry.Carried();
    SetElementState(input.under, kBoardPegIdle);
    PlayNamedSound(ElementAt(peg)->user_sound1);
    m_Carry.Drop(Elements(), input.mouse, [&](int index) { return TakeDrop(index, input.mouse); });
    // The drop may have moved the peg to an anchor or back to its pick-up place, so the drawn
    // ropes are stale until rebuilt.
    BuildRopeSegments();
    SetElementState(ElementAt(peg), kBoardPegIdle);
    if (HasNoCrossings())
    {
        // ResetPlay leaves the timer as it was; without this a second win would count on from the
        // first.
        m_WinTimer = 0.0f;
        m_WinEffect.StartAt(m_Words.fire_position);
        m_Phase = kWon;
        PlayNamedSoundUnlessPlaying(m_Words.sound_win);
    }
    else
        m_Phase = kIdle;
}

void CConnectRope_4::Step(const TMiniInput& input, float dt)
{
    // A save's finish: the drag ends at its pick-up place.
    if (input.finishing)
    {
        SetElementState(ElementAt(m_Carry.PutBack(Elements())), kBoardPegIdle);
        BuildRopeSegments();
        // A won phase is left alone, so a save does not cancel a win that still waits for its
        // effect.
        if (m_Phase == kHolding)
            m_Phase = kIdle;
        return;
    }
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    if (m_Phase == kIdle && input.click && input.under && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
    {
        if (input.under->mutex == kDialogPegMutex)
            ShowElementDialog(input.under);
        m_Phase = kHolding;
        PlayNamedSound(input.under->press_sound);
        SetElementState(input.under, kBoardPegHeld);
    }
    // Runs in the same step as the pick, so a peg pressed while the pointer is outside the play
    // area is picked and dropped at once.
    if (m_Phase == kHolding)
    {
        if (m_Carry.IsCarrying())
        {
            m_Carry.Follow(Elements(), input.mouse);
            BuildRopeSegments();
            if (input.release || !IsInPlayArea(input.mouse))
                Drop(input);
        }
        else
            m_Phase = kIdle;
    }
    if (m_Phase == kWon)
    {
        m_WinTimer += dt;
        m_WinEffect.Advance(dt);
        // Both conditions must hold. With an effect already over and steps of 0.25 s, the step of
        // the drop counts as the first; four steps give 1.0, which is not above the limit, and the
        // fifth solves the game.
        if (m_WinTimer > kBoardWinSeconds && !m_WinEffect.IsActive())
            m_Solved = true;
    }
}

void CConnectRope_4::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        item.Point(ElementAt(index)->position, "position");
    });
    // Until this rebuild the ropes still hold the positions from before the reading.
    if (keep.Reading())
        BuildNodes();
}

void CConnectRope_4::DrawBeneath()
{
    // Clamped before the cast, so that the movie gets an alpha of 0 to 255.
    const int alpha = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    if (m_Movie)
    {
        m_Movie->SetAlphaCap(alpha);
        const engVector at = m_Words.steam_position;
        CLayeredMovie::Render(m_Movie, &at, nullptr);
    }
    DrawRopes(m_Ropes, GetSprite(m_Words.border_spt), GetSprite(m_Words.dynamic_border_spt), m_Puzzle.field_data.position,
              WhiteWithAlpha(m_Alpha));
}

void CConnectRope_4::DrawExtras()
{
    if (m_Phase == kWon && m_WinEffect.IsActive())
        m_WinEffect.Draw(m_Alpha);
}

void CConnectRope_4::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto area = [this] {
        const engVector corner = m_Puzzle.field_data.position + m_Words.gun_delta_pos;
        const engVector far = corner + m_Words.arroy_pos;
        return ReportNumber(corner.x) + "," + ReportNumber(corner.y) + "," + ReportNumber(far.x) + "," + ReportNumber(far.y);
    };
    const auto anchors = [this] {
        std::vector<engVector> points;
        // With "type_no_demo" the list stays empty even if an anchor holder exists, since TakeDrop
        // does not use it then.
        if (const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex); holder && !m_Words.type_no_demo)
            for (const engVector& point : holder->Points)
                points.push_back(m_Puzzle.field_data.position + point);
        return ReportPoints(points);
    };
    const auto crossing = [this] {
        return static_cast<long>(std::count_if(m_Ropes.begin(), m_Ropes.end(), [](const TRopeSegment& r) { return r.crossing; }));
    };
    sheet.Answer("steps")
        .Int("phase", m_Phase)
        .Flag("ready", [this] { return IsStartDelayOver() && m_Phase == kIdle; })
        .Text("area", area)
        .Text("anchors", anchors)
        .Int("crossing", crossing)
        .Rows("g", IsPeg,
              {Id(), Mutex(), Place(), TurnedOpaqueClick(),
               Of([](int, const TSpriteStates& e) { return e.visible && !e.statesSprites.empty() ? "1" : "0"; }),
               Of([](int, const TSpriteStates& e) { return ReportJoin(e.vector_int); })},
              "pegs");
}

DEFINE_GAME_CREATOR(CConnectRope_4)
