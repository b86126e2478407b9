// Drawing of the match-3 board: cell backgrounds, trap cells, the spend path, the divider, the
// goal panel and the frame. The chips are world objects and draw with the scene.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3_internal.h"
#include "games/match3/CMatch3WorldObject.h"

#include "games/GamePanels.h"
#include "hud/inventory/CMultiElement.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "shell/CSceneCamera.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"

#include <algorithm>
#include <cmath>

using namespace match3;

namespace
{
// Draws the board in layers and changes little of its state: RenderUnderlay does the cell
// backgrounds, Render the traps, path arrows, divider and gun, RenderEffects the goal panel and
// boosters, and RenderBoardFrame the borders. Board positions pass through ToScreen, while panel,
// divider and fixed frame positions are used as they stand. TintColour supplies the fade that the
// backgrounds and booster emitters share. RenderUnderlay also sets the alpha of the chips, which
// the scene draws.
constexpr float kPi = 3.1415927f;

// The horizontal offset is subtracted and the vertical one added. FindHint uses the same
// conversion to decide whether a cell is in view, so the two must stay in step.
engVector ToScreen(const engVector& at)
{
    return engVector(at.x - g_SceneCamera.offsetX, at.y + g_SceneCamera.offsetY);
}

} // namespace

// Gives white with the board's opacity in the top byte; m_BoardAlpha counts during a bounce or the
// level's end, otherwise the result is opaque. An alpha of 128 becomes 0x80FFFFFF. The clamp comes
// before the shift because a value such as 300 would lose its high bit and come out as 44.
uint32_t CMatch3::TintColour() const
{
    float alpha = 255.0f;
    if (m_BounceRunning || m_LevelEnding)
        alpha = std::min(alpha, m_BoardAlpha);
    return (static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f)) << 24) | 0xFFFFFFu;
}

void CMatch3::RenderUnderlay()
{
    if (m_Rules.backgroundEffects && m_BackFx != -1)
        g_ParticleManager.RenderEmitter(m_BackFx, nullptr, false);
    // While this key is held the highlight alpha stays where it is, covered cells are not dimmed
    // and no chip alpha is written.
    const bool ctrl = KeyHeld(17);
    const uint32_t tint = TintColour();
    for (int cell = 0; cell < CellCount(); ++cell) {
        const bool hinted = m_HintShown && (cell == m_HintCells[0] || cell == m_HintCells[1] ||
                                            std::find(m_HintList.begin(), m_HintList.end(), cell) != m_HintList.end());
        if (!ctrl) {
            MoveValueTowardWithStep(m_CellHighlightAlpha, 255.0f, 2.0f);
            if (!m_Button)
                m_HighlightAlpha = m_CellHighlightAlpha;
        }
        float a = m_CellHighlightAlpha;
        if (m_Cover[static_cast<size_t>(cell)] != 0 && !ctrl)
            a = std::min(a, 128.0f);
        CMatch3WorldObject* chip = GetChipAt(cell);
        // Runs before the skip for cells without a background, so chips on those follow the
        // highlight too. Outside the idle phase or during the level's end a chip keeps the alpha
        // it has. A covered cell limits its chip to 128.
        if (IsChipAlive(chip) && !ctrl && !m_LevelEnding && m_Phase == kIdlePhase)
            chip->alpha = a;
        const int raw = GetRawCellType(cell);
        if (raw <= 0 || raw == kHole)
            continue;
        CSprite* back = m_BackCounterSprite;
        if (raw == kCounter) {
            const int r = GetRemainingClears(cell);
            // 3 clears left pick m_CheckSprites[2], 0 falls back to the common background, and
            // more than 5 draw none, which also keeps the index inside the array.
            back = r >= 1 && r <= 5 ? m_CheckSprites[r - 1] : r == 0 ? m_BackCounterSprite : nullptr;
        }
        engVector corner;
        GetCellPosition(cell, &corner);
        const engVector at = ToScreen(corner);
        if (back)
            DrawSpriteTinted(back, at.x, at.y, m_BoardAngle, m_BoardScale, m_BoardScale, tint);
        // The cell's animations go over the background and the hint over both, at the same corner
        // position.
        for (const auto& [animated, animation] : m_CellAnimations)
            if (animated == cell)
                g_AnimationManager.Render(animation, at.x, at.y, m_BoardAngle, &m_BoardScale, nullptr);
        if (hinted)
            g_AnimationManager.Render(m_HintAnim, at.x, at.y, m_BoardAngle, &m_BoardScale, nullptr);
    }
}

void CMatch3::Render()
{
    DrawStretchWrap();
    // At least 1, because the path code divides by it.
    const int w = std::max(1, m_Words.width);
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (GetRawCellType(cell) == kTrap && GetRemainingClears(cell) > 0) {
            const engVector at = ToScreen(GetCellCentre(cell));
            const int alpha = m_BounceRunning ? static_cast<int>(m_BoardAlpha) : 255;
            g_AnimationManager.Render(m_TrapAnim, at.x, at.y, m_BoardAngle, &m_BoardScale, &alpha);
        }
        if (m_SpendArrow == -1 || m_Path.size() < 2)
            continue;
        CMatch3WorldObject* chip = GetChipAt(cell);
        const auto it = std::find(m_Path.begin(), m_Path.end(), chip);
        // The last chip of the path has no successor and gets no arrow.
        if (!chip || it == m_Path.end() || it + 1 == m_Path.end())
            continue;
        const int next = FindCellOfChip(*(it + 1));
        // With 8 columns, cell 10 followed by 18 lies one row further in the same column and gives
        // a quarter turn. The column test comes second, so it overrides the row's angle when both
        // differ.
        float angle = 0.0f;
        if (next / w < cell / w)
            angle = -kPi / 2.0f;
        else if (next / w > cell / w)
            angle = kPi / 2.0f;
        if (next % w < cell % w)
            angle = -kPi;
        else if (next % w > cell % w)
            angle = 0.0f;
        // Half a cell to the right, then turned with the board and the step, which puts the arrow
        // on the border between the two cells.
        engVector offset(static_cast<float>(m_CellWidth) / 2.0f * m_BoardScale, 0.0f);
        engVector::RotateBy(offset, m_BoardAngle + angle);
        const engVector at = ToScreen(GetCellCentre(cell) + offset);
        g_AnimationManager.Render(m_SpendArrow, at.x, at.y, m_BoardAngle + angle, &m_BoardScale, nullptr);
    }
    // The renderer takes its alpha through an int pointer, so the float field is copied first.
    const int divider = static_cast<int>(m_DividerAlpha);
    g_AnimationManager.Render(m_DividerAnim, m_Words.arroy_pos.x, m_Words.arroy_pos.y, m_Words.arroy_rotation, &m_BoardScale, &divider);
    if (m_RuleSet == kGun) {
        PlaceGun();
        const engVector at = ToScreen(m_GunPos);
        g_AnimationManager.Render(m_GunAnim, at.x, at.y, 0.0f, nullptr, nullptr);
    }
    if (m_Rules.backgroundEffects && m_BackFxUp != -1)
        g_ParticleManager.RenderEmitter(m_BackFxUp, nullptr, false);
}

// Draws each bound goal's fill up to its progress by cutting the sprite's region for the draw. The
// region is read from the sprite itself and has to be put back after drawing; otherwise the next
// frame would cut the already shortened one.
void CMatch3::DrawGoalPanel()
{
    for (size_t i = 0; i < m_GoalDisplays.size() && i < m_Words.find_counters_interface_pos.size(); ++i) {
        const TGoalDisplay& display = m_GoalDisplays[i];
        const auto counter = m_GoalCounters.find(display.counter);
        if (!display.bound || counter == m_GoalCounters.end())
            continue;
        const engVector at = m_Words.find_counters_interface_pos[i].position;
        const int p = GoalProgress(counter->second.first, counter->second.second);
        if (display.back)
            DrawSpriteTinted(display.back, at.x, at.y, 0.0f, 1.0f, 1.0f);
        CSprite* fill = display.fill;
        if (!fill)
            continue;
        const float x = fill->regionX, y = fill->regionY, width = fill->regionW, height = fill->regionH;
        if (m_Rules.startFromCorners) {
            // The small game's fill grows from the left.
            fill->SetRegion(x, y, width * static_cast<float>(p) / 100.0f, height);
            if (p > 0)
                DrawSpriteTinted(fill, at.x, at.y, 0.0f, 1.0f, 1.0f);
        } else {
            // The fill grows from the bottom. At p = 25 and height 80, hidden is 60: the region
            // starts 60 lower, is 20 high, and is drawn 60 further down so its lower edge stays
            // put.
            const float hidden = static_cast<float>(100 - p) * height / 100.0f;
            fill->SetRegion(x, y + hidden, width, height - hidden);
            if (p > 0)
                DrawSpriteTinted(fill, at.x, at.y + hidden, 0.0f, 1.0f, 1.0f);
        }
        fill->SetRegion(x, y, width, height);
    }
}

void CMatch3::RenderEffects()
{
    DrawGoalPanel();
    // A bonus special marks the inventory slot it keeps from play.
    CMultiElement* panel = nullptr;
    for (size_t i = 0; i < m_NoActiveCellSprites.size() && i < m_Words.bonus_special_array.size(); ++i)
        if (CSprite* sprite = m_NoActiveCellSprites[i]; sprite && (panel || (panel = FindInventoryPanel()))) {
            const engVector at = panel->GetSlotPosition(m_Words.bonus_special_array[i].no_active_cell_index, true);
            DrawSpriteTinted(sprite, at.x, at.y, 0.0f, 1.0f, 1.0f);
        }
    // Takes the opacity back out of the tint, so the booster emitters fade together with the
    // board.
    const int alpha = static_cast<int>(TintColour() >> 24);
    for (int emitter : m_BoosterEmitters)
        g_ParticleManager.RenderEmitter(emitter, &alpha, true);
}

// The dynamic border and the booster animations move with the camera; the fixed border does not.
// It is drawn last and so covers what lies under its opaque parts.
void CMatch3::RenderBoardFrame()
{
    if (m_DynamicBorderSprite) {
        const engVector at = ToScreen(m_Words.dynamic_border_local_position);
        DrawSpriteTinted(m_DynamicBorderSprite, at.x, at.y, m_BoardAngle, 1.0f, 1.0f);
    }
    for (const auto& [point, animation] : m_BoosterAnims) {
        const engVector at = ToScreen(point);
        g_AnimationManager.Render(animation, at.x, at.y, 0.0f, nullptr, nullptr);
    }
    if (m_BorderSprite)
        DrawSpriteTinted(m_BorderSprite, m_Words.border_local_position.x, m_Words.border_local_position.y, m_BoardAngle, 1.0f, 1.0f);
}
