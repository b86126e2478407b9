/*
 * Plays a river crossing in three phases: kWaiting takes clicks, kCrossing moves the boat and
 * ignores them, and kSolvedPhase reports the win. A click on a passenger goes through
 * ClickPassenger to Board or GetOut, which change the bank's group first, ask FindUnguarded about
 * the result and undo the change if a rower would be left alone. The passenger's position, its
 * parent, its group and the seat list describe the same fact, so a move has to update them
 * together. Refusals are shown by Flash, whose timers Step counts down and DrawElement reads.
 */
#include "games/mini/carry/CPuzzleGame1.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ReportTurnedPoint.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kRiverPlain = 1;

// Clicks on the button's press, more than 700 ms of game time after the load; the turned pick
// of numbered elements, shown or not, with hover by look and the cursor; the hint button on
// every frame, also while waiting or frozen. The kept list is written empty and read as nothing.
constexpr TMiniGameRow kPuzzleGame1Row = {
    .name = "CPuzzleGame1",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// Compares without a tolerance. That works for passengers because GetOut copies these very
// positions back into them; a place reached by rounded sums would count as neither bank.
bool SameRiverPlace(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}

engVector AbsoluteOf(const TSpriteStates& e)
{
    engVector at;
    e.GetAbsolutePosition(at);
    return at;
}
} // namespace

CPuzzleGame1::CPuzzleGame1() : CTemplateMiniGame(kPuzzleGame1Row) {}

// Builds the seats and the per-element lists before play is set up. Without a boat the seat list
// has no entries, and the methods that need a boat test for it or are reached only through one.
bool CPuzzleGame1::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kBoat, kBoat, "boat");
    check.RequireRole(1, 999, "passenger");
    m_Boat = IndexOf(FindElementByMutex(kBoat));
    if (TSpriteStates* boat = ElementAt(m_Boat))
    {
        // A crossing at no speed would never arrive.
        boat->speed = check.PositiveOr(boat->speed, 1.0f, "boat speed");
        check.RequireLength(boat->Points.size(), boat->vector_int.size(), "boat Points (one per seat)");
    }
    // One free seat per entry of "vector_int": three entries give the list -1, -1, -1.
    m_Seats.assign(ElementAt(m_Boat) ? ElementAt(m_Boat)->vector_int.size() : 0, -1);
    m_Facing.assign(Elements().size(), false);
    m_ErrorLeft.assign(Elements().size(), 0.0f);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    SetUpPlay();
    m_Phase = kWaiting;
    return loaded;
}

// Groups hold element indices, so they are emptied before being filled again; a leftover index
// would put a passenger on two banks at once.
void CPuzzleGame1::SetUpPlay()
{
    for (std::set<int>& group : m_Groups)
        group.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsPassenger(Elements()[i]))
            m_Groups[kStartBank].insert(static_cast<int>(i));
    m_Boat = IndexOf(FindElementByMutex(kBoat));
}

void CPuzzleGame1::ResetPlay()
{
    // The flag is kept across the restore, so a replay of a solved game still counts as solved.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    // The picture lists are the load's again: every element faces the start bank.
    m_Facing.assign(Elements().size(), false);
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kRiverPlain);
    m_Phase = kWaiting;
    m_Seats.clear();
    std::fill(m_ErrorLeft.begin(), m_ErrorLeft.end(), 0.0f);
    SetUpPlay();
}

float CPuzzleGame1::ErrorLeft(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_ErrorLeft.size() ? m_ErrorLeft[static_cast<size_t>(index)] : 0.0f;
}

// Starts or restarts the element's countdown at "pause_time". An index outside the list, such as
// -1 for no boat, does nothing.
void CPuzzleGame1::Flash(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_ErrorLeft.size())
        m_ErrorLeft[static_cast<size_t>(index)] = m_Words.pause_time;
}

int CPuzzleGame1::TakenSeats() const
{
    return static_cast<int>(std::count_if(m_Seats.begin(), m_Seats.end(), [](int seat) { return seat >= 0; }));
}

// One passenger may still be aboard because GetOut never lets the last one leave; asking for an
// empty boat would make the game unsolvable.
bool CPuzzleGame1::IsCrossingDone() const
{
    return m_Groups[kStartBank].empty() && TakenSeats() <= 1;
}

// Looks at the banks only, so a guard in the boat does not count even when the boat lies at that
// bank. With a rower and a guard of "sequence" 2 on a bank, taking the guard first leaves the
// rower alone and is refused, while taking the rower first passes. Groups are sorted, so the
// lowest element index is reported first.
int CPuzzleGame1::FindUnguarded() const
{
    for (const int bank : {kStartBank, kFarBank})
    {
        const std::set<int>& group = m_Groups[static_cast<size_t>(bank)];
        for (const int i : group)
        {
            const TSpriteStates* rower = ElementAt(i);
            if (!rower || rower->mutex != kRower)
                continue;
            const bool guarded = std::any_of(group.begin(), group.end(), [&](int j) {
                const TSpriteStates* guard = ElementAt(j);
                return guard && guard->mutex == kGuard && guard->sequence == rower->sequence;
            });
            if (!guarded)
                return i;
        }
    }
    return -1;
}

bool CPuzzleGame1::BoatAt(const engVector& place) const
{
    const TSpriteStates* boat = ElementAt(m_Boat);
    return boat && SameRiverPlace(AbsoluteOf(*boat), place);
}

// Turns an element by swapping pictures 1 with 3 and 2 with 4, which needs at least five. The swap
// is its own inverse, so the test against the present facing keeps a repeated call from turning it
// back.
void CPuzzleGame1::Face(int index, bool away)
{
    TSpriteStates* e = ElementAt(index);
    if (!e || Facing(index) == away || e->statesSprites.size() <= 4)
        return;
    m_Facing[static_cast<size_t>(index)] = away;
    std::swap(e->statesSprites[1], e->statesSprites[3]);
    std::swap(e->statesSprites[2], e->statesSprites[4]);
    // The look it shows now, from the pictures facing its new way.
    if (e->currentState >= 1 && e->currentState <= 4)
        SetElementState(e, static_cast<unsigned>(e->currentState));
}

// Reached only when the clicked element is the boat, so the pointer is not null. A seat list
// without entries ignores the click; seats without a rower make the boat flash.
void CPuzzleGame1::ClickBoat()
{
    TSpriteStates* boat = ElementAt(m_Boat);
    if (m_Seats.empty())
        return;
    const bool rower = std::any_of(m_Seats.begin(), m_Seats.end(), [&](int seat) {
        const TSpriteStates* e = ElementAt(seat);
        return e && e->mutex == kRower;
    });
    if (!rower)
    {
        Flash(m_Boat);
        return;
    }
    // From its start the boat heads for "need_position", from anywhere else back to its start.
    m_CrossingTarget = BoatAt(boat->startPosition) ? boat->need_position : boat->startPosition;
    m_Phase = kCrossing;
}

// Puts a passenger ashore. True means refused for an unguarded rower, which makes Step skip the
// win test; the refusal for the last passenger returns false.
bool CPuzzleGame1::GetOut(int index)
{
    TSpriteStates& e = *ElementAt(index);
    const TSpriteStates* boat = ElementAt(m_Boat);
    if (TakenSeats() <= 1 || !boat)
    {
        Flash(m_Boat);
        return false;
    }
    // Clicks are handled only in kWaiting, when the boat is not moving, so not being at its start
    // is read as the far bank.
    const int bank = BoatAt(boat->startPosition) ? kStartBank : kFarBank;
    std::set<int>& group = m_Groups[static_cast<size_t>(bank)];
    // A trial move: the passenger joins the bank before the test, since a guard going ashore may
    // be just what a rower there needs, and a rower going ashore needs its own guard. On refusal
    // only this insert has to be undone.
    group.insert(index);
    if (const int unguarded = FindUnguarded(); unguarded >= 0)
    {
        Flash(unguarded);
        group.erase(index);
        return true;
    }
    e.position = bank == kStartBank ? e.startPosition : e.need_position;
    Face(index, bank == kFarBank);
    // The bank positions are not relative to the boat, so the link is cut along with the move;
    // otherwise the passenger would still travel with the boat.
    e.parentElement = nullptr;
    m_Groups[kInBoat].erase(index);
    for (int& seat : m_Seats)
        if (seat == index)
            seat = -1;
    if (TakenSeats() == 0)
        m_Seats.clear();
    return false;
}

// Seats a passenger from the given bank. The caller has made sure that the boat exists and lies
// there.
bool CPuzzleGame1::Board(int index, int bank)
{
    TSpriteStates& e = *ElementAt(index);
    TSpriteStates* boat = ElementAt(m_Boat);
    std::set<int>& group = m_Groups[static_cast<size_t>(bank)];
    // Another trial move, this time taking the passenger away first. The guard test comes before
    // the seat search, so a full boat can still make a rower flash.
    group.erase(index);
    if (const int unguarded = FindUnguarded(); unguarded >= 0)
    {
        Flash(unguarded);
        group.insert(index);
        return true;
    }
    // A seat without a place in the boat's Points stays empty.
    int seat = -1;
    // A list without entries gets two seats and the first passenger takes seat 0; otherwise the
    // lowest free seat is used. With seats 7, -1 and two Points, the newcomer gets seat 1.
    if (m_Seats.empty())
    {
        if (!boat->Points.empty())
        {
            m_Seats.assign(2, -1);
            seat = 0;
        }
    }
    else
        for (size_t k = 0; k < m_Seats.size() && k < boat->Points.size() && seat < 0; ++k)
            if (m_Seats[k] < 0)
                seat = static_cast<int>(k);
    // No seat to give: the passenger goes back into its group, and nothing else has been changed
    // yet.
    if (seat < 0)
    {
        group.insert(index);
        return false;
    }
    m_Seats[static_cast<size_t>(seat)] = index;
    // The seat's place is relative to the boat, which becomes the parent, so a crossing only has
    // to move the boat.
    e.position = boat->Points[static_cast<size_t>(seat)];
    e.parentElement = boat;
    m_Groups[kInBoat].insert(index);
    return false;
}

// Where the passenger stands is read from its position: at neither of its two bank places it must
// be aboard. On a bank it can board only if the boat lies at the same one, otherwise the click has
// no effect.
bool CPuzzleGame1::ClickPassenger(int index)
{
    const TSpriteStates& e = *ElementAt(index);
    const TSpriteStates* boat = ElementAt(m_Boat);
    const engVector at = AbsoluteOf(e);
    if (!SameRiverPlace(at, e.startPosition) && !SameRiverPlace(at, e.need_position))
        return GetOut(index);
    if (!boat)
        return false;
    if (SameRiverPlace(at, e.startPosition) && BoatAt(boat->startPosition))
        return Board(index, kStartBank);
    if (SameRiverPlace(at, e.need_position) && BoatAt(boat->need_position))
        return Board(index, kFarBank);
    return false;
}

void CPuzzleGame1::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kSolvedPhase:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    case kCrossing:
        // The win is judged on arrival as well as after a click, since the last crossing may end
        // with one passenger aboard and the start bank empty.
        if (TSpriteStates* boat = ElementAt(m_Boat); !boat || !MovePointToward(boat->position, m_CrossingTarget, boat->speed, dt))
            m_Phase = IsCrossingDone() ? kSolvedPhase : kWaiting;
        break;
    case kWaiting:
    {
        TSpriteStates* hit = input.under;
        if (!input.click || !hit || hit->mutex == 0)
            break;
        // Played before the outcome is known, so a refused click sounds too.
        PlayNamedSound(hit->press_sound);
        if (input.underIndex == m_Boat)
            ClickBoat();
        else if (IsPassenger(*hit) && !ClickPassenger(input.underIndex))
            m_Phase = IsCrossingDone() ? kSolvedPhase : kWaiting;
        break;
    }
    default:
        break;
    }
    // Runs in every phase, so a flash goes on during a crossing. A timer may end a little below
    // zero, which DrawElement treats as over.
    for (float& left : m_ErrorLeft)
        if (left > 0.0f)
            left -= dt;
}

// Draws the error picture over the normal look, at the same place, angle and scale. Picture 0 goes
// with the start facing and 1 with the turned one; if the picture is missing, only the normal look
// is shown.
void CPuzzleGame1::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (!e || !e->visible || ErrorLeft(index) <= 0.0f)
        return;
    const size_t picture = Facing(index) ? 1 : 0;
    TElementLook look;
    if (picture >= e->statesErrorSprites.size() || !e->statesErrorSprites[picture] || !ChosenLook(index, look))
        return;
    DrawSpriteTinted(e->statesErrorSprites[picture], look.place.x, look.place.y, look.angle, look.scale, look.scale,
                     WhiteWithAlpha(static_cast<float>(static_cast<int>(m_Alpha))));
}

void CPuzzleGame1::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Starts from "in the boat" and lets a bank override it, so a passenger found on neither bank
    // is reported as aboard.
    const auto where = [this](int index, const TSpriteStates&) {
        int bank = kInBoat;
        for (const int side : {kStartBank, kFarBank})
            if (m_Groups[static_cast<size_t>(side)].count(index))
                bank = side;
        return std::to_string(bank);
    };
    sheet.Answer("river")
        .Int("phase", m_Phase)
        .Open("ready")
        .Solved()
        .Text("boat",
              [this] {
                  const TSpriteStates* b = ElementAt(m_Boat);
                  if (!b)
                      return std::string("0,0,0,1");
                  const engVector at = ReportTurnedOpaquePoint(*this, *b);
                  const int side = BoatAt(b->startPosition) ? kStartBank : BoatAt(b->need_position) ? kFarBank : kInBoat;
                  return std::to_string(b->id) + "," + ReportNumber(at.x) + "," + ReportNumber(at.y) + "," + std::to_string(side);
              })
        .Text("seats",
              [this] {
                  std::vector<int> ids;
                  for (const int seat : m_Seats)
                      ids.push_back(ElementAt(seat) ? ElementAt(seat)->id : 0);
                  return ReportJoin(ids);
              })
        .Int("usable",
             [this] {
                 // The smaller of seats and Points counts, as Board needs both: three seats with
                 // two Points give 2, and a cleared list with one Point gives 1.
                 const TSpriteStates* b = ElementAt(m_Boat);
                 return b ? static_cast<long>(std::min(m_Seats.empty() ? size_t{2} : m_Seats.size(), b->Points.size())) : 0L;
             })
        .Rows("p", IsPassenger, {Id(), TurnedClick(), Mutex(), Field(&TSpriteStates::sequence), Of(where)}, "passengers");
}

DEFINE_GAME_CREATOR(CPuzzleGame1)
