/*
 * Plays a tower of Hanoi whose state is m_Towers, a map from each peg's mutex to the element
 * indices of its discs. BuildTowers fills it at the start, TakeDrop moves a disc between stacks
 * and TakeSavedTowers rebuilds it from a save; all three place discs through StackDisc, so
 * positions follow the stacks. A carried disc stays listed in its home stack until a drop is
 * taken. PickByGame offers top discs or pegs depending on m_State, which FindDropTarget relies on,
 * and CheckTowers judges the result and sets the peg looks.
 */
#include "games/mini/carry/CHanoiTower.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <set>

namespace
{
constexpr int kHanoiIdle = 1;
constexpr int kHanoiHeld = 3;
// Shares the number 3 with kHanoiHeld without conflict, since one is set on pegs and the other on
// discs.
constexpr int kHanoiDropTarget = 3;
constexpr int kHanoiStackRight = 4;

// Discs and pegs take the button's release; every element is drawn unturned, hidden or not;
// the hint button is set on every frame.
constexpr TMiniGameRow kHanoiRow = {
    .name = "CHanoiTower",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightByGame,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Ints,
};
} // namespace

CHanoiTower::CHanoiTower() : CTemplateMiniGame(kHanoiRow) {}

bool CHanoiTower::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // Mutex 500 lies in neither range, so an element carrying it is neither disc nor peg.
    check.RequireRole(1, 499, "disc");
    check.RequireRole(501, INT_MAX, "peg", 2);
    m_State = kChoosing;
    m_Carry.Clear();
    m_DropTarget = m_HomePeg = -1;
    BuildTowers();
    return loaded;
}

void CHanoiTower::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    // StackDisc takes its sizes from the current sprite, so the looks are settled before the
    // towers are rebuilt.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kHanoiIdle);
    m_State = kChoosing;
    m_Carry.Clear();
    m_DropTarget = m_HomePeg = -1;
    BuildTowers();
}

// Places a disc from the peg and the disc below it, so a stack has to be built bottom up. With a
// peg at x 300 and min_height 500, an 80 by 20 disc goes to (260, 480), and a 60 by 20 disc on top
// of it to (270, 460). A missing sprite counts as size 0.
void CHanoiTower::StackDisc(int pegMutex, std::vector<int>& stack, int disc)
{
    TSpriteStates& d = *ElementAt(disc);
    const TSpriteStates* peg = FindElementByMutex(pegMutex);
    CSprite* sprite = GetCurrentSprite(&d);
    const float width = sprite ? sprite->GetRegionWidth() : 0.0f;
    const float height = sprite ? sprite->GetRegionHeight() : 0.0f;
    // Read before the push below; afterwards the back of the stack would be the disc itself.
    const float base = stack.empty() ? (peg ? peg->min_height : 0.0f) : ElementAt(stack.back())->position.y;
    d.position = engVector((peg ? peg->position.x : 0.0f) - width / 2.0f, base - height);
    stack.push_back(disc);
}

void CHanoiTower::BuildTowers()
{
    m_Towers.clear();
    // Shared by all pegs, so a disc ends up in one stack only, and just once.
    std::set<int> stacked;
    for (const TSpriteStates& peg : Elements())
    {
        if (!IsPeg(peg))
            continue;
        std::vector<int> stack;
        for (const int mutex : peg.vector_int)
        {
            // A mutex that names no element, something other than a disc, or a disc without
            // sprites is passed over, and the rest of the list still stacks.
            const int disc = IndexOf(FindElementByMutex(mutex));
            if (disc < 0 || !IsDisc(*ElementAt(disc)) || ElementAt(disc)->statesSprites.empty())
                continue;
            if (!stacked.insert(disc).second)
            {
                GameLog("disc %d stands on peg %d's vector_int and an earlier peg's; it stays on the earlier", mutex, peg.mutex);
                continue;
            }
            StackDisc(peg.mutex, stack, disc);
        }
        // Stored even when empty: FindDropTarget refuses a peg that has no entry in the map.
        m_Towers[peg.mutex] = stack;
    }
}

int CHanoiTower::PickByGame(const engVector& point)
{
    for (const auto& [mutex, stack] : m_Towers)
    {
        TSpriteStates* candidate = nullptr;
        // While choosing, a peg offers just its top disc, so buried discs cannot be picked and an
        // empty peg offers nothing. While holding, the peg's own hit area counts, not the discs on
        // it.
        if (m_State == kChoosing)
            candidate = stack.empty() || !IsDisc(*ElementAt(stack.back())) ? nullptr : ElementAt(stack.back());
        else
            candidate = FindElementByMutex(mutex);
        if (candidate && HitTestElement(point, candidate))
            return IndexOf(candidate);
    }
    return -1;
}

int CHanoiTower::FindDropTarget(int disc, const engVector& point)
{
    const TSpriteStates* held = ElementAt(disc);
    if (!held || !IsDisc(*held))
        return -1;
    // Step calls this while holding, so the pick returns a peg and not a disc.
    const int peg = PickByGame(point);
    // The home peg is no target, so a click over it does not restack the disc.
    if (peg < 0 || ElementAt(peg)->mutex == m_HomePeg)
        return -1;
    const auto tower = m_Towers.find(ElementAt(peg)->mutex);
    if (tower == m_Towers.end())
        return -1;
    if (tower->second.empty())
        return peg;
    TSpriteStates* top = ElementAt(tower->second.back());
    CSprite* topSprite = GetCurrentSprite(top);
    CSprite* heldSprite = GetCurrentSprite(const_cast<TSpriteStates*>(held));
    const float topWidth = topSprite ? topSprite->GetRegionWidth() : 0.0f;
    const float heldWidth = heldSprite ? heldSprite->GetRegionWidth() : 0.0f;
    // Width and rank must both allow the drop. A top disc of width 120 and paint 3 takes a held
    // one of width 90 and paint 2; with paint 1 on top it is refused. Equal values pass, and a
    // paint of 0 on either disc refuses.
    if (topWidth >= heldWidth && held->paint > 0 && top->paint > 0 && top->paint >= held->paint)
        return peg;
    return -1;
}

bool CHanoiTower::CheckTowers()
{
    bool right = true;
    std::vector<int> remembered;
    for (const auto& [mutex, stack] : m_Towers)
    {
        bool own = true;
        // Searches from the top and stops at the first disc that belongs elsewhere, noting the peg
        // that disc needs. An empty stack has no wrong disc and counts as right.
        for (auto disc = stack.rbegin(); disc != stack.rend(); ++disc)
            if (ElementAt(*disc)->need_state != mutex)
            {
                right = own = false;
                remembered.push_back(ElementAt(*disc)->need_state);
                break;
            }
        SetElementState(FindElementByMutex(mutex), own ? kHanoiStackRight : kHanoiIdle);
    }
    // A second pass, because the loop above may light a peg after the disc it lacks was noted. If
    // a disc needing 503 stands on 501 and 503 is empty, 503 first gets look 4 and is set back to
    // idle here.
    for (const int mutex : remembered)
        SetElementState(FindElementByMutex(mutex), kHanoiIdle);
    return right;
}

void CHanoiTower::SendBack()
{
    // No stack needs mending, because the held disc was not taken out of its home stack.
    SetElementState(ElementAt(m_Carry.PutBack(Elements())), kHanoiIdle);
    SetElementState(ElementAt(m_DropTarget), kHanoiIdle);
    m_State = kChoosing;
    m_DropTarget = -1;
}

bool CHanoiTower::TakeDrop(int disc)
{
    const TSpriteStates* target = ElementAt(m_DropTarget);
    // Without a target the lookup yields end(), and false refuses the drop with both stacks
    // unchanged.
    const auto tower = target ? m_Towers.find(target->mutex) : m_Towers.end();
    if (tower == m_Towers.end())
        return false;
    StackDisc(target->mutex, tower->second, disc);
    // The disc is now listed twice, and its old entry goes. FindDropTarget refuses the home peg,
    // so the entry removed is not the one just added.
    if (const auto home = m_Towers.find(m_HomePeg); home != m_Towers.end())
        if (const auto at = std::find(home->second.begin(), home->second.end(), disc); at != home->second.end())
            home->second.erase(at);
    return true;
}

void CHanoiTower::Step(const TMiniInput& input, float)
{
    // A save's finish: the carry ends where it began.
    if (input.finishing)
    {
        SendBack();
        return;
    }
    if (m_State == kChoosing)
    {
        TSpriteStates* disc = input.under;
        // Pick stands last in the test, so a carry starts only on a click on a disc, and the state
        // changes only if the pick succeeds.
        if (disc && IsDisc(*disc) && input.click && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            m_State = kHolding;
            SetElementState(disc, kHanoiHeld);
            PlayNamedSound(disc->press_sound);
            // Cleared first so that a disc found in no stack does not keep the peg of an earlier
            // carry.
            m_HomePeg = -1;
            for (const auto& [mutex, stack] : m_Towers)
                if (std::find(stack.begin(), stack.end(), input.underIndex) != stack.end())
                {
                    m_HomePeg = mutex;
                    break;
                }
        }
        return;
    }
    TSpriteStates* held = ElementAt(m_Carry.Carried());
    if (!held)
    {
        m_State = kChoosing;
        return;
    }
    // The target depends on where the pointer is, so it is looked up anew only after a move. A
    // click forces the lookup too, so TakeDrop works with the target under this very click.
    if (input.mouse.x != m_LastPointer.x || input.mouse.y != m_LastPointer.y || input.click)
    {
        m_Carry.Follow(Elements(), input.mouse);
        // The old target goes idle before the new one is lit; in the other order a pointer resting
        // on the same peg would leave it unlit.
        SetElementState(ElementAt(m_DropTarget), kHanoiIdle);
        m_DropTarget = FindDropTarget(m_Carry.Carried(), input.mouse);
        SetElementState(ElementAt(m_DropTarget), kHanoiDropTarget);
    }
    if (input.click)
    {
        // TakeDrop reads m_DropTarget, so the target is cleared only after this call.
        m_Carry.Drop(Elements(), input.mouse, [this](int disc) { return TakeDrop(disc); });
        SetElementState(held, kHanoiIdle);
        PlayNamedSound(held->user_sound1);
        SetElementState(ElementAt(m_DropTarget), kHanoiIdle);
        m_State = kChoosing;
        m_DropTarget = -1;
        // Runs after a refused drop as well. It comes after the target's look is reset, so the peg
        // looks it sets are the ones that stay.
        m_Solved = CheckTowers();
    }
    m_LastPointer = input.mouse;
}

// Reads groups of peg, count and discs. For example 501, 2, 3, 1, 502, 0, 503, 1, 2 puts disc 1 on
// disc 3 on peg 501, leaves 502 empty and puts disc 2 on 503.
bool CHanoiTower::TakeSavedTowers(const std::vector<int>& values)
{
    std::set<int> loaded;
    for (const auto& [mutex, stack] : m_Towers)
        loaded.insert(stack.begin(), stack.end());
    std::map<int, std::vector<int>> groups;
    std::set<int> stacked;
    for (size_t i = 0; i < values.size();)
    {
        if (values.size() - i < 2)
            return false;
        const int peg = values[i];
        const int count = values[i + 1];
        i += 2;
        // The negative test comes first, since a negative count cast to size_t would turn into a
        // huge number.
        if (count < 0 || static_cast<size_t>(count) > values.size() - i)
            return false;
        const TSpriteStates* pegElement = FindElementByMutex(peg);
        // A group of an unknown or repeated peg is still read through, so the next group starts at
        // the right value, but its discs are not taken.
        const bool taken = pegElement && IsPeg(*pegElement) && !groups.count(peg);
        std::vector<int> discs;
        for (int k = 0; k < count; ++k, ++i)
        {
            const int disc = IndexOf(FindElementByMutex(values[i]));
            if (!taken || disc < 0 || !IsDisc(*ElementAt(disc)) || ElementAt(disc)->statesSprites.empty())
                continue;
            if (!stacked.insert(disc).second)
                return false;
            discs.push_back(disc);
        }
        if (taken)
            groups[peg] = discs;
    }
    // The save must hold exactly the discs now in the towers. A disc lost in a skipped group is
    // noticed here, before anything has been changed.
    if (stacked != loaded)
        return false;
    // All stacks are emptied, so a peg the save does not mention ends up empty.
    for (auto& [mutex, stack] : m_Towers)
        stack.clear();
    for (const auto& [peg, discs] : groups)
    {
        std::vector<int>& stack = m_Towers[peg];
        for (const int disc : discs)
            StackDisc(peg, stack, disc);
    }
    return true;
}

void CHanoiTower::KeepState(TStateKeeper& keep)
{
    std::vector<int> values;
    if (!keep.Reading())
        for (const auto& [mutex, stack] : m_Towers)
        {
            values.push_back(mutex);
            values.push_back(static_cast<int>(stack.size()));
            for (const int disc : stack)
                values.push_back(ElementAt(disc)->mutex);
        }
    bool sound = true;
    keep.List<int>(values, [&](int& value, TKeptItem& item) {
        // The read stands left of the && so that it still runs for the remaining values after one
        // has failed.
        sound = item.Int(value, INT_MIN, INT_MAX, "tower value") && sound;
        return true;
    });
    if (!keep.Reading())
        return;
    if (!sound || !TakeSavedTowers(values))
    {
        keep.Log("the saved towers do not hold the game's discs once each in whole groups; the towers stay as loaded");
        keep.Refuse();
        // Refreshes the peg looks only; the result is dropped, so a refused save does not alter
        // the solved flag.
        CheckTowers();
        return;
    }
    m_Solved = CheckTowers();
}

void CHanoiTower::DrawExtras()
{
    TElementLook look;
    if (m_Carry.IsCarrying() && ChosenLook(m_Carry.Carried(), look) && look.sprite)
        DrawSpriteTinted(look.sprite, look.place.x, look.place.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
}

std::string CHanoiTower::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    const auto clickPoint = [this](const TSpriteStates& e) { return ReportOpaqueClickPoint(*this, e); };
    std::string out;
    int pegs = 0;
    for (const auto& [mutex, stack] : m_Towers)
    {
        TSpriteStates* peg = FindElementByMutex(mutex);
        std::vector<int> discs;
        for (const int disc : stack)
            discs.push_back(ElementAt(disc)->mutex);
        out += " p" + std::to_string(pegs++) + "=" + std::to_string(mutex) + "," + (peg ? clickPoint(*peg) : "-1,-1") + "," +
               ReportJoin(discs);
    }
    int discs = 0;
    for (TSpriteStates& e : Elements())
        if (IsDisc(e))
        {
            CSprite* sprite = GetCurrentSprite(&e);
            out += " d" + std::to_string(discs++) + "=" + std::to_string(e.mutex) + "," + clickPoint(e) + "," +
                   std::to_string(e.paint) + "," + ReportNumber(sprite ? sprite->GetRegionWidth() : 0.0f) + "," +
                   std::to_string(e.need_state);
        }
    const bool ready = IsStartDelayOver();
    // The counts are known only after both loops, yet they stand ahead of the rows, so the rows
    // are gathered in out first.
    return "state=" + std::to_string(m_State) + " ready=" + (ready ? "1" : "0") + " held=" +
           std::to_string(m_Carry.IsCarrying() ? ElementAt(m_Carry.Carried())->mutex : 0) + " pegs=" + std::to_string(pegs) +
           " discs=" + std::to_string(discs) + out;
}

DEFINE_GAME_CREATOR(CHanoiTower)
