/*
 * Runs a board puzzle in which pieces are carried between cells and each piece lights the cells
 * its listed moves reach, until every cell is lit. UpdateCoverage works out the lit cells anew
 * from the piece positions, and IsBoardCovered just reads the looks it left, so the two belong in
 * that order. Step moves between idle, carrying, gliding back and covered, while PutDown settles a
 * piece on a free cell or returns it to its start. Cells are found by distance, within m_Step for
 * a carried piece and within kKnightsMatch for the target of a move.
 */
#include "games/mini/carry/CKnightsMove_2.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/carry/KeptPlaces.h"

namespace
{
// The looks are compared as ranks with < and >=, so their order matters: hovering lifts a plain
// element to 2 but leaves a lit one at 3.
constexpr int kKnightsPlain = 1;
constexpr int kKnightsHovered = 2;
constexpr int kKnightsLit = 3;
constexpr uint32_t kKnightsDelayMs = 200;
// A move's target and a piece on a cell match within this many pixels.
constexpr float kKnightsMatch = 2.0f;

// Pieces take the button's release; every element is picked; the game sets its own hover
// looks (scenery is found but never lit) and the hint button is set on every frame.
constexpr TMiniGameRow kKnightsRow = {
    .name = "CKnightsMove_2",
    .delay = {EStartDelay::MoreThan, kKnightsDelayMs},
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::None, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .drawHidden = false,
    .drawTurned = true,
    .kept = EKeptContainer::Points,
};

// Compares squares, which spares a square root. The limit itself is outside: with radius 2, an
// offset of (1, 1) gives 2 < 4 and matches, while (2, 0) gives 4 and does not.
bool Closer(const engVector& a, const engVector& b, float radius)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < radius * radius;
}
} // namespace

CKnightsMove_2::CKnightsMove_2() : CTemplateMiniGame(kKnightsRow) {}

bool CKnightsMove_2::LoadDescription(const char* path)
{
    m_Trails.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // One emitter per element, under the same index, which is how UpdateMoveParticles and
    // ResetPlay find a piece's trail.
    m_Trails.resize(Elements().size());
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 99, "cell");
    check.RequireRole(101, 999, "piece");
    // The distance within which a carried or dropped piece finds its cell.
    m_Step = check.PositiveOr(m_Words.step, 1.0f, "step");
    if (loaded && (m_Words.width_segment <= 0 || m_Words.height_segment <= 0))
        GameLog("width_segment %d and height_segment %d must be above 0; the board stands as given", m_Words.width_segment,
                m_Words.height_segment);
    // Cells are given in grid units and turned into positions in place, so this may run just once
    // per load. With a border of (100, 50) and segments of 60, cell (2, 1) lands at (220, 110).
    // Pieces keep the positions they were given.
    for (TSpriteStates& e : Elements())
        if (IsCell(e))
            e.position = m_Words.border_local_position +
                         engVector(static_cast<float>(m_Words.width_segment) * e.position.x,
                                   static_cast<float>(m_Words.height_segment) * e.position.y);
    m_Phase = kIdle;
    m_Carry.Clear();
    m_Returning.clear();
    m_Hovered = -1;
    return loaded;
}

int CKnightsMove_2::PickByGame(const engVector& point)
{
    // No role is filtered out, so scenery later in the list covers a piece or cell before it.
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
        if (HitTestElement(point, ElementAt(i)))
            return i;
    return -1;
}

int CKnightsMove_2::CellNear(const engVector& point, float radius)
{
    // Returns the first match in list order, not the nearest, so where the radius spans several
    // cells the earliest one is taken.
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsCell(Elements()[i]) && Closer(Elements()[i].position, point, radius))
            return static_cast<int>(i);
    return -1;
}

void CKnightsMove_2::UpdateCoverage()
{
    // Every cell is cleared first, so those that a moved piece no longer reaches go dark. This
    // drops a cell's hover look as well, which Step sets again while the pointer stays there.
    for (TSpriteStates& e : Elements())
        if (IsCell(e))
            SetElementState(&e, kKnightsPlain);
    const engVector segment(static_cast<float>(m_Words.width_segment), static_cast<float>(m_Words.height_segment));
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& piece = Elements()[i];
        if (!IsPiece(piece))
            continue;
        engVector origin = piece.position;
        if (static_cast<int>(i) == m_Carry.Carried())
        {
            // A carried piece counts as if it stood on the cell it hovers over, so the player sees
            // what a drop there would light. Away from all cells it lights nothing.
            const int cell = CellNear(piece.position, m_Step);
            if (cell < 0)
                continue;
            origin = ElementAt(cell)->position;
        }
        for (const engVector& move : piece.Points)
        {
            // Moves are in cells, scaled by the segment: from (220, 110) with segments of 60, move
            // (1, 2) looks for a cell at (280, 230). A move that leaves the board finds none and
            // is ignored.
            const int reached = CellNear(origin + engVector(segment.x * move.x, segment.y * move.y), kKnightsMatch);
            if (reached >= 0)
                SetElementState(ElementAt(reached), kKnightsLit);
        }
    }
}

bool CKnightsMove_2::IsBoardCovered()
{
    // Cells under pieces must be lit too, by a move of some piece, and the hover look does not
    // count. A board without cells is covered.
    for (const TSpriteStates& e : Elements())
        if (IsCell(e) && e.currentState < kKnightsLit)
            return false;
    return true;
}

void CKnightsMove_2::UpdateMoveParticles(int piece)
{
    // Works in two ways: a valid index ends that piece's trail, as when it is picked up, while -1
    // starts trails for the pieces that stand away from their start.
    if (ElementAt(piece))
    {
        m_Trails[static_cast<size_t>(piece)].Free();
        return;
    }
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        TOwnedEmitter& trail = m_Trails[i];
        // Make comes last, so no effect is built for a piece at its start or for one whose trail
        // already runs. A running trail is not moved, so it has to be freed at pick-up before it
        // can start in a new place.
        if (!IsPiece(e) || Closer(e.position, e.startPosition, kKnightsMatch) || trail.IsActive() || !trail.Make(e.particle_fx))
            continue;
        engVector parent;
        if (e.parentElement)
            e.parentElement->GetAbsolutePosition(parent);
        trail.Start();
        trail.Place(e.position + parent + m_Puzzle.field_data.position + e.particle_fx_delta, false);
    }
}

void CKnightsMove_2::ResetPlay()
{
    m_Phase = kIdle;
    m_Carry.Clear();
    m_Returning.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (e.mutex == 0)
            continue;
        SetElementState(&e, kKnightsPlain);
        m_Trails[i].Free();
        if (IsPiece(e))
        {
            // Pieces are queued here, not moved; Step glides them home. Without any pieces the
            // phase stays idle.
            m_Returning.push_back(static_cast<int>(i));
            m_Phase = kGlidingBack;
        }
    }
}

void CKnightsMove_2::PutDown()
{
    // The piece and its index are fetched before the drop, because the code after it still needs
    // the piece once the carry has ended.
    TSpriteStates& piece = *ElementAt(m_Carry.Carried());
    const int carried = m_Carry.Carried();
    // The carry's own fly-back goes to the pick-up place; a refused piece goes to its start.
    m_Carry.Drop(Elements(), piece.position + m_Carry.GrabOffset(), [&](int) {
        const int cell = CellNear(piece.position, m_Step);
        bool taken = cell >= 0;
        if (taken)
        {
            // The piece snaps to the cell first, so a piece already there lies at practically the
            // same point and the small match radius finds it.
            piece.position = ElementAt(cell)->position;
            // The carried piece is left out, as it would match itself. A cell that is occupied
            // counts as refused.
            for (size_t i = 0; i < Elements().size(); ++i)
                if (static_cast<int>(i) != carried && IsPiece(Elements()[i]) &&
                    Closer(Elements()[i].position, piece.position, kKnightsMatch))
                    taken = false;
        }
        if (taken)
            PlayNamedSound(piece.user_sound1);
        else
            piece.position = piece.startPosition;
        return true;
    });
    SetElementState(&piece, kKnightsPlain);
    // The carry has ended, so the piece now lights cells from its own position. IsBoardCovered
    // below depends on this refresh.
    UpdateCoverage();
    UpdateMoveParticles(-1);
    m_Phase = IsBoardCovered() ? kCovered : kIdle;
}

void CKnightsMove_2::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds the carried piece at its start and the gliding ones arrived.
        if (TSpriteStates* carried = ElementAt(m_Carry.PutBack(Elements())))
        {
            // Overrides the place the carry put it back to: the piece goes to its start, not to
            // where it was picked up.
            carried->position = carried->startPosition;
            SetElementState(carried, kKnightsPlain);
            m_Phase = kIdle;
        }
        for (const int piece : m_Returning)
            ElementAt(piece)->position = ElementAt(piece)->startPosition;
        m_Returning.clear();
        if (m_Phase == kGlidingBack)
            m_Phase = kIdle;
        return;
    }
    TSpriteStates* found = input.under;
    if (found && found->mutex != 0 && found->currentState < kKnightsHovered)
        SetElementState(found, kKnightsHovered);
    TSpriteStates* hovered = ElementAt(m_Hovered);
    // The element the pointer has left goes plain unless it is lit, so leaving a covered cell does
    // not darken it.
    if (hovered && hovered != found && hovered->mutex != 0 && hovered->currentState < kKnightsLit)
        SetElementState(hovered, kKnightsPlain);
    m_Hovered = input.underIndex;

    switch (m_Phase)
    {
    case kIdle:
        if (found && IsPiece(*found) && input.click && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            SetElementState(found, kKnightsLit);
            PlayNamedSound(found->press_sound);
            m_Phase = kCarrying;
            // Comes after Pick, so the piece is already treated as carried and its cell is looked
            // up within m_Step.
            UpdateCoverage();
            UpdateMoveParticles(input.underIndex);
        }
        break;
    case kCarrying:
    {
        TSpriteStates* piece = ElementAt(m_Carry.Carried());
        if (!piece)
        {
            m_Phase = kIdle;
            break;
        }
        const engVector before = piece->position;
        m_Carry.Follow(Elements(), input.mouse);
        // Coverage depends on positions alone, so a resting pointer costs no new pass over the
        // board.
        if (piece->position.x != before.x || piece->position.y != before.y)
            UpdateCoverage();
        // Follows the move above, so the piece is dropped where the pointer is in this step.
        if (input.click)
            PutDown();
        break;
    }
    case kGlidingBack:
        for (size_t k = 0; k < m_Returning.size();)
        {
            TSpriteStates& piece = *ElementAt(m_Returning[k]);
            // A false result means the piece has arrived. Erasing shifts the next entry into slot
            // k, so k advances only when nothing was erased. The glide goes by steps, as dt takes
            // no part in it.
            if (!MovePointToward(piece.position, piece.startPosition, piece.speed))
                m_Returning.erase(m_Returning.begin() + static_cast<std::ptrdiff_t>(k));
            else
                ++k;
        }
        if (m_Returning.empty())
            m_Phase = kIdle;
        break;
    case kCovered:
        // PutDown and KeepState only set the phase; the solved flag follows on the next step.
        m_Solved = true;
        break;
    default:
        break;
    }
    // Outside the switch, so trails keep running in every phase.
    for (TOwnedEmitter& trail : m_Trails)
        trail.Advance(dt);
}

void CKnightsMove_2::KeepState(TStateKeeper& keep)
{
    KeepElementPlaces(keep, *this);
    if (!keep.Reading())
        return;
    // Lit cells and trails follow from the piece positions, so both are derived again once the
    // places have been read.
    UpdateCoverage();
    UpdateMoveParticles(-1);
    // A restored covered board has no drop left to make: it is solved as a drop would solve it.
    if (IsBoardCovered())
        m_Phase = kCovered;
}

void CKnightsMove_2::DrawExtras()
{
    // Trails are drawn before the carried piece, which therefore passes over them.
    for (const TOwnedEmitter& trail : m_Trails)
        trail.Draw(m_Alpha);
    TElementLook look;
    if (m_Carry.IsCarrying() && ChosenLook(m_Carry.Carried(), look) && look.sprite)
        DrawSpriteTinted(look.sprite, look.place.x, look.place.y, look.angle, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
}

void CKnightsMove_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Uses the same threshold as IsBoardCovered, so a covered board reports 1 for each cell.
    const auto lit = [](int, const TSpriteStates& e) { return std::string(e.currentState >= kKnightsLit ? "1" : "0"); };
    sheet.Answer("knights")
        .Int("phase", m_Phase)
        .Ready()
        .Int("carried", [this] { return long{m_Carry.Carried()}; })
        .Number("step", m_Step)
        .Text("segment", [this] { return std::to_string(m_Words.width_segment) + "," + std::to_string(m_Words.height_segment); })
        .RowsByIndex("c", IsCell, {Place(), Of(lit)})
        .RowsByIndex("p", IsPiece, {Place(), StartPlace(), Points()});
}

DEFINE_GAME_CREATOR(CKnightsMove_2)
