// The board of the match-3 games: cells, their effective types, geometry and adjacency, and the
// reading of the level's matrices.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"

#include "scenes/CWorldObjectRegistry.h"

#include "shell/CSceneCamera.h"

#include "engine/EngineRef.h"
#include "engine/engHitTests.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace
{
// The number that starts at position i of a matrix; 0 at or past its end or where no digit
// starts. Never reads past the text.
int NumberAt(const std::string& matrix, size_t i)
{
    if (i >= matrix.size())
        return 0;
    size_t end = i;
    const bool negative = matrix[end] == '-';
    if (negative)
        ++end;
    long value = 0;
    bool any = false;
    // The loop stops once the value has reached 100000, which keeps it far from overflow however
    // long the run is: "1234567" reads as 123456.
    while (end < matrix.size() && std::isdigit(static_cast<unsigned char>(matrix[end])) && value < 100000) {
        value = value * 10 + (matrix[end] - '0');
        ++end;
        any = true;
    }
    if (!any)
        return 0;
    return static_cast<int>(negative ? -value : value);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

// Cells are numbered row by row, so column 2 of row 1 on a board 8 wide is cell 10. Both limits
// are tested before the sum, because column 8 of row 0 would otherwise pass as cell 8, the first
// of the next row.
int CMatch3::GetCellIndex(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_Words.width || row >= m_Words.height)
        return -1;
    return column + row * m_Words.width;
}

// The corner is scaled on the unturned grid, rotated about the board's own origin and only then
// moved to m_BoardCorner. On false, `out` is left as it was.
bool CMatch3::GetCellPosition(int cell, engVector* out) const
{
    if (cell < 0 || cell >= CellCount() || m_Words.width <= 0 || !out)
        return false;
    const int column = cell % m_Words.width;
    const int row = cell / m_Words.width;
    engVector at(static_cast<float>(column * m_CellWidth) * m_BoardScale, static_cast<float>(row * m_CellHeight) * m_BoardScale);
    engVector::RotateBy(at, m_BoardAngle);
    *out = at + m_BoardCorner;
    return true;
}

engVector CMatch3::GetCellCentre(int cell) const
{
    engVector corner;
    GetCellPosition(cell, &corner);
    // The half-cell offset needs the same scale and rotation as the corner, or the centre would
    // slip out of its cell on a turned board.
    engVector half(static_cast<float>(m_CellWidth) / 2.0f * m_BoardScale, static_cast<float>(m_CellHeight) / 2.0f * m_BoardScale);
    engVector::RotateBy(half, m_BoardAngle);
    return corner + half;
}

// Works back from a world point to the grid: takes off the board corner, then rotates by the
// opposite angle. With `forced` the board's limits are not tested, so the column and row can be
// negative or past the end and must go through GetCellIndex before they are used as a cell.
bool CMatch3::FindCellAtPoint(float x, float y, int* column, int* row, bool forced) const
{
    if (m_CellWidth <= 0 || m_CellHeight <= 0)
        return false;
    engVector d(x - m_BoardCorner.x, y - m_BoardCorner.y);
    engVector::RotateBy(d, -m_BoardAngle);
    const float width = static_cast<float>(m_Words.width * m_CellWidth);
    const float height = static_cast<float>(m_Words.height * m_CellHeight);
    if (!forced && (d.x < 0.0f || d.y < 0.0f || d.x > width || d.y > height))
        return false;
    // Floor and not a plain cast, which rounds towards zero: with cells 40 wide, x = -10 gives
    // column -1, where a cast would give 0 and pull the point onto the board.
    const int c = static_cast<int>(std::floor(d.x / static_cast<float>(m_CellWidth)));
    const int r = static_cast<int>(std::floor(d.y / static_cast<float>(m_CellHeight)));
    if (!forced && (c > m_Words.width || r > m_Words.height))
        return false;
    if (column)
        *column = c;
    if (row)
        *row = r;
    return true;
}

// Takes screen coordinates and adds the camera offset itself, x added and y subtracted, while
// FindCellAtPoint expects world coordinates.
CMatch3WorldObject* CMatch3::FindChipAtPoint(float screenX, float screenY)
{
    int column = -1;
    int row = -1;
    if (!FindCellAtPoint(screenX + g_SceneCamera.offsetX, screenY - g_SceneCamera.offsetY, &column, &row, false))
        return nullptr;
    CMatch3WorldObject* chip = GetChipAt(GetCellIndex(column, row));
    return IsChipAlive(chip) ? chip : nullptr;
}

// The pointer comes straight from the table and may belong to a chip that is already gone; ask
// IsChipAlive before using it.
CMatch3WorldObject* CMatch3::GetChipAt(int cell) const
{
    const auto it = m_Chips.find(cell);
    return it == m_Chips.end() ? nullptr : it->second;
}

// Compares pointers only and never reads the chip, so it may be asked about one that no longer
// exists.
int CMatch3::FindCellOfChip(const CMatch3WorldObject* chip) const
{
    if (!chip)
        return -1;
    for (const auto& [cell, held] : m_Chips)
        if (held == chip)
            return cell;
    return -1;
}

int CMatch3::GetRawCellType(int cell) const
{
    return cell < 0 || cell >= CellCount() ? -1 : m_CellType[static_cast<size_t>(cell)];
}

// Clears beyond the required number count as 0 left: 3 required and 1 done gives 2, 3 required and
// 4 done gives 0.
int CMatch3::GetRemainingClears(int cell) const
{
    const int type = GetRawCellType(cell);
    if (type <= kNoCell || type == kHole)
        return 0;
    const int left = m_RequiredClears[static_cast<size_t>(cell)] - m_ClearsDone[static_cast<size_t>(cell)];
    return left > 0 ? left : 0;
}

// The type the rules should play by now. A cell from kBlocked to kWall turns plain once its clears
// are done, and drop, trap and artefact cells play as plain from the start. Code that needs to
// know what the level placed there asks GetRawCellType.
int CMatch3::GetEffectiveCellType(int cell) const
{
    const int type = GetRawCellType(cell);
    if (type < 0)
        return -1;
    if (type >= kBlocked && type <= kWall)
        return GetRemainingClears(cell) > 0 ? type : kPlain;
    if (type == kDrop || type == kTrap || type == kArtefact)
        return kPlain;
    return type;
}

bool CMatch3::IsLocked(int cell) const
{
    const int type = GetEffectiveCellType(cell);
    return type == kBlocked || type == kHardBlocked;
}

bool CMatch3::AreCellsAdjacent(int a, int b) const
{
    if (a < 0 || b < 0 || a >= CellCount() || b >= CellCount() || m_Words.width <= 0)
        return false;
    // Columns and rows are compared instead of indexes: on a board 8 wide, cells 7 and 8 are
    // neighbours by number but lie at the end of one row and the start of the next.
    const int ca = a % m_Words.width, ra = a / m_Words.width;
    const int cb = b % m_Words.width, rb = b / m_Words.width;
    if ((ca == cb && std::abs(ra - rb) == 1) || (ra == rb && std::abs(ca - cb) == 1))
        return true;
    if (m_DividerAlpha <= 0.01f || (ca != cb && ra != rb) || a == b)
        return false;
    // With the divider shown, holes between two cells of a line do not part them.
    const int step = ca == cb ? m_Words.width : 1;
    // Only the cells strictly between the two are tested. In one row, cells 2 and 5 are adjacent
    // when 3 and 4 are both holes; one other cell between them is enough to part them.
    const int from = std::min(a, b), to = std::max(a, b);
    for (int cell = from + step; cell < to; cell += step)
        if (GetEffectiveCellType(cell) != kHole)
            return false;
    return to - from > step;
}

bool CMatch3::IsChipAlive(const CMatch3WorldObject* chip) const
{
    return chip && g_WorldObjectRegistry.IsRegistered(chip);
}

// The look a cell gives its chip when nothing else is going on. The variant counts down with the
// clears: 3 left gives variant 2, and the last one gives 0. It uses the raw type for the range
// test, but a finished cell has 0 left and so ends at 0 too.
void CMatch3::RestingStateOf(int cell, int* chipState, int* variant) const
{
    const int type = GetEffectiveCellType(cell);
    *chipState = type == kBlocked || type == kWall ? 1 : type == kHardBlocked ? 2 : 0;
    const int raw = GetRawCellType(cell);
    const int v = raw >= kBlocked && raw <= kWall ? GetRemainingClears(cell) - 1 : 0;
    *variant = v > 0 ? v : 0;
}

void CMatch3::SetResting(int cell, CMatch3WorldObject* chip)
{
    int state = 0, variant = 0;
    RestingStateOf(cell, &state, &variant);
    SetCellChipState(cell, chip, state, variant);
}

void CMatch3::SetCellChipState(int cell, CMatch3WorldObject* chip, int chipState, int variant)
{
    if (!IsChipAlive(chip))
        return;
    chip->SetState(chipState, variant);
    const auto special = m_SpecialObjects.find(cell);
    // A second object on the cell follows its chip, except into the falling, artefact hover and
    // accepted states (4, 6 and 12), which concern the chip alone.
    if (special != m_SpecialObjects.end() && special->second && chipState != 4 && chipState != 6 && chipState != 12) {
        CMatch3WorldObject* second = special->second;
        int secondState = chipState;
        // The last variant of the two freeing states hands the second object over: the chip keeps
        // it as `captured`, the cell's slot is emptied so that later states no longer reach it,
        // and it goes to accepted.
        if (variant == 0 && (chipState == 9 || chipState == 11)) {
            chip->captured = second;
            special->second = nullptr;
            secondState = 12;
        }
        if (IsChipAlive(second))
            second->SetState(secondState, variant);
    }
    // A chip accepted on a hard blocked cell is replaced at once, by the first counter placed on
    // that cell if there is one. The effective type is read here, so this happens only while the
    // cell still has clears left.
    if (chipState == 12 && GetEffectiveCellType(cell) == kHardBlocked) {
        std::string name;
        for (const TSpecialCounter& placed : m_Words.special_counters_pos)
            if (GetCellIndex(placed.x, placed.y) == cell) {
                name = placed.type_name;
                break;
            }
        SpawnChip(cell, name);
    }
}

bool CMatch3::ReadMatrices()
{
    m_CellType.clear();
    m_FillFlag.clear();
    m_RequiredClears.clear();
    m_BonusIndex.clear();
    m_Cover.clear();
    m_SpecialIndex.clear();
    m_HardBlockedCells.clear();
    // On a restore, the clears done and the bonus states were filled beforehand and must survive;
    // the other tables are read again from the level.
    if (!m_Restoring) {
        m_ClearsDone.clear();
        m_BonusState.clear();
    }
    const long cells = static_cast<long>(m_Words.width) * static_cast<long>(m_Words.height);
    if (m_Words.width <= 0 || m_Words.height <= 0 || cells > kMaxCells) {
        EngineLog("CMatch3 game_n=%d: a board of %d x %d cells cannot be played", GetGameNumber(), m_Words.width, m_Words.height);
        return false;
    }
    if (m_Words.width_segment <= 0 || m_Words.height_segment <= 0) {
        EngineLog("CMatch3 game_n=%d: cell size %d x %d: the board has no cells", GetGameNumber(), m_Words.width_segment,
                  m_Words.height_segment);
        return false;
    }
    const std::string& words = m_Words.words;
    long count = 0;
    for (char c : words) {
        if (IsBlank(c))
            continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            EngineLog("CMatch3 game_n=%d: \"words\" holds '%c', not a digit: the board has no cells", GetGameNumber(), c);
            return false;
        }
        ++count;
    }
    if (count != cells) {
        EngineLog("CMatch3 game_n=%d: \"words\" gives %ld cells for a board of %ld: the board has no cells", GetGameNumber(), count,
                  cells);
        return false;
    }
    // The fill matrix is used whole or not at all: one shorter than "words" leaves m_FillFlag
    // empty.
    bool fillUsed = m_Words.matrix_fill.size() >= words.size();
    for (size_t i = 0; i < words.size(); ++i) {
        if (IsBlank(words[i]))
            continue;
        int type = NumberAt(words, i);
        if (type > kFixed || type < 0) {
            // A multi-digit run of plain digits reads one cell per digit.
            type = words[i] - '0';
        }
        m_CellType.push_back(type);
        // The other matrices are read at the same text position as the cell's digit, so they must
        // share the layout of "words", blanks included. A wider number also shows its tail to the
        // next cell: "12" over two neighbouring digits reads as 12 and then 2. A matrix that is
        // too short gives 0.
        m_RequiredClears.push_back(std::max(0, NumberAt(m_Words.iterations_matrix, i)));
        m_Cover.push_back(NumberAt(m_Words.alpha_matrix, i));
        m_SpecialIndex.push_back(NumberAt(m_Words.spec_obj_matrix, i));
        m_BonusIndex.push_back(NumberAt(m_Words.bonus_matrix, i));
        if (fillUsed)
            m_FillFlag.push_back(NumberAt(m_Words.matrix_fill, i));
        if (!m_Restoring) {
            m_ClearsDone.push_back(0);
            m_BonusState.push_back(0);
        }
    }
    if (!fillUsed)
        m_FillFlag.clear();
    // A restored table of another size is not kept.
    if (m_ClearsDone.size() != m_CellType.size())
        m_ClearsDone.assign(m_CellType.size(), 0);
    if (m_BonusState.size() != m_CellType.size())
        m_BonusState.resize(m_CellType.size(), 0);
    // The guard is cleared on a restore as well; it has meaning only between ReleaseBonus and
    // CollectBonus.
    m_BonusGuard.assign(m_CellType.size(), 0);
    return true;
}
