// Lines of equal chips on the match-3 board: the search, their removal and scoring, single hits,
// the small rules beside them (pairs, trap artefacts, hard-blocked cells) and the hint.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3_internal.h"
#include "games/match3/CMatch3WorldObject.h"

#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "media/CAnimationManager.h"
#include "shell/CSceneCamera.h"

#include "data/THidingObjectDesc.h"

#include "engine/EngineRef.h"
#include "engine/engHitTests.h"

#include <algorithm>
#include <functional>
#include <set>

using namespace match3;

namespace
{

// Finds lines of equal chips, takes them off the board and looks for a move to show the player.
// FindMatches fills m_Matches with pairs of kind and cell, and AcceptMatches uses up that list, so
// a search has to come first. Chips sit in m_Chips by cell index, with column cell % width and row
// cell / width, while m_ClearsDone counts the clears of a cell. HitCell does the removal for one
// cell, and SolvePairs and TakeTrapArtefacts go through it. CatchUpHardBlocked raises m_ClearsDone
// from the counts of the surrounding cells. FindHint writes m_HintCells, m_HintList and
// m_RestartPending and leaves the chips alone.
bool IsPlainChip(const CMatch3WorldObject* chip)
{
    return chip && chip->desc && !chip->desc->artefact && chip->desc->mutex == 0;
}
} // namespace

// Scans the columns, then the rows, and keeps at most one match per line: the first run of the
// longest length. Other runs in that line wait for a later call. A cell where a column match and a
// row match cross stands in m_Matches twice. The return for m_DropState 4 or a missing profile
// leaves the old m_Matches in place, while the size check comes after the clear and leaves it
// empty.
bool CMatch3::FindMatches()
{
    if ((!m_Rules.sharedMoveState && m_DropState == 4) || !g_ProfileManager.GetCurrentProfile())
        return false;
    m_Matches.clear();
    const int w = m_Words.width, h = m_Words.height;
    // Cells index m_Cover and m_BonusGuard directly further down, so a board whose cell count
    // differs from width times height is not scanned.
    if (w <= 0 || h <= 0 || CellCount() != w * h)
        return false;
    const int minSize = m_Rules.minSizeFromDifficulty ? MinimumSize() : GroupValue() + 3;
    auto busy = [&](int cell) { return m_PlannedMoves.count(cell) != 0 || m_PlannedTargets.count(cell) != 0; };
    auto scan = [&](bool columns, int line) {
        TMatch candidate;
        int run = 1;
        int longest = 0;
        const int length = columns ? h : w;
        for (int k = 0; k < length; ++k) {
            const int cell = columns ? GetCellIndex(line, k) : GetCellIndex(k, line);
            CMatch3WorldObject* chip = GetChipAt(cell);
            const bool alive = IsChipAlive(chip);
            // Skipping without an entry makes the chips on both sides of a gap neighbours in
            // candidate: kinds 4, 4, empty, 4 count as a run of three. With emptyCellsBreakRuns
            // the gap ends the run.
            if (!alive && !m_Rules.emptyCellsBreakRuns)
                continue;
            bool cellBusy = false;
            // cell - w is the same column one row up, so a planned move there breaks the run here
            // too. In the top row that index is negative and is not looked up.
            if (m_Rules.busyCellsBreakRuns)
                cellBusy = busy(cell) || (cell - w >= 0 && busy(cell - w));
            const int type = GetEffectiveCellType(cell);
            const bool breaks = !alive || m_Cover[static_cast<size_t>(cell)] != 0 || !chip->desc || chip->desc->artefact ||
                                chip->desc->fallen_down || chip->desc->mutex != 0 || cellBusy ||
                                m_BonusGuard[static_cast<size_t>(cell)] != 0 || type == kHole || type < 1 || type == kWall ||
                                (m_Rules.blockedBreaksWhileFast && type == kBlocked && m_SwapSpeedFactor > 1.0f);
            if (breaks) {
                // A breaking cell goes in as kind -1. It parts the chips before and after it, and
                // the test on kind below keeps -1 from forming a run.
                candidate.emplace_back(-1, cell);
                run = 1;
                continue;
            }
            const int kind = chip->kindIndex;
            if (!candidate.empty() && candidate.back().first == kind && kind != -1) {
                ++run;
                if (run >= minSize)
                    longest = std::max(longest, run);
            } else {
                run = 1;
            }
            candidate.emplace_back(kind, cell);
        }
        if (longest < minSize)
            return;
        // With minSize 3 and kinds 2 2 2 5 5 5 5, longest is 4: the run at start 0 has n = 3 and
        // is passed over, and start 3 has n = 4 and gives the match. Positions here count entries
        // of candidate, which differ from board positions once a gap was skipped; the cell stored
        // in the pair is the one to use.
        for (size_t start = 0; start + static_cast<size_t>(longest) <= candidate.size(); ++start) {
            const int kind = candidate[start].first;
            if (kind == -1)
                continue;
            size_t n = 1;
            while (start + n < candidate.size() && candidate[start + n].first == kind)
                ++n;
            if (static_cast<int>(n) >= longest) {
                m_Matches.emplace_back(candidate.begin() + static_cast<long>(start),
                                       candidate.begin() + static_cast<long>(start) + longest);
                return;
            }
        }
    };
    for (int c = 0; c < w; ++c)
        scan(true, c);
    for (int r = 0; r < h; ++r)
        scan(false, r);
    return !m_Matches.empty();
}

// The first number of a counter is what has been collected, the second is what DrawGoalPanel
// measures it against. A chip whose type has no counter changes nothing, and nothing counts while
// m_Points is unset.
void CMatch3::CountGoal(const CMatch3WorldObject* chip)
{
    if (!m_Points || !chip || !chip->desc)
        return;
    const auto counter = m_GoalCounters.find(chip->desc->type);
    if (counter != m_GoalCounters.end())
        ++counter->second.first;
}

// Goes over m_Matches twice and books the clears afterwards. The first pass marks and counts the
// chips on open cells, the second treats blocked cells and may erase chips. m_ClearsDone goes up
// for m_TakenCells after both, because the passes still ask for cell types and remaining clears.
// The planned moves and m_Matches are emptied at the end, so a second call without a new search
// finds nothing to take.
void CMatch3::AcceptMatches()
{
    if (m_Rules.acceptedPairs) {
        for (TMatch& match : m_Matches)
            match.erase(std::remove_if(match.begin(), match.end(), [&](const std::pair<int, int>& pair) {
                            // insert reports false for a pair already in the set, so a chip shared
                            // by a column and a row match stays in the first and drops out of the
                            // second. The set is not emptied here, so pairs from earlier calls are
                            // dropped as well.
                            return !m_AcceptedPairs.insert(pair).second;
                        }),
                        match.end());
        m_Matches.erase(std::remove_if(m_Matches.begin(), m_Matches.end(), [](const TMatch& m) { return m.empty(); }), m_Matches.end());
    }
    m_TakenCells.clear();
    std::vector<int> counted;
    for (const TMatch& match : m_Matches)
        for (const auto& [kind, cell] : match) {
            if (cell < 0)
                continue;
            CMatch3WorldObject* chip = GetChipAt(cell);
            if (!IsChipAlive(chip)) {
                m_Chips.erase(cell);
                continue;
            }
            if (m_Rules.marksTaken)
                chip->gameFlag = false;
            // A match does not clear a trap that has clears left. Its count goes up in
            // TakeTrapArtefacts, when an artefact stands on the cell.
            if (!(GetRawCellType(cell) == kTrap && GetRemainingClears(cell) > 0))
                m_TakenCells.push_back(cell);
            if (GetRawCellType(cell) == kCounter && GetRemainingClears(cell) > 0)
                PlayLevelAnimation(cell);
            // Chips on locked or wall cells earn no goal count and no score per chip here. The
            // second pass gives a flat 100 for the blocked types.
            if (!IsLocked(cell) && !IsWallCell(cell)) {
                CountGoal(chip);
                TakeBoosterPiece(chip);
                int state = 0, variant = 0;
                RestingStateOf(cell, &state, &variant);
                SetCellChipState(cell, chip, CMatch3WorldObject::kAccepted, variant);
                if (m_Rules.marksTaken)
                    ClearHint();
                if (m_Points)
                    ++m_Serialize.accepted_counters;
                counted.push_back(cell);
            }
        }
    const int n = static_cast<int>(counted.size());
    const int base = m_Rules.bonusOverMinSize ? (g_ProfileManager.GetCurrentProfile() ? MinimumSize() : 3) : 3;
    // n covers the matches of the call together, not one line at a time. With base 3, a chip score
    // of 10 and a coefficient of 5, five chips give 5 * 10 + 2 * 5 = 60.
    if (m_Points && n > 0)
        AddPoints(n * m_OneCounterScore + (n > base ? (n - base) * m_BonusScoreCoeff : 0));
    for (const TMatch& match : m_Matches)
        for (const auto& [kind, cell] : match) {
            CMatch3WorldObject* chip = GetChipAt(cell);
            if (cell < 0 || !IsChipAlive(chip))
                continue;
            const int type = GetEffectiveCellType(cell);
            if (type == kBlocked || type == kHardBlocked || type == kWall) {
                if (type == kHardBlocked) {
                    SetCellChipState(cell, chip, CMatch3WorldObject::kAccepted, 0);
                    // A hard-blocked cell in m_TakenCells gets one added further down when points
                    // are on. Taking one off here cancels that, so a match leaves its count
                    // unchanged and CatchUpHardBlocked can decide on it.
                    --m_ClearsDone[static_cast<size_t>(cell)];
                } else {
                    SetCellChipState(cell, chip, CMatch3WorldObject::kBlockedFree, GetRemainingClears(cell) - 1);
                }
                if (m_Points)
                    AddPoints(100);
            } else if (m_Rules.dropsMatchedAtOnce && chip->GetState() == CMatch3WorldObject::kAccepted) {
                // The state test limits this to chips the first pass accepted; a chip on a locked
                // cell stays in m_Chips.
                m_Chips.erase(cell);
            }
        }
    if (m_Points)
        for (int cell : m_TakenCells)
            ++m_ClearsDone[static_cast<size_t>(cell)];
    m_PlannedMoves.clear();
    m_PlannedTargets.clear();
    for (int cell : counted)
        ReleaseBonus(cell);
    m_Matches.clear();
    if (m_Rules.sharedMoveState) {
        // Both branches choose alike: 0 for kGun with no m_GunRows left, otherwise 3. The rule
        // decides which field receives it, and with separate states m_MoveState goes back to 0.
        m_MoveState = m_RuleSet == kGun && m_GunRows <= 0 ? 0 : 3;
    } else {
        m_DropState = m_GunRows > 0 ? 3 : (m_RuleSet == kGun ? 0 : 3);
        m_MoveState = 0;
    }
}

// Picks an animation by the clears that will be left. The callers run it before they raise
// m_ClearsDone, hence the minus one: a raw type from kBlocked to kWall with 3 clears remaining
// gives r = 2 and back_translate_3. Raw types outside that range use r = 0 and back_translate_1,
// and r above 4 plays nothing. The handle goes into m_CellAnimations with its cell, where
// RenderUnderlay finds it.
void CMatch3::PlayLevelAnimation(int cell)
{
    const int raw = GetRawCellType(cell);
    const int r = raw >= kBlocked && raw <= kWall ? GetRemainingClears(cell) - 1 : 0;
    const std::string* name = r <= 0 ? &m_Words.back_translate_1 : r == 1 ? &m_Words.back_translate_2
                              : r <= 4                          ? &m_Words.back_translate_3
                                                                : nullptr;
    if (!name || name->empty())
        return;
    int animation = g_AnimationManager.Create(name->c_str());
    if (animation == -1)
        return;
    g_AnimationManager.SetLooping(animation, false);
    g_AnimationManager.Play(animation, false, true, true);
    m_CellAnimations.emplace_back(cell, animation);
}

// Applies one hit to one cell: a blocked, hard-blocked or wall cell loses a layer and keeps its
// chip, any other cell gives its chip up. Without a live chip the hit still releases the bonus and
// drops the hovered and selected chips. An unforced hit on an artefact, a fallen_down chip or one
// with a mutex ends early and skips those last steps too.
void CMatch3::HitCell(int cell, bool forced)
{
    if (m_Rules.marksTaken)
        ClearHint();
    CMatch3WorldObject* chip = GetChipAt(cell);
    if (IsChipAlive(chip)) {
        if (!forced && chip->desc && (chip->desc->artefact || chip->desc->fallen_down || chip->desc->mutex != 0))
            return;
        CountGoal(chip);
        TakeBoosterPiece(chip);
        const int type = GetEffectiveCellType(cell);
        if (type == kBlocked || type == kHardBlocked) {
            // The variant is worked out before the count below goes up, so it stands for the
            // clears left after this hit: 3 remaining gives 2.
            const int variant = m_Rules.lockedHitVariantFromClears ? GetRemainingClears(cell) - 1 : 1;
            SetCellChipState(cell, chip, type == kBlocked ? CMatch3WorldObject::kBlockedFree : CMatch3WorldObject::kBlockedNoImageFree,
                             variant);
            ++m_ClearsDone[static_cast<size_t>(cell)];
            // Asked again after the count went up, so that the hit which opens the cell is the one
            // that sets baseKind.
            if (!IsLocked(cell) && !IsWallCell(cell))
                chip->baseKind = CMatch3WorldObject::kBaseAgain;
            if (m_Points)
                AddPoints(100);
        } else if (type == kWall) {
            // Unlike the branch above, a wall counts the clear first, so the state chosen below
            // depends on whether the cell is still a wall after the hit. The variant never falls
            // below 1: a remaining count of 0 gives left 0 and variant 1, a count of 2 gives 2.
            ++m_ClearsDone[static_cast<size_t>(cell)];
            const int left = std::max(0, GetRemainingClears(cell) - 1);
            SetCellChipState(cell, chip, IsWallCell(cell) ? CMatch3WorldObject::kBlockedFree : CMatch3WorldObject::kAccepted, left + 1);
            if (!IsLocked(cell) && !IsWallCell(cell))
                chip->baseKind = CMatch3WorldObject::kBaseAgain;
            if (m_Points)
                AddPoints(100);
        } else {
            SetCellChipState(cell, chip, CMatch3WorldObject::kAccepted, 0);
            if (GetRawCellType(cell) == kCounter && GetRemainingClears(cell) > 0)
                PlayLevelAnimation(cell);
            if (m_Points)
                ++m_Serialize.accepted_counters;
            // The chip leaves the map here, so goal, booster piece and state have to be dealt with
            // before this line. The cell range is tested for the count that follows because it
            // indexes m_ClearsDone directly.
            m_Chips.erase(cell);
            if (!(GetRawCellType(cell) == kTrap && GetRemainingClears(cell) > 0) && cell >= 0 && cell < CellCount())
                ++m_ClearsDone[static_cast<size_t>(cell)];
        }
    }
    ReleaseBonus(cell);
    m_Hovered = nullptr;
    m_Selected = nullptr;
}

// Hits chips that touch a chip of the same nonzero mutex along a row or column. Diagonal contact
// does not count, and three such chips in a row all go.
void CMatch3::SolvePairs()
{
    // The cells are gathered first because HitCell erases from m_Chips, which would upset the loop
    // over that map. Being a set, it also holds a cell once although a pair is found from both of
    // its ends.
    std::set<int> cells;
    const int w = m_Words.width;
    for (const auto& [cell, chip] : m_Chips) {
        if (!IsChipAlive(chip) || !chip->desc || chip->desc->mutex == 0 || w <= 0)
            continue;
        const int c = cell % w, r = cell / w;
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int next = GetCellIndex(c + dc, r + dr);
            CMatch3WorldObject* other = GetChipAt(next);
            if (IsChipAlive(other) && other->desc && other->desc->mutex == chip->desc->mutex) {
                cells.insert(cell);
                cells.insert(next);
            }
        }
    }
    // The hit is forced since HitCell turns away chips with a nonzero mutex.
    for (int cell : cells)
        HitCell(cell, true);
}

// Handles artefacts that stand on a trap with clears left. The count is raised here because
// AcceptMatches leaves such cells out, and the hit is forced because HitCell otherwise refuses
// artefacts.
void CMatch3::TakeTrapArtefacts()
{
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (GetRawCellType(cell) != kTrap || GetRemainingClears(cell) <= 0)
            continue;
        CMatch3WorldObject* chip = GetChipAt(cell);
        if (IsChipAlive(chip) && chip->desc && chip->desc->artefact) {
            ++m_ClearsDone[static_cast<size_t>(cell)];
            HitCell(cell, true);
        }
    }
}

// Gives the clears done on a neighbour, or closedNeighbourClears where the neighbour is outside
// the board or closed. CatchUpHardBlocked takes the minimum of these, so a high value keeps a
// closed neighbour from holding the cell back, while 0 would hold it for good.
int CMatch3::NeighbourClears(int column, int row) const
{
    const int cell = GetCellIndex(column, row);
    const int type = GetEffectiveCellType(cell);
    // The value 50 also selects which types are closed. With it a kBlocked neighbour still reports
    // its own count; with other values anything but kPlain and kCounter is closed.
    if (m_Rules.closedNeighbourClears == 50) {
        if (cell < 0 || type == 0 || type == kHardBlocked || type == kWall)
            return 50;
    } else if (cell < 0 || (type != kPlain && type != kCounter)) {
        return m_Rules.closedNeighbourClears;
    }
    return m_ClearsDone[static_cast<size_t>(cell)];
}

// Gives a blocked cell one clear when its eight neighbours have all been cleared more often than
// it has. With own count 0 and neighbours at 1, 1, 2, 1 and four times 50, least is 1 and the cell
// goes to 1, where it waits until least reaches 2. A call adds at most one clear per listed entry.
// Counts raised earlier in the loop are seen by later cells, so the order of m_HardBlockedCells
// matters.
void CMatch3::CatchUpHardBlocked()
{
    const int w = m_Words.width;
    for (int cell : m_HardBlockedCells) {
        const int raw = GetRawCellType(cell);
        if (GetRemainingClears(cell) <= 0 || (raw != kBlocked && raw != kHardBlocked) || w <= 0)
            continue;
        const int c = cell % w, r = cell / w;
        int least = 1 << 30;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (dc || dr)
                    least = std::min(least, NeighbourClears(c + dc, r + dr));
        CMatch3WorldObject* chip = GetChipAt(cell);
        if (m_ClearsDone[static_cast<size_t>(cell)] >= least || !IsChipAlive(chip))
            continue;
        const int state = chip->GetState();
        // 9, 11 and 12 are the states set below. A chip still in one of them is left alone, so the
        // next clear waits until the previous release has ended.
        if (state == 9 || state == 11 || state == 12 || chip->captured)
            continue;
        const int type = GetEffectiveCellType(cell);
        const int release = type == kPlain ? 12 : (type == kBlocked || type == kWall) ? 9 : type == kHardBlocked ? 11 : 0;
        SetCellChipState(cell, chip, release, GetRemainingClears(cell) - 1);
        ++m_ClearsDone[static_cast<size_t>(cell)];
        if (!IsLocked(cell))
            chip->baseKind = 0;
    }
}

void CMatch3::ClearHint()
{
    m_HintCells[0] = m_HintCells[1] = -1;
    m_HintList.clear();
}

// The two rules differ on kHardBlocked: it is closed without runHint and free with it. Without
// runHint a place outside the board counts as free.
bool CMatch3::IsFreeCell(int column, int row) const
{
    const int cell = GetCellIndex(column, row);
    const int type = GetEffectiveCellType(cell);
    if (!m_Rules.runHint)
        return cell < 0 || !(type == kBlocked || type == kHardBlocked || type == kWall || type == kDrop || type == kArtefact || type == kFixed);
    if (cell >= 0 && (type == kBlocked || type == kWall || type == kDrop))
        return false;
    return type != kArtefact && type != kFixed;
}

// Tells whether the cells hold a chain of length cells, each beside the last and none used twice.
// Being connected is not enough: a centre with three arms has four cells, but its longest chain is
// arm, centre, arm, so length 4 fails. A length of 0 or less is met by any group.
bool CMatch3::HasPathOf(const std::vector<int>& cells, int length) const
{
    const int w = m_Words.width;
    if (w <= 0 || length <= 0)
        return length <= 0;
    std::set<int> group(cells.begin(), cells.end());
    std::set<int> on;
    // Depth first from every cell; a path no longer than `length` keeps the search small.
    std::function<bool(int, int)> walk = [&](int cell, int steps) {
        if (steps >= length)
            return true;
        // on holds the cells of the current chain. They are taken out again on the way back, so
        // another chain may pass through them, and the set is empty before the next starting cell.
        on.insert(cell);
        const int c = cell % w, r = cell / w;
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int next = GetCellIndex(c + dc, r + dr);
            if (next >= 0 && group.count(next) && !on.count(next) && walk(next, steps + 1)) {
                on.erase(cell);
                return true;
            }
        }
        on.erase(cell);
        return false;
    };
    return std::any_of(group.begin(), group.end(), [&](int cell) { return walk(cell, 1); });
}

// Looks for a possible move and stores it as a group in m_HintList or as a swap in m_HintCells,
// depending on m_RuleSet. m_RestartPending is reset at the start and set again where no move turns
// up. Rule sets other than kGroup, kSpend and kClassic end with no hint and no restart.
void CMatch3::FindHint()
{
    if (!g_ProfileManager.GetCurrentProfile())
        return;
    ClearHint();
    m_RestartPending = false;
    const int w = m_Words.width, h = m_Words.height;
    if (w <= 0 || h <= 0 || CellCount() != w * h)
        return;
    auto kindAt = [&](int c, int r) {
        CMatch3WorldObject* chip = GetChipAt(GetCellIndex(c, r));
        // -2 marks a cell without a live chip and stays apart from kindIndex -1, so the searches
        // below can tell the two.
        return IsChipAlive(chip) ? chip->kindIndex : -2;
    };
    auto movable = [&](int c, int r) {
        const int cell = GetCellIndex(c, r);
        const int type = GetEffectiveCellType(cell);
        return IsPlainChip(GetChipAt(cell)) && (type == kPlain || type == kCounter);
    };
    std::vector<std::pair<int, int>> suggestions;
    // A hinted cell is one the player sees: on the screen and not under the frame.
    auto shown = [&](int cell) {
        const engVector at = GetCellCentre(cell);
        const float x = at.x - g_SceneCamera.offsetX, y = at.y + g_SceneCamera.offsetY;
        if (x < 0.0f || x > 1024.0f || y < 0.0f || y > 768.0f)
            return false;
        // The frame is drawn at border_local_position without the camera offset, so the screen
        // point is compared with it directly. Without a frame sprite the screen limits alone
        // decide.
        return !m_BorderSprite || !IsSpriteRegionPixelOpaque(m_BorderSprite, engVector(x, y) - m_Words.border_local_position, 0.5f);
    };
    if (m_RuleSet == kGroup || m_RuleSet == kSpend) {
        std::vector<CMatch3WorldObject*> candidates;
        for (const auto& [cell, chip] : m_Chips) {
            const int type = GetEffectiveCellType(cell);
            if (IsChipAlive(chip) && (type == kPlain || type == kHardBlocked || type == kCounter))
                candidates.push_back(chip);
        }
        const int size = MinimumSize();
        // Tries starting chips in random order, so the hint varies between calls. Each failed pick
        // is removed, which ends the loop at the latest when the candidates run out.
        while (!candidates.empty()) {
            const size_t pick = static_cast<size_t>(RandomInt(0, static_cast<int>(candidates.size()) - 1));
            std::vector<CMatch3WorldObject*> group;
            FindGroup(candidates[pick], &group, true);
            std::vector<int> cells;
            for (CMatch3WorldObject* chip : group) {
                const int cell = FindCellOfChip(chip);
                const int type = GetEffectiveCellType(cell);
                // Chips that a click or a path cannot take are not lit.
                if (type != kBlocked && type != kHardBlocked && type != kWall && type != kDrop && type != kArtefact && type != kFixed)
                    cells.push_back(cell);
            }
            const auto seen = std::count_if(cells.begin(), cells.end(), shown);
            // Two cells in view are enough, as the rest of the group may lie off the screen.
            // kSpend needs a chain through the group as well, because the chips there are taken
            // along a path.
            if (static_cast<int>(cells.size()) >= size && seen >= 2 && (m_RuleSet != kSpend || HasPathOf(cells, size))) {
                m_HintList = std::move(cells);
                return;
            }
            candidates.erase(candidates.begin() + static_cast<long>(pick));
        }
        m_RestartPending = true;
        return;
    }
    if (m_RuleSet != kClassic)
        return;
    if (m_Rules.runHint) {
        // The patterns below complete lines of three, the size FindMatches uses when GroupValue()
        // is 0 and the difficulty does not set it.
        if (GroupValue() != 0)
            return;
        for (bool columns : {false, true}) {
            const int lines = columns ? w : h, length = columns ? h : w;
            // Turns a place along a line and a sideways step into column and row, so one search
            // serves both directions.
            auto at = [&](int line, int k, int across) {
                return columns ? std::pair{line + across, k} : std::pair{k, line + across};
            };
            for (int line = 0; line < lines; ++line) {
                int k = 0;
                while (k <= length) {
                    const auto [c0, r0] = at(line, k, 0);
                    const int kind = kindAt(c0, r0);
                    const int type0 = GetEffectiveCellType(GetCellIndex(c0, r0));
                    if (kind < 0 || (type0 != kPlain && type0 != kCounter)) {
                        ++k;
                        continue;
                    }
                    int end = k + 1;
                    while (end < length) {
                        const auto [c, r] = at(line, end, 0);
                        if (kindAt(c, r) != kind || (!columns && !IsFreeCell(c, r)))
                            break;
                        ++end;
                    }
                    // k2 is the cell to be filled. It is paired with a neighbour of the run's
                    // kind, either beside the line or, when along is not 0, one step further along
                    // it.
                    auto offer = [&](int k2, std::initializer_list<int> across, int along) {
                        const auto [cc, rc] = at(line, k2, 0);
                        if (!movable(cc, rc))
                            return;
                        for (int a : across) {
                            const auto [cn, rn] = at(line, k2, a);
                            if (movable(cn, rn) && kindAt(cn, rn) == kind)
                                suggestions.emplace_back(GetCellIndex(cc, rc), GetCellIndex(cn, rn));
                        }
                        if (along != 0) {
                            const auto [cn, rn] = at(line, k2 + along, 0);
                            if (movable(cn, rn) && kindAt(cn, rn) == kind)
                                suggestions.emplace_back(GetCellIndex(cc, rc), GetCellIndex(cn, rn));
                        }
                    };
                    // For a run on places 4 and 5, end is 6: place 3 can be filled from either
                    // side or from place 2, and place 6 from either side or from place 7.
                    if (end - k >= 2) {
                        offer(k - 1, {-1, 1}, -1);
                        offer(end, {-1, 1}, 1);
                    } else {
                        // Kinds 4 7 4 need a 4 in the middle. It has to come from beside the line,
                        // as both neighbours along the line already belong to the pattern, hence
                        // along 0.
                        const auto [c2, r2] = at(line, k + 2, 0);
                        if (kindAt(c2, r2) == kind)
                            offer(k + 1, {-1, 1}, 0);
                    }
                    k = end;
                }
            }
        }
        if (suggestions.empty()) {
            m_RestartPending = true;
            return;
        }
    } else {
        const int size = MinimumSize();
        auto blocksCount = [&](int cell) {
            const int type = GetEffectiveCellType(cell);
            return type == kBlocked || type == kHardBlocked || type == kWall || type == kDrop || type == kArtefact || type == kFixed;
        };
        for (bool columns : {false, true}) {
            const int lines = columns ? w : h, length = columns ? h : w;
            for (int line = 0; line < lines; ++line)
                for (int start = 0; start + size <= length; ++start) {
                    std::map<int, int> counts;
                    std::vector<std::pair<int, int>> window; // (c, r)
                    for (int k = start; k < start + size; ++k) {
                        const int c = columns ? line : k, r = columns ? k : line;
                        if (blocksCount(GetCellIndex(c, r)))
                            break;
                        window.emplace_back(c, r);
                        ++counts[kindAt(c, r)];
                    }
                    // A window must be complete, hold exactly two kinds and have no empty cell.
                    // For size 3, kinds 4 4 7 pass and give majority 4 with n = 2, while 4 7 5 has
                    // three kinds and fails. A majority of kind -1 is dropped below.
                    if (static_cast<int>(window.size()) != size || counts.size() != 2 || counts.count(-2))
                        continue;
                    int majority = -1;
                    for (const auto& [kind, n] : counts)
                        if (n == size - 1)
                            majority = kind;
                    if (majority < 0)
                        continue;
                    for (size_t i = 0; i < window.size(); ++i) {
                        const auto [c, r] = window[i];
                        if (kindAt(c, r) == majority || !IsPlainChip(GetChipAt(GetCellIndex(c, r))))
                            continue;
                        // The odd chip can be replaced from either side of the line. At an end of
                        // the window the cell just beyond it is added; in the middle both line
                        // neighbours are already part of the window.
                        std::vector<std::pair<int, int>> neighbours = {columns ? std::pair{c - 1, r} : std::pair{c, r - 1},
                                                                       columns ? std::pair{c + 1, r} : std::pair{c, r + 1}};
                        if (i == 0)
                            neighbours.push_back(columns ? std::pair{c, r - 1} : std::pair{c - 1, r});
                        if (i + 1 == window.size())
                            neighbours.push_back(columns ? std::pair{c, r + 1} : std::pair{c + 1, r});
                        for (const auto& [cn, rn] : neighbours)
                            if (movable(cn, rn) && kindAt(cn, rn) == majority)
                                suggestions.emplace_back(GetCellIndex(c, r), GetCellIndex(cn, rn));
                    }
                }
        }
        // An empty list before the view filter means no move exists by this search and asks for a
        // restart. When the filter below empties it, moves do exist out of view, so no hint is
        // given and no restart is asked for.
        if (suggestions.empty()) {
            m_RestartPending = true;
            return;
        }
        suggestions.erase(std::remove_if(suggestions.begin(), suggestions.end(),
                                         [&](const std::pair<int, int>& s) { return !shown(s.first) || !shown(s.second); }),
                          suggestions.end());
        if (suggestions.empty())
            return;
    }
    // Both branches return on an empty list, so the upper bound is never negative here. A swap
    // found through two windows is listed twice and is that much likelier to be chosen.
    const auto& chosen = suggestions[static_cast<size_t>(RandomInt(0, static_cast<int>(suggestions.size()) - 1))];
    m_HintCells[0] = chosen.first;
    m_HintCells[1] = chosen.second;
}
