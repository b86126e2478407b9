// The per-frame life of the match-3 games: the update's steps in order, the phases that carry a
// board in and out, the drop cycle (plan, fall, apply, refill), timers and the highlight key.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3_internal.h"
#include "games/match3/CMatch3WorldObject.h"

#include "games/hidden/hints/HintButton.h"

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/TObjectField.h"

#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"

#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"

#include "data/THidingObjectDesc.h"

#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

using namespace match3;

namespace
{


// The outer index is the board orientation and each pair is a column and row step. In orientation
// 0 a chip at column 3, row 4 has (3, 5) below it, (3, 6) two below, (2, 4) and (4, 4) beside it,
// and (2, 5) and (4, 5) as its diagonals. PlanDrop relies on this order of the six entries.
constexpr int kDirections[4][6][2] = {
    // below, two below, side A, side B, below-A, below-B
    {{0, 1}, {0, 2}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    {{-1, 0}, {-2, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}},
    {{0, -1}, {0, -2}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}},
    {{1, 0}, {2, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 1}},
};
} // namespace

// Under sharedMoveState the drop cycle lives in m_MoveState itself, so a write here replaces
// whatever move state was there. Otherwise a drop and a move keep separate states.
void CMatch3::SetDropState(int state)
{
    if (m_Rules.sharedMoveState)
        m_MoveState = state;
    else
        m_DropState = state;
}

// Must reach every member that holds a raw chip pointer; a new member of that kind has to be added
// here too. Null is accepted and does nothing.
void CMatch3::ForgetChip(CMatch3WorldObject* chip)
{
    if (!chip)
        return;
    for (CMatch3WorldObject** kept : {&m_Selected, &m_Hovered, &m_SwapA, &m_SwapB, &m_GroupOwner, &m_Projectile})
        if (*kept == chip)
            *kept = nullptr;
    // Map entries are set to null and keep their cell key, so loops over these maps have to expect
    // null chips. The lists below lose the element instead.
    for (auto* map : {&m_Chips, &m_Removal, &m_SpecialObjects})
        for (auto& [cell, held] : *map)
            if (held == chip)
                held = nullptr;
    for (auto* list : {&m_Group, &m_Path, &m_Fallen, &m_BoosterHitChips, &m_DraggedChips, &m_Highlighted})
        list->erase(std::remove(list->begin(), list->end(), chip), list->end());
    m_BoosterTargets.erase(chip);
    // Chips may also point at each other through captured. Entries nulled above are skipped by the
    // first test.
    for (auto& [cell, held] : m_Chips)
        if (held && held->captured == chip)
            held->captured = nullptr;
}

// Clears the pointer but leaves the cell in the map, so the map can be walked without losing its
// place and the cell simply reads as empty.
void CMatch3::DropDeadChips()
{
    for (auto& [cell, chip] : m_Chips)
        if (chip && !IsChipAlive(chip))
            chip = nullptr;
}

// The order matters: button state first, then the phases, then the special modes that return
// early, and last matching, moves, drops and input. Every path returns 0, so a step placed late
// does not run in a frame that a bounce, level end, shuffle or hint splash has claimed.
int CMatch3::Update(float dt)
{
    // Returning before the timers are touched makes a modal dialog a true pause for rule sets that
    // ask for it.
    if (m_Rules.pausesUnderModal && !g_ModalDialogs.empty())
        return 0;
    // BoardFall, MoveFallingChips and HighlightKey take no time argument and read this copy, so it
    // has to be set before any of them runs.
    m_Dt = dt;
    CBaseGame::Update(dt);
    if (m_Rules.backgroundEffects) {
        m_BackFxTimer += dt;
        m_BackFxUpTimer += dt;
        // An emitter id of -1 means there is none. The timers are not reset here, so once the set
        // time has passed an emitter that has gone inactive is started again.
        if (m_BackFx != -1 && m_BackFxTimer > m_Words.back_fx_time_on && !g_ParticleManager.IsEmitterActive(m_BackFx))
            g_ParticleManager.StartEmitter(m_BackFx);
        if (m_BackFxUp != -1 && m_BackFxUpTimer > m_Words.back_fx_up_time_on && !g_ParticleManager.IsEmitterActive(m_BackFxUp))
            g_ParticleManager.StartEmitter(m_BackFxUp);
        g_ParticleManager.UpdateEmitter(dt, m_BackFx);
        g_ParticleManager.UpdateEmitter(dt, m_BackFxUp);
    }
    // DropFreedOverlays finds an object's cell from its position, which says little while a phase
    // is flying chips across the board.
    if (m_Phase == kIdlePhase && !m_LevelEnding)
        DropFreedOverlays();
    if (!m_Rules.sharedMoveState)
        SetHintButtonEnabledVisible(false, false);
    if (m_Rules.boosterAnimations)
        UpdateBoosterAnimations(dt);
    {
        // Under an open dialog the board takes no presses.
        EngineRef engine;
        m_Button = engine && engine->Input_IsKeyHeld(VK_LBUTTON) && g_ModalDialogs.empty();
        // With the moves used up a new press starts nothing; one held since before goes on.
        if (OutOfMoves() && !m_PrevButton)
            m_Button = false;
    }
    // Hits wait until the last booster animation has gone, unless the rules apply boosters at
    // once.
    if (!m_Rules.immediateBoosters && m_BoosterAnims.empty())
        ApplyBoosterHits();
    UpdateControls();
    // On its last frame RunStartBounce returns false, and the rest of the update goes on in that
    // same frame.
    if (m_BounceRunning && RunStartBounce(dt))
        return 0;
    if (m_LevelEnding) {
        m_LevelEndTimer -= dt;
        // A lost level ends unsolved and without its reward.
        if (m_LevelEndTimer < 0.0f && !m_Lost) {
            GiveLevelReward();
            m_Solved = true;
        }
    } else {
        // Rearmed on each frame that is not ending, so the countdown always starts from the full
        // 1.5.
        m_LevelEndTimer = 1.5f;
    }
    RunPhase(dt);
    // The restart delay only runs while no move is under way and the clicks are used up; a new
    // move holds it where it stands.
    if (MoveState() == 0 && m_ClickLimit <= 0) {
        m_RestartDelay -= dt;
        if (m_RestartPending && m_RestartDelay <= 0.0f) {
            m_RestartDelay = 15.0f;
            // Cleared before the offer, so one request leads to one offer, and a later request has
            // to wait the full 15 again.
            m_RestartPending = false;
            OfferRestart();
        }
    }
    // Once the level is ending the board only flies out; nothing below may match, drop or take
    // input any more.
    if (m_LevelEnding) {
        RunExit(dt);
        return 0;
    }
    AdvanceAnimations(m_CellAnimations, dt);
    // A shuffle gives chips new cells, and BoardFall glides them there. Matching, drops and input
    // stay held back until it reports no movement, and also for the frame in which it does.
    if (m_Shuffle) {
        if (!BoardFall()) {
            for (auto& [cell, chip] : m_Chips)
                if (IsChipAlive(chip))
                    chip->StopTeleportEffect();
            m_Shuffle = false;
        }
        return 0;
    }
    if (!m_Rules.sharedMoveState)
        HighlightKey();
    const bool boosterHeld = UpdateBooster();
    if ((boosterHeld && MoveState() == 0) || m_Slide) {
        // FindMatches is asked first, so BoardFall moves nothing here when a match exists. Only a
        // board with no match and no chip in motion takes the short path.
        if (!FindMatches() && !BoardFall()) {
            m_Slide = false;
            // A drop that is already running keeps its state; starting again at 3 would plan anew
            // while chips are between cells.
            if (DropState() == 0)
                SetDropState(3);
            StepDrop();
            // This return skips the end of the update, so the button has to be remembered here as
            // well.
            m_PrevButton = m_Button;
            return 0;
        }
    }
    // The targets belong to the booster in hand, so they end with it.
    if (!boosterHeld) {
        m_BoosterTargets.clear();
        m_HeldBooster = nullptr;
    }
    DropDeadChips();
    // Behind the hint splash chips still glide to their cells, but nothing else on the board moves
    // on.
    if (CBaseGui* hint = GuiGameLink().FindGameGui("hint_splash"); hint && hint->IsVisible()) {
        BoardFall();
        return 0;
    }
    if (m_RuleSet != kGun) {
        SolvePairs();
    } else {
        // Cleared before RiseStep so that the spawn test below judges this frame and not an
        // earlier one.
        m_ChipRose = false;
        RiseStep();
        m_SpawnTimer -= dt;
        // The timer keeps running below zero while a flying or rising chip blocks the spawn, so
        // the delayed row comes on the first free frame. Setting m_GunRows to 1 allows one drop
        // step, as StepDrop counts it down.
        if (m_SpawnTimer <= 0.0f && !m_Flying && !m_ChipRose) {
            m_GunRows = 1;
            m_SpawnTimer = m_Words.time_spawn_period;
        }
    }
    // Chips that PlanDrop has taken off the board end here. They are no longer in m_Chips, so this
    // list is what moves them straight down and releases them at y 1000. Dead ones are only struck
    // from the list.
    for (auto it = m_Fallen.begin(); it != m_Fallen.end();) {
        CMatch3WorldObject* chip = *it;
        if (!IsChipAlive(chip)) {
            it = m_Fallen.erase(it);
            continue;
        }
        engVector at = chip->position;
        if (!MovePointToward(at, engVector(at.x, 1000.0f), 1.0f, dt)) {
            g_WorldObjectRegistry.ReleaseObject(chip, true);
            it = m_Fallen.erase(it);
        } else {
            chip->SetPos(at.x, at.y);
            ++it;
        }
    }
    if (m_RemainingRotation == 0.0f) {
        if (!m_BounceRunning)
            m_BoardScale = 1.0f;
    } else {
        // m_RemainingRotation is not reduced during the turn, so it serves as the whole angle.
        // With all of it left the scale is 1.0, halfway it is 0.5, and with a quarter left u is
        // 25, becomes 75 and gives 0.75: the board shrinks to half and grows back.
        float u = std::fabs(m_TargetAngle - m_BoardAngle) / m_RemainingRotation * 100.0f;
        if (u < 50.0f)
            u = 100.0f - u;
        m_BoardScale = u / 100.0f;
    }
    m_PromptEffect.Update(dt);
    if (m_BoardAngle != m_TargetAngle) {
        // The angle is moved in thousandths through the x of a point, which lets the point mover
        // serve for a single value.
        engVector angle(m_BoardAngle * 1000.0f, 0.0f);
        MovePointToward(angle, engVector(m_TargetAngle * 1000.0f, 0.0f), 10.0f, dt);
        m_BoardAngle = angle.x / 1000.0f;
        // The snap makes the two angles exactly equal, which the comparisons here and further down
        // depend on. Clearing the rotation also ends the shrinking above.
        if (std::fabs(m_BoardAngle - m_TargetAngle) < 0.0005f) {
            m_BoardAngle = m_TargetAngle;
            m_RemainingRotation = 0.0f;
        }
    }
    if (m_RuleSet == kGun)
        RunGun(dt);
    RunHintTimer(dt);
    g_AnimationManager.Update(m_TrapAnim, dt);
    g_AnimationManager.Update(m_DividerAnim, dt);
    g_AnimationManager.Update(m_HintAnim, dt);
    g_AnimationManager.Update(m_SpendArrow, dt);
    RunDivider(dt);
    // In kStretch a match is only taken after the button is released, so a group still being
    // dragged is left alone. Both rule sets wait for a running move to end.
    if ((m_RuleSet == kClassic || (m_RuleSet == kStretch && !m_Button)) && MoveState() == 0) {
        if (FindMatches())
            AcceptMatches();
        else if (m_Rules.acceptedPairs)
            m_AcceptedPairs.clear();
    }
    for (auto& [cell, chip] : m_Chips)
        if (IsChipAlive(chip))
            chip->scale = m_BoardScale;
    HighlightKey();
    // Moves and drops work on cells and directions, which are only settled when the board stands
    // at its target angle.
    if (m_BoardAngle == m_TargetAngle) {
        RunMoveStateMachine();
        StepDrop();
        if (m_Rules.boosterAnimations)
            UpdateBoosterEmitters(dt);
        if (m_Points)
            ReleaseDuplicateChips();
        HandleInput(true);
    } else {
        HandleInput(false);
        // A turn cancels the running move. Under sharedMoveState this also cancels the drop cycle,
        // which is kept in the same variable.
        m_MoveState = 0;
    }
    // The next update compares against this to tell a new press from one that is still held.
    m_PrevButton = m_Button;
    if (m_Rules.sharedMoveState)
        SetHintButtonState(m_Solved ? 0 : 4);
    return 0;
}

// Clears away what lies above a cell once that cell is no longer locked. Only objects above layer
// 1 whose position falls on a cell are considered.
void CMatch3::DropFreedOverlays()
{
    if (!m_Field)
        return;
    // A copy is walked because deleting objects may change the field's own list; the registry test
    // then skips any that have gone meanwhile.
    const std::vector<CWorldObject*> objects = m_Field->m_Objects;
    for (CWorldObject* object : objects) {
        if (!object || object->layer <= 1 || !g_WorldObjectRegistry.IsRegistered(object))
            continue;
        int column = 0, row = 0;
        if (!FindCellAtPoint(object->position.x, object->position.y, &column, &row, false))
            continue;
        const int cell = GetCellIndex(column, row);
        if (cell < 0 || IsLocked(cell))
            continue;
        // Chips in these three states stay. Objects that are not chips fail the cast and go on to
        // deletion.
        if (const auto* chip = dynamic_cast<const CMatch3WorldObject*>(object)) {
            const int state = chip->GetState();
            if (state == CMatch3WorldObject::kBaseBlockNoImage || state == CMatch3WorldObject::kBlockedFree ||
                state == CMatch3WorldObject::kAccepted)
                continue;
        }
        g_WorldObjectRegistry.DeleteObjectLater(object);
        // Entries are erased here, not nulled, so FollowSpecialObjects never meets the deleted
        // object.
        for (auto it = m_SpecialObjects.begin(); it != m_SpecialObjects.end();)
            it = it->second == object ? m_SpecialObjects.erase(it) : std::next(it);
    }
}

// A pending plan counts as motion even before a chip has left its cell. The comparison is exact,
// so a chip a fraction short of its centre is still on its way.
bool CMatch3::ChipsInPlace() const
{
    if (!m_PlannedMoves.empty())
        return false;
    for (const auto& [cell, chip] : m_Chips) {
        if (!IsChipAlive(chip))
            continue;
        const engVector centre = GetCellCentre(cell);
        if (chip->position.x != centre.x || chip->position.y != centre.y)
            return false;
    }
    return true;
}

void CMatch3::ReleaseDuplicateChips()
{
    // With chips in motion, two could share a spot for a moment without being duplicates, so the
    // search waits for a board at rest.
    if (!m_Field || m_StretchState != 0 || !ChipsInPlace())
        return;
    std::set<const CWorldObject*> board;
    for (const auto& [cell, chip] : m_Chips)
        if (IsChipAlive(chip))
            board.insert(chip);
    const std::vector<CWorldObject*> objects = m_Field->m_Objects;
    for (CWorldObject* object : objects) {
        // Skips the board's own chips and those falling out of it, which are released by the
        // update.
        if (!object || board.count(object) || !g_WorldObjectRegistry.IsRegistered(object) ||
            std::find(m_Fallen.begin(), m_Fallen.end(), object) != m_Fallen.end())
            continue;
        const auto* other = dynamic_cast<const CMatch3WorldObject*>(object);
        // Special objects ride exactly on their chip, so sharing its position is normal for them.
        if (other && (other->specialObject || other->drawAnyway))
            continue;
        for (const auto& [cell, chip] : m_Chips)
            if (IsChipAlive(chip) && !chip->drawAnyway && chip->position.x == object->position.x &&
                chip->position.y == object->position.y) {
                g_WorldObjectRegistry.ReleaseObject(object, true);
                // The object has been released and must not be compared with further chips.
                break;
            }
    }
}

// Returns true as long as the bounce holds up the rest of the update. The fade-in runs from the
// first call, so the board gains alpha even during the delay while its scale is 0.
bool CMatch3::RunStartBounce(float dt)
{
    m_BoardAlpha = std::min(255.0f, m_BoardAlpha + 400.0f * dt);
    if (m_BounceDelay > 0.0f) {
        m_BounceDelay -= dt;
        m_BoardScale = 0.0f;
        return true;
    }
    // Scales in thousandths with the speed for each leg: up to 0.8, over to 1.1, back to 0.95 and
    // to rest at 1.0. At a dt of 0.02 the first leg moves 28 per frame, so 28 frames reach 784 and
    // the 29th lands on 800.
    static const float kTargets[4] = {800.0f, 1100.0f, 950.0f, 1000.0f};
    static const float kSpeeds[4] = {1400.0f, 1200.0f, 1100.0f, 1100.0f};
    float thousandths = m_BoardScale * 1000.0f;
    const float target = kTargets[m_BounceStep];
    const float step = kSpeeds[m_BounceStep] * dt;
    // Landing exactly when the rest is within one step keeps the scale from swinging around the
    // target.
    if (std::fabs(target - thousandths) <= step) {
        thousandths = target;
        ++m_BounceStep;
    } else {
        thousandths += target > thousandths ? step : -step;
    }
    m_BoardScale = thousandths / 1000.0f;
    for (auto& [cell, chip] : m_Chips)
        if (IsChipAlive(chip))
            chip->scale = m_BoardScale;
    // Step 4 is past the end of both tables, so the bounce has to be stopped in the call that
    // reaches it.
    if (m_BounceStep >= 4) {
        m_BounceRunning = false;
        m_BoardScale = 1.0f;
        return false;
    }
    return true;
}

// Gives the point a chip leaves for and, through threshold, the distance at which callers count it
// as far enough along. An exit demands 200, a board change is content with 500.
engVector CMatch3::FlyTarget(const CMatch3WorldObject* chip, float* threshold, bool exit) const
{
    if (m_Rules.flyToCorners) {
        const float midX = m_BoardCorner.x + static_cast<float>(m_Words.width * m_Words.width_segment) / 2.0f;
        const float midY = m_BoardCorner.y + static_cast<float>(m_Words.height * m_Words.height_segment) / 2.0f;
        *threshold = exit ? 200.0f : 500.0f;
        // The nearest corner is picked from the chip's present position: left of and below the
        // middle gives (-30, 800). Callers ask again each frame, and the choice holds because the
        // flight leads away from the middle. A chip exactly on the middle goes left or up.
        return engVector(chip->position.x <= midX ? -30.0f : 1030.0f, chip->position.y <= midY ? -30.0f : 800.0f);
    }
    *threshold = exit ? 200.0f : 500.0f;
    return engVector(512.0f + g_SceneCamera.offsetX, 1000.0f - g_SceneCamera.offsetY);
}

// A board change runs from kFly through kFade and kFall to kIdlePhase, while kGather goes to idle
// directly. Each call does one step of the current phase, so a change takes effect in the next
// update.
void CMatch3::RunPhase(float dt)
{
    switch (m_Phase) {
    case kIdlePhase:
        m_SpeedFactor = 1.0f;
        m_IdleTimer -= dt;
        if (m_IdleTimer <= 0.0f && !m_LevelEnding)
            RunIdleAction();
        break;
    case kFly: {
        // Starts out true, so with no live chip to remove the flight is over at once.
        bool near = true;
        for (auto& [key, chip] : m_Removal) {
            if (!IsChipAlive(chip))
                continue;
            float threshold = 0.0f;
            const engVector target = FlyTarget(chip, &threshold, false);
            engVector at = chip->position;
            MovePointToward(at, target, 2.0f * m_SpeedFactor, dt);
            chip->SetPos(at.x, at.y);
            // With a speed factor of 0 no chip could ever get near, so that case counts as
            // arrived.
            if ((target - at).Length() > threshold && m_SpeedFactor != 0.0f)
                near = false;
        }
        if (near) {
            UnbindGoalDisplays();
            BindGoalDisplays();
            // The new chips take over the places of the old ones, so the cross-fade seems to turn
            // one set into the other. The two maps are paired by order, not by cell; when the old
            // chips run out, the remaining new ones keep their positions.
            auto removed = m_Removal.begin();
            for (auto& [cell, chip] : m_Chips) {
                if (removed == m_Removal.end())
                    break;
                if (chip && IsChipAlive(removed->second))
                    chip->SetPos(removed->second->position.x, removed->second->position.y);
                ++removed;
            }
            m_Phase = kFade;
        }
        break;
    }
    case kFade: {
        bool done = true;
        // Old chips keep flying while they fade out and the new ones fade in.
        // MoveValueTowardWithStep returning true is read as not there yet.
        for (auto& [key, chip] : m_Removal) {
            if (!IsChipAlive(chip))
                continue;
            float threshold = 0.0f;
            engVector at = chip->position;
            MovePointToward(at, FlyTarget(chip, &threshold, false), 2.0f * m_SpeedFactor, dt);
            chip->SetPos(at.x, at.y);
            if (MoveValueTowardWithStep(chip->alpha, 0.0f, 500.0f, dt))
                done = false;
        }
        for (auto& [cell, chip] : m_Chips)
            if (IsChipAlive(chip) && MoveValueTowardWithStep(chip->alpha, 255.0f, 500.0f, dt))
                done = false;
        if (done) {
            // The old chips are released only after both fades have finished, and the map is
            // emptied straight after so that it keeps no stale pointers.
            for (auto& [key, chip] : m_Removal)
                if (IsChipAlive(chip))
                    g_WorldObjectRegistry.ReleaseObject(chip, true);
            m_Removal.clear();
            // BoardFall doubles this factor, so outside a shuffle or an instant fall the new board
            // drops at speed 4, until idle puts the factor back to 1 and the speed to 2.
            m_SpeedFactor = 2.0f;
            m_Phase = kFall;
        }
        break;
    }
    case kFall:
        if (!BoardFall()) {
            m_BoardSettled = true;
            m_Phase = kIdlePhase;
        }
        break;
    case kGather: {
        bool all = true;
        size_t i = 0;
        for (auto& [cell, chip] : m_Chips) {
            // The index also moves on for empty cells, since targets are matched to map entries by
            // order. Chips beyond the end of the target list stay where they are.
            if (!chip || i >= m_GatherTargets.size()) {
                ++i;
                continue;
            }
            const engVector target = m_GatherTargets[i++];
            if (!IsChipAlive(chip))
                continue;
            engVector at = chip->position;
            MovePointToward(at, target, 2.0f, dt);
            // Within 10 units the chip is put on the target, so the phase can end.
            if ((target - at).Length() < 10.0f)
                at = target;
            else
                all = false;
            chip->SetPos(at.x, at.y);
            int column = 0, row = 0;
            // Chips show only while over a cell, so they pop up at the board's edge instead of
            // crossing the surroundings.
            chip->alpha = FindCellAtPoint(at.x, at.y, &column, &row, false) ? 255.0f : 0.0f;
        }
        if (all) {
            m_GatherTargets.clear();
            m_BoardSettled = true;
            m_Phase = kIdlePhase;
        }
        break;
    }
    default:
        m_Phase = kIdlePhase;
        break;
    }
}

void CMatch3::RunExit(float dt)
{
    // The first call arms the delay of 1.2 and sets the flag; later calls count it down.
    if (m_ExitFlag)
        m_ExitDelay -= dt;
    else
        m_ExitDelay = 1.2f;
    m_ExitFlag = true;
    if (m_ExitDelay <= 0.0f) {
        bool far = false;
        for (auto& [cell, chip] : m_Chips) {
            if (!IsChipAlive(chip))
                continue;
            float threshold = 0.0f;
            const engVector target = FlyTarget(chip, &threshold, true);
            engVector at = chip->position;
            MovePointToward(at, target, 2.0f * m_SpeedFactor, dt);
            chip->SetPos(at.x, at.y);
            MoveValueTowardWithStep(chip->alpha, 0.0f, 400.0f, dt);
            if ((target - at).Length() > threshold)
                far = true;
        }
        if (far) {
            // Rearmed while any chip is still far out, so the board waits a full 0.5 after the
            // last one before it shrinks and fades.
            m_ExitTimer = 0.5f;
        } else {
            m_ExitTimer -= dt;
            if (m_ExitTimer < 0.0f) {
                float thousandths = m_BoardScale * 1000.0f;
                MoveValueTowardWithStep(thousandths, 0.0f, 2600.0f, dt);
                m_BoardScale = thousandths / 1000.0f;
                MoveValueTowardWithStep(m_BoardAlpha, 0.0f, 800.0f, dt);
            }
        }
    }
    // The update returns right after the exit step, so riders have to be carried along here.
    FollowSpecialObjects();
}

// Special objects share their chip's cell key and copy its look and place. One without a live chip
// under it is left as it was.
void CMatch3::FollowSpecialObjects()
{
    for (auto& [cell, special] : m_SpecialObjects) {
        CMatch3WorldObject* chip = GetChipAt(cell);
        if (!IsChipAlive(special) || !IsChipAlive(chip))
            continue;
        special->alpha = chip->alpha;
        special->SetPos(chip->position.x, chip->position.y);
        special->scale = chip->scale;
        special->angle = chip->angle;
    }
}

void CMatch3::HighlightKey()
{
    const float step = m_Dt;
    if (KeyHeld(17)) {
        MoveValueTowardWithStep(m_HighlightAlpha, 0.0f, 200.0f, step);
        m_CellHighlightAlpha = m_HighlightAlpha;
        // All chips get the same value, so they fade as one whatever alpha they had before.
        for (auto& [cell, chip] : m_Chips)
            if (IsChipAlive(chip))
                chip->alpha = m_HighlightAlpha;
        return;
    }
    // Chips are only restored while this value is below 255. From 0 it needs 2.55 at a rate of
    // 100, a chip only about 0.53 at 480, so the chips are back before the restoring stops.
    if (m_HighlightAlpha < 255.0f) {
        MoveValueTowardWithStep(m_HighlightAlpha, 255.0f, 100.0f, step);
        for (auto& [cell, chip] : m_Chips)
            if (IsChipAlive(chip))
                MoveValueTowardWithStep(chip->alpha, 255.0f, 480.0f, step);
    }
    if (m_Rules.startFromCorners && m_CellHighlightAlpha < 255.0f)
        MoveValueTowardWithStep(m_CellHighlightAlpha, 255.0f, 200.0f, step);
}

void CMatch3::RunHintTimer(float dt)
{
    if (MoveState() != 0) {
        // Only a hint that was on show costs a fresh random wait. If none was up, the countdown
        // pauses during the move and then goes on.
        if (m_HintShown) {
            m_HintShown = false;
            m_HintWait = RandomFloat(m_Words.prompt_time_min_limit, m_Words.prompt_time_max_limit);
        }
        ClearHint();
        return;
    }
    if (!m_HintShown) {
        m_HintWait -= dt;
        if (m_HintWait <= 0.0f) {
            m_HintShowTime = m_Words.prompt_life_time;
            FindHint();
            m_HintShown = true;
        }
    } else {
        m_HintShowTime -= dt;
        // While a hint is up the player has a move to make, so a waiting restart request is
        // dropped.
        m_RestartPending = false;
        if (m_HintShowTime <= 0.0f) {
            m_HintWait = RandomFloat(m_Words.prompt_time_min_limit, m_Words.prompt_time_max_limit);
            m_HintShown = false;
            ClearHint();
        }
    }
}

// Alternates between a random wait and a fixed life. The alpha trails behind at 100, so a full
// fade takes 2.55 and goes on after the shown flag has changed.
void CMatch3::RunDivider(float dt)
{
    if (m_DividerAnim == -1)
        return;
    if (m_DividerShown) {
        m_DividerLife -= dt;
        if (m_DividerLife <= 0.0f) {
            m_DividerWait = RandomFloat(m_Words.divide_min_lim, m_Words.divide_max_lim);
            m_DividerShown = false;
        }
    } else {
        m_DividerWait -= dt;
        if (m_DividerWait <= 0.0f) {
            m_DividerShown = true;
            m_DividerLife = m_Words.divide_life_Time;
        }
    }
    MoveValueTowardWithStep(m_DividerAlpha, m_DividerShown ? 255.0f : 0.0f, 100.0f, dt);
}

// Glides chips to the centres of the cells that hold them; the map is already right and only
// positions change. The result tells whether any chip moved, so the landing frame still returns
// true and false comes one call later.
bool CMatch3::BoardFall()
{
    // False here means held back, not settled: a drop cycle with its own state or a stretch in
    // state 1 or 3 has control of the chips.
    if ((!m_Rules.sharedMoveState && DropState() != 0) || m_StretchState == 1 || m_StretchState == 3)
        return false;
    const float dt = m_Dt;
    bool moved = false;
    const float speed = m_InstantFall && !m_Rules.sharedMoveState ? 10000.0f : m_Shuffle ? m_SpeedFactor : 2.0f * m_SpeedFactor;
    for (auto& [cell, chip] : m_Chips) {
        // The two chips of a swap and the chips of planned falls are moved by those alone.
        if (!IsChipAlive(chip) || ((chip == m_SwapA || chip == m_SwapB) && (m_MoveState == 1 || m_MoveState == 2)) ||
            m_PlannedMoves.count(cell))
            continue;
        engVector at = chip->position;
        const engVector target = GetCellCentre(cell);
        if (at.x == target.x && at.y == target.y)
            continue;
        MovePointToward(at, target, speed, dt);
        chip->SetPos(at.x, at.y);
        moved = true;
    }
    // An instant fall lasts for one settling only.
    if (!moved)
        m_InstantFall = false;
    return moved;
}

// Plans moves of one cell each; longer falls come from StepDrop repeating the cycle. Nothing is
// moved yet, but a chip leaving the board is taken out of m_Chips at once, even if the result is
// false.
bool CMatch3::PlanDrop()
{
    m_PlannedMoves.clear();
    m_PlannedTargets.clear();
    const int w = m_Words.width, h = m_Words.height;
    // The guard flags are indexed by cell, so a board whose cell count does not fit its size gets
    // no plan.
    if (w <= 0 || h <= 0 || CellCount() != w * h)
        return false;
    // The mask keeps the index within the four rows of the table.
    const int (*dir)[2] = kDirections[m_Orientation & 3];
    auto cellAt = [&](int c, int r, int k) { return GetCellIndex(c + dir[k][0], r + dir[k][1]); };
    auto isClosedCell = [&](int cell) {
        const int type = GetEffectiveCellType(cell);
        return type == kWall || type == kBlocked || type == kHardBlocked;
    };
    auto canEnter = [&](int cell) {
        if (cell < 0)
            return false;
        const int type = GetEffectiveCellType(cell);
        if (type < 1 || type == kHole)
            return false;
        CMatch3WorldObject* there = GetChipAt(cell);
        const bool hasChip = IsChipAlive(there);
        if (isClosedCell(cell) && (hasChip || m_Rules.lockedCellsClosedToFalls))
            return false;
        // A cell can be the target of one chip only; without this, two chips could land in it and
        // one would be lost from the map.
        if (m_BonusGuard[static_cast<size_t>(cell)] || m_PlannedTargets.count(cell))
            return false;
        // An occupied cell is open if its chip is already planned to leave. In orientation 0 with
        // row 3 empty, row 2 plans for 3, then row 1 for 2 and row 0 for 1, and the whole column
        // moves together.
        return !hasChip || m_PlannedMoves.count(cell);
    };
    // True for an ordinary open cell, whether or not it holds a chip. Such a neighbour bars the
    // diagonal on its side, as the cell under it can be filled from straight above.
    auto isSolid = [&](int cell) {
        const int type = GetEffectiveCellType(cell);
        return cell >= 0 && type != 0 && type != kHole && !isClosedCell(cell) && !m_BonusGuard[static_cast<size_t>(cell)];
    };
    auto plan = [&](int from, int to) {
        m_PlannedMoves[from] = to;
        m_PlannedTargets.insert(to);
    };
    auto examine = [&](int c, int r) {
        const int cell = GetCellIndex(c, r);
        CMatch3WorldObject* chip = GetChipAt(cell);
        if (cell < 0 || m_PlannedMoves.count(cell) || !IsChipAlive(chip))
            return;
        const int below = cellAt(c, r, 0);
        const int twoBelow = cellAt(c, r, 1);
        // The chip below stands at the board's edge. If its description lets it fall out, it
        // leaves before canEnter looks at its cell, so the chip above can follow in the same plan.
        if (twoBelow < 0 || GetEffectiveCellType(twoBelow) == 0) {
            CMatch3WorldObject* under = GetChipAt(below);
            if (IsChipAlive(under) && under->desc && under->desc->fallen_down) {
                bool open = false;
                // Looks past gaps: if a real cell comes further on in the fall direction, this is
                // a hole in the board and not its end, and the chip stays.
                for (int k = 3; k <= std::max(w, h); ++k) {
                    const int further = GetCellIndex(c + dir[0][0] * k, r + dir[0][1] * k);
                    const int type = GetEffectiveCellType(further);
                    if (type != -1 && type != 0)
                        open = true;
                }
                if (!open) {
                    m_Chips.erase(below);
                    m_Fallen.push_back(under);
                }
            }
        }
        // These chips stay put themselves. The test comes after the edge check, so they can still
        // let the chip below them fall out.
        if (isClosedCell(cell) || chip->GetState() == 9 || chip->GetState() == 11 || chip->GetState() == 12 || chip->captured)
            return;
        // The two chips of a running swap fall once the swap has ended.
        if ((chip == m_SwapA || chip == m_SwapB) && (m_MoveState == 1 || m_MoveState == 2))
            return;
        if (canEnter(below)) {
            plan(cell, below);
            return;
        }
        // Reached only when the way straight down is shut. A chip slides past a side only if that
        // side is not solid, and B is tried before A: in orientation 0 with a wall at (4, 4), a
        // chip at (3, 4) goes to (4, 5) if that is free.
        const bool solidA = isSolid(cellAt(c, r, 2));
        const bool solidB = isSolid(cellAt(c, r, 3));
        if (solidB) {
            if (!solidA && canEnter(cellAt(c, r, 4)))
                plan(cell, cellAt(c, r, 4));
            return;
        }
        if (canEnter(cellAt(c, r, 5)))
            plan(cell, cellAt(c, r, 5));
        else if (!solidA && canEnter(cellAt(c, r, 4)))
            plan(cell, cellAt(c, r, 4));
    };
    switch (m_Orientation & 3) {
    case 0:
        // Runs upwards so that canEnter already knows which lower chips leave. Row h - 1 is left
        // out because nothing lies below it to fall into.
        for (int r = h - 2; r >= 0; --r)
            for (int c = 0; c < w; ++c)
                examine(c, r);
        break;
    case 2:
        for (int r = h - 1; r >= 0; --r)
            for (int c = 0; c < w; ++c)
                examine(c, r);
        break;
    case 1:
        for (int c = w - 1; c >= 0; --c)
            for (int r = 0; r < h; ++r)
                examine(c, r);
        break;
    default:
        for (int c = w - 2; c >= 0; --c)
            for (int r = 0; r < h; ++r)
                examine(c, r);
        break;
    }
    return !m_PlannedMoves.empty();
}

// Moves positions only; the cells change hands in ApplyDrop. Returns false once all planned chips
// stand exactly on their targets.
bool CMatch3::MoveFallingChips()
{
    const float dt = m_Dt;
    bool moved = false;
    for (const auto& [from, to] : m_PlannedMoves) {
        CMatch3WorldObject* chip = GetChipAt(from);
        if (!IsChipAlive(chip))
            continue;
        const engVector target = GetCellCentre(to);
        float speed = 1.1f * m_SwapSpeedFactor;
        // Applies only when both coordinates differ, that is on diagonals: with a swap factor of 1
        // the speed goes from 1.1 to about 0.78.
        if (std::fabs(chip->position.x - target.x) > 0.0001f && std::fabs(chip->position.y - target.y) > 0.0001f)
            speed *= 0.70710677f;
        engVector at = chip->position;
        if (at.x == target.x && at.y == target.y)
            continue;
        MovePointToward(at, target, speed, dt);
        chip->SetPos(at.x, at.y);
        moved = true;
    }
    return moved;
}

void CMatch3::ApplyDrop(std::vector<CMatch3WorldObject*>* moved)
{
    // All chips are lifted out before any is put down, since one chip's target is often another's
    // source. With moves 1 to 2 and 2 to 3, writing straight into the map would overwrite the chip
    // in 2 before it had moved.
    std::vector<std::pair<int, CMatch3WorldObject*>> landing;
    for (const auto& [from, to] : m_PlannedMoves) {
        landing.emplace_back(to, GetChipAt(from));
        m_Chips.erase(from);
    }
    for (const auto& [to, chip] : landing) {
        m_Chips[to] = chip;
        if (!IsChipAlive(chip))
            continue;
        const auto special = m_SpecialObjects.find(to);
        SetResting(to, chip);
        if (moved)
            moved->push_back(chip);
        chip->SetState(CMatch3WorldObject::kFall, chip->variant);
        if (special != m_SpecialObjects.end() && IsChipAlive(special->second))
            special->second->SetState(CMatch3WorldObject::kFall, special->second->variant);
    }
    // While the plan stands, BoardFall leaves its cells alone and ChipsInPlace reports motion;
    // clearing it gives the chips back to both.
    m_PlannedMoves.clear();
    m_PlannedTargets.clear();
}

// Adds at most one chip per line, in the first usable cell from the edge where chips enter. The
// next drop step moves it on and frees that cell again.
void CMatch3::RefillBoard()
{
    if (m_NoSpawn)
        return;
    const int w = m_Words.width, h = m_Words.height;
    const bool columns = m_Orientation == 0 || m_Orientation == 2;
    const int lines = columns ? w : h;
    const int length = columns ? h : w;
    for (int line = 0; line < lines; ++line)
        for (int k = 0; k < length; ++k) {
            int c = 0, r = 0;
            // k counts from the edge opposite the fall: row 0 for orientation 0, the last row for
            // 2, the last column for 1 and column 0 for the rest.
            switch (m_Orientation & 3) {
            case 0: c = line; r = k; break;
            case 2: c = line; r = h - 1 - k; break;
            case 1: r = line; c = w - 1 - k; break;
            default: r = line; c = k; break;
            }
            const int cell = GetCellIndex(c, r);
            const int raw = GetRawCellType(cell);
            // The type is tested before the cell serves as an index into the guard flags. Unusable
            // cells are passed over, so the entry point may lie further in.
            if (raw <= 0 || raw == kHole || m_BonusGuard[static_cast<size_t>(cell)])
                continue;
            if (!IsChipAlive(GetChipAt(cell))) {
                SpawnChip(cell, std::string());
            }
            // Ends the line after its first usable cell, filled or not; cells deeper in are left
            // for falling chips.
            break;
        }
}

// State 3 plans, state 4 moves, 0 is rest. A step alternates between 3 and 4 until PlanDrop finds
// nothing to move, and presses are not let through meanwhile.
void CMatch3::StepDrop()
{
    const int state = DropState();
    if (state == 3) {
        HandleInput(false);
        if (PlanDrop())
            SetDropState(4);
        else
            SetDropState(0);
    } else if (state == 4) {
        HandleInput(false);
        if (!MoveFallingChips()) {
            std::vector<CMatch3WorldObject*> moved;
            ApplyDrop(&moved);
            // Comes after ApplyDrop, which has just emptied the entry cells.
            RefillBoard();
            --m_GunRows;
            // Other rule sets go back to planning until the board is full. In kGun the row count
            // decides: with m_GunRows at 1 it falls to 0 and the cycle stops after a single step.
            SetDropState(m_GunRows > 0 || m_RuleSet != kGun ? 3 : 0);
        }
    }
}

void CMatch3::OfferRestart()
{
    if (auto* dialog = dynamic_cast<CXDialog*>(GuiGameLink().FindGameGui("restart_splash"))) {
        // A dialog that is already open is left as it is.
        if (!dialog->IsVisible())
            dialog->OpenDialog();
        return;
    }
    // No dialog to offer the replay: the board is rebuilt at once, as its replay button would,
    // so that a board without a move never leaves the player stuck.
    const int ruleSet = m_RuleSet;
    // Rules that skip a switch to the current rule set would do nothing here, so the current one
    // is overwritten first; the copy above still names the one to rebuild.
    if (m_Rules.skipsSameRuleSet)
        m_RuleSet = -1;
    SwitchRuleSet(ruleSet);
}
