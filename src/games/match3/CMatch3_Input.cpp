// The player on the match-3 board: hover and selection, the swap with its swap-back, groups and
// paths, rotation and the click capture.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"

#include "games/IGameServices.h"

#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"

#include "data/THidingObjectDesc.h"

#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"

#include <algorithm>
#include <cmath>

namespace
{
// A quarter turn in radians.
constexpr float kHalfPi = 1.5707964f;

// The flag is passed as a pointer to member, so one helper serves every bool of the description. A
// null chip or one without a description reads as false.
bool DescFlag(const CMatch3WorldObject* chip, bool THidingObjectDesc::*flag)
{
    return chip && chip->desc && chip->desc->*flag;
}

// Zero stands for no mutex, and also for a missing chip or description.
int DescMutex(const CMatch3WorldObject* chip)
{
    return chip && chip->desc ? chip->desc->mutex : 0;
}
} // namespace

// Adds to the target angle, not to the current one, so a turn requested during another still ends
// on a whole quarter. A left turn raises the orientation by one; a right turn adds 3, which is one
// step back modulo 4 without going negative: 0 becomes 3.
void CMatch3::RotateField(bool left)
{
    g_SoundManager.Play("rotate_field", false);
    m_TargetAngle += left ? -kHalfPi : kHalfPi;
    m_Orientation = left ? (m_Orientation + 1) % 4 : (m_Orientation + 3) % 4;
    // Measured from the angle the board has now, so it includes what is left of an unfinished
    // turn.
    m_RemainingRotation = std::fabs(m_TargetAngle - m_BoardAngle);
}

// The answer depends only on the rule and the held key. A cursor that has no name or is not found
// leaves the current cursor alone, but the click is still consumed.
bool CMatch3::ConsumesClick()
{
    if (!m_Rules.customCursor)
        return false;
    EngineRef engine;
    if (engine && engine->Input_IsKeyHeld(2)) {
        if (!m_Words.cursor.empty()) {
            const int cursor = GameServices().FindCursor(m_Words.cursor);
            if (cursor != -1)
                GameServices().SetCurrentCursor(cursor);
        }
        return true;
    }
    return false;
}

// Writes the x and y corrections that bring the camera to a cell boundary, so offset must hold two
// floats. On false nothing is written. The size test also keeps the divisions below from dividing
// by zero.
bool CMatch3::GetScrollSnap(float* offset)
{
    if (!m_Rules.scrollArrowsAndSnap || !offset || m_CellWidth <= 0 || m_CellHeight <= 0)
        return false;
    const float x = g_SceneCamera.offsetX;
    // The cast drops the fraction, so the snap goes toward zero: with cells 60 wide, 130 snaps to
    // 120 with a correction of -10, and -130 snaps to -120 with a correction of 10.
    const float snappedX = static_cast<float>(static_cast<int>(x / static_cast<float>(m_CellWidth)) * m_CellWidth);
    offset[0] = snappedX != x ? snappedX - x : 0.0f;
    const float y = g_SceneCamera.offsetY;
    const float snappedY = static_cast<float>(static_cast<int>(y / static_cast<float>(m_CellHeight)) * m_CellHeight);
    offset[1] = snappedY != y ? snappedY - y : 0.0f;
    return true;
}

// Only records the swap and starts its motion. m_Chips keeps the old cells until
// RunMoveStateMachine sees both chips arrive.
void CMatch3::StartSwap(CMatch3WorldObject* a, CMatch3WorldObject* b)
{
    if (m_MoveState != 0 || !IsChipAlive(a) || !IsChipAlive(b))
        return;
    m_MoveState = 1;
    g_SoundManager.Play("swap_counter", false);
    m_SwapA = a;
    m_SwapB = b;
    // Each chip later heads for the start point of the other.
    m_SwapStartA = a->position;
    m_SwapStartB = b->position;
    SetResting(FindCellOfChip(a), a);
    SetResting(FindCellOfChip(b), b);
    m_SwapSlowDown = 1.0f;
}

// State 1 moves the two chips across, state 2 moves them back after a fruitless swap, and state 5
// waits for the button. Other states pass through untouched.
void CMatch3::RunMoveStateMachine()
{
    if (m_MoveState == 5) {
        // The button must be up now and in the previous sample, so the release that follows a
        // deselecting press cannot select the chip again.
        if (!m_Button && !m_PrevButton)
            m_MoveState = 0;
        return;
    }
    if (m_MoveState != 1 && m_MoveState != 2)
        return;
    // A chip may leave during the swap; the pointers are dropped before anything reads their
    // positions.
    if (!IsChipAlive(m_SwapA) || !IsChipAlive(m_SwapB)) {
        m_SwapA = m_SwapB = nullptr;
        m_MoveState = 0;
        return;
    }
    // Once the first chip is within half a cell width of its goal, the factor eases from 1.0
    // toward 0.3. It is scaled to thousandths for the helper, and both chips use the result, so
    // they slow down together.
    if ((m_SwapA->position - m_SwapStartB).Length() < static_cast<float>(m_CellWidth) / 2.0f) {
        float thousandths = m_SwapSlowDown * 1000.0f;
        MoveValueTowardWithStep(thousandths, 300.0f, 5040.0f, m_Dt);
        m_SwapSlowDown = thousandths / 1000.0f;
    }
    const float speed = 0.7f * m_SwapSpeedFactor * m_SwapSlowDown;
    engVector a = m_SwapA->position, b = m_SwapB->position;
    const bool movingA = MovePointToward(a, m_SwapStartB, speed, m_Dt);
    const bool movingB = MovePointToward(b, m_SwapStartA, speed, m_Dt);
    m_SwapA->SetPos(a.x, a.y);
    m_SwapB->SetPos(b.x, b.y);
    // The swap ends only when both chips have arrived. Where swap and drop keep separate states,
    // it also waits for a running drop, so the cells are not exchanged under falling chips.
    if (movingA || movingB || (!m_Rules.sharedMoveState && m_DropState == 4))
        return;
    // Both cells are read before the map changes, because the lookup gives another answer once the
    // entries are exchanged.
    const int cellA = FindCellOfChip(m_SwapA);
    const int cellB = FindCellOfChip(m_SwapB);
    if (m_MoveState == 1) {
        // The exchange must come before FindMatches, which has to see the new layout. On the way
        // back the map was already restored, so only state 1 does this.
        if (cellA >= 0 && cellB >= 0) {
            m_Chips[cellA] = m_SwapB;
            m_Chips[cellB] = m_SwapA;
        }
        // The move is used whether or not the swap makes a match.
        UseMove();
    }
    const bool found = FindMatches();
    if (m_MoveState == 1) {
        if (found) {
            AcceptMatches();
            // The bonus grows with successful swaps in a row. With a coefficient of 50 the first
            // adds nothing, the second 50 and the third 100, because the streak is raised only
            // afterwards.
            if (m_BoardStreak > 0 && m_Points)
                AddPoints(m_RetryScoreCoeff * m_BoardStreak);
            ++m_BoardStreak;
        } else if (m_ClickLimit <= 0) {
            // Without a move limit a fruitless swap is undone. The map goes back at once, while
            // the chips still have to travel.
            if (cellA >= 0 && cellB >= 0) {
                m_Chips[cellA] = m_SwapA;
                m_Chips[cellB] = m_SwapB;
            }
            // Exchanging the start points turns each chip's goal into its own former place, so the
            // same motion code serves the way back.
            std::swap(m_SwapStartA, m_SwapStartB);
            m_SwapSlowDown = 1.0f;
            m_BoardStreak = 0;
            m_MoveState = 2;
            g_SoundManager.Play("swap_counter", false);
            return;
        } else {
            // With a move limit the fruitless swap stands: the chips keep their new cells and the
            // move stays spent.
            m_MoveState = 0;
            m_SwapA = m_SwapB = m_Selected = nullptr;
            return;
        }
    } else {
        // The chips are home again, so the streak is broken and both return to their resting look.
        m_BoardStreak = 0;
        SetResting(FindCellOfChip(m_SwapA), m_SwapA);
        SetResting(FindCellOfChip(m_SwapB), m_SwapB);
    }
    // An acceptance of the small game leaves its drop state standing.
    if (!(m_Rules.sharedMoveState && m_MoveState >= 3))
        m_MoveState = 0;
    m_Selected = nullptr;
    m_SwapA = m_SwapB = nullptr;
}

// Flood fill with an explicit stack that appends to the caller's group. The first chip has to pass
// the same tests as its neighbours, so the group can stay empty.
void CMatch3::FindGroup(CMatch3WorldObject* chip, std::vector<CMatch3WorldObject*>* group, bool restricted)
{
    if (!IsChipAlive(chip) || !group)
        return;
    std::vector<CMatch3WorldObject*> stack{chip};
    const int kind = chip->kindIndex;
    while (!stack.empty()) {
        CMatch3WorldObject* at = stack.back();
        stack.pop_back();
        // Chips that must fall out, artefacts and chips with a mutex never join a group, even when
        // their kind is equal.
        if (!IsChipAlive(at) || at->kindIndex != kind || DescFlag(at, &THidingObjectDesc::fallen_down) ||
            DescFlag(at, &THidingObjectDesc::artefact) || DescMutex(at) != 0)
            continue;
        // The group doubles as the visited list. Neighbours push each other, so without this test
        // the fill would never end.
        if (std::find(group->begin(), group->end(), at) != group->end())
            continue;
        const int cell = FindCellOfChip(at);
        if (cell < 0 || m_Cover[static_cast<size_t>(cell)] != 0)
            continue;
        // The restricted search takes only cells of types 1 to 4. A rejected cell also passes
        // nothing on, so a group cannot continue through it.
        const int type = GetEffectiveCellType(cell);
        if (restricted && (type < 1 || type > 4))
            continue;
        group->push_back(at);
        // With a width of 8, cell 19 is column 3, row 2. Only the four straight neighbours are
        // tried, not the diagonals.
        const int c = cell % m_Words.width, r = cell / m_Words.width;
        for (const auto& [dc, dr] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0}})
            if (CMatch3WorldObject* next = GetChipAt(GetCellIndex(c + dc, r + dr)))
                stack.push_back(next);
    }
}

// The looks are reset before the list is emptied, since afterwards nothing tells which chips were
// lit.
void CMatch3::ClearPath()
{
    for (CMatch3WorldObject* chip : m_Path)
        SetResting(FindCellOfChip(chip), chip);
    m_Path.clear();
}

// Use this when the chips stay on the board; a bare m_Group.clear() leaves their looks as they
// are.
void CMatch3::ClearGroupLook()
{
    for (CMatch3WorldObject* chip : m_Group)
        SetResting(FindCellOfChip(chip), chip);
    m_Group.clear();
}

// Works in a fixed order: fall, hover, the look of the rule set, clicks, refill, new drops, goal.
// Without clicks the fall, the classic and group clicks and the drop planning are left out, but
// the path and the stretch are still followed.
void CMatch3::HandleInput(bool withClicks)
{
    m_Mouse = GetDesignMousePos();
    bool busy = false;
    if (withClicks)
        busy = BoardFall();
    TakeTrapArtefacts();
    CMatch3WorldObject* candidate = FindChipAtPoint(m_Mouse.x, m_Mouse.y);
    const int candidateCell = FindCellOfChip(candidate);
    if (candidate && candidateCell >= 0) {
        // A chip is out of reach when its cell is covered or, with separate drop states, when it
        // is planned to fall or an opaque pixel of the border sprite lies over the pointer.
        if ((!m_Rules.sharedMoveState && m_PlannedMoves.count(candidateCell)) || m_Cover[static_cast<size_t>(candidateCell)] != 0)
            candidate = nullptr;
        else if (!m_Rules.sharedMoveState && m_BorderSprite &&
                 IsSpriteRegionPixelOpaque(m_BorderSprite, m_Mouse - m_Words.border_local_position, 0.5f))
            candidate = nullptr;
    }
    FollowSpecialObjects();
    // The chip the pointer left goes back to rest, except the selected one, which keeps its look,
    // and those of the spend rule, where the path decides the look.
    if (m_Hovered && m_Hovered != candidate && m_Hovered != m_Selected && m_RuleSet != kSpend && IsChipAlive(m_Hovered))
        SetResting(FindCellOfChip(m_Hovered), m_Hovered);
    m_Hovered = candidate;
    // Without a profile the frame ends here, before clicks, refill and goal test.
    if (!g_ProfileManager.GetCurrentProfile())
        return;
    const int minSize = MinimumSize();
    const int hoveredCell = FindCellOfChip(m_Hovered);
    // Group: the hovered group lights up.
    if (m_RuleSet == kGroup) {
        // The group is kept while the pointer stays on the same chip, so the fill is not repeated
        // for a group already found.
        if (!m_Hovered || m_Hovered != m_GroupOwner)
            ClearGroupLook();
        if (m_Hovered && m_Group.empty()) {
            FindGroup(m_Hovered, &m_Group, true);
            m_GroupOwner = m_Hovered;
            // A smaller group is remembered but not lit: with a minimum of 3, two equal neighbours
            // show nothing.
            if (static_cast<int>(m_Group.size()) >= minSize)
                for (CMatch3WorldObject* chip : m_Group) {
                    const int cell = FindCellOfChip(chip);
                    if (GetEffectiveCellType(cell) != kBlocked && !IsWallCell(cell))
                        SetCellChipState(cell, chip, CMatch3WorldObject::kOver, 0);
                }
        }
    }
    // Spend: the path follows the pointer over equal neighbours.
    if (m_RuleSet == kSpend && m_Hovered) {
        // Needs a path that is not empty. Columns and rows are compared instead of indices: with a
        // width of 8, cells 7 and 8 are consecutive but lie at opposite ends of two rows.
        auto adjacentToLast = [&]() {
            const int last = FindCellOfChip(m_Path.back());
            if (last < 0 || hoveredCell < 0)
                return false;
            const int w = m_Words.width;
            return (last % w == hoveredCell % w && std::abs(last / w - hoveredCell / w) == 1) ||
                   (last / w == hoveredCell / w && std::abs(last % w - hoveredCell % w) == 1);
        };
        if (m_Button && !m_PrevButton) {
            UseMove();
            // A new press on another kind, or away from the end of the path, drops the old path
            // and lets a new one start here.
            if (!m_Path.empty() && (m_Path.back()->kindIndex != m_Hovered->kindIndex || !adjacentToLast()))
                ClearPath();
            if (m_Path.empty()) {
                if (!IsWallCell(hoveredCell)) {
                    m_Path.push_back(m_Hovered);
                    if (GetEffectiveCellType(hoveredCell) != kBlocked)
                        SetCellChipState(hoveredCell, m_Hovered, CMatch3WorldObject::kOver, 0);
                }
            } else if (static_cast<int>(m_Path.size()) < minSize) {
                ClearPath();
            }
        }
        // Going back over the path shortens it: with chips A, B, C, D, hovering B removes D and
        // then C.
        const auto at = std::find(m_Path.begin(), m_Path.end(), m_Hovered);
        if (at != m_Path.end() && at + 1 != m_Path.end()) {
            const bool many = m_Path.size() > 1;
            while (m_Path.back() != m_Hovered) {
                CMatch3WorldObject* last = m_Path.back();
                m_Path.pop_back();
                SetResting(FindCellOfChip(last), last);
            }
            // Going back to the first chip cancels the path. Since an empty path is not extended
            // below, a new press is needed to start again.
            if (many && m_Path.size() == 1)
                ClearPath();
        } else if (at == m_Path.end() && !m_Path.empty() && m_Button && m_Path.back()->kindIndex == m_Hovered->kindIndex &&
                   adjacentToLast() && !IsWallCell(hoveredCell)) {
            // The path grows only while the button is held, by a chip of the same kind directly
            // beside its last one.
            m_Path.push_back(m_Hovered);
            if (GetEffectiveCellType(hoveredCell) != kBlocked)
                SetCellChipState(hoveredCell, m_Hovered, CMatch3WorldObject::kOver, 0);
        }
    }
    if (m_RuleSet == kStretch && (!m_Rules.stretchOnlyWhenSettled || DropState() == 0))
        RunStretch();
    // Classic hover look.
    if (m_RuleSet == kClassic && m_Hovered && !IsLocked(hoveredCell) && !IsWallCell(hoveredCell)) {
        int state = 0, variant = 0;
        // The variant of the resting state is carried over, so hovering or selecting changes the
        // state and not the variant.
        RestingStateOf(hoveredCell, &state, &variant);
        if (m_Hovered != m_Selected && GetEffectiveCellType(hoveredCell) != kBlocked)
            SetCellChipState(hoveredCell, m_Hovered, CMatch3WorldObject::kOver, variant);
        else if (m_Hovered == m_Selected)
            SetCellChipState(hoveredCell, m_Hovered, CMatch3WorldObject::kSelected, variant);
    }
    // Spend release.
    if (m_RuleSet == kSpend && !m_Button && !m_PrevButton && !m_Path.empty()) {
        m_Group.clear();
        // Copied before ClearPath empties the list. A path of one chip is never taken as a group.
        if (m_Path.size() >= 2)
            m_Group = m_Path;
        else if (m_Rules.acceptedPairs)
            m_AcceptedPairs.clear();
        ClearPath();
        if (static_cast<int>(m_Group.size()) >= minSize) {
            TMatch match;
            // A match is a list of pairs of kind and cell, the form AcceptMatches reads from
            // m_Matches.
            for (CMatch3WorldObject* chip : m_Group)
                match.emplace_back(chip->kindIndex, FindCellOfChip(chip));
            m_Matches.assign(1, match);
            AcceptMatches();
        }
        m_Group.clear();
    }
    if (withClicks && MoveState() == 0) {
        if (!m_PrevButton) {
            // State 5 then holds off clicks until the button is released. The early return also
            // skips refill and goal test for this frame.
            if (m_Button && m_Selected && m_Selected == m_Hovered && m_RuleSet == kClassic && m_Rules.pressSelectedDeselects) {
                SetResting(FindCellOfChip(m_Selected), m_Selected);
                m_Selected = m_Hovered = nullptr;
                m_MoveState = 5;
                return;
            }
            if (m_RuleSet == kGroup && m_Rules.acceptedPairs)
                m_AcceptedPairs.clear();
        } else if (m_RuleSet == kClassic) {
            int column = -1, row = -1;
            // The cell under the pointer is found apart from the hovered chip, because an empty
            // cell can be the goal of a slide. It is -1 outside the board.
            const bool onBoard = FindCellAtPoint(m_Mouse.x + g_SceneCamera.offsetX, m_Mouse.y - g_SceneCamera.offsetY, &column, &row, false);
            const int mouseCell = onBoard ? GetCellIndex(column, row) : -1;
            const int selectedCell = FindCellOfChip(m_Selected);
            if (m_Selected && m_Hovered && m_Hovered != m_Selected) {
                if (!IsLocked(hoveredCell) && !IsWallCell(hoveredCell) && GetEffectiveCellType(hoveredCell) != kHole) {
                    // This branch runs while the button is held as well as on release, so both
                    // dragging and a second click work. A distant chip takes over the selection;
                    // an adjacent one is swapped.
                    if (!AreCellsAdjacent(selectedCell, hoveredCell)) {
                        SetResting(selectedCell, m_Selected);
                        m_Selected = m_Hovered;
                        SetCellChipState(hoveredCell, m_Selected, CMatch3WorldObject::kSelected, 0);
                    } else if (m_Rules.sharedMoveState || (!m_PlannedMoves.count(hoveredCell) && !m_PlannedMoves.count(selectedCell))) {
                        // A chip on its way down is not swapped: the fall and the swap would pull it apart for ever.
                        StartSwap(m_Selected, m_Hovered);
                    }
                }
            } else if (m_Selected && !m_Hovered) {
                const int typeA = GetEffectiveCellType(selectedCell), typeB = GetEffectiveCellType(mouseCell);
                // No slide into a cell that a falling chip is about to take: it would land on this one.
                if (mouseCell >= 0 && !IsChipAlive(GetChipAt(mouseCell)) && AreCellsAdjacent(selectedCell, mouseCell) &&
                    !m_PlannedMoves.count(selectedCell) && !m_PlannedTargets.count(mouseCell) && typeA > 0 && typeA != kHole &&
                    typeB > 0 && typeB != kHole) {
                    // The chip owns its new cell at once, though it still has to travel there.
                    // m_Slide keeps IsBoardAtRest false meanwhile, so the level is not lost during
                    // the slide.
                    m_Chips.erase(selectedCell);
                    m_Chips[mouseCell] = m_Selected;
                    m_Slide = true;
                }
                // The selection ends even when no slide was possible. The cell is looked up again
                // because the slide may have changed it.
                SetResting(FindCellOfChip(m_Selected), m_Selected);
                m_Selected->ClearHover();
                m_Selected = nullptr;
            } else if (!m_Selected && m_Hovered && !IsLocked(hoveredCell) && !IsWallCell(hoveredCell)) {
                m_Selected = m_Hovered;
                SetCellChipState(hoveredCell, m_Selected, CMatch3WorldObject::kSelected, 0);
            }
        } else if (m_RuleSet == kGroup) {
            if (!m_Button && m_Hovered)
                UseMove();
            if (static_cast<int>(m_Group.size()) >= minSize) {
                TMatch match;
                for (CMatch3WorldObject* chip : m_Group)
                    match.emplace_back(chip->kindIndex, FindCellOfChip(chip));
                // Cleared without ClearGroupLook, so chips about to be accepted are not put back
                // to rest. Their cells are already stored in the match.
                m_Group.clear();
                m_GroupOwner = nullptr;
                m_Matches.assign(1, match);
                UseMove();
                AcceptMatches();
            }
        }
    }
    RefillBoard();
    // MoveState is asked again because the clicks above may have started a swap or an acceptance,
    // and no drop is planned during one.
    if (withClicks && MoveState() == 0 && !busy) {
        if (PlanDrop()) {
            SetDropState(4);
        } else {
            // Nothing is left to fall, so swaps return to normal speed. AddPoints ignores
            // everything until m_Points is set, which happens here once the player has a selected
            // chip or a group.
            m_SwapSpeedFactor = 1.0f;
            if (m_Selected || !m_Group.empty())
                m_Points = true;
        }
    }
    CatchUpHardBlocked();
    // Comes last, so the goal is judged on the board as this frame's moves, refill and drop
    // planning left it.
    TestGoal();
}
