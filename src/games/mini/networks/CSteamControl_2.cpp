/*
 * Routes steam through pipes and switches and moves the game on stage by stage. A press in Step
 * turns a switch; if steam stands at it, Route fills what the new position opens and drains what
 * it cuts. Fill and Drain walk the network, setting accept_good_state and noting pipe ids in
 * m_Filled and m_Drained. UpdatePipeEffects turns those lists into visible steam and raises
 * m_Stage for target pipes. Both lists are cleared before each run, since a target id left in them
 * would raise the stage again.
 */
#include "games/mini/networks/CSteamControl_2.h"

#include "data/TSpriteStates.h"
#include "data/TWordsDesc.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Input opens at 700 ms of play; nothing runs under a dialog or the start delay; a switch takes
// the press; the shown numbered elements are searched unturned, the game lighting the current
// stage's switches itself. Visible elements are drawn, the pipes' steam over the stage
// indicator. The state is an empty integer list, never read back.
constexpr TMiniGameRow kRoutingRow = {
    .name = "CSteamControl_2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown},
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

bool Holds(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

CSteamControl_2::CSteamControl_2() : CTemplateMiniGame(kRoutingRow) {}

// Ids between the ranges belong to no stage: 1200 and 1300 give 0, which m_Stage never equals, as
// it starts at 1.
int CSteamControl_2::StageOfId(int id)
{
    if (id >= 1101 && id <= 1199)
        return 1;
    if (id >= 1201 && id <= 1299)
        return 2;
    return id >= 1301 ? 3 : 0;
}

bool CSteamControl_2::Init()
{
    CTemplateMiniGame::Init();
    LoopSound().StartUnlessHeld(m_Words.user_sound1);
    return true;
}

engVector CSteamControl_2::FieldPlace(const TSpriteStates& e)
{
    return FieldPosition() + e.position;
}

bool CSteamControl_2::IsTarget(int id)
{
    // Without element 777 no pipe counts as a target, so the stage can't rise and only the
    // type_no_demo win remains.
    const TSpriteStates* targets = GetElementById(kTargetsId);
    return targets && Holds(targets->vector_int, id);
}

bool CSteamControl_2::IsPipeSteaming(int id) const
{
    for (const TPipeEffect& effect : m_PipeEffects)
        if (effect.pipeId == id)
            return effect.active;
    return false;
}

// With a "sequence" of 3, a switch at position 2 in state 2 gets look 2 + 1 x 3 = 5, so "brush"
// has to be set before this call.
void CSteamControl_2::SetSwitchState(TSpriteStates& e, int n)
{
    if (IsSwitch(e))
        SetBlockState(*this, e, n, kBrushBlocksExact);
    else
        SetElementState(&e, n);
}

void CSteamControl_2::ResetSwitches()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsSwitch(e))
            continue;
        e.brush = 1;
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, 1);
    }
}

void CSteamControl_2::ShowStage()
{
    if (TSpriteStates* indicator = GetElementById(kIndicatorId))
        SetSwitchState(*indicator, m_Stage);
}

void CSteamControl_2::Fill(TSpriteStates* e)
{
    // The flag is tested and set before going on, so pipes joined in a ring end the recursion.
    if (!e || e->accept_good_state)
        return;
    e->accept_good_state = true;
    // The count includes the element flagged just above, and looks at every element's "brush", not
    // only at switches.
    long atThree = 0;
    for (const TSpriteStates& other : Elements())
        if (other.accept_good_state && other.brush == 3)
            ++atThree;
    if (atThree == 4 || atThree == 8 || atThree == 12)
        PlayNamedSoundUnlessPlaying(m_Words.sound_win);
    if (IsPipe(*e))
    {
        m_Filled.push_back(e->id);
        Fill(GetElementById(e->paint));
    }
    else if (IsSwitch(*e))
        Route(*e);
}

// The flag is cleared before moving on, so a ring ends here too. A drained switch lets go of all
// three sides whatever its position; the side the drain came from is already marked empty, so the
// walk doesn't turn back.
void CSteamControl_2::Drain(TSpriteStates* e)
{
    while (e && e->accept_good_state)
    {
        e->accept_good_state = false;
        if (IsPipe(*e))
        {
            m_Drained.push_back(e->id);
            Drain(GetElementById(e->paint));
            return;
        }
        if (!IsSwitch(*e))
            return;
        const int next = e->need_delta_first_angle;
        Drain(GetElementById(e->first_angle));
        Drain(GetElementById(e->need_angle));
        e = GetElementById(next);
    }
}

// With connections 11, 12 and 13 and inflow 11, position 2 fills 12 and drains 13; 11 is skipped,
// because draining it would empty the steam's way in. At position 1 the open side is the inflow
// itself, so nothing fills and both 12 and 13 drain.
void CSteamControl_2::Route(TSpriteStates& sw)
{
    int open = 0;
    int cutFirst = 0;
    int cutSecond = 0;
    switch (sw.brush)
    {
    case 1: open = sw.first_angle, cutFirst = sw.need_angle, cutSecond = sw.need_delta_first_angle; break;
    case 2: open = sw.need_angle, cutFirst = sw.first_angle, cutSecond = sw.need_delta_first_angle; break;
    case 3: open = sw.need_delta_first_angle, cutFirst = sw.first_angle, cutSecond = sw.need_angle; break;
    default: return;
    }
    const int inflow = sw.angles;
    // Held by id: a fill may route further switches, and every lookup answers the same element.
    if (TSpriteStates* e = GetElementById(open); e && e->id != inflow && !e->accept_good_state)
        Fill(e);
    for (const int cut : {cutFirst, cutSecond})
        if (TSpriteStates* e = GetElementById(cut); e && e->id != inflow && e->accept_good_state)
            Drain(e);
}

bool CSteamControl_2::UpdatePipeEffects()
{
    bool reached = false;
    for (TPipeEffect& effect : m_PipeEffects)
    {
        // Targets are counted through the effect records, so a target pipe whose steam effect
        // could not be made never raises the stage.
        if (Holds(m_Filled, effect.pipeId))
        {
            effect.active = true;
            if (IsTarget(effect.pipeId))
            {
                const TSpriteStates* pipe = GetElementById(effect.pipeId);
                m_StageEffect.Free();
                if (pipe && m_StageEffect.Make(pipe->movie2))
                    m_StageEffect.StartAt(FieldPlace(*pipe));
                ++m_Stage;
                reached = true;
            }
        }
        // Applied after the filled list, so a pipe noted in both ends without steam.
        if (Holds(m_Drained, effect.pipeId))
            effect.active = false;
    }
    return reached;
}

bool CSteamControl_2::CheckStage()
{
    if (m_Words.type_no_demo)
        if (const TSpriteStates* e = GetElementById(m_Words.max_count); e && e->accept_good_state)
            return true;
    // Past the last stage: two targets reached in one step of the last stage go past it too.
    if (m_Stage > kLastStage)
        return true;
    // Stage 2 looks for id 201, stage 3 for id 301. A source that is already filled is left alone,
    // so calling again in the same stage changes nothing.
    TSpriteStates* source = GetElementById(m_Stage * 100 + 1);
    if (source && !source->accept_good_state)
    {
        m_Filled.clear();
        m_Drained.clear();
        Fill(source);
        UpdatePipeEffects();
    }
    return false;
}

bool CSteamControl_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireId(101, "id 101 (the first stage's source)");
    check.RequireId(kTargetsId, "id 777 (the target pipes)");
    // The last load's steam goes with it: a failed restore loads twice.
    m_PipeEffects.clear();
    m_StageEffect.Free();
    m_Filled.clear();
    m_Drained.clear();
    m_LastHovered = -1;
    std::vector<TSpriteStates>& elements = Elements();
    m_StartFilled.assign(elements.size(), false);
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        // Kept because play overwrites the flags and ResetPlay needs the loaded ones.
        m_StartFilled[i] = e.accept_good_state;
        if (!IsPipe(e))
            continue;
        TPipeEffect effect;
        if (!effect.emitter.Make(e.movie))
            continue;
        // Every emitter starts now, even on a dry pipe; Step advances only the active ones, so
        // steam that is cut off later resumes where it stood.
        effect.emitter.StartAt(FieldPlace(e));
        effect.pipeId = e.id;
        effect.active = e.accept_good_state;
        m_PipeEffects.push_back(std::move(effect));
    }
    // Only positions and looks are put back here; the filled flags stay as loaded and no source is
    // filled.
    ResetSwitches();
    return loaded;
}

void CSteamControl_2::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Back to the start as a fresh load: no stage reached, no stage effect.
    m_StageEffect.Free();
    m_Filled.clear();
    m_Drained.clear();
    m_LastHovered = -1;
    ResetSwitches();
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size() && i < m_StartFilled.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsPipe(e) && !IsSwitch(e))
            continue;
        e.accept_good_state = m_StartFilled[i];
        (e.accept_good_state ? m_Filled : m_Drained).push_back(e.id);
    }
    // Has to come before UpdatePipeEffects, which raises the stage from here for a target that was
    // loaded as filled.
    m_Stage = 1;
    m_PauseTimer = 0.0f;
    UpdatePipeEffects();
    m_Phase = kWaiting;
}

void CSteamControl_2::Step(const TMiniInput& input, float dt)
{
    for (TPipeEffect& effect : m_PipeEffects)
        if (effect.active)
            effect.emitter.Advance(dt);
    if (m_StageEffect.IsActive())
        m_StageEffect.Advance(dt);

    TSpriteStates* hovered = input.under;
    if (hovered && IsSwitch(*hovered) && StageOfId(hovered->id) == m_Stage)
    {
        SetElementCursor(hovered);
        if (hovered->currentState < 2)
            SetSwitchState(*hovered, 2);
    }
    if (TSpriteStates* last = ElementAt(m_LastHovered); last && last != hovered && IsSwitch(*last) && last->currentState < 3)
        SetSwitchState(*last, 1);
    m_LastHovered = input.underIndex;

    // One branch runs a step, so a win found in one step sets m_Solved in the next.
    if (m_Phase == kWon)
        m_Solved = true;
    else if (m_Phase == kPausing)
    {
        // m_Stage rose when the target filled, so during the pause the hover look above already
        // follows the new stage, while presses wait for kWaiting.
        m_PauseTimer += dt;
        if (m_PauseTimer > m_Words.pause_time)
        {
            ShowStage();
            m_Phase = CheckStage() ? kWon : kWaiting;
        }
    }
    else if (m_Phase == kWaiting && hovered && input.click && StageOfId(hovered->id) == m_Stage)
    {
        // Positions run 1, 2, 3 and back to 1. The new one must be in place before SetSwitchState
        // and Route, which both go by it.
        hovered->brush = hovered->brush >= 3 ? 1 : hovered->brush + 1;
        PlayNamedSound(hovered->press_sound);
        SetSwitchState(*hovered, 2);
        m_Filled.clear();
        m_Drained.clear();
        m_PauseTimer = 0.0f;
        // A dry switch only turns; its position takes effect when Fill reaches it and calls Route.
        if (hovered->accept_good_state)
            Route(*hovered);
        if (UpdatePipeEffects())
            m_Phase = kPausing;
        else if (m_Words.type_no_demo)
            m_Phase = CheckStage() ? kWon : kWaiting;
    }
}

void CSteamControl_2::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    // All pipe steam is drawn in the turn of element 999, so without that element none is seen.
    if (!e || e->id != kIndicatorId)
        return;
    for (const TPipeEffect& effect : m_PipeEffects)
        if (effect.active && effect.emitter.IsActive())
            effect.emitter.Draw(m_Alpha);
}

void CSteamControl_2::DrawExtras()
{
    if (m_StageEffect.IsActive())
        m_StageEffect.Draw(m_Alpha);
}

void CSteamControl_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("routing")
        .Kind("routing")
        .Int("phase", m_Phase)
        .Int("stage", m_Stage)
        .Open()
        .Solved()
        .Rows("s", [](const TSpriteStates& e) { return e.mutex == kSwitchMutex; },
              {Index(), Id(), Click(), Field(&TSpriteStates::brush), Field(&TSpriteStates::accept_good_state)});
}

DEFINE_GAME_CREATOR(CSteamControl_2)
