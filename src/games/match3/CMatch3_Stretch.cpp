// The stretch rule set (a whole row or column dragged along, wrapping at the board's ends) and
// the gun rule set (chips shot up into the board from below) of the match-3 games.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"
#include "games/match3/CMatch3_internal.h"

#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "scenes/CWorldObjectRegistry.h"

#include "media/CAnimationManager.h"
#include "shell/CSceneCamera.h"

#include "data/THidingObjectDesc.h"

#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"

#include <algorithm>
#include <cmath>

using namespace match3;

// Plays the stretch and gun rule sets frame by frame on the shared map m_Chips. RunStretch steps
// through m_StretchState: 0 waits for a drag, 1 follows the mouse, 2 lets the board fall after a
// match and 3 slides the line back. ShiftDraggedLine moves the chips' positions, and
// RemapDraggedChips must follow it so that the map agrees with what is seen; DrawStretchWrap draws
// chips that stand across a board end. RunGun goes from reloading to loaded to flying, while
// PlaceGun keeps the gun and its waiting shot under the mouse.
bool CMatch3::CanDragLine(int axis, int line) const
{
    const int length = axis == 1 ? m_Words.width : m_Words.height;
    for (int k = 0; k < length; ++k) {
        const int cell = axis == 1 ? GetCellIndex(k, line) : GetCellIndex(line, k);
        const int type = GetEffectiveCellType(cell);
        const bool empty = !IsChipAlive(GetChipAt(cell));
        if (empty && type != 0)
            return false;
        if (type == kBlocked || type == kHardBlocked || type == kWall)
            return false;
    }
    return true;
}

// Tells whether the dragged line runs along x on the screen. A row (axis 1) on a board with
// orientation 1 compares true with false, so it runs along y.
bool CMatch3::DraggedLineAlongX() const
{
    // A row runs along x with orientations 0 and 2, a column with 1 and 3.
    return (m_StretchAxis == 1) == (m_Orientation == 0 || m_Orientation == 2);
}

void CMatch3::BoardExtent(bool alongX, float* low, float* high) const
{
    // The turned board's far corner; the board stands between it and its corner.
    engVector far(static_cast<float>(m_Words.width * m_CellWidth) * m_BoardScale,
                  static_cast<float>(m_Words.height * m_CellHeight) * m_BoardScale);
    engVector::RotateBy(far, m_BoardAngle);
    // Turning can make the far corner's offset negative, hence the ordering of the two ends. With
    // the corner at x 600 and a board 400 wide turned by half a turn, the other end is 200, so low
    // is 200 and high is 600.
    const float a = alongX ? m_BoardCorner.x : m_BoardCorner.y;
    const float b = a + (alongX ? far.x : far.y);
    *low = std::min(a, b);
    *high = std::max(a, b);
}

void CMatch3::ShiftDraggedLine(float shift)
{
    const bool alongX = DraggedLineAlongX();
    const float span = static_cast<float>(m_StretchAxis == 1 ? m_Words.width * m_CellWidth : m_Words.height * m_CellHeight);
    float low = 0.0f, high = 0.0f;
    BoardExtent(alongX, &low, &high);
    const int length = m_StretchAxis == 1 ? m_Words.width : m_Words.height;
    for (int k = 0; k < length; ++k) {
        const int cell = m_StretchAxis == 1 ? GetCellIndex(k, m_StretchLine) : GetCellIndex(m_StretchLine, k);
        CMatch3WorldObject* chip = GetChipAt(cell);
        const int type = GetEffectiveCellType(cell);
        // Only chips on plain and counter cells move with the line; those on other cells keep
        // their place.
        if (!IsChipAlive(chip) || (type != kPlain && type != kCounter))
            continue;
        // The list grows over the whole drag without duplicates. RemapDraggedChips depends on it,
        // because a chip's cell changes while it is being dragged.
        if (std::find(m_DraggedChips.begin(), m_DraggedChips.end(), chip) == m_DraggedChips.end())
            m_DraggedChips.push_back(chip);
        MoveValueTowardWithStep(m_HighlightAlpha, 128.0f, 80.0f, m_Dt);
        chip->alpha = 255.0f;
        engVector at = chip->position;
        (alongX ? at.x : at.y) += shift;
        // Off one end, on again at the other.
        float& v = alongX ? at.x : at.y;
        // Without this test a board of size 0 would loop for ever. The loops, rather than a single
        // step, also bring back a value more than one length outside: with low 100 and span 400,
        // 95 becomes 495, 500 becomes 100 and 920 becomes 120.
        if (span > 0.0f) {
            while (v < low)
                v += span;
            while (v >= low + span)
                v -= span;
        }
        chip->SetPos(at.x, at.y);
    }
}

// Draws a chip at a given point with a share of it cut off. percent is the part removed, not the
// part left, and farSide picks the right or bottom edge for the cut. A near cut of 25 on a cell of
// size 80 moves the draw point by 20.
void CMatch3::DrawChipPart(CMatch3WorldObject* chip, const engVector& at, float percent, bool farSide)
{
    const bool alongX = DraggedLineAlongX();
    const float size = static_cast<float>(m_StretchAxis == 1 ? m_CellWidth : m_CellHeight) * m_BoardScale;
    // A cut on the near side (left, top) moves what is left toward it: the draw point makes up
    // for it. The partial drawing's signs: x > 0 cuts the left, y > 0 the bottom.
    const float made = farSide ? 0.0f : percent / 100.0f * size;
    // The chip's own position is borrowed for the drawing and put back at the end, because the map
    // and the drag are worked out from it.
    const engVector kept = chip->position;
    chip->SetPos(at.x + (alongX ? made : 0.0f), at.y + (alongX ? 0.0f : made));
    if (alongX)
        chip->RenderClipped(percent, 0.0f, engVector(farSide ? -1.0f : 1.0f, 0.0f));
    else
        chip->RenderClipped(0.0f, percent, engVector(0.0f, farSide ? 1.0f : -1.0f));
    chip->SetPos(kept.x, kept.y);
}

void CMatch3::DrawStretchWrap()
{
    if (m_StretchState != 1 && m_StretchState != 2 && m_StretchState != 3)
        return;
    const bool alongX = DraggedLineAlongX();
    float low = 0.0f, high = 0.0f;
    BoardExtent(alongX, &low, &high);
    const float span = high - low;
    const float size = static_cast<float>(m_StretchAxis == 1 ? m_CellWidth : m_CellHeight) * m_BoardScale;
    for (auto& [cell, chip] : m_Chips) {
        if (!IsChipAlive(chip))
            continue;
        chip->skipDraw = false;
        const float v = alongX ? chip->position.x : chip->position.y;
        // Positions are chip middles, so half a cell is added or taken to get the edge. With high
        // 500 and size 80, a chip at 480 reaches 20 past the end.
        const float overFar = v + size / 2.0f - high;
        const float overNear = low - (v - size / 2.0f);
        // The small tolerance keeps rounding in the positions from cutting a chip that stands
        // exactly at an end.
        if (span <= 0.0f || size <= 0.0f || (overFar <= 0.01f && overNear <= 0.01f)) {
            // Whole on the board: one that the scene passed over last time is drawn here.
            chip->drawCellEmitter = true;
            if (chip->skippedLastDraw) {
                chip->alpha = 255.0f;
                chip->Render();
            }
            continue;
        }
        // Part of it is past one end: that part shows at the other end, one board length along,
        // and the chip draws its part on the board itself; the scene passes over it until it
        // is whole again.
        const bool far = overFar > 0.01f;
        // The part past the end as a percentage of the chip, held to 100. 20 of 80 gives 25: the
        // chip at home loses 25 on the far side, and the copy one board length back, at 80 on a
        // board from 100 to 500, loses the other 75 on its near side.
        const float off = std::min(100.0f, (far ? overFar : overNear) / size * 100.0f);
        const engVector home = chip->position;
        const engVector copy(home.x + (alongX ? (far ? -span : span) : 0.0f), home.y + (alongX ? 0.0f : (far ? -span : span)));
        chip->drawCellEmitter = false;
        chip->alpha = 255.0f;
        DrawChipPart(chip, copy, 100.0f - off, !far);
        // Set only after the copy is drawn, so that the scene's own drawing leaves the chip out.
        // drawAnyway lifts that for the single draw below and must be cleared again straight
        // after.
        chip->skipDraw = true;
        chip->drawAnyway = true;
        DrawChipPart(chip, home, off, far);
        chip->drawAnyway = false;
    }
}

void CMatch3::RemapDraggedChips()
{
    // All dragged chips leave the map before any is put back, because a chip's new cell may still
    // be listed under its neighbour. The comparison makes sure that only the chip's own entry is
    // erased.
    for (CMatch3WorldObject* chip : m_DraggedChips) {
        const int cell = FindCellOfChip(chip);
        if (cell >= 0 && m_Chips[cell] == chip)
            m_Chips.erase(cell);
    }
    for (CMatch3WorldObject* chip : m_DraggedChips) {
        if (!IsChipAlive(chip))
            continue;
        int column = 0, row = 0;
        if (FindCellAtPoint(chip->position.x, chip->position.y, &column, &row, false)) {
            // Column and row are held to the last ones, so a point counted just past the far edge
            // still belongs to the last cell.
            const int cell = GetCellIndex(std::min(column, m_Words.width - 1), std::min(row, m_Words.height - 1));
            if (cell >= 0)
                m_Chips[cell] = chip;
        }
    }
}

void CMatch3::RestHighlighted()
{
    for (CMatch3WorldObject* chip : m_Highlighted)
        SetResting(FindCellOfChip(chip), chip);
    m_Highlighted.clear();
}

void CMatch3::RunStretch()
{
    if (m_StretchState == 2) {
        // While the board is still falling nothing else runs. Once it has come to rest, the state
        // returns to 0 and the same call goes on to look at the mouse.
        if (BoardFall())
            return;
        m_StretchState = 0;
        m_DraggedChips.clear();
    }
    if (m_StretchState == 3) {
        // The offset travels in a vector only so that MovePointToward can bring it to 0; y is
        // unused. The line is shifted by the change: going from 30 to 26 moves it by -4.
        engVector offset(m_DragOffset, 0.0f);
        MovePointToward(offset, engVector(), 4.0f, m_Dt);
        ShiftDraggedLine(offset.x - m_DragOffset);
        m_DragOffset = offset.x;
        RemapDraggedChips();
        // The slide ends only at exactly 0, so the last step has to land on the target and not
        // merely near it.
        if (m_DragOffset == 0.0f) {
            m_StretchState = 0;
            m_DraggedChips.clear();
        }
        // The mouse is not looked at while the line slides back, so no new drag can start on chips
        // between cells.
        return;
    }
    const int hoveredCell = FindCellOfChip(m_Hovered);
    if (m_Button) {
        m_Points = true;
        if (m_StretchState == 0) {
            m_DraggedChips.clear();
            engVector drag = m_Mouse - m_PressPoint;
            // Turning the movement back by the board's angle makes drag.x run along the board's
            // rows, whichever way the board stands.
            engVector::RotateBy(drag, -m_BoardAngle);
            if (m_Hovered && hoveredCell >= 0) {
                const int column = hoveredCell % m_Words.width, row = hoveredCell / m_Words.width;
                // The drag needs more than 8 units before it picks a line, so a slight shake does
                // nothing. Rows are tested first: a slanting drag past 8 both ways takes the row,
                // and the column only if the row may not move.
                if (std::fabs(drag.x) > 8.0f && (!m_Rules.checksDraggedLine || CanDragLine(1, row))) {
                    m_StretchState = 1;
                    // Measuring starts again from here, so the line does not jump by the distance
                    // used to choose it.
                    m_PressPoint = m_Mouse;
                    m_StretchLine = row;
                    m_StretchAxis = 1;
                    m_DragOffset = 0.0f;
                } else if (std::fabs(drag.y) > 8.0f && (!m_Rules.checksDraggedLine || CanDragLine(0, column))) {
                    m_StretchState = 1;
                    m_PressPoint = m_Mouse;
                    m_StretchLine = column;
                    m_StretchAxis = 0;
                    m_DragOffset = 0.0f;
                }
            }
        } else if (m_StretchState == 1) {
            engVector drag = m_Mouse - m_PressPoint;
            // Movement is held to 50 units per call with its direction kept, so a pull of 80
            // counts as 50. The press point still moves to the mouse, which drops the rest instead
            // of catching up later.
            if (drag.Length() > 50.0f)
                drag = drag * (50.0f / drag.Length());
            const bool alongX = (m_StretchAxis == 1) == (m_Orientation == 0 || m_Orientation == 2);
            const float shift = alongX ? drag.x : drag.y;
            ShiftDraggedLine(shift);
            // The sum is not wrapped at the board's ends, so state 3 knows the whole way back,
            // even after more than one trip round.
            m_DragOffset += shift;
            m_PressPoint = m_Mouse;
            RemapDraggedChips();
            std::vector<CMatch3WorldObject*> lit;
            // FindMatches works on cells, so it has to come after the remapping. While the button
            // is held, the matches are only lit up, and the list is emptied below without being
            // accepted.
            if (FindMatches())
                for (const TMatch& match : m_Matches)
                    for (const auto& [kind, cell] : match) {
                        CMatch3WorldObject* chip = GetChipAt(cell);
                        if (!IsChipAlive(chip))
                            continue;
                        if (GetEffectiveCellType(cell) != kBlocked)
                            SetCellChipState(cell, chip, CMatch3WorldObject::kOver, 0);
                        // A chip on a blocked cell is not shown as lit but is still listed, so it
                        // counts when the release asks whether there was a match.
                        lit.push_back(chip);
                    }
            m_Matches.clear();
            for (CMatch3WorldObject* chip : m_Highlighted)
                if (std::find(lit.begin(), lit.end(), chip) == lit.end())
                    SetResting(FindCellOfChip(chip), chip);
            m_Highlighted = lit;
        }
    } else if (m_StretchState == 0) {
        m_DragOffset = 0.0f;
        // With the button up the press point follows the mouse, so the next drag is measured from
        // where the button goes down.
        m_PressPoint = m_Mouse;
        RestHighlighted();
    } else if (m_StretchState == 1) {
        // Letting go costs a move whether or not the drag made a match.
        UseMove();
        // Lit chips mean a match, so the line stays and the board falls; otherwise it slides back.
        // This has to be decided before RestHighlighted empties the list.
        m_StretchState = m_Highlighted.empty() ? 3 : 2;
        RestHighlighted();
    }
}

void CMatch3::RiseStep()
{
    // The moves are collected first, because changing the map would disturb the loop over it. Each
    // chip therefore rises at most one row per call, and one below another rising chip waits for
    // the next call.
    std::vector<std::pair<int, int>> moves;
    const int w = m_Words.width;
    for (const auto& [cell, chip] : m_Chips) {
        if (!IsChipAlive(chip) || w <= 0)
            continue;
        const int above = GetCellIndex(cell % w, cell / w - 1);
        if (above >= 0 && GetEffectiveCellType(above) == kPlain && !IsChipAlive(GetChipAt(above)))
            moves.emplace_back(cell, above);
    }
    for (const auto& [from, to] : moves) {
        if (IsChipAlive(GetChipAt(to)))
            continue;
        // Only the map entry moves here; the chip's position on the screen is not changed by this
        // step.
        m_Chips[to] = m_Chips[from];
        m_Chips.erase(from);
        m_ChipRose = true;
    }
}

void CMatch3::PlaceGun()
{
    const int bottomLeft = GetCellIndex(0, m_Words.height - 1);
    const int bottomRight = GetCellIndex(m_Words.width - 1, m_Words.height - 1);
    if (bottomLeft < 0 || bottomRight < 0)
        return;
    const float saved = m_BoardAngle;
    // The gun stands under the unturned board, so the angle is set to 0 while cells and points are
    // worked out. It is put back below, and a return added in between would leave the board
    // straightened.
    m_BoardAngle = 0.0f;
    const engVector left = GetCellCentre(bottomLeft), right = GetCellCentre(bottomRight);
    // The mouse is held between the middles of the first and last columns, so the gun cannot leave
    // the board's width.
    const float x = std::clamp(GetDesignMousePos().x + g_SceneCamera.offsetX, left.x, right.x);
    engVector corner;
    GetCellPosition(bottomLeft, &corner);
    int column = 0, row = 0;
    // The point lies 1 unit inside the bottom row, clear of its border. The gun then snaps to the
    // middle of the column found instead of following the mouse smoothly.
    if (FindCellAtPoint(x, corner.y + 1.0f, &column, &row, false)) {
        engVector cellCorner;
        GetCellPosition(GetCellIndex(std::min(column, m_Words.width - 1), m_Words.height - 1), &cellCorner);
        m_GunPos = engVector(cellCorner.x + static_cast<float>(m_CellWidth) / 2.0f, left.y + m_Words.gun_delta_pos.y);
    }
    m_BoardAngle = saved;
    // A waiting shot rides along with the gun; once it flies, its position belongs to RunGun.
    if (IsChipAlive(m_Projectile) && !m_Flying)
        m_Projectile->SetPos(m_GunPos.x + m_Words.gun_delta_pos_kernel.x, m_GunPos.y + m_Words.gun_delta_pos_kernel.y);
}

void CMatch3::RunGun(float dt)
{
    if (m_GunAnim == -1) {
        m_GunAnim = g_AnimationManager.Create(m_Words.gun_anim.c_str());
        g_AnimationManager.Play(m_GunAnim, false, false, false);
    }
    g_AnimationManager.Update(m_GunAnim, dt);
    // Each call handles just one stage: flight, loaded or the wait for reloading. Flight is tested
    // first and always returns.
    if (m_Flying) {
        if (!IsChipAlive(m_Projectile)) {
            m_Flying = false;
            m_Projectile = nullptr;
            return;
        }
        engVector at = m_Projectile->position;
        // The target is set 10 units above the shot again on each call, so it is never a place to
        // stop at; the flight ends only through the tests below.
        MovePointToward(at, engVector(at.x, at.y - 10.0f), 5.0f, dt);
        m_Projectile->SetPos(at.x, at.y);
        const float sx = at.x - g_SceneCamera.offsetX, sy = at.y + g_SceneCamera.offsetY;
        if (sx < 0.0f || sx > 1024.0f || sy < 0.0f || sy > 768.0f) {
            m_Flying = false;
            g_WorldObjectRegistry.DeleteObjectLater(m_Projectile);
            m_Projectile = nullptr;
            return;
        }
        int column = 0, row = 0;
        // The point lookup may return a column or row past the last one, so both are checked
        // against the board before use.
        const bool over = FindCellAtPoint(at.x, at.y, &column, &row, false) && column < m_Words.width && row < m_Words.height;
        int aboveColumn = 0, aboveRow = 0;
        const bool aboveOnBoard = FindCellAtPoint(at.x, at.y - static_cast<float>(m_CellHeight), &aboveColumn, &aboveRow, false);
        const int above = aboveOnBoard ? GetCellIndex(aboveColumn, aboveRow) : -1;
        const int aboveType = GetEffectiveCellType(above);
        // The shot flies on while it is not yet over the board or while the cell above is open and
        // empty. It stops under a chip, a hole, a cell of type 0 or the top edge, where there is
        // no cell above.
        if (!over || (above >= 0 && aboveType > 0 && aboveType != kHole && !IsChipAlive(GetChipAt(above))))
            return;
        const int cell = GetCellIndex(column, row);
        if (cell < 0 || IsChipAlive(GetChipAt(cell))) {
            // Nowhere to land: the shot is lost.
            g_WorldObjectRegistry.DeleteObjectLater(m_Projectile);
        } else {
            // The shot becomes an ordinary chip of the board before the group is searched, so that
            // FindCellOfChip can find its cell.
            m_Chips[cell] = m_Projectile;
            m_Points = true;
            std::vector<CMatch3WorldObject*> group;
            FindGroup(m_Projectile, &group, false);
            // Three or more connected chips are handed on as one match, with a kind and cell for
            // each, so AcceptMatches can treat them like any other. A smaller group simply stays
            // on the board.
            if (group.size() >= 3) {
                TMatch match;
                for (CMatch3WorldObject* chip : group)
                    match.emplace_back(chip->kindIndex, FindCellOfChip(chip));
                m_Matches.assign(1, match);
                AcceptMatches();
            }
        }
        m_Flying = false;
        // The chip now belongs to the board or waits to be deleted, so the gun must let go of it
        // in either case.
        m_Projectile = nullptr;
        return;
    }
    if (m_Loaded) {
        const bool ended = g_AnimationManager.IsFinished(m_GunAnim);
        // m_CycleEnded holds the result of the previous call, so a shot is made only once, in the
        // call where the loading animation ends.
        if (ended && !m_CycleEnded && !IsChipAlive(m_Projectile)) {
            std::vector<std::string> kinds;
            for (const std::string& name : m_Words.random_objects)
                if (const THidingObjectDesc* d = g_WorldObjectRegistry.FindDescByName(name))
                    if (!d->fallen_down)
                        kinds.push_back(name);
            if (!kinds.empty() && m_Field) {
                const std::string& name = kinds[static_cast<size_t>(RandomInt(0, static_cast<int>(kinds.size()) - 1))];
                CWorldObject* made = g_WorldObjectRegistry.CreateObject(name.c_str(), 2, m_Field, 0, false);
                m_Projectile = dynamic_cast<CMatch3WorldObject*>(made);
                if (m_Projectile) {
                    AttachSpecialEffect(m_Projectile);
                    RollSpecialEffect(m_Projectile);
                    m_Projectile->kindIndex = KindIndexOf(name);
                    // A provisional place; PlaceGun moves the shot to the gun while it is not
                    // flying.
                    m_Projectile->SetPos(10.0f, 10.0f);
                } else if (made) {
                    g_WorldObjectRegistry.DeleteObject(made);
                }
            }
        }
        m_CycleEnded = ended;
        int column = 0, row = 0;
        const bool overCell = IsChipAlive(m_Projectile) &&
                              FindCellAtPoint(m_Projectile->position.x, m_Projectile->position.y - static_cast<float>(m_CellHeight), &column, &row, false);
        // A shot needs an empty cell at the bottom of its column, or it would have nowhere to
        // enter. If no column is found above the gun, this test does not hold it back.
        const bool bottomEmpty = !overCell || !IsChipAlive(GetChipAt(GetCellIndex(column, m_Words.height - 1)));
        // Firing needs the button down, the loading animation finished, a live shot and room in
        // the column. A press over a control of the play screen does not fire.
        if (m_Button && m_CycleEnded && IsChipAlive(m_Projectile) && bottomEmpty &&
            !g_GuiManager.IsPointOverControl(m_Mouse.x, m_Mouse.y, GUI_SCREEN_PLAY, -1, nullptr)) {
            m_Flying = true;
            m_Loaded = false;
        }
        return;
    }
    // The timer runs only while nothing is flying or loaded, so the wait begins after the last
    // shot has landed or been lost.
    m_ReloadTimer -= dt;
    if (m_ReloadTimer < 0.0f) {
        g_AnimationManager.Restart(m_GunAnim);
        g_AnimationManager.Play(m_GunAnim, false, true, true);
        // Set for the next round already; it stands still until the shot that is being loaded has
        // gone.
        m_ReloadTimer = m_Words.time_gun_spawn;
        m_Loaded = true;
    }
}
