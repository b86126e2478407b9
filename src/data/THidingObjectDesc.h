// THidingObjectDesc: Object description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TStateHidingObjDesc.h"
#include "data/TWorldAnimBind.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

class CSprite;

struct THidingObjectDesc
{
    std::string name; // object name; key of the registry's lookup by name; must not be empty
    std::string name_desc; // descriptive name text
    std::string name_desc_sprite; // sprite of the descriptive name
    std::string type; // object type; key of the registry's lookup by type
    std::string global_desc; // global description text
    std::string on_get_desc; // text on getting the object
    std::string on_get_desc_sprite; // sprite of that text
    std::vector<TStateHidingObjDesc> states; // the object's states; a state is addressed by its index in this list
    int inventory_slot = 0; // inventory slot number
    std::string particle_to_inventory; // particle of the flight to the inventory
    engVector particle_to_inventory_delta; // offset of that particle
    std::string particle_combine_objects; // particle shown when objects are combined
    int type_accept_effect = 0; // kind of effect when an item is accepted
    bool accept_no_effect = false; // no effect on acceptance
    std::string inventory_combi; // combination item
    std::string combi_result; // result of that combination
    std::string sprite; // main sprite
    std::string mask_sprite; // mask sprite (resolved after loading)
    std::string to_image_anim; // animation name
    std::string to_shirt_anim; // animation name
    std::vector<TWorldAnimBind> animation_descs; // animations bound to state names
    std::string left_gui_norm_spt; // normal sprite of the left panel entry (resolved after loading)
    std::string left_gui_back_spt; // back sprite of the left panel entry (resolved after loading)
    std::string animation_base_default; // animation name
    std::string animation_base_block; // animation name
    std::string animation_base_block_ni; // animation name
    std::string animation; // animation name
    std::string animation_selected; // animation name when selected
    std::string animation_block; // animation name when blocked
    std::string animation_block_free; // animation name
    std::string animation_no_image; // animation name
    std::string animation_no_image_free; // animation name
    std::string animation_accepted; // animation name when accepted
    std::string sprite_silhouette; // silhouette sprite (resolved after loading)
    std::string sprite_desc; // sprite of the description
    std::string sprite_path; // sprite path
    std::string sprite_icon; // icon sprite
    std::string sprite_icon_add; // additional icon sprite
    std::string sprite_icon_back; // icon back sprite
    std::string drag_spt; // sprite while dragged
    std::string window_spt; // window sprite
    bool clip_textures = false; // clip textures
    int inventory_max_parts = 0; // number of parts of a composite item
    std::string complete_inv_obj; // item completed from the parts
    std::string text_inv_desc; // inventory description text
    std::string text_inv_desc_sprite; // sprite of that text
    std::string sprite_inventory_popup_text; // sprite of the inventory pop-up text
    std::string on_get_title; // title text when obtained
    bool global_inventory_object = false; // global inventory item
    std::vector<std::string> parts_names; // names of the parts
    std::string general_object_name; // general object name
    int layer = 1; // draw layer
    bool decor = true; // decoration
    int hide_alpha = 255; // hide alpha (0-255)
    bool search_magnifier = false; // found with the magnifier
    bool part_of_global_obj = false; // part of a global object
    std::string alternative_font; // font used instead of the default
    std::string accept_particle; // particle on acceptance
    engVector delta_accept_particle; // offset of that particle
    int money = 0; // money value
    bool fallen_down = false; // fallen down
    bool blocked = false; // blocked
    bool hard_blocked = false; // hard blocked
    bool artefact = false; // artefact
    bool wall = false; // wall
    int mutex = 0; // exclusion group
    int radius_effect = 0; // effect radius
    std::string move_particle; // particle while moving
    bool inventory_obj = false; // is an inventory item
    std::string inventory_need_obj; // item needed
    std::vector<std::string> inventory_need_objects; // items needed
    int inventory_need_cnt = 0; // count needed
    int inventory_use_cnt = 0; // use count
    int min_emotion = 0; // lowest emotion value, inclusive, of the current player for which the object is used (Pa...
    int max_emotion = 100; // highest emotion value, inclusive
    std::string text_next_location; // text for the next location
    engVector delta_text_next_location; // offset of that text
    float sleep_tiegel = 0.0f; // crucible delay
    int start_game = -1; // game number to start
    std::string particle_fly; // particle during the flight
    engVector offset_particle_fly; // offset of that particle
    bool drag = true; // can be dragged
    bool decorate = false; // decorate
    bool match3_autofind_delete_object = true; // match-3 automatic-find deletion

    // Resolved by the world-object registry right after loading; not owned.
    CSprite* leftGuiNormSprite = nullptr;
    CSprite* leftGuiBackSprite = nullptr;
    CSprite* maskSprite = nullptr;
    CSprite* silhouetteSprite = nullptr;
    // "sprite" through the object sprite cache (LoadObjectSprites); not owned.
    CSprite* descSprite = nullptr;
};

void DeclareXmlMembers(MemberTiXmlBinding<THidingObjectDesc>& binding);
