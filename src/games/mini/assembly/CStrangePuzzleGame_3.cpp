/*
 * Lets the player drag pieces into slots; the layout is solved when every piece stands on a slot
 * at that slot's angle and these slots share one type. Step dispatches on the phase: Hover starts
 * a drag, Drop picks a slot or turns the piece away, and FlyBack returns a refused piece to its
 * start. m_Dragged names the piece through both drag and flight. m_SlotType holds the type that
 * drops are bound to, empty while none is fixed. A completing drop or landing sets the phase, and
 * the next open step raises the solved flag.
 */
#include "games/mini/assembly/CStrangePuzzleGame_3.h"

#include "data/TCellCounterGui.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Input counts once more than 500 ms of play have passed: a press picks a piece up, its release
// drops it; nothing runs under a dialog; the game finds, lights and points at what lies under
// the pointer itself; the step sets the solved flag; shown elements are drawn, turned.
constexpr TMiniGameRow kStrangePuzzle3Row = {
    .name = "CStrangePuzzleGame_3",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .kept = EKeptContainer::Points,
};

// The game's pi, and its degrees.
constexpr float kGamePi = 3.1415927f;

float Degrees(int degrees)
{
    return static_cast<float>(degrees) * kGamePi / 180.0f;
}

bool SamePlace(const engVector& a, const engVector& b)
{
    // Exact equality is met by a placed piece because Drop copies the slot's own coordinates into
    // it.
    return a.x == b.x && a.y == b.y;
}

// The angle into [0, 2pi) by whole turns added or taken.
float Wrapped(float angle)
{
    constexpr float kTurn = 6.2831855f;
    // Taking a turn from infinity leaves infinity, so the loops below would not end.
    if (!std::isfinite(angle))
        return 0.0f;
    if (std::fabs(angle) > 64.0f * kTurn)
        angle = std::fmod(angle, kTurn);
    // This loop must come first: -1e-8 plus a turn rounds to the full turn itself, which the next
    // loop brings to 0. An ordinary -1.57 becomes 4.713.
    while (angle < 0.0f)
        angle += kTurn;
    while (angle >= kTurn)
        angle -= kTurn;
    return angle;
}

// A report's word: blanks and the words' own marks left out.
std::string Word(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ',' && c != '=')
            out += c;
    return out.empty() ? "-" : out;
}

} // namespace

CStrangePuzzleGame_3::CStrangePuzzleGame_3() : CTemplateMiniGame(kStrangePuzzle3Row) {}

bool CStrangePuzzleGame_3::Init()
{
    CFieldMiniGame::Init();
    IgnoreOpeningClick();
    return true;
}

bool CStrangePuzzleGame_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Speeds.clear();
    for (TSpriteStates& e : Elements())
    {
        e.angle = Degrees(e.first_angle);
        // One entry per element, piece or not, so that an element's index finds its own speed.
        m_Speeds.push_back(IsPiece(e) ? check.PositiveOr(e.speed, 1.0f, "speed") : 1.0f);
    }
    if (loaded && std::none_of(Elements().begin(), Elements().end(), IsPiece))
        GameLog("no element has a nonzero \"mutex\": there are no pieces to place");
    check.RequireLength(Slots().size(), 1, "find_counters_interface_pos (the slots)");
    m_Phase = kIdle;
    m_Dragged = -1;
    m_LastHovered = -1;
    m_Grab = engVector();
    m_SlotType.clear();
    return loaded;
}

void CStrangePuzzleGame_3::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kNormal);
        e.angle = Degrees(e.first_angle);
    }
    m_Phase = kIdle;
    m_Dragged = -1;
    m_LastHovered = -1;
    m_Grab = engVector();
    m_SlotType.clear();
}

const std::vector<TCellCounterGui>& CStrangePuzzleGame_3::Slots() const
{
    return m_Words.find_counters_interface_pos;
}

float CStrangePuzzleGame_3::SlotAngle(const TCellCounterGui& slot)
{
    // A slot's index holds its angle in whole degrees: 90 gives 1.5708.
    return Degrees(slot.index);
}

float CStrangePuzzleGame_3::ReturnSpeed(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Speeds.size() ? m_Speeds[static_cast<size_t>(index)] : 1.0f;
}

bool CStrangePuzzleGame_3::PiecesTouch(const TSpriteStates& a, const TSpriteStates& b)
{
    // Brings an element's contact points into field coordinates: each is taken relative to the
    // first picture's anchor, then turned with the element about its position. At position (100,
    // 100) with anchor (20, 10), an unturned point (30, 10) lies at (110, 100). Without a picture
    // the anchor counts as (0, 0).
    const auto contacts = [](const TSpriteStates& e) {
        std::vector<engVector> out;
        float ax = 0.0f, ay = 0.0f;
        if (!e.statesSprites.empty() && e.statesSprites.front())
            e.statesSprites.front()->GetAnchor(ax, ay);
        for (const engVector& p : e.Points)
            out.push_back(RotatePointAround(e.position, e.position + p - engVector(ax, ay), -e.angle));
        return out;
    };
    const std::vector<engVector> mine = contacts(a);
    if (mine.empty())
        return false;
    const std::vector<engVector> theirs = contacts(b);
    // The reach is the first argument's min_height, so swapping the arguments can change the
    // answer. An element without contact points touches nothing.
    for (const engVector& p : mine)
        for (const engVector& q : theirs)
            if ((p - q).Length() <= a.min_height)
                return true;
    return false;
}

bool CStrangePuzzleGame_3::CheckSolution()
{
    // The first piece's slot fixes the type and later pieces must match it, so the answer doesn't
    // rest on m_SlotType. With no pieces at all the result is true.
    std::string type;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        // Wrapped in the element itself, not in a copy. Slots are compared by plain difference, so
        // -1.5708 has to become 4.7124 to fit a slot of 270 degrees.
        e.angle = Wrapped(e.angle);
        const TCellCounterGui* found = nullptr;
        for (const TCellCounterGui& slot : Slots())
            if (SamePlace(slot.position, e.position) && (type.empty() || slot.counter_type == type) &&
                std::fabs(e.angle - SlotAngle(slot)) <= kAngleTolerance)
            {
                found = &slot;
                break;
            }
        if (!found)
            return false;
        type = found->counter_type;
    }
    return true;
}

bool CStrangePuzzleGame_3::AllAtStart() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsPiece(e) && !((e.position - e.startPosition).Length() < kNear))
            return false;
    return true;
}

void CStrangePuzzleGame_3::Hover(const TMiniInput& input)
{
    // Scenery joins the search, so an element that isn't a piece covers the pieces beneath it, and
    // a press there picks up nothing.
    TElementFilter every;
    every.scenery = true;
    const int under = FindElementAtRotated(input.mouse, every);
    TSpriteStates* hovered = ElementAt(under);
    SetElementCursor(hovered);
    if (hovered && IsPiece(*hovered) && hovered->currentState < kOver)
        SetElementState(hovered, kOver);
    TSpriteStates* last = ElementAt(m_LastHovered);
    if (last && IsPiece(*last) && last != hovered && last->currentState < kHeld)
        SetElementState(last, kNormal);
    m_LastHovered = under;
    if (!hovered || !IsPiece(*hovered) || !input.click)
        return;
    m_Dragged = under;
    m_Phase = kDragging;
    // The grip is kept so that the piece doesn't jump to the pointer. With the mouse at (400,
    // 300), the field at (100, 50) and the piece at (280, 240) it is (20, 10); moving the mouse to
    // (450, 300) then puts the piece at (330, 240).
    m_Grab = input.mouse - m_Puzzle.field_data.position - hovered->position;
    m_PickUp = hovered->position;
    SetElementState(hovered, kHeld);
    PlayNamedSound(hovered->press_sound);
}

void CStrangePuzzleGame_3::Drop(TSpriteStates& piece)
{
    // A release at the very place of the pick-up is a turn, and angles gives its size in degrees.
    if (SamePlace(piece.position, m_PickUp) && piece.angles != 0)
    {
        piece.angle += Degrees(piece.angles);
        PlayNamedSound(piece.user_sound_rotate);
        NormalizeAngle(&piece.angle);
    }
    const TCellCounterGui* target = nullptr;
    float best = 9999.0f;
    // Seeks the nearest slot closer than min_length that fits by angle and type. While no type is
    // fixed, the first fitting slot in list order fixes it, and only slots of that type can then
    // replace it: with min_length 50, a slot of type A at 40 followed by one of type B at 10 gives
    // A.
    for (const TCellCounterGui& slot : Slots())
    {
        const float d = (piece.position - slot.position).Length();
        if (d < piece.min_length && d < best && std::fabs(piece.angle - SlotAngle(slot)) <= kAngleTolerance &&
            (m_SlotType.empty() || m_SlotType == slot.counter_type))
        {
            if (m_SlotType.empty())
                m_SlotType = slot.counter_type;
            best = d;
            target = &slot;
        }
    }
    if (target)
    {
        // Tried on the slot: no contact point may meet another element's.
        const engVector at = piece.position;
        piece.position = target->position;
        for (TSpriteStates& other : Elements())
            if (&other != &piece && PiecesTouch(piece, other))
            {
                target = nullptr;
                break;
            }
        // The trial place is undone, so a piece refused for a contact flies off from where it was
        // dropped.
        piece.position = at;
    }
    if (target)
    {
        piece.position = piece.drawPosition = target->position;
        PlayNamedSound(piece.user_sound_place);
        // Another piece there already: it flies back from the slot.
        for (const TSpriteStates& other : Elements())
            if (&other != &piece && IsPiece(other) && (other.position - target->position).Length() < kNear)
            {
                target = nullptr;
                break;
            }
    }
    PlayNamedSound(piece.user_sound_place);
    SetElementState(&piece, kNormal);
    if (!target)
    {
        m_Phase = kFlyingBack;
        return;
    }
    m_Dragged = -1;
    m_Phase = CheckSolution() ? kWon : kIdle;
    m_Grab = engVector();
}

void CStrangePuzzleGame_3::Land(bool sound)
{
    if (TSpriteStates* piece = ElementAt(m_Dragged); piece && sound)
        PlayNamedSound(piece->user_sound_place);
    m_Dragged = -1;
    // The win is asked here too, since a piece's start may itself be a fitting slot.
    m_Phase = CheckSolution() ? kWon : kIdle;
    m_Grab = engVector();
    // A refused drop may have fixed a type without placing anything; it is freed here once no
    // piece is away from its start.
    if (AllAtStart())
        m_SlotType.clear();
}

void CStrangePuzzleGame_3::FlyBack(float dt, bool finishing)
{
    TSpriteStates* piece = ElementAt(m_Dragged);
    if (!piece)
    {
        EndDrag();
        return;
    }
    // A finishing step covers the whole way at once and lands without a sound. Otherwise
    // MovePointToward returns true while there is still way to go.
    if (finishing)
        piece->position = piece->startPosition;
    else if (MovePointToward(piece->position, piece->startPosition, ReturnSpeed(m_Dragged), dt))
    {
        piece->drawPosition = piece->position;
        return;
    }
    piece->drawPosition = piece->position;
    Land(!finishing);
}

void CStrangePuzzleGame_3::EndDrag()
{
    // Unlike Land, this asks for no win and leaves m_SlotType as it is, along with the piece's
    // place and look.
    m_Dragged = -1;
    m_Phase = kIdle;
    m_Grab = engVector();
}

void CStrangePuzzleGame_3::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A flight is completed rather than undone, so a save finds the piece at its start, even
        // while input is closed.
        if (m_Phase == kFlyingBack)
            FlyBack(dt, true);
        else if (TSpriteStates* piece = m_Phase == kDragging ? ElementAt(m_Dragged) : nullptr)
        {
            // A save finds the held piece where it was picked up.
            piece->position = piece->drawPosition = m_PickUp;
            SetElementState(piece, kNormal);
            EndDrag();
        }
        return;
    }
    if (!input.open)
        return;
    switch (m_Phase)
    {
    case kIdle:
        Hover(input);
        break;
    case kDragging:
    {
        TSpriteStates* piece = ElementAt(m_Dragged);
        if (!piece)
        {
            EndDrag();
            break;
        }
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
        piece->position = piece->drawPosition = input.mouse - m_Puzzle.field_data.position - m_Grab;
        // Comes after the move, so Drop judges the place the pointer has at the release.
        if (input.release)
            Drop(*piece);
        break;
    }
    case kFlyingBack:
        FlyBack(dt, false);
        break;
    case kWon:
        if (HasPlayableLoad())
            SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        EndDrag();
        break;
    }
}

void CStrangePuzzleGame_3::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        engVector at = e.position;
        float angle = e.angle;
        const bool placed = run.Point(at, "position");
        const bool turned = run.Float(angle, "angle");
        run.Constant(0.0);
        if (!keep.Reading() || !placed || !turned)
            return;
        e.position = e.drawPosition = at;
        e.angle = angle;
        if (SamePlace(e.position, e.need_position) && e.angle == 0.0f)
            SetElementState(&e, kHome);
    });
    if (!keep.Reading())
        return;
    EndDrag();
    // The type isn't saved but worked out again from pieces standing on a slot at its angle.
    // Pieces at their start are passed over, so a start that coincides with a slot fixes no type.
    m_SlotType.clear();
    for (const TSpriteStates& e : Elements())
    {
        if (!IsPiece(e) || SamePlace(e.position, e.startPosition))
            continue;
        for (const TCellCounterGui& slot : Slots())
            if (SamePlace(slot.position, e.position) && std::fabs(SlotAngle(slot) - e.angle) <= kAngleTolerance)
            {
                m_SlotType = slot.counter_type;
                break;
            }
    }
    // A layout restored whole wins on the next update, as the drop that completes it would.
    if (HasPlayableLoad() && CheckSolution())
        m_Phase = kWon;
}

void CStrangePuzzleGame_3::DrawExtras()
{
    TElementLook look;
    if (m_Dragged >= 0 && ChosenLook(m_Dragged, look))
        DrawLook(look);
}

void CStrangePuzzleGame_3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("slots")
        .Kind("slots")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Text("type", [this] { return m_SlotType.empty() ? std::string("-") : Word(m_SlotType); })
        .Rows("p", IsPiece,
              {Index(), TurnedClick(), Place(), StartPlace(), Milliradians(), Field(&TSpriteStates::angles)})
        .Table(
            "s", [this] { return static_cast<int>(Slots().size()); },
            [this](int k) {
                // The row ends with the slot's angle in degrees, which index holds.
                const TCellCounterGui& slot = Slots()[static_cast<size_t>(k)];
                return FieldPoint(*this, slot.position) + "," + Word(slot.counter_type) + "," + std::to_string(slot.index);
            },
            "slots");
}

DEFINE_GAME_CREATOR(CStrangePuzzleGame_3)
