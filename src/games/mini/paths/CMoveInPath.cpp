/*
 * Sends pieces round cycles of slots until each piece that has a slot matches its slot's "paint".
 * A piece's "sequence" names the slot it stands on, by the slot's "mutex", and "brush" the slot it
 * is travelling to, 0 at rest. Pointing at a piece lights the cycle of its slot through ShowCycle,
 * and a press starts the move in StartMove. MovePieces then carries the pieces frame by frame, and
 * once all have landed CheckPieces decides between won and waiting. m_Cycles and m_Targets run
 * parallel to Elements().
 */
#include "games/mini/paths/CMoveInPath.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>

namespace
{
// The press takes a piece 700 ms after the load; under a dialog only the hint button is set.
constexpr TMiniGameRow kMoveInPathRow = {
    .name = "CMoveInPath",
    .field = EFieldStep::WhenOpen,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .hint = EHintStep::PastDelay,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

// CycleOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<int> kNoCycle;
} // namespace

CMoveInPath::CMoveInPath() : CTemplateMiniGame(kMoveInPathRow) {}

int CMoveInPath::HitTestElements(const engVector& point)
{
    return FindElementAtRotated(point);
}

// The piece role is refused because a search by that "mutex" would find a piece and take it for a
// slot; 0 names no slot.
int CMoveInPath::SlotIndex(int slot)
{
    if (slot == 0 || slot == kPieceMutex)
        return -1;
    return IndexOf(FindElementByMutex(slot));
}

// Accepts -1, so the result of SlotIndex can be passed straight in; an unknown slot simply has an
// empty cycle.
const std::vector<int>& CMoveInPath::CycleOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Cycles.size() ? m_Cycles[static_cast<size_t>(index)] : kNoCycle;
}

bool CMoveInPath::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, IsDescriptionLoaded());
    std::vector<TSpriteStates>& elements = Elements();
    // Both lists are sized to the elements before the loop fills them by element index.
    m_Cycles.assign(elements.size(), {});
    m_Targets.assign(elements.size(), engVector());
    check.RequireRole(kPieceMutex, kPieceMutex, "mutex 10 (pieces)");
    m_Speed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (IsPiece(e))
        {
            // No piece is on its way at the start; MovePieces takes any other value as a
            // destination.
            e.brush = 0;
            // Such a piece is logged and left in: it keeps its described position, and CheckPieces
            // passes over it.
            if (SlotIndex(e.sequence) < 0 && IsDescriptionLoaded())
                GameLog("piece %d stands on slot %d (sequence), which no element is; it never moves", e.id, e.sequence);
        }
        else if (e.mutex > kCycleMutexAbove && e.mutex < kCycleMutexBelow && !e.neighbors.empty())
        {
            // "21|22|23" becomes the slots 21, 22, 23, in the order the pieces travel.
            SplitStringToInts(e.neighbors, "|", m_Cycles[i]);
            for (int slot : m_Cycles[i])
                if (SlotIndex(slot) < 0 && IsDescriptionLoaded())
                    GameLog("the cycle of slot %d (neighbors) names slot %d, which no element is; nothing moves "
                            "into it",
                            e.mutex, slot);
        }
    }
    PlacePieces();
    m_State = kWaiting;
    // Sets the looks; the result is not used, as a win is declared only at the end of a move.
    CheckPieces();
    return loaded;
}

// Going back to kWaiting also stops a move under way, since pieces travel only in kMoving.
void CMoveInPath::ResetPlay()
{
    RestoreStartLayout();
    m_State = kWaiting;
}

void CMoveInPath::PlacePieces()
{
    for (TSpriteStates& e : Elements())
        if (IsPiece(e))
            if (const TSpriteStates* slot = ElementAt(SlotIndex(e.sequence)))
                e.position = slot->position;
}

// Does not stop at the first mismatch, because the looks of the remaining pieces must be set too.
// A piece without a slot is skipped and does not hold up the win.
bool CMoveInPath::CheckPieces()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        const TSpriteStates* slot = ElementAt(SlotIndex(e.sequence));
        if (!slot)
            continue;
        const bool placed = e.paint == slot->paint;
        SetElementState(&e, placed ? kLookPlaced : kLookIdle);
        all = all && placed;
    }
    return all;
}

void CMoveInPath::ShowCycle(int piece)
{
    const TSpriteStates* p = ElementAt(piece);
    if (!p)
        return;
    const std::vector<int>& cycle = CycleOf(SlotIndex(p->sequence));
    if (cycle.size() < 2)
        return;
    std::vector<TSpriteStates>& elements = Elements();
    for (int slot : cycle)
    {
        const auto on = std::find_if(elements.begin(), elements.end(),
                                     [slot](const TSpriteStates& e) { return IsPiece(e) && e.sequence == slot; });
        // Pieces already placed keep their look, so pointing at a cycle does not hide which ones
        // are right.
        if (on != elements.end() && on->currentState < kLookPlaced)
            SetElementState(&*on, kLookShown);
    }
}

// Gives every piece on the cycle the next slot as its destination and starts the move. A cycle of
// fewer than two slots has nowhere to go and returns false.
bool CMoveInPath::StartMove(int piece)
{
    TSpriteStates* p = ElementAt(piece);
    if (!p)
        return false;
    const std::vector<int> cycle = CycleOf(SlotIndex(p->sequence));
    if (cycle.size() < 2)
        return false;
    std::vector<TSpriteStates>& elements = Elements();
    // Every mover is found on the slots as they stand before any piece is sent on.
    std::vector<std::pair<int, int>> moves;
    for (size_t i = 0; i < cycle.size(); ++i)
    {
        const int from = cycle[i];
        // The modulo closes the ring: with slots 21, 22, 23 the last one has i = 2, (2 + 1) % 3 =
        // 0, so its piece goes to 21.
        const int to = cycle[(i + 1) % cycle.size()];
        const auto mover = std::find_if(elements.begin(), elements.end(),
                                        [from](const TSpriteStates& e) { return IsPiece(e) && e.sequence == from; });
        // An empty slot sends nothing on. A destination that no element is gets dropped here, so
        // the lookup of its position below finds an element.
        if (mover != elements.end() && SlotIndex(to) >= 0)
            moves.emplace_back(static_cast<int>(mover - elements.begin()), to);
    }
    for (const auto& [mover, to] : moves)
    {
        // "sequence" keeps the old slot until the piece lands; until then "brush" alone tells
        // where it is going.
        ElementAt(mover)->brush = to;
        m_Targets[static_cast<size_t>(mover)] = ElementAt(SlotIndex(to))->position;
    }
    PlayNamedSound(p->press_sound);
    m_State = kMoving;
    return true;
}

// Pieces land one by one, as their distances differ. The answer is true once none is still
// travelling, in the same call in which the last one lands.
bool CMoveInPath::MovePieces(float dt)
{
    bool done = true;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsPiece(e) || e.brush == 0)
            continue;
        if (MovePointToward(e.position, m_Targets[i], m_Speed, dt))
        {
            done = false;
            continue;
        }
        // The destination becomes the slot before "brush" is cleared; the other order would lose
        // it.
        e.sequence = e.brush;
        e.brush = 0;
    }
    return done;
}

void CMoveInPath::Step(const TMiniInput& input, float dt)
{
    // Carries a running move to its end and settles it, with no lighting and no new press.
    if (input.finishing)
    {
        if (m_State == kMoving && MovePieces(dt))
            m_State = CheckPieces() ? kWon : kWaiting;
        return;
    }
    // The kit lit the element under the pointer; every other piece not placed goes idle first.
    for (TSpriteStates& e : Elements())
        if (IsPiece(e) && e.currentState < kLookPlaced && &e != input.under)
            SetElementState(&e, kLookIdle);
    const bool onPiece = input.under && IsPiece(*input.under);
    switch (m_State)
    {
    case kWaiting:
        if (onPiece)
        {
            ShowCycle(input.underIndex);
            // The move begins with the next frame; presses during it are ignored because the
            // kMoving case does not look at them.
            if (input.click)
                StartMove(input.underIndex);
        }
        break;
    case kMoving:
        if (MovePieces(dt))
            m_State = CheckPieces() ? kWon : kWaiting;
        break;
    default:
        break;
    }
}

// One routine both saves and restores. The slots are listed in element order without piece ids, so
// the order of the pieces must be the same both times.
void CMoveInPath::KeepState(TStateKeeper& keep)
{
    std::vector<int> slots;
    std::vector<int> pieces;
    for (TSpriteStates& e : Elements())
        if (IsPiece(e))
        {
            pieces.push_back(IndexOf(&e));
            // A piece on its way is saved as already on its destination, so a restored game never
            // holds half a move.
            if (!keep.Reading())
                slots.push_back(e.brush != 0 ? e.brush : e.sequence);
        }
    keep.List<int>(slots, [](int& slot, TKeptItem& item) {
        // A number that cannot be read becomes 0, which SlotIndex refuses, so that piece stays
        // where it is below.
        if (!item.Int(slot, INT_MIN, INT_MAX, "slot"))
            slot = 0;
        return true;
    });
    if (!keep.Reading())
        return;
    // Stops at the shorter list: with three saved slots and five pieces, the last two keep their
    // slots.
    for (size_t i = 0; i < pieces.size() && i < slots.size(); ++i)
    {
        TSpriteStates& piece = *ElementAt(pieces[i]);
        if (SlotIndex(slots[i]) < 0)
        {
            keep.Log("the saved slot %d of piece %d names no slot; it stays on slot %d", slots[i], piece.id,
                     piece.sequence);
            continue;
        }
        piece.sequence = slots[i];
        piece.brush = 0;
    }
    // Positions and looks both follow from "sequence", so they are renewed after all the slots are
    // in.
    PlacePieces();
    CheckPieces();
}

void CMoveInPath::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Elements that are not pieces report 0 here, as their "sequence" is no slot.
    const auto slot = [](int, const TSpriteStates& e) { return std::to_string(IsPiece(e) ? e.sequence : 0); };
    const auto cycle = [this](int i, const TSpriteStates&) { return ReportJoin(CycleOf(i)); };
    sheet.Answer("moveinpath")
        .Int("state", m_State)
        .Busy()
        .Rows("e", nullptr, {Index(), Id(), Mutex(), OpaqueClick(), Of(slot), Field(&TSpriteStates::paint), Of(cycle)});
}

DEFINE_GAME_CREATOR(CMoveInPath)
