/*
 * Plays a path puzzle on a graph whose nodes and links are all elements. Step drives the states:
 * kNoPath waits for a start, kPathRuns extends the path over links to unvisited neighbours,
 * kRevealing shows a finished node's listed elements one by one, and kWon sets the solved flag.
 * Three marks carry the progress: paint for a visited node, brush for the start of the running
 * path, and visible for a walked link. RefreshSteppable derives the possible next nodes from
 * m_Current and m_Start, so both must be set before it is called.
 */
#include "games/mini/paths/CMaze_2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr int kMaze2Normal = 1;
constexpr int kMaze2Steppable = 2;
constexpr int kMaze2Visited = 3;

// Clicks count as the button goes down; the game finds the element under the pointer itself
// (the conveyor's search: any numbered element, shown or not, its turn undone) and sets its own
// looks and cursor; the hint waits out the delay but not a dialog.
constexpr TMiniGameRow kMaze2Row = {
    .name = "CMaze_2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame},
    .hint = EHintStep::UnlessDelayed,
    .kept = EKeptContainer::IntsAndPoints,
};

bool IsMazeNode(const TSpriteStates& e)
{
    return e.mutex == CMaze_2::kEnd || e.mutex == CMaze_2::kAutoStart || e.mutex == CMaze_2::kPlain ||
           e.mutex == CMaze_2::kGate;
}

bool KeepsShownState(const TSpriteStates& e)
{
    return e.mutex == CMaze_2::kLink || e.mutex == CMaze_2::kKeptShown;
}

// A link's other end from the node's id; INT_MIN when the link does not touch it or names no
// whole id.
int LinkOtherEnd(const TSpriteStates& link, int id)
{
    const float self = static_cast<float>(id);
    float other;
    if (self == link.need_position.x)
        other = link.need_position.y;
    else if (self == link.need_position.y)
        other = link.need_position.x;
    else
        return INT_MIN;
    // Tested before the cast, because converting a float outside the int range is undefined.
    // INT_MAX rounds up to 2147483648 as a float, so equality has to be refused too.
    if (!std::isfinite(other) || other <= static_cast<float>(INT_MIN) || other >= static_cast<float>(INT_MAX))
        return INT_MIN;
    return static_cast<int>(other);
}
} // namespace

CMaze_2::CMaze_2() : CTemplateMiniGame(kMaze2Row) {}

int CMaze_2::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point);
}

bool CMaze_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kEnd, kAutoStart, "start nodes (mutex 100 or 130)");
    check.RequireRole(kLink, kLink, "links (mutex 300)");
    std::vector<TSpriteStates>& elements = Elements();
    // Runs parallel to the element list and is read by element index, so it has to be rebuilt with
    // each load.
    m_Requirements.assign(elements.size(), {});
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (e.first_state == 1)
            e.visible = false;
        // The icon_spt text replaces the list in vector_int, hence the clear. It holds element ids
        // separated by bars, "12|15" giving 12 and 15, which are shown when a path ends on this
        // node.
        if (!e.icon_spt.empty())
        {
            e.vector_int.clear();
            SplitStringToInts(e.icon_spt, "|", e.vector_int);
        }
        // The drop_spt ids name the elements that must have been visited: for a gate entered from
        // this node, and for the reveal when a path ends here.
        if (!e.drop_spt.empty())
            SplitStringToInts(e.drop_spt, "|", m_Requirements[i]);
    }
    m_State = kNoPath;
    m_LastUnder = m_Current = m_Start = -1;
    m_Steppable.clear();
    return loaded;
}

void CMaze_2::ResetPlay()
{
    RestoreStartLayout();
    m_Current = m_Start = -1;
    m_Steppable.clear();
    m_State = kNoPath;
}

// A path ends on another end node with the same need_state as its start: from a start with 2, an
// end with 3 is refused. Without a running path there is no start and the answer is false.
bool CMaze_2::IsEndOfPath(const TSpriteStates& e) const
{
    const TSpriteStates* start = ElementAt(m_Start);
    return e.mutex == kEnd && start && &e != start && e.need_state == start->need_state;
}

// The list read is that of the node the path stands on, not the gate's own. The gate itself may
// appear in it and is excused, since its paint is still 0 before the step; an id that matches no
// element keeps the gate shut.
bool CMaze_2::RequirementsMet(int gate) const
{
    const TSpriteStates* g = ElementAt(gate);
    if (!g || g->mutex != kGate)
        return false;
    // The current node's list, read as far as it goes.
    if (m_Current < 0 || static_cast<size_t>(m_Current) >= m_Requirements.size())
        return true;
    for (int id : m_Requirements[static_cast<size_t>(m_Current)])
    {
        const TSpriteStates* e = const_cast<CMaze_2*>(this)->GetElementById(id);
        if (!e || (e != g && e->paint == 0))
            return false;
    }
    return true;
}

// Judges by role only. Whether the node was already visited is for the caller to test through
// paint.
bool CMaze_2::CanStepOnto(int index) const
{
    const TSpriteStates* e = ElementAt(index);
    return e && (e->mutex == kPlain || IsEndOfPath(*e) || (e->mutex == kGate && RequirementsMet(index)));
}

// Puts the old candidates back to the normal look before building the new list, so no lit node is
// left behind. A node of -1 only clears.
void CMaze_2::RefreshSteppable(int node)
{
    for (int i : m_Steppable)
        if (TSpriteStates* e = ElementAt(i); e && e->statesSprites.size() >= 2)
            SetElementState(e, kMaze2Normal);
    m_Steppable.clear();
    const TSpriteStates* n = ElementAt(node);
    if (!n)
        return;
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = elements.size(); i-- > 0;)
    {
        if (elements[i].mutex != kLink)
            continue;
        const int other = LinkOtherEnd(elements[i], n->id);
        // An end of -1 counts as no node.
        if (other == INT_MIN || other == -1)
            continue;
        TSpriteStates* e = GetElementById(other);
        const int index = IndexOf(e);
        if (!e || e->paint != 0 || !CanStepOnto(index))
            continue;
        // A node with fewer than three looks is still listed and can be stepped onto; it just is
        // not lit.
        if (e->statesSprites.size() >= 3)
            SetElementState(e, kMaze2Steppable);
        m_Steppable.push_back(index);
    }
}

bool CMaze_2::IsSteppable(int index) const
{
    return index != m_Current && std::find(m_Steppable.begin(), m_Steppable.end(), index) != m_Steppable.end();
}

// Finds the first link joining the two nodes, in either order of its ends, and makes it visible.
// The caller moves m_Current, so this must run while m_Current is still the node being left.
bool CMaze_2::WalkLink(int target)
{
    const TSpriteStates* current = ElementAt(m_Current);
    const TSpriteStates* to = ElementAt(target);
    if (!current || !to)
        return false;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kLink && LinkOtherEnd(e, current->id) == to->id && LinkOtherEnd(e, to->id) == current->id)
        {
            e.visible = true;
            return true;
        }
    return false;
}

// Counts end nodes only, whether a path started or finished there. With no end node in the list
// the answer is true.
bool CMaze_2::AllStartsUsed() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    return std::none_of(elements.begin(), elements.end(), [](const TSpriteStates& e) { return e.mutex == kEnd && e.paint == 0; });
}

// Unlike RequirementsMet, this makes no exception for the node itself, so Step marks it visited
// before asking. An empty list counts as complete.
bool CMaze_2::IsPathComplete(int node) const
{
    if (node < 0 || static_cast<size_t>(node) >= m_Requirements.size())
        return true;
    for (int id : m_Requirements[static_cast<size_t>(node)])
    {
        const TSpriteStates* e = const_cast<CMaze_2*>(this)->GetElementById(id);
        if (!e || e->paint == 0)
            return false;
    }
    return true;
}

// Does at once what the timed reveal would still do one by one. KeepState has no entry for the
// reveal, so a save must not fall in the middle of it.
void CMaze_2::FinishReveal()
{
    if (TSpriteStates* current = ElementAt(m_Current))
    {
        for (int id : current->vector_int)
            if (TSpriteStates* e = GetElementById(id))
                e->visible = true;
        current->vector_int.clear();
    }
    m_Current = -1;
    m_State = AllStartsUsed() ? kWon : kNoPath;
}

void CMaze_2::Step(const TMiniInput& input, float dt)
{
    const bool click = input.click;
    const int h = input.underIndex;
    TSpriteStates* under = input.under;
    bool clickable = false;
    // A click is judged against the list built in the update before, the one whose lit nodes the
    // player was shown.
    if (under && m_State == kNoPath)
        clickable = under->mutex == kEnd && under->paint == 0;
    else if (under && m_State == kPathRuns)
        clickable = under->paint == 0 && IsSteppable(h) && CanStepOnto(h);

    // Comes before the hover look below, because it sets the candidates to the steppable look
    // again and would wipe the hover out.
    RefreshSteppable(m_Current);
    if (clickable)
    {
        SetElementCursor(under);
        // Looks from 3 up are left alone, so hovering does not erase the visited look.
        if (under->currentState < 3)
            SetElementState(under, kMaze2Normal);
    }
    if (m_State == kNoPath)
    {
        TSpriteStates* last = ElementAt(m_LastUnder);
        // With no path running, an element gets look 1 while it can be clicked under the pointer
        // and look 2 once the pointer leaves it.
        if (last && m_LastUnder != h && last->currentState < 3)
            SetElementState(last, kMaze2Steppable);
        m_LastUnder = h;
    }

    if (input.finishing && m_State == kRevealing)
    {
        FinishReveal();
        return;
    }
    switch (m_State)
    {
    case kNoPath:
    {
        int chosen = h;
        bool clicked = click;
        const std::vector<TSpriteStates>& elements = Elements();
        // The first auto start takes the place of the element under the pointer and counts as
        // clicked, so its path begins without the player.
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].mutex == kAutoStart)
            {
                chosen = static_cast<int>(i);
                clicked = true;
                break;
            }
        TSpriteStates* c = ElementAt(chosen);
        // The paint test keeps a used start from opening a second path.
        if (!c || !clicked || (c->mutex != kEnd && c->mutex != kAutoStart) || c->paint != 0 || m_Current >= 0)
            break;
        m_Current = m_Start = chosen;
        // paint marks the node as visited for good, while brush marks it as the start of this path
        // and is how KeepState finds m_Start again after a restore.
        c->paint = 1;
        SetElementState(c, kMaze2Steppable);
        if (m_Words.type_no_demo)
            SetElementState(c, kMaze2Visited);
        c->brush = 1;
        RefreshSteppable(m_Current);
        PlayNamedSound(c->press_sound);
        m_State = kPathRuns;
        break;
    }
    case kPathRuns:
    {
        // WalkLink stays last in the condition because it shows the link; tested earlier, it could
        // reveal one without a valid click.
        if (!clickable || !click || !WalkLink(h))
            break;
        // Without type_no_demo the node being left goes back to the normal look; with it, visited
        // nodes keep the visited look as a trail.
        if (!m_Words.type_no_demo)
            SetElementState(ElementAt(m_Current), kMaze2Normal);
        m_Current = h;
        TSpriteStates& current = *under;
        current.paint = 1;
        RefreshSteppable(m_Current);
        if (m_Words.type_no_demo)
            SetElementState(&current, kMaze2Visited);
        // Taken now, because reaching an end or a gate empties the list below.
        const bool moves = !m_Steppable.empty();
        PlayNamedSound(current.press_sound);
        if (current.mutex == kEnd || current.mutex == kGate)
        {
            RefreshSteppable(-1);
            if (TSpriteStates* start = ElementAt(m_Start))
                start->brush = 0;
            m_Start = -1;
            // m_Current stays set for the reveal, which takes its ids from that node's vector_int.
            // With nothing to reveal, or a listed element unvisited, the path closes at once.
            if (!current.vector_int.empty() && IsPathComplete(m_Current))
            {
                PlayNamedSoundUnlessPlaying(m_Words.sound_win);
                m_State = kRevealing;
                m_RevealTimer = kRevealEvery;
            }
            else
            {
                m_Current = -1;
                m_State = AllStartsUsed() ? kWon : kNoPath;
            }
        }
        // Only a path still running can be stuck here, since an end or a gate has already changed
        // the state. A non-empty mask_boiler turns this on: a step with no onward node plays the
        // losing sound and resets.
        if (m_State == kPathRuns && !m_Words.mask_boiler.empty() && !moves)
        {
            PlayNamedSoundUnlessPlaying(m_Words.sound_lose);
            Reset();
        }
        break;
    }
    // Shows one id per interval and removes it from the front of the list. With ids 12 and 15, the
    // first appears after one kRevealEvery, the second after two, and the state changes after a
    // third finds the list empty.
    case kRevealing:
    {
        m_RevealTimer -= dt;
        if (m_RevealTimer > 0.0f)
            break;
        TSpriteStates* current = ElementAt(m_Current);
        if (!current || current->vector_int.empty())
        {
            m_Current = -1;
            m_State = AllStartsUsed() ? kWon : kNoPath;
            break;
        }
        m_RevealTimer = kRevealEvery;
        const int id = current->vector_int.front();
        current->vector_int.erase(current->vector_int.begin());
        if (TSpriteStates* e = GetElementById(id))
            e->visible = true;
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CMaze_2::KeepState(TStateKeeper& keep)
{
    int savedCurrent = -1;
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // The first value has two meanings by role: visible for links and kept-shown elements,
        // brush for the others. Reading must choose by the same test as writing.
        int first = KeepsShownState(e) ? (e.visible ? 1 : 0) : e.brush;
        const bool read = item.Int(first, INT_MIN, INT_MAX, KeepsShownState(e) ? "visible" : "brush");
        if (keep.Reading() && read)
        {
            if (KeepsShownState(e))
                e.visible = first == 1;
            else
                e.brush = first;
        }
        item.Int(e.paint, INT_MIN, INT_MAX, "paint");
        float isCurrent = index == m_Current ? 1.0f : 0.0f;
        item.Float(isCurrent, "current");
        if (!keep.Reading())
            return;
        // Looks are not saved, so the visited look is put back from paint.
        if (m_Words.type_no_demo && e.paint == 1)
            SetElementState(&e, kMaze2Visited);
        if (isCurrent == 1.0f)
            savedCurrent = index;
    });
    if (!keep.Reading())
        return;
    // m_Start is recovered from brush before RefreshSteppable runs, because without a start the
    // path's end node would not count as a step.
    m_Start = -1;
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if ((elements[i].mutex == kEnd || elements[i].mutex == kAutoStart) && elements[i].brush == 1)
            m_Start = static_cast<int>(i);
    m_State = kNoPath;
    m_Current = -1;
    RefreshSteppable(-1);
    // A saved index is taken as current only if that element is a node; otherwise the restore goes
    // on as if no path were running.
    if (savedCurrent >= 0 && !IsMazeNode(Elements()[static_cast<size_t>(savedCurrent)]))
    {
        keep.Log("the saved current node, element id %d, is no node; no path runs", Elements()[static_cast<size_t>(savedCurrent)].id);
        savedCurrent = -1;
    }
    if (savedCurrent >= 0)
    {
        m_Current = savedCurrent;
        RefreshSteppable(m_Current);
        m_State = kPathRuns;
    }
    // Every start visited and no path running: the maze was won, or its last reveal ran.
    else if (AllStartsUsed())
    {
        m_State = kWon;
        m_Solved = true;
    }
}

void CMaze_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto isLink = [](const TSpriteStates& e) { return e.mutex == kLink; };
    // Element indices are checked against m_Requirements, so one beyond it reports an empty list.
    const auto needs = [this](int i, const TSpriteStates&) {
        return ReportJoin(static_cast<size_t>(i) < m_Requirements.size() ? m_Requirements[static_cast<size_t>(i)]
                                                                          : std::vector<int>());
    };
    const auto ends = [](int, const TSpriteStates& e) {
        return ReportNumber(e.need_position.x) + "," + ReportNumber(e.need_position.y);
    };
    sheet.Answer("nodes")
        .Open()
        .Int("state", m_State)
        .Int("current", m_Current)
        .Int("start", m_Start)
        .Rows("n", IsMazeNode,
              {Index(), Id(), Mutex(), Field(&TSpriteStates::paint), Field(&TSpriteStates::need_state), Click()})
        .Rows("need", IsMazeNode, {Of(needs)}, nullptr)
        .Rows("l", isLink, {Of(ends), Shown()}, "links");
}

DEFINE_GAME_CREATOR(CMaze_2)
