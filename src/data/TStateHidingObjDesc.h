// TStateHidingObjDesc: one state of a scene object: what it shows, what a click on
// it does, and what entering it changes. Read only inside an object description;
// its members are declared once for the XML binding (DeclareXmlMembers).
#pragma once

#include "data/Msg.h"
#include "data/ObjectsGroup.h"
#include "data/SpecificDialog.h"
#include "data/StaticText.h"
#include "data/TAction.h"
#include "data/TActivateObj.h"
#include "data/TCrossAnim.h"
#include "data/TObjectParticles.h"
#include "data/XmlBindingFwd.h"
#include "data/CActionHolder.h"
#include "media/CAVIObject.h"
#include "data/GeometryXml.h"

#include <string>
#include <utility>
#include <vector>

class CLayeredMovie;
class CSprite;

// One entry of a state's item-use text: an item and its (name, number) pairs.
struct TItemUse
{
    std::string item;
    std::vector<std::pair<std::string, int>> pairs;
};

// Parses "item:name;number:...|item2" (white space ignored); an empty text gives
// an empty list.
std::vector<TItemUse> ParseItemUseText(const std::string& text);

struct TStateHidingObjDesc : public CActionHolder
{
    TStateHidingObjDesc() : CActionHolder(0) {}

    std::string sprite; // sprite of the state
    std::string over_sprite; // sprite under the mouse
    std::string over_sprite_sound; // sound when the mouse comes over
    float over_sprite_change_speed = 400.0f; // speed of the change to the over sprite
    std::string click_sprite_sound; // sound on click
    std::string sprite_second_state; // second sprite of a sprite swap
    std::string swap_first_movie; // movie of the first swap direction
    std::string swap_second_movie; // movie of the second swap direction
    bool no_sprite_mask = false; // no pixel mask for hit tests
    std::string mask_sprite; // mask sprite
    std::string mask_sprite_second_state; // mask of the second sprite
    std::string sprite_drag; // sprite while dragged
    std::string spritelight; // highlight sprite
    std::string sprite_effect; // effect sprite
    std::string particle; // particle of the state
    std::string trans_particle; // particle of the transition
    engVector particle_pos; // position of "particle"
    engVector trans_particle_pos; // position of "trans_particle"
    std::string particle_second_state; // particle of the second sprite
    engVector particle_second_state_pos; // its position
    float particle_wait_min_limit = 0.0f; // shortest wait between particle runs
    float particle_wait_max_limit = 0.0f; // longest wait
    float particle_fire_min_limit = 0.0f; // shortest particle run
    float particle_fire_max_limit = 0.0f; // longest particle run
    int show_hint = 0; // hint display value
    std::vector<TObjectParticles> particles_array; // further particles with their own timings
    float trans_particle_time = 0.0f; // duration of the transition particle
    std::string movie; // movie name
    std::string mode; // name of the state's action type, one of the names of the action-type table;...
    std::string mode_param; // first parameter of the action
    std::string mode_param2; // second parameter
    std::string mode_param3; // third parameter
    std::string mode_param4; // fourth parameter
    std::string mode_param5; // fifth parameter
    engVector mode_delta; // offset used by the action
    int jump_to_state = -1; // state index to jump to
    std::string dialog_activate; // dialog opened by the state
    bool auto_play = false; // automatic play
    bool click_play = false; // play on click
    std::string click_anim; // animation on click
    TCrossAnim cross_anim; // cross animation
    bool no_hint = false; // no hint
    bool hint = false; // hint
    bool active_obj = false; // active-object flag
    bool iterate_obj = false; // advance-object flag
    bool accept_obj = false; // accept-object flag
    std::vector<TActivateObj> activated_objects; // objects activated
    std::vector<TActivateObj> iterated_objects; // objects advanced
    std::vector<TActivateObj> accepted_objects; // objects accepted
    std::vector<TActivateObj> kill_inventory; // inventory items removed
    std::string inventory_cast_obj; // item-use text (grammar under Algorithms)
    std::string false_inventory_click_dialog; // dialog for a wrong item
    bool no_false_inventory_click_dialog = false; // no dialog for a wrong item
    std::string inventory_add_obj; // item added to the inventory
    std::string get_object; // object obtained
    bool fast_add_inventory = false; // add to the inventory at once
    std::string cursor; // cursor name
    engVector arrow_hint_pos; // position of the hint arrow
    float arrow_hint_rot = 0.0f; // rotation of the hint arrow
    engVector arrow_hint_particle_offset; // offset of the hint arrow's particle
    std::string sound_fx; // sound names (see below the table)
    bool sound_fx_release_with_fade = false; // release the sound with a fade
    bool sound_fx_pause_on_open_frame = false; // pause the sound while a frame is open
    std::string drag_obj_press_sound; // sound when a drag starts
    bool loop_sound = false; // on entering the state, start every sound of "sound_fx" looping
    int iterate_notebook = 0; // notebook entry to advance
    std::string translate_movie; // movie of the transition
    int show_button_movie = 0; // button movie value
    std::string translate_avi; // video clip of the transition
    engVector avi_pos; // position of the clip
    bool scale_translate = false; // scale during the transition
    bool fast_iterate = false; // advance at once
    int speed_iterate = 300; // advance speed
    bool hide_cursor_object = false; // hide the cursor object
    std::string linked_objects; // linked object names
    float translate_time = 0.0f; // transition time
    engVector hint_delta; // offset of the hint
    engVector combi_highlight_delta; // offset of the combination highlight
    bool pre_cash_anim = false; // load animations in advance
    std::string add_game_task; // task added on entering the state
    std::string delete_game_task; // task removed on entering the state
    std::string review_url; // review link
    std::string review_text; // review text
    std::string achievement_get; // achievement awarded on entering the state
    bool iterate_tiegel = false; // advance the crucible
    std::string event; // event sent
    std::string event_parameters; // its parameters
    std::string add_resource; // resource added
    int set_player1_scene = -1; // scene number for player 1
    int set_player2_scene = -1; // scene number for player 2
    std::string iterate_gui_item; // control to advance
    int iterate_gui_item_skin = -1; // skin for that control
    std::string extra_content_open; // bonus content opened
    ObjectsGroup swap_state_object; // objects whose states are swapped
    bool swap_fast_iterate = false; // swap at once
    engVector swap_sprite_pos_offset; // offset of the swapped sprite
    float swap_sprite_pos_offset_speed = 300.0f; // speed of that offset
    std::string sound_swap_states; // sound of a swap
    std::string sound_swap_states_wrong; // sound of a wrong swap
    ObjectsGroup set_visibility_object; // two lists of objects for showing and hiding
    std::string sound_set_visibility_object; // sound of that change
    SpecificDialog specific_dlg; // dialog of the state
    std::vector<SpecificDialog> specific_dlg_list; // further dialogs
    std::string play_music; // music to play
    StaticText static_text; // text of the state
    std::vector<StaticText> static_text_list; // further texts
    // "actions": the event-to-command bindings of the base CActionHolder.
    std::string sprite_inventory; // inventory sprite
    std::string sprite_inventory_text; // inventory text sprite
    engVector sprite_inventory_text_offset; // its offset
    std::string movie_inventory; // inventory movie
    float movie_inventory_width = 0.0f; // its width
    engVector position = engVector(999999.0f, 999999.0f); // position of the object in this state
    std::vector<Msg> messages; // messages sent
    bool perform_msg_iteration = false; // send the messages on advancing
    int layer = 0; // draw layer
    bool fast_return_inv_object = false; // return the item at once
    int set_game_blackout = 256; // blackout value to set
    bool save_game = false; // save the game on entering the state
    std::string particle_on_mouse; // particle that follows the mouse
    engVector particle_om_pos; // its offset

    // Run-time part, copied as plain values (a copy shares its source's emitters,
    // movie and mask); nothing here is stored or released by the record.
    int modeNumber = -1;             // index of "mode" in the action-type table; -1: none
    int particleEmitter = -1;        // beside "particle"; -1: none
    int particleSecondStateEmitter = -1;
    int transParticleEmitter = -1;
    int particleOnMouseEmitter = -1;
    CLayeredMovie* translateMovieLive = nullptr;
    CSprite* secondStateSprite = nullptr;   // resolved by the world-object registry
    CSprite* secondStateMaskSprite = nullptr;
    CSprite* dragSprite = nullptr;
    CAVIObject translateAviClip;             // plays "translate_avi"; copied by its own copy
    const unsigned char* hitMask = nullptr; // 1-bit mask, not owned
    float hitMaskWidth = 0.0f;
    float hitMaskHeight = 0.0f;
    unsigned int hitMaskBytes = 0;
    std::vector<TItemUse> itemUses;          // parsed from "inventory_cast_obj"
    // The state's media while a world object runs them (created and released by the object).
    CLayeredMovie* modeMovie = nullptr;       // "mode_param" of a "MoviePlay" state
    CLayeredMovie* decorationMovie = nullptr; // "movie"
    CLayeredMovie* clickMovie = nullptr;      // "click_anim"
    CLayeredMovie* crossMovie = nullptr;      // the name of "cross_anim"
    CAVIObject* modeVideo = nullptr;          // "mode_param" of an "AviPlay" state; owned by the object code
    bool particleHideOnActiveHint = false;    // copied from the "particle" kind
    // Shared sprites of the object sprite cache (LoadObjectSprites); not owned.
    CSprite* loadedSprite = nullptr;          // "sprite"
    CSprite* loadedOverSprite = nullptr;      // "over_sprite"
    CSprite* loadedSecondSprite = nullptr;    // "sprite_second_state"
    CSprite* loadedMaskSprite = nullptr;      // "mask_sprite" or the derived "-mask.png"
    CSprite* loadedSecondMaskSprite = nullptr; // "mask_sprite_second_state" or derived
    CSprite* loadedEffectSprite = nullptr;    // "sprite_effect"
    engVector maskAnchor;                     // the mask sprite's anchor point

    // The item-use entry of `itemName`, or null.
    const TItemUse* FindItemUse(const std::string& itemName) const;

};

// The hit-mask bit of an object state under the point (IsHitMaskPixelSet on the state's mask);
// false without a state or a mask.
bool IsStateMaskPixelSet(const TStateHidingObjDesc* state, const engVector& point);

inline const char* XmlItemTag(const TStateHidingObjDesc*) { return "states"; }
void DeclareXmlMembers(MemberTiXmlBinding<TStateHidingObjDesc>& binding);
