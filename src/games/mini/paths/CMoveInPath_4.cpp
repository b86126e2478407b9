/*
 * Walks a token from cell to cell by clicks and settles every arrival by the paint of the cell.
 * Step is a state machine: a click in kWaiting stores the target and the paint, kMoving glides
 * there and calls Arrive, and Arrive leads back to kWaiting or on to kPaying, kTrapMovie or kWon.
 * StartLevel puts the board back without touching m_State, so its callers decide which state
 * follows. Step uses the player and the counter without null checks, which holds because m_Inert
 * stops it first when either is missing.
 */
#include "games/mini/paths/CMoveInPath_4.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"

#include <climits>

namespace
{
// The press, from the first frame; under a dialog nothing runs, the hint button neither. Cells
// and the hover-only elements light under the pointer (the topmost shown numbered element).
constexpr TMiniGameRow kMoveInPath4Row = {
    .name = "CMoveInPath_4",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRole},
    .hint = EHintStep::UnlessFrozen,
    .kept = EKeptContainer::Ints,
};
} // namespace

CMoveInPath_4::CMoveInPath_4() : CTemplateMiniGame(kMoveInPath4Row) {}

void CMoveInPath_4::SetLook(TSpriteStates& element, int look)
{
    // Counted in 64 bits so that a large brush times sequence cannot overflow. With brush 3,
    // sequence 4 and look 1 the index is 1 + 2 x 4 = 9; an index outside the sprites leaves the
    // element as it was.
    int64_t index = look;
    if (element.mutex == kPagedMutex)
        index += (static_cast<int64_t>(element.brush) - 1) * element.sequence;
    if (index < 0 || index >= static_cast<int64_t>(element.statesSprites.size()))
        return;
    // The chosen sprite is copied over slot 0, while currentState keeps the look without its page,
    // so tests against kLookVisited work on the plain look number.
    element.statesSprites[0] = element.statesSprites[static_cast<size_t>(index)];
    element.currentState = look;
}

bool CMoveInPath_4::LoadDescription(const char* path)
{
    m_Trap = false;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, IsDescriptionLoaded());
    const bool hasPlayer = check.RequireId(m_PlayerId, "the player") >= 0;
    const bool hasCounter = check.RequireId(kCounterId, "the move counter") >= 0;
    m_Inert = !hasPlayer || !hasCounter;
    check.RequireRole(kCellMutex, kCellMutex, "mutex 250 (path cells)");
    check.PositiveOr(m_Words.step, m_Words.step, "step (the reach)");
    if (const TSpriteStates* player = GetElementById(m_PlayerId))
        check.PositiveOr(player->speed, 1.0f, "speed (the player's)");
    // A clip already held is kept, so loading again does not take it a second time.
    if (!m_Movie.Holds())
        m_Movie.Take(m_Words.steam_right_anim);
    m_State = kWaiting;
    StartLevel();
    return loaded;
}

void CMoveInPath_4::StartLevel()
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kHiddenMutex)
            e.visible = false;
        if (e.mutex == kAcceptingMutex)
            e.accept_good_state = true;
    }
    // Looked up at every level start, because KeepState may have changed m_PlayerId since the last
    // one.
    m_Player = IndexOf(GetElementById(m_PlayerId));
    m_Counter = IndexOf(GetElementById(kCounterId));
    if (TSpriteStates* player = ElementAt(m_Player))
    {
        player->visible = true;
        if (TSpriteStates* display = GetElementById(kLevelDisplayId))
            SetLook(*display, m_PlayerId);
        player->position = player->startPosition;
        // The target has to move with the token: IsWithinStep measures the reach from m_Target,
        // not from the drawn position.
        m_Target = player->startPosition;
        SetLook(*player, kLookIdle);
        if (TSpriteStates* counter = ElementAt(m_Counter))
        {
            counter->brush = counter->first_state;
            SetLook(*counter, kLookIdle);
        }
    }
    // Trap cells are passed over, so a found trap keeps look 4 when the level starts over;
    // ResetPlay idles those too. Look 1 is the second sprite, hence the size test.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kCellMutex && e.paint != kTrapPaint && e.statesSprites.size() >= 2)
            SetElementState(&e, kLookIdle);
    m_CounterChange = 0;
}

void CMoveInPath_4::ResetPlay()
{
    StartLevel();
    for (TSpriteStates& e : Elements())
        if (e.mutex == kCellMutex && e.statesSprites.size() >= 2)
            SetElementState(&e, kLookIdle);
    m_State = kWaiting;
}

bool CMoveInPath_4::IsWithinStep(const TSpriteStates& cell) const
{
    // The bound is included: with a step of 80, a cell 48 across and 64 down is exactly 80 away
    // and can be reached.
    return (m_Target - cell.position).Length() <= m_Words.step;
}

void CMoveInPath_4::Arrive()
{
    // Runs once per move, on the frame the glide ends, and acts on the paint stored at the click.
    TSpriteStates& player = *ElementAt(m_Player);
    switch (m_Pending)
    {
    case kCostPaint:
        m_CounterChange = -1;
        break;
    case kTrapPaint:
        m_Trap = true;
        player.visible = false;
        if (m_Movie.Holds())
        {
            // The token's place is relative to the field and the clip is drawn without an offset,
            // so the field's origin is added here.
            m_Movie.Clip()->position = m_Puzzle.field_data.position + player.position;
            m_Movie.Start();
            m_State = kTrapMovie;
        }
        else
            m_State = kWaiting;
        break;
    case kGoalPaint:
        m_State = kWon;
        return;
    default:
        break;
    }
    m_Pending = 0;
    // A trap has already chosen its state above; the other arrivals go to kPaying when a move is
    // owed, with the pause counted from zero.
    if (!m_Trap)
    {
        m_Tick = 0.0f;
        m_State = m_CounterChange != 0 ? kPaying : kWaiting;
    }
}

void CMoveInPath_4::Step(const TMiniInput& input, float dt)
{
    if (m_Inert)
        return;
    m_Trap = false;
    TSpriteStates* under = input.under;
    if (under && HoversByRole(*under))
        SetElementCursor(under);
    TSpriteStates& player = *ElementAt(m_Player);
    switch (m_State)
    {
    case kWaiting:
        // Only look 3 refuses the click, so a found trap (look 4) can be stepped on again.
        if (input.click && under && under->mutex == kCellMutex && under->currentState != kLookVisited &&
            IsWithinStep(*under))
        {
            m_Target = under->position;
            // Paints without a meaning here become 0, which Arrive treats as a plain cell.
            m_Pending = under->paint == kCostPaint || under->paint == kTrapPaint || under->paint == kGoalPaint ? under->paint : 0;
            m_Trap = under->paint == kTrapPaint;
            SetElementState(under, m_Trap ? kLookTrap : kLookVisited);
            PlayNamedSoundUnlessPlaying(under->press_sound);
            PlayNamedSoundUnlessPlaying(under->move_sound);
            m_State = kMoving;
        }
        break;
    case kMoving:
        // Cleared before Arrive, which alone sets a new debt.
        m_CounterChange = 0;
        if (!MovePointToward(player.position, m_Target, player.speed > 0.0f ? player.speed : 1.0f, dt))
            Arrive();
        break;
    // A paid move takes two pauses. With brush 5, the first pause makes it 4 and brings
    // m_CounterChange from -1 to 0; the second returns to kWaiting.
    case kPaying:
        m_Tick += dt;
        if (m_Tick > m_Words.pause_time)
        {
            m_Tick = 0.0f;
            if (m_CounterChange < 0)
            {
                TSpriteStates& counter = *ElementAt(m_Counter);
                if (counter.brush > INT_MIN)
                    --counter.brush;
                ++m_CounterChange;
                SetLook(counter, kLookIdle);
                // StartLevel refills the counter but the state stays kPaying, so one more pause
                // passes before clicks count again.
                if (counter.brush < 1)
                    StartLevel();
            }
            else
            {
                m_State = kWaiting;
                player.visible = true;
            }
        }
        break;
    case kWon:
        m_Won = true;
        break;
    case kTrapMovie:
        PlayNamedSoundUnlessPlaying(m_Words.sound_lose);
        m_Movie.Advance(dt);
        if (m_Movie.Finished())
        {
            m_Tick = 0.0f;
            m_State = m_CounterChange != 0 ? kPaying : kWaiting;
            StartLevel();
        }
        break;
    default:
        break;
    }
}

void CMoveInPath_4::DrawExtras()
{
    if (m_State == kTrapMovie && m_Movie.Holds())
        m_Movie.Draw(engVector(), m_Alpha);
}

void CMoveInPath_4::KeepState(TStateKeeper& keep)
{
    std::vector<int> ids = {m_PlayerId};
    keep.List<int>(ids, [](int& id, TKeptItem& item) { return item.Int(id, INT_MIN, INT_MAX, "player id"); });
    if (!keep.Reading())
        return;
    // A list that reads back empty keeps the present player without a log line.
    if (!ids.empty() && GetElementById(ids.back()))
        m_PlayerId = ids.back();
    else if (!ids.empty())
        keep.Log("the saved player id %d names no element; the player stays %d", ids.back(), m_PlayerId);
    // Worked out again since the player may be another element now, and before StartLevel finds
    // the indices anew.
    m_Inert = !GetElementById(m_PlayerId) || !GetElementById(kCounterId);
    m_State = kWaiting;
    StartLevel();
}

bool CMoveInPath_4::Deserialize(const char* text)
{
    const bool read = CTemplateMiniGame::Deserialize(text);
    // Only raises the flag: a text that was not won does not take back a win already reached.
    if (read && m_Solved)
        m_Won = true;
    return read;
}

void CMoveInPath_4::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto fieldPlace = [](int, const TSpriteStates& e) {
        return ReportNumber(e.position.x) + "," + ReportNumber(e.position.y);
    };
    // "player" is an element index, not an id, and "busy" covers every state but kWaiting, the won
    // one included.
    sheet.Answer("countedwalk")
        .Int("state", m_State)
        .Flag("busy", [this] { return m_State != kWaiting; })
        .Flag("inert", m_Inert)
        .Int("player", m_Player)
        .Number("reach", m_Words.step)
        .Int("counter",
             [this] {
                 const TSpriteStates* counter = ElementAt(m_Counter);
                 return long{counter ? counter->brush : 0};
             })
        .Number("tx", m_Target.x)
        .Number("ty", m_Target.y)
        .Rows("e", nullptr,
              {Index(), Id(), Mutex(), OpaqueClick(), Field(&TSpriteStates::paint), Look(), Shown(), Of(fieldPlace)});
}

DEFINE_GAME_CREATOR(CMoveInPath_4)
