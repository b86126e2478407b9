/*
 * Plays a swap-and-deliver puzzle as a small state machine. Releases either fill two picks or fire
 * a sender, and both ways put elements on one travel list, which Step moves on each open frame
 * until it is empty. TravelEnded then judges the arrival; a wrong delivery refills the list, so
 * the judging runs a second time, now without a sender, and ends in CheckRunners. Elements are
 * referred to by index, and the vectors keyed by that index are sized in LoadDescription, which
 * must come before play.
 */
#include "games/mini/swap/CSwapObject_6.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CXDialog.h"

#include <algorithm>
#include <string>

namespace {

// Input counts once more than 500 ms of play have passed; the pointer takes the shown numbered
// elements with their turns undone, the cursor following (the game lights them itself); the
// step runs on every frame (its movies play on under the delay and dialogs); shown elements are
// drawn turned, the game drawing the movies' holders.
constexpr TMiniGameRow kSwapObject6Row = {
    .name = "CSwapObject_6",
    .delay = {EStartDelay::MoreThan, 500},
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .step = EStepGate::EveryFrame,
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// Callers compare this with kNear (2): points (0,0) and (1,1) are about 1.41 apart and count as
// near. At exactly 2 the tests with "<" fail, while the target test in CheckRunners, with "<=",
// still passes.
float DeliveryDistance(const engVector& a, const engVector& b)
{
    return (a - b).Length();
}

} // namespace

CSwapObject_6::CSwapObject_6() : CTemplateMiniGame(kSwapObject6Row) {}

bool CSwapObject_6::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    if (loaded)
        LinkParentsByMutex(*this);
    // Parents are stored as indices because a pointer into the element list would not survive the
    // list being replaced; LinkParents turns them back into pointers.
    m_Parents.assign(Elements().size(), -1);
    for (size_t i = 0; i < Elements().size(); ++i)
        m_Parents[i] = IndexOf(Elements()[i].parentElement);
    TurnToFirstAngles(*this);
    // The negated comparison also catches a speed that is no number. PositiveOr is called once for
    // its report, however many elements are still; its result is dropped and the speeds stay as
    // they are.
    bool still = false;
    for (const TSpriteStates& e : Elements())
        if (e.mutex != 0 && !(e.speed > 0.0f))
            still = true;
    if (still)
        check.PositiveOr(0.0f, 0.0f, "speed");
    check.RequireRole(1, 99, "mutex (pieces)");
    for (const TSpriteStates& e : Elements())
        if (IsSender(e) && loaded && !FindElementByMutex(e.paint))
            GameLog("the sender %d's paint names the mutex %d, which no element has", e.id, e.paint);
    m_Movies.Take(Elements(), GetGameNumber());
    m_Playing.assign(Elements().size(), false);
    std::vector<int> holders;
    for (size_t i = 0; i < Elements().size(); ++i)
        if (m_Movies.Of(i))
            holders.push_back(static_cast<int>(i));
    HookOnlyElements(holders);
    // Enlist and Travel index this vector without a bounds check, so it must have one entry per
    // element.
    m_Targets.assign(Elements().size(), engVector());
    m_Travel.clear();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    m_Sender = -1;
    ClearPicks();
    return loaded;
}

void CSwapObject_6::LinkParents()
{
    for (size_t i = 0; i < Elements().size() && i < m_Parents.size(); ++i)
        Elements()[i].parentElement = ElementAt(m_Parents[i]);
}

// The base restores the elements first, since the links and looks below are set on the restored
// list. m_Targets may keep old values: Travel reads the entries of listed travellers, and Enlist
// writes those first. m_Losses is kept, so it counts across resets.
void CSwapObject_6::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // The start layout is a copy: the parents are this list's again.
    LinkParents();
    // Shown or hidden as loaded.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
    m_Travel.clear();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    // A delivery under way when the game was lost must not be judged after the Reset.
    m_Sender = -1;
    ClearPicks();
}

void CSwapObject_6::ClearPicks()
{
    m_FirstPick = -1;
    m_SecondPick = -1;
}

int CSwapObject_6::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point, {.shownOnly = true});
}

bool CSwapObject_6::IsMoviePlaying(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Playing.size() && m_Playing[static_cast<size_t>(index)];
}

int CSwapObject_6::PieceAt(const engVector& point) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsPiece(elements[i]) && DeliveryDistance(elements[i].position, point) < kNear)
            return static_cast<int>(i);
    return -1;
}

// An index must not be on the list already, or it would move twice a frame. The callers keep to
// this: a swap lists two different pieces, and a return lists one piece plus runners, whose mutex
// ranges do not overlap.
void CSwapObject_6::Enlist(int index, const engVector& target)
{
    if (!ElementAt(index))
        return;
    m_Targets[static_cast<size_t>(index)] = target;
    m_Travel.push_back(index);
}

void CSwapObject_6::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (p && Hovers(*p) && p->currentState < kOver)
        SetElementState(p, kOver);
    // A picked piece keeps look 3 when the pointer leaves, to show the pick; a sender drops it.
    // With look 3, mutex 5 fails both tests and stays lit, while mutex 501 passes the second and
    // goes idle.
    TSpriteStates* last = ElementAt(m_HoverIndex);
    if (last && last != p &&
        (last->currentState < kPressed || (last->mutex >= 500 && last->currentState <= kPressed)))
        SetElementState(last, kIdle);
    m_HoverIndex = input.underIndex;
}

void CSwapObject_6::Release(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!p || !input.click || p->mutex == 0)
        return;
    PlayNamedSound(p->press_sound);
    SetElementState(p, kPressed);
    if (IsPiece(*p))
    {
        // Two releases on one piece store the same index twice, which the comparison below treats
        // as taking the pick back: the piece goes idle and nothing travels.
        if (m_FirstPick < 0)
            m_FirstPick = input.underIndex;
        else if (m_SecondPick < 0)
            m_SecondPick = input.underIndex;
        if (m_FirstPick < 0 || m_SecondPick < 0)
            return;
        TSpriteStates* first = ElementAt(m_FirstPick);
        TSpriteStates* second = ElementAt(m_SecondPick);
        if (first == second)
            SetElementState(first, kIdle);
        else
        {
            // Both targets are copied before either piece moves. With pieces at (100,50) and
            // (200,50), the first gets (200,50) and the second (100,50).
            Enlist(m_FirstPick, second->position);
            Enlist(m_SecondPick, first->position);
            m_Phase = kTravelling;
        }
        ClearPicks();
    }
    else if (IsSender(*p))
        Send(*p);
}

// A half-made swap is dropped first, even if nothing is then sent. With no piece on the spot or no
// receiver the phase stays kPicking, and the sender keeps look 3 until Hover sees the pointer
// leave.
void CSwapObject_6::Send(TSpriteStates& sender)
{
    for (const int pick : {m_FirstPick, m_SecondPick})
        SetElementState(ElementAt(pick), kIdle);
    ClearPicks();
    const int piece = PieceAt(sender.need_position);
    const TSpriteStates* receiver = FindElementByMutex(sender.paint);
    if (piece < 0 || !receiver)
        return;
    TSpriteStates& sent = Elements()[static_cast<size_t>(piece)];
    // Its return point.
    sent.need_position = sent.position;
    Enlist(piece, receiver->position);
    // A valid m_Sender is what tells TravelEnded to judge a delivery; after a swap it is -1.
    m_Sender = IndexOf(&sender);
    m_Phase = kTravelling;
}

void CSwapObject_6::Travel(float dt, bool finishing)
{
    bool moving = false;
    // The index advances past elements that are still moving. An arrival is erased and the next
    // entry slides into its slot, so with three travellers and the middle one arriving, the third
    // is still handled on this frame.
    for (size_t k = 0; k < m_Travel.size();)
    {
        const int index = m_Travel[k];
        TSpriteStates* e = ElementAt(index);
        const engVector target = m_Targets[static_cast<size_t>(index)];
        bool still = false;
        if (!finishing)
        {
            PlayNamedSoundUnlessPlaying(e->move_sound);
            // A speed of 0 or less arrives at once.
            still = e->speed > 0.0f && MovePointToward(e->position, target, e->speed, dt);
        }
        if (still)
        {
            moving = true;
            ++k;
            continue;
        }
        // The exact target is written so that no remainder of the movement builds up over many
        // travels.
        e->position = target;
        if (!finishing)
            PlayNamedSound(e->user_sound2);
        SetElementState(e, kIdle);
        m_Travel.erase(m_Travel.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (!moving)
        TravelEnded(finishing);
}

// Finds the first route point within kNear of each shown runner and lists the next point as its
// target. On the route (0,0), (50,0), (100,0) a runner at (50,0) heads for (100,0). One that is
// off its route heads for the first point, and one at the last point stays. "at" equal to the
// route's size means that no point matched.
void CSwapObject_6::AdvanceRunners()
{
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& runner = Elements()[i];
        if (!IsRunner(runner) || !runner.visible || runner.Points.empty())
            continue;
        const std::vector<engVector>& route = runner.Points;
        size_t at = route.size();
        for (size_t k = 0; k < route.size() && at == route.size(); ++k)
            if (DeliveryDistance(runner.position, route[k]) < kNear)
                at = k;
        if (at == route.size())
            Enlist(static_cast<int>(i), route.front());
        else if (at + 1 < route.size())
            Enlist(static_cast<int>(i), route[at + 1]);
    }
}

// A movie that is already playing is left alone instead of being loaded again. The index is cast
// unchecked, so the caller must pass a valid one.
void CSwapObject_6::StartMovie(int index)
{
    CLayeredMovie* movie = m_Movies.Of(static_cast<size_t>(index));
    if (!movie || m_Playing[static_cast<size_t>(index)])
        return;
    CLayeredMovie::LoadLayers(movie, false);
    m_Playing[static_cast<size_t>(index)] = true;
}

void CSwapObject_6::TravelEnded(bool finishing)
{
    bool sentBack = false;
    if (TSpriteStates* sender = ElementAt(m_Sender))
    {
        TSpriteStates* receiver = FindElementByMutex(sender->paint);
        const int piece = receiver ? PieceAt(receiver->position) : -1;
        if (TSpriteStates* delivered = ElementAt(piece))
        {
            // A receiver with sequence 7 accepts the piece of mutex 7; a piece of mutex 3 goes
            // back to the place Send stored in its need_position.
            if (delivered->mutex == receiver->sequence)
            {
                delivered->visible = false;
                receiver->visible = false;
                sender->visible = false;
                StartMovie(IndexOf(receiver));
            }
            else
            {
                Enlist(piece, delivered->need_position);
                AdvanceRunners();
                sentBack = true;
            }
        }
        // Cleared before the way back starts, so that the end of the return leads to the runners'
        // check and not to a second judging of the delivery.
        m_Sender = -1;
    }
    // A save's finishing steps end the travels; the runners are judged on the next frame of play.
    if (sentBack || finishing)
        return;
    // A loss inside CheckRunners has already reset the game; it returns false, so the phase set
    // here agrees with the one ResetPlay left.
    m_Phase = CheckRunners() ? kWon : kPicking;
}

// The dialog is optional: with no name, or a control that is no CXDialog, the loss just resets.
// The reset restores the elements, so a caller must not go on using references to them.
void CSwapObject_6::Lose()
{
    ++m_Losses;
    if (!m_Words.words.empty())
        if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, m_Words.words.c_str())))
            dialog->OpenDialog();
    Reset();
}

bool CSwapObject_6::CheckRunners()
{
    bool home = true;
    for (const TSpriteStates& e : Elements())
    {
        // The target is tested before the route's end, so a runner whose target is its last point
        // counts as home. With the route ending at (300,0) and a target of (300,80), 80 away, it
        // loses. If no runner is shown, the result is true.
        if (!IsRunner(e) || !e.visible || DeliveryDistance(e.position, e.need_position) <= kNear)
            continue;
        home = false;
        if (!e.Points.empty() && DeliveryDistance(e.position, e.Points.back()) < kNear)
        {
            Lose();
            return false;
        }
    }
    return home;
}

void CSwapObject_6::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        if (!m_Travel.empty())
            Travel(dt, true);
        return;
    }
    // The movies play on every frame, under the delay and dialogs too.
    m_Advanced.clear();
    // A movie shared by two playing elements would run at double speed if it were updated once for
    // each.
    for (size_t i = 0; i < m_Playing.size(); ++i)
        if (CLayeredMovie* movie = m_Playing[i] ? m_Movies.Of(i) : nullptr;
            movie && std::find(m_Advanced.begin(), m_Advanced.end(), movie) == m_Advanced.end())
        {
            CLayeredMovie::Update(movie, dt);
            m_Advanced.push_back(movie);
        }
    if (!input.open)
        return;
    Hover(input);
    switch (m_Phase)
    {
    case kPicking:
        Release(input);
        break;
    case kTravelling:
        // The list can be empty in this phase after a save's finishing steps, which end the travel
        // but leave the runners unjudged; this makes up for that.
        if (m_Travel.empty())
            TravelEnded(false);
        else
            Travel(dt, false);
        break;
    case kWon:
        if (HasPlayableLoad())
            SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CSwapObject_6::DrawElement(int index)
{
    DrawChosenLook(index);
    if (!IsMoviePlaying(index))
        return;
    CLayeredMovie* movie = m_Movies.Of(static_cast<size_t>(index));
    const TSpriteStates* e = ElementAt(index);
    engVector at = e->position;
    if (e->parentElement)
        e->GetAbsolutePosition(at);
    // Drawn over the element's look, at the field's origin plus the parent-resolved position. The
    // finished test comes after the draw, so the last frame is still shown.
    m_Movies.Draw(static_cast<size_t>(index), m_Puzzle.field_data.position + at, std::clamp(m_Alpha, 0.0f, 255.0f));
    // A finished movie is no longer drawn.
    if (movie->IsFinished())
        m_Playing[static_cast<size_t>(index)] = false;
}

void CSwapObject_6::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Point(e.position, "position");
        // The flag travels as the x of a point, 1 for shown and 0 for hidden. If it is not read
        // back, the element keeps its present state.
        engVector shown(e.visible ? 1.0f : 0.0f, 0.0f);
        if (run.Point(shown, "visible") && keep.Reading())
            e.visible = shown.x > 0.0f;
    });
    if (!keep.Reading())
        return;
    m_Travel.clear();
    m_Sender = -1;
    ClearPicks();
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
            SetElementState(&e, kIdle);
    m_Phase = kPicking;
    // CheckRunners stands first so that a restored loss is judged whatever HasPlayableLoad says.
    // The phase is set before it because a loss resets the game.
    m_Solved = CheckRunners() && HasPlayableLoad();
    if (m_Solved)
        m_Phase = kWon;
}

void CSwapObject_6::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Rows are chosen by mutex alone, so delivered elements stay in the report and are told apart
    // by their shown field.
    sheet.Answer("deliveries")
        .Kind("deliveries")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("first", m_FirstPick)
        .Rows("e", [](const TSpriteStates& e) { return e.mutex != 0; },
              {Index(), TurnedClick(), Mutex(), Shown(), Place(), NeedPlace(), Field(&TSpriteStates::paint),
               Field(&TSpriteStates::sequence)});
}

DEFINE_GAME_CREATOR(CSwapObject_6)
