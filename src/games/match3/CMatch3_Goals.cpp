// The goal of a match-3 level, its counters and displays, and the score.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"

#include "games/IGameServices.h"

#include "scenes/CWorldObjectRegistry.h"
#include "shell/CSoundManager.h"

#include "data/THidingObjectDesc.h"

#include <algorithm>

void CMatch3::AddPoints(int points)
{
    if (!m_Points || points == 0)
        return;
    GameServices().AddScore(points, true);
    m_BoardScore += points;
}

bool CMatch3::AreCellsCleared(bool bonus, bool casual) const
{
    for (int cell = 0; cell < CellCount(); ++cell) {
        const size_t i = static_cast<size_t>(cell);
        if (bonus) {
            if (m_BonusGuard[i] || (m_BonusIndex[i] != 0 && m_BonusState[i] != 1 && m_BonusState[i] != 2))
                return false;
            continue;
        }
        const int raw = GetRawCellType(cell);
        if (raw <= 0 || raw == kHole || GetRemainingClears(cell) <= 0)
            continue;
        if (raw == kCounter || (!casual && raw != kPlain && IsLocked(cell)))
            return false;
    }
    return true;
}

bool CMatch3::HasPairChips() const
{
    for (const auto& [cell, chip] : m_Chips)
        if (IsChipAlive(chip) && chip->desc && (chip->desc->mutex != 0 || chip->desc->artefact))
            return true;
    return false;
}

bool CMatch3::HasFallenChips() const
{
    for (const auto& [cell, chip] : m_Chips)
        if (IsChipAlive(chip) && chip->desc && chip->desc->fallen_down)
            return true;
    return false;
}

bool CMatch3::AreGoalCountersFull() const
{
    return std::all_of(m_GoalCounters.begin(), m_GoalCounters.end(),
                       [](const auto& counter) { return counter.second.first >= counter.second.second; });
}

bool CMatch3::TestGoalKind(int kind)
{
    switch (kind) {
    case kScores: return m_BoardScore >= m_GoalTarget;
    case kClearCells: return AreCellsCleared(false, false);
    // Both games win the casual clear: the small game's goal test once lacked it and never ended.
    case kClearCellsCasual: return AreCellsCleared(false, true);
    case kFindObjects: return AreGoalCountersFull();
    case kAcceptedCount: return m_Serialize.accepted_counters >= m_GoalTarget;
    case kFallenCells: return !HasFallenChips();
    case kPairCells: return !HasPairChips();
    case kFindBonus: return AreCellsCleared(true, false);
    case kSolveAll:
        return TestGoalKind(kClearCells) && TestGoalKind(kFindBonus) && TestGoalKind(kPairCells) && TestGoalKind(kFallenCells) &&
               TestGoalKind(kFindObjects);
    default: return false;
    }
}

void CMatch3::TestGoal()
{
    // A lost level is never won afterwards.
    if (CellCount() == 0 || m_Lost)
        return;
    if (m_Goal == kSolveAll)
        m_Solved = TestGoalKind(kSolveAll);
    else if (m_Goal != kNoGoal && TestGoalKind(m_Goal))
        m_Solved = true;
    const bool waiting = FindMatches() && (m_RuleSet == kClassic || m_RuleSet == kStretch);
    m_Matches.clear();
    if (waiting || MoveState() != 0)
        m_Solved = false;
    // The last allowed move may still win while its chips leave and the board refills: the
    // level is lost only when it rests and its goal still fails.
    if (!m_Solved && OutOfMoves() && !waiting && IsBoardAtRest()) {
        m_Lost = true;
        m_LevelEnding = true;
        return;
    }
    if (m_Solved) {
        m_LevelEnding = true;
        // The flow sees the win at once and may end the board (close its window, leave the
        // sub-game) before the level end's pause is over: the reward goes into the inventory
        // record now, so the end cannot lose it. A window's flight belongs to the main game; a
        // sub-game's holds the game's end until it lands.
        GiveLevelReward();
    }
}

bool CMatch3::OutOfMoves() const
{
    return m_ClickLimit > 0 && m_Serialize.current_clicks >= m_ClickLimit;
}

bool CMatch3::IsBoardAtRest() const
{
    if (MoveState() != 0 || DropState() != 0 || m_Phase != kIdlePhase || m_Shuffle || m_Slide || m_StretchState != 0 ||
        !m_BoosterHitChips.empty() || !m_BoosterHitCells.empty() || m_HeldBooster)
        return false;
    // A taken chip leaves after its cycle and the chips above fall into its cell.
    for (const auto& [cell, chip] : m_Chips)
        if (IsChipAlive(chip) && chip->GetState() == CMatch3WorldObject::kAccepted)
            return false;
    return ChipsInPlace();
}

void CMatch3::GiveLevelReward()
{
    if (m_RewardGiven)
        return;
    m_RewardGiven = true;
    if (m_LevelReward.empty())
        return;
    const engVector from(m_BoardCorner.x - static_cast<float>(m_CellWidth) / 2.0f,
                         m_BoardCorner.y - static_cast<float>(m_CellHeight) / 2.0f);
    g_SoundManager.Play("end_level_artefact", false);
    AddToInventory(m_LevelReward, this, &from, 0, false, nullptr, nullptr, false, true, 0);
}

void CMatch3::BuildFindList()
{
    m_GoalCounters.clear();
    for (const TFindEntry& entry : m_PlainFinds) {
        int found = 0;
        for (size_t i = 0; i < m_Serialize.counters_finding.size(); ++i)
            if (m_Serialize.counters_finding[i] == entry.name) {
                found = i < m_Serialize.counters_finding_int.size() ? m_Serialize.counters_finding_int[i] : 0;
                break;
            }
        m_GoalCounters[entry.name] = {found, entry.count};
    }
}

int CMatch3::GoalProgress(int found, int needed)
{
    // A counter that needs nothing is full (and never divides by zero).
    if (needed <= 0)
        return 100;
    return std::clamp(100 * found / needed, 0, 100);
}

void CMatch3::BindGoalDisplays()
{
    m_GoalDisplays.assign(m_Words.find_counters_interface_pos.size(), TGoalDisplay());
    for (const auto& [name, counter] : m_GoalCounters) {
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(name);
        if (!desc || std::none_of(desc->animation_descs.begin(), desc->animation_descs.end(),
                                  [](const TWorldAnimBind& bind) { return bind.name == "base_default"; }))
            continue;
        for (size_t i = 0; i < m_GoalDisplays.size(); ++i)
            if (m_Words.find_counters_interface_pos[i].counter_type == name) {
                m_GoalDisplays[i].back = g_WorldObjectRegistry.FindSprite(desc->left_gui_back_spt);
                m_GoalDisplays[i].fill = g_WorldObjectRegistry.FindSprite(desc->left_gui_norm_spt);
                m_GoalDisplays[i].counter = name;
                m_GoalDisplays[i].bound = true;
            }
    }
}

void CMatch3::UnbindGoalDisplays()
{
    for (TGoalDisplay& display : m_GoalDisplays)
        display.bound = false;
}

void CMatch3::GetSpecialCells(std::vector<int>* cells)
{
    if (!cells)
        return;
    cells->clear();
    for (const TCellCounterGui& display : m_Words.find_counters_interface_pos)
        if (display.index != -1)
            cells->push_back(display.index);
}
