/*
 * Runs the look and life of one board chip: two animation layers, hover growth, idle looks,
 * sounds, emitters and its removal once taken. Init builds the animations into stateTable,
 * SetState accepts or refuses a requested state and picks an animation for each layer, and Update
 * waits for both layers to finish before deciding what follows. A state therefore ends by a new
 * request or by the end of its cycle. The member state holds the look being shown, while baseKind
 * remembers the resting kind to return to.
 */
#include "games/match3/CMatch3WorldObject.h"

#include "games/CBaseGame.h"
#include "games/match3/IMatch3Board.h"

#include "scenes/CWorldObjectRegistry.h"

#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"

#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"

#include "data/THidingObjectDesc.h"

#include "engine/EngineRef.h"
#include "engine/engMotion.h"

#include <memory>
#include <set>

// The position in this list is the state's number: "idle" is 3, "blocked" 8, "accepted" 12.
// SelectLayer and IdleLookOf use the bare numbers, so reordering the names would attach animations
// to the wrong states.
const std::array<const char*, CMatch3WorldObject::kStateCount> CMatch3WorldObject::kStateNames = {
    "base_default", "base_block", "base_block_no_image", "idle", "over", "fall", "over_artefact",
    "selected", "blocked", "blocked_free", "blocked_no_image", "blocked_no_image_free", "accepted"};

namespace
{
// These states play to their end: SetState refuses requests while one is current, and Render asks
// for the chip to be drawn on top.
bool IsLockedState(int state)
{
    return state == CMatch3WorldObject::kAccepted || state == CMatch3WorldObject::kBlockedFree ||
           state == CMatch3WorldObject::kBlockedNoImageFree;
}

// The idle look of a resting kind: 0 -> 3, 1 -> 8, 2 -> 10.
int IdleLookOf(int restingKind)
{
    return restingKind == 0 ? 3 : restingKind == 1 ? 8 : 10;
}

float RandomBetween(float low, float high)
{
    EngineRef engine;
    return engine ? engine->Random_NextFloat(low, high) : low;
}

std::unique_ptr<CWorldObject> MakeChip()
{
    return std::make_unique<CMatch3WorldObject>();
}

[[maybe_unused]] const bool g_ChipMakerInstalled = (CWorldObjectRegistry::SetChipMaker(&MakeChip), true);

engVector Shifted(const engVector& at)
{
    // The offsets have opposite signs: with offsets of 10 and 5, the point (100, 50) becomes (90,
    // 55).
    return engVector(at.x - g_SceneCamera.offsetX, at.y + g_SceneCamera.offsetY);
}
} // namespace

IMatch3Board* CMatch3WorldObject::RunningBoard()
{
    // g_AddlyGame is tried first, so its board wins when both games have one.
    for (CBaseGame* game : {g_AddlyGame, g_MainGame})
        if (game && game->UsesBoardLayout())
            if (IMatch3Board* board = dynamic_cast<IMatch3Board*>(game))
                return board;
    return nullptr;
}

CMatch3WorldObject::~CMatch3WorldObject()
{
    stateTable.clear();
    g_ParticleManager.DestroyEmitter(&teleportEmitter);
    g_ParticleManager.DestroyEmitter(&cellEmitter);
    // The board holds bare pointers to its chips and must drop this one before the memory goes.
    if (IMatch3Board* board = RunningBoard())
        board->ForgetChip(this);
}

int CMatch3WorldObject::StateIndexFromName(const std::string& name)
{
    for (int i = 0; i < kStateCount; ++i)
        if (name == kStateNames[static_cast<size_t>(i)])
            return i;
    return -1;
}

bool CMatch3WorldObject::Init(THidingObjectDesc* description)
{
    if (!description)
        return false;
    desc = description;
    if (!CWorldObject::Init(description))
        return false;
    BuildAnimations();
    // Only "base_default" fills m_CurrentAnim, so a description without a usable animation there
    // fails here.
    if (m_CurrentAnim == -1)
        return false;
    const std::string particle = description->move_particle.empty() ? std::string("TeleportFX") : description->move_particle;
    teleportEmitter = g_ParticleManager.CreateEmitter(particle.c_str());
    // Any negative answer becomes -1, the one value the other methods test for.
    if (teleportEmitter < 0)
        teleportEmitter = -1;
    return true;
}

void CMatch3WorldObject::BuildAnimations()
{
    ReleaseAnimations();
    m_CurrentAnim = -1;
    m_CurrentAnim2 = -1;
    baseKind = -1;
    if (!desc)
        return;
    // A name used by several states is created once and its id shared. A failed creation is kept
    // as -1 and still added to the list, so variant numbers stay in step with the names.
    std::map<std::string, int> made;
    auto build = [&](const std::vector<std::string>& names, std::vector<int>& ids) {
        for (const std::string& name : names) {
            auto found = made.find(name);
            const int id = found != made.end() ? found->second : g_AnimationManager.Create(name.c_str());
            if (found == made.end()) {
                made.emplace(name, id);
                if (id != -1) {
                    g_AnimationManager.SetLooping(id, false);
                    g_AnimationManager.Play(id, true, false, false);
                }
            }
            ids.push_back(id);
        }
    };
    bool idleLook = false;
    for (const TWorldAnimBind& bind : desc->animation_descs) {
        AnimSet set;
        build(bind.states, set.first);
        build(bind.states_second, set.second);
        const int index = StateIndexFromName(bind.name);
        if (index >= 0)
            stateTable[index] = set;
        if (index == kBaseDefault) {
            if (!set.first.empty())
                m_CurrentAnim = set.first.front();
            if (!set.second.empty())
                m_CurrentAnim2 = set.second.front();
        }
        if (index == kIdle && !set.first.empty() && set.first.front() != -1)
            idleLook = true;
        m_AnimSets[bind.name] = std::move(set);
    }
    if (m_CurrentAnim != -1) {
        // Until the first state request both layers show the resting look.
        m_CurrentAnim2 = m_CurrentAnim;
        baseKind = 0;
    } else {
        baseKind = idleLook ? 3 : -1;
    }
}

void CMatch3WorldObject::ReleaseAnimations()
{
    CAnimWorldObject::ReleaseAnimations();
    // The table holds copies of the released ids, so it is emptied along with them.
    stateTable.clear();
}

int CMatch3WorldObject::SelectStateAnimation(int chipState, int chipVariant, int layerIndex)
{
    // The state is recorded even when no animation is found; the layer then gets -1.
    state = chipState;
    const auto entry = stateTable.find(chipState);
    if (entry == stateTable.end())
        return -1;
    const std::vector<int>& list = layerIndex == 0 ? entry->second.first : entry->second.second;
    if (list.empty())
        return -1;
    // A variant outside the list takes the last entry: with three animations, variant 5 gives
    // index 2.
    const size_t at = chipVariant >= 0 && static_cast<size_t>(chipVariant) < list.size() ? static_cast<size_t>(chipVariant) : list.size() - 1;
    return list[at];
}

void CMatch3WorldObject::SelectLayer(int stateKind, int layerIndex, int& current)
{
    switch (stateKind) {
    case 0:
    case 1:
    case 2:
        // In idle mode a resting kind is shown by its idle look: kind 1 selects state 8,
        // "blocked", while baseKind stays 1.
        current = SelectStateAnimation(idleMode ? IdleLookOf(stateKind) : stateKind, variant, layerIndex);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 12:
        current = SelectStateAnimation(stateKind, variant, layerIndex);
        idleMode = false;
        break;
    // The idle looks 3, 8 and 10 are reached only through idle mode; requested directly, they
    // leave the layer as it was.
    default:
        break;
    }
}

// Filters the request first, then selects both layers. A locked state refuses everything, a fall
// gives way only to acceptance or another fall, and a selected chip ignores idle and
// over-artefact.
void CMatch3WorldObject::SetState(int stateKind, int newVariant)
{
    if (stateKind == kFall) {
        if (IsLockedState(state))
            return;
    } else {
        if (state == kSelected && (stateKind == kOverArtefact || stateKind == kIdle))
            return;
        if (stateKind != state) {
            const char* sound = stateKind == kAccepted ? "accepted_counter"
                                : stateKind == kOver ? "over_counter"
                                : (stateKind == kSelected || stateKind == kOverArtefact) ? "select_counter"
                                                                                : nullptr;
            if (sound)
                g_SoundManager.Play(sound, false);
        }
        if (IsLockedState(state))
            return;
        if (state == kFall && stateKind != kAccepted)
            return;
        // A repeated hover is dropped, so the running animation keeps its completion flags. Any
        // other request that gets this far ends the hover.
        if (stateKind == kOver) {
            if (hovered)
                return;
            hovered = true;
        } else {
            hovered = false;
        }
    }
    variant = newVariant < 0 ? 0 : newVariant;
    if (stateKind == kAccepted)
        acceptedRequested = true;
    if (stateKind == kBaseAgain)
        stateKind = kBaseDefault;
    SelectLayer(stateKind, 0, m_CurrentAnim);
    if (stateKind == kAccepted)
        StartEmitter();
    // SelectLayer has already changed state, so this tests the new state, not the one being left:
    // a fall starts its animation afresh.
    if (state == kFall) {
        g_AnimationManager.Restart(m_CurrentAnim);
        g_AnimationManager.Play(m_CurrentAnim, false, true, true);
    }
    SelectLayer(stateKind, 1, m_CurrentAnim2);
    if (stateKind >= 0 && stateKind <= 2)
        baseKind = stateKind;
    firstLayerDone = false;
    secondLayerDone = false;
}

void CMatch3WorldObject::StartEmitter()
{
    CWorldObject::StartEmitter();
    // An accepted chip loses its cell effect here; with the id at -1, Update and Render pass over
    // it.
    if (cellEmitter != -1) {
        g_ParticleManager.StopEmitter(cellEmitter, true);
        g_ParticleManager.DestroyEmitter(&cellEmitter);
        cellEmitter = -1;
    }
}

bool CMatch3WorldObject::IsAnimationRunning()
{
    // Only the first layer counts; the second may still be playing.
    return !firstLayerDone;
}

float CMatch3WorldObject::GetScale()
{
    // Hover growth applies only at full size or above: a chip at scale 0.5 stays at 0.5 under the
    // mouse.
    return hoverScale > 1.0f && scale >= 1.0f ? hoverScale : scale;
}

void CMatch3WorldObject::RestartIdleDelay()
{
    idleTimer = RandomBetween(idleMin, idleMax);
}

void CMatch3WorldObject::StartTeleportEffect()
{
    if (teleportEmitter != -1)
        g_ParticleManager.StartEmitter(teleportEmitter);
}

void CMatch3WorldObject::StopTeleportEffect()
{
    if (teleportEmitter != -1)
        g_ParticleManager.StopEmitter(teleportEmitter, false);
}

void CMatch3WorldObject::Update(float dt)
{
    if (cellEmitter != -1)
        g_ParticleManager.UpdateEmitter(dt, cellEmitter);
    effectTimer -= dt;
    // An armed effect is also started again whenever its emitter has run out.
    if (effectArmed && effectTimer < 0.0f && cellEmitter != -1 && !g_ParticleManager.IsEmitterActive(cellEmitter))
        g_ParticleManager.StartEmitter(cellEmitter);
    CAnimWorldObject::Update(dt);
    if (teleportEmitter != -1)
        g_ParticleManager.UpdateEmitter(dt, teleportEmitter);
    if (m_AnimPhase == 1) {
        if (!firstLayerDone && g_AnimationManager.IsFinished(m_CurrentAnim) && !m_DelayTicking)
            firstLayerDone = true;
        if (!secondLayerDone) {
            // When both layers share one animation, it must not be advanced a second time here.
            if (m_CurrentAnim2 != m_CurrentAnim)
                g_AnimationManager.Update(m_CurrentAnim2, dt);
            if (g_AnimationManager.IsFinished(m_CurrentAnim2) && !m_DelayTicking)
                secondLayerDone = true;
        }
        // A hovered chip waits here with its cycle finished until hovered is cleared.
        if (firstLayerDone && secondLayerDone && !hovered) {
            g_AnimationManager.Restart(m_CurrentAnim);
            g_AnimationManager.Play(m_CurrentAnim, false, true, true);
            g_AnimationManager.Restart(m_CurrentAnim2);
            g_AnimationManager.Play(m_CurrentAnim2, false, true, true);
            m_StartDelay = m_SavedValue;
            m_AnimPhase = 0;
            firstLayerDone = false;
            secondLayerDone = false;
            if (idleMode) {
                // Cleared before the call, or SelectLayer would pick the idle look again.
                idleMode = false;
                SetState(baseKind, variant);
            }
            if (state == kAccepted) {
                IMatch3Board* board = RunningBoard();
                // On an unsettled board the chip stays. Its completion flags were just reset, so
                // the question returns at the end of a later cycle.
                if (!board || board->IsBoardSettled()) {
                    if (emitter != -1)
                        g_ParticleManager.StopEmitter(emitter, false);
                    g_WorldObjectRegistry.DeleteObjectLater(this);
                }
            } else if (state == kBlockedFree || state == kBlockedNoImageFree) {
                // One step of the block goes: variant 2 ends as variant 1 of the resting kind, and
                // 0 stays 0. The state is overwritten by hand because SetState would refuse to
                // leave a locked one.
                variant = variant > 0 ? variant - 1 : 0;
                m_CurrentAnim = -1;
                state = baseKind;
                SetState(baseKind, variant);
            } else if (state == kFall) {
                // SetState lets a fall end only in acceptance, so the state is reset before the
                // resting look is requested.
                state = kBaseDefault;
                SetState(baseKind, variant);
            }
        }
    }
    if (!idleMode) {
        if (idleTimer > 0.0f)
            idleTimer -= dt;
        // Under kOver the expired timer simply waits, and idling starts once that state is left.
        // idleMode is set before SetState because SelectLayer reads it to choose the look.
        if (idleTimer <= 0.0f && state != kOver) {
            RestartIdleDelay();
            idleMode = true;
            SetState(baseKind, variant);
        }
    }
    m_DelayTicking = false;
    float thousandths = hoverScale * 1000.0f;
    // Worked in thousandths: a hovered chip heads for 1100, a scale of 1.1, and one with scale 0.8
    // returns to 800.
    const float target = hovered ? 1100.0f : scale * 1000.0f;
    MoveValueTowardWithStep(thousandths, target, 2000.0f);
    hoverScale = thousandths / 1000.0f;
}

void CMatch3WorldObject::Render()
{
    if (!skipDraw || drawAnyway) {
        CAnimWorldObject::Render();
        if (IsLockedState(state))
            g_WorldObjectRegistry.RequestDrawOnTop(this);
    }
    skippedLastDraw = false;
    // skipDraw lasts for one draw and has to be set again for the next; skippedLastDraw keeps its
    // answer. With drawAnyway the request is neither obeyed nor used up.
    if (!drawAnyway) {
        skippedLastDraw = skipDraw;
        skipDraw = false;
    }
    // The emitters follow the chip even when its own picture was skipped.
    if (cellEmitter != -1) {
        g_ParticleManager.SetEmitterPosition(cellEmitter, Shifted(position + cellEmitterOffset), false);
        if (drawCellEmitter)
            g_ParticleManager.RenderEmitter(cellEmitter, nullptr, false);
    }
    if (teleportEmitter != -1) {
        g_ParticleManager.SetEmitterPosition(teleportEmitter, Shifted(position), false);
        g_ParticleManager.RenderEmitter(teleportEmitter, nullptr, false);
    }
}
