/*
 * Clicks give each tile a direction, and the start button plays the tiles in order to lead a
 * walker over a grid of cells. Step is a state machine: deciding and walking alternate until the
 * goal, a trap, the end of the tiles or a click on the start button ends the run. PlanStep turns
 * the tile numbered by m_StepCount into m_Target, and MoveWalker carries the walker there. The
 * walker's cell is not stored but worked out from its position, so moving it by other means
 * changes what goal, traps and pushes see. Traps compare the looks that ShowIndicators sets for
 * the current step.
 */
#include "games/mini/paths/CMoveInPath_3.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "media/CParticleManager.h"
#include "shell/CSoundManager.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace
{
// The press, 700 ms after the load. The step runs on every frame past the delay, dialog or
// not, for the elements' emitters; the pick is the slot cycles' search (the topmost numbered
// element, its turn undone), indicators never lit.
constexpr TMiniGameRow kMoveInPath3Row = {
    .name = "CMoveInPath_3",
    .field = EFieldStep::WhenOpen,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByRole, .cursor = true},
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::PastDelay,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

// How far beyond its cell's centre, in field units, a push over the edge sends the walker.
constexpr float kOffBoardReach = 1000.0f;
// Colour without alpha; DrawElement puts the alpha into the top byte.
const uint32_t kCaughtTint = 0xFF2222u;

// Rows grow downwards, so down is +y. The components are whole numbers, which lets Moved cast them
// to cell offsets. An unknown direction gives the zero vector: LoadDescription recognises a bad
// push by it, and such a push leaves the cell as it was.
engVector DirectionVector(int direction)
{
    switch (direction)
    {
    case CMoveInPath_3::kRight:
        return engVector(1.0f, 0.0f);
    case CMoveInPath_3::kDown:
        return engVector(0.0f, 1.0f);
    case CMoveInPath_3::kLeft:
        return engVector(-1.0f, 0.0f);
    case CMoveInPath_3::kUp:
        return engVector(0.0f, -1.0f);
    default:
        return engVector();
    }
}
} // namespace

CMoveInPath_3::CMoveInPath_3() : CTemplateMiniGame(kMoveInPath3Row) {}

std::vector<CMoveInPath_3::TTrap> CMoveInPath_3::ParseTraps(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, StripBlanks(text), "|");
    std::vector<TTrap> traps;
    for (const std::string& piece : pieces)
    {
        std::vector<std::string> parts;
        SplitString(parts, piece, ",");
        // A piece with fewer than four parts is dropped.
        if (parts.size() < 4)
            continue;
        // The last two parts stay floats and are compared with a cell's whole column and row, so a
        // fractional value matches no cell.
        traps.push_back({engLeadingInt(parts[0]), engLeadingInt(parts[1]), engLeadingFloat(parts[2]),
                         engLeadingFloat(parts[3])});
    }
    return traps;
}

// "2:3,4;5,4" gives two pushes in direction 2, for the cells 3,4 and 5,4. The texts add up to one
// list in their order, and PlanStep applies the matching pushes in that order.
std::vector<CMoveInPath_3::TPush> CMoveInPath_3::ParsePushes(const std::vector<std::string>& texts)
{
    std::vector<TPush> pushes;
    for (const std::string& text : texts)
    {
        const std::string packed = StripBlanks(text);
        const size_t colon = packed.find(':');
        // Without a colon there is no direction, so the whole text is skipped.
        if (colon == std::string::npos)
            continue;
        const int direction = engLeadingInt(packed.substr(0, colon));
        std::vector<std::string> cells;
        SplitString(cells, packed.substr(colon + 1), ";");
        for (const std::string& cell : cells)
        {
            std::vector<std::string> parts;
            SplitString(parts, cell, ",");
            if (parts.size() >= 2)
                pushes.push_back({direction, engLeadingFloat(parts[0]), engLeadingFloat(parts[1])});
        }
    }
    return pushes;
}

// The result may lie outside the grid; GetCellPoint is what refuses such a cell.
CMoveInPath_3::TCell CMoveInPath_3::Moved(TCell cell, int direction)
{
    const engVector d = DirectionVector(direction);
    return {cell.column + static_cast<int>(d.x), cell.row + static_cast<int>(d.y)};
}

bool CMoveInPath_3::Deserialize(const char* text)
{
    const bool read = CTemplateMiniGame::Deserialize(text);
    // A game read back as solved goes straight to the won state, so that Step does not offer it
    // for editing.
    if (read && m_Solved)
    {
        m_State = kWon;
        m_ReachedGoal = true;
    }
    return read;
}

// The cell is the one whose centre lies nearest to the walker, the first of them on a tie. Centres
// are stored row by row: with 5 columns, index 7 is column 2, row 1. Without a walker, points or
// columns it fails and leaves `cell` alone, which also keeps the division below from a zero width.
// A walker between two cells, or off the board, still gets a cell.
bool CMoveInPath_3::GetWalkerCell(TCell* cell)
{
    const TSpriteStates* walker = ElementAt(m_Walker);
    const std::vector<engVector>& points = m_Words.points;
    if (!walker || points.empty() || m_Columns <= 0)
        return false;
    size_t best = 0;
    float bestDistance = (points[0] - walker->position).Length();
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float d = (points[i] - walker->position).Length();
        if (d < bestDistance)
        {
            best = i;
            bestDistance = d;
        }
    }
    const size_t width = static_cast<size_t>(m_Columns);
    cell->column = static_cast<int>(best % width);
    cell->row = static_cast<int>(best / width);
    return true;
}

// The reverse of GetWalkerCell: column 2, row 1 of 5 columns is index 7. On failure `point` keeps
// its value, and PlanStep relies on the result to leave the target alone.
bool CMoveInPath_3::GetCellPoint(TCell cell, engVector* point) const
{
    if (cell.column < 0 || cell.column >= m_Columns || cell.row < 0 || cell.row >= m_Rows)
        return false;
    // Worked out in 64 bits so that a large grid can't overflow; the list may also hold fewer
    // points than the grid has cells, hence the second check.
    const int64_t index = static_cast<int64_t>(cell.column) + static_cast<int64_t>(cell.row) * m_Columns;
    if (index >= static_cast<int64_t>(m_Words.points.size()))
        return false;
    *point = m_Words.points[static_cast<size_t>(index)];
    return true;
}

// Shows a look by copying its sprite into slot 0, while currentState keeps the plain look number
// that other code compares. Tiles have two sprites per direction, so direction 3 with look 2 takes
// sprite 2 + 6 - 2 = 6. The start button has "sequence" sprites per "brush": brush 2, sequence 3,
// look 1 takes sprite 4. After a change of "brush" this must be called again for the change to
// show.
void CMoveInPath_3::SetLook(TSpriteStates& element, int look)
{
    int64_t index = look;
    if (element.mutex == kStartMutex)
        index += (static_cast<int64_t>(element.brush) - 1) * element.sequence;
    else if (IsTile(element))
        index += 2 * static_cast<int64_t>(element.brush) - 2;
    // An index without a sprite changes neither the picture nor currentState.
    if (index < 0 || index >= static_cast<int64_t>(element.statesSprites.size()))
        return;
    element.statesSprites[0] = element.statesSprites[static_cast<size_t>(index)];
    element.currentState = look;
}

bool CMoveInPath_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    const bool speak = IsDescriptionLoaded();
    TLoadCheck check(*this, speak);
    std::vector<TSpriteStates>& elements = Elements();
    m_Traps.clear();
    m_Pushes.clear();
    m_Walker = -1;
    m_IndicatorLooks.assign(elements.size(), {});
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        // Fills slot 0 of each element from its first look before play.
        SetLook(e, 1);
        if (e.mutex == kWalkerMutex)
        {
            // With several elements of this number the last one is the walker, and its traps and
            // pushes replace those read before.
            m_Walker = static_cast<int>(i);
            e.accept_good_state = true;
            m_Traps = ParseTraps(e.neighbors);
            m_Pushes = ParsePushes(e.Animations);
        }
        else if (e.mutex == kIndicatorMutex)
        {
            // One look per step: "1|-1|2" shows look 1 at step 0, leaves it at step 1 and shows
            // look 2 at step 2.
            std::vector<std::string> pieces;
            SplitString(pieces, StripBlanks(e.neighbors), "|");
            for (const std::string& piece : pieces)
                m_IndicatorLooks[i].push_back(engLeadingInt(piece));
        }
    }
    const bool hasWalker = check.RequireRole(kWalkerMutex, kWalkerMutex, "mutex 200 (the walker)") > 0;
    const bool hasStart = check.RequireRole(kStartMutex, kStartMutex, "mutex 201 (the start button)") > 0;
    m_StartButton = IndexOf(FindElementByMutex(kStartMutex));
    // Step uses the walker and the start button without testing them for null, so it must stop
    // early when either role is empty.
    m_Inert = !hasWalker || !hasStart;
    m_Speed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    // A count below 0 (logged below) is a grid of no cells, so that the edges are within reach.
    m_Columns = std::max(m_Words.width, 0);
    m_Rows = std::max(m_Words.height, 0);
    // Both counts must be positive before they are multiplied as size_t, where a negative one
    // would become huge.
    if (m_Words.width <= 0 || m_Words.height <= 0)
        check.RequireLength(0, 1, "width and height (the grid's cells)");
    else
        check.RequireLength(m_Words.points.size(),
                            static_cast<size_t>(m_Words.width) * static_cast<size_t>(m_Words.height),
                            "points (a centre per cell)");
    if (const TSpriteStates* walker = ElementAt(m_Walker); walker && speak)
    {
        for (const TTrap& trap : m_Traps)
            if (!GetElementById(trap.id))
                GameLog("a trap of the walker (neighbors) names element %d, which no element is; it never fires",
                        trap.id);
        for (const TPush& push : m_Pushes)
            if (DirectionVector(push.direction).Length() == 0.0f)
                GameLog("a push of the walker (Animations) has direction %d, which is none of 1 to 4; it pushes "
                        "nowhere",
                        push.direction);
    }
    // ResetPlay returns the walker here. The target starts at the same point, so the walker has
    // nowhere to go until PlanStep sets another.
    m_WalkerStart = ElementAt(m_Walker) ? ElementAt(m_Walker)->startPosition : engVector();
    m_Target = m_WalkerStart;
    m_StepCount = 0;
    m_StepTimer = 0.0f;
    m_OffBoard = false;
    m_ReachedGoal = false;
    m_State = kEditing;
    MakeEffects();
    return loaded;
}

// Ends a failed run as well as serving a plain reset. The tiles keep their directions, so the
// player can correct the sequence instead of entering it again.
void CMoveInPath_3::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kIndicatorMutex)
            SetElementState(&e, 1);
        else if (e.currentState == 2)
            SetLook(e, 1);
    }
    if (TSpriteStates* walker = ElementAt(m_Walker))
    {
        SetLook(*walker, 1);
        walker->accept_good_state = true;
        walker->position = m_WalkerStart;
    }
    // The goal sign is set apart because CheckGoal gives it look 3, which the loop above does not
    // undo.
    if (TSpriteStates* sign = FindElementByMutex(kGoalSignMutex))
        SetLook(*sign, 1);
    // The start button up again, as editing shows it.
    if (TSpriteStates* start = ElementAt(m_StartButton); start && start->brush == 2)
    {
        start->brush = 1;
        SetLook(*start, 1);
    }
    // The target must go back together with the walker: a step against a wall leaves m_Target as
    // it is, and an old one would then pull the walker across the board.
    m_Target = m_WalkerStart;
    m_StepCount = 0;
    m_State = kEditing;
    m_StepTimer = 0.0f;
    m_OffBoard = false;
    m_ReachedGoal = false;
    // The elements' effects made again, as at the load.
    MakeEffects();
}

// A negative entry, or a list that has run out, leaves the indicator with the look it has.
void CMoveInPath_3::ShowIndicators()
{
    for (size_t i = 0; i < m_IndicatorLooks.size(); ++i)
    {
        const std::vector<int>& looks = m_IndicatorLooks[i];
        if (m_StepCount >= 0 && static_cast<size_t>(m_StepCount) < looks.size() && looks[static_cast<size_t>(m_StepCount)] >= 0)
            SetElementState(ElementAt(static_cast<int>(i)), static_cast<unsigned>(looks[static_cast<size_t>(m_StepCount)]));
    }
}

// Works out by replay what an indicator would show after `step`, without touching the element. The
// looks 2, -1, 1 give 2 after step 0, still 2 after step 1 and 1 after step 2. Other elements
// answer with their current look, and a missing element with -1.
int CMoveInPath_3::StateAfterStep(int index, int step) const
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return -1;
    if (static_cast<size_t>(index) >= m_IndicatorLooks.size() || e->mutex != kIndicatorMutex)
        return e->currentState;
    // An indicator starts a run from its first look, then takes each step's look that it has.
    int state = e->statesSprites.size() > 1 ? 1 : e->currentState;
    const std::vector<int>& looks = m_IndicatorLooks[static_cast<size_t>(index)];
    // Looks without a sprite are passed over, as are negative ones.
    for (int k = 0; k <= step && static_cast<size_t>(k) < looks.size(); ++k)
        if (looks[static_cast<size_t>(k)] >= 0 && static_cast<size_t>(looks[static_cast<size_t>(k)]) < e->statesSprites.size())
            state = looks[static_cast<size_t>(k)];
    return state;
}

bool CMoveInPath_3::CheckGoal()
{
    TCell cell;
    TSpriteStates* walker = ElementAt(m_Walker);
    if (!walker || !GetWalkerCell(&cell))
        return false;
    // The walker's "need_position" holds a column and a row, not a point on the field.
    if (static_cast<float>(cell.column) != walker->need_position.x || static_cast<float>(cell.row) != walker->need_position.y)
        return false;
    m_ReachedGoal = true;
    if (TSpriteStates* sign = FindElementByMutex(kGoalSignMutex))
        SetLook(*sign, 3);
    SetLook(*walker, 2);
    PlayNamedSoundUnlessPlaying(walker->press_sound);
    return true;
}

// A trap catches when the walker is in its cell while the named element shows the given look. By
// then m_StepCount already names the next step, but the indicators still show the step just
// walked, because PlanStep updates them only when it is called again.
bool CMoveInPath_3::CheckTraps()
{
    TCell cell;
    if (!GetWalkerCell(&cell))
        return false;
    for (const TTrap& trap : m_Traps)
    {
        TSpriteStates* e = GetElementById(trap.id);
        if (e && e->currentState == trap.state && trap.column == static_cast<float>(cell.column) &&
            trap.row == static_cast<float>(cell.row))
        {
            PlayNamedSoundUnlessPlaying(e->press_sound);
            return true;
        }
    }
    return false;
}

// Prepares one step; false means the run is over, because no tile is left or the walker has gone
// off the board. True does not promise movement: a blocked step also counts and takes its time.
bool CMoveInPath_3::PlanStep()
{
    // Comes before the early returns, so the indicators change even when no tile is left to play.
    ShowIndicators();
    TSpriteStates* walker = ElementAt(m_Walker);
    if (!walker)
        return false;
    TSpriteStates* tile = FindElementByMutex(kFirstTileMutex + m_StepCount);
    // The second test stops the run after the last tile, even if an element has the next number
    // up.
    if (!tile || m_StepCount > kLastTileMutex - kFirstTileMutex)
        return false;
    SetLook(*tile, 2);
    // At step 0 the number before is below the first tile's, so IsTile guards against changing an
    // element of another kind.
    if (TSpriteStates* before = FindElementByMutex(kFirstTileMutex - 1 + m_StepCount); before && IsTile(*before))
        SetLook(*before, 1);
    // The walker left the board in the step before; its walk out has been shown and the run now
    // fails.
    if (m_OffBoard)
        return false;
    // The shortest time a step may take; MoveWalker counts it down, so short or blocked moves last
    // as long as this.
    m_StepTimer = m_Words.pause_time;
    const int direction = tile->brush;
    // Only left and right turn the walker; up and down keep the way it faces.
    if (direction == kLeft)
        SetLook(*walker, 3);
    else if (direction == kRight)
        SetLook(*walker, 1);
    TCell from;
    if (!GetWalkerCell(&from))
        return true;
    // Pushes belong to the cell the walker leaves, not the one it enters, and each match adds to
    // the tile's move: from 2,3 with a tile to the right and a push down it goes to 3,4.
    TCell to = Moved(from, direction);
    for (const TPush& push : m_Pushes)
    {
        if (push.column != static_cast<float>(from.column) || push.row != static_cast<float>(from.row))
            continue;
        // A push over the grid's edge replaces the whole step, the tile's direction included. It
        // returns true so that the walk out is seen before the next decision ends the run.
        const bool atEdge = (push.direction == kDown && from.row == m_Rows - 1) ||
                            (push.direction == kLeft && from.column == 0) || (push.direction == kUp && from.row == 0) ||
                            (push.direction == kRight && from.column == m_Columns - 1);
        if (atEdge)
        {
            engVector point;
            GetCellPoint(from, &point);
            m_Target = point + DirectionVector(push.direction) * kOffBoardReach;
            m_OffBoard = true;
            return true;
        }
        to = Moved(to, push.direction);
    }
    // The two wall cells are held as column and row in these two fields.
    const auto isWall = [&](const engVector& wall) {
        return static_cast<float>(to.column) == wall.x && static_cast<float>(to.row) == wall.y;
    };
    // Only the final cell is tested, after all pushes. The target stays where the walker already
    // stands, so it waits out the step there.
    if (isWall(m_Words.arroy_pos) || isWall(m_Words.gun_delta_pos))
        return true;
    engVector point;
    // A cell outside the grid has no point, so the walker stays put as it does at a wall.
    if (GetCellPoint(to, &point))
        m_Target = point;
    return true;
}

// Returns false only when a trap has caught the walker. A step ends once its time is up and the
// walker stands on the target, whichever comes later.
bool CMoveInPath_3::MoveWalker(float dt)
{
    m_StepTimer -= dt;
    TSpriteStates* walker = ElementAt(m_Walker);
    if (walker)
        PlayNamedSoundUnlessPlaying(walker->move_sound);
    if (m_StepTimer <= 0.0f)
    {
        // The comparison is exact, so it relies on MovePointToward ending on m_Target itself.
        if (!walker || walker->position == m_Target)
            m_State = kDeciding;
        // Traps are tested once, on arrival; cells crossed on the way do not count.
        if (m_State == kDeciding && CheckTraps())
            return false;
    }
    if (walker)
        MovePointToward(walker->position, m_Target, m_Speed, dt);
    return true;
}

void CMoveInPath_3::MakeEffects()
{
    const std::vector<TSpriteStates>& elements = Elements();
    const engVector origin = m_Puzzle.field_data.position;
    // A fresh vector drops the earlier emitters, so a reset does not leave two for one element.
    // Elements without an effect keep an empty entry, so that DrawElement can index by element.
    m_Effects = std::vector<TOwnedEmitter>(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        TOwnedEmitter& effect = m_Effects[i];
        if (!e.particle_fx.empty() && effect.Make(e.particle_fx))
        {
            effect.Place(origin + e.position + e.particle_fx_delta);
            g_ParticleManager.SetEmitterDirection(effect.Handle(), e.speed);
            effect.Start();
        }
    }
}

void CMoveInPath_3::RunParticles(float dt)
{
    for (TOwnedEmitter& effect : m_Effects)
        effect.Advance(dt);
}

void CMoveInPath_3::Step(const TMiniInput& input, float dt)
{
    if (input.finishing || !IsStartDelayOver())
        return;
    // Comes before the test for an open field, so that effects keep moving under a dialog and in
    // an inert game.
    RunParticles(dt);
    if (!input.open || m_Inert)
        return;
    TSpriteStates* walker = ElementAt(m_Walker);
    TSpriteStates* start = ElementAt(m_StartButton);
    if (!m_Words.user_sound1.empty() && !g_SoundManager.IsPlaying(m_Words.user_sound1))
        m_Channel = g_SoundManager.Play(m_Words.user_sound1, false);
    TSpriteStates* under = input.under;
    switch (m_State)
    {
    case kEditing:
        // KeepState can bring back a start button saved as pressed ("brush" 2) although play
        // resumes in editing, so it is released here.
        if (start->brush == 2)
        {
            start->brush = 1;
            SetLook(*start, 1);
        }
        if (input.held && under == start)
            SetLook(*start, 3);
        if (input.click && under && IsTile(*under))
        {
            // "sequence" is the highest direction of the tile: with 4 the clicks go 1, 2, 3, 4 and
            // back to 1.
            under->brush = under->brush < under->sequence ? under->brush + 1 : 1;
            SetLook(*under, 2);
            PlayNamedSoundUnlessPlaying(under->press_sound);
        }
        else if (input.click && under == start)
        {
            m_StepCount = 0;
            m_State = kDeciding;
            PlayNamedSoundUnlessPlaying(start->press_sound);
            // "brush" 2 selects the button's second set of sprites, and SetLook must follow to
            // show it.
            start->brush = 2;
            SetLook(*start, 1);
        }
        break;
    case kDeciding:
        // The goal is tested before a tile is asked for, so a walker that arrives with the last
        // tile wins instead of failing for want of another.
        if (CheckGoal())
            m_State = kWon;
        else if (PlanStep())
        {
            ++m_StepCount;
            m_State = kWalking;
        }
        else
        {
            // Running out of tiles or board resets at once, without the pause that follows a trap.
            PlayNamedSoundUnlessPlaying(walker->user_sound1);
            ResetPlay();
        }
        break;
    case kWalking:
        if (!MoveWalker(dt))
        {
            // MoveWalker has already set the deciding state, which the failed state replaces. The
            // timer counts up from here, so the caught walker is shown for a full "pause_time".
            m_StepTimer = 0.0f;
            walker->accept_good_state = false;
            PlayNamedSoundUnlessPlaying(walker->user_sound1);
            m_State = kFailed;
        }
        // A click on the start button during the walk calls the run off.
        if (input.click && under == start)
        {
            SetLook(*start, 3);
            m_State = kFailed;
        }
        break;
    case kFailed:
        m_StepTimer += dt;
        if (m_StepTimer > m_Words.pause_time)
            ResetPlay();
        break;
    case kWon:
        if (m_Channel > 0)
            g_SoundManager.Stop(static_cast<uint32_t>(m_Channel));
        m_Channel = 0;
        break;
    default:
        break;
    }
}

// The walker's accept_good_state serves as "not caught": once a trap clears it, the walker is
// drawn in the red tint. At full alpha the colour is 0xFFFF2222. Clamping keeps the alpha within
// its byte before the shift. The effect is drawn last, over the element.
void CMoveInPath_3::DrawElement(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    TElementLook look;
    if (index != m_Walker || e->accept_good_state)
        DrawChosenLook(index);
    else if (ChosenLook(index, look) && look.sprite)
        DrawSpriteTinted(look.sprite, look.place.x, look.place.y, look.angle, look.scale, look.scale,
                         (static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)) << 24) | kCaughtTint);
    if (static_cast<size_t>(index) < m_Effects.size())
        m_Effects[static_cast<size_t>(index)].Draw(m_Alpha);
}

// Only "brush" is kept, that is the tiles' directions and the start button's state; the walker's
// place and the step are not, so a run in progress is not resumed.
void CMoveInPath_3::KeepState(TStateKeeper& keep)
{
    if (!keep.Reading() && m_Channel > 0)
    {
        g_SoundManager.Stop(static_cast<uint32_t>(m_Channel));
        m_Channel = 0;
    }
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // A tile's value is limited to the four directions, because SetLook turns it into a sprite
        // index.
        const bool tile = IsTile(e);
        int brush = e.brush;
        if (item.Int(brush, tile ? kRight : INT_MIN, tile ? kUp : INT_MAX, tile ? "direction" : "brush") && keep.Reading())
        {
            e.brush = brush;
            SetLook(e, 1);
        }
    });
}

// "arrowwalk": "state=S busy=B inert=I w=W h=H goal=C,R walls=C,R+C,R cell=C,R off=O step=K
// count=N points=P pushes=U traps=T" and per element "eK=INDEX,ID,MUTEX,X,Y,BRUSH,SEQUENCE" (X, Y a
// design point where a click reaches it, -1 for none), per cell "pK=X,Y" (field units), per push
// "uK=DIRECTION,C,R" and per trap "tK=C,R,STEPS" (STEPS: the steps "a+b" after which the trap
// would catch, its element's indicators as they run, "-" for none).
std::string CMoveInPath_3::ReportForTests(const std::string& question)
{
    if (question != "arrowwalk")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    const TSpriteStates* walker = ElementAt(m_Walker);
    // Stays -1,-1 in the report when the walker has no cell.
    TCell cell{-1, -1};
    GetWalkerCell(&cell);
    const auto pair = [](float a, float b) { return ReportNumber(a) + "," + ReportNumber(b); };
    std::string out = "state=" + std::to_string(m_State) + " busy=" + (m_State == kEditing ? "0" : "1") +
                      " inert=" + (m_Inert ? "1" : "0") + " w=" + std::to_string(m_Words.width) +
                      " h=" + std::to_string(m_Words.height) +
                      " goal=" + (walker ? pair(walker->need_position.x, walker->need_position.y) : "-1,-1") +
                      " walls=" + pair(m_Words.arroy_pos.x, m_Words.arroy_pos.y) + "+" +
                      pair(m_Words.gun_delta_pos.x, m_Words.gun_delta_pos.y) + " cell=" +
                      std::to_string(cell.column) + "," + std::to_string(cell.row) + " off=" + (m_OffBoard ? "1" : "0") +
                      " step=" + std::to_string(m_StepCount) + " count=" + std::to_string(Elements().size()) +
                      " points=" + std::to_string(m_Words.points.size()) + " pushes=" + std::to_string(m_Pushes.size()) +
                      " traps=" + std::to_string(m_Traps.size());
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        engVector click(-1.0f, -1.0f);
        ReportOpaqueGridPoint(HitSprite(e), origin + e.position, &click);
        // Fixed size; snprintf cuts a longer entry short instead of writing past the end.
        char entry[160];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%s,%s,%d,%d", static_cast<int>(i), static_cast<int>(i), e.id,
                      e.mutex, ReportNumber(click.x).c_str(), ReportNumber(click.y).c_str(), e.brush, e.sequence);
        out += entry;
    }
    for (size_t i = 0; i < m_Words.points.size(); ++i)
        out += std::string(" p") + std::to_string(i) + "=" + pair(m_Words.points[i].x, m_Words.points[i].y);
    for (size_t i = 0; i < m_Pushes.size(); ++i)
        out += std::string(" u") + std::to_string(i) + "=" + std::to_string(m_Pushes[i].direction) + "," +
               pair(m_Pushes[i].column, m_Pushes[i].row);
    const int tiles = kLastTileMutex - kFirstTileMutex + 1;
    for (size_t i = 0; i < m_Traps.size(); ++i)
    {
        const TTrap& trap = m_Traps[i];
        std::vector<int> steps;
        const int index = IndexOf(GetElementById(trap.id));
        // Tries each step number that a tile can have, the same limit PlanStep keeps, so the list
        // covers the longest possible run. A trap whose element is not found lists no steps.
        for (int k = 0; index >= 0 && k < tiles; ++k)
            if (StateAfterStep(index, k) == trap.state)
                steps.push_back(k);
        out += std::string(" t") + std::to_string(i) + "=" + pair(trap.column, trap.row) + "," + ReportJoin(steps);
    }
    return out;
}

DEFINE_GAME_CREATOR(CMoveInPath_3)
