/*
 * Runs a game in which pieces exchange the values they show while their places stay fixed. Step
 * walks m_Phase from a pick to a flight, a check and, if the check passes, the win. Press chooses
 * the pair and stores targets and distances, Fly moves and fades both, and Land puts them home and
 * trades their "paint". ApplyValue is the one place that changes a shown value after the load,
 * keeping "paint" and the working block of looks in step.
 */
#include "games/mini/swap/CSwapObject_5.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Input counts once more than 500 ms of play have passed; a press takes the topmost element
// under the pointer, scenery too, and the pieces among them light under it, the cursor
// following; nothing moves under a dialog; the step sets the solved flag; every element is
// drawn unturned by the game (a piece with its own opacity), shown or not.
constexpr TMiniGameRow kSwapObject5Row = {
    .name = "CSwapObject_5",
    .delay = {EStartDelay::MoreThan, 500},
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Ints,
};

} // namespace

CSwapObject_5::CSwapObject_5() : CTemplateMiniGame(kSwapObject5Row) {}

bool CSwapObject_5::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    bool still = false;
    for (TSpriteStates& e : Elements())
    {
        // Kept aside before play can change "paint"; ResetPlay applies it again.
        e.brush = e.paint;
        if (!IsPiece(e))
            continue;
        if (!(e.speed > 0.0f))
            still = true;
        // Fills the working block from the loaded value's own block. On failure the looks and
        // "paint" stay as loaded.
        if (!ApplyValue(e.paint, e) && loaded)
            GameLog("the element %d's paint %d has no block of looks", e.id, e.paint);
        for (int partner : e.vector_int)
            if (partner == 0 || !FindElementByMutex(partner))
                if (loaded)
                    GameLog("the element %d's vector_int names the mutex %d, which no piece has", e.id, partner);
    }
    // The flag gathers the pieces without a positive speed, so they lead to one check for the
    // whole load, not one per piece.
    if (still)
        check.PositiveOr(0.0f, 0.0f, "speed");
    if (loaded && std::none_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsPiece(e); }))
        GameLog("no element is a piece (a nonzero mutex)");
    m_Targets.assign(Elements().size(), engVector());
    m_Phase = kPicking;
    ClearPicks();
    return loaded;
}

void CSwapObject_5::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kIdleLook);
        // A reset may come in the middle of a flight, so place and opacity are restored as well as
        // the value.
        e.position = e.startPosition;
        e.alpha = 255.0f;
        if (IsPiece(e))
            ApplyValue(e.brush, e);
    }
    m_Phase = kPicking;
    ClearPicks();
}

void CSwapObject_5::ClearPicks()
{
    m_FirstPick = -1;
    m_SecondPick = -1;
    m_FirstWay = 0.0f;
    m_SecondWay = 0.0f;
}

// Returns scenery too, so scenery lying over a piece shields it; Press then turns the scenery
// away.
int CSwapObject_5::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point, {.scenery = true});
}

bool CSwapObject_5::ApplyValue(int value, TSpriteStates& element)
{
    const int64_t size = element.sequence;
    std::vector<CSprite*>& looks = element.statesSprites;
    // The sum is done in 64 bits so that a huge value cannot wrap round and pass. With a
    // "sequence" of 4, value 1 needs looks 8 to 11, so the list must hold at least (1 + 2) x 4 =
    // 12.
    if (value < 0 || size < 1 || (static_cast<int64_t>(value) + 2) * size > static_cast<int64_t>(looks.size()))
        return false;
    // The source starts at "sequence" or later, since value is at least 0, so the copy never
    // overlaps the working block it overwrites.
    const size_t from = static_cast<size_t>((static_cast<int64_t>(value) + 1) * size);
    for (size_t k = 0; k < static_cast<size_t>(size); ++k)
        looks[k] = looks[from + k];
    element.paint = value;
    SetElementState(&element, kIdleLook);
    return true;
}

// Scenery counts as placed, and the test compares "paint", not positions.
bool CSwapObject_5::AreValuesPlaced() const
{
    return std::all_of(m_Words.Sprites_Desc_States.begin(), m_Words.Sprites_Desc_States.end(),
                       [](const TSpriteStates& e) { return !IsPiece(e) || e.paint == e.need_state; });
}

void CSwapObject_5::ShowPartners(const TSpriteStates& piece, bool on)
{
    // A partner naming no element (or scenery) is passed over.
    for (int partner : piece.vector_int)
        if (TSpriteStates* e = partner != 0 ? FindElementByMutex(partner) : nullptr)
            SetElementState(e, on ? kLitLook : kIdleLook);
}

// The first press picks and lights the partners; the second either starts the flight or cancels. A
// press that cancels does not become a new pick, even when it lands on another piece.
void CSwapObject_5::Press(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!input.click || !p || !IsPiece(*p))
        return;
    if (m_Phase == kPicking)
    {
        SetElementState(p, kLitLook);
        PlayNamedSound(p->press_sound);
        m_FirstPick = input.underIndex;
        ShowPartners(*p, true);
        m_Phase = kPicked;
        return;
    }
    TSpriteStates* first = ElementAt(m_FirstPick);
    if (!first)
    {
        m_Phase = kPicking;
        ClearPicks();
        return;
    }
    // The lights go out before the choice is judged, so both a cancel and a flight start from idle
    // looks.
    ShowPartners(*first, false);
    SetElementState(first, kIdleLook);
    PlayNamedSound(p->press_sound);
    const std::vector<int>& partners = first->vector_int;
    // Only the first pick's list is consulted: if A names B but B does not name A, pressing A then
    // B swaps them, while B then A cancels.
    if (p == first || std::find(partners.begin(), partners.end(), p->mutex) == partners.end())
    {
        ClearPicks();
        m_Phase = kPicking;
        return;
    }
    m_SecondPick = input.underIndex;
    m_Targets[static_cast<size_t>(m_FirstPick)] = p->position;
    m_Targets[static_cast<size_t>(m_SecondPick)] = first->position;
    // The full distance is taken before anything moves, because Fly measures the fade against it.
    // Both pieces cover the same distance, though their speeds may differ.
    m_FirstWay = (p->position - first->position).Length();
    m_SecondWay = m_FirstWay;
    m_Phase = kFlying;
}

void CSwapObject_5::Land()
{
    TSpriteStates* first = ElementAt(m_FirstPick);
    TSpriteStates* second = ElementAt(m_SecondPick);
    if (first && second)
    {
        // Both values are read first, since ApplyValue overwrites "paint". With 2 on the first and
        // 5 on the second, the second takes 2 and the first then takes the remembered 5.
        const int firstValue = first->paint;
        const int secondValue = second->paint;
        first->position = first->startPosition;
        first->alpha = 255.0f;
        ApplyValue(firstValue, *second);
        second->position = second->startPosition;
        second->alpha = 255.0f;
        ApplyValue(secondValue, *first);
    }
    ClearPicks();
    m_Phase = kChecking;
}

// Moves both picks each frame and lands them together: a piece that arrives early waits on its
// target, faded to 0, until the other is in.
bool CSwapObject_5::Fly(float dt, bool finishing)
{
    bool moving = false;
    for (const auto& [index, way] : {std::pair{m_FirstPick, m_FirstWay}, std::pair{m_SecondPick, m_SecondWay}})
    {
        TSpriteStates* e = ElementAt(index);
        if (!e)
            continue;
        const engVector target = m_Targets[static_cast<size_t>(index)];
        // A speed of 0 or less arrives at once.
        if (!finishing && e->speed > 0.0f && MovePointToward(e->position, target, e->speed, dt))
            moving = true;
        else
            e->position = target;
        const float left = (target - e->position).Length();
        const float fade = kFadeShare * way;
        // Over a way of 300 the fade covers the last 99.9: with 49.95 left the opacity is 127.5,
        // on the target 0. The test for a positive fade avoids dividing by zero when both pieces
        // share one place.
        if (fade >= left && fade > 0.0f)
            e->alpha = 255.0f * left / fade;
    }
    if (moving)
        return false;
    Land();
    return true;
}

void CSwapObject_5::Step(const TMiniInput& input, float dt)
{
    // Lands a flight even when input is closed, so that "paint" already holds the traded values
    // when the state is saved.
    if (input.finishing)
    {
        if (m_Phase == kFlying)
            Fly(dt, true);
        return;
    }
    if (!input.open)
        return;
    switch (m_Phase)
    {
    case kPicking:
    case kPicked:
        Press(input);
        break;
    case kFlying:
        Fly(dt, false);
        break;
    // Takes a frame of its own, and serves both a landing and a restore; the win is then declared
    // on the next open frame.
    case kChecking:
        m_Phase = AreValuesPlaced() ? kWon : kPicking;
        break;
    case kWon:
        if (HasPlayableLoad())
            SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CSwapObject_5::DrawElement(int index)
{
    TElementLook look;
    if (!ChosenLook(index, look))
        return;
    const TSpriteStates* e = ElementAt(index);
    // Only pieces take the opacity Fly works on; scenery keeps the one ChosenLook gave.
    if (IsPiece(*e))
        look.alpha = std::clamp(e->alpha, 0.0f, 255.0f);
    DrawLook(look);
}

void CSwapObject_5::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        int value = e.paint;
        // The full int range is accepted here because ApplyValue does the real check against the
        // looks. When saving, or when the value is unchanged, there is nothing to apply.
        if (!item.Int(value, INT_MIN, INT_MAX, "paint") || !keep.Reading() || value == e.paint)
            return;
        // A value without its looks is refused: the element keeps its own.
        if (!ApplyValue(value, e))
            keep.Log("the saved paint %d of the element %d has no block of looks; it keeps %d", value, e.id, e.paint);
    });
    if (!keep.Reading())
        return;
    // Needed even for pieces whose value did not change: they skipped ApplyValue and may still be
    // lit, or away from home.
    for (TSpriteStates& e : Elements())
    {
        e.position = e.startPosition;
        e.alpha = 255.0f;
        if (IsPiece(e))
            SetElementState(&e, kIdleLook);
    }
    ClearPicks();
    // The values are checked on the next open frame, as after a flight.
    m_Phase = kChecking;
}

void CSwapObject_5::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("values")
        .Kind("values")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("first", m_FirstPick)
        .Rows("e", IsPiece,
              {Index(), Click(), Mutex(), Field(&TSpriteStates::paint), Field(&TSpriteStates::need_state),
               Of([](int, const TSpriteStates& e) {
                   // Partners 3 and 7 are written as "3+7", and an empty list as "-", so the
                   // column is not left blank.
                   std::string partners;
                   for (int partner : e.vector_int)
                   {
                       if (!partners.empty())
                           partners.push_back('+');
                       partners.append(std::to_string(partner));
                   }
                   return partners.empty() ? std::string("-") : partners;
               })});
}

DEFINE_GAME_CREATOR(CSwapObject_5)
