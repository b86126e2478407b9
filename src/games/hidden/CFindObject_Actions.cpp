// CFindObject: the consequences of an object's current state, taking a scene object into the
// inventory, the "Get_Object" dialog, the profile bookkeeping of a state, the message commands a
// state sends to GUI controls, the start of a sub-game and the tutorial's click filter.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"
#include "engine/engParse.h"
#include "scenes/TTutorialEvents.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "gui/GuiIds.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/TObjectField.h"
#include "scenes/SceneGlobals.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/MessageNames.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TStepHint.h"
#include "data/TSubGameDesc.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "shell/CSceneCamera.h"

#include <algorithm>

#include <map>

namespace
{
// The description waiting behind the "Get_Object" dialog and the centre of its picture (scene
// coordinates); one at a time for the whole program.
THidingObjectDesc* s_PendingGlobalDesc = nullptr;
// Set by ShowGetObjectDialog from where the picture stands on screen, and read by
// CompletePendingPickup as the position the item starts from.
engVector s_PendingPickupPos;

// An empty name gives null without asking the registry, so callers treat an unset sprite field and
// an unknown sprite alike.
CSprite* FindSpriteNamed(const std::string& name)
{
    return name.empty() ? nullptr : g_WorldObjectRegistry.FindSprite(name);
}

// Reads a decimal number; one that is reported as overflowing the 32-bit range counts as 0, so
// "99999999999" gives 0.
int ParseNumber(const std::string& text)
{
    const TEngParsedInt value = engParseInteger(text, 10, INT32_MIN, INT32_MAX);
    return value.overflowed ? 0 : static_cast<int>(value.value);
}
} // namespace

// Gathers the objects of one type from the fields that belong to the given game, skipping empty
// slots and objects without a description. The pointers are borrowed, and the result is empty when
// nothing matches.
std::vector<CWorldObject*> ObjectsOfType(CBaseGame* game, const std::string& type)
{
    std::vector<CWorldObject*> out;
    for (auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        if (field.m_OwnerGame == game)
            for (CWorldObject* object : field.m_Objects)
                if (object && object->GetDesc() && object->GetType() == type)
                    out.push_back(object);
    return out;
}

// Carries out what the current state gives and causes, but does not move the object to its next
// state: callers such as AdvanceObject call IterateState(-1) afterwards. It can call itself for
// the object that the state names in get_object.
void CFindObject::ActionForObjects(CWorldObject* object)
{
    if (!object)
        return;
    m_SwitchCountdown = 0.0f;
    TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    if (state)
    {
        // inventory_add_obj takes precedence. get_object is looked at just when that is empty, and
        // it also remembers the named scene object, which OnGetObjectClosed or
        // CompletePendingPickup moves on later.
        std::string name = state->inventory_add_obj;
        if (name.empty() && !state->get_object.empty())
        {
            name = state->get_object;
            m_GetObjectTarget = g_WorldObjectRegistry.FindObjectByName(name, this);
        }
        if (!name.empty())
        {
            AddActionLog("CFindObject::ActionForObjects, get_obj_name:" + name);
            // A state that plays by itself has no click behind it, so its item starts at the
            // object; otherwise the mouse position replaces this value below.
            engVector pos = object->GetPos();
            bool shown = false;
            if (!state->auto_play)
            {
                pos = GetDesignMousePos();
                if (THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(name))
                {
                    if (auto* dialog = dynamic_cast<CXDialog*>(FindGameControl("Get_Object")); dialog && dialog->IsEnabled())
                        dialog->CloseDialog(0, false);
                    // The slot holds one description, so whatever still waits is completed before
                    // the next line overwrites it.
                    if (s_PendingGlobalDesc)
                        CompletePendingPickup();
                    s_PendingGlobalDesc = desc;
                    shown = ShowGetObjectDialog(nullptr);
                    // Without the dialog the icon is centred on the mouse: a 64 by 48 icon with
                    // the mouse at (400, 300) gives (368, 276).
                    if (!shown)
                        if (CSprite* icon = FindSpriteNamed(desc->sprite_icon))
                            pos -= engVector(icon->GetRegionWidth(), icon->GetRegionHeight()) * 0.5f;
                }
            }
            // With get_object the named scene object supplies the result, not its description. The
            // slot is emptied so that closing the dialog does not also add the description to the
            // inventory.
            if (!state->get_object.empty())
            {
                s_PendingGlobalDesc = nullptr;
                // Without the dialog nothing completes a pickup later: the named object moves
                // on at once.
                if (!shown && m_GetObjectTarget && m_GetObjectTarget != object)
                {
                    // The member is cleared before the nested call because that call may store a
                    // target of its own. The test against the object itself above keeps a state
                    // that names its own object from recursing without end.
                    CWorldObject* target = m_GetObjectTarget;
                    m_GetObjectTarget = nullptr;
                    ActionForObjects(target);
                    target->IterateState(-1);
                }
            }
            // When the dialog did open, the item is not added here, since adding it now and again
            // on closing would give it twice.
            if (!shown && !state->inventory_add_obj.empty())
            {
                THidingObjectDesc* desc = object->GetDesc();
                CSprite* sprite = desc ? FindSpriteNamed(desc->window_spt) : nullptr;
                AddToInventory(state->inventory_add_obj, this, &pos, 0, false, sprite, nullptr, true, true, 0);
            }
        }
    }
    // This runs for states with and without an item. The index is range-checked there, so an
    // object without a valid state causes nothing.
    ApplyStateConsequences(object->GetDesc(), object->currentState);
}

// Moves the object in m_PendingPickup from the scene to the inventory; the caller must set that
// member first, and a null one makes the call do nothing. The state's actions run first, then the
// item is added, then the object is removed, and last come the changes to other objects.
void CFindObject::PutObjToInventory()
{
    CWorldObject* object = m_PendingPickup;
    if (!object)
        return;
    AddActionLog("CFindObject::PutObjToInventory");
    AddActionLog("CFindObject::PutObjToInventory obj_name:" + object->GetName());
    // This has to come before the removal, because it reads the object's state, description and
    // position.
    ActionForObjects(object);
    engVector start = object->GetPos();
    if (CSprite* shown = object->GetCurrentSprite())
    {
        CSprite* measured = shown;
        // An object that currently shows the empty sprite is measured by the sprite its state
        // names, so the centre fits the real picture. The anchor still comes from the sprite that
        // is shown.
        if (shown == FindSpriteNamed("spt_f-empty"))
            if (TStateHidingObjDesc* state = object->GetCurrentStateDesc(); state && FindSpriteNamed(state->sprite))
                measured = FindSpriteNamed(state->sprite);
        engVector hotSpot;
        shown->GetAnchor(hotSpot.x, hotSpot.y);
        // This yields the centre of the picture: position (100, 200), size 80 by 60 and anchor
        // (10, 5) give (130, 225).
        start += engVector(measured->GetRegionWidth(), measured->GetRegionHeight()) * 0.5f - hotSpot;
    }
    THidingObjectDesc* desc = object->GetDesc();
    CSprite* windowSprite = desc ? FindSpriteNamed(desc->window_spt) : nullptr;
    const std::string name = desc ? desc->name : object->GetName();
    AddToInventory(name, this, &start, object->currentState, windowSprite == nullptr, windowSprite, nullptr, true, true, 0);
    m_NameSet.insert(object->GetName());
    if (desc)
        SetTutorialFoundObject(desc->type); // the tutorial's steps that wait for a find

    // The state's parameters are copied here because the object leaves the registry below, and
    // nothing after RemoveObject may touch the object or its state.
    TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    const std::string target = state ? state->mode_param : std::string();
    const int game = state ? ParseNumber(state->mode_param2) : 0;
    const bool active = state && state->active_obj;
    const bool iterate = state && state->iterate_obj;
    const bool accept = state && state->accept_obj;
    object->SetVisible(false);
    // The cursor's pointer is dropped before the removal so that it does not go on naming an
    // object that has left the scene.
    if (object == m_ObjectUnderCursor)
        m_ObjectUnderCursor = nullptr;
    g_WorldObjectRegistry.RemoveObject(object);
    // The three flags are independent, so one pickup can activate, iterate and accept the same
    // target. With mode_param2 "3" all of them address game 3.
    if (active)
        AddActivatedObjectForGame(game, target);
    if (iterate)
        AddIteratedObjectForGame(game, target, 0);
    if (accept)
        AddAcceptedObjectForGame(game, target);
    // Both pending values are cleared so that closing the dialog later does not complete this
    // pickup a second time.
    m_PendingPickup = nullptr;
    s_PendingGlobalDesc = nullptr;
}

// Shows the picture of the pending description and returns whether the dialog opened. On false the
// caller has to hand over the item itself, since no closing event will follow. The object may be
// null when only a description is waiting.
bool CFindObject::ShowGetObjectDialog(CWorldObject* object)
{
    auto* dialog = dynamic_cast<CXDialog*>(FindGameControl("Get_Object"));
    if (!s_PendingGlobalDesc || !dialog || !g_GameParams.show_object_pickup_dialog)
        return false;
    CBaseGui* image = dialog->FindChild("MainImage");
    if (dialog->FindChild("MainBackGround") && image)
    {
        std::string name = s_PendingGlobalDesc->window_spt;
        CSprite* picture = FindSpriteNamed(name);
        // The name is reassigned within the call, so SetSpriteByName below receives the icon's
        // name when the window sprite is not found.
        if (!picture)
            picture = FindSpriteNamed(name = s_PendingGlobalDesc->sprite_icon);
        if (!picture && object)
            picture = object->GetMainSprite();
        // This leaves before the dialog or the object has been changed, so the caller can still
        // fall back to a direct pickup.
        if (!picture)
            return false;
        const engVector half(picture->GetRegionWidth() * 0.5f, picture->GetRegionHeight() * 0.5f);
        image->SetSpriteByName(name);
        // Turns the picture's centre on screen into scene coordinates; the camera's vertical
        // offset counts the other way. A picture at (300, 200) with half size (40, 30) and camera
        // offset (500, -100) gives (840, 330).
        s_PendingPickupPos = image->GetPosition(true) + half + engVector(g_SceneCamera.offsetX, -g_SceneCamera.offsetY);
        if (object)
            object->SetVisible(false);
    }
    dialog->OpenDialog();
    return true;
}

// Finishes what the dialog was holding back: a scene object if there is one, otherwise the bare
// description, and after either of them the object named by get_object. With nothing pending it
// does nothing, so the closing and clicking handlers can both call it.
void CFindObject::CompletePendingPickup()
{
    if (m_PendingPickup)
    {
        // The object is moved to the dialog's picture because PutObjToInventory works out the
        // start from the object's position, which would otherwise be its old place in the scene.
        m_PendingPickup->SetPos(s_PendingPickupPos.x, s_PendingPickupPos.y);
        PutObjToInventory();
        m_PendingPickup = nullptr;
    }
    else if (s_PendingGlobalDesc)
    {
        // The slot is emptied before the item is added, so a call that comes back here cannot add
        // it twice.
        THidingObjectDesc* desc = s_PendingGlobalDesc;
        s_PendingGlobalDesc = nullptr;
        CSprite* sprite = FindSpriteNamed(desc->window_spt);
        AddToInventory(desc->name, this, &s_PendingPickupPos, 0, sprite == nullptr, sprite, nullptr, true, true, 0);
    }
    if (CWorldObject* target = m_GetObjectTarget)
    {
        // Cleared first, because the target's own state may name another object and store it in
        // this member.
        m_GetObjectTarget = nullptr;
        ActionForObjects(target);
        target->IterateState(-1);
    }
}

// A target from get_object is moved on alone, without a pickup; in the other cases closing the
// dialog completes the pending pickup.
void CFindObject::OnGetObjectClosed()
{
    if (CWorldObject* target = m_GetObjectTarget)
    {
        m_GetObjectTarget = nullptr;
        ActionForObjects(target);
        target->IterateState(-1);
        return;
    }
    CompletePendingPickup();
}

void CFindObject::OnGetObjectImageClicked()
{
    auto* dialog = dynamic_cast<CXDialog*>(FindGameControl("Get_Object"));
    if (!dialog)
        return;
    // The dialog is closed before the pickup is completed, because the actions of the pickup may
    // open it again for another item.
    dialog->CloseDialog(0, false);
    CompletePendingPickup();
}

// Applies the lists of one state to other objects, the inventory and the notebook. It takes a
// description and an index instead of an object, and an index outside the states, such as -1,
// changes nothing.
void CFindObject::ApplyStateConsequences(const THidingObjectDesc* desc, int stateIndex)
{
    if (!desc || stateIndex < 0 || stateIndex >= static_cast<int>(desc->states.size()))
        return;
    const TStateHidingObjDesc& state = desc->states[static_cast<size_t>(stateIndex)];
    for (const TActivateObj& entry : state.activated_objects)
        AddActivatedObjectForGame(entry.game_n, entry.type);
    for (const TActivateObj& entry : state.iterated_objects)
        AddIteratedObjectForGame(entry.game_n, entry.type, entry.special_iter);
    for (const TActivateObj& entry : state.accepted_objects)
        AddAcceptedObjectForGame(entry.game_n, entry.type);
    for (const TActivateObj& entry : state.kill_inventory)
        RemoveFromInventory(entry.type);
    // The field counts from 1 so that 0 can mean no entry: a value of 3 adds entry 2.
    if (state.iterate_notebook != 0)
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
            profile->m_SaveLocation.AddNotebookEntry(state.iterate_notebook - 1);
}

// The match is exact and case-sensitive, and unknown text gives 0. RunGuiCommand tests ranges of
// these numbers, so renumbering them would change which commands run and which are recorded.
int CFindObject::GetCommandCode(const std::string& text)
{
    static const std::map<std::string, int> codes = {
        {"VISIBLE", 1},     {"ENABLE", 2},      {"VISIBLE_ENABLE", 3}, {"NO_VISIBLE", 4},
        {"NO_ENABLE", 5},   {"NO_VISIBLE_ENABLE", 6}, {"FLY_TO_THIS", 7}, {"MOVIE_PLAY", 8},
        {"CHECK", 9},       {"UNCHECK", 10},    {"SET_NEXT_SKIN", 11}, {"CLICK", 12}};
    const auto it = codes.find(text);
    return it == codes.end() ? 0 : it->second;
}

// Stores what the control shows after a command, read back from the control itself and not derived
// from the code. Controls that are not listed in save_gui_objects leave no trace in the profile.
void CFindObject::RecordGuiCommandState(const std::string& control, int code)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    CBaseGui* gui = g_GuiManager.FindControl(GUI_SCREEN_PLAY, control.c_str());
    if (!profile || !gui || code < 1)
        return;
    const auto& listed = g_GameParams.save_gui_objects;
    if (std::find(listed.begin(), listed.end(), control) == listed.end())
        return;
    // The index operator creates the record on the first command for a control, and later commands
    // overwrite it.
    TControlState& record = profile->m_SaveLocation.m_ControlStates[control];
    record.m_Property.visible = gui->IsVisible();
    record.m_Property.enable = gui->IsEnabled();
}

// Runs one command on a control of the play screen. When the control is missing or the command is
// not a runnable one, the object's state messages are delivered instead, and without an object the
// result is false.
bool CFindObject::RunGuiCommand(const std::string& control, const std::string& command, CWorldObject* object)
{
    CBaseGui* gui = control.empty() ? nullptr : g_GuiManager.FindControl(GUI_SCREEN_PLAY, control.c_str());
    const int code = GetCommandCode(command);
    // CLICK has code 12 and is refused here as a command; it takes effect through the fourth mode
    // parameter further down.
    if (!gui || command.empty() || code < 1 || code > 11)
        return object ? DeliverStateMessages(object) : false;
    switch (code)
    {
    case 1: gui->SetVisible(true); break;
    case 2: gui->SetEnabled(true); break;
    case 3: gui->SetVisible(true); gui->SetEnabled(true); break;
    case 4: gui->SetVisible(false); break;
    case 5: gui->SetEnabled(false); break;
    case 6: gui->SetVisible(false); gui->SetEnabled(false); break;
    case 7:
        if (object)
            CBaseGame::FlyToControl(gui, object, this, nullptr);
        break;
    case 8:
        if (object)
        {
            // The movie is named by the object's third mode parameter, not by the control, which
            // merely has to exist.
            if (CLayeredMovie* movie = g_MovieManager.FindMovie(object->GetModeParam3()))
            {
                CLayeredMovie::LoadLayers(movie, false);
                movie->SetEnabled(true);
            }
        }
        break;
    case 9:
    case 10:
        if (auto* box = dynamic_cast<CCheckBox*>(gui))
            box->SetChecked(code == 9);
        break;
    case 11:
        // The skins go round: with three skins, skin 2 is followed by (2 + 1) % 3 = 0. The test
        // keeps a control without skins from dividing by zero.
        if (gui->GetSkinCount() > 0)
            gui->SetSkin((gui->GetCurrentSkin() + 1) % gui->GetSkinCount(), false);
        break;
    default: break;
    }
    // This has to follow the switch, since the record is read from the control after the change.
    if ((code >= 1 && code <= 6) || code == 11)
        RecordGuiCommandState(control, code);
    // The click comes on top of the command, so a VISIBLE command with this parameter shows a
    // button and then requests its click.
    if (object && object->GetModeParam4() == "CLICK")
    {
        auto* button = dynamic_cast<CButton*>(gui); // check boxes are buttons too
        if (button && (gui->type == 1 || gui->type == 3))
            button->RequestClick();
    }
    gui->UpdateInput(0.0f);
    return true;
}

// Only notes the number in m_NextGame and starts nothing itself. A null pointer, -1 or no current
// sub-location leaves the earlier value in place.
void CFindObject::StartSubGame(int* gameNumber)
{
    if (!gameNumber || *gameNumber == -1 || !g_CurrentSubLocation)
        return;
    m_NextGame = *gameNumber;
}

// Decides whether the current tutorial step lets a click reach the object. The blocking window is
// tested first, so it stops clicks on empty ground too; after that, a missing object or an
// inactive step lets the click through.
bool CFindObject::IsClickAllowedByTutorial(CWorldObject* object)
{
    CBaseGui* splash = FindGameControl("hint_splash");
    const bool splashVisible = splash && splash->IsVisible();
    const bool splashEnabled = splash && splash->IsEnabled();
    TStepHint* step = g_TutorialManager.GetCurrentStep();
    const int type = step ? CTutorialManager::CloseType(*step) : -1;
    // A step that waits for its OK takes every click while its window shows.
    if (splashVisible && (!step || type == ET_OK))
        return false;
    if (!object || !step || !g_TutorialManager.IsActive(*step))
        return true;
    const std::string& first = g_TutorialEvents.evaluatedParamA;
    const std::string& second = g_TutorialEvents.evaluatedParamB;
    const std::string& third = g_TutorialEvents.evaluatedParam5;
    const std::string objectType = object->GetType();
    const std::string& name = object->GetName();
    switch (type)
    {
    case ET_OBJECT_IN_STATE:
        return objectType == first && objectType == second;
    case DRAG_COMBI_OBJ:
    case ET_COMBINE_DRAG_OBJ:
    case FIND_OBJ:
        return objectType == first;
    case ET_ON_CLICK_DRAG_OBJ:
        return name == first;
    // These steps do not wait for a click on a scene object, so such clicks are held back until
    // the step is done.
    case ET_TIME:
    case ET_BUTTON_CLICK:
    case ET_COMBINE_INVENTORY_OBJ:
    case ET_GIVE_INVENTORY_OBJECT:
    case ET_ON_SCREEN_CLICK:
    case ET_TEST_INVENTORY_OBJECT_ICON:
    case ET_ZOOM_IN:
    case ET_ZOOM_OUT:
    case ET_ZOOM_MOVE:
        return false;
    case CREATE_COMBI_OBJ:
    {
        // Every half named by the step must have a partner, and the click must be on a partner.
        bool clickedPartner = false;
        // When the field has no object of the named type the loop does not run and the click is
        // refused. One half without a partner refuses it as well, even if the clicked object is a
        // partner of another half.
        for (CWorldObject* half : ObjectsOfType(this, first))
        {
            std::vector<CWorldObject*> partners;
            CollectObjectsWithCombiMutex(partners, half->receiverMutex);
            if (partners.empty())
                return false;
            clickedPartner = clickedPartner || std::find(partners.begin(), partners.end(), object) != partners.end();
        }
        return clickedPartner;
    }
    case ET_INVENTORY_OPEN:
        return !splashEnabled;
    case ET_START_GAME:
    {
        // A named object decides alone. Otherwise the click must match a sub-game entry in type,
        // state and number: with param2 "4" and the object in state 1, an entry for state 1 and
        // game 4 is needed.
        if (!third.empty())
            return name == third;
        if (!m_Desc)
            return true;
        const int game = ParseNumber(step->param2);
        for (const TSubGameDesc& entry : m_Desc->subgames)
            if (entry.clk_object == objectType && entry.state == object->currentState && entry.game == game)
                return true;
        return false;
    }
    case ET_ITERATE_OBJECT:
    {
        // While the hint window is enabled, only the named object passes, or an item that the
        // current state of the first object of that type accepts.
        if (!splashEnabled || name == first)
            return true;
        const std::vector<CWorldObject*> named = ObjectsOfType(this, first);
        const TStateHidingObjDesc* state = named.empty() ? nullptr : named.front()->GetCurrentStateDesc();
        return state && StateAcceptsItem(*state, name);
    }
    case ET_CREATE_PALETTE:
        // This compares with the step's own parameter, not with the evaluated one that the other
        // cases use.
        return name == step->param1;
    default:
        return true;
    }
}
