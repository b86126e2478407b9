// TGame: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TActivateObj.h"
#include "data/TBlockFindOpen.h"
#include "data/TInventoryFinish.h"
#include "data/TSoundArray.h"
#include "data/TSubGameDesc.h"
#include "data/XmlBindingFwd.h"
#include <set>
#include "data/TGameParams.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

class CSprite;
class IStoredGame;

struct TGame
{
    int n = 0; // game number in its sub-location
    int starting_default_game_n = -1; // default starting game
    int return_to_game_n = -1; // game to return to
    float time_wait_end = 0.0f; // wait at the end
    int next_game = 0; // next game
    bool Location = false; // location flag
    bool in_lab = false; // in the laboratory
    bool no_active_continue = false; // no active continue
    bool disable_lab = false; // laboratory disabled
    bool alone_game = false; // stand-alone game
    std::string unique_name; // unique name
    bool sub_game = false; // is a sub-game
    int sub_game_translate = -1; // sub-game transition value
    std::string title_game; // title
    std::string declaration_game; // declaration
    int level_time = 0; // level time
    std::string path; // the game's scene or description document
    std::string path_inside; // document of the inside view
    std::string path_top; // document of the top view
    std::string game_name; // game name
    float mini_game_wait_time = 0.0f; // mini-game wait
    std::string hint_dialog; // hint dialog
    float back_width = 1024.0f; // width of the back picture
    float back_height = 768.0f; // height of the back picture
    std::string mask_exit; // exit mask sprite
    engVector mask_exit_pos; // its position
    std::vector<std::string> Backgrounds; // back pictures
    int inventory_state = 0; // inventory state
    TSoundArray SoundsBack; // background sounds
    std::string game_cursor; // cursor in the game
    std::string minigame_cursor; // cursor in the mini-game
    std::string dialog_before; // conversation before the game
    std::string dialog_after; // conversation after the game
    std::vector<std::string> comics; // comics
    int game_type = 0; // game class number for the game factory
    int game_time = 10; // game time
    std::vector<std::string> game_params; // parameters, each a name, ":" and a value (lookup:)
    std::vector<std::string> game_behavior; // behaviour entries
    std::string helper_game_number; // helper game number
    bool palette_on = false; // palette on
    std::vector<std::string> inventory_start; // inventory at the start
    std::string game_capiton; // caption
    std::string game_desc; // description
    std::string game_desc_local; // localised description
    std::string game_desc_local_inside; // localised description of the inside view
    std::string game_desc_local_top; // localised description of the top view
    std::string game_name_desc_global; // global name text
    std::vector<TSubGameDesc> subgames; // sub-games
    std::vector<TBlockFindOpen> find_open_objects; // find-and-open pairs
    bool use_tutorial_script = false; // use the tutorial script
    std::string hint_path_name; // tutorial script document
    std::string hint_path_res; // tutorial resources
    TInventoryFinish inventory_finish; // inventory change at the end
    TInventoryFinish add_inventory_after_game; // items added after the game
    TInventoryFinish kill_inventory; // items removed
    std::string final_image; // final picture
    std::vector<TActivateObj> pre_activated_objects; // objects to activate beforehand
    std::vector<TActivateObj> pre_iterated_objects; // objects to advance beforehand
    std::vector<TActivateObj> pre_accepted_objects; // objects to accept beforehand
    std::vector<TActivateObj> activated_objects; // objects to activate
    std::vector<TActivateObj> iterated_objects; // objects to advance
    std::vector<TActivateObj> accepted_objects; // objects to accept
    std::string game_desc_cheat; // description for the debug controls
    engVector exit_pos = g_GameParams.hint_exit_from_minigame_default_pos; // exit position
    float exit_pos_angle = 0.0f; // exit angle
    std::string sprite_win; // win sprite
    engVector pos_sprite_win; // its position
    float time_win = 0.0f; // win time
    std::string particle_win; // win particle
    engVector pos_particle_win; // its position
    std::string sound_win; // win sound
    engVector activation_scale_pos = engVector(-1.0f, -1.0f); // position of the activation scale effect
    bool disable_hint = false; // hints disabled
    bool disable_activation_scale_effect = false; // no activation scale effect
    bool release_via_blackblender = false; // release through the fade to black
    bool do_not_close_by_click = false; // a click does not close it
    bool disable_alpha_change = false; // no alpha change
    bool free_play_game = false; // free-play game
    engVector free_play_game_medal_gold_offset; // gold medal offset
    engVector free_play_game_medal_silver_offset; // silver medal offset
    engVector free_play_game_medal_bronze_offset; // bronze medal offset
    std::string text_mask_exit; // exit text
    int parallel_game = -1; // parallel game
    int interface_state = 0; // interface state
    bool scene_scale_effect_disabled = false; // no scene scale effect
    std::string anim_translate_arrow = "translate_arrow"; // animation of the transition arrow
    bool no_blackout = false; // no blackout
    bool show_reset_info = true; // show the reset information

    // Run-time part, copied with the record.
    std::string playPath;          // "path", copied by the location loader in play mode
    float runtimeTime = 1000.0f;
    int runtimeIndex = -1;
    std::set<std::string> runtimeNames;
    IStoredGame* runtimeGame = nullptr;  // the running game of this description, not owned
    std::set<int> runtimeNoEnterGames;   // games a click does not enter
    std::vector<TGame*> runtimeWindowDescs; // descriptions open in mini windows over this one, top last
    engVector runtimeMaskExitBase;       // "mask_exit_pos" as read, kept while a mini window shifts it
    bool runtimeMaskExitShifted = false; // "mask_exit_pos" holds the base plus a window's offset
    CSprite* winSprite = nullptr;        // "sprite_win" of the location's resources, not owned
    CSprite* runtimeMaskExitSprite = nullptr; // "mask_exit" of the location's resources, obtained on first use
};

inline const char* XmlItemTag(const TGame*) { return "Game"; }
void DeclareXmlMembers(MemberTiXmlBinding<TGame>& binding);
