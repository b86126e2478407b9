// CFindObject: the per-frame steps that run also while the game is paused, the hint arrows that
// point toward the places the scene leads to, the find-open particles and the scene game's
// drawing passes.
#include "games/hidden/CFindObject.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "media/CParticleManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TSubGameDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubLocation.h"
#include "engine/engMotion.h"
#include "shell/CSceneCamera.h"
#include "engine/engDesignToWindow.h"
#include "platform/SaturateCast.h"

#include <algorithm>

namespace
{
// The scroll window: the scene x range shown now.
bool IsInsideScrollWindow(const engVector& point)
{
    const float left = g_SceneCamera.offsetX;
    // Only x is tested, and both borders count as inside.
    return point.x >= left && point.x <= left + DESIGN_SCREEN_WIDTH;
}
} // namespace

void CFindObject::UpdateAlways(float dt)
{
    CBaseGame::UpdateAlways(dt);
    UpdateSceneSlide(dt);
    for (THintArrow& arrow : m_HintArrows)
    {
        arrow.secondsLeft -= dt;
        const float target = arrow.visible ? 255.0f : 0.0f;
        const bool moving = MoveValueToward(arrow.alpha, target, g_GameParams.coeff_int_alpha_hint_arrow);
        // The lifetime runs from the start, but an arrow is let go only once its alpha has also
        // come to rest. A lifetime shorter than the fade-in therefore still lets the arrow reach
        // full strength before it fades.
        if (!moving && arrow.secondsLeft <= 0.0f)
            arrow.visible = false;
    }
    // Both conditions are needed: a new arrow has alpha 0 but is visible, and one that was hidden
    // must stay until its fade has ended.
    m_HintArrows.erase(std::remove_if(m_HintArrows.begin(), m_HintArrows.end(),
                                      [](const THintArrow& arrow) { return !arrow.visible && arrow.alpha <= 0.0f; }),
                       m_HintArrows.end());
    // All arrows share this emitter, so it is advanced once per frame, not once per arrow.
    if (!m_HintArrows.empty() && m_HintArrowEmitter != -1)
        g_ParticleManager.UpdateEmitter(dt, m_HintArrowEmitter);
    MoveValueToward(m_ExitArrowAlpha, m_ExitArrowShown ? 255.0f : 0.0f, 1500.0f);
    UpdateHintParticles(dt);
}

void CFindObject::AddHintArrow(const engVector& position, float rotation, bool hideOthers, const engVector* particleOffset)
{
    // The others only lose their visible flag; UpdateAlways then fades them out and removes them.
    if (hideOthers)
        for (THintArrow& arrow : m_HintArrows)
            arrow.visible = false;
    THintArrow arrow;
    arrow.x = position.x;
    arrow.y = position.y;
    arrow.rotation = rotation;
    if (particleOffset)
    {
        arrow.particleOffsetX = particleOffset->x;
        arrow.particleOffsetY = particleOffset->y;
    }
    arrow.alpha = 0.0f;
    arrow.visible = true;
    arrow.secondsLeft = g_GameParams.life_time_hint_arrow;
    m_HintArrows.push_back(arrow);
    // The shared emitter starts over for every new arrow, which also restarts the particles at
    // arrows already showing.
    if (m_HintArrowEmitter != -1)
    {
        g_ParticleManager.StopEmitter(m_HintArrowEmitter, true);
        g_ParticleManager.StartEmitter(m_HintArrowEmitter);
    }
}

// With now false nothing changes and the arrows run out their lifetime. Otherwise they vanish at
// once, though their entries stay in the list until the next UpdateAlways.
void CFindObject::HideHintArrows(bool now)
{
    if (!now)
        return;
    for (THintArrow& arrow : m_HintArrows)
    {
        arrow.alpha = 0.0f;
        arrow.visible = false;
    }
}

// Points at the places that can be entered now: the target game must have Location set, the
// clickable object must be in the state the entry names, and the arrow must lie within the scroll
// window. Each entry that passes gets an arrow, unlike in ShowOnlyCursorArrow.
void CFindObject::ShowMoveLocation()
{
    if (!m_Desc || !g_CurrentSubLocation)
        return;
    for (const TSubGameDesc& entry : m_SubGames)
    {
        const TGame* target = g_CurrentSubLocation->FindGame(entry.game);
        if (!target || !target->Location)
            continue;
        CWorldObject* object = g_WorldObjectRegistry.FindObjectByType(entry.clk_object, this);
        if (!object || object->currentState != entry.state)
            continue;
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        if (!state || !IsInsideScrollWindow(state->arrow_hint_pos))
            continue;
        // Comparing floats exactly works here because an arrow keeps the position and rotation it
        // was given from these same fields.
        const auto same = std::find_if(m_HintArrows.begin(), m_HintArrows.end(), [state](const THintArrow& arrow) {
            return arrow.x == state->arrow_hint_pos.x && arrow.y == state->arrow_hint_pos.y && arrow.rotation == state->arrow_hint_rot;
        });
        if (same != m_HintArrows.end())
        {
            // Renewing the arrow avoids a second one on the same spot. If it was already fading,
            // it brightens again from its present alpha.
            same->visible = true;
            same->secondsLeft = g_GameParams.life_time_hint_arrow;
            continue;
        }
        AddHintArrow(state->arrow_hint_pos, state->arrow_hint_rot, false, &state->arrow_hint_particle_offset);
    }
}

void CFindObject::ShowOnlyCursorArrow()
{
    if (!g_CurrentSubLocation)
        return;
    for (const TSubGameDesc& entry : m_SubGames)
    {
        const TGame* target = g_CurrentSubLocation->FindGame(entry.game);
        if (!entry.only_cursor || !target || !target->Location)
            continue;
        CWorldObject* object = g_WorldObjectRegistry.FindObjectByType(entry.clk_object, this);
        const TStateHidingObjDesc* state = object ? object->GetCurrentStateDesc() : nullptr;
        if (!state || object->currentState != entry.state || !IsInsideScrollWindow(state->arrow_hint_pos))
            continue;
        AddHintArrow(state->arrow_hint_pos, state->arrow_hint_rot, false, &state->arrow_hint_particle_offset);
        // One arrow per call: the first entry that passes every test ends the search.
        return;
    }
}

void CFindObject::StartFindOpenParticles()
{
    if (!m_Desc)
        return;
    for (const TBlockFindOpen& entry : m_Desc->find_open_objects)
    {
        // Having any record in the found counts is enough to skip the entry; the number found is
        // not looked at.
        if (m_FoundCounts.count(entry.find) || entry.particle.empty())
            continue;
        std::vector<CWorldObject*> objects;
        if (!g_WorldObjectRegistry.CollectObjectsByType(entry.open, objects, this) || objects.empty())
            continue;
        // Emitters are kept by the first object of the type, so repeated calls, or two entries
        // that open the same object, do not start a second one.
        if (m_FindOpenEmitters.count(objects.front()))
            continue;
        int handle = g_ParticleManager.CreateEmitter(entry.particle.c_str());
        // A failed creation is not stored, so a later call tries again.
        if (handle == -1)
            continue;
        g_ParticleManager.StartEmitter(handle);
        m_FindOpenEmitters[objects.front()] = handle;
    }
}

void CFindObject::RenderTopParticles()
{
    const int alpha = 255;
    if (m_TopEmitter1 != -1)
        g_ParticleManager.RenderEmitter(m_TopEmitter1, &alpha, false);
    if (m_TopEmitter2 != -1)
        g_ParticleManager.RenderEmitter(m_TopEmitter2, &alpha, false);
}

void CFindObject::RenderEffects()
{
    for (auto& [object, handle] : m_FindOpenEmitters)
    {
        // The map's keys are plain pointers that can outlast their objects, so the registry is
        // asked before the object's position is read.
        if (!g_WorldObjectRegistry.IsRegistered(object))
            continue;
        g_ParticleManager.SetEmitterPosition(handle, object->GetPos(), false);
        g_ParticleManager.RenderEmitter(handle, nullptr, true);
    }
    // One emitter serves all arrows: it is moved to each in turn and drawn there with that arrow's
    // alpha.
    if (m_HintArrowEmitter != -1)
        for (const THintArrow& arrow : m_HintArrows)
        {
            if (arrow.alpha <= 0.0f)
                continue;
            const int alpha = SaturateCast<int>(arrow.alpha);
            // The arrow's own offset and the global delta add up: an arrow at x 400 with offset 20
            // and delta 5 has its particles at 425.
            const engVector at = engVector(arrow.x + arrow.particleOffsetX, arrow.y + arrow.particleOffsetY) + g_GameParams.hint_arrow_particle_delta;
            g_ParticleManager.SetEmitterPosition(m_HintArrowEmitter, at, false);
            g_ParticleManager.RenderEmitter(m_HintArrowEmitter, &alpha, true);
        }
    // The panels come last so that they cover the effects. Their mouse input is handled in these
    // calls as well, so drawing a frame can change the inventory or request a game.
    RenderDeveloperPanel();
    RenderGamePanel();
}

void CFindObject::RenderNextLocationCaption() {}

void CFindObject::RenderDragged()
{
    CBaseGame::RenderDragged();
    RenderHintParticles();
}

// Appends without clearing, and a null list is left out. Mini games are gathered from the entries
// of every game, so one reached from two games is listed twice.
void CFindObject::ListGamesOfSubLocation(std::vector<int>* sceneGames, std::vector<int>* miniGames) const
{
    if (!g_CurrentSubLocation)
        return;
    for (const TGame& game : g_CurrentSubLocation->Games)
    {
        if (game.sub_game && sceneGames)
            sceneGames->push_back(game.n);
        for (const TSubGameDesc& entry : game.subgames)
            if (entry.mini_window && miniGames)
                miniGames->push_back(entry.game);
    }
}
