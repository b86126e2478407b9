/*
 * Runs water from the sources through pieces whose "brush" decides where it goes on, until every
 * goal is full. StartFlow puts water in one element and sets timers for those its variant feeds;
 * Step fires the due timers, which call StartFlow again, so the water spreads by itself. StopFlow
 * undoes this down the line, and Swap restarts the water in pieces that traded variants. A goal
 * reached or lost changes state at once and joins m_Filling, whose fades Step runs. m_Flow, m_Fill
 * and m_StartVariant go by element index and are sized before any water starts.
 */
#include "games/mini/networks/CWaterFlow.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Look `state` chosen and the state kept, when the element has that look.
void SetLookAt(TSpriteStates& e, int state)
{
    // Entry 0 is the slot for the chosen look, so the looks proper start at 1 and stay intact for
    // DrawElement's fades. State 0 copies the slot onto itself and keeps the last look.
    if (state < 0 || static_cast<size_t>(state) >= e.statesSprites.size())
        return;
    e.statesSprites[0] = e.statesSprites[static_cast<size_t>(state)];
    e.currentState = state;
}

int Truncated(float value)
{
    // Negated so that NaN, which fails the comparison, gives 0 too; casting it or a value beyond
    // int would be undefined. 12.9 gives 12, 3.0e9 gives 0.
    if (!(std::fabs(value) < 2.0e9f))
        return 0;
    return static_cast<int>(value);
}
} // namespace

CWaterFlow::CWaterFlow() : CTemplateMiniGame(kFlowGameRow) {}

// A missing id goes on to StartFlow and StopFlow as -1, and they count on ElementAt answering null
// for it.
int CWaterFlow::IndexOfId(int id)
{
    const TSpriteStates* e = GetElementById(id);
    return e ? IndexOf(e) : -1;
}

int CWaterFlow::GoalOf(const TSpriteStates& e)
{
    return IndexOfId(Truncated(e.need_position.y));
}

void CWaterFlow::SetPieceState(int index, int state)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    if (IsPiece(*e))
        SetBlockState(*this, *e, state, kBrushBlocksExact);
    else
        SetLookAt(*e, state);
}

bool CWaterFlow::LoadDescription(const char* path)
{
    // The last load's emitters go first: a restore that fails loads again.
    m_Flow.Free();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPieceMutex, kPieceMutex, "mutex 10 (the pieces)");
    check.RequireRole(kSourceMutex, kSourceMutex, "mutex 20 (the sources)");
    check.RequireRole(kGoalMutex, kGoalMutex, "mutex 30 (the goals)");
    const size_t count = Elements().size();
    m_Flow.Take(count);
    m_Filling.clear();
    m_Fill.assign(count, 0.0f);
    m_StartVariant.assign(count, 0);
    m_Phase = kPlaying;
    m_Selected = -1;
    for (size_t i = 0; i < count; ++i)
    {
        TSpriteStates& e = Elements()[i];
        m_StartVariant[i] = e.brush;
        if (loaded)
            CheckWater(e);
        const int index = static_cast<int>(i);
        // A goal's "brush" is its starting look, so a goal with brush 3 begins full.
        SetPieceState(index, IsGoal(e) ? e.brush : 1);
        // A source's water runs before the next element is set up, as the list orders them.
        if (e.mutex == kSourceMutex)
            StartFlow(index);
    }
    return loaded;
}

void CWaterFlow::CheckWater(const TSpriteStates& e)
{
    // With 4 entries, variants 1 to 4 pass while 0 and 5 are logged. The test against 1 comes
    // first, so the cast never meets a negative number.
    if ((IsPiece(e) || e.mutex == kSourceMutex) && (e.brush < 1 || static_cast<size_t>(e.brush) > e.Animations.size()))
        GameLog("the element %d: its brush (variant) %d has no Animations entry; it carries no water", e.id, e.brush);
    for (const std::string& lack : TFlowNetwork::Lacks(e, [this](int id) { return GetElementById(id) != nullptr; }))
        GameLog("the element %d: %s", e.id, lack.c_str());
    if (Truncated(e.need_position.x) != 0 && !GetElementById(Truncated(e.need_position.y)))
        GameLog("the element %d: its need_position names the goal %d, which no element is", e.id, Truncated(e.need_position.y));
}

void CWaterFlow::ChooseLooks()
{
    for (size_t i = 0; i < Elements().size(); ++i)
        SetPieceState(static_cast<int>(i), IsGoal(Elements()[i]) ? Elements()[i].brush : 1);
}

void CWaterFlow::StartSources()
{
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].mutex == kSourceMutex)
            StartFlow(static_cast<int>(i));
}

void CWaterFlow::ResetPlay()
{
    for (size_t i = 0; i < Elements().size() && i < m_StartVariant.size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        const int index = static_cast<int>(i);
        e.brush = m_StartVariant[i];
        m_Fill[i] = 0.0f;
        SetPieceState(index, IsGoal(e) ? e.brush : 1);
        StopFlow(index);
        if (e.mutex == kSourceMutex)
            StartFlow(index);
    }
    // The water of before the Reset is gone at once: the game holds what a fresh load holds.
    m_Flow.FreeFading();
    m_Phase = kPlaying;
}

void CWaterFlow::StartFlow(int index)
{
    TSpriteStates* e = ElementAt(index);
    TFlowNetwork::TEffect effect;
    // A variant without a readable effect takes no water: nothing is stopped, timed or filled.
    if (!e || !TFlowNetwork::ReadEffect(*e, e->brush, effect))
        return;
    // Has to run before the timers below are added, since it drops this element's timers along
    // with its old water and everything downstream.
    StopFlow(index);
    const size_t at = static_cast<size_t>(index);
    const int variant = e->brush;
    // Standing in variant 2, the entry "2|15|0.5" starts element 15 half a second later, while
    // "1|14|0.5" is passed over.
    if (m_Flow.StartEmitter(at, effect.kind, m_Puzzle.field_data.position + e->position + effect.offset))
        for (const TFlowNetwork::TConnection& c : TFlowNetwork::ReadConnections(*e))
            if (c.variant == variant)
                m_Flow.AddTimer(at, c.delay, c.target);
    const int goal = GoalOf(*e);
    // A need_position of (2, 31) fills element 31 only from variant 2. The goal's state is full
    // from the start of the fade, which is why AreGoalsFilled also wants m_Filling empty.
    if (Truncated(e->need_position.x) == variant && goal >= 0)
    {
        PlayNamedSound(Elements()[static_cast<size_t>(goal)].move_sound);
        SetPieceState(goal, kGoalFull);
        m_Filling.insert(goal);
    }
}

// Swap and ResetPlay change "brush" before the old water is stopped, so the variant it ran in is
// no longer known here. The walk therefore follows the connections of every variant and goes by
// the goal's state, not by need_position.x. In a ring it ends only because the emitter is stopped
// before the recursion and StopEmitter answers false for an element without water.
void CWaterFlow::StopFlow(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e || !m_Flow.StopEmitter(static_cast<size_t>(index)))
        return;
    const int goal = GoalOf(*e);
    if (goal >= 0 && Elements()[static_cast<size_t>(goal)].currentState == kGoalFull)
    {
        PlayNamedSound(Elements()[static_cast<size_t>(goal)].press_sound);
        SetPieceState(goal, 1);
        m_Filling.insert(goal);
    }
    // A timer left pending would start water beyond the cut.
    m_Flow.DropTimers(static_cast<size_t>(index));
    for (const TFlowNetwork::TConnection& c : TFlowNetwork::ReadConnections(*e))
        StopFlow(IndexOfId(c.target));
}

bool CWaterFlow::AreGoalsFilled() const
{
    if (!m_Filling.empty())
        return false;
    return std::all_of(m_Words.Sprites_Desc_States.begin(), m_Words.Sprites_Desc_States.end(),
                       [](const TSpriteStates& e) { return !IsGoal(e) || e.currentState == kGoalFull; });
}

void CWaterFlow::Swap(int first, int second)
{
    TSpriteStates& a = Elements()[static_cast<size_t>(first)];
    TSpriteStates& b = Elements()[static_cast<size_t>(second)];
    // Variants 2 and 4 become 4 and 2. A piece picked twice is swapped with itself: its variant
    // stays, and water in it restarts once.
    std::swap(a.brush, b.brush);
    PlayNamedSoundUnlessPlaying(a.move_sound);
    SetPieceState(first, 1);
    SetPieceState(second, 1);
    // The picked piece first; the second restarts when it still carries water then (the first's
    // restart cuts it off when it lies downstream).
    if (m_Flow.Flows(static_cast<size_t>(first)))
        StartFlow(first);
    if (second != first && m_Flow.Flows(static_cast<size_t>(second)))
        StartFlow(second);
}

void CWaterFlow::Step(const TMiniInput& input, float dt)
{
    if (input.open)
    {
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
        if (m_Phase == kPlaying && input.under && IsPiece(*input.under) && input.click)
        {
            if (m_Selected < 0)
            {
                m_Selected = input.underIndex;
                PlayNamedSoundUnlessPlaying(input.under->press_sound);
            }
            else
            {
                Swap(m_Selected, input.underIndex);
                m_Selected = -1;
            }
        }
        // Set again each step, since SetLook may have given the picked piece another look in
        // between.
        if (m_Selected >= 0)
            SetPieceState(m_Selected, 2);
        if (m_Phase == kWon)
            m_Solved = true;
    }
    // Firing reaches StartFlow, which adds and drops timers while FireDue is still at work, so
    // FireDue has to allow for that.
    m_Flow.FireDue(dt, [this](int target) { StartFlowById(target); });
    m_Flow.AdvanceFlows(dt, [this](size_t i) {
        const int mutex = Elements()[i].mutex;
        return mutex == kPieceMutex || mutex == kSourceMutex;
    });
    m_Flow.AdvanceFading(dt);
    bool ended = false;
    for (auto it = m_Filling.begin(); it != m_Filling.end();)
    {
        float& fill = m_Fill[static_cast<size_t>(*it)];
        // A whole fade takes 255 / 500 = 0.51 s. With steps of 0.1 s it goes 50, 100, 150, 200,
        // 250 and is capped at 255 on the sixth.
        fill = std::min(255.0f, fill + kFillSpeed * dt);
        if (fill >= 255.0f)
        {
            // Back to 0 for the goal's next fade.
            fill = 0.0f;
            it = m_Filling.erase(it);
            ended = true;
        }
        else
            ++it;
    }
    // Asked after the loop, since several fades may end in one step and m_Filling must be empty by
    // then. An emptied goal ends a fade too, but its state 1 fails the test.
    if (ended && AreGoalsFilled())
        m_Phase = kWon;
}

void CWaterFlow::KeepState(TStateKeeper& keep)
{
    // Saving and restoring both pass through here. m_StartVariant is left alone, so a Reset after
    // a restore goes back to the variants as loaded, not as saved.
    keep.EachElement([&](int index, TKeptItem& item) { item.Int(Elements()[static_cast<size_t>(index)].brush, INT_MIN, INT_MAX, "brush"); });
    if (!keep.Reading())
        return;
    // The looks by the restored variants, and the water rebuilt from the sources: the goals fill
    // again as it reaches them, and the win is told once their fades end.
    ChooseLooks();
    StartSources();
}

void CWaterFlow::DrawElement(int index)
{
    const TSpriteStates& e = Elements()[static_cast<size_t>(index)];
    if (m_Filling.count(index) && e.statesSprites.size() > 1)
    {
        // A goal fading: from empty to full while it fills, from full to empty while it empties.
        TElementLook look;
        if (ChosenLook(index, look))
        {
            const float f = m_Fill[static_cast<size_t>(index)];
            const bool filling = e.currentState == kGoalFull;
            // The look being left is drawn first at 255 - f and the new one over it at f: at f =
            // 100 a filling goal shows look 1 at 155 and look 3 at 100.
            for (const size_t from : {filling ? size_t{1} : size_t{3}, filling ? size_t{3} : size_t{1}})
            {
                if (from >= e.statesSprites.size())
                    continue;
                look.sprite = e.statesSprites[from];
                look.alpha = from == (filling ? size_t{1} : size_t{3}) ? 255.0f - f : f;
                DrawLook(look);
            }
        }
    }
    else
        DrawChosenLook(index);
    m_Flow.Draw(static_cast<size_t>(index), m_Alpha);
}

void CWaterFlow::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Truncated as in StartFlow, so the sheet shows the numbers the game compares: (2.0, 31.0)
    // reads "2;31".
    const auto need = Of([](int, const TSpriteStates& e) {
        return std::to_string(Truncated(e.need_position.x)) + ";" + std::to_string(Truncated(e.need_position.y));
    });
    const auto connections = Of([](int, const TSpriteStates& e) { return TFlowNetwork::ConnectionsText(e); });
    const auto flows = Of([this](int index, const TSpriteStates&) { return std::string(m_Flow.Flows(static_cast<size_t>(index)) ? "1" : "0"); });
    sheet.Answer("water")
        .Kind("water")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", m_Selected)
        .Int("timers", [this] { return static_cast<long>(m_Flow.TimerCount()); })
        .Int("filling", [this] { return static_cast<long>(m_Filling.size()); })
        .Rows("e", nullptr, {Index(), Id(), Mutex(), Field(&TSpriteStates::brush), Look(), flows, Click(), need, connections});
}

DEFINE_GAME_CREATOR(CWaterFlow)
