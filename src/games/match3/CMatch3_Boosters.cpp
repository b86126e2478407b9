// Boosters, bonus specials and bonus cells of the match-3 games.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3_internal.h"
#include "games/match3/CMatch3WorldObject.h"

#include "games/GamePanels.h"

#include "hud/inventory/CMultiElement.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CSceneCamera.h"

#include "data/TInventoryItem.h"
#include "data/TInventoryList.h"

#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"

#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "shell/CSoundManager.h"

#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TWorldAnimBind.h"

#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <algorithm>
#include <set>

using namespace match3;

namespace
{


// Artefacts, chips that fall out of the board and chips with a mutex do not make an area worth
// hitting. AimBooster drops an area's chips when none of them passes this test.
bool IsAreaPlainChip(const CMatch3WorldObject* chip)
{
    return chip && chip->desc && !chip->desc->artefact && !chip->desc->fallen_down && chip->desc->mutex == 0;
}
} // namespace

bool CMatch3::IsBoosterType(const std::string& type) const
{
    return type == "bomb" || type == "color_destroy" || type == "tri" || type == "rocket" || type == "destroyer";
}

// Tests the raw type, because the effective one no longer tells these cells from plain ones after
// their last clear. It is asked for cells without a living chip, which a booster can still clear.
bool CMatch3::TakesBoosterClear(int cell) const
{
    const int raw = GetRawCellType(cell);
    return ((raw >= kBlocked && raw <= kWall) || raw == kFixed) && GetRemainingClears(cell) > 0;
}

// How many targets the destroyer spares at random, about 70 percent rounded down: 9 targets give 9
// - 2.7 = 6.3, so 6 are spared and 3 are hit. A single target gives 0.7, so it is hit.
int CMatch3::DestroyerDrops(int targets)
{
    return static_cast<int>(static_cast<float>(targets) - static_cast<float>(targets) / 100.0f * 30.0f);
}

// Gathers a square of 2 * radius + 1 cells a side around the point. The result speaks for the
// chips only; chipless cells that can take a clear are added to `cells` under the rules without
// immediate boosters.
bool CMatch3::CollectArea(const engVector& point, int radius, std::map<CMatch3WorldObject*, int>* chips, std::vector<int>* cells)
{
    int column = 0, row = 0;
    // Forced, so that an area whose middle lies just off the board still reaches the cells at its
    // edge. Those outside come back from GetCellIndex as -1 and are skipped.
    if (!FindCellAtPoint(point.x, point.y, &column, &row, true))
        return false;
    for (int c = column - radius; c <= column + radius; ++c)
        for (int r = row - radius; r <= row + radius; ++r) {
            const int cell = GetCellIndex(c, r);
            if (cell < 0)
                continue;
            CMatch3WorldObject* chip = GetChipAt(cell);
            if (IsChipAlive(chip))
                (*chips)[chip] = cell;
            else if (cells && !m_Rules.immediateBoosters && TakesBoosterClear(cell))
                cells->push_back(cell);
        }
    return !chips->empty();
}

// Works out what the booster would hit from this point, lights those chips and returns the ones no
// longer aimed at to rest. It runs again and again while the booster is held and once more from
// UseBooster, so the stored targets belong to the latest point. A null booster only forgets the
// targets and leaves their looks alone.
void CMatch3::AimBooster(const THidingObjectDesc* booster, const engVector& point)
{
    std::map<CMatch3WorldObject*, int> chips;
    std::vector<int> cells;
    if (!booster) {
        m_BoosterTargets.clear();
        m_BoosterTargetCells.clear();
        return;
    }
    // RestingStateOf is asked for the variant only; the state it gives is replaced by kOver.
    auto light = [&](CMatch3WorldObject* chip, int cell) {
        int state = 0, variant = 0;
        RestingStateOf(cell, &state, &variant);
        SetCellChipState(cell, chip, CMatch3WorldObject::kOver, variant);
    };
    int column = -1, row = -1;
    const bool onBoard = FindCellAtPoint(point.x, point.y, &column, &row, false);
    const int aimedCell = onBoard ? GetCellIndex(column, row) : -1;
    CMatch3WorldObject* aimed = IsChipAlive(GetChipAt(aimedCell)) ? GetChipAt(aimedCell) : nullptr;
    // Any booster with a radius is an area booster, whatever its type. The destroyer has no branch
    // of its own below, so it finds targets only through its radius.
    if (booster->radius_effect != 0 || booster->type == "bomb") {
        CollectArea(point, booster->radius_effect, &chips, &cells);
        bool plain = false;
        for (const auto& [chip, cell] : chips)
            if (IsAreaPlainChip(chip)) {
                plain = true;
                const int type = GetEffectiveCellType(cell);
                if (type == kPlain || type == kCounter)
                    light(chip, cell);
            }
        // Only the chips are dropped here. Cells collected without a chip stay, and they alone are
        // enough for UseBooster to count the booster as used.
        if (!plain)
            chips.clear();
    } else if (booster->type == "color_destroy" || booster->type == "tri") {
        // Both types need a living chip under the point. "color_destroy" then takes every living
        // chip on a plain or counter cell, while "tri" takes those of the aimed chip's kind, on
        // cell types that depend on the rules.
        if (aimed) {
            for (const auto& [cell, chip] : m_Chips) {
                if (!IsChipAlive(chip))
                    continue;
                const int type = GetEffectiveCellType(cell);
                const bool all = booster->type == "color_destroy" && (type == kPlain || type == kCounter);
                const bool same = booster->type == "tri" && chip->kindIndex == aimed->kindIndex &&
                                  (m_Rules.immediateBoosters ? (type == kPlain || type == kCounter) : (type >= 1 && type <= 4));
                if (all || same) {
                    chips[chip] = cell;
                    light(chip, cell);
                }
            }
            // A "tri" aimed at a wall that found nothing else still takes the aimed chip itself,
            // which is not lit.
            if (chips.empty() && booster->type == "tri" && !m_Rules.immediateBoosters && IsWallCell(aimedCell))
                chips[aimed] = aimedCell;
        }
    } else if (booster->type == "rocket") {
        if (onBoard && (!m_Rules.immediateBoosters || aimed)) {
            // Orientations 1 and 3 clear the column through the point, the others its row. On a
            // board 8 wide and 6 high that is 6 cells or 8.
            const bool column_ = m_Orientation == 1 || m_Orientation == 3;
            const int length = column_ ? m_Words.height : m_Words.width;
            for (int k = 0; k < length; ++k) {
                const int cell = column_ ? GetCellIndex(column, k) : GetCellIndex(k, row);
                CMatch3WorldObject* chip = GetChipAt(cell);
                if (IsChipAlive(chip)) {
                    // Each living chip in the line is a target, but only those on plain or counter
                    // cells show it by lighting up.
                    chips[chip] = cell;
                    const int type = GetEffectiveCellType(cell);
                    if (type == kPlain || type == kCounter)
                        light(chip, cell);
                } else if (!m_Rules.immediateBoosters && TakesBoosterClear(cell)) {
                    cells.push_back(cell);
                }
            }
        }
    }
    // Must run before the new targets are moved in, since it needs the old list. A chip found in
    // both lists keeps its lit look. Chips that died meanwhile are passed over inside
    // SetCellChipState.
    for (const auto& [chip, cell] : m_BoosterTargets)
        if (!chips.count(chip))
            SetResting(cell, chip);
    m_BoosterTargets = std::move(chips);
    m_BoosterTargetCells = std::move(cells);
}

// Aims once more at the point of release and turns the targets into hits. True means the booster
// did something and its use must be paid for, which UpdateBooster does; with no chip and no cell
// to hit, it plays the refusal sound and returns false.
bool CMatch3::UseBooster(const THidingObjectDesc* booster, const engVector& point)
{
    if (!booster)
        return false;
    AimBooster(booster, point);
    const bool targets = !m_BoosterTargets.empty();
    const std::string& type = booster->type;
    std::vector<std::pair<CMatch3WorldObject*, int>> hits;
    if (type == "bomb" || type == "rocket" || type == "tri") {
        if (targets)
            g_SoundManager.Play(type + "_explode", false);
        hits.assign(m_BoosterTargets.begin(), m_BoosterTargets.end());
    } else if (type == "destroyer") {
        if (targets)
            g_SoundManager.Play("dynamit_explode", false);
        hits.assign(m_BoosterTargets.begin(), m_BoosterTargets.end());
        // The number to spare is worked out once, from the full list; the loop then removes that
        // many at random, and what remains is hit.
        for (int drops = DestroyerDrops(static_cast<int>(hits.size())); drops > 0 && !hits.empty(); --drops)
            hits.erase(hits.begin() + RandomInt(0, static_cast<int>(hits.size()) - 1));
        // Aiming lit the whole area, but only some of it is hit, so the board's chips go back to
        // rest first.
        for (const auto& [cell, chip] : m_Chips)
            SetResting(cell, chip);
    } else if (type == "color_destroy") {
        if (targets)
            g_SoundManager.Play("color_random", false);
        // Chips trade places in random pairs until fewer than two are left: 5 targets make 2 swaps
        // and one chip stays. `hits` remains empty, so this booster clears nothing.
        std::vector<std::pair<CMatch3WorldObject*, int>> left(m_BoosterTargets.begin(), m_BoosterTargets.end());
        for (const auto& [chip, cell] : left)
            SetResting(cell, chip);
        while (left.size() >= 2) {
            const size_t i = static_cast<size_t>(RandomInt(0, static_cast<int>(left.size()) - 1));
            const auto first = left[i];
            // The first chip leaves the list before the second is drawn, so a chip cannot be
            // paired with itself.
            left.erase(left.begin() + static_cast<long>(i));
            const size_t j = static_cast<size_t>(RandomInt(0, static_cast<int>(left.size()) - 1));
            const auto second = left[j];
            left.erase(left.begin() + static_cast<long>(j));
            // Only the table changes here: each chip is entered under the other's cell. The chips'
            // own positions are not touched in this function; m_Shuffle is raised below to tell
            // the rest of the game.
            m_Chips[second.second] = first.first;
            m_Chips[first.second] = second.first;
            first.first->StartTeleportEffect();
            second.first->StartTeleportEffect();
        }
        m_Shuffle = true;
    }
    const bool used = targets || !m_BoosterTargetCells.empty();
    if (used) {
        if (m_Rules.immediateBoosters) {
            // The list was made before the first HitCell, so each chip is checked again right
            // before its own hit.
            for (const auto& [chip, cell] : hits)
                if (IsChipAlive(chip)) {
                    HitCell(cell, false);
                    if (m_Points)
                        AddPoints(m_OneCounterScore);
                }
        } else {
            // Without immediate boosters the hits are queued by chip and by cell, and
            // ApplyBoosterHits carries them out later.
            for (const auto& [chip, cell] : hits)
                m_BoosterHitChips.push_back(chip);
            m_BoosterHitCells.insert(m_BoosterHitCells.end(), m_BoosterTargetCells.begin(), m_BoosterTargetCells.end());
        }
        m_BoosterTargetCells.clear();
    } else {
        g_SoundManager.Play("give_artefact", false);
    }
    m_BoosterTargets.clear();
    // The hits wait for the booster's animation (the update applies them once none runs).
    if (used && m_Rules.boosterAnimations)
        PlayBoosterAnimation(booster, GetDesignMousePos());
    return used;
}

// Carries out the hits UseBooster queued. Chips were queued by pointer, so the cell is looked up
// now: a chip may have moved since, and one that died or left the board is skipped.
void CMatch3::ApplyBoosterHits()
{
    for (CMatch3WorldObject* chip : m_BoosterHitChips) {
        const int cell = FindCellOfChip(chip);
        if (!IsChipAlive(chip) || cell < 0)
            continue;
        HitCell(cell, false);
        if (m_Points)
            AddPoints(m_OneCounterScore);
    }
    // These cells had no living chip when they were aimed at, so the clear is counted directly
    // instead of through HitCell. The remaining clears are tested again, because the cell may have
    // been finished while the hit waited.
    for (int cell : m_BoosterHitCells) {
        const int raw = GetRawCellType(cell);
        if (raw >= kBlocked && raw <= kWall && GetRemainingClears(cell) > 0) {
            // Played before the count goes up, so the animation is chosen while the cell still has
            // the clear that is being taken.
            PlayLevelAnimation(cell);
            ++m_ClearsDone[static_cast<size_t>(cell)];
        } else if (raw == kFixed && GetRemainingClears(cell) > 0) {
            PlayLevelAnimation(cell);
            ++m_ClearsDone[static_cast<size_t>(cell)];
        }
    }
    // Emptied so that each queued hit is applied once.
    m_BoosterHitChips.clear();
    m_BoosterHitCells.clear();
}

// The mouse is made relative to the border's position and tested against the sprite's pixels, so
// the see-through parts of the border do not cover the cells behind them. Without a border sprite
// nothing is covered.
bool CMatch3::IsMouseOverBorder() const
{
    return m_BorderSprite && IsSpriteRegionPixelOpaque(m_BorderSprite, GetDesignMousePos() - m_Words.border_local_position, 0.5f);
}

// Reads m_HeldBooster, so it must be called before UpdateBooster sets that to null.
void CMatch3::TakeBoosterUse(CMultiElement* panel)
{
    if (!panel || !m_HeldBooster)
        return;
    if (TInventoryList* inventory = CMultiElement::CurrentInventory())
        inventory->RemoveItem(m_HeldBooster->type, true);
    panel->RefreshState();
}

// Follows a booster from the inventory to the board. While the panel drags it, the booster is
// remembered and aimed, and the result is true. Once the panel has let go and the button is up,
// the remembered booster is used at the mouse position. False means no booster is being dragged
// any more, or there is no panel.
bool CMatch3::UpdateBooster()
{
    CMultiElement* panel = FindInventoryPanel();
    if (!panel)
        return false;
    const engVector mouse = GetDesignMousePos();
    // The board's cells are found in world coordinates, so the camera offset is applied here once
    // for both aiming and use.
    const engVector point(mouse.x + g_SceneCamera.offsetX, mouse.y - g_SceneCamera.offsetY);
    if (panel->dragState == 1) {
        if (!m_HeldBooster) {
            // The inventory keeps its items by type.
            const std::string held = panel->GetActiveElementName();
            m_HeldBooster = g_WorldObjectRegistry.FindDescByType(held);
            if (!m_HeldBooster)
                m_HeldBooster = g_WorldObjectRegistry.FindDescByName(held);
            if (!m_HeldBooster)
                return true;
        }
        // While a booster animation runs the targets stay as they are.
        if (!IsMouseOverBorder() && (m_Rules.immediateBoosters || m_BoosterAnims.empty()))
            AimBooster(m_HeldBooster, point);
        // A board in a window over a scene: the scene's inventory keeps a held item through a
        // click elsewhere (its items wait for the object they are used on), so a click on the
        // board's cells lets the booster go here, as the board's own inventory does.
        int column = 0;
        int row = 0;
        // The button was down on the last pass and is up now, so this is the moment of release,
        // and it counts only over the cells and not over the border.
        const bool letGoHere = this != g_MainGame && !m_Button && m_PrevButton && !IsMouseOverBorder() &&
                               FindCellAtPoint(point.x, point.y, &column, &row, false);
        if (!letGoHere)
            return true;
        // There is no return after this: the booster is used further down in the same pass,
        // because m_HeldBooster is still set and the button is up.
        panel->ReturnHeldElement(true);
    }
    // The drag is over but the button is still down; m_HeldBooster stays set so that a later pass
    // can use it.
    if (m_Button)
        return false;
    if (m_HeldBooster) {
        const THidingObjectDesc* booster = m_HeldBooster;
        if (UseBooster(booster, point)) {
            if (m_Rules.immediateBoosters)
                if (TInventoryList* inventory = CMultiElement::CurrentInventory())
                    if (inventory->FindItem(booster->type)) {
                        inventory->RemoveItem(booster->type, false);
                        // Asked again after the removal: the element leaves the panel only when
                        // the inventory holds no more of that type.
                        if (!inventory->FindItem(booster->type))
                            panel->RemoveElement(panel->GetActiveElementName());
                    }
            // The scroll position is kept across the refresh and held inside the new list: with
            // first = 5 and 4 elements left it becomes 3. An empty list makes last -1, and the
            // outer max turns that into 0.
            const int first = panel->GetFirstVisible();
            panel->RefreshState();
            const int last = static_cast<int>(panel->GetElements().size()) - 1;
            panel->ScrollTo(std::max(0, std::min(first, last)));
            TakeBoosterUse(panel);
        }
        // Forgotten whether or not it hit something, so a miss is not tried again on the next
        // pass.
        m_HeldBooster = nullptr;
    }
    return false;
}

// The first entry whose bonus type matches decides. A slot sprite outranks `no_active_collect`: an
// entry with both gives 10000, not 0. On false, `count` is not written.
bool CMatch3::GetItemUseCount(CWorldObject* object, int* count)
{
    if (!object || !object->desc || !count)
        return false;
    for (const TBonusesSpecArray& special : m_Words.bonus_special_array)
        if (special.type_bonus == object->desc->type) {
            if (m_Rules.plainUseCount)
                *count = special.max;
            else if (!special.no_active_cell_spt.empty())
                *count = 10000;
            else
                *count = special.no_active_collect ? 0 : special.max;
            return true;
        }
    return false;
}

// The first entry for the chip's type decides alone: if it gives no uses, the chip gets no emitter
// even when a later entry would. The emitter is only created here, not started.
void CMatch3::AttachSpecialEffect(CMatch3WorldObject* chip)
{
    if (!chip || !chip->desc)
        return;
    for (const TBonusesSpecArray& special : m_Words.bonus_special_array)
        if (special.type_init == chip->desc->type) {
            if (special.no_active_collect && !m_Rules.immediateBoosters)
                return;
            chip->cellEmitter = g_ParticleManager.CreateEmitter(special.special_bonus_cell_fx.c_str());
            // Every failure is stored as -1, the one value that means "none" for an emitter
            // handle; 0 is a valid emitter.
            if (chip->cellEmitter < 0)
                chip->cellEmitter = -1;
            chip->cellEmitterOffset = special.special_bonus_cell_fx_delta;
            return;
        }
}

// Each matching entry rolls for itself, so percent = 25 arms the chip on a roll of up to 25 out of
// 100. When several succeed, the last one sets the delay. SetActionDelay also sets `effectArmed`,
// without which TakeBoosterPiece gives nothing.
void CMatch3::RollSpecialEffect(CMatch3WorldObject* chip)
{
    if (!chip || !chip->desc)
        return;
    for (const TBonusesSpecArray& special : m_Words.bonus_special_array)
        if (special.type_init == chip->desc->type && RandomFloat(0.0f, 100.0f) <= special.percent)
            chip->SetActionDelay(RandomFloat(special.min_limit_start, special.max_limit_start));
}

// Gives one piece of each booster that this chip type feeds. The item appears at `at` with the
// chip's icon, not the booster's. True when at least one piece was given.
bool CMatch3::CollectBoosterPiece(const std::string& chipType, const engVector& at)
{
    const THidingObjectDesc* chipDesc = g_WorldObjectRegistry.FindDescByType(chipType);
    if (!chipDesc)
        return false;
    CSprite* icon = g_WorldObjectRegistry.FindSprite(chipDesc->sprite_icon);
    std::set<std::string> boosters;
    bool given = false;
    for (size_t i = 0; i < m_Words.bonus_special_array.size(); ++i) {
        const TBonusesSpecArray& special = m_Words.bonus_special_array[i];
        if (special.type_init != chipType)
            continue;
        // The small game passes over a booster with a slot sprite, the full one over one that
        // gives no uses.
        const bool passed = m_Rules.plainBoosterPieces ? i < m_NoActiveCellSprites.size() && m_NoActiveCellSprites[i]
                                                       : special.no_active_collect;
        // The order of the two tests matters: an entry that is passed over is not noted in the
        // set, so a later entry for the same booster can still give its piece.
        if (passed || !boosters.insert(special.type_bonus).second)
            continue;
        const THidingObjectDesc* booster = g_WorldObjectRegistry.FindDescByType(special.type_bonus);
        if (!booster)
            continue;
        TInventoryList* inventory = CMultiElement::CurrentInventory();
        TInventoryItem* entry = inventory ? inventory->FindItem(special.type_bonus) : nullptr;
        if (m_Rules.plainBoosterPieces) {
            // What the player holds is count plus value1. With max = 3 and 3 already held, nothing
            // more is given and the loop ends.
            if (entry && entry->count + entry->value1 >= special.max)
                break;
        } else if (entry && special.max > 0 && entry->count + entry->value1 + 1 >= special.max) {
            // "max" pieces make one use; the piece given below starts the next use's count at 0.
            const int pieces = entry->count + entry->value1 + 1;
            // With max = 3, count = 2 and value1 = 0, the new piece makes 3, so extraCount grows
            // by 1. The total is then set to -1, and the piece added below brings it to 0. The
            // check that max is above 0 also protects the division.
            entry->count = 0;
            entry->value1 = -1;
            entry->extraCount += pieces / special.max;
        }
        AddToInventory(booster->name, this, &at, 0, false, icon, nullptr, false, true, 0);
        given = true;
    }
    return given;
}

void CMatch3::TakeBoosterPiece(CMatch3WorldObject* chip)
{
    // A chip gives its boosters once, however many matches take it.
    if (!chip || !chip->effectArmed || !chip->desc)
        return;
    // Cleared before the piece is given, so a second match on the same chip finds it unarmed.
    chip->effectArmed = false;
    CollectBoosterPiece(chip->desc->type, chip->position);
}

// Gives a cell's bonus once, and only in games with points. The bonus is held back while the cell
// still needs clears. A state of 1 or 2 means it was already taken, and as these states survive a
// restore, a resumed game does not give it again.
void CMatch3::ReleaseBonus(int cell)
{
    if (!m_Points || cell < 0 || cell >= CellCount())
        return;
    const size_t i = static_cast<size_t>(cell);
    const int raw = GetRawCellType(cell);
    if ((raw > 0 && raw != kHole && GetRemainingClears(cell) > 0) || m_BonusIndex[i] == 0 || m_BonusState[i] == 1 ||
        m_BonusState[i] == 2 || m_BonusGuard[i])
        return;
    // CollectBonus refuses a cell whose guard is not set, so this must come first. It resets the
    // guard and puts the state at 1; the state becomes 2 when it returns.
    m_BonusGuard[i] = 1;
    CollectBonus(cell);
    m_BonusState[i] = 2;
}

// The first description with the cell's bonus index decides: type 0 adds points read from param1,
// type 1 puts the named object into the inventory from the cell's position. The result is true
// even when no description matches, since the guard was used up.
bool CMatch3::CollectBonus(int cell)
{
    if (cell < 0 || cell >= static_cast<int>(m_BonusGuard.size()) || !m_BonusGuard[static_cast<size_t>(cell)])
        return false;
    m_BonusGuard[static_cast<size_t>(cell)] = 0;
    m_BonusState[static_cast<size_t>(cell)] = 1;
    for (const TBonusDesc& bonus : m_Words.bonuses_desc_array)
        if (bonus.index == m_BonusIndex[static_cast<size_t>(cell)]) {
            if (bonus.type == 0) {
                AddPoints(engLeadingInt(bonus.param1));
            } else if (bonus.type == 1 && !bonus.object_name.empty()) {
                engVector from;
                GetCellPosition(cell, &from);
                AddToInventory(bonus.object_name, this, &from, 0, false, nullptr, nullptr, false, true, 0);
            }
            break;
        }
    return true;
}

// Takes a screen point and stores the world one, so the animation stays at its place on the board
// when the camera moves.
void CMatch3::PlayBoosterAnimation(const THidingObjectDesc* booster, const engVector& screenPoint)
{
    if (!booster)
        return;
    const engVector at(screenPoint.x + g_SceneCamera.offsetX, screenPoint.y - g_SceneCamera.offsetY);
    for (const TWorldAnimBind& bind : booster->animation_descs) {
        // Each "accepted" entry plays, but only with its first state; an animation that cannot be
        // created is left out.
        if (bind.name != "accepted" || bind.states.empty())
            continue;
        int animation = g_AnimationManager.Create(bind.states.front().c_str());
        if (animation == -1)
            continue;
        g_AnimationManager.Play(animation, false, false, false);
        g_AnimationManager.SetLooping(animation, false);
        m_BoosterAnims.emplace_back(at, animation);
    }
    if (!booster->states.empty() && !booster->states.front().particle.empty()) {
        const int emitter = g_ParticleManager.CreateEmitter(booster->states.front().particle.c_str());
        if (emitter != -1) {
            // Placed before it starts, so that its first particles do not appear somewhere else.
            g_ParticleManager.SetEmitterPosition(emitter, at, true);
            g_ParticleManager.StartEmitter(emitter);
            m_BoosterEmitters.push_back(emitter);
        }
    }
}

void CMatch3::UpdateBoosterAnimations(float dt)
{
    AdvanceAnimations(m_BoosterAnims, dt);
}

void CMatch3::UpdateBoosterEmitters(float dt)
{
    // All emitters are advanced first; the removal below then sees their state after this step.
    for (int emitter : m_BoosterEmitters)
        g_ParticleManager.UpdateEmitter(dt, emitter);
    for (auto it = m_BoosterEmitters.begin(); it != m_BoosterEmitters.end(); ++it)
        if (!g_ParticleManager.IsEmitterActive(*it)) {
            // Destroyed through its place in the list, so this must come before the erase. The
            // erase makes the iterator invalid, hence the break: at most one finished emitter goes
            // per call, and the next ones follow on later calls.
            g_ParticleManager.DestroyEmitter(&*it);
            m_BoosterEmitters.erase(it);
            break;
        }
}

void CMatch3::ReleaseBoosterAnimations()
{
    // The board owns these handles, so each must be destroyed before its list is emptied. The
    // loops take references because the managers are given the address of the stored handle.
    for (auto& [at, animation] : m_BoosterAnims)
        g_AnimationManager.Destroy(&animation, false);
    m_BoosterAnims.clear();
    for (int& emitter : m_BoosterEmitters)
        g_ParticleManager.DestroyEmitter(&emitter);
    m_BoosterEmitters.clear();
}
