// The helper board's cells, chips, match search, falls and hint search.
#include "games/match3/helper/CGameMatch3FromHidden.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/match3/helper/CGameMatch3FromHidden_internal.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "engine/engMotion.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>

using namespace match3_helper;

namespace
{
// The entry of cell i of a per-cell string: the integer read from character 2i on (blanks,
// a sign, digits); `fallback` when 2i is past the string's end.
int CellEntry(const std::string& text, int i, int fallback)
{
    // Entries are one character wide with one separator between them. In "1 2 3", cell 2 reads
    // from character 4 and gets 3, while cell 3 would start at 6, past the five characters, and
    // gets the fallback. An entry of two digits would shift every later cell.
    const size_t at = static_cast<size_t>(i) * 2;
    if (at >= text.size())
        return fallback;
    return engParseInt<int>(text.c_str() + at);
}

CSprite* FirstSprite(const TSpriteStates* kind)
{
    return kind && !kind->statesSprites.empty() ? kind->statesSprites.front() : nullptr;
}
} // namespace

// Shared by all helper boards, so a value set during one game is still in force when the next one
// starts.
float CGameMatch3FromHidden::s_SpeedFactor = 1.0f;

void TMatch3HelperChip::Clear()
{
    // The chip owns these four instances through their ids, so they are destroyed here before the
    // chip is given a new kind.
    for (int* id : {&idleAnim, &removalAnim, &landingAnim, &selectedAnim})
        DestroyAnim(id);
    kind = nullptr;
    kindIndex = -1;
    moving = false;
    position = target = engVector();
    idleDelay = RandomFloat(30.0f, 60.0f);
    idleTimer = 0.0f;
}

void CGameMatch3FromHidden::PlaySound(const std::string& name) const
{
    // m_SoundOn starts false, so matches found while a board is being set up make no sound until
    // something switches it on.
    if (m_SoundOn && !name.empty())
        g_SoundManager.Play(name, false);
}

engVector CGameMatch3FromHidden::Origin() const
{
    // Worked out anew on each call, while the cells keep the home computed from it in BuildBoard.
    // If one of the three offsets changed later, hit tests would follow it but the homes would
    // not.
    return m_Puzzle.field_data.position + m_Words.border_local_position + m_Words.dynamic_border_local_position;
}

TMatch3HelperCell* CGameMatch3FromHidden::CellAt(int column, int row)
{
    // Off-board places answer null, which lets FallStep and the hint search ask for neighbours
    // without testing the edges themselves.
    if (column < 0 || row < 0 || column >= m_Words.width || row >= m_Words.height)
        return nullptr;
    // Cells lie row after row: on a board 8 wide, column 3 of row 2 is index 19. The size test
    // below covers a board whose width and height are set but whose cells were not built.
    const size_t index = static_cast<size_t>(column + row * m_Words.width);
    return index < m_HelperCells.size() ? &m_HelperCells[index] : nullptr;
}

int CGameMatch3FromHidden::IndexOf(const TMatch3HelperCell* cell) const
{
    // Pointer arithmetic, so the cell must be an element of m_HelperCells; a pointer to a copy
    // would give a meaningless index.
    return cell ? static_cast<int>(cell - m_HelperCells.data()) : -1;
}

bool CGameMatch3FromHidden::InSet(const std::vector<TMatch3HelperCell*>& set, const TMatch3HelperCell* cell) const
{
    return std::find(set.begin(), set.end(), cell) != set.end();
}

bool CGameMatch3FromHidden::SameChip(const TMatch3HelperChip& a, const TMatch3HelperChip& b)
{
    // Two empty chips are not equal either, which keeps gaps from forming runs in FindMatches.
    if (!a.kind || !b.kind || a.kind->States.empty() || b.kind->States.empty())
        return false;
    // The comparison is by sprite and not by kind index, so two different elements that share
    // their first sprite match each other.
    CSprite* first = FirstSprite(a.kind);
    CSprite* second = FirstSprite(b.kind);
    // Unresolved sprites are told apart by name.
    if (!first || !second)
        return !first && !second && a.kind->States.front() == b.kind->States.front();
    return first == second;
}

void CGameMatch3FromHidden::SortElements()
{
    // The three members hold pointers into the element list. Once that list is read anew they
    // dangle, so this has to run again before any of them is used.
    m_Kinds.clear();
    m_Lamps.clear();
    m_LayerElement = nullptr;
    for (TSpriteStates& e : Elements())
    {
        // A chip's kindIndex is a place in m_Kinds, not in the element list. With mutexes 200, 1,
        // 300, 2 the kinds are elements 1 and 3, at indices 0 and 1. If several elements carry
        // 200, the last one stays.
        if (e.mutex >= 1 && e.mutex <= 3)
            m_Kinds.push_back(&e);
        else if (e.mutex == 200)
            m_LayerElement = &e;
        else if (e.mutex == 300)
            m_Lamps.push_back(&e);
    }
}

// Must run before the elements are read anew: a place in the list survives the reload, the pointer
// does not. RebindChips turns the places back into pointers.
std::vector<int> CGameMatch3FromHidden::ChipElementPlaces()
{
    std::vector<int> places;
    const std::vector<TSpriteStates>& elements = Elements();
    for (const TMatch3HelperCell& cell : m_HelperCells)
    {
        const TSpriteStates* kind = cell.chip.kind;
        const bool inList = kind && !elements.empty() && kind >= elements.data() && kind < elements.data() + elements.size();
        places.push_back(inList ? static_cast<int>(kind - elements.data()) : -1);
    }
    return places;
}

void CGameMatch3FromHidden::RebindChips(const std::vector<int>& places)
{
    // The kinds are sorted first because the search below compares the chips' new pointers with
    // m_Kinds.
    SortElements();
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < m_HelperCells.size(); ++i)
    {
        TMatch3HelperChip& chip = m_HelperCells[i].chip;
        const int place = i < places.size() ? places[i] : -1;
        chip.kind = place >= 0 && place < static_cast<int>(elements.size()) ? &elements[static_cast<size_t>(place)] : nullptr;
        // A chip with a kind but no kind index is one BuildBoard placed from the special counters.
        // It keeps its new pointer and skips the search, which would empty it if its element is
        // not of mutex 1 to 3.
        if (!chip.kind || chip.kindIndex < 0)
        {
            if (!chip.kind)
                chip.kindIndex = -1;
            continue;
        }
        // The index is looked up again since the reload may have moved it: if an element before
        // this one stopped being a chip kind, index 3 becomes 2.
        const auto at = std::find(m_Kinds.begin(), m_Kinds.end(), chip.kind);
        chip.kindIndex = at == m_Kinds.end() ? -1 : static_cast<int>(at - m_Kinds.begin());
        if (chip.kindIndex < 0)
            chip.kind = nullptr;
    }
}

bool CGameMatch3FromHidden::BuildBoard()
{
    // Existing cells are kept, so a repeated load does not throw away a board in play.
    if (!m_HelperCells.empty())
        return false;
    SortElements();
    const int width = std::max(m_Words.width, 0);
    const int height = std::max(m_Words.height, 0);
    // A board beyond 4096 cells is no level; it stays empty.
    if (width == 0 || height == 0 || static_cast<long long>(width) * height > 4096)
        return true;
    const engVector origin = Origin();
    // The selection, the hint pair and the removal and fall sets point into this vector. It must
    // not be resized while any of those pointers is held.
    m_HelperCells.resize(static_cast<size_t>(width * height));
    for (int i = 0; i < width * height; ++i)
    {
        TMatch3HelperCell& cell = m_HelperCells[static_cast<size_t>(i)];
        cell.chip.Clear();
        // A cell without an entry draws from group 1. If no kind fits, the cell stays empty, as
        // Clear left it.
        PlaceRandomChip(&cell, CellEntry(m_Words.words, i, 1));
        cell.layers = CellEntry(m_Words.matrix_fill, i, 0);
        // The home is the cell's top left corner. With width 8 and segments of 60, cell 19 is
        // column 3, row 2 and lies at (180, 120) from the origin.
        cell.home = origin + engVector(static_cast<float>((i % width) * m_Words.width_segment),
                                       static_cast<float>((i / width) * m_Words.height_segment));
        cell.iterations = CellEntry(m_Words.iterations_matrix, i, 0);
        // Clear put the chip at (0, 0), so it is moved to its home here, once that is known.
        cell.chip.position = cell.home;
    }
    // The board starts without a line, as a restore leaves it, so that a board saved before its
    // first move restores as it was; the lines drawn away count no match.
    RedrawReadyLines();
    // FindMatches creates an emitter for each run it finds. Those left from setting up the board
    // are destroyed so that they don't start with the player's first match.
    for (int handle : m_Effects)
        g_ParticleManager.DestroyEmitter(&handle);
    m_Effects.clear();
    for (TMatch3HelperCell& cell : m_HelperCells)
        cell.matchCount = 0;
    // The special chips come after the redraw, so it cannot replace them. Their kindIndex stays
    // -1, which means CreateChipAnimation gives them no animation.
    for (const TSpecialCounter& special : m_Words.special_counters_pos)
    {
        TMatch3HelperCell* cell = CellAt(special.x, special.y);
        const TSpriteStates* element = FindElementByMutex(engLeadingInt(special.type_name));
        if (!cell || !element || element->mutex == 0)
            continue;
        cell->chip.Clear();
        cell->chip.kind = element;
        cell->chip.position = cell->home;
    }
    return true;
}

bool CGameMatch3FromHidden::PlaceRandomChip(TMatch3HelperCell* cell, int group)
{
    if (!cell || m_Kinds.empty())
        return false;
    const int count = static_cast<int>(m_Kinds.size());
    // Draws from all kinds and rejects those of other groups, which leaves each kind of the wanted
    // group equally likely. A group without a kind uses up all 1000 tries and ends in false.
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        const int index = RandomInt(0, count - 1);
        if (m_Kinds[static_cast<size_t>(index)]->mutex != group)
            continue;
        // Only the kind and the idle animation change. Position, target and the other animations
        // are left to the caller.
        cell->chip.kind = m_Kinds[static_cast<size_t>(index)];
        cell->chip.kindIndex = index;
        DestroyAnim(&cell->chip.idleAnim);
        cell->chip.idleAnim = CreateChipAnimation(index, 0);
        return true;
    }
    return false;
}

int CGameMatch3FromHidden::CreateChipAnimation(int kindIndex, int a)
{
    if (kindIndex < 0 || kindIndex >= static_cast<int>(m_Kinds.size()) || a < 0)
        return -1;
    // The places in the list have fixed uses: 0 is the idle animation, 1 the removal, 2 the
    // landing.
    const std::vector<std::string>& names = m_Kinds[static_cast<size_t>(kindIndex)]->Animations;
    if (static_cast<int>(names.size()) < a + 1)
        return -1;
    return g_AnimationManager.Create(names[static_cast<size_t>(a)].c_str());
}

TMatch3HelperCell* CGameMatch3FromHidden::GetCellAt(const engVector& point)
{
    const int w = m_Words.width_segment;
    const int h = m_Words.height_segment;
    // Also keeps the divisions below from dividing by zero.
    if (w <= 0 || h <= 0 || m_HelperCells.empty())
        return nullptr;
    const engVector origin = Origin();
    const float right = origin.x + static_cast<float>(m_Words.width * w);
    const float bottom = origin.y + static_cast<float>(m_Words.height * h);
    // The right and bottom edges are exclusive, so a point exactly on them belongs to no cell and
    // the column stays below the width.
    if (!(point.x >= origin.x && point.x < right && point.y >= origin.y && point.y < bottom))
        return nullptr;
    // With the origin at 100 and segments of 60, x = 279 gives 179 / 60 = 2.98, so column 2.
    const int column = static_cast<int>(std::floor((point.x - origin.x) / static_cast<float>(w)));
    const int row = static_cast<int>(std::floor((point.y - origin.y) / static_cast<float>(h)));
    return CellAt(column, row);
}

bool CGameMatch3FromHidden::FindMatches()
{
    // Emptied before the early return, so a false answer never leaves cells of an earlier search
    // behind.
    m_RemovalSet.clear();
    const int width = m_Words.width;
    const int height = m_Words.height;
    if (m_HelperCells.empty())
        return false;
    const engVector half(static_cast<float>(m_Words.width_segment) / 2.0f,
                         static_cast<float>(m_Words.height_segment) / 2.0f);
    // One line of cells (a row or a column): every run of three or more enters the set.
    const auto scanLine = [&](int count, auto cellOf, bool vertical) {
        int start = 0;
        // k runs one past the end so that a run touching the edge is closed too. In A A A B, k = 3
        // ends a run of 3 - 0 = 3 cells, and k = 4 ends the single B.
        for (int k = 1; k <= count; ++k)
        {
            const bool continues = k < count && SameChip(cellOf(start)->chip, cellOf(k)->chip);
            if (continues)
                continue;
            if (k - start >= 3 && cellOf(start)->chip.kind)
            {
                engVector sum;
                for (int m = start; m < k; ++m)
                {
                    TMatch3HelperCell* cell = cellOf(m);
                    sum = sum + cell->home;
                    // A cell where a row run and a column run cross enters once, so its matchCount
                    // rises by one. Each run still gets its own effect.
                    if (!InSet(m_RemovalSet, cell))
                        m_RemovalSet.push_back(cell);
                }
                // The mean of the homes plus half a cell is the middle of the run: homes at 0, 60
                // and 120 give 60 + 30 = 90.
                const float n = static_cast<float>(k - start);
                SpawnMatchEffect(engVector(sum.x / n, sum.y / n) + half, vertical);
            }
            start = k;
        }
    };
    for (int row = 0; row < height; ++row)
        scanLine(width, [&](int column) { return CellAt(column, row); }, false);
    for (int column = 0; column < width; ++column)
        scanLine(height, [&](int row) { return CellAt(column, row); }, true);
    for (TMatch3HelperCell* cell : m_RemovalSet)
    {
        // Counted before the animation checks, so a chip without a removal animation still counts
        // as matched.
        ++cell->matchCount;
        if (!cell->chip.kind || cell->chip.kind->Animations.size() < 2)
            continue;
        const int anim = g_AnimationManager.Create(cell->chip.kind->Animations[1].c_str());
        if (anim == -1)
            continue;
        // The old instance goes only once the new one exists; when creation fails, the chip keeps
        // what it had and no sound plays.
        DestroyAnim(&cell->chip.removalAnim);
        cell->chip.removalAnim = anim;
        RestartAndPlay(anim);
        PlaySound(cell->chip.kind->user_sound2);
    }
    return !m_RemovalSet.empty();
}

void CGameMatch3FromHidden::SpawnMatchEffect(const engVector& position, bool vertical)
{
    int handle = g_ParticleManager.CreateEmitter(m_Words.fire_anim.c_str());
    if (handle == -1)
        return;
    g_ParticleManager.SetEmitterPosition(handle, position + m_Words.fire_position, false);
    if (vertical)
        g_ParticleManager.SetEmitterDirection(handle, 90.0f);
    // The emitter is only placed and remembered here. FallStep has StartIdleEffects start it when
    // a fall ends in a match, and BuildBoard destroys it unstarted.
    m_Effects.push_back(handle);
}

void CGameMatch3FromHidden::StartIdleEffects()
{
    for (int handle : m_Effects)
    {
        if (!g_ParticleManager.IsEmitterActive(handle))
            g_ParticleManager.StartEmitter(handle);
    }
}

bool CGameMatch3FromHidden::FallStep()
{
    const int width = m_Words.width;
    const int height = m_Words.height;
    bool moved = false;
    // Rows go from the bottom up so that a chip falls one row at most. A column A, B, empty
    // becomes empty, A, B in one step. Going down instead, A above two gaps would be carried
    // through both at once.
    for (int row = height - 1; row >= 1; --row)
    {
        for (int column = 0; column < width; ++column)
        {
            TMatch3HelperCell* cell = CellAt(column, row);
            TMatch3HelperCell* above = CellAt(column, row - 1);
            if (!cell || !above || cell->chip.kind || !above->chip.kind)
                continue;
            // Kind and positions travel down; the animation instances stay with their cells.
            cell->chip.kind = above->chip.kind;
            cell->chip.kindIndex = above->chip.kindIndex;
            above->chip.kind = nullptr;
            above->chip.kindIndex = -1;
            // The chip keeps the place where it was drawn and gets its new home as target, so it
            // slides there instead of jumping.
            cell->chip.position = above->chip.position;
            cell->chip.target = cell->home;
            cell->chip.moving = true;
            PlaySound(cell->chip.kind->move_sound);
            moved = true;
        }
    }
    for (int column = 0; column < width; ++column)
    {
        TMatch3HelperCell* top = CellAt(column, 0);
        if (!top || top->chip.kind)
            continue;
        TMatch3HelperCell* below = CellAt(column, 1);
        // While the chip below is still on its way down from the top row, a new chip would appear
        // over it, so the refill waits for a later step.
        if (below && below->chip.moving)
            continue;
        PlaceRandomChip(top, 1);
        top->chip.position = top->home;
        // The chip just placed has a gap under it, so the fall is not over and the match test must
        // wait.
        if (below && !below->chip.kind)
            moved = true;
    }
    bool result = moved;
    if (!moved)
    {
        // Lines are searched only when nothing fell, because a chip passing through must not count
        // as part of a run. A match here goes straight on to the removal phase, which makes the
        // cascade.
        result = FindMatches();
        if (result)
        {
            m_Phase = kPhaseRemoval;
            StartIdleEffects();
        }
    }
    // Landing animations are for chips that have come to rest and stay: those about to be removed,
    // still moving or gone are passed over.
    for (TMatch3HelperCell* cell : m_FallSet)
    {
        if (InSet(m_RemovalSet, cell) || cell->chip.moving || !cell->chip.kind)
            continue;
        DestroyAnim(&cell->chip.landingAnim);
        cell->chip.landingAnim = CreateChipAnimation(cell->chip.kindIndex, 2);
        RestartAndPlay(cell->chip.landingAnim);
    }
    return result;
}

bool CGameMatch3FromHidden::FindHintMove()
{
    const int width = m_Words.width;
    const int height = m_Words.height;
    // All moves are gathered first and one is drawn at random. A move found through several
    // windows is listed several times and is therefore more likely.
    std::vector<std::pair<TMatch3HelperCell*, TMatch3HelperCell*>> candidates;
    // A window of three cells along a line; `beforeFirst`/`afterLast` step along the line,
    // `sideA`/`sideB` across it.
    const auto window = [&](TMatch3HelperCell* w0, TMatch3HelperCell* w1, TMatch3HelperCell* w2, auto neighbours) {
        TMatch3HelperCell* cells[3] = {w0, w1, w2};
        for (TMatch3HelperCell* c : cells)
        {
            if (!c->chip.kind)
                return;
        }
        // Exactly two identities with one of them twice: find the odd one.
        int odd = -1;
        // For A A B the odd cell is 2, for B A A it is 0, for A B A it is 1. Three equal or three
        // different chips leave -1 and offer no move from this window.
        if (SameChip(w0->chip, w1->chip) && !SameChip(w1->chip, w2->chip))
            odd = 2;
        else if (SameChip(w1->chip, w2->chip) && !SameChip(w0->chip, w1->chip))
            odd = 0;
        else if (SameChip(w0->chip, w2->chip) && !SameChip(w0->chip, w1->chip))
            odd = 1;
        if (odd < 0)
            return;
        // The next cell, wrapping round, is always one of the equal pair: odd 2 gives cell 0, odd
        // 0 gives 1, odd 1 gives 2.
        const TMatch3HelperChip& pairChip = cells[(odd + 1) % 3]->chip;
        for (TMatch3HelperCell* n : neighbours(odd))
        {
            if (n && SameChip(n->chip, pairChip))
                candidates.emplace_back(cells[odd], n);
        }
    };
    for (int row = 0; row < height; ++row)
    {
        for (int column = 0; column + 2 < width; ++column)
        {
            // The neighbours are those outside the window, since swapping with a cell of the pair
            // gains nothing. In the row A A B A, the window at column 0 has its odd cell at column
            // 2; the chip at column 3 equals the pair, so columns 2 and 3 become a candidate.
            window(CellAt(column, row), CellAt(column + 1, row), CellAt(column + 2, row), [&](int odd) {
                const int c = column + odd;
                return std::vector<TMatch3HelperCell*>{odd == 0 ? CellAt(c - 1, row) : nullptr,
                                                       odd == 2 ? CellAt(c + 1, row) : nullptr, CellAt(c, row - 1),
                                                       CellAt(c, row + 1)};
            });
        }
    }
    for (int column = 0; column < width; ++column)
    {
        for (int row = 0; row + 2 < height; ++row)
        {
            // The same search turned by a quarter: the line runs down the column and the side
            // neighbours are left and right.
            window(CellAt(column, row), CellAt(column, row + 1), CellAt(column, row + 2), [&](int odd) {
                const int r = row + odd;
                return std::vector<TMatch3HelperCell*>{odd == 0 ? CellAt(column, r - 1) : nullptr,
                                                       odd == 2 ? CellAt(column, r + 1) : nullptr,
                                                       CellAt(column - 1, r), CellAt(column + 1, r)};
            });
        }
    }
    // The hint pair keeps its former cells when there is no move, so the caller must go by the
    // answer.
    if (candidates.empty())
        return false;
    const auto& pick = candidates[static_cast<size_t>(RandomInt(0, static_cast<int>(candidates.size()) - 1))];
    m_HintA = pick.first;
    m_HintB = pick.second;
    return true;
}

bool CGameMatch3FromHidden::AllCellsDone()
{
    // The home height of the bottom row: origin 100, 8 rows and segments of 60 give 520.
    const float bottom = Origin().y + static_cast<float>((m_Words.height - 1) * m_Words.height_segment);
    for (const TMatch3HelperCell& cell : m_HelperCells)
    {
        if (cell.layers != 0)
            return false;
        // The chip's current position is tested, not its cell, so a group 2 chip still sliding
        // into the bottom row does not yet count as arrived.
        if (cell.chip.kind && cell.chip.kind->mutex == 2 && std::fabs(cell.chip.position.y - bottom) > 1e-6f)
            return false;
    }
    return true;
}

int CGameMatch3FromHidden::CountLayeredCells()
{
    // Counts cells, not layers: a cell with three layers adds one. The result is also kept in
    // m_LayeredCount.
    m_LayeredCount = static_cast<int>(
        std::count_if(m_HelperCells.begin(), m_HelperCells.end(), [](const TMatch3HelperCell& c) { return c.layers != 0; }));
    return m_LayeredCount;
}
