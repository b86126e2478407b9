// The two-sprite states of a sprite object: turning over with a cross-fade, slide and movie,
// the group rule of the pairs games, the lists shown and hidden by a swap, and the visibility
// lists of "SetSpriteVisibility" states.
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CSpriteWorldObject_internal.h"
#include "scenes/TTutorialEvents.h"
#include "scenes/WorldObjectNames.h"
#include "engine/engParse.h"

#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <vector>

namespace
{


// A null object or a member without a current mode match gives false, so callers can pass list
// entries and lookup results straight in. The pairs rule is switched on by the text "1" in the
// second mode parameter; a swap state with another number there turns over without any group
// behaviour.
bool IsPairsObject(CWorldObject* object)
{
    return object && object->GetCurrentMode() == ACTION_SWAP_SPRITE_STATES && engParseInt<int>(object->GetModeParam2().c_str()) == 1;
}

void PlayOnce(const std::string& sound)
{
    if (!sound.empty())
        g_SoundManager.Play(sound, false);
}

} // namespace

// The state needs both sprites loaded, and a cross-fade in progress makes the call a no-op, so a
// swap can't be reversed halfway.
void CSpriteWorldObject::SwapSpriteState()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state || !state->loadedSprite || !state->loadedSecondSprite || swapFrom || swapTo)
        return;
    // Taken before `firstSpriteShown` is flipped below; the sprites, the start offset and the
    // movie are all chosen from this copy.
    const bool toSecond = firstSpriteShown;
    swapFrom = toSecond ? state->loadedSprite : state->loadedSecondSprite;
    swapTo = toSecond ? state->loadedSecondSprite : state->loadedSprite;
    swapAlpha = 255.0f;
    swapRunning = true;
    // The slide starts at the end that belongs to the side being left. Turning to the second
    // sprite starts at (0, 0), and UpdateCrossFade then moves toward `swap_sprite_pos_offset`;
    // turning back runs the same path in reverse.
    swapOffset = toSecond ? engVector() : state->swap_sprite_pos_offset;
    if (!swapMovie) {
        const std::string& movie = toSecond ? state->swap_first_movie : state->swap_second_movie;
        if (!movie.empty()) {
            swapMovie = g_MovieManager.CreateMovie(movie.c_str());
            if (swapMovie)
                CLayeredMovie::Update(swapMovie, 0.0f);
        }
    }
    firstSpriteShown = !firstSpriteShown;
    PlayOnce(state->sound_swap_states);

    // A notebook entry is given on the first swap only; the state's sparkle goes with it.
    IWorldObjectHost& host = WorldObjectHost();
    // `iterate_notebook` counts from 1, with 0 for no entry: a value of 3 stores index 2 in the
    // save, while the host is told 3. It is cleared only when a profile took the entry, so without
    // a profile a later swap tries again.
    if (state->iterate_notebook != 0) {
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile()) {
            TSaveLocation& save = profile->m_SaveLocation;
            // The count is read before the new entry is added. With two first pages, the flag is
            // raised while the save holds 0, 1 or 2 entries.
            if (save.GetNotebookEntries().size() <= g_GameParams.pages_notebook_first.size())
                g_TutorialEvents.notebookFirstWrite = true;
            save.AddNotebookEntry(state->iterate_notebook - 1);
            host.NotebookEntryAdded(state->iterate_notebook);
            state->iterate_notebook = 0;
            state->particle.clear();
        }
    }

    // The flag has already been flipped, so this branch means the second sprite is now the one
    // coming in.
    if (!firstSpriteShown) {
        if (enabled && !state->mode_param.empty())
            GuiGameLink().ShowHintText(state->mode_param);
        if (state->particleSecondStateEmitter != -1)
            g_ParticleManager.StartEmitter(state->particleSecondStateEmitter);
    } else if (state->particleSecondStateEmitter != -1) {
        g_ParticleManager.StopEmitter(state->particleSecondStateEmitter, true);
    }
    ApplySwapVisibility();
}

// Clearing both pointers makes IsBusy false at once, so SwapSpriteState accepts a call again. The
// offset, alpha and movie keep their values.
void CSpriteWorldObject::StopSwap()
{
    swapFrom = nullptr;
    swapTo = nullptr;
}

// Reads `firstSpriteShown` as it stands, so it has to run after the flip. The first list is
// visible with the first sprite and the second list with the second; names that aren't found are
// skipped.
void CSpriteWorldObject::ApplySwapVisibility()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    IRunningGame* game = WorldObjectHost().CurrentGame();
    for (const std::string& name : state->swap_state_object.first)
        if (CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name, game))
            object->SetVisible(firstSpriteShown);
    for (const std::string& name : state->swap_state_object.second)
        if (CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name, game))
            object->SetVisible(!firstSpriteShown);
}

// Fade, slide and movie run side by side, and the swap ends in the first update where none of them
// is still going.
void CSpriteWorldObject::UpdateCrossFade(float dt)
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    bool sliding = true;
    if (state) {
        const engVector target = firstSpriteShown ? engVector() : state->swap_sprite_pos_offset;
        sliding = MovePointToward(swapOffset, target, state->swap_sprite_pos_offset_speed, dt);
    }
    bool movieRuns = false;
    if (swapMovie) {
        CLayeredMovie::Update(swapMovie, dt);
        if (!swapMovie->IsFinished()) {
            movieRuns = true;
        } else {
            g_MovieManager.ReleaseMovie(swapMovie);
            swapMovie = nullptr;
        }
    }
    // Skips the fade but not the wait: a slide or movie that is still running keeps the swap open.
    if (state && state->swap_fast_iterate)
        swapAlpha = 0.0f;
    const float speed = state ? static_cast<float>(state->speed_iterate) : 300.0f;
    const bool fading = MoveValueTowardWithStep(swapAlpha, 0.0f, speed, dt);
    if (fading || sliding || movieRuns)
        return;
    // Cleared before the group advances, because IterateState may start a new cross-fade on this
    // same object, and clearing afterwards would wipe it.
    swapFrom = nullptr;
    swapTo = nullptr;
    if (swapRunning) {
        swapRunning = false;
        if (GetCurrentMode() == ACTION_SWAP_SPRITE_STATES)
            AdvanceSwapGroup();
    }
}

// Called as a member's swap finishes. If two cards are turned shortly after each other, the first
// to finish finds the other's `swapAlpha` above 0 and returns; the second finds both at 0 and
// advances the pair.
void CSpriteWorldObject::AdvanceSwapGroup()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state || engParseInt<int>(state->mode_param2.c_str()) != 1 || firstSpriteShown)
        return;
    TObjectField* field = g_WorldObjectRegistry.FindFieldOfObject(this);
    IRunningGame* game = field ? field->m_OwnerGame : nullptr;
    std::vector<CWorldObject*> sameType;
    g_WorldObjectRegistry.CollectObjectsByType(GetType(), sameType, game);
    std::vector<CSpriteWorldObject*> group;
    for (CWorldObject* object : sameType) {
        if (!IsPairsObject(object))
            continue;
        auto* member = dynamic_cast<CSpriteWorldObject*>(object);
        // A member still on its first sprite or mid-fade holds the whole group back.
        if (!member || member->firstSpriteShown || member->swapAlpha > 0.0f)
            return;
        group.push_back(member);
    }
    // A lone turned object has no partner, so it stays on its second sprite.
    if (group.size() < 2)
        return;
    // Every member has passed the checks by now, so the group advances as a whole or not at all.
    for (auto it = group.rbegin(); it != group.rend(); ++it)
        (*it)->IterateState(-1);
}

// Objects of this object's own type stay turned, since they may still complete the group.
void CSpriteWorldObject::ResetOtherSwaps()
{
    TObjectField* field = g_WorldObjectRegistry.FindFieldOfObject(this);
    IRunningGame* game = field ? field->m_OwnerGame : nullptr;
    const std::string type = GetType();
    std::vector<CWorldObject*> turned;
    std::string wrongSound;
    for (auto& entry : g_WorldObjectRegistry.m_Fields) {
        if (entry.second.m_OwnerGame != game)
            continue;
        for (CWorldObject* object : entry.second.m_Objects) {
            if (!IsPairsObject(object) || object->GetType() == type || object->firstSpriteShown)
                continue;
            turned.push_back(object);
            const TStateHidingObjDesc* other = object->GetCurrentStateDesc();
            // The first non-empty sound found stands for all the objects turned back, so several
            // of them don't play over each other.
            if (wrongSound.empty() && other)
                wrongSound = other->sound_swap_states_wrong;
        }
    }
    if (!wrongSound.empty() && !g_SoundManager.IsPlaying(wrongSound))
        g_SoundManager.Play(wrongSound, false);
    // Turning back waits until the walk is over, so the sounds, emitters and visibility changes of
    // SwapSpriteState don't run while the registry's containers are being iterated.
    for (CWorldObject* object : turned)
        object->SwapSpriteState();
}

// The hide list is handled last, so a name in both lists ends up hidden, or fading out.
void CSpriteWorldObject::ApplyVisibilityLists()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    PlayOnce(state->sound_set_visibility_object);
    IRunningGame* game = WorldObjectHost().CurrentGame();
    const bool fade = engParseInt<int>(state->mode_param.c_str()) == 1;
    for (const std::string& name : state->set_visibility_object.first) {
        if (CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name, game)) {
            object->SetVisible(true);
            if (fade)
                object->visibilityFade = 2;
        }
    }
    for (const std::string& name : state->set_visibility_object.second) {
        if (CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name, game)) {
            // The object isn't hidden here when fading, because it has to stay visible for the
            // fade to be seen.
            if (fade)
                object->visibilityFade = 1;
            else
                object->SetVisible(false);
        }
    }
}

// A swap movie replaces both sprites for as long as it exists.
void CSpriteWorldObject::RenderSwap(const engVector& d, bool inSubSubDialog)
{
    if (swapMovie) {
        CLayeredMovie::Render(swapMovie, &d, nullptr);
        return;
    }
    const float s = std::max(scale, renderScale);
    if (inSubSubDialog) {
        DrawSpriteTinted(swapFrom, d.x, d.y, angle, s, s, 0xFF000000u);
        DrawSpriteTinted(swapFrom, d.x, d.y, angle, s, s, White(swapAlpha));
        DrawSpriteTinted(swapTo, d.x, d.y, angle, s, s, 0xFF000000u);
        DrawSpriteTinted(swapTo, d.x, d.y, angle, s, s, White(255.0f - swapAlpha));
        return;
    }
    DrawSpriteInScene(swapFrom, d.x, d.y, angle, s, s, White(swapAlpha));
    // The old state's texts fade out with its sprite.
    if (desc && currentState > 0 && currentState - 1 < static_cast<int>(desc->states.size())) {
        TStateHidingObjDesc& before = desc->states[static_cast<size_t>(currentState - 1)];
        // Confirms that the previous state really is the source of this fade; a swap inside one
        // state normally fails the test and draws no old texts. Two null pointers would compare
        // equal, so `swapFrom` is tested too before its anchor is read.
        if (before.loadedSprite == swapFrom && swapFrom) {
            float ax = 0.0f;
            float ay = 0.0f;
            swapFrom->GetAnchor(ax, ay);
            // Steps back from d by the scaled anchor: d (400, 300), scale 0.5 and anchor (64, 32)
            // give (368, 284). The angle isn't applied to the texts.
            const engVector origin(d.x - s * ax, d.y - s * ay);
            const int a = static_cast<int>(swapAlpha);
            if (!before.static_text.text.empty())
                before.static_text.Render(&origin, &s, nullptr, &a);
            for (StaticText& text : before.static_text_list)
                if (!text.text.empty())
                    text.Render(&origin, &s, nullptr, &a);
        }
    }
    DrawSpriteInScene(swapTo, d.x, d.y, angle, s, s, White(255.0f - swapAlpha));
}
