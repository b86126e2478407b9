/*
 * Resolves the use of a carried object on its target and drives objects to their last states on
 * demand. The inherited frame step sets m_PressDraggedObject on a pick-up, and a later press hands
 * that object to DropCarriedObject, which asks FindUseTarget for a target, checks the tilt, then
 * lets UseFits judge the distance. The pointer and m_PressGrabOffset are in screen units while
 * object positions are in scene units, so each comparison goes through g_SceneCamera first.
 * ReportForTests runs the same geometry backwards to find a pointer position that fits.
 */
#include "games/mini/scene/CMorphObjectGame.h"

#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/IGameFlowLink.h"
#include "games/framework/MiniGameSounds.h"
#include "games/hidden/hints/HintText.h"
#include "hud/inventory/IInventoryGame.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/TTutorialEvents.h"
#include "scenes/WorldObjectNames.h"
#include "shell/CSceneCamera.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// A used object is drawn above everything of its scene.
constexpr int kUsedObjectLayer = 100000;

// A null sprite leaves the default vector, so callers need no check of their own.
engVector HotSpot(const CSprite* sprite)
{
    engVector hot;
    if (sprite)
        sprite->GetAnchor(hot.x, hot.y);
    return hot;
}
} // namespace

bool CMorphObjectGame::Init()
{
    CObjectActionGame::Init();
    // Without the parameter m_Radius stays 0, and UseFits then decides by the sprites' masks.
    const std::string radius = GetGameParam("radius");
    if (!radius.empty())
        m_Radius = engLeadingFloat(radius);
    return true;
}

bool CMorphObjectGame::CanSkip()
{
    IFlowController* controller = g_SceneManager.GetGameControlCenter();
    return controller && IInventoryGame::Current().AreMiniGameButtonsEnabled(controller);
}

void CMorphObjectGame::Reset()
{
    // The old objects must go before Start builds the scene from m_Desc again. The qualified call
    // runs exactly that class's Start, not an override.
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    CFindObject::Start(m_Desc);
}

CWorldObject* CMorphObjectGame::FindUseTarget(CWorldObject& carried)
{
    std::vector<CWorldObject*> targets;
    if (!g_WorldObjectRegistry.CollectObjectsByType(carried.GetModeParam(), targets) || targets.empty())
        return nullptr;
    // Only the first match is considered: if it stands in the wrong state, the use has no target
    // even when a later object of the type would suit. An empty "mode_param2" accepts any state.
    CWorldObject* target = targets.front();
    const std::string wanted = carried.GetModeParam2();
    if (!wanted.empty() && ParamInt(wanted) != target->currentState)
        return nullptr;
    return target;
}

bool CMorphObjectGame::UseFits(CWorldObject& carried, CWorldObject& target, const engVector& cursor) const
{
    CSprite* carriedSprite = g_WorldObjectRegistry.FindSprite(carried.GetDragSpriteName());
    CSprite* targetSprite = target.GetMainSprite();
    // The anchors count only when both sprites exist; otherwise the bare positions are compared,
    // so that one side is never shifted alone.
    const bool both = carriedSprite && targetSprite;
    // The pointer is on the screen, the objects in the scene (which a pan moves).
    engVector at;
    g_SceneCamera.ScreenToScene(at, cursor - m_PressGrabOffset);
    const engVector carriedCorner = at - (both ? HotSpot(carriedSprite) : engVector());
    const engVector targetCorner = target.GetPos() - (both ? HotSpot(targetSprite) : engVector());
    const TStateHidingObjDesc* state = target.GetCurrentStateDesc();
    // A mask on the target's current state overrides the radius, so the test can change as the
    // target changes state.
    const bool masked = state && state->loadedMaskSprite;
    // The limit is inclusive: with a radius of 30, corners at (100,100) and (118,124) differ by
    // (18,24), a length of 30, and fit.
    if (m_Radius > 0.0f && !masked)
        return (carriedCorner - targetCorner).Length() <= m_Radius;
    // Floor keeps rounding in one direction on both sides of zero: -0.5 becomes -1, where a cast
    // would give 0. A missing sprite never fits here.
    return both && SpritesOverlapByMask(carriedSprite, std::floor(carriedCorner.x), std::floor(carriedCorner.y), targetSprite,
                                        std::floor(targetCorner.x), std::floor(targetCorner.y));
}

bool CMorphObjectGame::DropCarriedObject(const engVector& cursor)
{
    CWorldObject* carried = m_PressDraggedObject;
    if (!carried)
        return false;
    CWorldObject* target = FindUseTarget(*carried);
    bool fits = false;
    // The wrong-use sound is kept for a miss in position; a missing target or a bad tilt fails
    // silently.
    if (target && IsUseAngle(carried->angle))
    {
        fits = UseFits(*carried, *target, cursor);
        if (!fits)
            PlayNamedSoundUnlessPlaying(GetGameParam("wrong_object_use_sound"));
    }
    if (!fits)
    {
        // The object stays in m_PressDraggedObject after a failed use; only the return flag is
        // raised.
        m_PressDragReturn = true;
        return false;
    }
    g_TutorialEvents.combinedDragObject = carried->GetType();
    // Both actions run before either object takes its next state, so they act on the states in
    // which the use was made.
    ActionForObjects(target);
    ActionForObjects(carried);
    target->IterateState(-1);
    target->enabled = true;
    // Read before the carried object's IterateState, because the parameter belongs to the state
    // being left. The position is likewise taken before SetPos overwrites it.
    const bool stays = ParamInt(carried->GetModeParam4()) == 1;
    const engVector from = carried->GetPos();
    engVector at;
    g_SceneCamera.ScreenToScene(at, cursor - m_PressGrabOffset);
    carried->layer = kUsedObjectLayer;
    carried->baseLayer = kUsedObjectLayer;
    carried->SetPos(at.x, at.y);
    carried->IterateState(-1);
    CloseHintText(0);
    // The carry ends with the use; an object that does not stay goes back to where it was taken.
    if (!stays)
        carried->SetPos(from.x, from.y);
    m_PressDragReturn = false;
    SetPressDraggedObject(nullptr);
    return true;
}

void CMorphObjectGame::DriveObjectsToLastState()
{
    // The pointers are copied out first, since actions run below may change the field lists being
    // walked.
    std::vector<CWorldObject*> objects;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        if (field.m_OwnerGame == this)
            objects.insert(objects.end(), field.m_Objects.begin(), field.m_Objects.end());
    for (CWorldObject* object : objects)
    {
        // An action may take objects out of play, or an object refuse its next state.
        for (size_t steps = 0; g_WorldObjectRegistry.IsRegistered(object) && object->GetDesc(); ++steps)
        {
            const int last = static_cast<int>(object->GetDesc()->states.size()) - 1;
            const int before = object->currentState;
            // The step bound ends a loop whose actions keep sending the object back: with 3
            // states, at most 4 advances are made, though 2 lead from state 0 to state 2. An
            // object without states has last = -1 and stops at once.
            if (before >= last || steps > object->GetDesc()->states.size())
                break;
            AdvanceObject(object);
            if (object->currentState == before)
                break;
        }
    }
}

void CMorphObjectGame::FrameStep(const TMiniInput& input, float dt)
{
    // The action game's step stands still under a modal dialog; only a press picks an object
    // up, so one carried now and not before was just picked up. The end key works on every
    // frame.
    const bool carriedBefore = m_PressDraggedObject != nullptr;
    CObjectActionGame::FrameStep(input, dt);
    if (!carriedBefore && m_PressDraggedObject)
        PlayNamedSoundUnlessPlaying(GetGameParam("pickup_object_sound"));
    EngineRef engine;
    if (engine && engine->Input_WasKeyPressed(VK_END))
        DriveObjectsToLastState();
}

std::string CMorphObjectGame::ReportForTests(const std::string& question)
{
    if (question != "scene")
        return CObjectActionGame::ReportForTests(question);
    // Held: the pointer at which a press uses it on its target. Else the first object to carry,
    // ready once a press picks it up.
    char text[256];
    if (CWorldObject* carried = m_PressDraggedObject)
    {
        CWorldObject* target = FindUseTarget(*carried);
        if (!target)
            return "held=" + carried->GetName() + " target=none";
        CSprite* carriedSprite = g_WorldObjectRegistry.FindSprite(carried->GetDragSpriteName());
        CSprite* targetSprite = target->GetMainSprite();
        const bool both = carriedSprite && targetSprite;
        // This inverts UseFits: the carried anchor is added to the target's corner, the sum is
        // turned into screen units and the grab offset is added last. A press there brings the
        // corners together, within any positive radius.
        const engVector corner = target->GetPos() - (both ? HotSpot(targetSprite) : engVector());
        engVector aim;
        g_SceneCamera.SceneToScreen(aim, corner + (both ? HotSpot(carriedSprite) : engVector()));
        aim = aim + m_PressGrabOffset;
        std::snprintf(text, sizeof text, " x=%.1f y=%.1f", aim.x, aim.y);
        return "held=" + carried->GetName() + " target=" + target->GetName() + text;
    }
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        if (field.m_OwnerGame == this)
            for (CWorldObject* object : field.m_Objects)
                if (object->GetCurrentMode() == ACTION_ACTIVE_DRAG && FindUseTarget(*object))
                {
                    // As the hidden-object game takes a press: not while the window fades.
                    const bool ready = object->enabled && !object->IsBusy() && (m_Alpha == 0.0f || m_Alpha == 255.0f) &&
                                       !GameFlowLink().IsMiniWindowWaitRunning();
                    return "carry=" + object->GetName() + " ready=" + (ready ? "1" : "0");
                }
    return "carry=none";
}

DEFINE_GAME_CREATOR(CMorphObjectGame)
