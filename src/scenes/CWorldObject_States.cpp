// States of a world object: switching, iterating and entering, the rewards a state hands out
// when it is left, the automatic sprite-swap delay, the looping sounds and the "Scaling" step.
#include "scenes/CWorldObject.h"
#include "scenes/TTutorialEvents.h"

#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "engine/engParse.h"
#include "shell/GameEvents.h"

#include "profiles/ActionLog.h"
#include "profiles/CProfileManager.h"
#include "profiles/ISaveGameHost.h"

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "gui/MessageNames.h"

#include "media/CAVIObject.h"
#include "media/CParticleManager.h"

#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "shell/ShellHelpers.h"

#include "engine/EngineRef.h"
#include "engine/engMotion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace
{
// The GUI layer on which the reward rules look their dialogs up.
// Event-bus id sent after every iteration, with the description's name as argument.
// Universal-notification kinds of the reward rules.
constexpr int kNoteFound = 2;
constexpr int kClueFound = 3;
constexpr int kCollectionInfoItem = 6;
constexpr int kCollectionInfo2Item = 7;
constexpr int kUniversalItem = 9;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    // Longer text is cut at 511 characters, because vsnprintf keeps the last byte for the
    // terminator. The action log lines below rely on that bound when an object name is long.
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// A null description counts as having no states, so index checks against this count reject every
// index without a null test of their own.
int StateCount(const THidingObjectDesc* desc)
{
    return desc ? static_cast<int>(desc->states.size()) : 0;
}

// One "name:count" item of a reward list; false for an empty item.
bool ParseRewardItem(const std::string& item, std::string* name, int* count)
{
    if (item.empty())
        return false;
    // "coin:5" gives the name "coin" and the count 5, and a bare "coin" gives the count 1. When
    // the result is false, neither output has been written, so callers must skip the item and not
    // read the values left by the one before.
    std::vector<std::string> parts;
    SplitString(parts, item, ":");
    if (parts.empty() || parts[0].empty())
        return false;
    *name = parts[0];
    // The leading number, held within int.
    *count = parts.size() >= 2 ? engParseInt<int>(parts[1].c_str()) : 1;
    return true;
}

CBaseGui* FindDialog(const char* name)
{
    return g_GuiManager.FindControl(GUI_SCREEN_PLAY, name);
}

// A dialog that can't be found counts as not holding the item, so callers can test optional
// dialogs without looking them up first.
bool DialogHolds(const char* dialogName, const std::string& item)
{
    CBaseGui* dialog = FindDialog(dialogName);
    return dialog && WorldObjectHost().DialogHoldsEntry(dialog, item);
}

// Rule 6 of the item delivery: the collection, mechanism and collection-info dialogs.
void DeliverToCollections(const std::string& name)
{
    IWorldObjectHost& host = WorldObjectHost();
    CBaseGui* collection = FindDialog("CollectionDialog");
    // Holding the entry is not enough here: a collection dialog that does not present found items
    // lets the name go on to the mechanism and info dialogs below. A name that none of them holds
    // is dropped without notice.
    if (collection && host.DialogHoldsEntry(collection, name) && host.DialogPresentsFoundItems(collection)) {
        host.DialogShowEntry(collection, name);
        return;
    }
    CBaseGui* mechanism = FindDialog("MechanismDialog");
    if (mechanism && host.DialogHoldsEntry(mechanism, name)) {
        host.DialogShowEntry(mechanism, name);
        return;
    }
    if (DialogHolds("CollectionInfo_dialog", name))
        host.PostUniversalNotification(kCollectionInfoItem, name);
    else if (DialogHolds("CollectionInfo_dialog2", name))
        host.PostUniversalNotification(kCollectionInfo2Item, name);
}

bool IsOldStyleResource(const std::string& name)
{
    if (!g_GameParams.old_resource_obtain)
        return false;
    for (const CBuyResource& resource : g_GameParams.resource_count)
        if (resource.name == name)
            return true;
    return false;
}

// Hands one obtained item to the first place that takes it.
void DeliverResourceItem(const std::string& name, int count)
{
    // The order of these tests is the priority, as each match returns and an item is shown in one
    // place only. The count reaches only the old-style resource notification; the other branches
    // work with the name alone.
    IWorldObjectHost& host = WorldObjectHost();
    if (DialogHolds("PetsDialog", name)) {
        host.PostPetNotification(name);
        return;
    }
    if (IsOldStyleResource(name)) {
        host.PostResourceNotification(name, count);
        return;
    }
    if (host.IsUniversalNotificationItem(name)) {
        host.PostUniversalNotification(kUniversalItem, name);
        return;
    }
    // The notepad is consulted only when there is no dossier dialog at all. A dossier that exists
    // but lacks the entry sends the item straight to the collections.
    if (CBaseGui* dossier = FindDialog("DossierDialog")) {
        if (host.DialogHoldsEntry(dossier, name)) {
            host.DialogShowEntry(dossier, name);
            return;
        }
    } else if (CBaseGui* notepad = FindDialog("notepad_dialog")) {
        // Only sections 1 and 3 take the item; any other result falls through to the collections.
        const int section = host.NotepadEntrySection(notepad, name);
        if (section == 1 || section == 3) {
            host.NotepadSelectEntry(notepad, section, name);
            // The entry is selected whether or not the button is visible. The button decides only
            // about the notification, and the item counts as delivered either way, hence the
            // return after it.
            CBaseGui* button = GuiGameLink().FindGameGui("NotepadBtn");
            if (button && button->IsVisible(true))
                host.PostUniversalNotification(section == 1 ? kNoteFound : kClueFound, name);
            return;
        }
    }
    DeliverToCollections(name);
}

void DeliverAddResource(CProfile& profile, const std::string& text)
{
    if (text.empty())
        return;
    // The save gets the whole list at once, before it is split. The loop below only presents the
    // items, so one that ParseRewardItem rejects is skipped there but has already been passed on
    // in the text.
    profile.m_SaveLocation.AddResources(text);
    WorldObjectHost().ReportResources(text);
    std::vector<std::string> items;
    SplitTrimmed(text.c_str(), "|", items, true);
    std::string name;
    int count = 0;
    for (const std::string& item : items)
        if (ParseRewardItem(item, &name, &count))
            DeliverResourceItem(name, count);
}

void DeliverExtraContentOpen(const std::string& text)
{
    if (text.empty())
        return;
    std::vector<std::string> items;
    // Spaces are kept here, unlike in the resource list, so they stay part of the name handed to
    // the host.
    SplitTrimmed(text.c_str(), "|", items, false);
    std::string name;
    int count = 0;
    for (const std::string& item : items)
        if (ParseRewardItem(item, &name, &count))
            WorldObjectHost().OpenExtraContent(name, count);
}

// Starts every sound of a "|" list. Pass a channel list for looping sounds, which have to be
// stopped later; one-shot callers pass null and the channels are forgotten.
void PlaySounds(const std::string& list, bool loop, std::vector<int>* channels)
{
    if (list.empty())
        return;
    std::vector<std::string> names;
    SplitTrimmed(list.c_str(), "|", names, true);
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        const int32_t channel = g_SoundManager.Play(name, loop);
        // 0 is "nothing played" and -1 "muted": neither is a channel to stop later.
        if (channels && channel > 0)
            channels->push_back(channel);
    }
}

// The state's transition movie made and preloaded ahead of its use; its "no_hint" follows the
// description's "match3_autofind_delete_object".
void PreloadStateMedia(const THidingObjectDesc& desc, TStateHidingObjDesc& state, bool restartHeld)
{
    if (!state.translate_movie.empty()) {
        // A movie already held is not created a second time. IterateState asks for its layers to
        // be loaded again on entry, while EnterCurrentState leaves a held movie as it is.
        if (!state.translateMovieLive) {
            state.translateMovieLive = g_MovieManager.CreateMovie(state.translate_movie.c_str());
            if (state.translateMovieLive)
                state.translateMovieLive->PrepareMedia();
        } else if (restartHeld) {
            CLayeredMovie::LoadLayers(state.translateMovieLive, false);
        }
    }
    if (desc.match3_autofind_delete_object)
        state.no_hint = true;
}

// MoveAngleToward's linear step and 0.01 snap without its wrap-around, which would send a scale
// more than pi away from its target the wrong way. False once it has arrived.
bool StepScaleToward(float& value, float target, float speed)
{
    const float distance = std::fabs(target - value);
    const float step = speed * TimerZeroStep();
    // The step must stay more than 0.01 short of the target, otherwise the value lands exactly on
    // it, so a positive speed can't overshoot. With a step of 0.016, a distance of 0.5 moves on by
    // 0.016, while a distance of 0.02 snaps, since 0.016 is not below 0.01.
    if (distance < 0.01f || step >= distance - 0.01f) {
        value = target;
        return false;
    }
    value += target > value ? step : -step;
    return true;
}

// Set while a "Scaling" arrival runs Update once more, so that a chain of states that arrive at
// once (a "Scaling" state that jumps to itself) advances one state per nesting, not forever.
bool s_ScalingRerun = false;
} // namespace

std::string g_LastIteratedObjectType;

void SplitTrimmed(const char* text, const char* separator, std::vector<std::string>& out, bool removeSpaces)
{
    if (!text || !separator)
        return;
    std::string copy;
    // Every whitespace character goes, not just those around the separators: "a b | c" becomes
    // "ab|c" before the split. The cast is needed because isspace is undefined for negative char
    // values.
    for (const char* c = text; *c; ++c)
        if (!removeSpaces || !std::isspace(static_cast<unsigned char>(*c)))
            copy.push_back(*c);
    SplitString(out, copy, separator);
}

// Tells whether the states from fromState to the end of the list hold a collectable reward. It
// walks them in list order, does not follow jump_to_state and hands nothing out. A start past the
// end gives false.
bool StatesGiveCollectionItems(const THidingObjectDesc* desc, unsigned fromState)
{
    if (!desc)
        return false;
    for (size_t i = fromState; i < desc->states.size(); ++i) {
        const TStateHidingObjDesc& state = desc->states[i];
        const int mode = GetActionObjectMode(state.mode);
        if (mode == ACTION_EXTRA_CONTENT_OPEN_MOSAIC_IMAGE_ELEMENT || mode == ACTION_EXTRA_CONTENT_OPEN_OBJECTS_ELEMENT ||
            !state.extra_content_open.empty())
            return true;
        if (state.add_resource.empty())
            continue;
        std::vector<std::string> items;
        SplitTrimmed(state.add_resource.c_str(), "|", items, true);
        std::string name;
        int count = 0;
        for (const std::string& item : items) {
            if (!ParseRewardItem(item, &name, &count))
                continue;
            // These three names count even when no dialog lists them; any other name has to be
            // held by one of the collection dialogs.
            if (name == "crystall" || name == "coin" || name == "feathers" || DialogHolds("CollectionDialog", name) ||
                DialogHolds("CollectionInfo_dialog", name) || DialogHolds("CollectionInfo_dialog2", name))
                return true;
        }
    }
    return false;
}

// Stores the index unchecked, so it may lie outside the list; such an index enters no state but
// still resets the timer and refreshes the button. The rewards of the state being left belong to
// IterateState and are not given here.
void CWorldObject::SetCurrentState(int index)
{
    IWorldObjectHost& host = WorldObjectHost();
    previousState = currentState;
    waitTimer = 999999.0f;
    currentState = index;

    TStateHidingObjDesc* entered = nullptr;
    if (desc) {
        AddActionLog(Format("CWorldObject::SetCurrentState object=%s, state=%d", desc->name.c_str(), index));
        if (index >= 0 && index < StateCount(desc)) {
            entered = &desc->states[index];
            // Looping sounds start on entry and their channels are kept for IterateState to end. A
            // state without loop_sound plays its sounds once, when it is left.
            if (entered->loop_sound)
                PlaySounds(entered->sound_fx, true, &loopSoundChannels);
            if (!entered->delete_game_task.empty())
                host.DeleteGameTask(entered->delete_game_task);
            if (!entered->add_game_task.empty())
                host.AddGameTask(entered->add_game_task);
            if (!entered->achievement_get.empty()) {
                IRunningGame* game = host.CurrentGame();
                // The profile is written only after the host accepts the achievement, and it
                // stores the count read back from the save host, not a count kept here.
                if (game && host.GiveAchievement(game, entered->achievement_get, 1)) {
                    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
                        profile->m_SaveLocation.m_Achievements[entered->achievement_get] =
                            SaveGameHost().AchievementCount(entered->achievement_get);
                }
            }
        }
    }
    host.RefreshMoveLocationButton();

    // Only a state inside the list quakes: the clamped last state past the end would quake and
    // iterate again on every further index.
    if (entered && GetActionObjectMode(entered->mode) == ACTION_EARTHQUAKE) {
        host.StartEarthquake(engParseFloat(entered->mode_param).value);
        // This nests: IterateState calls SetCurrentState again before the outer call returns.
        // Entering earthquake state 2 without a jump ends with currentState at 3, so callers must
        // read the current state anew and not rely on the index they passed.
        IterateState(-1);
    }
    if (ownerGame)
        host.ResetIdleTimer(ownerGame);
}

// Moves the object on in a fixed order: close and reward the state being left, switch the index,
// then set up the state now current. A next of -1 means the natural successor; any other value is
// taken as the index.
void CWorldObject::IterateState(int next)
{
    IWorldObjectHost& host = WorldObjectHost();
    if (desc) {
        AddActionLog(Format("CWorldObject::IterateState object=%s", desc->name.c_str()));
        g_LastIteratedObjectType = desc->type;
        g_TutorialEvents.iteratedObject = desc->type;
        // An index outside the list skips all the leaving effects and rewards, but the switch
        // below still takes place.
        if (currentState < 0 || currentState >= StateCount(desc)) {
            EngineLog("Object '%s' don't has next state. %d->%d", desc->name.c_str(), currentState, currentState + 1);
        } else {
            TStateHidingObjDesc& left = desc->states[currentState];
            if (stateVideo) {
                stateVideo->Close();
                stateVideo = nullptr;
            }
            // Either way the list is emptied afterwards, so the object no longer tracks these
            // channels and PlayLoopSounds may start new ones.
            for (int channel : loopSoundChannels) {
                if (left.sound_fx_release_with_fade)
                    g_SoundManager.RefreshChannelVolume(static_cast<uint32_t>(channel));
                else
                    g_SoundManager.Stop(static_cast<uint32_t>(channel));
            }
            loopSoundChannels.clear();
            if (left.modeMovie) {
                g_MovieManager.QueueRelease(left.modeMovie);
                left.modeMovie = nullptr;
            }
            if (left.decorationMovie) {
                g_MovieManager.ReleaseMovie(left.decorationMovie);
                left.decorationMovie = nullptr;
            }
            // The previous transition has to end before the pointer is overwritten on the next
            // line, or its movie could no longer be reached from here.
            if (stateMovie)
                StopStateMovie(false);
            stateMovie = left.translateMovieLive;
            // The movie passes from the state to the object. Clearing the state's pointer keeps
            // the two from sharing it and lets PreloadStateMedia create a new one when the state
            // is entered again.
            left.translateMovieLive = nullptr;
            if (stateMovie) {
                CLayeredMovie::Update(stateMovie, 0.0f);
                ShowSkipButtons(left.show_button_movie);
                SubscribeSkipButtons();
                host.SetObjectMovie(this, true);
                if (IRunningGame* game = host.CurrentGame())
                    host.FadeOutHints(game);
                if (IRunningGame* game = host.MiniWindowGame())
                    host.FadeOutHints(game);
            }
            if (!left.translate_avi.empty()) {
                // This points at the clip inside the description's state, so it is closed and
                // never deleted, and the states vector must not be resized while it is set.
                stateVideo = &left.translateAviClip;
                stateVideo->Rewind();
                stateVideo->Play();
                stateVideo->SetPosition(left.avi_pos.x + position.x, left.avi_pos.y + position.y);
                stateVideo->Update(1.0f);
            }
            // -1 means no emitter yet. A created emitter stays recorded in the state, so leaving
            // the state again starts the same one and does not create another.
            if (left.transParticleEmitter == -1 && !left.trans_particle.empty())
                left.transParticleEmitter = g_ParticleManager.CreateEmitter(left.trans_particle.c_str());
            if (left.transParticleEmitter != -1) {
                transParticle = left.transParticleEmitter;
                transParticleOffset = left.trans_particle_pos;
                transParticleTime = left.trans_particle_time;
                g_ParticleManager.StartEmitter(transParticle);
            }
            // 256 stands for "leave the blackout alone", just as -1 does for the two scene values
            // below.
            if (left.set_game_blackout != 256)
                host.SetBlackoutAlpha(left.set_game_blackout);
            if (!left.loop_sound)
                PlaySounds(left.sound_fx, false, nullptr);
            // Without a current profile the rewards, notebook page, music and state messages are
            // all skipped, yet the object still changes state.
            if (CProfile* profile = g_ProfileManager.GetCurrentProfile()) {
                if (left.set_player1_scene != -1)
                    profile->m_SaveLocation.m_PlayerValue0 = left.set_player1_scene;
                if (left.set_player2_scene != -1)
                    profile->m_SaveLocation.m_PlayerValue1 = left.set_player2_scene;
                DeliverAddResource(*profile, left.add_resource);
                DeliverExtraContentOpen(left.extra_content_open);
                // A state's notebook page is given once (the entry list holds no duplicates).
                if (left.iterate_notebook > 0) {
                    TSaveLocation& save = profile->m_SaveLocation;
                    // The size is compared before the new page is added, so the flag is still
                    // raised when the entries held so far exactly equal the number of first pages.
                    if (save.GetNotebookEntries().size() <= g_GameParams.pages_notebook_first.size())
                        g_TutorialEvents.notebookFirstWrite = true;
                    // The field counts pages from 1 and the save from 0: a value of 3 adds entry
                    // 2. Zero means no page, which is why it is also written back as the mark that
                    // the page was given.
                    save.AddNotebookEntry(left.iterate_notebook - 1);
                    host.NotebookEntryAdded(left.iterate_notebook);
                    left.iterate_notebook = 0;
                }
                if (!left.play_music.empty())
                    g_SoundManager.PlayMusic(left.play_music, g_GameParams.pause_between_sound, false, false);
                // Must run before the switch below, while the object still stands in the state
                // whose messages are due.
                DeliverStateMessages(this);
            }
        }
    }

    bool storeProgress = false;
    int naturalNext = currentState + 1;
    // Everything needed from the state being left is read before SetCurrentState changes the
    // index. From state 2, a jump_to_state of 5 leads to 5 and -1 leads to 3.
    if (TStateHidingObjDesc* leaving = GetCurrentStateDesc()) {
        if (GetActionObjectMode(leaving->mode) == ACTION_CLICK && !leaving->mode_param3.empty())
            g_WorldObjectRegistry.ReleaseObject(this, false);
        storeProgress = leaving->save_game;
        if (leaving->jump_to_state != -1)
            naturalNext = leaving->jump_to_state;
    }
    SetCurrentState(next != -1 ? next : naturalNext);
    // Has to come before PickAutoSwapDelay below, which chooses its range by this flag: a newly
    // entered state thus draws its first delay from mode_param3.
    firstSpriteShown = true;

    // Looked up again and not taken from the index, because an earthquake state may already have
    // moved the object further on.
    TStateHidingObjDesc* entered = GetCurrentStateDesc();
    if (entered) {
        // 999999 in both coordinates means the state has no position of its own and the object
        // stays where it is. In the same way, layer 0 keeps the current layer.
        if (entered->position.x != 999999.0f || entered->position.y != 999999.0f)
            SetPos(entered->position.x, entered->position.y);
        if (entered->layer != 0)
            layer = baseLayer = entered->layer;
    }
    // The flag is that of the state just left, but the host is called only after the new index,
    // position and layer are in place.
    if (storeProgress)
        host.StoreProgress();
    if (desc) {
        // The number sent is the index after the switch. When an earthquake state is passed, the
        // nested call sends its events first and this call then sends its own as well.
        g_WorldObjectRegistry.SendObjectEventNumbered(OBJECT_EVENT_ITERATE_OBJECT, desc->name, currentState);
        g_EventDispatcher.PushArgument(desc->name);
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_STATE_CHANGED, EVENT_ANY_SOURCE);
    }
    if (desc && entered) {
        PreloadStateMedia(*desc, *entered, true);
        g_WorldObjectRegistry.ListenForObjectEvent(entered->event, entered->event_parameters, this);
        const int mode = GetActionObjectMode(entered->mode);
        if (mode == ACTION_SCALING) {
            // mode_param is the scale to reach and mode_param2 the speed, 1.0 when empty.
            // UpdateScaling does the stepping from these two fields.
            scaleTarget = engParseFloat(entered->mode_param).value;
            scaleSpeed = entered->mode_param2.empty() ? 1.0f : engParseFloat(entered->mode_param2).value;
        } else if (mode == ACTION_SWAP_SPRITE_STATES_AUTO) {
            PickAutoSwapDelay();
        }
    }
    // An open window's game shows its list in the shared box: refreshing the game under it would
    // put that game's lines back in place of the window's.
    IRunningGame* game = desc ? host.MiniWindowGame() : nullptr;
    if (!game || !host.HasFindList(game))
        game = desc ? host.CurrentGame() : nullptr;
    // Refreshes only on reaching the last state or going past it: with five states, from index 4
    // on. A null description has left game null, so the count is not used in that case.
    if (game && host.HasFindList(game) && currentState >= StateCount(desc) - 1)
        host.RefreshFindList(game);
    if (entered && entered->auto_play && GetActionObjectMode(entered->mode) == ACTION_NEXT_LOCATION_START)
        host.BeginNextLocation(true);
}

// Sets up an object in the state it already has, without leaving one: no rewards, sounds or events
// are sent. The result is true in every case, even without a description.
bool CWorldObject::EnterCurrentState()
{
    previousState = -1;
    if (!desc)
        return true;
    // Media are prepared for the current state and all later ones, not for earlier ones. A
    // negative index starts the loop at its end, so nothing is loaded.
    for (int i = currentState < 0 ? StateCount(desc) : currentState; i < StateCount(desc); ++i) {
        TStateHidingObjDesc& state = desc->states[i];
        PreloadStateMedia(*desc, state, false);
        if (!state.translate_avi.empty() && !state.translateAviClip.IsOpened())
            state.translateAviClip.Open(state.translate_avi);
    }
    if (TStateHidingObjDesc* state = GetCurrentStateDesc()) {
        g_WorldObjectRegistry.ListenForObjectEvent(state->event, state->event_parameters, this);
        if (state->layer != 0)
            layer = baseLayer = state->layer;
        const int mode = GetActionObjectMode(state->mode);
        if (mode == ACTION_SCALING) {
            scaleTarget = engParseFloat(state->mode_param).value;
            scaleSpeed = state->mode_param2.empty() ? 1.0f : engParseFloat(state->mode_param2).value;
        } else if (mode == ACTION_SWAP_SPRITE_STATES_AUTO) {
            PickAutoSwapDelay();
        }
    }
    return true;
}

void CWorldObject::PickAutoSwapDelay()
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    // mode_param3 holds the delay range while the first sprite shows, mode_param2 the range for
    // the second. "2|5" draws a time between 2 and 5, or takes 2 when there is no engine. An empty
    // range, or one with a single number, leaves autoSwapTimer unchanged.
    const std::string& range = firstSpriteShown ? state->mode_param3 : state->mode_param2;
    if (range.empty())
        return;
    std::vector<std::string> parts;
    SplitTrimmed(range.c_str(), "|", parts, true);
    if (parts.size() < 2)
        return;
    const float low = engParseFloat(parts[0]).value;
    const float high = engParseFloat(parts[1]).value;
    EngineRef engine;
    autoSwapTimer = engine ? engine->Random_NextFloat(low, high) : low;
}

void CWorldObject::PlayLoopSounds()
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    // EnterCurrentState starts no sounds, so this call does it for a state that was not reached by
    // switching. The empty check keeps loops from being doubled; if nothing could be played the
    // list stays empty and a later call tries again.
    if (state && state->loop_sound && loopSoundChannels.empty())
        PlaySounds(state->sound_fx, true, &loopSoundChannels);
}

// True means the scale arrived and the object was iterated during this call, so the state the
// caller knew may no longer be current. False covers both a scale still moving and an object that
// is not scaling.
bool CWorldObject::UpdateScaling(float dt)
{
    // The index is tested besides the mode so that an object already past its last state does not
    // arrive and iterate again.
    if (GetCurrentMode() != ACTION_SCALING || currentState < 0 || currentState >= StateCount(desc))
        return false;
    if (StepScaleToward(actionScale, scaleTarget, scaleSpeed))
        return false;
    IWorldObjectHost& host = WorldObjectHost();
    // The game is told before IterateState runs, while the scaling state is still the current one.
    if (IRunningGame* game = host.CurrentGame())
        host.ActionForObjects(game, this);
    IterateState(-1);
    // The flag is shared by all objects. If state 2 arrives and state 3 arrives at once in the
    // nested Update, the inner call moves on to 4 and returns here, leaving the rest to a later
    // update.
    if (s_ScalingRerun)
        return true;
    s_ScalingRerun = true;
    Update(dt);
    s_ScalingRerun = false;
    return true;
}
