/*
 * Plays a board of cells between the player and the computer, where a piece is copied to a
 * neighbouring cell or jumps two cells away and turns the opposing pieces around its arrival. Step
 * carries a move through its states: a turn, the glide, the captures, their show, then the other
 * side's turn, with EndIfOver watching for the end. Both sides share StartMove and the capture
 * code, which tell them apart by m_MovingOwner and m_Turn. SetupBoard must have built the
 * neighbour and jump lists before a move can be judged. Saving turns a state in mid-animation into
 * one that can be resumed from the cells' owners.
 */
#include "games/mini/board/CHexagonPuzzle.h"

#include "data/TSpriteStates.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/KeyValuePieces.h"
#include "games/framework/LiveParticles.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "media/CParticleManager.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
constexpr const char* kHexLoseDialog = "MinigameHexagonLoseDialog";
constexpr const char* kHexWinDialog = "MinigameHexagonWinDialog";
// Where a stream's particle that has reached its cell is put out of sight.
constexpr float kHexGonePoint = 100000.0f;
// 180 / pi: the capture angle is worked out in radians and handed to the emitter in degrees.
constexpr float kHexDegreesPerRadian = 57.295776f;

// A press on a cell; every element is the game's to draw.
constexpr TMiniGameRow kHexagonRow = {
    .name = "CHexagonPuzzle",
    .edge = EClickEdge::Press,
    .hint = EHintStep::UnlessFrozen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Circles,
};

// Two neighbours of a cell often share a cell beyond them, so the lists have to refuse repeats; a
// double entry would make BestComputerMoves offer one jump twice and favour it in the draw.
void AddCellOnce(std::vector<int>& list, int value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

bool HasCell(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Past the target along one axis; either side counts where start and target agree.
bool StreamPassed(float start, float target, float at)
{
    // With a start of 100 and a target of 60, a particle at 70 is still on its way and one at 55
    // has passed.
    if (target > start)
        return at >= target;
    if (target < start)
        return at <= target;
    return true;
}

// Anything but kPlayer gives kPlayer, 0 included, so the side has to be checked before the call,
// as StepCaptures does.
int OtherSide(int side)
{
    return side == CHexagonPuzzle::kPlayer ? CHexagonPuzzle::kComputer : CHexagonPuzzle::kPlayer;
}
} // namespace

CHexagonPuzzle::CHexagonPuzzle() : CTemplateMiniGame(kHexagonRow)
{
    m_State = -1;
    m_Turn = 0;
}

CHexagonPuzzle::~CHexagonPuzzle()
{
    for (TScreenDialog* dialog : {&m_LoseDialog, &m_WinDialog})
    {
        // The callbacks hold this object, so they are taken off before the closing, which then
        // cannot call into a board being destroyed.
        dialog->Unbind();
        dialog->Close();
    }
}

bool CHexagonPuzzle::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Comes before the checks, which read the cells and the cell size that it fills in.
    SetupBoard();
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPlayer, kPlayer, "player's piece (mutex 1)");
    check.RequireRole(kComputer, kComputer, "computer's piece (mutex 2)");
    check.RequireLength(m_Cells.size(), 2, "random_objects");
    if (loaded && (m_CellWidth <= 0.0f || m_CellHeight <= 0.0f))
        GameLog("width_segment %d and height_segment %d must be above 0: no cell has a neighbour", m_Words.width_segment,
                m_Words.height_segment);
    // The counts show from the first load on, not only after a restore.
    m_CountFont = m_Words.steam_def_anim.empty() || !g_MainResources ? nullptr : g_MainResources->ObtainFont(m_Words.steam_def_anim.c_str());
    // An empty name means that no counts are wanted and is not logged; a name that yields no font
    // is.
    if (loaded && !m_Words.steam_def_anim.empty() && !m_CountFont)
        GameLog("the font steam_def_anim \"%s\" is not declared: the counts are not shown", m_Words.steam_def_anim.c_str());
    m_LoseDialog.Bind(kHexLoseDialog, [this] { RestartBoard(); });
    // The solved flag is raised by the dialog's callback, not when the last cell is taken, so the
    // game goes on counting as unsolved while the dialog is open.
    m_WinDialog.Bind(kHexWinDialog, [this] {
        m_Solved = true;
        m_State = kWon;
    });
    return loaded;
}

void CHexagonPuzzle::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // A dialog still open goes without its result: the board starts again.
    for (TScreenDialog* dialog : {&m_LoseDialog, &m_WinDialog})
        if (dialog->IsShown())
        {
            dialog->Unbind();
            dialog->Close();
        }
    // Bound again because a dialog closed above has lost its callback; without this its next
    // result would go nowhere.
    m_LoseDialog.Bind(kHexLoseDialog, [this] { RestartBoard(); });
    m_WinDialog.Bind(kHexWinDialog, [this] {
        m_Solved = true;
        m_State = kWon;
    });
    SetupBoard();
}

// Builds the whole board from the description: the pieces' elements, the cells with their owners,
// then the two lists of reachable cells. Load, reset and restart all come through here, so
// whatever a game leaves behind must be put back here.
void CHexagonPuzzle::SetupBoard()
{
    // Set to -1 first, so that a role the elements no longer have does not keep an old index.
    // Where several elements share a mutex, the last one is taken.
    m_PlayerPiece = m_ComputerPiece = m_JumpMark = m_CopyMark = -1;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const int mutex = Elements()[i].mutex;
        const int index = static_cast<int>(i);
        if (mutex == kPlayer)
            m_PlayerPiece = index;
        else if (mutex == kComputer)
            m_ComputerPiece = index;
        else if (mutex == kJumpMark)
            m_JumpMark = index;
        else if (mutex == kCopyMark)
            m_CopyMark = index;
    }
    // Taken when none is held, so a restart uses the clip it already has.
    if (!m_PlayerCaptureMovie.Holds())
        m_PlayerCaptureMovie.Take(m_Words.gun_anim);
    if (!m_ComputerCaptureMovie.Holds())
        m_ComputerCaptureMovie.Take(m_Words.trap_anim);

    m_Cells.clear();
    m_CellWidth = static_cast<float>(m_Words.width_segment);
    m_CellHeight = static_cast<float>(m_Words.height_segment);
    // A quarter of a cell: cells of 80 by 60 may lie up to 20 and 15 off the expected place. It
    // has to stay below half a cell, or the probes of one grid layout would hit cells of the
    // other.
    m_MatchTolerance = engVector(m_CellWidth * 0.25f, m_CellHeight * 0.25f);
    // A cell reads as "id=1|x=120|y=80": its owner and its middle, relative to the field's corner.
    for (const std::string& text : m_Words.random_objects)
    {
        HexCell cell;
        ReadKeyValuePieces(text, "|",
                           {{"id=", [&](const std::string& v) { cell.owner = LeadingInt(v); }},
                            {"x=", [&](const std::string& v) { cell.position.x = static_cast<float>(LeadingInt(v)); }},
                            {"y=", [&](const std::string& v) { cell.position.y = static_cast<float>(LeadingInt(v)); }}});
        // Later code tells owners apart by 0, 1 and 2 and counts the empty cells to find the end,
        // so any other number is turned into an empty cell.
        if (cell.owner < kEmpty || cell.owner > kComputer)
        {
            GameLog("random_objects: cell %zu has the owner id=%d, none of 0, 1 and 2; it starts empty", m_Cells.size(), cell.owner);
            cell.owner = kEmpty;
        }
        m_Cells.push_back(cell);
    }

    const float w = m_CellWidth;
    const float h = m_CellHeight;
    // The first six offsets fit a grid whose rows are shifted by half a cell, the last six one
    // whose columns are. One table can serve both: in a shifted row 80 wide, the probe straight up
    // falls 40 from the nearest cells, beyond the tolerance of 20.
    const engVector probes[12] = {{w / 2, -h},    {w, 0.0f},    {w / 2, h},  {-w / 2, h},   {-w, 0.0f},  {-w / 2, -h},
                                  {0.0f, -h},     {w, -h / 2},  {w, h / 2},  {0.0f, h},     {-w, h / 2}, {-w, -h / 2}};
    for (HexCell& cell : m_Cells)
        for (const engVector& probe : probes)
        {
            const engVector at = cell.position + probe;
            // The first cell near enough is taken. The comparison is strict, so a size of 0 gives
            // a tolerance of 0 and matches nothing.
            for (size_t k = 0; k < m_Cells.size(); ++k)
                if (std::fabs(m_Cells[k].position.x - at.x) < m_MatchTolerance.x &&
                    std::fabs(m_Cells[k].position.y - at.y) < m_MatchTolerance.y)
                {
                    if (&m_Cells[k] != &cell)
                        AddCellOnce(cell.neighbours, static_cast<int>(k));
                    break;
                }
        }
    // A second pass, as it needs the neighbour lists of all cells complete. A jump cell is a
    // neighbour's neighbour that is neither the cell itself nor next to it, so no cell is both a
    // copy and a jump target. Inside a full hexagonal grid that makes 6 neighbours and 12 jump
    // cells.
    for (size_t i = 0; i < m_Cells.size(); ++i)
    {
        HexCell& cell = m_Cells[i];
        for (int n : cell.neighbours)
            for (int far : m_Cells[static_cast<size_t>(n)].neighbours)
                if (far != static_cast<int>(i) && !HasCell(cell.neighbours, far))
                    AddCellOnce(cell.jump_cells, far);
    }

    m_State = kPlayerTurn;
    m_Turn = kPlayer;
    m_MovingOwner = 0;
    m_MoveFrom = m_MoveTo = -1;
    m_ComputerPause = 0.0f;
    m_ComputerMove = TMove{};
    m_HoveredCell = m_SelectedCell = -1;
    m_CapturedPoints.clear();
    m_CaptureEffects.clear();
}

// SetupBoard reads the owners from random_objects again, so the pieces return to their starting
// cells and the player begins.
void CHexagonPuzzle::RestartBoard()
{
    m_CaptureEffects.clear();
    SetupBoard();
}

// One empty cell within reach of one piece is enough. A side without pieces cannot move.
bool CHexagonPuzzle::CanMove(int side) const
{
    for (const HexCell& cell : m_Cells)
    {
        if (cell.owner != side)
            continue;
        for (const std::vector<int>* list : {&cell.neighbours, &cell.jump_cells})
            for (int k : *list)
                if (m_Cells[static_cast<size_t>(k)].owner == kEmpty)
                    return true;
    }
    return false;
}

// 0 is no move, 1 a copy to a neighbour, 2 a jump. The answer rests on the grid alone; callers
// check for themselves who owns the two cells.
int CHexagonPuzzle::MoveKind(int from, int to) const
{
    if (!IsCell(from) || !IsCell(to) || from == to)
        return 0;
    if (HasCell(m_Cells[static_cast<size_t>(from)].neighbours, to))
        return 1;
    if (HasCell(m_Cells[static_cast<size_t>(from)].jump_cells, to))
        return 2;
    return 0;
}

// Expects a move already judged by MoveKind, as the indices are used unchecked.
void CHexagonPuzzle::StartMove(int side, int from, int to, int kind)
{
    m_MovingOwner = side;
    m_MoveFrom = from;
    m_MoveTo = to;
    m_MovingPoint = m_Cells[static_cast<size_t>(from)].position;
    // A jump leaves its cell empty; a copy keeps the old piece and adds one.
    if (kind == 2)
        m_Cells[static_cast<size_t>(from)].owner = kEmpty;
    // The arrival cell changes owner before the glide begins. So the counts include the piece at
    // once, a save made during the glide loses nothing, and DrawExtras has to hide that cell until
    // the piece lands.
    m_Cells[static_cast<size_t>(to)].owner = side;
    m_State = kMoving;
    PlayNamedSound(m_Words.back_translate_2);
}

int CHexagonPuzzle::Count(int side) const
{
    return static_cast<int>(std::count_if(m_Cells.begin(), m_Cells.end(), [side](const HexCell& c) { return c.owner == side; }));
}

// Tests a box of the cell's size around its middle, left and top edges included, right and bottom
// not: a middle at 100 and a width of 40 take 80 but not 120. Where the boxes of two cells
// overlap, the later cell wins.
int CHexagonPuzzle::CellAt(const engVector& point) const
{
    const engVector origin = m_Puzzle.field_data.position;
    int found = -1;
    for (size_t i = 0; i < m_Cells.size(); ++i)
    {
        const engVector c = m_Cells[i].position + origin;
        if (point.x >= c.x - m_CellWidth / 2 && point.x < c.x + m_CellWidth / 2 && point.y >= c.y - m_CellHeight / 2 &&
            point.y < c.y + m_CellHeight / 2)
            found = static_cast<int>(i);
    }
    return found;
}

// Looks one move ahead and scores the gain in pieces: the player's pieces around the arrival cell,
// plus 1 for a copy, which adds a piece of its own. A copy that turns two scores 3 and ties with a
// jump that turns three. All the best moves are returned, for StepComputer to draw from.
std::vector<CHexagonPuzzle::TMove> CHexagonPuzzle::BestComputerMoves() const
{
    const auto playerAround = [this](int cell) {
        int count = 0;
        for (int n : m_Cells[static_cast<size_t>(cell)].neighbours)
            if (m_Cells[static_cast<size_t>(n)].owner == kPlayer)
                ++count;
        return count;
    };
    std::vector<TMove> best;
    // Keeps the list at one score: a lower move is dropped, a higher one empties the list first,
    // an equal one joins it.
    const auto offer = [&best](const TMove& move) {
        if (!best.empty() && move.score < best.front().score)
            return;
        if (!best.empty() && move.score > best.front().score)
            best.clear();
        best.push_back(move);
    };
    for (size_t i = 0; i < m_Cells.size(); ++i)
    {
        if (m_Cells[i].owner != kComputer)
            continue;
        const int from = static_cast<int>(i);
        for (int n : m_Cells[i].neighbours)
            if (m_Cells[static_cast<size_t>(n)].owner == kEmpty)
                offer({from, n, playerAround(n) + 1});
        for (int j : m_Cells[i].jump_cells)
            if (m_Cells[static_cast<size_t>(j)].owner == kEmpty)
                offer({from, j, playerAround(j)});
    }
    return best;
}

// Takes off the marks of possible moves and leaves the hovered and selected looks, which
// StepPlayer looks after itself.
void CHexagonPuzzle::ClearTargets()
{
    for (HexCell& cell : m_Cells)
        if (cell.highlight == kCopyTarget || cell.highlight == kJumpTarget)
            cell.highlight = kNormal;
}

void CHexagonPuzzle::Step(const TMiniInput& input, float dt)
{
    // A description without cells (logged at load) leaves nothing to play: the board stays as loaded.
    if (m_Cells.empty())
        return;
    switch (m_State)
    {
    case kPlayerTurn:
        StepPlayer(input);
        break;
    case kMoving:
    {
        if (!IsCell(m_MoveTo))
        {
            m_State = kCaptures;
            break;
        }
        const TSpriteStates* piece = ElementAt(m_MovingOwner == kPlayer ? m_PlayerPiece : m_ComputerPiece);
        if (piece)
            PlayNamedSoundUnlessPlaying(piece->user_sound1);
        // The glide goes on while this returns true. On arrival the captures are left to the next
        // step.
        if (!MovePointToward(m_MovingPoint, m_Cells[static_cast<size_t>(m_MoveTo)].position, kMoveSpeed, dt))
            m_State = kCaptures;
        break;
    }
    case kCaptures:
        StepCaptures();
        break;
    case kCaptureShow:
        StepCaptureShow(dt);
        break;
    case kComputerTurn:
        StepComputer();
        break;
    case kComputerPause:
        m_ComputerPause += dt;
        if (m_ComputerPause >= kComputerPauseSeconds)
        {
            const TMove move = m_ComputerMove;
            const int kind = MoveKind(move.from, move.to);
            // The held move is checked against the board before it is played, since StartMove
            // would write to the cells unchecked.
            if (kind == 0 || m_Cells[static_cast<size_t>(move.from)].owner != kComputer ||
                m_Cells[static_cast<size_t>(move.to)].owner != kEmpty)
            {
                // No choice held (a restored pause): the computer chooses again.
                m_State = kComputerTurn;
                break;
            }
            // Takes off the selected look that StepComputer gave the piece for the length of the
            // pause.
            m_Cells[static_cast<size_t>(move.from)].highlight = kNormal;
            StartMove(kComputer, move.from, move.to, kind);
        }
        break;
    case kGameOver:
        // Asked again on each step, so a finished board restored from a save gets its dialog too.
        // OpenResultDialog does nothing while the dialog is shown.
        OpenResultDialog();
        break;
    default:
        break;
    }
}

void CHexagonPuzzle::StepPlayer(const TMiniInput& input)
{
    // A player without a move passes the turn; the game ends here only if EndIfOver finds it over.
    if (!CanMove(kPlayer))
    {
        if (EndIfOver())
            return;
        m_State = kComputerTurn;
        m_Turn = kComputer;
    }
    const int hit = CellAt(input.mouse);
    // Only the hovered look is taken back as the pointer leaves, so a selected piece and the
    // target marks stay.
    if (IsCell(m_HoveredCell) && m_HoveredCell != hit && m_Cells[static_cast<size_t>(m_HoveredCell)].highlight == kHovered)
        m_Cells[static_cast<size_t>(m_HoveredCell)].highlight = kNormal;
    m_HoveredCell = hit;
    if (hit < 0)
        return;
    HexCell& cell = m_Cells[static_cast<size_t>(hit)];
    TSpriteStates* piece = ElementAt(m_PlayerPiece);
    if (cell.owner == kPlayer)
    {
        SetElementCursor(piece);
        if (cell.highlight != kSelected)
            cell.highlight = kHovered;
    }
    else if (cell.highlight == kCopyTarget || cell.highlight == kJumpTarget)
    {
        if (piece)
            SetCursorByName(piece->cursor);
    }
    if (!input.click)
        return;
    if (cell.owner == kPlayer)
    {
        // The marks of the earlier choice go first, as they belong to another piece's reach.
        ClearTargets();
        if (IsCell(m_SelectedCell) && m_SelectedCell != hit)
            m_Cells[static_cast<size_t>(m_SelectedCell)].highlight = kNormal;
        PlayNamedSound(m_Words.back_translate_1);
        // A press on the piece already chosen drops the choice; a press on another of the player's
        // pieces moves the choice there and marks the empty cells it can reach.
        if (m_SelectedCell != hit)
        {
            cell.highlight = kSelected;
            m_SelectedCell = hit;
            for (int n : cell.neighbours)
                if (m_Cells[static_cast<size_t>(n)].owner == kEmpty)
                    m_Cells[static_cast<size_t>(n)].highlight = kCopyTarget;
            for (int j : cell.jump_cells)
                if (m_Cells[static_cast<size_t>(j)].owner == kEmpty)
                    m_Cells[static_cast<size_t>(j)].highlight = kJumpTarget;
        }
        else
        {
            cell.highlight = kNormal;
            m_SelectedCell = -1;
        }
    }
    else if (cell.owner == kEmpty && IsCell(m_SelectedCell))
    {
        const int kind = MoveKind(m_SelectedCell, hit);
        // An empty cell out of reach changes nothing: the piece stays chosen and its marks stay
        // up.
        if (kind == 0)
            return;
        // The marks and the choice are cleared before the move begins, so no cell is drawn as a
        // target during the glide.
        ClearTargets();
        const int from = m_SelectedCell;
        m_Cells[static_cast<size_t>(from)].highlight = kNormal;
        m_SelectedCell = -1;
        StartMove(kPlayer, from, hit, kind);
    }
}

// Turns the opposing pieces next to the arrival cell, after a copy and a jump alike. The new
// owners are written here; what follows in StepCaptureShow is show and the change of turn.
void CHexagonPuzzle::StepCaptures()
{
    const int side = m_MovingOwner;
    bool captured = false;
    // A restored game may hold no arrival cell or the owner 0; it then captures nothing and goes
    // on.
    if (IsCell(m_MoveTo) && (side == kPlayer || side == kComputer))
    {
        const HexCell& arrival = m_Cells[static_cast<size_t>(m_MoveTo)];
        const engVector origin = m_Puzzle.field_data.position;
        for (int n : arrival.neighbours)
        {
            HexCell& cell = m_Cells[static_cast<size_t>(n)];
            // Empty cells and the side's own pieces are passed over. A piece turned here does not
            // turn its own neighbours in turn.
            if (cell.owner != OtherSide(side))
                continue;
            cell.owner = side;
            captured = true;
            m_CapturedPoints.push_back(cell.position);
            if (side == kComputer)
                PlayNamedSoundUnlessPlaying(m_Words.user_sound2);
            TCaptureStream stream;
            if (stream.emitter.Make(m_Words.accept_particle))
            {
                const engVector d = cell.position - arrival.position;
                // Screen y grows downwards, so the angle is negated and then brought back into the
                // full circle: a cell straight below, at (0, 50), gives minus 90 degrees and so
                // 270.
                const float angle = WrapToTwoPi(std::atan2(0.0f, 1.0f) - std::atan2(d.y, d.x));
                g_ParticleManager.SetEmitterDirection(stream.emitter.Handle(), angle * kHexDegreesPerRadian);
                stream.emitter.StartAt(arrival.position + origin);
            }
            stream.start = arrival.position + origin;
            stream.target = cell.position + origin;
            m_CaptureEffects.push_back(std::move(stream));
        }
    }
    // Set also when nothing was captured, because StepCaptureShow is what hands the turn over.
    m_State = kCaptureShow;
    if (!captured)
        return;
    PlayNamedSound(m_Words.back_translate_3);
    if (m_Turn == kPlayer)
    {
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
        m_PlayerCaptureMovie.Start();
    }
    else
    {
        PlayNamedSoundUnlessPlaying(m_Words.user_sound2);
        m_ComputerCaptureMovie.Start();
    }
}

// Moves the streams and the capture clip on, and hands the turn over when the clip is done. The
// clip alone sets the length: streams still flying at its end are cut off.
void CHexagonPuzzle::StepCaptureShow(float dt)
{
    for (size_t i = 0; i < m_CaptureEffects.size();)
    {
        TCaptureStream& stream = m_CaptureEffects[i];
        stream.emitter.Advance(dt);
        if (!stream.emitter.IsActive())
        {
            // The erased place is filled by the next stream, so i stays where it is; the reference
            // to the old stream must not be used after this.
            m_CaptureEffects.erase(m_CaptureEffects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const int types = g_ParticleManager.Runtime().GetParticlesTypeCount(stream.emitter.Handle());
        for (int type = 0; type < types; ++type)
            ForEachLiveParticle(stream.emitter.Handle(), type, [&stream](const Particle& p) {
                // A particle has to pass the target on both axes before it is moved away. On a
                // level stream the vertical test holds at once and the horizontal one decides.
                if (!StreamPassed(stream.start.x, stream.target.x, p.x) || !StreamPassed(stream.start.y, stream.target.y, p.y))
                    return TParticleShift{};
                return TParticleShift{true, engVector(kHexGonePoint - p.x, kHexGonePoint - p.y)};
            });
        ++i;
    }
    TClipHolder& movie = m_Turn == kPlayer ? m_PlayerCaptureMovie : m_ComputerCaptureMovie;
    // Without captures the clip was not started for this move, so the test for points keeps the
    // turn from waiting on it.
    if (movie.Holds() && !m_CapturedPoints.empty())
    {
        if (!movie.Finished())
        {
            movie.Advance(dt);
            return;
        }
        m_CapturedPoints.clear();
    }
    m_CapturedPoints.clear();
    m_CaptureEffects.clear();
    if (m_Turn == kPlayer)
    {
        m_State = kComputerTurn;
        m_Turn = kComputer;
    }
    else
    {
        m_State = kPlayerTurn;
        m_Turn = kPlayer;
    }
    // Comes after the change of turn, as a finished game replaces the state just set with
    // kGameOver.
    EndIfOver();
}

void CHexagonPuzzle::StepComputer()
{
    const std::vector<TMove> best = BestComputerMoves();
    // No move for the computer: either the game is over or the turn goes back to the player, whose
    // move EndIfOver has then found to exist.
    if (best.empty())
    {
        if (EndIfOver())
            return;
        m_State = kPlayerTurn;
        m_Turn = kPlayer;
        return;
    }
    EngineRef engine;
    const int last = static_cast<int>(best.size()) - 1;
    // Picks evenly placed candidates by index, with both ends allowed: three equal moves give a
    // draw from 0 to 2. Without an engine the first one is played.
    const int pick = std::clamp(engine ? engine->Random_NextInt(0, last) : 0, 0, last);
    m_ComputerMove = best[static_cast<size_t>(pick)];
    // The chosen piece is shown as selected through the pause, so the player can see what is about
    // to move.
    m_Cells[static_cast<size_t>(m_ComputerMove.from)].highlight = kSelected;
    m_ComputerPause = 0.0f;
    m_State = kComputerPause;
}

// The game is over when the board is full, when one side has no piece left, or when neither side
// can move. One side being stuck is not enough, as the other may still free it.
bool CHexagonPuzzle::EndIfOver()
{
    const int player = Count(kPlayer);
    const int computer = Count(kComputer);
    const bool someEmpty = Count(kEmpty) > 0;
    // Neither side able to move would pass the turn back and forth for ever.
    if (someEmpty && player > 0 && computer > 0 && (CanMove(kPlayer) || CanMove(kComputer)))
        return false;
    // The state is set before the dialog is tried, so if the dialog cannot be opened now, Step
    // tries again.
    m_State = kGameOver;
    OpenResultDialog();
    return true;
}

void CHexagonPuzzle::OpenResultDialog()
{
    // A tie counts as lost: 12 against 12 opens the lose dialog.
    if (Count(kComputer) < Count(kPlayer))
    {
        // Both tests come before the sound, which would otherwise play on each step spent in
        // kGameOver.
        if (!m_WinDialog.IsShown() && m_WinDialog.Find())
        {
            PlayNamedSound(m_Words.back_translate_5);
            m_WinDialog.Open();
        }
    }
    else if (!m_LoseDialog.IsShown() && m_LoseDialog.Find())
    {
        PlayNamedSound(m_Words.back_translate_4);
        m_LoseDialog.Open();
    }
}

// Gives the state to save, so that no animation has to be stored. A glide resumes at the captures,
// as the arrival cell already has its owner. A capture show resumes at the next turn, as the
// captured cells are already turned. A pause resumes at the computer's choice, as the held move is
// not saved.
int CHexagonPuzzle::ResumeState() const
{
    switch (m_State)
    {
    case kMoving:
        return kCaptures;
    case kCaptureShow:
        return m_Turn == kPlayer ? kComputerTurn : kPlayerTurn;
    case kComputerPause:
        return kComputerTurn;
    default:
        return m_State;
    }
}

// Must agree with ResumeState: where that skips the capture show, the turn has to change over as
// well. The end check skipped with it is made on that turn, since a side wiped out or facing a
// full board has no move, and both turns then call EndIfOver.
int CHexagonPuzzle::ResumeTurn() const
{
    if (m_State == kCaptureShow)
        return m_Turn == kPlayer ? kComputer : kPlayer;
    return m_Turn;
}

void CHexagonPuzzle::KeepState(TStateKeeper& keep)
{
    struct TSavedCell
    {
        int index = 0;
        int owner = 0;
    };
    std::vector<TSavedCell> saved;
    std::string owner = std::to_string(m_MovingOwner);
    // Two texts that are written as zero and not used when read.
    std::string zero = "0";
    std::string zeroToo = "0";
    int turn = ResumeTurn();
    int state = ResumeState();
    int from = IsCell(m_MoveFrom) ? m_MoveFrom : -1;
    int to = IsCell(m_MoveTo) ? m_MoveTo : -1;
    if (!keep.Reading())
        for (size_t i = 0; i < m_Cells.size(); ++i)
            saved.push_back({static_cast<int>(i), m_Cells[i].owner});
    // -1 for a board without cells; the list's upper bound below is raised to 0 so that its range
    // is not reversed.
    const int lastCell = static_cast<int>(m_Cells.size()) - 1;
    keep.List<TSavedCell>(saved, [lastCell](TSavedCell& cell, TKeptItem& item) {
        return item.Int(cell.index, 0, std::max(lastCell, 0), "cell index") && item.Int(cell.owner, kEmpty, kComputer, "cell owner");
    });
    keep.CircleText(EKeptCircleText::Light1, owner);
    keep.CircleText(EKeptCircleText::Light2, zero);
    keep.CircleText(EKeptCircleText::Open, zeroToo);
    // The slot names belong to the container, not to what is kept here: MinWait holds the turn,
    // MaxWait the state, MinPlay and MaxPlay the two cells of the last move.
    const bool turnRead = keep.ScalarInt(EKeptScalar::MinWait, turn, kPlayer, kComputer, "turn");
    const bool stateRead = keep.ScalarInt(EKeptScalar::MaxWait, state, kPlayerTurn, kWon, "game state");
    const bool fromRead = keep.ScalarInt(EKeptScalar::MinPlay, from, -1, lastCell, "move origin");
    const bool toRead = keep.ScalarInt(EKeptScalar::MaxPlay, to, -1, lastCell, "move target");
    if (!keep.Reading())
        return;
    // Cells the save does not name keep the owner they have, and an index outside the board is
    // passed over.
    for (const TSavedCell& cell : saved)
        if (IsCell(cell.index))
            m_Cells[static_cast<size_t>(cell.index)].owner = cell.owner;
    const int movingOwner = LeadingInt(owner);
    // The text may hold anything, so what is not one of the two sides becomes 0, with which
    // StepCaptures captures nothing.
    m_MovingOwner = movingOwner == kPlayer || movingOwner == kComputer ? movingOwner : 0;
    if (fromRead && from >= 0)
        m_MoveFrom = from;
    if (toRead && to >= 0)
        m_MoveTo = to;
    if (turnRead)
        m_Turn = turn;
    if (stateRead)
        m_State = state;
    // Looks, choices and effects are not saved. They are cleared here, or marks from before the
    // restore would stay on cells that may have changed owner.
    for (HexCell& cell : m_Cells)
        cell.highlight = kNormal;
    m_HoveredCell = m_SelectedCell = -1;
    m_ComputerMove = TMove{};
    m_ComputerPause = 0.0f;
    m_CapturedPoints.clear();
    m_CaptureEffects.clear();
    // ResumeState does not write kMoving. If a save names it all the same, the piece is put at its
    // target, so there is no way left to glide.
    if (m_State == kMoving && IsCell(m_MoveTo))
        m_MovingPoint = m_Cells[static_cast<size_t>(m_MoveTo)].position;
}

bool CHexagonPuzzle::DrawOrder(std::vector<int>& order)
{
    order.clear();
    return true;
}

// On a piece the highlight is the index of its look, so one for which the element has no sprite
// draws nothing. An empty cell shows a mark while it is a target and is otherwise left bare.
CSprite* CHexagonPuzzle::CellLook(const HexCell& cell) const
{
    const auto look = [this](int element, size_t index) -> CSprite* {
        const TSpriteStates* e = ElementAt(element);
        return e && index < e->statesSprites.size() ? e->statesSprites[index] : nullptr;
    };
    const size_t highlight = static_cast<size_t>(std::max(cell.highlight, 0));
    switch (cell.owner)
    {
    case kPlayer:
        return look(m_PlayerPiece, highlight);
    case kComputer:
        return look(m_ComputerPiece, highlight);
    default:
        if (cell.highlight == kCopyTarget)
            return look(m_CopyMark, 0);
        if (cell.highlight == kJumpTarget)
            return look(m_JumpMark, 0);
        return nullptr;
    }
}

// Centres the sprite on the point by its size; the point is relative to the field's corner.
void CHexagonPuzzle::DrawPiece(CSprite* sprite, const engVector& at) const
{
    if (!sprite)
        return;
    const engVector place = m_Puzzle.field_data.position + at;
    DrawSpriteTinted(sprite, place.x - sprite->GetRegionWidth() / 2, place.y - sprite->GetRegionHeight() / 2, 0.0f, 1.0f, 1.0f,
                     WhiteWithAlpha(m_Alpha));
}

void CHexagonPuzzle::DrawExtras()
{
    // The arrival cell is left out during a glide: it already has its new owner, and the piece
    // would be seen in two places.
    for (size_t i = 0; i < m_Cells.size(); ++i)
        if (!(m_State == kMoving && static_cast<int>(i) == m_MoveTo))
            DrawPiece(CellLook(m_Cells[i]), m_Cells[i].position);
    if (m_State == kMoving)
    {
        const TSpriteStates* piece = ElementAt(m_MovingOwner == kPlayer ? m_PlayerPiece : m_ComputerPiece);
        // The gliding piece uses its second look; an element with a single look is not drawn until
        // it lands.
        if (piece && piece->statesSprites.size() > 1)
            DrawPiece(piece->statesSprites[1], m_MovingPoint);
    }
    if (m_State == kCaptureShow)
    {
        const TClipHolder& movie = m_Turn == kPlayer ? m_PlayerCaptureMovie : m_ComputerCaptureMovie;
        // One clip is drawn at all the captured cells, so they show the same frame.
        if (movie.Holds() && !movie.Finished())
            for (const engVector& point : m_CapturedPoints)
                movie.Draw(point + m_Puzzle.field_data.position, m_Alpha);
    }
    for (const TCaptureStream& stream : m_CaptureEffects)
        stream.emitter.Draw(m_Alpha);
    if (!m_CountFont)
        return;
    // The font comes from the shared resources, so its colour is put back after the two counts are
    // drawn.
    const uint32_t colour = m_CountFont->GetColor();
    m_CountFont->SetTextColor(WhiteWithAlpha(m_Alpha));
    m_CountFont->DrawText(m_Words.fire_position.x, m_Words.fire_position.y, 2, FormatWideText(L"%d", Count(kPlayer)));
    m_CountFont->DrawText(m_Words.steam_position.x, m_Words.steam_position.y, 2, FormatWideText(L"%d", Count(kComputer)));
    m_CountFont->SetTextColor(colour);
}

void CHexagonPuzzle::DeclareReport(TReportSheet& sheet)
{
    const auto cell = [this](int k) {
        const HexCell& c = m_Cells[static_cast<size_t>(k)];
        const engVector at = c.position + m_Puzzle.field_data.position;
        // Neighbours 1 and 4 read as "1+4"; the plus sign keeps the list within one
        // comma-separated field, and an empty list reads as "-".
        const auto joined = [](const std::vector<int>& cells) {
            std::string text;
            for (int k : cells)
            {
                if (!text.empty())
                    text += '+';
                text += std::to_string(k);
            }
            return text.empty() ? std::string("-") : text;
        };
        return ReportNumber(at.x) + "," + ReportNumber(at.y) + "," + std::to_string(c.owner) + "," + std::to_string(c.highlight) + "," +
               joined(c.neighbours) + "," + joined(c.jump_cells);
    };
    sheet.Answer("board")
        .Kind("hexagon")
        .Open()
        .Int("state", m_State)
        .Int("turn", m_Turn)
        .Int("selected", m_SelectedCell)
        .Int("player", [this] { return long{Count(kPlayer)}; })
        .Int("computer", [this] { return long{Count(kComputer)}; })
        .Flag("lose_dialog", [this] { return m_LoseDialog.IsShown(); })
        .Flag("win_dialog", [this] { return m_WinDialog.IsShown(); })
        .Table("c", [this] { return static_cast<int>(m_Cells.size()); }, cell);
}

DEFINE_GAME_CREATOR(CHexagonPuzzle)
