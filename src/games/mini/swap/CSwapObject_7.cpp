/*
 * Plays a puzzle of exchanging pieces within groups, with TPickTwoExchange holding the choice and
 * the pair. On each open frame Step first recounts the placed pieces, then updates the hover look,
 * then acts on the phase. An exchange is therefore judged on the next open frame, and a win found
 * there sets the solved flag on that same frame. In gliding mode the pair stays held by m_Exchange
 * from Choose until Glide ends it.
 */
#include "games/mini/swap/CSwapObject_7.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <cstdint>

namespace {

// Input counts once 700 ms of play have passed, the hint button too (a dialog's frame sets it);
// a press takes the shown numbered element under the pointer, the cursor following (the game
// lights it itself, after its groups); nothing moves under a dialog; the step sets the solved
// flag; shown elements are drawn turned; nothing is kept.
constexpr TMiniGameRow kSwapObject7Row = {
    .name = "CSwapObject_7",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
};

bool SameGroup(const TSpriteStates& a, const TSpriteStates& b)
{
    return a.brush == b.brush;
}

// Exact comparison works because places are handed over whole: an exchange trades them and Glide
// ends by assigning its targets. A piece at 100.5 with a goal of 100 is not home.
bool OnGoal(const TSpriteStates& e)
{
    return e.position.x == e.need_position.x && e.position.y == e.need_position.y;
}

} // namespace

CSwapObject_7::CSwapObject_7() : CTemplateMiniGame(kSwapObject7Row) {}

bool CSwapObject_7::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPiece, kPiece, "mutex (pieces)");
    TurnToFirstAngles(*this);
    m_Speed = 1.0f;
    // The fallback of 0 is a usable value here: Glide takes it as arriving at once. Without
    // gliding m_Speed is not read.
    if (IsGlided())
        m_Speed = check.PositiveOr(m_Words.step, 0.0f, "step");
    for (const TSpriteStates& e : Elements())
        if (IsPiece(e) && loaded && !GetElementById(static_cast<int>(static_cast<int64_t>(e.paint) + kLamp)))
            GameLog("the piece %d's paint %d names no lamp (id %lld)", e.id, e.paint,
                    static_cast<long long>(e.paint) + kLamp);
    m_Exchange.Clear();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    return loaded;
}

void CSwapObject_7::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
    m_Exchange.Clear();
    m_Phase = kPicking;
    m_HoverIndex = -1;
}

// "paint" has two meanings: on a piece it leads to the lamp's id, on a lamp it is a counter. The
// counters must be zeroed before the pieces are walked, since this runs on every open frame and
// would otherwise add to the last count.
bool CSwapObject_7::CheckGroups()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kLamp)
            e.paint = 0;
    bool placed = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        // The sum is made in 64 bits so that it cannot overflow. A paint of 5 gives id 205; a
        // paint of 2147483600 gives 2147483800, which is above INT32_MAX and counts as no lamp.
        const int64_t lampId = static_cast<int64_t>(e.paint) + kLamp;
        TSpriteStates* lamp = lampId <= INT32_MAX ? GetElementById(static_cast<int>(lampId)) : nullptr;
        // Ends the whole check, so a description with such a piece cannot be won.
        if (!lamp)
            return false;
        if (!OnGoal(e))
        {
            SetElementState(lamp, kIdle);
            placed = false;
            continue;
        }
        SetElementState(&e, kIdle);
        ++lamp->paint;
        SetElementState(lamp, lamp->paint == lamp->need_angle ? kChosen : kIdle);
    }
    return placed;
}

// Step calls this after CheckGroups, which sets placed pieces to idle; in the other order the
// pointer's look would be lost on them. Looks of kChosen stay when the pointer leaves, which keeps
// a chosen piece and a lit lamp as they are.
void CSwapObject_7::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (p && p->currentState < kOver)
        SetElementState(p, kOver);
    TSpriteStates* last = ElementAt(m_HoverIndex);
    if (last && last != p && last->currentState < kChosen)
        SetElementState(last, kIdle);
    m_HoverIndex = input.underIndex;
}

void CSwapObject_7::Choose(int index)
{
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), index, SameGroup);
    TSpriteStates* piece = ElementAt(index);
    switch (choice.what)
    {
    case TPickTwoExchange::EChoice::First:
        SetElementState(piece, kChosen);
        break;
    case TPickTwoExchange::EChoice::Again:
        // An exchange with itself: nothing moves, the choice ends.
        SetElementState(piece, kIdle);
        PlayNamedSoundUnlessPlaying(piece->user_sound2);
        break;
    case TPickTwoExchange::EChoice::Rejected:
        // Another group: that piece is chosen instead.
        SetElementState(ElementAt(choice.first), kIdle);
        // The second call makes the pressed piece the new first choice, so its result is not
        // looked at.
        m_Exchange.Choose(Elements(), index, SameGroup);
        SetElementState(piece, kChosen);
        break;
    case TPickTwoExchange::EChoice::Paired:
        if (IsGlided())
        {
            // Both places are copied before anything moves: with the first piece at (10,20) and
            // this one at (60,20), the first glides to (60,20) and this one to (10,20). Glide
            // moves positions alone, so the turns stay with their pieces.
            m_FirstTo = piece->position;
            m_SecondTo = ElementAt(choice.first)->position;
            m_Phase = kGliding;
            break;
        }
        m_Exchange.ExchangePair(Elements());
        m_Exchange.EndPair(Elements());
        SetElementState(ElementAt(choice.first), kIdle);
        SetElementState(piece, kIdle);
        PlayNamedSoundUnlessPlaying(piece->user_sound2);
        break;
    default:
        break;
    }
}

void CSwapObject_7::Glide(float dt, bool finishing)
{
    TSpriteStates* first = ElementAt(m_Exchange.PairFirst());
    TSpriteStates* second = ElementAt(m_Exchange.PairSecond());
    // If either element is gone, the pair is released and picking resumes; otherwise the phase
    // would stay kGliding for good.
    if (!first || !second)
    {
        m_Exchange.EndPair(Elements());
        m_Phase = kPicking;
        return;
    }
    bool moving = false;
    if (!finishing && m_Speed > 0.0f)
    {
        // Both move on this frame, whether the other has arrived or not.
        const bool firstMoves = MovePointToward(first->position, m_FirstTo, m_Speed, dt);
        // Kept as a call of its own: inside an "||" it would be skipped for as long as the first
        // piece was moving.
        const bool secondMoves = MovePointToward(second->position, m_SecondTo, m_Speed, dt);
        moving = firstMoves || secondMoves;
    }
    if (moving)
        return;
    // A speed of 0 or less, or a save, puts both on their places at once.
    first->position = m_FirstTo;
    second->position = m_SecondTo;
    m_Exchange.EndPair(Elements());
    m_Phase = kPicking;
    if (!finishing)
        PlayNamedSoundUnlessPlaying(second->user_sound2);
    SetElementState(first, kIdle);
    SetElementState(second, kIdle);
}

void CSwapObject_7::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        if (m_Phase == kGliding)
            Glide(dt, true);
        return;
    }
    if (!input.open)
        return;
    // This can replace any phase, and nothing in Step leaves kWon again; ResetPlay or a new load
    // does.
    if (CheckGroups())
        m_Phase = kWon;
    Hover(input);
    switch (m_Phase)
    {
    case kPicking:
        // Other numbered elements reach Hover too, but a press on them does nothing.
        if (input.click && input.under && IsPiece(*input.under))
        {
            PlayNamedSoundUnlessPlaying(input.under->press_sound);
            Choose(input.underIndex);
        }
        break;
    case kGliding:
        Glide(dt, false);
        break;
    case kWon:
        m_Solved = HasPlayableLoad();
        break;
    default:
        break;
    }
}

void CSwapObject_7::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Hidden pieces get no row, although CheckGroups still requires them to be in place.
    sheet.Answer("groups")
        .Kind("groups")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", [this] { return long{m_Exchange.Selected()}; })
        .Rows("e", [](const TSpriteStates& e) { return IsPiece(e) && e.visible; },
              {Index(), TurnedClick(), Field(&TSpriteStates::brush), Place(), NeedPlace()});
}

DEFINE_GAME_CREATOR(CSwapObject_7)
