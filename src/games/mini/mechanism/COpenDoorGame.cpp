/*
 * Runs a puzzle in which two picked pieces glide to each other's places, until each piece stands
 * where it belongs. An element's slot in the list is its place: need_state names the slot a piece
 * wants, and CompleteExchange swaps whole elements once the glide ends. Step leads from hover
 * through the two picks to the movement, with IsExchangeAllowed deciding whether a pair may move.
 * Picks and hover are held as slot numbers, so code here that reorders the list also clears them.
 * KeepState and Arrange save and rebuild the same order.
 */
#include "games/mini/mechanism/COpenDoorGame.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace
{
// The order of these numbers matters: Step turns looks below 3 back to idle on each frame, while a
// picked or in-place look lasts until a lower value is written over it.
constexpr int kPieceIdle = 1;
constexpr int kPieceHovered = 2;
constexpr int kPiecePicked = 3;
constexpr int kPieceInPlace = 4;

// A pick is the button's release; each piece's chosen look is drawn, hidden or not; the order
// and the places' values are kept as an integer list.
constexpr TMiniGameRow kOpenDoorRow = {
    .name = "COpenDoorGame",
    .edge = EClickEdge::Release,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};
} // namespace

COpenDoorGame::COpenDoorGame() : COpenSafeGame(kOpenDoorRow) {}

void COpenDoorGame::ClearPicks()
{
    m_FirstPick = m_SecondPick = -1;
    m_Exchange = kExchangeIdle;
}

bool COpenDoorGame::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    ClearPicks();
    m_LastHovered = m_Under = -1;
    m_Pairs.clear();
    for (const engVector& pair : m_Words.points)
    {
        // Comparing the whole number with the float it came from finds values changed by the cast:
        // 1.5 cannot come back as 1.5 and is logged, 2 passes.
        const int x = SaturateCast<int>(pair.x);
        const int y = SaturateCast<int>(pair.y);
        if (static_cast<float>(x) != pair.x || static_cast<float>(y) != pair.y)
            GameLog("the pair (%g, %g) of \"points\" is no pair of whole numbers; it is taken as (%d, %d)",
                    static_cast<double>(pair.x), static_cast<double>(pair.y), x, y);
        m_Pairs.emplace_back(x, y);
    }
    const float step = m_Words.step;
    // Zero means the default speed of 1 and is not logged; a negative or non-finite step is logged
    // and becomes 1 as well.
    m_Speed = step == 0.0f ? 1.0f : step;
    if (!std::isfinite(step) || step < 0.0f)
    {
        GameLog("\"step\" %g would never end an exchange; the pieces move at 1", static_cast<double>(step));
        m_Speed = 1.0f;
    }
    return loaded;
}

void COpenDoorGame::ResetPlay()
{
    RestoreStartLayout();
    ClearPicks();
    m_LastHovered = m_Under = -1;
}

bool COpenDoorGame::AllInPlace()
{
    // The loop does not stop at the first miss, because it also gives each piece already home its
    // look. Fixed pieces are passed over, so a list of nothing else counts as solved.
    bool all = true;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (e.mutex == kFixedMutex)
            continue;
        if (e.need_state == static_cast<int>(i))
            SetElementState(&e, kPieceInPlace);
        else
            all = false;
    }
    return all;
}

bool COpenDoorGame::IsExchangeAllowed(const TSpriteStates& a, const TSpriteStates& b) const
{
    // Picking the same piece twice ends here; Step then releases it, which is how a pick is
    // undone.
    if (&a == &b)
        return false;
    if (m_Pairs.empty())
        return a.sequence == b.sequence;
    // A pair works in either order and replaces the rule of equal values: with only (1, 2) listed,
    // 1 goes with 2 and 2 with 1, but 1 no longer with 1.
    for (const auto& [x, y] : m_Pairs)
        if ((x == a.sequence && y == b.sequence) || (x == b.sequence && y == a.sequence))
            return true;
    return false;
}

void COpenDoorGame::CompleteExchange()
{
    std::vector<TSpriteStates>& elements = Elements();
    const size_t first = static_cast<size_t>(m_FirstPick);
    const size_t second = static_cast<size_t>(m_SecondPick);
    // Zero lies below the picked look, so AllInPlace or the next Step can choose the look again.
    elements[first].currentState = 0;
    elements[second].currentState = 0;
    // Played before the swap, while this slot still holds the piece picked first.
    PlayNamedSound(elements[first].user_sound2);
    // Each piece has already glided to the other's position, so after the swap both slots have
    // their old positions again. With pairs listed the same holds for "sequence": slots 0 and 1
    // with values 1 and 2 still have 1 and 2 afterwards.
    std::swap(elements[first], elements[second]);
    // The "sequence" values belong to the places when pairs are listed.
    if (!m_Pairs.empty())
        std::swap(elements[first].sequence, elements[second].sequence);
    RebuildIdMap();
    // These slots now hold other pieces, so hovering starts over and the hover sound can play for
    // the piece that arrived under the pointer.
    m_Under = m_LastHovered = -1;
    ClearPicks();
    m_Solved = AllInPlace();
}

void COpenDoorGame::Step(const TMiniInput& input, float dt)
{
    std::vector<TSpriteStates>& elements = Elements();
    // Runs ahead of the hover test, so last frame's hover look falls back to idle unless the
    // pointer is still there. A picked piece keeps its look, except that one standing in its own
    // place gets the in-place look again.
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (e.mutex == kFixedMutex)
            continue;
        if (e.need_state == static_cast<int>(i))
            SetElementState(&e, kPieceInPlace);
        else if (e.currentState < kPiecePicked)
            SetElementState(&e, kPieceIdle);
    }
    m_Under = IndexOf(HitTestElement(input.mouse, nullptr));
    TSpriteStates* under = ElementAt(m_Under);
    SetElementCursor(under);
    // The sound plays when the pointer comes onto another piece, not on each frame it rests there.
    if (under && m_Under != m_LastHovered)
        PlayNamedSound(under->user_sound3);
    m_LastHovered = m_Under;
    TSpriteStates* first = ElementAt(m_FirstPick);
    TSpriteStates* second = ElementAt(m_SecondPick);
    // Clicks are not looked at while an exchange moves. If a pick no longer names an element, the
    // exchange is dropped.
    if (m_Exchange == kExchangeMoving && first && second)
    {
        // With this flag both pieces jump to their goals, which leaves the moves below no distance
        // to cover.
        if (m_Words.type_no_demo)
        {
            first->position = m_SecondOld;
            second->position = m_FirstOld;
        }
        // Both moves are made before their results are combined; inside one && condition the
        // second piece could be held back by the short circuit.
        const bool firstMoving = MovePointToward(first->position, m_SecondOld, m_Speed, dt);
        const bool secondMoving = MovePointToward(second->position, m_FirstOld, m_Speed, dt);
        first->drawPosition = first->position;
        second->drawPosition = second->position;
        if (!firstMoving && !secondMoving)
            CompleteExchange();
    }
    else if (m_Exchange == kExchangeMoving)
        ClearPicks();
    else if (under)
    {
        if (under->currentState < kPiecePicked)
            SetElementState(under, kPieceHovered);
        if (under->mutex != kFixedMutex && input.click)
        {
            SetElementState(under, kPiecePicked);
            PlayNamedSound(under->user_sound1);
            if (m_FirstPick < 0)
                m_FirstPick = m_Under;
            else
                m_SecondPick = m_Under;
            // Fetched again, because the pointers taken earlier in the frame predate this click's
            // pick.
            first = ElementAt(m_FirstPick);
            second = ElementAt(m_SecondPick);
            if (first && second)
            {
                if (IsExchangeAllowed(*first, *second))
                {
                    // Each piece's goal is the other's starting position, stored apart because
                    // both positions change during the glide.
                    m_FirstOld = first->position;
                    m_SecondOld = second->position;
                    m_Exchange = kExchangeMoving;
                }
                else
                {
                    // A refused pair is released as a whole; the second piece does not stay as a
                    // new first pick.
                    first->currentState = 0;
                    second->currentState = 0;
                    ClearPicks();
                }
            }
        }
    }
}

void COpenDoorGame::KeepState(TStateKeeper& keep)
{
    std::vector<TSpriteStates>& elements = Elements();
    std::vector<int> values;
    // Two values for each slot, the piece's index and then the "sequence": slots holding pieces 1
    // and 0, both with 5, give 1, 5, 0, 5. The order changes only when a glide ends, so a save
    // made during one holds the order before it.
    for (const TSpriteStates& element : elements)
    {
        values.push_back(element.index);
        values.push_back(element.sequence);
    }
    keep.List<int>(values, [](int& value, TKeptItem& item) { return item.Int(value, INT_MIN, INT_MAX, "value"); });
    // The pieces are laid out anew as a whole, or not at all.
    if (keep.Reading() && !Arrange(values, keep))
        keep.Refuse();
}

bool COpenDoorGame::Arrange(const std::vector<int>& values, const TStateKeeper& keep)
{
    std::vector<TSpriteStates>& elements = Elements();
    const TWordsDesc* start = m_StartLayout.Copy();
    const size_t count = elements.size();
    // The checks come before the first change, so a refused list leaves the pieces untouched.
    if (values.size() != 2 * count || !start || start->Sprites_Desc_States.size() != count)
    {
        keep.Log("the saved state holds %zu values for %zu pieces; the pieces stay", values.size(), count);
        return false;
    }
    std::vector<int> source(count, -1);
    std::vector<bool> taken(count, false);
    for (size_t slot = 0; slot < count; ++slot)
    {
        const int wanted = values[2 * slot];
        int found = -1;
        for (size_t k = 0; k < count && found < 0; ++k)
            if (elements[k].index == wanted)
                found = static_cast<int>(k);
        // There are as many slots as pieces and none may be taken twice, so a list that passes
        // gives each piece exactly one slot.
        if (found < 0 || taken[static_cast<size_t>(found)])
        {
            keep.Log("saved place %zu names piece %d, which is no piece or taken; the pieces stay", slot, wanted);
            return false;
        }
        taken[static_cast<size_t>(found)] = true;
        source[slot] = found;
    }
    // Built aside, since source names slots of the present order; filling that list in place would
    // overwrite pieces still to be copied.
    std::vector<TSpriteStates> arranged;
    arranged.reserve(count);
    for (size_t slot = 0; slot < count; ++slot)
    {
        TSpriteStates piece = elements[static_cast<size_t>(source[slot])];
        // Positions belong to the slots and come from the start layout, as the present ones may be
        // halfway through a glide.
        piece.position = start->Sprites_Desc_States[slot].position;
        piece.drawPosition = piece.position;
        piece.sequence = values[2 * slot + 1];
        piece.currentState = 0;
        arranged.push_back(std::move(piece));
    }
    elements = std::move(arranged);
    RebuildIdMap();
    ClearPicks();
    m_Under = m_LastHovered = -1;
    return true;
}

void COpenDoorGame::DeclareReport(TReportSheet& sheet)
{
    // Its allowed pairs.
    const auto links = [this] {
        // The pairs (1, 2) and (3, 4) give "1:2+3:4"; no pairs give "-".
        std::string out;
        for (const engVector& pair : m_Words.points)
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(SaturateCast<int>(pair.x)) + ':' + std::to_string(SaturateCast<int>(pair.y));
        }
        return out.empty() ? std::string("-") : out;
    };
    // A piece counts as home by the same test as in AllInPlace, and fixed pieces count as home
    // wherever they are.
    sheet.Pieces("door", [this] { return ExchangeState() != kExchangeIdle; },
                 [this](const TSpriteStates& e) { return e.mutex == kFixedMutex || e.need_state == IndexOf(&e); })
        .Text("links", links);
}

DEFINE_GAME_CREATOR(COpenDoorGame)
