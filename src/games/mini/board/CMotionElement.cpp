/*
 * Runs a sliding puzzle in three phases: waiting for a press, gliding one piece, and home once
 * solved. Loading reads the links into m_Links and lets TakeCells derive numbers and angles from
 * where things stand. A press in Step finds the target through DestinationOf and stores it in the
 * piece's drawPosition and spareAngle; later steps move the piece until EndMove sets it down there
 * and tests the win. Occupancy is looked up from positions each time, so there is no separate
 * table to keep in step.
 */
#include "games/mini/board/CMotionElement.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/DiscCapture.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/board/LinkNumbers.h"

#include <string>

namespace
{
constexpr int kMotionPlain = 1;
constexpr int kMotionTaken = 3;

// A press takes a piece; the pointer finds pieces by their turned looks and lights them by look;
// every element is drawn turned, hidden or not; the hint button is set on frozen frames too,
// never within the delay.
constexpr TMiniGameRow kMotionElementRow = {
    .name = "CMotionElement",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .drawTurned = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CMotionElement::CMotionElement() : CTemplateMiniGame(kMotionElementRow) {}

bool CMotionElement::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(0, 0, "cell");
    // One entry per element, cell or not, so that an element's index reads m_Links directly.
    m_Links.assign(Elements().size(), {});
    bool anyPiece = false;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        m_Links[i] = LinkNumbersOfText(e.neighbors);
        e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
        if (IsPiece(e))
        {
            anyPiece = true;
            // A piece that never arrives would hold every later move.
            e.speed = check.PositiveOr(e.speed, 1.0f, "speed");
        }
    }
    if (loaded && !anyPiece)
        GameLog("no piece (a mutex other than 0 and %d): nothing can move", kFixed);
    // Runs after the loop has set the angles of all cells: a piece copies the angle of its cell,
    // which may come later in the list.
    TakeCells(true);
    m_Phase = kWaiting;
    m_Selected = -1;
    return loaded;
}

// For a piece, first_state means the cell it is on, whatever number the description gave it. Fixed
// elements are included. An element that stands on no cell keeps its own number and angle.
void CMotionElement::TakeCells(bool turn)
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        const TSpriteStates* cell = ElementAt(CellAt(e.position));
        if (!cell)
            continue;
        e.first_state = cell->first_state;
        if (turn)
            e.angle = cell->angle;
    }
}

void CMotionElement::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kMotionPlain);
    // Numbers are taken anew from the positions; angles stay as the base reset leaves them.
    TakeCells(false);
    m_Phase = kWaiting;
    m_Selected = -1;
}

int CMotionElement::CellAt(const engVector& place) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsCell(elements[i]) && elements[i].position == place)
            return static_cast<int>(i);
    return -1;
}

// Links count in one direction: the list of the piece's own cell is read, so a cell that lists
// this one without being listed back cannot be reached.
bool CMotionElement::IsLinkedToPieceCell(int piece, int number) const
{
    const TSpriteStates* p = ElementAt(piece);
    if (!p)
        return false;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsCell(elements[i]) && elements[i].position == p->position)
            for (const int link : m_Links[i])
                if (link == number)
                    return true;
    return false;
}

// An index that is no cell gives false, which lets DestinationOf try every element index.
bool CMotionElement::IsCellFree(int cell) const
{
    const TSpriteStates* c = ElementAt(cell);
    if (!c || !IsCell(*c))
        return false;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsPiece(e) && e.position == c->position)
            return false;
    return true;
}

// Compares numbers, not places. A piece gets its target's number as the glide starts, so the
// answer fits the board only once the piece has arrived.
bool CMotionElement::AllPiecesHome() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsPiece(e) && e.first_state != e.need_state)
            return false;
    return true;
}

// Example: a piece stands on cell 1, which links to 2 and 3, and another piece stands on 2. Cell 2
// is not free, so the index of cell 3 is returned. The piece's own place is never free, so a cell
// linked to itself is not chosen.
int CMotionElement::DestinationOf(int piece) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsCellFree(static_cast<int>(i)) && IsLinkedToPieceCell(piece, elements[i].first_state))
            return static_cast<int>(i);
    return -1;
}

// Needs m_Selected to name a piece. Taking over the stored target drops what is left of the glide
// and gives the exact coordinates by which CellAt and IsCellFree find the piece.
void CMotionElement::EndMove()
{
    TSpriteStates& piece = *ElementAt(m_Selected);
    piece.position = piece.drawPosition;
    piece.angle = piece.spareAngle;
    SetElementState(&piece, kMotionPlain);
    m_Selected = -1;
    m_Phase = kWaiting;
    if (!AllPiecesHome())
        return;
    // The win is told as the glide ends, so that a save of this frame is solved.
    m_Phase = kHome;
    m_Solved = true;
    PlayNamedSound(m_Words.sound_win);
}

void CMotionElement::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kMoving:
    {
        TSpriteStates* piece = ElementAt(m_Selected);
        if (!piece)
        {
            m_Phase = kWaiting;
            break;
        }
        // A finishing step ends the glide at once, win test and sound included.
        if (input.finishing)
        {
            EndMove();
            break;
        }
        const bool moving = MovePointToward(piece->position, piece->drawPosition, piece->speed, dt);
        // Both calls are made before the test: joined in one condition, the turn would wait until
        // the glide was over.
        const bool turning = TurnDiscAngleToward(piece->angle, piece->spareAngle, piece->speed * 5.0f, dt);
        if (!moving && !turning)
            EndMove();
        break;
    }
    case kHome:
        break;
    default:
    {
        TSpriteStates* taken = input.under;
        if (!input.click || !taken)
            break;
        // The earlier piece is made plain first, so that pressing the same piece again still
        // leaves it with the taken look.
        if (TSpriteStates* before = ElementAt(m_Selected))
            SetElementState(before, kMotionPlain);
        m_Selected = input.underIndex;
        SetElementState(taken, kMotionTaken);
        const TSpriteStates* cell = ElementAt(DestinationOf(m_Selected));
        // With nowhere to go the piece stays selected and the phase stays waiting, so another
        // press is accepted.
        if (!cell)
            break;
        PlayNamedSound(taken->user_sound1);
        m_Phase = kMoving;
        taken->drawPosition = cell->position;
        taken->first_state = cell->first_state;
        taken->spareAngle = cell->angle;
        break;
    }
    }
}

void CMotionElement::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        engVector at = e.position;
        // When writing, only the local copy passes through the keeper. When reading, drawPosition
        // follows, so that no old glide target remains.
        if (item.Float(at.x, "x") && item.Float(at.y, "y") && keep.Reading())
        {
            e.position = at;
            e.drawPosition = at;
        }
    });
    // Numbers and angles are not saved. They are derived after the loop, because cells get their
    // places back in it just as pieces do.
    if (keep.Reading())
        TakeCells(true);
}

void CMotionElement::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto links = [this](int index, const TSpriteStates&) { return LinkNumbersText(m_Links[static_cast<size_t>(index)]); };
    sheet.Answer("motion")
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", m_Selected)
        .RowsByIndex("c", IsCell, {Field(&TSpriteStates::first_state), Place(), Of(links)})
        .RowsByIndex("p", IsPiece, {Field(&TSpriteStates::first_state), Field(&TSpriteStates::need_state), TurnedClick()});
}

DEFINE_GAME_CREATOR(CMotionElement)
