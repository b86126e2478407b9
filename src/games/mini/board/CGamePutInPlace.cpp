/*
 * Plays a puzzle of pieces carried between linked places, one move at a time, with the current
 * phase deciding what Step does. PickByGame names the element under the pointer that the phase
 * accepts; one click takes a piece and ShowReachable offers places, the next moves it at once or
 * along the route from FindPath. Moves, walks and put-downs end in EndMove, which tests the win
 * and returns to waiting. Places, links and the path are held as element indices, so they are
 * valid only for the element list they were built from in LoadDescription.
 */
#include "games/mini/board/CGamePutInPlace.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/KeptPlacesAndAngles.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/board/LinkNumbers.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace
{
constexpr int kPutPlain = 1;
constexpr int kPutLit = 2;
constexpr int kPutTaken = 3;

// The release takes a piece and a place; the game finds the piece or place itself and lights
// it; its walk and effects go on under a dialog; input waits 700 ms after each load and Reset.
constexpr TMiniGameRow kPutInPlaceRow = {
    .name = "CGamePutInPlace",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::None, .cursor = true},
    .step = EStepGate::UnlessDelayed,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = false,
    .drawTurned = true,
    .kept = EKeptContainer::Points,
};

// A piece points as its place asks within this many radians.
constexpr float kAngleMatch = 0.005f;
} // namespace

CGamePutInPlace::CGamePutInPlace() : CTemplateMiniGame(kPutInPlaceRow) {}

bool CGamePutInPlace::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 999, "place");
    check.RequireRole(kPiece, kPiece, "piece");
    // A speed above 0 is required because a walk ends only by reaching its places.
    if (m_Words.blink_mg_objects_particle)
        m_WalkSpeed = check.PositiveOr(m_Words.steam_time, 1.0f, "steam_time");
    // The order counter starts at 1 and CheckSolved wins once "step" is no more than the counter,
    // so a step of 1 passes at the first test.
    if (loaded && !(m_Words.step > 1.0f))
        GameLog("step %g is 1 or less: the first move ends the game", static_cast<double>(m_Words.step));
    m_Places.clear();
    // One entry per element, left empty for those that are not places, so an element index can be
    // used here directly.
    m_Links.assign(Elements().size(), {});
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (IsPlace(e))
        {
            m_Links[i] = LinkNumbersOfText(e.neighbors);
            e.visible = false;
            // When two places carry the same number, emplace keeps the first in element order.
            m_Places.emplace(e.mutex, static_cast<int>(i));
        }
        else if (IsPiece(e))
        {
            // The starting page must be set before SetPieceState, which picks the look within the
            // page.
            e.brush = e.parent;
            SetPieceState(e, kPutPlain);
            e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
        }
    }
    ClearPlay();
    return loaded;
}

void CGamePutInPlace::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    ClearPlay();
}

void CGamePutInPlace::ClearPlay()
{
    m_Phase = kWaiting;
    m_Carried = -1;
    m_Hovered = -1;
    m_Path.clear();
    m_Effects.clear();
    m_OrderCounter = 1;
    RefreshPlaces();
}

// Hover, taking, page turns and goal counters all set their looks here. In the ordered rule set a
// state beyond the element's looks changes nothing, which matters because goals are given the
// running count as their state.
void CGamePutInPlace::SetPieceState(TSpriteStates& e, int state)
{
    if (!m_Words.CheckButtonNeed)
    {
        SetBlockState(*this, e, state, kBrushBlocksExact);
        return;
    }
    if (state >= 0 && static_cast<size_t>(state) < e.statesSprites.size())
        SetElementState(&e, static_cast<unsigned>(state));
}

void CGamePutInPlace::AdvancePages()
{
    if (m_Words.CheckButtonNeed)
        return;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        // The product is the last look the next page needs, so the page turns only if that look
        // exists. With 7 looks and a sequence of 2, page 1 goes to 2 (4 < 7), 2 to 3 (6 < 7), and
        // 3 back to 1 (8 is too many). The 64-bit product cannot overflow.
        const int64_t next = int64_t{e.sequence} * (int64_t{e.brush} + 1);
        e.brush = next < static_cast<int64_t>(e.statesSprites.size()) && e.brush < 1000000 ? e.brush + 1 : 1;
        SetPieceState(e, kPutPlain);
    }
}

// The marks are derived from positions alone, so this has to run again whenever a piece may have
// changed place. The comparison is exact: a piece even slightly off a place does not take it.
void CGamePutInPlace::RefreshPlaces()
{
    for (const auto& [number, index] : m_Places)
    {
        TSpriteStates& place = Elements()[static_cast<size_t>(index)];
        place.visible = false;
        place.accept_good_state = false;
        for (const TSpriteStates& e : Elements())
            if (IsPiece(e) && e.position == place.position)
                place.accept_good_state = true;
    }
}

int CGamePutInPlace::FindPlaceAt(const engVector& point) const
{
    for (const auto& [number, index] : m_Places)
        if (m_Words.Sprites_Desc_States[static_cast<size_t>(index)].position == point)
            return index;
    return -1;
}

int CGamePutInPlace::PickByGame(const engVector& point)
{
    if (m_Phase != kWaiting && m_Phase != kTaken)
        return -1;
    // Later elements are tried first, so the last match in the list wins where several overlap.
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if ((m_Phase == kWaiting ? IsPiece(e) : IsPlace(e)) && HitTestElement(point, &e))
            return i;
    }
    return -1;
}

void CGamePutInPlace::ShowReachable(int number, std::set<int>& visited)
{
    // Marking the number before going on stops loops in the links.
    if (!visited.insert(number).second)
        return;
    const auto found = m_Places.find(number);
    if (found == m_Places.end())
        return;
    TSpriteStates& place = Elements()[static_cast<size_t>(found->second)];
    // A taken place is neither shown nor passed through. With links 1 to 2 to 3 to 4 and another
    // piece on 3, a piece on 1 is offered only 2. The carried piece's own place is still marked
    // taken, so it is not offered either.
    if (place.accept_good_state)
        return;
    place.visible = true;
    for (const int next : m_Links[static_cast<size_t>(found->second)])
        ShowReachable(next, visited);
}

// Follows links in their listed order and takes the first route that arrives, not the shortest: if
// 1 links 2 and 3, and 2 links 3, the path from 1 to 3 is 2, 3. The visited set ends loops and
// keeps a dead end from being searched twice. On failure the path is left untouched.
bool CGamePutInPlace::FindPath(int from, int to, std::deque<int>& path, std::set<int>& visited)
{
    if (!ElementAt(from) || !ElementAt(to) || !visited.insert(from).second)
        return false;
    for (const int number : m_Links[static_cast<size_t>(from)])
    {
        const int s = IndexOf(FindElementByMutex(number));
        if (s < 0)
            continue;
        if (s == to || FindPath(s, to, path, visited))
        {
            // Filled from the front as the recursion unwinds, so the destination goes in first and
            // ends up last.
            path.push_front(s);
            return true;
        }
    }
    return false;
}

bool CGamePutInPlace::CheckSolved()
{
    // Outside the ordered rule set the counter stays at 1, so this is true only for a step of 1 or
    // less.
    const bool byStep = m_Words.step <= static_cast<float>(m_OrderCounter);
    if (m_Words.CheckButtonNeed)
    {
        int matches = 0;
        for (const TSpriteStates& goal : Elements())
            if (goal.mutex == kGoal)
                for (const TSpriteStates& e : Elements())
                    if (IsPiece(e) && e.position == goal.position && e.parent <= m_OrderCounter)
                        ++matches;
        // The count is rebuilt at each test against the previous counter. With pieces of parent 1,
        // 2 and 3 and a step of 4, placing them in that order raises the counter to 2, 3 and then
        // 4, which wins; placing parent 3 first matches nothing, as 3 is above 1.
        m_OrderCounter = matches + 1;
        for (TSpriteStates& goal : Elements())
            if (goal.mutex == kGoal)
                SetPieceState(goal, m_OrderCounter);
        return m_Words.step <= static_cast<float>(m_OrderCounter);
    }
    if (m_Words.type_no_demo)
    {
        bool result = false;
        for (const TSpriteStates& e : Elements())
        {
            if (!IsPiece(e))
                continue;
            // A piece whose page names no element is passed over; at least one piece must name one
            // for this rule to win.
            const TSpriteStates* named = GetElementById(e.brush);
            if (!named)
                continue;
            if (named->position != e.position)
                return byStep;
            result = true;
        }
        return result || byStep;
    }
    // Every piece on a place, turned as that place asks.
    bool any = false;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        const TSpriteStates* place = ElementAt(FindPlaceAt(e.position));
        if (!place)
            return byStep;
        // On the circle: a piece turned four quarter turns points as it did, whatever the float sum.
        if (GetAngularDistance(DegreesToRadians(static_cast<float>(place->angles)), e.angle) >= kAngleMatch)
            return byStep;
        any = true;
    }
    return any || byStep;
}

void CGamePutInPlace::StartPieceEffect(const TSpriteStates& piece)
{
    TOwnedEmitter effect;
    if (effect.Make(m_Words.user_particle1))
    {
        effect.StartAt(m_Puzzle.field_data.position + piece.position, true);
        m_Effects.push_back(std::move(effect));
    }
    PlayNamedSound(m_Words.user_sound1);
}

// Runs after a mere put-down too, so the win is tested then as well.
void CGamePutInPlace::EndMove()
{
    m_Carried = -1;
    m_Phase = kWaiting;
    m_Solved = CheckSolved();
    RefreshPlaces();
}

void CGamePutInPlace::EndWalk()
{
    if (!m_Words.user_particle1.empty())
        for (const TSpriteStates& e : Elements())
            if (IsPiece(e))
                StartPieceEffect(e);
    // Without a wait the move finishes here; otherwise the pages turn and the win is tested when
    // the settling timer runs out.
    if (m_Words.wait_press_demo == 0.0f)
    {
        AdvancePages();
        EndMove();
        return;
    }
    m_Phase = kSettling;
    m_SettleTimer = m_Words.wait_press_demo;
}

void CGamePutInPlace::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* piece = ElementAt(m_Carried);
    if (input.finishing)
    {
        // A save: the walk ends at its last place, the wait at once.
        if (m_Phase == kWalking && piece)
        {
            if (!m_Path.empty())
                piece->position = Elements()[static_cast<size_t>(m_Path.back())].position;
            m_Path.clear();
            EndWalk();
        }
        // EndWalk above may have just begun the wait, which is then ended in the same call. If
        // there was no wait, the phase is already waiting and this is skipped, so the pages turn
        // only once.
        if (m_Phase == kSettling || (m_Phase == kWalking && !piece))
        {
            AdvancePages();
            EndMove();
        }
        return;
    }
    // Hover, clicks, the walk and the wait advance only while input is open; the effects further
    // down advance either way.
    if (input.open)
    {
        TSpriteStates* h = input.under;
        if (h && h->currentState < kPutLit)
            SetPieceState(*h, kPutLit);
        TSpriteStates* hovered = ElementAt(m_Hovered);
        if (hovered && hovered != h && hovered->currentState < kPutTaken)
            SetPieceState(*hovered, kPutPlain);
        m_Hovered = input.underIndex;

        switch (m_Phase)
        {
        case kWaiting:
            if (input.click && h && IsPiece(*h))
            {
                m_Carried = input.underIndex;
                m_Phase = kTaken;
                // Forgetting the hover keeps the next step from setting the taken piece back to
                // its plain look.
                m_Hovered = -1;
                SetPieceState(*h, kPutLit);
                PlayNamedSound(h->user_sound1);
                std::set<int> visited;
                if (const int start = FindPlaceAt(h->position); start >= 0)
                    for (const int number : m_Links[static_cast<size_t>(start)])
                        ShowReachable(number, visited);
            }
            break;
        case kTaken:
        {
            if (!input.click)
                break;
            if (!piece)
            {
                EndMove();
                break;
            }
            // Visibility has to be read before the loop below hides every place.
            const bool moved = h && IsPlace(*h) && h->visible;
            const bool walking = m_Words.blink_mg_objects_particle;
            if (moved)
            {
                if (!walking)
                    piece->position = h->position;
                PlayNamedSound(piece->user_sound2);
            }
            for (const auto& [number, index] : m_Places)
                Elements()[static_cast<size_t>(index)].visible = false;
            if (moved && piece->rotate != 0.0f)
                for (TSpriteStates& e : Elements())
                    if (IsPiece(e) && &e != piece)
                        e.angle = WrapAngle(e.angle + kPi / 2.0f, false);
            // The pages turn before EndMove, so the win is tested on the new page; a walk leaves
            // this to its own end.
            if (m_Words.type_no_demo && moved && !walking)
                AdvancePages();
            SetPieceState(*piece, kPutPlain);
            m_Path.clear();
            std::set<int> visited;
            const int from = FindPlaceAt(piece->position);
            if (walking && moved && from >= 0 && FindPath(from, input.underIndex, m_Path, visited))
                m_Phase = kWalking;
            else
                EndMove();
            break;
        }
        case kWalking:
            if (!piece)
            {
                EndMove();
                break;
            }
            // MovePointToward returns false on arrival, which drops that place from the path; at
            // most one place is dropped per step.
            if (!m_Path.empty() &&
                !MovePointToward(piece->position, Elements()[static_cast<size_t>(m_Path.front())].position, m_WalkSpeed, dt))
                m_Path.pop_front();
            if (m_Path.empty())
                EndWalk();
            break;
        case kSettling:
            m_SettleTimer -= dt;
            if (m_SettleTimer <= 0.0f)
            {
                AdvancePages();
                EndMove();
            }
            break;
        default:
            break;
        }
    }
    // Erasing moves the next effect into the same slot, so the index advances only past effects
    // that are kept.
    for (size_t i = 0; i < m_Effects.size();)
    {
        if (m_Effects[i].IsActive())
        {
            m_Effects[i].Advance(dt);
            ++i;
        }
        else
            m_Effects.erase(m_Effects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CGamePutInPlace::KeepState(TStateKeeper& keep)
{
    KeepPlacesAndAngles(keep, *this);
    // Taken marks are worked out again from the positions just read.
    if (keep.Reading())
        RefreshPlaces();
}

void CGamePutInPlace::DrawExtras()
{
    for (const TOwnedEmitter& effect : m_Effects)
        effect.Draw(m_Alpha);
}

void CGamePutInPlace::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The links are looked up by element index, the same index the report's rows are built on.
    const auto links = [this](int index, const TSpriteStates&) { return LinkNumbersText(m_Links[static_cast<size_t>(index)]); };
    sheet.Answer("places")
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("carried", m_Carried)
        .Text("rule", [this] { return std::string(m_Words.CheckButtonNeed ? "ordered" : m_Words.type_no_demo ? "pages" : "turning"); })
        .RowsByIndex("s", IsPlace,
                     {Mutex(), Click(), Place(), Field(&TSpriteStates::visible), Field(&TSpriteStates::accept_good_state),
                      Field(&TSpriteStates::angles), Of(links)})
        .RowsByIndex("p", IsPiece,
                     {TurnedClick(), Place(), Milliradians(), Field(&TSpriteStates::rotate), Field(&TSpriteStates::brush),
                      Field(&TSpriteStates::parent)});
}

DEFINE_GAME_CREATOR(CGamePutInPlace)
