/*
 * Runs a four-stage matching lock as a small state machine that Step moves on by at most one phase
 * per open update. Pick judges the tiles, StartMoving settles a right pair and sets the sliders'
 * goals, and Move carries sliders and runners along. Step then shows the reward and raises the
 * stage, or sets m_Solved after the last one. The picks and m_Selectable hold element indexes, so
 * FirstStage rebuilds them after every load or restore.
 */
#include "games/mini/locks/CCombinationLock_8.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kTileIdle = 1;
constexpr int kTilePicked = 3;
constexpr int kTileDone = 4;

// Tiles take the button's down edge once 700 ms have passed; the Step runs under the delay (the
// steam moves on) but not under a dialog; the hint button only past both.
constexpr TMiniGameRow kCombinationLock8Row = {
    .name = "CCombinationLock_8",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByLook},
    .step = EStepGate::UnlessFrozen,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
} // namespace

CCombinationLock_8::CCombinationLock_8() : CTemplateMiniGame(kCombinationLock8Row) {}

bool CCombinationLock_8::IsRightPair(int first, int second, int stage)
{
    // The first test takes the lower id pressed first, the second the higher one. In stage 2, 12
    // then 22 pass, as 22 is both 12 + 10 and 2 + 20. 13 then 23 differ by 10 too, but fail
    // because 23 is not 22.
    return (first < 20 && second == first + 10 && second == stage + 20) ||
           (first > 20 && second == first - 10 && second == stage + 10);
}

bool CCombinationLock_8::IsSelectable(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Selectable.size() && m_Selectable[static_cast<size_t>(index)];
}

bool CCombinationLock_8::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    if (!m_Steam.Exists())
    {
        m_Steam.Make(m_Words.steam_right_anim);
        m_Steam.Start(m_Words.steam_position);
    }
    for (TSpriteStates& e : Elements())
        if (IsTile(e))
            SetElementState(&e, kTileIdle);
        else if (e.mutex == kRunnerMutex || e.mutex == kRewardMutex)
            e.visible = false;
    FirstStage();
    if (!loaded)
        return loaded;
    TLoadCheck check(*this);
    for (int stage = 1; stage <= kStages; ++stage)
    {
        const std::string tiles = "stage " + std::to_string(stage) + " tiles";
        const std::string runners = "stage " + std::to_string(stage) + " runners";
        // Stage 1 asks for tiles 11 and 21, runners 201 and 211 and reward 1. The last stage needs
        // no reward, because Move sends it to kOpened and not through kStageWon.
        check.RequireId(10 + stage, tiles.c_str());
        check.RequireId(20 + stage, tiles.c_str());
        check.RequireId(200 + stage, runners.c_str());
        check.RequireId(210 + stage, runners.c_str());
        if (stage < kStages)
            check.RequireId(stage, ("stage " + std::to_string(stage) + " reward").c_str());
    }
    check.RequireRole(kSliderMutex, kSliderMutex, "sliders");
    return loaded;
}

void CCombinationLock_8::ResetPlay()
{
    // Carried across the restore, so that neither a replay nor a wrong pair takes back a solved
    // lock.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    FirstStage();
}

void CCombinationLock_8::FirstStage()
{
    m_Selectable.assign(Elements().size(), false);
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        m_Selectable[static_cast<size_t>(i)] = IsTile(*ElementAt(i));
    m_Stage = 1;
    m_FirstPick = m_Second = -1;
    m_Phase = kPicking;
}

void CCombinationLock_8::HoverSound(const TMiniInput& input)
{
    // m_HoverSoundOf names the tile whose sound was started last. It is forgotten once the pointer
    // is on something else, so a tile sounds once per visit and not on every update.
    if (input.underIndex != m_HoverSoundOf)
        m_HoverSoundOf = -1;
    if (input.under && IsTile(*input.under) && m_HoverSoundOf < 0)
    {
        m_HoverSoundOf = input.underIndex;
        PlayNamedSoundUnlessPlaying(input.under->user_sound1);
    }
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
    if (input.under && IsSelectable(input.underIndex))
        SetElementCursor(input.under);
}

void CCombinationLock_8::Pick(int index)
{
    TSpriteStates& tile = *ElementAt(index);
    if (m_FirstPick < 0)
    {
        SetElementState(&tile, kTilePicked);
        // Keeps a second press on this tile from counting as the other half of the pair. Its id is
        // not judged yet: 13 picked in stage 1 is accepted, and the next tile then fails whatever
        // it is.
        m_Selectable[static_cast<size_t>(index)] = false;
        m_FirstPick = index;
        PlayNamedSoundUnlessPlaying(tile.press_sound);
        return;
    }
    if (IsRightPair(ElementAt(m_FirstPick)->id, tile.id, m_Stage))
    {
        m_Second = index;
        m_Phase = kRightPair;
        return;
    }
    PlayNamedSoundUnlessPlaying(m_Words.sound_lose);
    ResetPlay();
}

void CCombinationLock_8::StartMoving()
{
    PlayNamedSoundUnlessPlaying(m_Words.sound_win);
    SetElementState(ElementAt(m_FirstPick), kTileDone);
    SetElementState(ElementAt(m_Second), kTileDone);
    if (m_Second >= 0)
        m_Selectable[static_cast<size_t>(m_Second)] = false;
    // Has to follow the looks set above, which still need both indexes. A negative m_FirstPick
    // tells Pick that the next press begins a pair.
    m_FirstPick = m_Second = -1;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kSliderMutex)
        {
            // Measured from where the slider stands now, so the drops add up: from y 100 the first
            // goal is 160, and the next is 220 once it has got there.
            e.need_position = engVector(e.position.x, e.position.y + kSliderDrop);
            PlayNamedSoundUnlessPlaying(e.press_sound);
        }
    m_Phase = kMoving;
}

void CCombinationLock_8::Move(float dt)
{
    // Without a slider the sliders have nothing to wait for.
    bool slidersDone = std::none_of(Elements().begin(), Elements().end(),
                                    [](const TSpriteStates& e) { return e.mutex == kSliderMutex; });
    // MovePointToward answers true while the point is still on its way. The first slider to arrive
    // sets the flag; all share the same drop and speed.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kSliderMutex && !MovePointToward(e.position, e.need_position, 1.0f, dt))
            slidersDone = true;
    bool runnersDone = true;
    for (int id : {200 + m_Stage, 210 + m_Stage})
    {
        // A missing runner was logged at load; its part of the stage is skipped.
        TSpriteStates* runner = GetElementById(id);
        if (!runner)
            continue;
        // Runs again on each update of the phase, so a runner that arrived early is shown and
        // hidden once more and still ends the update hidden.
        runner->visible = true;
        PlayNamedSoundUnlessPlaying(runner->press_sound);
        if (MovePointToward(runner->position, runner->need_position, runner->speed, dt))
            runnersDone = false;
        else
            runner->visible = false;
    }
    if (slidersDone && runnersDone)
        m_Phase = m_Stage >= kStages ? kOpened : kStageWon;
}

void CCombinationLock_8::Step(const TMiniInput& input, float dt)
{
    m_Steam.Advance(dt);
    if (!input.open)
        return;
    HoverSound(input);
    switch (m_Phase)
    {
    case kPicking:
        // Clicks are read in this phase alone; one made while parts move is dropped, not queued.
        if (input.click && input.under && IsTile(*input.under) && IsSelectable(input.underIndex))
            Pick(input.underIndex);
        break;
    case kRightPair:
        StartMoving();
        break;
    case kMoving:
        Move(dt);
        break;
    case kStageWon:
        // Looked up by the stage just won, so it has to come before the stage goes up.
        if (TSpriteStates* reward = GetElementById(m_Stage))
            reward->visible = true;
        ++m_Stage;
        m_Phase = kPicking;
        break;
    case kOpened:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CCombinationLock_8::DrawExtras()
{
    m_Steam.Draw(m_Alpha);
}

void CCombinationLock_8::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto selectable = [this](int i, const TSpriteStates&) { return std::string(IsSelectable(i) ? "1" : "0"); };
    sheet.Pieces("pairedtiles", [this] { return m_Phase != kPicking; },
                 [](const TSpriteStates& e) { return IsTile(e) && e.currentState == kTileDone; });
    sheet.Answer("steps")
        .Kind("pairedtiles")
        .Ready()
        .Int("phase", m_Phase)
        .Int("stage", m_Stage)
        .Int("first", m_FirstPick)
        .Joined("tiles", IsTile, {Index(), Id(), Of(selectable), ClickMiddle()});
}

DEFINE_GAME_CREATOR(CCombinationLock_8)
