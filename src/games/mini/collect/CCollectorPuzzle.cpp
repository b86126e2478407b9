/*
 * Moves pieces along fixed segments and judges the board when one is let go. Step drives it: a
 * press hands the piece to m_Carry, pointer moves go to Slide, and letting go calls Release, which
 * snaps the piece, ends the grab and sets m_Solved. m_Phase and m_Carry describe the same grab, so
 * BeginPlay clears them together. A piece counts as placed by an exact match of positions, which
 * is why both Release and KeepState put the target's own coordinates into it.
 */
#include "games/mini/collect/CCollectorPuzzle.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/collect/CollectorTargets.h"

#include <cmath>

namespace
{
// A press grabs the numbered piece under the pointer, lit by look with the cursor following;
// input opens at 700 ms of play; the hint button is set under a dialog and once the delay is
// over; the elements are drawn unturned; one point per element is kept.
constexpr TMiniGameRow kCollectorPuzzleRow = {
    .name = "CCollectorPuzzle",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .hover = EHover::ByLook, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

// A place off the track by less than this still lies on it.
constexpr float kTrackPlay = 1.0f;

const TPiecePlaces& TrackTargets()
{
    // Built at the first call and then shared by every instance of the game, which works because
    // the rule is a static function that holds no board.
    static const TPiecePlaces places = NeedPositionPlaces(CCollectorPuzzle::IsPiece);
    return places;
}
} // namespace

CCollectorPuzzle::CCollectorPuzzle() : CTemplateMiniGame(kCollectorPuzzleRow) {}

bool CCollectorPuzzle::HasTrack(const TSpriteStates& e)
{
    engVector d = e.particle_fx_highlight_delta - e.particle_fx_delta;
    const float lengthSquared = d.Dot(d);
    // The negated compare turns away a NaN as well as a zero length, and the second test catches
    // ends so far apart that the square overflows to infinity.
    if (!(lengthSquared > 0.0f) || !std::isfinite(lengthSquared))
        return false;
    d.MakeUnitFast();
    return std::isfinite(d.x) && std::isfinite(d.y);
}

bool CCollectorPuzzle::IsOnTrack(const TSpriteStates& piece, const engVector& place)
{
    const engVector& a = piece.particle_fx_delta;
    const engVector& b = piece.particle_fx_highlight_delta;
    // Compares the way from end to end through the place with the direct way. On a track from
    // (0,0) to (100,0), the place (100.4,0) gives 0.4 + 100.4 - 100 = 0.8 and passes, while
    // (101,0) gives 2 and fails. So a piece can overshoot an end by just under half a unit.
    return (b - place).Length() + (place - a).Length() - (b - a).Length() < kTrackPlay;
}

bool CCollectorPuzzle::AllPiecesPlaced() const
{
    return AreAllPiecesOnListedPlaces(m_Words.Sprites_Desc_States, TrackTargets());
}

bool CCollectorPuzzle::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Runs for a failed load too, so no grab from an earlier board survives.
    BeginPlay();
    if (!loaded)
        return loaded;
    int pieces = 0;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsPiece(e))
            continue;
        ++pieces;
        if (!HasTrack(e))
            GameLog("piece %d (id %d): particle_fx_delta and particle_fx_highlight_delta give its track no length; "
                    "it stays where it stands",
                    i, e.id);
    }
    if (pieces == 0)
        GameLog("the description has no pieces (mutex not 0)");
    return loaded;
}

void CCollectorPuzzle::BeginPlay()
{
    m_Phase = kIdle;
    m_Carry.Clear();
}

void CCollectorPuzzle::ResetPlay()
{
    // Read before the restore and written back last, so nothing done in between can change the
    // flag.
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
    {
        e.frame = e.first_state;
        SetElementState(&e, kLookIdle);
        e.position = e.startPosition;
    }
    BeginPlay();
    m_Solved = solved;
}

void CCollectorPuzzle::Slide(TSpriteStates& piece, const engVector& field)
{
    const engVector& a = piece.particle_fx_delta;
    engVector d = piece.particle_fx_highlight_delta - a;
    // Needs a track with a length, which IsPickable asks HasTrack about before a grab.
    d.MakeUnitFast();
    // The pointer and the grab offset in field units: the grab point stays under the pointer.
    const engVector v = field - a - m_Carry.GrabOffset();
    // Projects the pointer onto the track's line. With a at (0,0), the other end at (100,0) and v
    // = (50,10), d is (1,0), the dot product is 50 and next is (50,0). With v = (120,10), next is
    // (120,0), which IsOnTrack refuses. The piece is not clamped to the end: after a quick pull it
    // stays at its last accepted place.
    const engVector next = a + d * d.Dot(v);
    if (!IsOnTrack(piece, next))
        return;
    piece.position = next;
    PlayNamedSoundUnlessPlaying(piece.user_sound1);
}

void CCollectorPuzzle::Release(TSpriteStates& piece)
{
    // The limit is inclusive, so a min_length of 0 still accepts a piece that stands exactly on
    // its target.
    if ((piece.position - piece.need_position).Length() <= piece.min_length)
    {
        piece.position = piece.need_position;
        SetElementState(&piece, kLookPlaced);
    }
    else
    {
        SetElementState(&piece, kLookIdle);
    }
    PlayNamedSound(piece.user_sound2);
    BeginPlay();
    // Assigned, not just raised: a placed piece can be grabbed again, and letting it go elsewhere
    // makes the flag false.
    m_Solved = AllPiecesPlaced();
}

void CCollectorPuzzle::Step(const TMiniInput& input, float)
{
    if (input.finishing)
    {
        // A save finds the grabbed piece where it was picked up.
        if (TSpriteStates* piece = ElementAt(m_Carry.PutBack(Elements())))
            SetElementState(piece, IsOnNeedPosition(*piece) ? kLookPlaced : kLookIdle);
        BeginPlay();
        return;
    }
    if (!input.open)
        return;
    // Piece positions are relative to the field, so the field's position is taken off the pointer
    // before it is used for grabbing or sliding.
    const engVector field = input.mouse - m_Puzzle.field_data.position;
    TSpriteStates* piece = ElementAt(m_Carry.Carried());
    if (m_Phase == kIdle)
    {
        if (input.click && input.under && m_Carry.Pick(Elements(), input.underIndex, field))
        {
            m_Phase = kDragging;
            SetElementState(input.under, kLookGrabbed);
            PlayNamedSound(input.under->press_sound);
        }
    }
    else if (!piece)
    {
        BeginPlay();
    }
    else if (!input.held)
    {
        Release(*piece);
    }
    else if (input.mouse.x != m_LastMouse.x || input.mouse.y != m_LastMouse.y)
    {
        Slide(*piece, field);
    }
    m_LastMouse = input.mouse;
}

void CCollectorPuzzle::DrawExtras()
{
    if (m_Carry.IsCarrying())
        DrawChosenLook(m_Carry.Carried());
}

void CCollectorPuzzle::KeepState(TStateKeeper& keep)
{
    bool any = false;
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // When saving, the work ends here. The snapping and the looks below apply just to pieces
        // whose position was read back.
        if (!item.Point(e.position, "position") || !keep.Reading() || !IsPiece(e))
            return;
        // Has to come before the exact compare, so that a position read back slightly off its
        // target can still count as placed.
        SnapOntoNeedPosition(e);
        if (IsOnNeedPosition(e))
            SetElementState(&e, kLookPlaced);
        any = true;
    });
    // A board restored with every piece home is solved, as its last release made it.
    if (keep.Reading() && any && AllPiecesPlaced())
        m_Solved = true;
}

void CCollectorPuzzle::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto end = [this](bool second) {
        // The inner function outlives this call of end, so second is captured by value.
        return Of([this, second](int, const TSpriteStates& e) {
            return FieldPoint(*this, second ? e.particle_fx_highlight_delta : e.particle_fx_delta);
        });
    };
    sheet.Answer("tracks")
        .Kind("tracks")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("held", [this] { return long{m_Carry.Carried()}; })
        .Rows("p", IsPiece,
              {Index(), Id(), Click(), Place(), NeedPlace(), end(false), end(true), Look(),
               Of([](int, const TSpriteStates& e) { return std::string(IsOnNeedPosition(e) ? "1" : "0"); })},
              "pieces");
}

DEFINE_GAME_CREATOR(CCollectorPuzzle)
