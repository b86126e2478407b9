/*
 * Runs a gear train puzzle as a small phase machine over the element list: waiting for a pick-up,
 * carrying a gear, then counting down to the win. Step drives it, handing picks and drops to
 * m_Carry and settling a dropped gear through PlaceDropped and AfterDrop. Which gears turn is
 * worked out as a whole: UpdateTurning floods m_Turning afresh from the driving gears, and a load,
 * a pick-up, a drop and a restored save each run it again. Meshes is the one contact test, shared
 * by that flood and by the check of whether a dropped gear fits.
 */
#include "games/mini/mechanism/CGears.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDesignToWindow.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <string>

namespace
{
constexpr int kGearIdle = 1;

// A release picks a gear up and the next lets it go; the game's Step runs under dialogs too
// (the ambient sound), its rule only on open frames; the pointer picks loose gears unturned and
// the cursor follows them; the hint button is never touched.
constexpr TMiniGameRow kGearsRow = {
    .name = "CGears",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Points,
};

// The picture a gear or a place is snapped by: its mask, else its first look.
CSprite* SnapPicture(const TSpriteStates& e)
{
    // Null when the element has neither; FindSnapPlace then treats a gear as unable to snap and a
    // place as not there.
    if (e.maskSprite)
        return e.maskSprite;
    return e.statesSprites.empty() ? nullptr : e.statesSprites.front();
}

float Distance(const engVector& a, const engVector& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

CGears::CGears() : CTemplateMiniGame(kGearsRow) {}

CGears::~CGears()
{
    // Step starts this sound again whenever it stops, so the held channel is stopped here to keep
    // it from outlasting the game.
    StopHeldSound(m_AmbientChannel);
}

bool CGears::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // Roles are ranges of "mutex": 1 drives, 2 to 98 is loose, 100 is a place. Fixed gears (99)
    // are optional.
    check.RequireRole(kDriving, kDriving, "driving gear");
    check.RequireRole(kDriving + 1, kFixed - 1, "loose gear");
    check.RequireRole(kPlace, kPlace, "place");
    m_Carry.Clear();
    m_Phase = kWaiting;
    m_Turning.assign(Elements().size(), 0);
    const std::vector<engVector>& points = m_Words.points;
    // The second point is a size, not a corner: (100, 50) and (600, 400) give a board from (100,
    // 50) to (700, 450).
    if (points.size() == 2)
        m_Board = engRect(points[0].x, points[0].y, points[0].x + points[1].x, points[0].y + points[1].y);
    else
        m_Board = engRect(0.0f, 0.0f, DESIGN_SCREEN_WIDTH, DESIGN_SCREEN_HEIGHT);
    // The size test is a negated "less than", so a size that is not a number is logged as well as
    // a zero or negative one.
    if (loaded && !points.empty() && points.size() != 2)
        GameLog("points holds %zu points, not the board's corner and size; the board is the whole screen", points.size());
    else if (loaded && !(m_Board.x1 < m_Board.x2 && m_Board.y1 < m_Board.y2))
        GameLog("points gives the board a size of %g x %g; no gear turns on it but the driving gears",
                static_cast<double>(m_Board.x2 - m_Board.x1), static_cast<double>(m_Board.y2 - m_Board.y1));
    // The countdown ends when the delay drops below zero, which NaN or positive infinity never
    // does; the finished board would stay unsolved.
    if (loaded && !std::isfinite(m_Words.pause_time))
    {
        GameLog("pause_time is no number; the win follows the last gear at once");
        m_Words.pause_time = 0.0f;
    }
    for (const TSpriteStates& e : Elements())
        if (loaded && IsGear(e) && !(e.min_height < e.max_height))
            GameLog("gear %d's max_height %g is not above its min_height %g; no gear meshes into it", e.id,
                    static_cast<double>(e.max_height), static_cast<double>(e.min_height));
    // Last, because the walk reads the board and the carried gear set up above.
    UpdateTurning();
    return loaded;
}

void CGears::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kGearIdle);
        e.position = e.startPosition;
    }
    m_Turning.assign(Elements().size(), 0);
    // Cleared rather than put back: the loop above has already given the carried gear its start
    // place.
    m_Carry.Clear();
    m_Phase = kWaiting;
}

// Not symmetric: a counts with its outer radius alone, b with both radii. With a's outer radius 50
// and b's radii 40 and 50, a distance of 95 gives 45 and meshes; 100 gives 50 and does not, as the
// rims only touch; 85 gives 35, which is too deep.
bool CGears::Meshes(const TSpriteStates* a, const TSpriteStates* b)
{
    if (!a || !b)
        return false;
    const float d = Distance(a->position, b->position) - a->max_height;
    return b->min_height < d && d < b->max_height;
}

int CGears::FindGearOnPlace(int place, int besides) const
{
    const TSpriteStates* p = ElementAt(place);
    if (!p)
        return -1;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // Exact equality is enough because a snap copies the place's own position into the gear. A
    // gear lying a fraction away does not occupy the place.
    for (size_t i = 0; i < elements.size(); ++i)
        if (static_cast<int>(i) != besides && IsLoose(elements[i]) && elements[i].position == p->position)
            return static_cast<int>(i);
    return -1;
}

bool CGears::FitsAt(int gear, const engVector& at)
{
    TSpriteStates* held = ElementAt(gear);
    if (!held)
        return false;
    // Meshes reads the position stored in the element, so the gear is moved to the tested point
    // for the loop and put back after it. A return between the two would leave it standing there.
    const engVector was = held->position;
    held->position = at;
    bool fits = true;
    for (int i = 0; fits && i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& q = Elements()[static_cast<size_t>(i)];
        if (i == gear || !IsGear(q))
            continue;
        // Zero or more means the outer circles are apart or just touch, which is allowed. Below
        // zero they overlap and must mesh: outer radii 50 and 50 at a distance of 95 give -5,
        // which fits only if the other gear's inner radius is under 45.
        const float clearance = Distance(at, q.position) - held->max_height - q.max_height;
        fits = clearance >= 0.0f || Meshes(held, &q);
    }
    held->position = was;
    return fits;
}

int CGears::FindSnapPlace(int gear)
{
    const TSpriteStates* held = ElementAt(gear);
    CSprite* heldPicture = held ? SnapPicture(*held) : nullptr;
    if (!heldPicture)
        return -1;
    // A position marks the picture's anchor while the overlap test takes corners, so the anchor is
    // taken off for the gear and for each place.
    const engVector heldCorner = held->position - engVector(heldPicture->anchorX, heldPicture->anchorY);
    int found = -1;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& p = Elements()[static_cast<size_t>(i)];
        // An occupied place is skipped before the overlap test, so it never counts as a second
        // candidate beside a free one.
        CSprite* picture = p.mutex == kPlace ? SnapPicture(p) : nullptr;
        // The gear let go exactly on a peg does not stand in its own way.
        if (!picture || FindGearOnPlace(i, gear) >= 0)
            continue;
        const engVector corner = p.position - engVector(picture->anchorX, picture->anchorY);
        if (!SpritesOverlapByMask(picture, corner.x, corner.y, heldPicture, heldCorner.x, heldCorner.y))
            continue;
        // Over two free places at once it takes neither.
        if (found >= 0)
            return -1;
        found = i;
    }
    // The fit is tested at the position of the place found, not at the point where the gear was
    // let go.
    return found >= 0 && FitsAt(gear, Elements()[static_cast<size_t>(found)].position) ? found : -1;
}

bool CGears::OnBoard(const engVector& place) const
{
    // The board is in screen units, element positions are relative to the field origin. With the
    // origin at (20, 10), a gear at (90, 50) is tested as (110, 60).
    const engVector at = m_Puzzle.field_data.position + place;
    return m_Board.ContainsPoint(at.x, at.y);
}

bool CGears::IsTurning(int index) const
{
    // An index outside the list, or a list still empty before the first load, counts as not
    // turning.
    return index >= 0 && static_cast<size_t>(index) < m_Turning.size() && m_Turning[static_cast<size_t>(index)];
}

bool CGears::AllTurning() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // Loose gears count as much as fixed ones, so a single undriven gear holds back the win. With
    // no gear at all the answer is true.
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsGear(elements[i]) && !IsTurning(static_cast<int>(i)))
            return false;
    return true;
}

void CGears::UpdateTurning()
{
    m_Turning.assign(Elements().size(), 0);
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        if (Elements()[i].mutex != kDriving)
            continue;
        // A driving gear turns wherever it stands; the board matters only for gears reached
        // through others.
        m_Turning[i] = 1;
        // A fresh list for each driving gear lets its walk pass through gears that another walk
        // has reached. Where walks meet, the later one sets the direction.
        std::vector<char> visited(Elements().size(), 0);
        SpreadTurning(static_cast<int>(i), visited);
    }
}

void CGears::SpreadTurning(int gear, std::vector<char>& visited)
{
    // Two meshing gears can reach each other, so without this stop the recursion would not end.
    if (gear < 0 || static_cast<size_t>(gear) >= visited.size() || visited[static_cast<size_t>(gear)])
        return;
    visited[static_cast<size_t>(gear)] = 1;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        const TSpriteStates& from = Elements()[static_cast<size_t>(gear)];
        // A gear off the board or in the hand neither receives motion nor passes it on, so the
        // part of the train behind it stops too, unless another path drives it.
        if (i == gear || !IsGear(e) || i == m_Carry.Carried() || !OnBoard(e.position) || !Meshes(&from, &e))
            continue;
        m_Turning[static_cast<size_t>(i)] = 1;
        // Neighbours turn opposite ways: behind a driving gear at 0 the first gear gets 1 and the
        // next one 0 again.
        e.angles = from.angles == 0 ? 1 : 0;
        SpreadTurning(i, visited);
    }
}

void CGears::TurnGears(float dt)
{
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // Wrapping keeps the angle small, so adding a short frame time to it does not lose float
        // precision in a long game.
        if (IsGear(e) && IsTurning(static_cast<int>(i)))
            e.angle = WrapToTwoPi(e.angles == 0 ? e.angle + dt : e.angle - dt);
    }
}

void CGears::PlaceDropped(int gear, const engVector& mouse)
{
    TSpriteStates& held = Elements()[static_cast<size_t>(gear)];
    // The pointer, not the gear's centre, decides whether the drop is on the board. Off the board
    // the rest place in drawPosition is left alone, so a later failed drop can still return to it.
    if (!m_Board.ContainsPoint(mouse.x, mouse.y))
        return;
    if (const int place = FindSnapPlace(gear); place >= 0)
    {
        // For a gear drawPosition is the place it last rested, so a snap sets it together with the
        // position.
        held.position = held.drawPosition = Elements()[static_cast<size_t>(place)].position;
        return;
    }
    // Back where it last rested, unless a gear set down since stands in its way there: then
    // where it was picked up, which nothing can have taken meanwhile.
    held.position = FitsAt(gear, held.drawPosition) ? held.drawPosition : m_Carry.PickUpPlace();
}

void CGears::AfterDrop()
{
    // The delay is filled before the phase changes, as kAllTurning takes time off it from the next
    // open frame on.
    if (m_Words.pause_time != 0.0f)
        m_WinDelay = m_Words.pause_time;
    UpdateTurning();
    m_Phase = AllTurning() ? kAllTurning : kWaiting;
}

void CGears::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // The turning and the phase are worked out again only if a gear really was in hand. Such a
        // frame ends here, without sound, turning or input.
        if (m_Carry.PutBack(Elements()) >= 0)
            AfterDrop();
        return;
    }
    if (!m_Words.user_sound1.empty())
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1, m_AmbientChannel);
    // The sound comes before this test and the turning after it, so gears and countdown stand
    // still while the frame is not open.
    if (!input.open)
        return;
    TurnGears(dt);
    const engVector& origin = m_Puzzle.field_data.position;
    switch (m_Phase)
    {
    case kWaiting:
        // Only a pick that m_Carry accepts changes the phase. The turning is then worked out
        // again, because gears driven through the one picked up lose their drive.
        if (input.click && input.under && !m_Carry.IsCarrying() &&
            m_Carry.Pick(Elements(), input.underIndex, input.mouse - origin + engVector(1.0f, 1.0f)))
        {
            m_Phase = kCarrying;
            PlayNamedSound(input.under->user_sound1);
            UpdateTurning();
        }
        break;
    case kCarrying:
    {
        // Read before Drop ends the carry, because the sound of the gear let go is looked up by
        // this index afterwards.
        const int gear = m_Carry.Carried();
        if (gear < 0)
        {
            m_Phase = kWaiting;
            break;
        }
        const engVector pointer = input.mouse - origin;
        // The gear follows before the click is looked at, so a release acts on the pointer's place
        // in this same frame.
        m_Carry.Follow(Elements(), pointer);
        if (!input.click)
            break;
        m_Carry.Drop(Elements(), pointer, [&](int dropped) {
            PlaceDropped(dropped, input.mouse);
            return true;
        });
        PlayNamedSound(Elements()[static_cast<size_t>(gear)].user_sound2);
        AfterDrop();
        break;
    }
    case kAllTurning:
        // No pick is taken in this phase, so the train cannot be broken during the countdown. The
        // test is strict: a delay of 0.5 with frames of 0.25 runs 0.25, 0, -0.25 and wins on the
        // third frame.
        m_WinDelay -= dt;
        if (m_WinDelay < 0.0f)
            m_Solved = true;
        break;
    default:
        break;
    }
}

void CGears::KeepState(TStateKeeper& keep)
{
    // Positions are enough: which gears turn, and whether the countdown runs, is derived from them
    // in Deserialize.
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
}

bool CGears::Deserialize(const char* text)
{
    // The carry is ended before the text is read; otherwise UpdateTurning would leave out the gear
    // still marked as carried.
    if (m_Carry.IsCarrying())
    {
        m_Carry.Clear();
        m_Phase = kWaiting;
    }
    const bool read = CTemplateMiniGame::Deserialize(text);
    UpdateTurning();
    // A save taken while the win counted down comes back counting down.
    if (read && AllTurning())
    {
        if (m_Words.pause_time != 0.0f)
            m_WinDelay = m_Words.pause_time;
        m_Phase = kAllTurning;
    }
    return read;
}

void CGears::DrawExtras()
{
    TElementLook look;
    if (m_Carry.IsCarrying() && ChosenLook(m_Carry.Carried(), look))
        DrawLook(look);
}

void CGears::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto turning = [this](int index, const TSpriteStates&) { return std::string(IsTurning(index) ? "1" : "0"); };
    // No gear is left out of the search, so a place also counts as taken while the carried gear is
    // exactly on it.
    const auto free = [this](int index, const TSpriteStates&) { return std::string(FindGearOnPlace(index) < 0 ? "1" : "0"); };
    sheet.Answer("gears")
        .Int("phase", m_Phase)
        .Open("ready")
        .Int("held", [this] { return long{m_Carry.CarriedId(Elements())}; })
        .Solved()
        .Text("board", [this] {
            return ReportNumber(m_Board.x1) + "," + ReportNumber(m_Board.y1) + "," + ReportNumber(m_Board.x2) + "," +
                   ReportNumber(m_Board.y2);
        })
        .Rows("g", IsGear,
              {Id(), Mutex(), Click(), Place(), NeedPlace(), StartPlace(), Of(turning), Field(&TSpriteStates::angles), Field(&TSpriteStates::min_height),
               Field(&TSpriteStates::max_height)},
              "gears")
        .Rows("p", [](const TSpriteStates& e) { return e.mutex == kPlace; }, {Id(), Place(), Of(free)}, "places");
}

DEFINE_GAME_CREATOR(CGears)
