/*
 * Runs a board where a press either trades a free piece into an ordered chain or moves the whole
 * chain round by one place. The load links parents before it makes the effects, because effect
 * places are worked out through the parents. An open step handles the hover first, then a press
 * or, once the win phase is reached, the solved flag. Trades and shifts collect absolute places
 * before one shared routine writes them, so they work from the layout before the move.
 */
#include "games/mini/swap/CSwapSprites_3.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <utility>

namespace {

// Input and the hint button wait until 700 ms of play have passed and stand still under a
// dialog; a press acts; the pointer finds the shown numbered elements, the game lights them,
// sets the cursor and runs their effects; elements are drawn by the game (an effect under its
// element); the step sets the solved flag; nothing is read back.
constexpr TMiniGameRow kSwapSprites3Row = {
    .name = "CSwapSprites_3",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown},
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

// How many parents stand above the element (a loop is cut as GetAbsolutePosition cuts it).
int DepthOf(const TSpriteStates& e)
{
    // An element without a parent has depth 0, one with a parent and a grandparent 2. MoveTo sorts
    // by this number.
    int depth = 0;
    for (const TSpriteStates* up = e.parentElement; up && depth < 256; up = up->parentElement)
        ++depth;
    return depth;
}

} // namespace

CSwapSprites_3::CSwapSprites_3() : CTemplateMiniGame(kSwapSprites3Row) {}

bool CSwapSprites_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireId(kChainId, "id 500");
    check.RequireRole(kPiece, kPiece, "pieces (mutex 100)");
    LinkParentsByMutex(*this);
    MakeEffects();
    BuildChain();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    return loaded;
}

void CSwapSprites_3::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // The start layout brings the parent references of the load back with it.
    LinkParentsByMutex(*this);
    // Trades pass the flag from element to element, so the old flags go before BuildChain marks
    // the listed members; otherwise a piece traded in earlier would still count as one.
    for (TSpriteStates& e : Elements())
        e.accept_good_state = false;
    std::fill(m_EffectOn.begin(), m_EffectOn.end(), 0);
    BuildChain();
    m_Phase = kPicking;
    m_HoverIndex = -1;
}

// Emitters and shown marks run parallel to the elements, so one index serves all three lists; an
// element without an effect keeps its unused slot.
void CSwapSprites_3::MakeEffects()
{
    m_Emitters.clear();
    m_Emitters.resize(Elements().size());
    m_EffectOn.assign(Elements().size(), 0);
    std::vector<int> hooked;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (!m_Emitters[i].Make(e.particle_fx))
            continue;
        m_Emitters[i].StartAt(m_Puzzle.field_data.position + Absolute(e) + e.particle_fx_delta);
        hooked.push_back(static_cast<int>(i));
    }
    HookOnlyElements(hooked);
}

// Rebuilds the order from the list element's ids, which trades leave untouched. Ids that match no
// element are skipped. Without the list the chain stays empty, so Trade finds no partner and Shift
// moves nothing.
void CSwapSprites_3::BuildChain()
{
    m_Chain.clear();
    const TSpriteStates* list = GetElementById(kChainId);
    if (!list)
        return;
    for (const int id : list->vector_int)
        if (TSpriteStates* member = GetElementById(id))
        {
            member->accept_good_state = true;
            m_Chain.push_back(IndexOf(member));
        }
}

engVector CSwapSprites_3::Absolute(const TSpriteStates& e) const
{
    engVector at = e.position;
    if (e.parentElement)
        e.GetAbsolutePosition(at);
    return at;
}

// Compares the stored position, so the goal of a piece with a parent is relative to that parent
// too. The match is exact, with no tolerance.
bool CSwapSprites_3::ArePiecesPlaced() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (e.mutex == kPiece && !(e.position == e.need_position))
            return false;
    return true;
}

bool CSwapSprites_3::EffectShown(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_EffectOn.size() && m_EffectOn[static_cast<size_t>(index)];
}

const TOwnedEmitter* CSwapSprites_3::EmitterOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Emitters.size() ? &m_Emitters[static_cast<size_t>(index)] : nullptr;
}

void CSwapSprites_3::MoveTo(const std::vector<std::pair<int, engVector>>& moves)
{
    std::vector<std::pair<int, engVector>> ordered = moves;
    std::stable_sort(ordered.begin(), ordered.end(), [this](const auto& a, const auto& b) {
        return DepthOf(*ElementAt(a.first)) < DepthOf(*ElementAt(b.first));
    });
    for (const auto& [index, place] : ordered)
    {
        TSpriteStates& e = *ElementAt(index);
        // With the parent at (100, 50) on the screen, a place of (130, 70) is stored as (30, 20).
        // A parent moved in the same call was written earlier, so its new place is the one read
        // here.
        e.position = e.parentElement ? place - Absolute(*e.parentElement) : place;
    }
}

void CSwapSprites_3::Trade(int piece)
{
    TSpriteStates* p = ElementAt(piece);
    // Lined up as drawn: the x of the places on the screen (the positions alone where neither
    // has a parent).
    const float x = Absolute(*p).x;
    // The loop variable is a reference into the chain: assigning to it below gives the piece the
    // member's rank and leaves the others theirs. Without a match nothing changes.
    for (int& member : m_Chain)
    {
        TSpriteStates* m = ElementAt(member);
        if (!(Absolute(*m).x == x))
            continue;
        MoveTo({{member, Absolute(*p)}, {piece, Absolute(*m)}});
        m->accept_good_state = false;
        p->accept_good_state = true;
        member = piece;
        return;
    }
}

void CSwapSprites_3::Shift(int by)
{
    const size_t n = m_Chain.size();
    std::vector<std::pair<int, engVector>> moves;
    for (size_t i = 0; i < n; ++i)
    {
        // Adding n keeps the sum from falling below zero. With three members and by = -1, member 0
        // takes its place from (0 + 3 + 2) % 3 = 2, the last; with by = 1 from 7 % 3 = 1. An empty
        // chain never reaches the remainder.
        const size_t from = (i + n + static_cast<size_t>(by + static_cast<int>(n))) % n;
        moves.emplace_back(m_Chain[i], Absolute(*ElementAt(m_Chain[from])));
    }
    MoveTo(moves);
}

void CSwapSprites_3::Hover(const TMiniInput& input, float dt)
{
    TSpriteStates* p = input.under;
    if (p && !p->accept_good_state)
    {
        const size_t i = static_cast<size_t>(input.underIndex);
        m_Emitters[i].Advance(dt);
        m_EffectOn[i] = 1;
        SetElementCursor(p);
        if (p->currentState < kOver)
            SetElementState(p, kOver);
    }
    TSpriteStates* last = ElementAt(m_HoverIndex);
    // Only looks below 3 go back to idle, and the effect mark is cleared in the same branch.
    if (last && last != p && last->currentState < 3)
    {
        SetElementState(last, kIdle);
        m_EffectOn[static_cast<size_t>(m_HoverIndex)] = 0;
    }
    m_HoverIndex = input.underIndex;
}

void CSwapSprites_3::Press(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!p || !input.click)
        return;
    // Read before Trade, which sets this flag on the pressed piece.
    const bool member = p->accept_good_state;
    if (!member)
        PlayNamedSound(p->press_sound);
    if (p->mutex == kPiece && !member)
        Trade(input.underIndex);
    if (p->id == kBack)
        Shift(-1);
    else if (p->id == kForward)
        Shift(1);
    // Tested after any press on an element, even one that moved nothing. The next open step raises
    // the solved flag.
    m_Phase = ArePiecesPlaced() ? kWon : kPicking;
}

void CSwapSprites_3::Step(const TMiniInput& input, float dt)
{
    if (!input.open)
        return;
    Hover(input, dt);
    if (m_Phase == kWon && HasPlayableLoad())
        m_Solved = true;
    else if (m_Phase == kPicking)
        Press(input);
}

void CSwapSprites_3::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    const TOwnedEmitter* emitter = EmitterOf(index);
    if (e && e->visible && emitter && EffectShown(index) && emitter->IsActive())
        emitter->Draw(m_Alpha);
    DrawChosenLook(index);
}

void CSwapSprites_3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("chain")
        .Kind("chain")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Ints("chain", m_Chain)
        .Rows("e", [](const TSpriteStates& e) { return e.mutex != 0 || e.id == kBack || e.id == kForward; },
              {Index(), Click(), Id(), Mutex(), Of([](int, const TSpriteStates& e) {
                   return std::string(e.accept_good_state ? "1" : "0");
               }),
               Place(), NeedPlace()});
}

DEFINE_GAME_CREATOR(CSwapSprites_3)
