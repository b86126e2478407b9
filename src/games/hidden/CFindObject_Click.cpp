// CFindObject: the action that a click on a world object carries out, by the action type of
// the object's current state, and CompleteAllObjects, which drives a field to its end through
// the same actions.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"
#include "engine/engParse.h"
#include "games/IGameFlowLink.h"
#include "games/IGameServices.h"
#include "gui/GuiIds.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "scenes/TTutorialEvents.h"
#include "hud/CTiegel.h"
#include "hud/notices/CNotificationQueue.h"
#include "games/IGameServices.h"
#include "hud/inventory/CMultiElement.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubLocation.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
// Shared by ExtraKindOfAction and the mosaic action in ClickObject, which opens the next element
// by kind alone and needs no element number.
constexpr int kExtraMosaic = 6;

// The extras kind that an "ExtraContentOpen" action opens.
int ExtraKindOfAction(int mode)
{
    // The results are the kind numbers that ClickObject passes to OpenExtraElement. None of the
    // actions yields 3, and a mode that opens no extra gives -1.
    switch (mode)
    {
    case ACTION_EXTRA_CONTENT_OPEN_GAMEPLAY:
        return 0;
    case ACTION_EXTRA_CONTENT_OPEN_WALLPAPER:
        return 1;
    case ACTION_EXTRA_CONTENT_OPEN_CONCEPT_ART:
        return 2;
    case ACTION_EXTRA_CONTENT_OPEN_FREE_SEARCH:
        return 4;
    case ACTION_EXTRA_CONTENT_OPEN_PUZZLE:
        return 5;
    case ACTION_EXTRA_CONTENT_OPEN_MOSAIC_IMAGE_ELEMENT:
        return kExtraMosaic;
    case ACTION_EXTRA_CONTENT_OPEN_OBJECTS_ELEMENT:
        return 7;
    case ACTION_EXTRA_CONTENT_OPEN_CUTSCENE:
        return 8;
    default:
        return -1;
    }
}

// The game of that number in the current sub-location; null when none.
TGame* FindGameOfSubLocation(int number)
{
    return g_CurrentSubLocation ? g_CurrentSubLocation->FindGame(number) : nullptr;
}
} // namespace

int CFindObject::ParamInt(const std::string& text)
{
    return engParseInt<int>(text.c_str());
}

float CFindObject::ParamFloat(const std::string& text)
{
    return engParseFloat(text).value;
}

// The order matters: ActionForObjects reads the current state, so moving on first would carry out
// the next state's consequences and skip this one's.
void CFindObject::AdvanceObject(CWorldObject* object)
{
    if (!object)
        return;
    ActionForObjects(object);
    object->IterateState(-1);
}

// Returns whether the action claimed the click. Some actions, such as playing a movie or setting
// visibility, do their work and still return false. The notebook is told of the object before the
// action is chosen, even if the action then does nothing.
bool CFindObject::ClickObject(CWorldObject* object)
{
    if (!object)
        return false;
    GameServices().NotebookObjectFound(object->GetName());
    TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    bool claimed = false;
    switch (object->GetCurrentMode())
    {
    case ACTION_TO_INVENTORY:
        // A hidden object cannot be picked up, and its click stays unclaimed.
        if (!object->IsVisible())
            break;
        AddActionLog("CFindObject::eaomToInventory obj_name:" + object->GetName());
        g_SoundManager.Play("to_inventory_obj", false);
        claimed = true;
        if (CBaseGui* getObject = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "Get_Object"); getObject && getObject->IsEnabled())
            getObject->SetVisible(false);
        // Without a state the click is still claimed and the sound has played, but the object
        // stays in the scene.
        if (!state)
            break;
        if (object == m_ObjectUnderCursor)
            m_ObjectUnderCursor = nullptr;
        // The ordinary way hands the object over through m_PendingPickup, and PutObjToInventory
        // removes it from the scene. The fast way writes straight to the inventory list and keeps
        // the object, which just moves to its next state.
        if (!state->fast_add_inventory)
        {
            m_PendingPickup = object;
            PutObjToInventory();
        }
        else
        {
            if (TInventoryList* inventory = PlayerInventory())
                inventory->AddItem(object->GetName(), -1, 1, 0, -1);
            // The list was changed directly, so the row on screen has to be told to show the new
            // item.
            if (CMultiElement* row = FindHeldItemRow())
                row->RefreshState();
            AdvanceObject(object);
        }
        break;
    case ACTION_CLICK:
        // The type is noted for the tutorial before the object's actions run and its state
        // changes.
        SetTutorialFoundObject(object->GetType());
        g_TutorialEvents.clickedActiveObject = object->GetType();
        AdvanceObject(object);
        claimed = true;
        break;
    case ACTION_ACTIVE_ANY:
        claimed = true;
        // The state's actions run while the object is still registered. It is then released
        // instead of moving to a next state, and the cursor's pointer is cleared before that.
        ActionForObjects(object);
        if (object == m_ObjectUnderCursor)
            m_ObjectUnderCursor = nullptr;
        g_WorldObjectRegistry.ReleaseObject(object, false);
        break;
    case ACTION_ACTIVE_DRAG:
        claimed = true;
        SetPressDraggedObject(object);
        // With 1 as the third parameter the offset is zero and the object is held at its position
        // point. Otherwise the grabbed spot stays under the mouse: mouse (420, 310) and object
        // (400, 300) on screen give (20, 10).
        if (ParamInt(object->GetModeParam3()) == 1)
            m_PressGrabOffset = engVector();
        else
        {
            engVector screen;
            g_SceneCamera.SceneToScreen(screen, object->GetPos());
            m_PressGrabOffset = m_LastMouse - screen;
        }
        if (state)
            PlayUnlessPlaying(state->drag_obj_press_sound);
        break;
    case ACTION_DIALOG_ACTIVE:
    {
        g_SoundManager.Play("active_obj_click_dialog", false);
        claimed = true;
        const CMultiElement* row = FindHeldItemRow();
        const bool autoPlay = object->IsAutoPlay();
        // While an item is being dragged the click is claimed but starts no actions, unless the
        // state plays by itself.
        if (row && row->dragState != 0 && !autoPlay)
            break;
        // An object that expects an inventory item gets no actions from a bare click; a state that
        // plays by itself skips this condition.
        if (object->GetInventoryCastObj().empty() || autoPlay)
            ActionForObjects(object);
        // Only a state that plays by itself moves on here, so a clicked one stays put and can act
        // again on the next click.
        if (autoPlay)
            object->IterateState(-1);
        break;
    }
    case ACTION_PERS_DIALOG:
    {
        CBaseGui* conversation = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "dialog_dialogs_obj");
        // One conversation runs at a time: while its control is visible, or if there is none, the
        // click is left unclaimed.
        if (!conversation || conversation->IsVisible())
            break;
        g_SoundManager.Play("active_obj_click_dialog", false);
        m_HintTargetObject = nullptr;
        claimed = true;
        if (!object->GetModeParam2().empty())
            AdvanceObject(object);
        break;
    }
    case ACTION_SWAP_SPRITE_STATES:
        object->SwapSpriteState();
        claimed = true;
        // A second parameter of 1 puts the object in a linked group, where swapping one turns the
        // others back.
        if (ParamInt(object->GetModeParam2()) == 1)
            SwapLinkedSprites(object);
        break;
    case ACTION_SWAP_SPRITE_STATES_AUTO:
    {
        const std::string kText = object->GetModeParam4();
        if (kText.empty())
            break;
        const int k = ParamInt(kText);
        // The parameter names the picture that must be showing: 1 needs the second, 2 needs the
        // first and 3 takes either. With "1" and the first sprite shown, the click does nothing
        // and is not claimed.
        if ((k == 1 && !object->firstSpriteShown) || (k == 2 && object->firstSpriteShown) || k == 3)
        {
            AdvanceObject(object);
            claimed = true;
        }
        break;
    }
    case ACTION_SET_SPRITE_VISIBILITY:
        object->ApplyVisibilityLists();
        break;
    case ACTION_MOVIE_PLAY:
        object->StartModeMovie();
        break;
    case ACTION_SCROLL_TO_BACK_SCREEN:
        StartSceneSlide();
        break;
    case ACTION_NEXT_LOCATION_START:
        // A busy object does not start the next location, so the click has to be repeated once it
        // is free.
        if (!object->IsBusy())
            GameFlowLink().StartNextLocation(false);
        break;
    case ACTION_AVI_PLAY:
        object->StartModeVideo(ParamInt(object->GetModeParam2()) != 0);
        break;
    case ACTION_TO_BRUSH:
    case ACTION_TO_PAINT:
    case ACTION_CREATE_PALETTE:
    {
        // The palette's profile records: switched on, a brush or a paint owned (each type once).
        const int mode = object->GetCurrentMode();
        // Mode and type are read before AdvanceObject, after which the object may be in a state
        // with other parameters.
        const int type = ParamInt(object->GetModeParam());
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        {
            TSaveLocation& save = profile->m_SaveLocation;
            if (mode == ACTION_CREATE_PALETTE)
                save.m_PaletteOn = true;
            else
            {
                // Brushes and paints have separate lists, so brush 2 and paint 2 can both be
                // owned.
                std::vector<int32_t>& owned = mode == ACTION_TO_BRUSH ? save.m_PaletteItems : save.m_PaletteItemsB;
                if (std::find(owned.begin(), owned.end(), type) == owned.end())
                    owned.push_back(type);
            }
        }
        if (mode == ACTION_CREATE_PALETTE)
            g_TutorialEvents.paletteCreated = true;
        AdvanceObject(object);
        // A brush stops here: it stays in the scene in its next state, and the click is not
        // claimed.
        if (mode == ACTION_TO_BRUSH)
            break;
        // The palette itself and a paint leave the scene for the palette.
        claimed = true;
        object->SetVisible(false);
        if (object == m_ObjectUnderCursor)
            m_ObjectUnderCursor = nullptr;
        g_WorldObjectRegistry.RemoveObject(object);
        break;
    }
    case ACTION_ADD_TO_NOTEPAD:
        claimed = true;
        AdvanceObject(object);
        break;
    case ACTION_EXTRA_CONTENT_OPEN_WALLPAPER:
    case ACTION_EXTRA_CONTENT_OPEN_CONCEPT_ART:
    case ACTION_EXTRA_CONTENT_OPEN_FREE_SEARCH:
    case ACTION_EXTRA_CONTENT_OPEN_PUZZLE:
    case ACTION_EXTRA_CONTENT_OPEN_OBJECTS_ELEMENT:
    case ACTION_EXTRA_CONTENT_OPEN_GAMEPLAY:
    case ACTION_EXTRA_CONTENT_OPEN_CUTSCENE:
    {
        // The state's parameter is read before the object moves on to its next state.
        const int kind = ExtraKindOfAction(object->GetCurrentMode());
        const int id = ParamInt(object->GetModeParam());
        const bool objects = object->GetCurrentMode() == ACTION_EXTRA_CONTENT_OPEN_OBJECTS_ELEMENT;
        AdvanceObject(object);
        claimed = true;
        GameServices().OpenExtraElement(kind, id);
        // Only this kind announces what was found, and an element without a name posts no notice.
        if (objects)
        {
            const std::string name = GameServices().GetExtraElementParam(kind, id, "name");
            if (!name.empty())
                g_NotificationQueue.PostUniversal(name, 8);
        }
        break;
    }
    case ACTION_EXTRA_CONTENT_OPEN_MOSAIC_IMAGE_ELEMENT:
    {
        // The text is copied first, because after AdvanceObject the parameter would be that of the
        // next state.
        const std::string notice = object->GetModeParam();
        AdvanceObject(object);
        claimed = true;
        GameServices().OpenNextExtraElement(kExtraMosaic);
        g_NotificationQueue.PostUniversal(notice, 5);
        break;
    }
    case ACTION_ADD_DOSSIER:
    case ACTION_ADD_MECHANISM:
    case ACTION_QUICKLY_CLOSE_FRAME:
        AdvanceObject(object);
        break;
    case ACTION_RATE_GAME:
    {
        AdvanceObject(object);
        // Once the profile records that the game was rated, the slideshow opens no more.
        if (const CProfile* profile = g_ProfileManager.GetCurrentProfile())
        {
            const auto& flags = profile->m_SaveLocation.m_FlagsByName;
            // The lookup with find treats a missing flag as not rated and adds nothing to the
            // profile. Without a profile the dialog opens as well.
            if (const auto rated = flags.find(kGameRatedFlag); rated != flags.end() && rated->second)
                break;
        }
        if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "ingame_rate_dialog")))
            dialog->OpenDialog();
        break;
    }
    case ACTION_SET_MAIN_ALPHA:
        // The value is read before the object moves on, so "128" in the current state sets an
        // alpha of 128.
        g_BackgroundAlpha = static_cast<float>(ParamInt(object->GetModeParam()));
        AdvanceObject(object);
        break;
    case ACTION_FLY_INVENTORY_OBJECT:
    case ACTION_FLY_TO_OBJECT:
    case ACTION_FLY_TO_INVENTORY:
        // No move effects are handed to the main game here: the object moves on.
        AdvanceObject(object);
        break;
    case ACTION_FLY_TO_GUI:
        // Without the target control the object keeps its state and the click is unclaimed, so it
        // can be tried again.
        if (!g_GuiManager.FindControlAnywhere(object->GetModeParam()))
            break;
        claimed = true;
        AdvanceObject(object);
        break;
    case ACTION_START_GAME_STATE:
    {
        int number = ParamInt(object->GetModeParam());
        const TGame* game = FindGameOfSubLocation(number);
        // An unknown number ends the action before the object has moved on, so the object is not
        // used up by a game that cannot start.
        if (!game)
            break;
        // A third parameter that is not empty keeps the object in its state, so the same click can
        // start the game again.
        if (object->GetModeParam3().empty())
            AdvanceObject(object);
        // For these games the main game gets the number as well as this one. The remaining games
        // go through StartSubGame, which sets it for this one alone.
        if (game->Location || game->sub_game)
        {
            m_NextGame = number;
            if (g_MainGame)
                g_MainGame->m_NextGame = number;
            g_BackgroundAlpha = object->GetModeParam4() == "InstantStart" ? 0.0f : 255.0f;
        }
        else
            StartSubGame(&number);
        break;
    }
    case ACTION_CREATE_TIEGEL:
        // The crucible comes with its button and overlay; the profile remembers it.
        if (CTiegel::Create() && CTiegel::Instance())
        {
            CTiegel::Instance()->SetButtonVisible(true);
            CTiegel::Instance()->SetShown(true);
            CTiegel::SetProfileHasTiegel(true);
            object->IterateState(-1);
        }
        break;
    case ACTION_DESTROY_TIEGEL:
        if (CTiegel* tiegel = CTiegel::Instance())
        {
            // The button and overlay are switched off before Destroy, because the pointer must not
            // be used after it.
            tiegel->SetButtonVisible(false);
            tiegel->SetShown(false);
            CTiegel::Destroy();
            CTiegel::SetProfileHasTiegel(false);
            object->IterateState(-1);
        }
        break;
    default:
        // GroupObj, AutoPlayGame, CombineObjOnCreate, WaitTime(WithHint), Earthquake, ActionGUI,
        // Action and Scaling act in the frame update or on entering a state.
        break;
    }
    return claimed;
}

// Called after the clicked object has swapped: members of the linked group that still show their
// first sprite are swapped too. Objects of the clicked object's own type are left as they are.
void CFindObject::SwapLinkedSprites(CWorldObject* object)
{
    TObjectField* field = g_WorldObjectRegistry.GetGameField(this);
    if (!field || !object)
        return;
    // The loop walks a copy because a swap may change the field's own list; the registry check
    // then skips objects that have been removed meanwhile.
    const std::vector<CWorldObject*> objects = field->m_Objects;
    bool soundPlayed = false;
    for (CWorldObject* other : objects)
    {
        if (other == object || !g_WorldObjectRegistry.IsRegistered(other))
            continue;
        if (other->GetCurrentMode() != ACTION_SWAP_SPRITE_STATES || ParamInt(other->GetModeParam2()) != 1)
            continue;
        if (other->GetType() == object->GetType() || !other->firstSpriteShown)
            continue;
        other->SwapSpriteState();
        const TStateHidingObjDesc* state = other->GetCurrentStateDesc();
        // The sound plays once per click, taken from the first swapped object that has one,
        // however many objects turn.
        if (!soundPlayed && state && !state->sound_swap_states_wrong.empty())
        {
            PlayUnlessPlaying(state->sound_swap_states_wrong);
            soundPlayed = true;
        }
    }
}

// Moves one object by one step per pass until each stands in its last state. True means that all
// got there or that the field disappeared on the way; false means no field at the start, an object
// that would not move, or too many passes.
bool CFindObject::CompleteAllObjects()
{
    if (!g_WorldObjectRegistry.GetGameField(this))
        return false;
    // Objects whose action left them where they were are not taken again; the pass limit ends
    // the walk also when actions keep making new objects.
    std::set<const CWorldObject*> stuck;
    size_t passes = 0;
    size_t limit = 64;
    // Each object adds its number of states plus one: three objects with four states each give 64
    // + 3 * 5 = 79 passes.
    if (const TObjectField* field = g_WorldObjectRegistry.GetGameField(this))
        for (CWorldObject* object : field->m_Objects)
            limit += object->GetDesc() ? object->GetDesc()->states.size() + 1 : 1;
    while (passes++ < limit)
    {
        // The field is fetched again in each pass and searched from the start, since the last
        // action may have removed objects, added some or ended the field.
        TObjectField* field = g_WorldObjectRegistry.GetGameField(this);
        if (!field)
            return true;
        CWorldObject* next = nullptr;
        for (CWorldObject* object : field->m_Objects)
        {
            const THidingObjectDesc* desc = object->GetDesc();
            if (!desc || stuck.count(object) || !object->GetCurrentStateDesc())
                continue;
            // With four states, an object in state 2 is taken and one in state 3 is finished. The
            // cast to int makes an empty list give -1, where unsigned arithmetic would wrap to a
            // huge number.
            if (object->currentState < static_cast<int>(desc->states.size()) - 1)
            {
                next = object;
                break;
            }
        }
        // Nothing is left to try, so the field is complete unless some object was given up on the
        // way.
        if (!next)
            return stuck.empty();
        const int stateBefore = next->currentState;
        // Modes that would wait for the player or start a movie or a game are passed over by
        // advancing the object directly. The others are made to play by themselves with their wait
        // ended, and one short frame update carries them out.
        switch (next->GetCurrentMode())
        {
        case ACTION_ACTIVE_ANY:
        case ACTION_ACTIVE_DRAG:
        case ACTION_SWAP_SPRITE_STATES:
        case ACTION_SWAP_SPRITE_STATES_AUTO:
        case ACTION_SET_SPRITE_VISIBILITY:
        case ACTION_MOVIE_PLAY:
        case ACTION_START_GAME_STATE:
        case ACTION_SCALING:
        case -1:
            AdvanceObject(next);
            break;
        default:
            // The flag is written into the state's description and is not set back here, so the
            // state goes on playing by itself afterwards.
            next->GetCurrentStateDesc()->auto_play = true;
            next->waitTimer = 0.0f;
            UpdateFrame(0.01f, m_LastMouse, false);
            break;
        }
        // Registration is checked first, because the action may have removed the object and its
        // state must not be read then. An unchanged state means that repeating the step would use
        // up passes for nothing.
        if (g_WorldObjectRegistry.IsRegistered(next) && next->currentState == stateBefore)
            stuck.insert(next);
    }
    // The pass limit ran out, for instance because actions kept making new objects.
    return false;
}
