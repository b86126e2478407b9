/*
 * Runs a stepping puzzle as a state machine that Step advances once a frame: waiting for a press,
 * walking, won or restarting. A press on a tile only records the tile and its sign and starts the
 * walk; ApplyStep judges the recorded tile later, on arrival or when a check is pressed. m_Tile,
 * m_Sign and m_Done carry the choice between frames. They are indexes into the element list, so a
 * load or a reset has to pass through BeginPlay before the next step.
 */
#include "games/mini/paths/CFindStep.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Looks count from 0, so this is the fourth one; ApplyStep sets it only on a tile with at least
// four.
constexpr int kUsedLook = 3;
// Seconds a sign must have stood before a press can take it away: a press at 0.1 s leaves it, one
// at 0.3 s ends it.
constexpr float kSignCutShort = 0.2f;

// Presses count as the button goes down; numbered, shown elements are picked, those not done
// light under the pointer and any element left goes back to look 1. The step runs under the
// start delay too (the toolbar stays hidden), input waits 700 ms after a load, the hint button
// is set only on open frames. The saved list is empty and never read.
constexpr TMiniGameRow kFindStepRow = {
    .name = "CFindStep",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRoleAnyLeaves},
    .step = EStepGate::UnlessFrozen,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
} // namespace

CFindStep::CFindStep() : CTemplateMiniGame(kFindStepRow) {}

CFindStep::~CFindStep()
{
    // The sound plays in the shared manager and would outlive the game; the effects are members
    // and go by themselves.
    StopMoveSound();
}

bool CFindStep::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Walker = check.RequireId(kWalkerId, "walker");
    // Without a speed above 0 the walker would not reach its tile, and the game would stay in
    // kWalking.
    if (TSpriteStates* walker = ElementAt(m_Walker))
        walker->speed = check.PositiveOr(walker->speed, kFallbackSpeed, "speed of the walker");
    check.RequireId(kCounterId, "counter");
    check.RequireRole(kTile, kTile, "tiles");
    m_Sign = -1;
    m_SignShown = m_SteamShown = false;
    m_SignTimer = m_Timer = 0.0f;
    for (TSpriteStates& e : Elements())
    {
        e.angle = FirstAngleOf(e);
        e.visible = true;
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, 1);
    }
    // Comes after the template's load because m_Done is sized from the loaded elements.
    BeginPlay();
    if (!m_Steam.Has() && m_Steam.Make(m_Words.steam_def_anim))
        m_Steam.StartAt(m_Words.steam_position);
    return loaded;
}

void CFindStep::ResetPlay()
{
    RestoreStartLayout();
    // A Reset in the won phase takes its fire away; the sign and the steam as the load leaves them.
    m_Fire.Free();
    m_SignShown = m_SteamShown = false;
    m_SignTimer = m_Timer = 0.0f;
    BeginPlay();
}

void CFindStep::BeginPlay()
{
    m_Done.assign(Elements().size(), false);
    // With no tile chosen ApplyStep does nothing, so an old m_Sign has no effect: the next tile
    // press sets both again.
    m_Tile = -1;
    m_WrongStep = false;
    StopMoveSound();
    m_State = kWaiting;
}

// An index outside the list, such as the -1 of no element, counts as not done.
bool CFindStep::IsDone(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Done.size() && m_Done[static_cast<size_t>(index)];
}

// The counter's look is the score, so lighting it under the pointer would change the count of
// right steps.
void CFindStep::SetLook(TSpriteStates& element, int look)
{
    if (element.id != kCounterId)
        SetElementState(&element, static_cast<unsigned>(look));
}

// Both 0 and -1 mean that no channel is held. Clearing the channel makes a second call harmless to
// whatever sound plays there later.
void CFindStep::StopMoveSound()
{
    if (m_MoveChannel != 0 && m_MoveChannel != -1)
        g_SoundManager.Stop(static_cast<uint32_t>(m_MoveChannel));
    m_MoveChannel = 0;
}

// A spent check is a hidden one, so visibility is the only record of how many are left.
bool CFindStep::AllChecksUsed()
{
    return std::none_of(Elements().begin(), Elements().end(),
                        [](const TSpriteStates& e) { return e.mutex == kCheck && e.visible; });
}

// The angle grows clockwise on the screen. For a target straight to the right atan2 gives 0, e
// becomes -90 and then 270 degrees, and the walker gets 360 - 270 = 90. The lowest e is -270
// degrees, so adding one full turn is enough.
void CFindStep::TurnWalkerToward(const engVector& target)
{
    TSpriteStates* walker = ElementAt(m_Walker);
    if (!walker)
        return;
    // Angle 0 faces up the screen.
    float e = -kPi / 2.0f - std::atan2(target.y - walker->position.y, target.x - walker->position.x);
    if (e < 0.0f)
        e += kTwoPi;
    walker->angle = WrapToTwoPi(kTwoPi - e);
}

// Judges the chosen tile, right or wrong, and marks it done in both cases, so it counts once. With
// a goal of 4 and the counter on look 1, right steps lead to 2, 3, 4 and then 5, and the fourth
// one wins.
void CFindStep::ApplyStep()
{
    TSpriteStates* tile = ElementAt(m_Tile);
    if (!tile)
        return;
    if (tile->paint == m_Words.max_count)
    {
        if (TSpriteStates* counter = GetElementById(kCounterId))
        {
            // The index counts on past the last look; the look changes while it has one.
            const int next = counter->currentState + 1;
            SetElementState(counter, static_cast<unsigned>(next));
            counter->currentState = next;
            if (next > m_Words.gun_default_strings)
                m_State = kWon;
        }
    }
    else
        m_WrongStep = true;
    m_Done[static_cast<size_t>(m_Tile)] = true;
    if (tile->statesSprites.size() >= 4)
        SetElementState(tile, kUsedLook);
    if (TSpriteStates* sign = ElementAt(m_Sign))
    {
        // The place was copied from the tile when it was pressed; the sign moves there only now
        // that the step has taken effect.
        sign->position = sign->need_position;
        m_SignTimer = 0.0f;
        m_SignShown = true;
    }
}

void CFindStep::ReturnSigns()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kSign)
            e.position = e.startPosition;
    m_Sign = -1;
}

void CFindStep::Step(const TMiniInput& input, float dt)
{
    if (!m_Solved)
        m_Toolbar.Hide();
    if (!input.open)
        return;
    TSpriteStates* hit = input.under;
    const bool hitDone = IsDone(input.underIndex);
    if (!hitDone)
        SetElementCursor(hit);
    // Must run before the switch: ReturnSigns clears m_Sign, and a tile press handled below in the
    // same frame sets it anew. The press that ends a sign is not used up and can still choose a
    // tile or spend a check.
    if (m_SignShown)
    {
        m_SignTimer += dt;
        if (m_SignTimer > m_Words.pause_time || (m_SignTimer > kSignCutShort && input.click))
        {
            m_SignShown = false;
            ReturnSigns();
        }
    }
    if (m_SteamShown)
        m_Steam.Advance(dt);
    TSpriteStates* walker = ElementAt(m_Walker);
    switch (m_State)
    {
    case kWaiting:
        if (!hit || !walker || !input.click || hitDone)
            break;
        if (hit->mutex == kTile)
        {
            // A paint past the last id less the signs' names no sign.
            m_Sign = hit->paint <= INT_MAX - kSign ? IndexOf(GetElementById(hit->paint + kSign)) : -1;
            if (TSpriteStates* sign = ElementAt(m_Sign))
            {
                sign->need_position = hit->need_position;
                sign->paint = hit->paint;
            }
            // Replaces an earlier choice that has not been judged yet, so the player may walk on
            // without spending a check.
            m_Tile = input.underIndex;
            walker->need_position = hit->position + walker->particle_fx_delta;
            TurnWalkerToward(walker->need_position);
            m_State = kWalking;
        }
        else if (hit->mutex == kCheck)
        {
            const TSpriteStates* tile = ElementAt(m_Tile);
            // No check is spent before a tile is chosen, nor a second one on a tile already
            // judged.
            if (!tile || IsDone(m_Tile))
                break;
            PlayNamedSoundUnlessPlaying(tile->press_sound);
            // Hidden before AllChecksUsed looks, so that the check just pressed counts as spent.
            hit->visible = false;
            m_SteamShown = false;
            ApplyStep();
            // A win reached with the last check comes first. Without a wrong step the game goes on
            // waiting, since tiles with accept_good_state need no check.
            if (AllChecksUsed() && m_State != kWon && m_WrongStep)
            {
                m_State = kRestarting;
                m_Timer = 0.0f;
            }
        }
        break;
    case kWalking:
        if (!walker)
        {
            m_State = kWaiting;
            break;
        }
        // The sound is not looped; it is started again whenever it has run out during the walk.
        if (!walker->move_sound.empty() && !g_SoundManager.IsPlaying(walker->move_sound))
            m_MoveChannel = g_SoundManager.Play(walker->move_sound, false);
        m_SignShown = m_SteamShown = false;
        if (MovePointToward(walker->position, walker->need_position, walker->speed, dt))
            break;
        StopMoveSound();
        // Set before ApplyStep, which may change the state to kWon; the other order would lose the
        // win.
        m_State = kWaiting;
        if (const TSpriteStates* tile = ElementAt(m_Tile); tile && tile->accept_good_state)
            ApplyStep();
        else
        {
            m_SteamShown = true;
            m_Steam.Stop(true);
            m_Steam.Start();
        }
        break;
    case kWon:
        if (!m_Fire.Has() && m_Fire.Make(m_Words.fire_anim))
            m_Fire.StartAt(m_Words.fire_position);
        m_Fire.Advance(dt);
        PlayNamedSoundUnlessPlaying(m_Words.sound_win);
        // The game counts as solved, and the toolbar returns, only once the effect has ended.
        if (m_Fire.IsActive())
            break;
        m_Toolbar.Show();
        m_Solved = true;
        break;
    case kRestarting:
        m_Timer += dt;
        // With limits of 2 and 5 seconds, a press at 1 s is ignored, one at 3 s starts over, and
        // without a press it happens just after 5 s. Time counts on open frames only.
        if ((m_Timer > m_Words.min_time_limit && input.click) || m_Timer > m_Words.max_time_limit)
            Reset();
        break;
    default:
        break;
    }
}

void CFindStep::KeepState(TStateKeeper&)
{
    // The state is left alone, so a walk under way goes on afterwards and can start its sound
    // again.
    StopMoveSound();
}

void CFindStep::DrawExtras()
{
    // Both at full strength, whatever the game's alpha.
    m_Fire.Draw(255.0f);
    if (m_SteamShown)
        m_Steam.Draw(255.0f);
}

void CFindStep::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto isTile = [](const TSpriteStates& e) { return e.mutex == kTile; };
    const auto isShownCheck = [](const TSpriteStates& e) { return e.mutex == kCheck && e.visible; };
    // The same test as in ApplyStep; the two must stay alike for the report to tell which tiles
    // are right.
    const auto right = [this](int, const TSpriteStates& e) {
        return std::string(e.paint == m_Words.max_count ? "1" : "0");
    };
    const auto done = [this](int i, const TSpriteStates&) { return std::string(IsDone(i) ? "1" : "0"); };
    sheet.Answer("find_step")
        .Kind("find_step")
        .Int("state", m_State)
        .Int("counter",
             [this] {
                 const TSpriteStates* counter = GetElementById(kCounterId);
                 return long{counter ? counter->currentState : -1};
             })
        .Int("goal", m_Words.gun_default_strings)
        .Flag("wrong", m_WrongStep)
        .Int("tile", m_Tile)
        .Open("input")
        .Rows("t", isTile, {Index(), TurnedClick(), Of(right), Of(done), Field(&TSpriteStates::accept_good_state)})
        .Rows("c", isShownCheck, {Index(), TurnedClick()}, "checks");
}

DEFINE_GAME_CREATOR(CFindStep)
