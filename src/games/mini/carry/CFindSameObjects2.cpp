/*
 * Runs a matching game in which a click on an object opens its panel and clicks on items of a
 * paged bar fill that panel's slots. Step drives the phases from choosing to an open panel, a
 * playing movie and the end; ClickPanelItem fills a slot, and CompletePanel closes the panel at
 * once or after its movie. Elements are linked by id, so a click is resolved by following sequence
 * and parent from item to slot to panel. Picking and drawing both ask IsOnPage, which keeps items
 * off the current page out of sight and out of reach.
 */
#include "games/mini/carry/CFindSameObjects2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
constexpr int kDone = 3;

// Clicks are the button's press, found by the game's own search; hover by look with the cursor
// over it; input waits 700 ms after the load, and the hint button is set on frozen frames but
// not while the wait holds.
constexpr TMiniGameRow kFindSameObjects2Row = {
    .name = "CFindSameObjects2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = false,
    .drawTurned = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CFindSameObjects2::CFindSameObjects2() : CTemplateMiniGame(kFindSameObjects2Row) {}

bool CFindSameObjects2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kObjectRole, kObjectRole, "object");
    check.RequireRole(kPanelRole, kPanelRole, "panel");
    m_Phase = kChoosing;
    m_FinishedPanel = -1;
    m_Movie.Reset();
    // Each element starts as shown, so a description without page values leaves the whole bar
    // visible: ShowPage then returns before it clears a flag.
    m_OnPage.assign(Elements().size(), 1);
    for (const TSpriteStates& e : Elements())
    {
        // A sequence of 0 is allowed and means the object has no panel; Step ignores clicks on
        // such an object.
        if (e.mutex == kObjectRole && e.sequence != 0)
            check.RequireId(e.sequence, "sequence");
        else if (e.mutex == kSlotRole)
            check.RequireId(e.parent, "parent");
    }
    // Whitespace is stripped before splitting, so "3 | 1 | 2" and "3|1|2" give the same pages. The
    // lambda takes an unsigned char because isspace is undefined for negative values.
    std::string pages = m_Words.steam_def_anim;
    pages.erase(std::remove_if(pages.begin(), pages.end(), [](unsigned char c) { return std::isspace(c) != 0; }), pages.end());
    m_Pages.clear();
    if (!pages.empty())
        SplitStringToInts(pages, "|", m_Pages);
    if (!m_Pages.empty())
    {
        m_Page = 0;
        ShowPage(0);
    }
    return loaded;
}

void CFindSameObjects2::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Effect.Free();
    m_Phase = kChoosing;
}

void CFindSameObjects2::ShowPage(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_Pages.size())
        return;
    m_Page = index;
    // Resizing keeps the flags already set and gives added entries 1, so the loop below stays
    // within the vector.
    m_OnPage.resize(Elements().size(), 1);
    // The index selects a page value, which is matched against paint: with pages 3, 1, 2, index 1
    // shows the items whose paint is 1 and clears the rest.
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].mutex == kItemRole)
            m_OnPage[i] = Elements()[i].paint == m_Pages[static_cast<size_t>(index)] ? 1 : 0;
}

bool CFindSameObjects2::IsOnPage(int index) const
{
    // An index outside the flags counts as shown, so an unknown element is not hidden by paging.
    return index < 0 || static_cast<size_t>(index) >= m_OnPage.size() || m_OnPage[static_cast<size_t>(index)] != 0;
}

bool CFindSameObjects2::AllObjectsDone() const
{
    // With no objects in the description this is true, which is why KeepState also asks for at
    // least one object.
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    return std::all_of(elements.begin(), elements.end(),
                       [](const TSpriteStates& e) { return e.mutex != kObjectRole || e.currentState == kDone; });
}

int CFindSameObjects2::PickByGame(const engVector& point)
{
    // The search runs from the end of the list, so where elements overlap the later one gets the
    // click.
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        TSpriteStates* e = ElementAt(i);
        // Slots are passed over, so a click on one can reach the panel beneath it. Items and page
        // buttons stay pickable in all phases; Step decides what a click on them does.
        if (e->mutex == 0 || !e->visible || !IsOnPage(i) || e->mutex == kSlotRole)
            continue;
        if (e->mutex == kObjectRole && (m_Phase != kChoosing || e->currentState == kDone))
            continue;
        if (HitTestElement(point, e))
            return i;
    }
    return -1;
}

bool CFindSameObjects2::IsMidMove()
{
    return m_Phase == kPanelOpen || m_Phase == kMoviePlaying;
}

void CFindSameObjects2::CompletePanel(int panel)
{
    // The panel index arrives by value, so clearing m_FinishedPanel does not change it even when
    // Step passes that very member.
    m_Movie.Reset();
    m_FinishedPanel = -1;
    TSpriteStates* p = ElementAt(panel);
    // Set before the null test, so an index without an element still leaves the movie phase.
    m_Phase = kChoosing;
    if (!p)
        return;
    p->visible = false;
    // The link runs both ways: the object's sequence names the panel, and here the panel's own
    // sequence names the object to mark done.
    if (TSpriteStates* object = GetElementById(p->sequence))
        SetElementState(object, kDone);
    // Tested only after the object's look is set, otherwise the last panel would not count.
    if (AllObjectsDone())
        m_Phase = kAllDone;
}

void CFindSameObjects2::ClickPanelItem(TSpriteStates& item)
{
    PlayNamedSound(item.press_sound);
    // Follows item to slot to panel. If either link is broken, the click plays the press sound and
    // changes nothing else.
    TSpriteStates* slot = GetElementById(item.sequence);
    TSpriteStates* panel = slot ? GetElementById(slot->parent) : nullptr;
    if (!slot || !panel)
        return;
    // Visibility tells whether this item's panel is the open one; if not, the item stays on the
    // bar and can be tried again.
    if (!panel->visible)
    {
        PlayNamedSound(m_Words.sound_lose);
        return;
    }
    PlayNamedSound(m_Words.sound_win);
    // PickByGame skips hidden elements, so a used item cannot be clicked a second time.
    item.visible = false;
    SetElementState(slot, kDone);
    if (m_Effect.Make(slot->particle_fx))
        m_Effect.StartAt(slot->particle_fx_delta);
    // The slot just filled must already carry the done look here. With three slots and two done
    // the search finds the third and the panel stays open; when none is left the panel is
    // complete.
    const bool unfilled = std::any_of(Elements().begin(), Elements().end(), [&](const TSpriteStates& e) {
        return e.mutex == kSlotRole && e.parent == panel->id && e.currentState != kDone;
    });
    if (unfilled)
        return;
    const int index = IndexOf(panel);
    // A panel whose movie cannot be taken completes at once instead of waiting in the movie phase.
    if (m_Movie.Take(panel->movie))
    {
        m_Movie.Start();
        m_Movie.Advance(0.0f);
        m_FinishedPanel = index;
        m_Phase = kMoviePlaying;
    }
    else
        CompletePanel(index);
}

void CFindSameObjects2::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds the open panel closed and the playing movie ended.
        if (m_Phase == kMoviePlaying)
            CompletePanel(m_FinishedPanel);
        // Only the open phase is changed back, so kAllDone, which CompletePanel may have just set,
        // survives the save.
        if (m_Phase == kPanelOpen)
            m_Phase = kChoosing;
        for (TSpriteStates& e : Elements())
            if (e.mutex == kPanelRole)
                e.visible = false;
        return;
    }
    m_Effect.Advance(dt);
    TSpriteStates* hit = input.under;
    const bool click = hit && input.click;
    // Pages turn before the phase switch, so the buttons work in every phase, also while a movie
    // plays.
    if (click && !m_Pages.empty())
    {
        const int pages = static_cast<int>(m_Pages.size());
        if (hit->mutex == kPreviousPage)
        {
            PlayNamedSound(hit->press_sound);
            // Wraps at both ends: with three pages, back from 0 gives 2 and on from 2 gives 0.
            m_Page = m_Page - 1 < 0 ? pages - 1 : m_Page - 1;
        }
        else if (hit->mutex == kNextPage)
        {
            PlayNamedSound(hit->press_sound);
            m_Page = m_Page + 1 >= pages ? 0 : m_Page + 1;
        }
        // Runs on other clicks too, where it writes the same flags again.
        ShowPage(m_Page);
    }
    switch (m_Phase)
    {
    case kChoosing:
        if (click && hit->mutex == kObjectRole && hit->sequence != 0)
        {
            // An object naming no panel opens nothing.
            TSpriteStates* panel = GetElementById(hit->sequence);
            if (!panel || panel->mutex != kPanelRole)
                break;
            PlayNamedSound(panel->press_sound);
            panel->visible = true;
            m_Phase = kPanelOpen;
        }
        break;
    case kPanelOpen:
        if (click && hit->mutex == kPanelRole)
        {
            PlayNamedSound(hit->press_sound);
            hit->visible = false;
            m_Phase = kChoosing;
        }
        else if (click && hit->mutex == kItemRole)
            ClickPanelItem(*hit);
        break;
    case kMoviePlaying:
        m_Movie.Advance(dt);
        // CompletePanel also chooses the next phase, kChoosing or kAllDone.
        if (m_Movie.Finished())
            CompletePanel(m_FinishedPanel);
        break;
    case kAllDone:
        // The flag is raised one step after the last panel completes, or on the first step after a
        // finished game is restored.
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CFindSameObjects2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // The flag passes through a local, so the element changes only when a saved value was
        // really read.
        bool visible = e.visible;
        if (item.Flag(visible) && keep.Reading())
            e.visible = visible;
        item.Look(index, "look");
    });
    // A restored game with every object done has no panel left to finish.
    if (keep.Reading() && AllObjectsDone() &&
        std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return e.mutex == kObjectRole; }))
        m_Phase = kAllDone;
}

void CFindSameObjects2::DrawElement(int index)
{
    // Slots take their panel's visibility as they are drawn, so the code that opens or closes a
    // panel need not touch them.
    TSpriteStates* slot = ElementAt(index);
    if (slot && slot->mutex == kSlotRole)
        if (const TSpriteStates* panel = GetElementById(slot->parent))
            slot->visible = panel->visible;
    if (IsOnPage(index))
        DrawChosenLook(index);
}

void CFindSameObjects2::DrawExtras()
{
    // The movie stands at its panel's "need_position", on the design screen.
    const TSpriteStates* panel = ElementAt(m_FinishedPanel);
    if (m_Phase == kMoviePlaying && panel && m_Movie.Holds() && !m_Movie.Finished())
        m_Movie.Draw(panel->need_position, std::trunc(m_Alpha));
    // Drawn after the movie, so the effect lies over it.
    if (m_Effect.IsActive())
        m_Effect.Draw(m_Alpha);
}

void CFindSameObjects2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // If several panels are visible, the last one in the list is reported.
    const auto open = [this] {
        long id = 0;
        for (const TSpriteStates& e : Elements())
            if (e.mutex == kPanelRole && e.visible)
                id = e.id;
        return id;
    };
    const auto panel = [this](int, const TSpriteStates& e) {
        const TSpriteStates* slot = GetElementById(e.sequence);
        const TSpriteStates* owner = slot ? GetElementById(slot->parent) : nullptr;
        return std::to_string(owner ? owner->id : 0);
    };
    const auto page = [this](int, const TSpriteStates& e) {
        // Reports the position in the page list, not the value: with pages 3, 1, 2, an item of
        // paint 2 gives 2, one of paint 3 gives 0 and one of paint 5 gives -1.
        const auto at = std::find(m_Pages.begin(), m_Pages.end(), e.paint);
        return std::to_string(at == m_Pages.end() ? -1 : static_cast<int>(at - m_Pages.begin()));
    };
    sheet.Pieces("panels", [this] { return m_Phase == kMoviePlaying || !IsStartDelayOver(); },
                 [](const TSpriteStates& e) {
                     return ((e.mutex == kObjectRole || e.mutex == kSlotRole) && e.currentState == kDone) ||
                            (e.mutex == kItemRole && !e.visible);
                 })
        .Int("phase", m_Phase)
        .Int("page", m_Page)
        .Int("pages", [this] { return static_cast<long>(m_Pages.size()); })
        .Int("open", open)
        .Rows("i", [](const TSpriteStates& e) { return e.mutex == kItemRole; }, {Index(), Of(panel), Of(page)}, "items");
}

DEFINE_GAME_CREATOR(CFindSameObjects2)
