/*
 * Runs a board on which two linked pieces within reach trade places. Step drives it by m_Phase:
 * Hover and Press answer the pointer, an accepted second pick fills m_Targets and m_Travel through
 * Send, and Travel moves those entries until none is under way, then asks ArePiecesPlaced whether
 * the board is won. The solved flag follows on a later open frame, or directly in KeepState on a
 * restore. m_Targets is indexed like Elements(), so the two must keep the same size.
 */
#include "games/mini/swap/CSwapObject_4.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace {

// Input counts once more than 300 ms of play have passed; the pointer picks the pieces, the game
// lights them (with their sounds), the cursor following; nothing moves under a dialog; the
// step sets the solved flag; shown elements are drawn.
constexpr TMiniGameRow kSwapObject4Row = {
    .name = "CSwapObject_4",
    .delay = {EStartDelay::MoreThan, 300},
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .solvedAfterStep = false,
    .kept = EKeptContainer::Points,
};

} // namespace

CSwapObject_4::CSwapObject_4() : CTemplateMiniGame(kSwapObject4Row) {}

bool CSwapObject_4::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Reach = m_Words.step == 0.0f ? 1.0f : m_Words.step;
    for (const TSpriteStates& e : Elements())
        if (!(e.speed > 0.0f))
            check.PositiveOr(e.speed, 0.0f, "speed");
    // One slot per element, because companions that are not pieces can travel too and Travel looks
    // up its target by element index.
    m_Targets.assign(Elements().size(), engVector());
    for (size_t i = 0; i < Elements().size(); ++i)
        m_Targets[i] = Elements()[i].position;
    m_Travel.clear();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    ClearPicks();
    return loaded;
}

void CSwapObject_4::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Runs after the base reset, so each target is taken from the position the new play starts
    // with.
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        SetElementState(&e, kIdle);
        e.angle = 0.0f;
        if (i < m_Targets.size())
            m_Targets[i] = e.position;
    }
    m_Travel.clear();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    ClearPicks();
}

void CSwapObject_4::ClearPicks()
{
    m_FirstPick = -1;
    m_SecondPick = -1;
}

// Compares index by index up to the shorter length: "ab" and "cb" link at index 1, "ab" and "ba"
// do not, and an empty string links with nothing.
bool CSwapObject_4::AreLinked(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] == b[i])
            return true;
    return false;
}

// Goes through the whole list even after finding a misplaced piece, because the looks are set on
// the way. A misplaced piece keeps the look it has, so Travel puts arrivals back to idle before
// calling this.
bool CSwapObject_4::ArePiecesPlaced()
{
    bool placed = true;
    const auto near = [](const TSpriteStates& e) { return (e.position - e.need_position).Length() < kNear; };
    for (TSpriteStates& e : Elements())
    {
        if (IsPiece(e))
        {
            if (near(e))
                SetElementState(&e, kPlaced);
            else
                placed = false;
        }
        else if (e.mutex == kIndicator)
        {
            // Starts lit and is only put out by a watched element off its goal, so an empty list,
            // or a "mutex" no element has, leaves the indicator lit.
            bool lit = true;
            for (int watched : e.vector_int)
                if (const TSpriteStates* w = FindElementByMutex(watched); w && !near(*w))
                    lit = false;
            SetElementState(&e, lit ? kPicked : kIdle);
        }
    }
    return placed;
}

void CSwapObject_4::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    // Only looks below kOver are raised: a picked or placed piece keeps its look and does not play
    // this sound.
    if (p && p->currentState < kOver)
    {
        SetElementState(p, kOver);
        PlayNamedSound(p->user_sound_place);
    }
    // The piece just left falls back to idle unless it is picked or placed. m_HoverIndex still
    // holds the previous frame's piece here, which is why it is updated last.
    TSpriteStates* last = ElementAt(m_HoverIndex);
    if (last && last != p && last->currentState < kPicked)
        SetElementState(last, kIdle);
    if (p && p != last)
        PlayNamedSound(p->user_sound1);
    m_HoverIndex = input.underIndex;
}

void CSwapObject_4::Send(int a, int b)
{
    TSpriteStates* first = ElementAt(a);
    TSpriteStates* second = ElementAt(b);
    if (!first || !second)
        return;
    // Both positions are read before either element moves. If an element is sent more than once in
    // a press, the last call decides its target.
    m_Targets[static_cast<size_t>(a)] = second->position;
    m_Targets[static_cast<size_t>(b)] = first->position;
    m_Travel.push_back(a);
    m_Travel.push_back(b);
}

// A pair (12, 15) sends the elements with "mutex" 12 and 15 to each other's place. Press calls
// this for both picks, so a pair listed by both enters m_Travel twice, with the same targets.
void CSwapObject_4::SendCompanions(const TSpriteStates& piece)
{
    for (const engVector& pair : piece.Points)
    {
        // A pair naming a "mutex" no element has is skipped.
        const TSpriteStates* a = FindElementByMutex(SaturateCast<int>(pair.x));
        const TSpriteStates* b = FindElementByMutex(SaturateCast<int>(pair.y));
        if (a && b)
            Send(IndexOf(a), IndexOf(b));
    }
}

void CSwapObject_4::Press(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!p || !input.click)
        return;
    PlayNamedSound(p->press_sound);
    SetElementState(p, kPicked);
    if (m_FirstPick < 0)
        m_FirstPick = input.underIndex;
    else if (m_SecondPick < 0)
        m_SecondPick = input.underIndex;
    if (m_FirstPick < 0 || m_SecondPick < 0)
        return;
    TSpriteStates* first = ElementAt(m_FirstPick);
    TSpriteStates* second = ElementAt(m_SecondPick);
    // The limit is inclusive: with a reach of 100, pieces at (0, 0) and (60, 80) may trade. Two
    // releases on the same piece fail the first test, which is how a pick is taken back.
    if (first != second && (first->position - second->position).Length() <= m_Reach &&
        AreLinked(first->neighbors, second->neighbors))
    {
        Send(m_FirstPick, m_SecondPick);
        SendCompanions(*first);
        SendCompanions(*second);
        m_Phase = kTravelling;
    }
    else
    {
        SetElementState(first, kIdle);
        SetElementState(second, kIdle);
    }
    // Cleared whether or not the trade is accepted: Travel works from m_Travel alone, and
    // DrawExtras stops redrawing the pick.
    ClearPicks();
}

void CSwapObject_4::Travel(float dt, bool finishing)
{
    bool moving = false;
    // k advances only past an element still under way; an arrival is erased and the next entry
    // slides into slot k.
    for (size_t k = 0; k < m_Travel.size();)
    {
        const int index = m_Travel[k];
        TSpriteStates* e = ElementAt(index);
        bool still = false;
        if (e && !finishing)
        {
            PlayNamedSoundUnlessPlaying(e->move_sound);
            // A speed of 0 arrives at once, a negative one goes by its size.
            const float speed = std::fabs(e->speed);
            // MovePointToward returns true while some way is left. Arrival then sets the exact
            // target, so small errors do not add up over many swaps.
            still = speed > 0.0f && MovePointToward(e->position, m_Targets[static_cast<size_t>(index)], speed, dt);
            if (!still)
                e->position = m_Targets[static_cast<size_t>(index)];
        }
        else if (e)
            e->position = m_Targets[static_cast<size_t>(index)];
        if (still)
        {
            moving = true;
            ++k;
            continue;
        }
        if (e && !finishing)
            PlayNamedSound(e->user_sound2);
        if (e)
            SetElementState(e, kIdle);
        m_Travel.erase(m_Travel.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Judged only when the last traveller is in. With `finishing` nothing stays under way, so one
    // call empties the list and reaches this.
    if (!moving)
        m_Phase = ArePiecesPlaced() ? kWon : kPicking;
}

void CSwapObject_4::Step(const TMiniInput& input, float dt)
{
    // Handled before the open test, so a travel can be completed on a frame that takes no input.
    if (input.finishing)
    {
        if (m_Phase == kTravelling)
            Travel(dt, true);
        return;
    }
    if (!input.open)
        return;
    Hover(input);
    if (m_Phase == kPicking)
        Press(input);
    else if (m_Phase == kTravelling)
        Travel(dt, false);
    else if (m_Phase == kWon && HasPlayableLoad())
        SolveWithSound(m_Solved, m_Words.sound_win);
}

void CSwapObject_4::DrawExtras()
{
    // The pick lies over the other pieces.
    for (const int pick : {m_FirstPick, m_SecondPick})
        if (pick >= 0)
            DrawChosenLook(pick);
}

void CSwapObject_4::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    if (!keep.Reading())
        return;
    m_Travel.clear();
    for (size_t i = 0; i < Elements().size() && i < m_Targets.size(); ++i)
        m_Targets[i] = Elements()[i].position;
    ClearPicks();
    m_Phase = kPicking;
    // ArePiecesPlaced stands first so that it runs, and sets the looks, even when the load is not
    // playable. The flag is set directly, without the winning sound.
    m_Solved = ArePiecesPlaced() && HasPlayableLoad();
    if (m_Solved)
        m_Phase = kWon;
}

void CSwapObject_4::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("pairs")
        .Kind("pairs")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Number("step", m_Reach)
        .Int("first", m_FirstPick)
        .Rows("e", IsPiece,
              {Index(), Click(), Place(), NeedPlace(),
               Of([](int, const TSpriteStates& e) { return e.neighbors.empty() ? std::string("-") : e.neighbors; })});
}

DEFINE_GAME_CREATOR(CSwapObject_4)
