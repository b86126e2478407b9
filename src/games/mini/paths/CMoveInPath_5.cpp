/*
 * Moves tokens between nodes along linked waypoints until each token stands on a node of its own
 * paint. Loading stores the routes between nodes once; Step then goes from kIdle to kChoosing,
 * kTravelling, in the turning mode kTurning, and back to kIdle or on to kWon, where the win effect
 * has to end before m_Won is set. Where a token stands is held twice: its brush names the node by
 * id, and m_Occupants gives the token's index by the node's index. The two must change together,
 * since CheckPlacement and the save read the brush while picking and free nodes read m_Occupants.
 */
#include "games/mini/paths/CMoveInPath_5.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <deque>
#include <set>

namespace
{
// The press, 700 ms after the load; under a dialog nothing runs, the hint button neither. A save
// runs a move to its end in steps of 0.01 s.
constexpr TMiniGameRow kMoveInPath5Row = {
    .name = "CMoveInPath_5",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByLook},
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
    .finishStep = 0.01f,
};

// Five degrees in radians, about 0.087; Turn takes an angle this close to its target as reached.
constexpr float kUprightTolerance = 5.0f * (kPi / 180.0f);
} // namespace

CMoveInPath_5::CMoveInPath_5() : CTemplateMiniGame(kMoveInPath5Row) {}

int CMoveInPath_5::OccupantOf(int node) const
{
    // Gives -1 both for an empty node and for an index out of range, so a caller that needs a real
    // node has to test that as well, as IsFree does.
    return node >= 0 && static_cast<size_t>(node) < m_Occupants.size() ? m_Occupants[static_cast<size_t>(node)] : -1;
}

bool CMoveInPath_5::IsFree(int index) const
{
    const TSpriteStates* e = ElementAt(index);
    return e && IsNode(*e) && OccupantOf(index) < 0;
}

bool CMoveInPath_5::IsPickable(const TSpriteStates& e)
{
    // An occupied node is left out of the picking, so the click goes to the token standing on it
    // instead of the node beneath.
    return !IsNode(e) || OccupantOf(IndexOf(&e)) < 0;
}

void CMoveInPath_5::CollectRoutes(int start)
{
    // Every simple route from the start through waypoints to another node, walked by length:
    // routes of one length come in the order of their links, as a depth-first walk stores them,
    // and a walk cut at its bound keeps the shortest.
    std::vector<TSpriteStates>& elements = Elements();
    // Paths hold element indices, while the links in vector_int are ids. A queue makes the walk go
    // by length: with node A linked to waypoint w and w to node B, it takes {A}, then {A, w}, and
    // stores {A, w, B}.
    std::deque<std::vector<int>> paths = {{start}};
    size_t visits = 0;
    size_t stored = 0;
    while (!paths.empty())
    {
        const std::vector<int> path = std::move(paths.front());
        paths.pop_front();
        // A link is followed only from the element that lists it, so two elements are joined both
        // ways only if each names the other.
        for (const int id : elements[static_cast<size_t>(path.back())].vector_int)
        {
            const int to = IndexOf(GetElementById(id));
            // Drops links to ids no element has, and elements already on the path; the second test
            // is what keeps a ring of waypoints from being walked forever.
            if (to < 0 || std::find(path.begin(), path.end(), to) != path.end())
                continue;
            if (++visits > kRouteWalkBound || stored >= kRouteBound)
            {
                if (IsDescriptionLoaded())
                    GameLog("the routes from node %d (vector_int) pass the bound of %zu routes or %zu steps; the "
                            "longer ones are left out",
                            elements[static_cast<size_t>(start)].id, kRouteBound, kRouteWalkBound);
                return;
            }
            std::vector<int> longer = path;
            longer.push_back(to);
            // A route ends at the first node it meets and is not carried on past it, so a trip
            // does not lead through another node.
            if (IsNode(elements[static_cast<size_t>(to)]))
            {
                m_Routes.push_back({start, to, std::move(longer)});
                ++stored;
            }
            // A longer route would never be taken.
            else if (longer.size() + 1 < kLongestRoute)
                paths.push_back(std::move(longer));
        }
    }
}

int CMoveInPath_5::FindShortestRoute(int start, int end) const
{
    int best = -1;
    for (size_t i = 0; i < m_Routes.size(); ++i)
    {
        const TRoute& r = m_Routes[i];
        // Occupancy plays no part here; the caller picks an end that is free.
        if (r.start != start || r.end != end || r.elements.size() >= kLongestRoute)
            continue;
        // The strict comparison lets the route stored first win among equals, so of two routes
        // with 4 elements the earlier one is taken.
        if (best < 0 || r.elements.size() < m_Routes[static_cast<size_t>(best)].elements.size())
            best = static_cast<int>(i);
    }
    return best;
}

// Moves the token at once and notes it as the occupant, but neither sets its brush nor clears the
// node it stood on. Callers therefore size and empty m_Occupants first. When no element has the
// id, nothing changes and the result is false.
bool CMoveInPath_5::PlaceOn(int mover, int nodeId)
{
    TSpriteStates* m = ElementAt(mover);
    const int node = IndexOf(GetElementById(nodeId));
    if (!m || node < 0)
        return false;
    m->position = ElementAt(node)->position;
    m_Occupants[static_cast<size_t>(node)] = mover;
    return true;
}

// Tells whether every token is home, and outside the turning mode also renews the tokens' looks.
// That replaces the chosen look of a selected token, so it has to run before Select, not after it.
bool CMoveInPath_5::CheckPlacement()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsMover(e))
            continue;
        const TSpriteStates* node = GetElementById(e.brush);
        const bool home = node && node->paint == e.paint;
        if (m_Turning)
        {
            // In the turning mode home also means accept_good_state is off, which is the unturned
            // angle 0. Looks are left alone here, so the loop can stop at the first token that
            // fails.
            if (!home || e.accept_good_state)
                return false;
            continue;
        }
        SetElementState(&e, home ? kLookHome : kLookIdle);
        // No early return in this mode: the tokens after a stray one still need their looks set.
        all = all && home;
    }
    return all;
}

bool CMoveInPath_5::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    const bool speak = IsDescriptionLoaded();
    TLoadCheck check(*this, speak);
    std::vector<TSpriteStates>& elements = Elements();
    m_Routes.clear();
    // Has to come before the loop below, as PlaceOn writes into it by element index.
    m_Occupants.assign(elements.size(), -1);
    m_Turning = m_Words.type_no_demo;
    m_Speed = check.PositiveOr(m_Words.divide_min_lim, 1.0f, "divide_min_lim (the tokens' speed)");
    if (m_Turning)
        m_TurnSpeed = check.PositiveOr(m_Words.arroy_rotation, kPi, "arroy_rotation (the turning speed)");
    check.RequireRole(kMoverMutex, kMoverMutex, "mutex 100 (tokens)");
    check.RequireRole(kNodeMutex, kNodeMutex, "mutex 210 (nodes)");
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (IsMover(e))
        {
            // From here on brush is the node the token stands on; sequence keeps its starting
            // node.
            e.brush = e.sequence;
            if (!PlaceOn(static_cast<int>(i), e.sequence) && speak)
                GameLog("token %d starts on node %d (sequence), which no element is; it stays where it is", e.id,
                        e.sequence);
            // A set accept_good_state means the token starts turned over, at an angle of pi.
            e.rotate = e.accept_good_state ? kPi : 0.0f;
            e.angle = e.rotate;
        }
        for (int id : e.vector_int)
            if (!GetElementById(id) && speak)
                GameLog("element %d links (vector_int) to %d, which no element is; the link is left out", e.id, id);
    }
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsNode(elements[i]))
            CollectRoutes(static_cast<int>(i));
    m_Selected = -1;
    m_Route = -1;
    m_SingleFree = -1;
    m_EffectStarted = false;
    // Called for the looks only. A board that loads with all tokens home still starts in kIdle, as
    // a win is judged after a move.
    CheckPlacement();
    m_State = kIdle;
    return loaded;
}

void CMoveInPath_5::ResetPlay()
{
    RestoreStartLayout();
    std::vector<TSpriteStates>& elements = Elements();
    // Rebuilt from the brushes, because the moves played have changed who stands where.
    m_Occupants.assign(elements.size(), -1);
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsMover(elements[i]))
            PlaceOn(static_cast<int>(i), elements[i].brush);
    m_Selected = -1;
    m_Route = -1;
    m_SingleFree = -1;
    m_State = kIdle;
    // A win effect running stops; the next win makes it afresh.
    m_Won = false;
    m_EffectStarted = false;
    m_WinEffect.Destroy();
}

void CMoveInPath_5::LookFreeNodes(int look)
{
    // Touches only nodes free at the time of the call, so the occupants must be up to date before
    // it.
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsFree(static_cast<int>(i)))
            SetElementState(ElementAt(static_cast<int>(i)), static_cast<unsigned>(look));
}

void CMoveInPath_5::Select(int mover)
{
    TSpriteStates& m = *ElementAt(mover);
    m_Selected = mover;
    PlayNamedSoundUnlessPlaying(m.press_sound);
    SetElementState(&m, kLookChosen);
    m_State = kChoosing;
    LookFreeNodes(kLookChosen);
    // With exactly one free node, say 5 tokens on 6 nodes, its index goes into m_SingleFree and
    // the next Step starts the trip without a second click. With none or several the player
    // chooses.
    int free = 0;
    m_SingleFree = -1;
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsFree(static_cast<int>(i)))
        {
            ++free;
            m_SingleFree = static_cast<int>(i);
        }
    if (free != 1)
        m_SingleFree = -1;
}

void CMoveInPath_5::Travel(float dt)
{
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
    TSpriteStates* mover = ElementAt(m_Selected);
    if (!mover || m_Route < 0 || m_Waypoint >= m_Routes[static_cast<size_t>(m_Route)].elements.size())
    {
        m_Selected = -1;
        m_State = kIdle;
        return;
    }
    const std::vector<int>& route = m_Routes[static_cast<size_t>(m_Route)].elements;
    // True while the token is still on its way to this element of the route.
    if (MovePointToward(mover->position, ElementAt(route[m_Waypoint])->position, m_Speed, dt))
        return;
    // The route begins with the node the token stands on, so m_Waypoint 0 is reached first. For
    // the route {4, 9, 6} the token passes 4 and 9, and arrival at 6 brings m_Waypoint to 3, which
    // ends the trip.
    if (++m_Waypoint < route.size())
        return;
    // Needed in the turning mode, where CheckPlacement changes no look and the chosen one would
    // otherwise stay on.
    SetElementState(mover, kLookIdle);
    if (m_Turning)
    {
        // Every trip turns the token over, so one that starts unturned is unturned again only
        // after an even number of trips.
        m_TargetAngle = mover->accept_good_state ? 0.0f : kPi;
        m_State = kTurning;
        return;
    }
    m_Selected = -1;
    m_State = CheckPlacement() ? kWon : kIdle;
}

void CMoveInPath_5::Turn(float dt)
{
    TSpriteStates* mover = ElementAt(m_Selected);
    if (!mover)
    {
        m_State = kIdle;
        return;
    }
    // The accepted range is 10 degrees wide. At the fallback speed of pi a second, a frame of 1/60
    // s turns 3 degrees and so cannot jump over it.
    if (!AreAnglesEqual(mover->angle, m_TargetAngle, kUprightTolerance))
    {
        mover->angle += m_TurnSpeed * dt;
        return;
    }
    const TSpriteStates* node = GetElementById(mover->brush);
    // Read before the flag is flipped below: a token on its own node that was unturned until now
    // ends turned over and gets sound_lose. The other cases get sound_win.
    PlayNamedSoundUnlessPlaying(node && node->paint == mover->paint && !mover->accept_good_state ? m_Words.sound_lose
                                                                                                : m_Words.sound_win);
    // Set exactly, so the few degrees left by the tolerance do not add up over many turns.
    mover->angle = m_TargetAngle;
    mover->accept_good_state = !mover->accept_good_state;
    m_Selected = -1;
    m_State = CheckPlacement() ? kWon : kIdle;
}

void CMoveInPath_5::Step(const TMiniInput& input, float dt)
{
    // A finishing step reads no input and carries on nothing but a trip.
    if (input.finishing)
    {
        if (m_State == kTravelling)
            Travel(dt);
        return;
    }
    const int under = input.underIndex;
    TSpriteStates* u = input.under;
    if (u && ((m_State == kIdle && IsMover(*u)) || (m_State == kChoosing && IsFree(under))))
        SetElementCursor(u);
    switch (m_State)
    {
    case kIdle:
        if (input.click && u)
        {
            CheckPlacement();
            if (IsMover(*u) && m_Selected < 0)
                Select(under);
        }
        break;
    case kChoosing:
    {
        if (input.click && u)
        {
            CheckPlacement();
            // A second click on the chosen token puts it back; returning here keeps the code below
            // from starting a trip with it.
            if (under == m_Selected)
            {
                SetElementState(u, kLookIdle);
                m_Selected = -1;
                LookFreeNodes(kLookIdle);
                m_State = kIdle;
                return;
            }
            if (IsMover(*u))
            {
                // Select comes last, so the new token's chosen look stays and the earlier one is
                // back to its idle or home look.
                CheckPlacement();
                Select(under);
            }
        }
        // The single free node goes first and needs no click; otherwise a click on a free node
        // decides, and -1 means nothing was chosen this frame.
        const int taken = m_SingleFree >= 0 ? m_SingleFree : input.click && IsFree(under) ? under : -1;
        TSpriteStates* mover = ElementAt(m_Selected);
        if (taken < 0 || !mover)
            break;
        const int from = IndexOf(GetElementById(mover->brush));
        const int route = FindShortestRoute(from, taken);
        // A node no route joins to the token's stays free: the token would stay drawn where it is.
        if (route < 0)
            break;
        CheckPlacement();
        if (from >= 0)
            m_Occupants[static_cast<size_t>(from)] = -1;
        // The node is taken as the trip starts, not when it ends, and the brush follows below, so
        // the board already counts the token at its destination.
        m_Occupants[static_cast<size_t>(taken)] = m_Selected;
        TSpriteStates& node = *ElementAt(taken);
        // Done by hand, because the node is occupied now and LookFreeNodes below passes it over.
        // The node just left is free by then and gets its idle look there.
        SetElementState(&node, kLookIdle);
        PlayNamedSoundUnlessPlaying(node.press_sound);
        mover->brush = node.id;
        m_Waypoint = 0;
        m_Route = route;
        m_SingleFree = -1;
        LookFreeNodes(kLookIdle);
        m_State = kTravelling;
        break;
    }
    case kTravelling:
        Travel(dt);
        break;
    case kTurning:
        Turn(dt);
        break;
    case kWon:
        // The flag makes the effect start once, on the first frame of this state; later frames
        // only advance it.
        if (!m_EffectStarted)
        {
            m_EffectStarted = true;
            m_WinEffect.Make(m_Words.fire_anim);
            m_WinEffect.Start(m_Words.fire_position);
        }
        m_WinEffect.Advance(dt);
        PlayNamedSoundUnlessPlaying(m_Words.sound_win);
        if (m_WinEffect.HasEnded())
            m_Won = true;
        break;
    default:
        break;
    }
}

bool CMoveInPath_5::DrawOrder(std::vector<int>& order)
{
    // Elements that are not tokens come first in their own order, hidden ones included, and the
    // visible tokens are drawn over them, so a token lower on the screen covers one higher up.
    std::vector<TSpriteStates>& elements = Elements();
    std::vector<int> movers;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (!IsMover(elements[i]))
            order.push_back(static_cast<int>(i));
        else if (elements[i].visible)
            movers.push_back(static_cast<int>(i));
    }
    // Whole units are compared and the sort is stable: tokens at 120.2 and 120.9 count as level
    // and keep their element order, so they do not swap while one glides past.
    std::stable_sort(movers.begin(), movers.end(), [&](int a, int b) {
        return std::trunc(elements[static_cast<size_t>(a)].position.y) < std::trunc(elements[static_cast<size_t>(b)].position.y);
    });
    order.insert(order.end(), movers.begin(), movers.end());
    return true;
}

void CMoveInPath_5::DrawExtras()
{
    if (m_WinEffect.IsActive())
        m_WinEffect.Draw(m_Alpha);
}

void CMoveInPath_5::KeepState(TStateKeeper& keep)
{
    if (keep.Reading() && m_Turning)
    {
        keep.Refuse();
        return;
    }
    // INT_MIN marks an element the text gave no node for. Values read are gathered here first, so
    // a refused text leaves the tokens where they were.
    std::vector<int> saved(Elements().size(), INT_MIN);
    keep.EachElement([&](int index, TKeptItem& item) {
        int brush = ElementAt(index)->brush;
        if (item.Int(brush, INT_MIN, INT_MAX, "node") && keep.Reading())
            saved[static_cast<size_t>(index)] = brush;
    });
    if (!keep.Reading())
        return;
    std::vector<TSpriteStates>& elements = Elements();
    std::vector<int> brushes(elements.size(), INT_MIN);
    std::set<int> taken;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsMover(e))
            continue;
        brushes[i] = e.brush;
        if (saved[i] == INT_MIN)
            continue;
        const TSpriteStates* node = GetElementById(saved[i]);
        // Only nodes claimed by the text count as taken, not those occupied now. Two tokens that
        // changed places can therefore be restored: 10 to 11 and 11 to 10 both pass.
        if (!node || !IsNode(*node) || taken.count(saved[i]))
        {
            keep.Log("the saved node %d of token %d is no free node; it stays on %d", saved[i], e.id, e.brush);
            continue;
        }
        taken.insert(saved[i]);
        brushes[i] = saved[i];
    }
    // A token that stays where it is may stand on the node another was saved on: the text then
    // leaves two tokens on one node, and none of it is taken.
    std::set<int> held;
    // Example: the tokens stand on 10 and 11, the text puts the first on 11 and the second on an
    // unknown 99. The second stays on 11, both would share it, and the text is refused. Tokens
    // whose brush names no element are not compared.
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsMover(elements[i]) && GetElementById(brushes[i]) && !held.insert(brushes[i]).second)
        {
            keep.Log("the saved nodes put two tokens on node %d; the saved state is refused", brushes[i]);
            keep.Refuse();
            return;
        }
    // From here on the text is accepted; the occupants are emptied first, so no token is left
    // noted on its former node.
    m_Occupants.assign(elements.size(), -1);
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsMover(elements[i]))
        {
            elements[i].brush = brushes[i];
            PlaceOn(static_cast<int>(i), brushes[i]);
        }
    m_Selected = -1;
    m_Route = -1;
    m_SingleFree = -1;
    // Every token home: the game was won, or in its win effect, when it was saved.
    m_Won = CheckPlacement();
    // Set along with the win, so a restored win does not make its effect again.
    m_EffectStarted = m_Won;
    m_State = m_Won ? kWon : kIdle;
}

// "routes": "state=S busy=B turning=T count=N links=L" and per element
// "eK=INDEX,ID,MUTEX,X,Y,PAINT,BRUSH,TURNED,OCCUPANT" (X, Y a design point where a click
// reaches it, -1 for none; OCCUPANT the token on a node, -1 for none), per pair of nodes a token
// may move between "lK=FROM,TO" (element indices).
std::string CMoveInPath_5::ReportForTests(const std::string& question)
{
    if (question != "routes")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    // Pairs have a direction and are listed whether or not the end is occupied; a link that runs
    // one way gives one entry, not two.
    std::vector<std::pair<int, int>> links;
    for (size_t a = 0; a < elements.size(); ++a)
        for (size_t b = 0; b < elements.size(); ++b)
            if (a != b && IsNode(elements[a]) && IsNode(elements[b]) &&
                FindShortestRoute(static_cast<int>(a), static_cast<int>(b)) >= 0)
                links.emplace_back(static_cast<int>(a), static_cast<int>(b));
    // Choosing counts as not busy, because the game is waiting for a click then too.
    std::string out = "state=" + std::to_string(m_State) + " busy=" +
                      (m_State == kIdle || m_State == kChoosing ? "0" : "1") + " turning=" + (m_Turning ? "1" : "0") +
                      " count=" + std::to_string(elements.size()) + " links=" + std::to_string(links.size());
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        engVector click(-1.0f, -1.0f);
        ReportOpaqueGridPoint(HitSprite(e), origin + e.position, &click);
        char entry[200];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%s,%s,%d,%d,%d,%d", static_cast<int>(i), static_cast<int>(i),
                      e.id, e.mutex, ReportNumber(click.x).c_str(), ReportNumber(click.y).c_str(), e.paint, e.brush,
                      e.accept_good_state ? 1 : 0, OccupantOf(static_cast<int>(i)));
        out += entry;
    }
    for (size_t i = 0; i < links.size(); ++i)
        out += " l" + std::to_string(i) + "=" + std::to_string(links[i].first) + "," + std::to_string(links[i].second);
    return out;
}

DEFINE_GAME_CREATOR(CMoveInPath_5)
