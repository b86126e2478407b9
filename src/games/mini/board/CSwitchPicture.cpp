/*
 * Plays two alternating stages from a phase held in m_Phase. Tile presses change brush values
 * across the layout table until the tiles agree; LightLamps then opens the piece stage, where a
 * held piece follows the pointer until Release decides between another try, a return to the tiles
 * and the win. The stages are joined by brush: a lit lamp's brush is what can make a piece
 * turnable. As the look of a tile or lamp also depends on its brush, each change of brush is
 * followed by SetLook.
 */
#include "games/mini/board/CSwitchPicture.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Input waits until 700 ms of play have passed; under a dialog the step runs closed (the
// signal's particles) and the hint button is set; a tile acts on its press, a piece is held;
// the pointer finds the numbered elements (a piece only while turnable) with their turn undone
// and lights them by role, any element left going idle; every element is drawn, turned, and
// the signal's particles in its turn; a point list is kept.
constexpr TMiniGameRow kSwitchPictureRow = {
    .name = "CSwitchPicture",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByRoleAnyLeaves},
    .step = EStepGate::UnlessDelayed,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

constexpr int kPictureIdle = 1;
constexpr int kPictureOver = 2;
// A value of a lamp's brush, not a look like the two above.
constexpr int kLampLit = 2;

bool IsPictureTile(const TSpriteStates& e) { return e.mutex == CSwitchPicture::kTile; }
bool IsPictureLamp(const TSpriteStates& e) { return e.mutex == CSwitchPicture::kLamp; }
bool IsPicturePiece(const TSpriteStates& e) { return e.mutex == CSwitchPicture::kPiece; }

float NeedAngle(const TSpriteStates& piece)
{
    return static_cast<float>(piece.need_angle) * kPi / 180.0f;
}

// The id is stored as a float. The bound keeps the cast inside the range of int, where converting
// NaN, infinity or a larger number would be undefined; those give INT_MIN instead. A fraction is
// cut off, so 12.7 names id 12.
int KeyId(const TSpriteStates& piece)
{
    const float x = piece.need_position.x;
    return std::isfinite(x) && std::fabs(x) < 2.0e9f ? static_cast<int>(x) : INT_MIN;
}

} // namespace

CSwitchPicture::CSwitchPicture() : CTemplateMiniGame(kSwitchPictureRow) {}

bool CSwitchPicture::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        SetLook(e, kPictureIdle);
        if (IsPicturePiece(e))
            e.angle = static_cast<float>(e.first_angle) * kPi / 180.0f;
    }
    m_Layout.Read(m_Words.random_objects);
    m_Signal.Free();
    // Without a signal element the index is -1 and the hook list stays empty; Release then goes
    // back to the tiles with no particles.
    m_SignalIndex = IndexOf(FindElementByMutex(kSignal));
    HookOnlyElements(m_SignalIndex >= 0 ? std::vector<int>{m_SignalIndex} : std::vector<int>{});
    m_Phase = kTiles;
    m_Turning = -1;
    m_LastUnder = -1;
    // Comes last because it compares the elements with the layout read above.
    CheckDescription(loaded);
    return loaded;
}

void CSwitchPicture::CheckDescription(bool loaded)
{
    TLoadCheck check(*this, loaded);
    check.RequireRole(kTile, kTile, "mutex (tiles)");
    check.RequireRole(kLamp, kLamp, "mutex (lamps)");
    check.RequireRole(kPiece, kPiece, "mutex (pieces)");
    if (!loaded)
        return;
    // Only logged, since AdvanceNeighbours skips a cell whose id finds no element.
    for (int y = 0; y < m_Layout.Height(); ++y)
        for (int x = 0; x < m_Layout.RowLength(y); ++x)
            if (!GetElementById(m_Layout.At(x, y)))
                GameLog("random_objects row %d names id=%d, which no element has; that cell is passed over", y, m_Layout.At(x, y));
    for (const TSpriteStates& e : Elements())
    {
        int x = 0;
        int y = 0;
        if (IsPictureTile(e) && !m_Layout.Find(e.id, &x, &y))
            GameLog("the tile id=%d is not in the layout (random_objects); it advances without neighbours", e.id);
        if (IsPicturePiece(e))
            check.RequireId(KeyId(e), ("need_position x (the key of piece id=" + std::to_string(e.id) + ")").c_str());
    }
}

void CSwitchPicture::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Done after the base reset, so that the looks match whatever brush values it leaves.
    for (TSpriteStates& e : Elements())
        if (IsPictureTile(e) || IsPictureLamp(e))
            SetLook(e, kPictureIdle);
    m_Signal.Free();
    m_Phase = kTiles;
    m_Turning = -1;
}

void CSwitchPicture::SetLook(TSpriteStates& element, int look)
{
    if (IsPictureTile(element) || IsPictureLamp(element))
        SetBlockState(*this, element, look, kBrushBlocksExact);
    else
        SetElementState(&element, static_cast<unsigned>(look));
}

// A need_position of (45, 2) makes the piece turnable while element 45 has brush 2, which for a
// lamp means lit. The answer is worked out afresh at each call, so it follows the lamps at once. A
// key that names no element keeps the piece fixed.
bool CSwitchPicture::IsTurnable(const TSpriteStates& piece) const
{
    const TSpriteStates* key = const_cast<CSwitchPicture*>(this)->GetElementById(KeyId(piece));
    return key && static_cast<float>(key->brush) == piece.need_position.y;
}

// The tolerance is about 14.9 degrees. For a need_angle of 90 (1.571 rad), a piece at 1.40 is
// 0.171 away and right, while one at 1.30 is 0.271 away and is not.
bool CSwitchPicture::IsRight(const TSpriteStates& piece)
{
    return GetAngularDistance(piece.angle, NeedAngle(piece)) <= kTolerance;
}

bool CSwitchPicture::ArePiecesRight() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsPicturePiece(e) && !IsRight(e))
            return false;
    return true;
}

// A piece that cannot be turned is not found by the pointer, which is why Step can take hold of
// the piece under it without asking IsTurnable again.
bool CSwitchPicture::IsPickable(const TSpriteStates& e)
{
    return !IsPicturePiece(e) || IsTurnable(e);
}

// Lamps never light under the pointer, and tiles do so only in the stage where they can be
// pressed.
bool CSwitchPicture::HoversByRole(const TSpriteStates& e)
{
    return !IsPictureLamp(e) && !(IsPictureTile(e) && m_Phase != kTiles);
}

// Counts from 1 and wraps: with sequence 4, state 3 goes to 4 and state 4 to 1. With sequence 1
// the tile stays at 1.
int CSwitchPicture::NextState(const TSpriteStates& tile)
{
    return tile.brush >= tile.sequence ? 1 : tile.brush + 1;
}

void CSwitchPicture::AdvanceTile(TSpriteStates& tile)
{
    tile.brush = NextState(tile);
    SetLook(tile, kPictureOver);
}

// Rows may differ in length, so x is tested against the row of the neighbour, not of the tile.
// With rows 1|2|3 and 4|5, a press on 3 advances only 2, because the second row has no third cell.
// No role is tested: the table alone decides which elements advance.
void CSwitchPicture::AdvanceNeighbours(const TSpriteStates& tile)
{
    int x = 0;
    int y = 0;
    if (!m_Layout.Find(tile.id, &x, &y))
        return;
    const int cells[4][2] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
    for (const auto& cell : cells)
    {
        const int cx = cell[0];
        const int cy = cell[1];
        if (cy < 0 || cy >= m_Layout.Height() || cx < 0 || cx >= m_Layout.RowLength(cy))
            continue;
        if (TSpriteStates* e = GetElementById(m_Layout.At(cx, cy)))
        {
            e->brush = NextState(*e);
            SetLook(*e, kPictureIdle);
        }
    }
}

// Here -1 also marks that no tile has been seen yet, which works because tile states start at 1.
int CSwitchPicture::CommonState() const
{
    int common = -1;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsPictureTile(e))
        {
            if (common < 0)
                common = e.brush;
            else if (e.brush != common)
                return -1;
        }
    return common;
}

// True only if a lamp was newly lit. Tiles that agree on a state whose lamps already burn, or that
// has no lamp, give false, and the tile stage goes on. Nothing changes unless all tiles agree, as
// the lamps are touched only after the whole list has been compared.
bool CSwitchPicture::LightLamps()
{
    bool first = true;
    int common = 0;
    for (const TSpriteStates& e : Elements())
        if (IsPictureTile(e))
        {
            if (first)
                common = e.brush;
            else if (e.brush != common)
                return false;
            first = false;
        }
    if (first)
        return false;
    bool lit = false;
    for (TSpriteStates& e : Elements())
        if (IsPictureLamp(e) && e.paint == common && e.brush != kLampLit)
        {
            e.brush = kLampLit;
            SetLook(e, kPictureIdle);
            PlayNamedSoundUnlessPlaying(e.press_sound);
            lit = true;
        }
    return lit;
}

// With y growing downward, a pointer to the right (d = 10, 0) gives a = -pi/2, raised to 3pi/2,
// and an angle of pi/2. Straight below gives pi. Straight above gives 2pi and not 0, so compare
// the result by angular distance, as IsRight does.
void CSwitchPicture::TurnPieceToMouse(TSpriteStates& piece, const engVector& mouse)
{
    const engVector d = mouse - (m_Puzzle.field_data.position + piece.position);
    float a = -kPi / 2.0f - std::atan2(d.y, d.x);
    if (a < 0.0f)
        a += kTwoPi;
    piece.angle = kTwoPi - a;
}

// Looks at every piece, not just the one let go. A turnable piece still off its angle keeps the
// piece stage open. If the turnable ones are right but a fixed one is not, play returns to the
// tiles, where another state can light another lamp.
void CSwitchPicture::Release()
{
    bool failed = false;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPicturePiece(e))
            continue;
        // The flag is cleared at the first piece in the list, so a release makes one sound however
        // many pieces there are.
        if (m_GrabSound)
        {
            PlayNamedSound(e.press_sound);
            m_GrabSound = false;
        }
        if (!IsTurnable(e))
            continue;
        if (IsRight(e))
            e.angle = NeedAngle(e);
        else
            failed = true;
    }
    m_Turning = -1;
    if (failed)
        m_Phase = kPieces;
    else if (ArePiecesRight())
        m_Phase = kWon;
    else
    {
        if (const TSpriteStates* signal = ElementAt(m_SignalIndex))
        {
            // The emitter is made at the first return to the tiles and started again at later
            // ones.
            if (!m_Signal.Has())
                m_Signal.Make(signal->particle_fx);
            m_Signal.StartAt(signal->particle_fx_delta);
        }
        m_Phase = kTiles;
    }
}

// Tiles get the cursor only in their own stage, and pieces only in the piece stage while not
// right; any other element under the pointer always gets it.
void CSwitchPicture::Cursor(TSpriteStates& under)
{
    if (IsPictureTile(under) ? m_Phase == kTiles : !IsPicturePiece(under) || (m_Phase == kPieces && !IsRight(under)))
        SetElementCursor(&under);
}

bool CSwitchPicture::IsMidMove()
{
    return m_Phase == kWon && !m_Solved && HasPlayableLoad();
}

void CSwitchPicture::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        if (m_Phase == kWon && HasPlayableLoad())
            m_Solved = true;
        return;
    }
    if (input.open)
    {
        TSpriteStates* under = input.under;
        if (under)
            Cursor(*under);
        switch (m_Phase)
        {
        case kTiles:
            if (input.click && under && IsPictureTile(*under))
            {
                AdvanceTile(*under);
                // The pressed tile and its neighbours all change before LightLamps compares the
                // tiles, so an agreement halfway through the move does not count.
                AdvanceNeighbours(*under);
                PlayNamedSoundUnlessPlaying(under->press_sound);
                if (LightLamps())
                {
                    // Tiles no longer light in the piece stage, so the pointer look that
                    // AdvanceTile gave is taken back here.
                    SetLook(*under, kPictureIdle);
                    m_Phase = kPieces;
                }
            }
            break;
        case kPieces:
        {
            // No turnable piece left to turn (none came with the lamp, or all stand right):
            // the release's outcome at once, else the stage would take no move.
            bool open = false;
            for (const TSpriteStates& e : Elements())
                open = open || (IsPicturePiece(e) && IsTurnable(e) && !IsRight(e));
            // The button being held is enough, so a press begun elsewhere and dragged onto a piece
            // takes it. A right piece cannot be taken, which locks it once it has snapped.
            if (!open)
                Release();
            else if (input.held && under && IsPicturePiece(*under) && !IsRight(*under))
            {
                m_Phase = kTurning;
                m_Turning = input.underIndex;
                if (!m_GrabSound)
                {
                    PlayNamedSound(under->press_sound);
                    m_GrabSound = true;
                }
            }
            break;
        }
        case kTurning:
            // The piece is followed by its index, so the pointer may leave it during the turn. A
            // button let go under a dialog is noticed when input opens again.
            if (TSpriteStates* piece = ElementAt(m_Turning); piece && input.held)
                TurnPieceToMouse(*piece, input.mouse);
            else
                Release();
            break;
        case kWon:
            if (HasPlayableLoad())
                m_Solved = true;
            break;
        default:
            break;
        }
    }
    // Outside the test for open input, so the particles keep moving under a dialog.
    if (m_Signal.IsActive())
        m_Signal.Advance(dt);
}

void CSwitchPicture::DrawElement(int index)
{
    DrawChosenLook(index);
    // Drawn straight after the signal's own look, so elements drawn later cover the particles.
    if (index == m_SignalIndex && m_Signal.IsActive())
        m_Signal.Draw(m_Alpha);
}

// One routine both writes and reads. Item 0 holds the stage and item i the element i - 1, so 12
// elements make 13 items; the order of the elements is therefore part of the saved form. The
// callback gets no index, hence the counter.
void CSwitchPicture::KeepState(TStateKeeper& keep)
{
    const int elements = static_cast<int>(Elements().size());
    std::vector<int> items(static_cast<size_t>(elements) + 1);
    int at = 0;
    if (keep.Reading() && keep.ItemCount() != items.size() && keep.ItemCount() > 0)
        GameLog("the save holds %zu elements, the description %d; the rest keep their state", keep.ItemCount() - 1, elements);
    keep.List<int>(items, [&](int&, TKeptItem& item) {
        const int i = at++;
        if (i == 0)
        {
            // A turn depends on a button held down, which a save cannot bring back, so it is
            // written as the piece stage.
            int phase = m_Phase == kTurning ? kPieces : m_Phase;
            if (item.Int(phase, kTiles, kWon, "play state") && keep.Reading())
            {
                // The range check alone would let through numbers between the stages: 3 lies
                // within 0 to 10 but names none, and the game then keeps its present stage.
                if (phase == kTiles || phase == kTurning || phase == kPieces || phase == kWon)
                {
                    m_Phase = phase == kTurning ? kPieces : phase;
                    m_Turning = -1;
                }
                else
                    GameLog("the saved play state %d is none of 0, 5 and 10; the game keeps its own", phase);
            }
            // Fills the second number of the point, which holds the angle in the element items.
            item.Constant(0.0);
            return true;
        }
        TSpriteStates* e = ElementAt(i - 1);
        if (!e)
            return false;
        // Tiles are held to 1 up to sequence and lamps to 1 or 2; the brush of any other element
        // may be any int.
        int lo = INT_MIN;
        int hi = INT_MAX;
        if (IsPictureTile(*e))
        {
            lo = 1;
            hi = e->sequence > 1 ? e->sequence : 1;
        }
        else if (IsPictureLamp(*e))
        {
            lo = 1;
            hi = kLampLit;
        }
        item.Int(e->brush, lo, hi, "brush");
        item.Float(e->angle, "angle");
        // Must follow the reading of brush, which chooses the block of looks for tiles and lamps.
        if (keep.Reading())
            SetLook(*e, kPictureIdle);
        return true;
    });
}

void CSwitchPicture::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Angles are printed in radians with six decimals: a need_angle of 90 shows as about 1.570796.
    const auto number = [](float v) { return std::to_string(v); };
    sheet.Answer("picture")
        .Kind("picture")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("turning", m_Turning)
        .Int("common", [this] { return long{CommonState()}; })
        .Text("layout",
              [this] {
                  std::string rows;
                  for (int y = 0; y < m_Layout.Height(); ++y)
                  {
                      if (y)
                          rows += '/';
                      rows += m_Layout.RowText(y, "|");
                  }
                  return rows.empty() ? std::string("-") : rows;
              })
        .Rows("t", IsPictureTile, {Index(), Id(), Click(), Field(&TSpriteStates::brush), Field(&TSpriteStates::sequence)}, "tiles")
        .Rows("l", IsPictureLamp, {Index(), Field(&TSpriteStates::paint), Field(&TSpriteStates::brush)}, "lamps")
        .Rows("p", IsPicturePiece,
              {Index(), TurnedClick(), Place(), Of([number](int, const TSpriteStates& e) { return number(e.angle); }),
               Of([number](int, const TSpriteStates& e) { return number(NeedAngle(e)); }),
               Of([this](int, const TSpriteStates& e) { return std::to_string(IsTurnable(e) ? 1 : 0); }),
               Of([](int, const TSpriteStates& e) { return std::to_string(IsRight(e) ? 1 : 0); })},
              "pieces");
}

DEFINE_GAME_CREATOR(CSwitchPicture)
