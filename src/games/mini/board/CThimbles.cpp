/*
 * Runs a cup game in repeating cycles: the cups stand open, close, change places in pairs and wait
 * for a guess, which is shown and then judged. Step switches on m_Phase and calls StartSwap,
 * MoveSwap, Guess or Judge; m_Timer paces the stages that only show something, m_Progress the
 * running swap. A swap moves cups alone, and the piece is found by comparing absolute places, so
 * it has to travel through its parent cup. Cups, piece and parents are held as indices, which
 * StartPlay turns back into a fresh cycle after a load or a reset.
 */
#include "games/mini/board/CThimbles.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "games/GameFactory.h"
#include "games/TObjectMove.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Input counts once more than 300 ms of play have passed, a guess on the button's release; the
// pointer finds the numbered elements, each lit under it; nothing runs under a dialog; the step
// sets the solved flag; shown elements are drawn, their parents' places added.
constexpr TMiniGameRow kThimblesRow = {
    .name = "CThimbles",
    .delay = {EStartDelay::MoreThan, 300},
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .hover = EHover::ByLook},
    .solvedAfterStep = false,
    .kept = EKeptContainer::Points,
};

// More swaps a cycle than a player sits through.
constexpr int kMostSwaps = 10000;
constexpr float kNearTarget = 2.0f;

// The comparison is exact on purpose of use: curves are matched to cups, and the piece to its cup,
// without any tolerance.
bool SamePlace(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

CThimbles::CThimbles() : CTemplateMiniGame(kThimblesRow) {}

bool CThimbles::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // A step of 0 counts as 1, and a negative one is offered by its size as the replacement, so -2
    // can serve as 2.
    const float step = m_Words.step == 0.0f ? 1.0f : m_Words.step;
    m_Speed = check.PositiveOr(step, std::isfinite(step) ? std::fabs(step) : 1.0f, "step");
    // Written as "not above 0" so that a NaN, for which every comparison is false, is caught as
    // well. Progress has to grow, or a swap would not end.
    if (!(m_Speed > 0.0f) || !std::isfinite(m_Speed))
        m_Speed = 1.0f;
    if (m_Words.max_count > kMostSwaps && loaded)
        GameLog("\"max_count\" %d swaps a cycle is more than %d; %d are made", m_Words.max_count, kMostSwaps, kMostSwaps);
    if (check.RequireRole(kPiece, kPiece, "mutex 1000 (the hidden piece)") > 1)
        GameLog("mutex 1000 (the hidden piece) is given to more than one element; the first is the piece");
    check.RequireRole(1, 99, "mutex 1 to 99 (the cups)", 2);
    if (loaded && m_Words.points.size() % 4 != 0)
        GameLog("\"points\" holds %zu points, not groups of four; the last %zu are no curve", m_Words.points.size(),
                m_Words.points.size() % 4);
    // A "parent" of 0 names no cup.
    LinkParentsByMutex(*this);
    m_ParentOf.clear();
    for (TSpriteStates& e : Elements())
    {
        if (e.parent == 0)
            e.parentElement = nullptr;
        // Parents are remembered by index, so that StartPlay can set the pointers again from the
        // current element list.
        m_ParentOf.push_back(IndexOf(e.parentElement));
    }
    StartPlay();
    return loaded;
}

// Begins a whole game: the row of right guesses and the swap count return to 0 and the cups are
// shown open. The parent links are set first, because absolute places depend on them.
void CThimbles::StartPlay()
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size() && i < m_ParentOf.size(); ++i)
        elements[i].parentElement = ElementAt(m_ParentOf[i]);
    m_Cups.clear();
    m_PieceIndex = -1;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (IsCup(e))
            m_Cups.push_back(static_cast<int>(i));
        else if (e.mutex == kPiece && m_PieceIndex < 0)
            m_PieceIndex = static_cast<int>(i);
    }
    m_Phase = kShowing;
    m_Timer = kShowTime;
    m_MovingA = m_MovingB = -1;
    m_Progress = 0.0f;
    m_SwapsDone = 0;
    m_Picked = -1;
    m_Right = 0;
    SetCupsLook(kOpen);
}

// Closes all elements first; StartPlay then opens the cups, so the two must stay in this order.
void CThimbles::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kClosed);
    StartPlay();
}

void CThimbles::SetCupsLook(int look)
{
    for (int index : m_Cups)
        SetElementState(ElementAt(index), static_cast<unsigned>(look));
}

bool CThimbles::AreElementsAtTargets() const
{
    // Elements with mutex 0 do not count. An element 1.5 from its target passes and one 2 away
    // does not; a distance that is NaN fails too, because of the negated test.
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (e.mutex != 0 && !((e.position - e.need_position).Length() < kNearTarget))
            return false;
    return true;
}

// Both places are taken with the parents' added, so a piece that lies at 0, 0 within its cup
// matches that cup wherever a swap has brought it.
bool CThimbles::HoldsPiece(const TSpriteStates& cup) const
{
    const TSpriteStates* piece = ElementAt(m_PieceIndex);
    if (!piece)
        return false;
    engVector at;
    engVector mine;
    return SamePlace(piece->GetAbsolutePosition(at), cup.GetAbsolutePosition(mine));
}

int CThimbles::CupOfPiece() const
{
    for (int index : m_Cups)
        if (HoldsPiece(*ElementAt(index)))
            return index;
    return -1;
}

// Needs at least two cups, which Step checks: with one, b could not differ from a and the loop
// below would not end.
void CThimbles::StartSwap()
{
    const int n = static_cast<int>(m_Cups.size());
    EngineRef engine;
    const auto draw = [&] { return engine ? std::clamp(engine->Random_NextInt(0, n - 1), 0, n - 1) : 0; };
    const int a = draw();
    int b = draw();
    // Without an engine the draws are fixed: the next cup.
    for (int tries = 0; b == a; ++tries)
        b = engine && tries < 1000 ? draw() : (a + 1) % n;
    m_MovingA = m_Cups[static_cast<size_t>(a)];
    m_MovingB = m_Cups[static_cast<size_t>(b)];
    TSpriteStates& cupA = *ElementAt(m_MovingA);
    TSpriteStates& cupB = *ElementAt(m_MovingB);
    const engVector fromA = cupA.position;
    const engVector fromB = cupB.position;
    bool curveA = false;
    bool curveB = false;
    const std::vector<engVector>& curves = m_Words.points;
    // Points come in groups of four, and a group fits only if it starts at one cup's place and
    // ends at the other's. Each direction needs its own group, and of several that fit the last is
    // used. Points left over at the end are not reached.
    for (size_t g = 0; g + 4 <= curves.size(); g += 4)
    {
        const auto take = [&](TSpriteStates& cup) { cup.Points.assign(curves.begin() + static_cast<long>(g), curves.begin() + static_cast<long>(g + 4)); };
        if (SamePlace(curves[g], fromA) && SamePlace(curves[g + 3], fromB))
        {
            take(cupA);
            curveA = true;
        }
        if (SamePlace(curves[g], fromB) && SamePlace(curves[g + 3], fromA))
        {
            take(cupB);
            curveB = true;
        }
    }
    // No curve joins the two places: the cup goes straight to the other's.
    const auto straight = [](TSpriteStates& cup, const engVector& from, const engVector& to) {
        // Control points at thirds of the way make the cup move evenly: from x 0 to 90 they are 0,
        // 30, 60 and 90, and half the progress is at 45.
        const engVector third = (to - from) * (1.0f / 3.0f);
        cup.Points = {from, from + third, to - third, to};
    };
    if (!curveA)
        straight(cupA, fromA, fromB);
    if (!curveB)
        straight(cupB, fromB, fromA);
    m_Progress = 0.0f;
}

void CThimbles::MoveSwap(float dt, bool finishing)
{
    TSpriteStates* a = ElementAt(m_MovingA);
    TSpriteStates* b = ElementAt(m_MovingB);
    // A swap that cannot run is dropped without being counted, and Step starts another in a later
    // frame.
    if (!a || !b || a->Points.size() < 4 || b->Points.size() < 4)
    {
        m_MovingA = m_MovingB = -1;
        return;
    }
    // Progress runs from 0 to 1, so a speed of 2 completes a swap in half a second. Finishing
    // jumps to the end of the curve and plays no sound.
    m_Progress = finishing ? 1.0f : std::min(1.0f, m_Progress + m_Speed * dt);
    for (TSpriteStates* cup : {a, b})
    {
        const std::vector<engVector>& p = cup->Points;
        cup->position = CubicBezierPoint(m_Progress, p[0], p[1], p[2], p[3]);
        cup->drawPosition = cup->position;
    }
    if (!finishing)
    {
        PlayNamedSoundUnlessPlaying(a->move_sound);
        PlayNamedSoundUnlessPlaying(b->move_sound);
    }
    if (m_Progress < 1.0f)
        return;
    ++m_SwapsDone;
    m_Progress = 0.0f;
    m_MovingA = m_MovingB = -1;
    // The count has to exceed the limit: with max_count 3 the guessing opens after the fourth
    // swap.
    if (m_SwapsDone > std::min(m_Words.max_count, kMostSwaps))
        m_Phase = kGuessing;
}

// Takes one guess: a click on an element below 100 opens it and starts the pause that leads to
// Judge. The sound already tells whether it was right, and is left out when there is no piece.
void CThimbles::Guess(const TMiniInput& input)
{
    SetElementCursor(input.under);
    TSpriteStates* e = input.under;
    if (!e || !input.click || e->mutex >= 100)
        return;
    SetElementState(e, kOpen);
    m_Picked = input.underIndex;
    m_Timer = kPickTime;
    m_Phase = kShowingPick;
    if (ElementAt(m_PieceIndex))
        PlayNamedSound(HoldsPiece(*e) ? e->press_sound : e->user_sound1);
}

// Counts right guesses in a row, and a wrong one sets the count back to 0. With a need_state of 3,
// two right, one wrong and three right guesses win on the sixth.
void CThimbles::Judge()
{
    TSpriteStates* picked = ElementAt(m_Picked);
    const TSpriteStates* piece = ElementAt(m_PieceIndex);
    if (!picked || !piece)
        return;
    if (HoldsPiece(*picked))
        ++m_Right;
    else
    {
        m_Right = 0;
        PlayNamedSound(picked->user_sound1);
    }
    m_Timer = kShowTime;
    m_Picked = -1;
    // Short of a win the next cycle starts with the cups where the last swaps left them.
    m_Phase = m_Right >= piece->need_state ? kWon : kShowing;
    SetCupsLook(kOpen);
}

void CThimbles::Step(const TMiniInput& input, float dt)
{
    // Comes before the check for open input, so that a save finds no cup halfway along its curve.
    if (input.finishing)
    {
        if (SwapRuns())
            MoveSwap(dt, true);
        return;
    }
    // Until input opens the timer stands still too, so the first showing has its full length.
    if (!input.open)
        return;
    switch (m_Phase)
    {
    case kShowing:
        m_Timer -= dt;
        if (m_Timer < 0.0f)
        {
            SetCupsLook(kClosed);
            m_SwapsDone = 0;
            m_Phase = kShuffling;
        }
        break;
    // With fewer than two cups there is nothing to swap, and the guess opens directly.
    case kShuffling:
        if (m_Cups.size() < 2)
        {
            m_Phase = kGuessing;
            break;
        }
        // A new swap starts and makes its first move in the same frame, so the cups do not pause
        // between swaps.
        if (!SwapRuns())
            StartSwap();
        MoveSwap(dt, false);
        break;
    case kGuessing:
        Guess(input);
        break;
    case kShowingPick:
        m_Timer -= dt;
        if (m_Timer < 0.0f)
            m_Phase = kJudging;
        break;
    case kJudging:
        Judge();
        break;
    case kWon:
        if (HasPlayableLoad())
            SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CThimbles::KeepState(TStateKeeper& keep)
{
    // The places are checked as they are read but not taken: the cups stay where the
    // description put them, and the next cycle starts from there.
    keep.EachElement([&](int index, TKeptItem& item) {
        engVector at = ElementAt(index)->position;
        item.Point(at, "position");
    });
}

// Draws one moving cup a second time, over the elements drawn before, so that it covers the other
// where their paths cross.
void CThimbles::DrawExtras()
{
    if (!SwapRuns())
        return;
    const TSpriteStates* a = ElementAt(m_MovingA);
    const TSpriteStates* b = ElementAt(m_MovingB);
    // The lower of the two moving cups passes in front, shown or not.
    const TSpriteStates* front = a->position.y > b->position.y ? a : b;
    // A cup without a first look has nothing to draw.
    if (front->statesSprites.empty() || !front->statesSprites.front())
        return;
    engVector at;
    front->GetAbsolutePosition(at);
    TElementLook look;
    look.sprite = front->statesSprites.front();
    look.place = m_Puzzle.field_data.position + at;
    look.angle = front->angle;
    DrawLook(look);
}

void CThimbles::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("cups")
        .Kind("cups")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Int("right", m_Right)
        .Int("need", [this] {
            // Without a piece the report gives 0 as the number of right guesses needed.
            const TSpriteStates* piece = ElementAt(m_PieceIndex);
            return long{piece ? piece->need_state : 0};
        })
        .Int("swaps", m_SwapsDone)
        .Int("piece", [this] { return long{CupOfPiece()}; })
        .Rows("e", IsCup, {Index(), Click()});
}

DEFINE_GAME_CREATOR(CThimbles)
