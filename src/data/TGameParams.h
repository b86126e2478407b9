// TGameParams: Game parameters record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/CAnimation.h"
#include "data/CBuyResource.h"
#include "data/CFrameHintExitPoint.h"
#include "data/CMovieParam.h"
#include "data/TDefSettings.h"
#include "data/TEdgeFieldMask.h"
#include "data/XmlBindingFwd.h"
#include "data/TXmlExtras.h"
#include "data/GeometryXml.h"
#include "shell/CSoundManager.h"

#include <string>
#include <vector>

struct TGameParams
{
    std::string default_player_name; // name proposed for a new profile
    bool random_list = false; // when a find list has more entries than the game shows, pick them at random
    int max_list_profiles = 0; // most profiles a player can have; the profile dialogs use 5 when it is 0
    float wait_time_for_game_end = 0.0f; // wait time that the game-flow controller uses at the end of a game when the game's own v...
    int default_window_width = 0; // design width of the screen in pixels
    int default_window_height = 0; // design height of the screen in pixels
    bool target_iphone = false; // platform switch read by the particle layer
    bool ios_test = false; // test switch read by the game-flow controller and the hidden-object game (, 0....
    engVector loading_position; // position of the loading indicator
    bool loading_cursor_in_center = false; // place the loading indicator at the screen centre
    bool minigames_threaded_load = false; // mini-game loading option of the game-flow controller
    bool no_end_dialog = false; // game-flow option: no end dialog after a game
    bool only_match3_dlg = false; // game-flow option for the match-3 dialog
    engVector delta_status; // offset of the loading status text
    bool vertical_toolbar = false; // the find list is laid out vertically
    bool play_logo = false; // play the logo movie at start
    bool skip_logo_by_lbm = false; // a left mouse click skips the logo movie
    bool global_map = true; // the game has a global map
    bool show_object_pickup_dialog = false; // show the dialog that presents a picked-up object
    bool object_pickup_dialog_mask_test = false; // test clicks on that dialog against the sprite mask
    float object_to_inventory_speed = 1.3f; // speed factor of objects flying into the crucible element
    bool authorize_menu_behavior = false; // option of the profile dialogs of the main menu
    std::string game_name; // game folder name in the per-user data path
    std::string company; // company folder name in the per-user data path
    std::string publisher; // publisher folder name in the per-user data path
    std::string game_tech_name; // technical game name: per-user data path and the folder of saved images and music...
    float black_alpha = 128.0f; // alpha (0 to 255) of the dimming drawn behind dialogs
    float black_alpha_frames = 128.0f; // dimming alpha used by dialogs and the hidden-object game
    engVector time_pos; // position of the time display (not used)
    std::string time_particle; // particle emitter of the time display (not used)
    engVector time_particle_pos; // position of that emitter (not used)
    std::string global_map_hint_anim; // animation that points at the global map
    std::string global_map_hint_spt; // sprite that points at the global map
    engVector pos_anim_hint; // position of that animation
    engVector pos_spt_hint; // position of that sprite
    engVector hint_exit_from_minigame_default_pos; // default position of the hint that leads out of a mini-game; each game description copie...
    float hint_radius = 0.0f; // radius used by the hint particle
    TDefSettings default_settings; // settings of a new profile and the volumes used while no profile exists
    std::string particle_to_inventory; // particle emitter of objects going to the inventory (not used)
    std::string movie_name; // movie played by the menu scene
    std::string movie_name_first; // movie played on the first start of the menu
    std::string music_movie_first_name; // music of the first-start movie (not used)
    std::string music_movie_name; // music of the menu movie
    float mainmenu_backmusic_start_delay = -1.0f; // delay in seconds before the main menu music starts
    engVector default_continue_pos; // position of the continue button of the level list
    engVector bonus_continue_pos; // position of the continue button in the bonus chapter
    float life_time_hint_arrow = 0.0f; // life time in seconds of the hint arrow
    float coeff_int_alpha_hint_arrow = 0.0f; // alpha change speed of the hint arrow
    float click_anim_alpha_change_factor = 300.0f; // alpha change speed of an object's click animation
    std::vector<std::string> Cursors_Anims; // animations drawn at the cursor, created at start-up
    std::vector<std::string> Cursors_Particles; // particle emitters drawn at the cursor, created at start-up
    std::vector<engVector> Cursors_Particles_delta; // offsets of those emitters from the cursor
    int DragObjectTouchYOffset = 0; // vertical offset of a dragged inventory object from the pointer
    float wait_time_skip_line = 0.0f; // seconds before a line of the find list may be skipped
    float procent_line_int = 0.0f; // interpolation factor of find-list lines
    float coeff_speed_dialog_open = 250.0f; // speed of a dialog's opening effect
    std::string list_particle_accept; // particle emitter shown when a find-list line is accepted
    int free_game_max_count_objs = 0; // most objects in the find list of a free-play game
    int finding_with_lantern_alpha = 255; // alpha (0 to 255) used by the lantern variant
    float hint_charge_time = 0.0f; // seconds for the hint to recharge
    float first_hint_charge_time = 0.0f; // seconds for the first hint to charge
    engVector delta_hint_anim; // offset of the hint button animation
    bool allow_hide_object_dialog_by_lbm = false; // a left mouse click closes the hint-object dialog
    int advertiser_type = 0; // distribution variant read at start-up
    bool first_inventory_kill = false; // inventory hand-over option
    int inventory_type = 0; // inventory panel variant
    bool inventory_back_up = false; // inventory panel option (not used)
    std::vector<std::string> inventory_per_create; // inventory items created for each game
    std::vector<engVector> inventory_elements_shift; // slot offsets of the inventory panel (; subsystem 17)
    std::vector<engVector> inventory_elements_shift_revert_xo; // slot offsets of the reversed inventory panel
    std::vector<engVector> inventory_xcount_elements_shift; // slot offsets of the multi-count inventory panel
    std::vector<std::string> match3_elements_objects_inventory; // inventory objects of the match-3 helper game (; subsystem 17)
    std::string scale_particle; // particle emitter of the scale effect
    bool last_movie_system = false; // movie playback option
    float scroll_int_coeff = 0.0f; // interpolation factor of scene scrolling
    int trans_area_ignore_inventory = 0; // transition areas ignore the inventory
    std::string add_to_notebook_particle; // particle emitter shown when a note is added to the journal
    engVector notebook_particle_pos; // position of that emitter
    std::string add_to_notebook_anim; // animation shown when a note is added (not used)
    engVector notebook_anim_pos; // its position (not used)
    std::string add_to_notebook_anim2; // second such animation (not used)
    engVector notebook_anim2_pos; // its position (not used)
    std::string anim_notebook_open; // journal opening animation (not used)
    engVector anim_notebook_open_pos; // its position (not used)
    std::string anim_notebook_close; // journal closing animation (not used)
    engVector anim_notebook_close_pos; // its position (not used)
    std::vector<CAnimation> animation_notebook; // animations of the journal button, copied by the game-flow controller
    std::vector<CFrameHintExitPoint> frame_hint_exit_points; // exit points of the hint frame
    std::string add_to_loading_anim; // animation of the loading screen
    engVector loading_anim_pos; // its position
    std::string movie_loading; // movie of the loading screen
    std::vector<int> loading_sequence; // sequence of loading-screen pictures
    std::string void_click_fx; // effect of a click on nothing (not used)
    float mini_window_coeff_open = 200.0f; // opening speed of the mini window of an additional game
    std::vector<int> pages_notebook_first; // journal pages available from the start
    bool common_notebook = false; // journal option of the game-flow controller
    std::string particle_menu; // particle emitter of the menu button
    engVector particle_menu_pos; // its position
    std::string particle_get_hint_active; // particle emitter of the hint button when a hint is ready
    std::string particle_get_hint_no_active; // particle emitter of the hint button while it charges
    engVector particle_get_hint_pos; // position of those emitters
    float particle_get_hint_speed = 200.0f; // speed of the hint particle
    int particle_get_hint_turnoff_on_found_item = 0; // switch the hint particle off when the object is found
    bool alpha_kill = false; // world-object removal option
    bool skip_ctrl_match3 = false; // skip-control option of the match-3 games (subsystem 17)
    float dialog_timeByText_coeff = 0.1f; // factor of a dialog's display time by its text
    bool hard_level_dialog = false; // ask for the difficulty when a new adventure starts
    float norm_level_skip_coeff = 1.0f; // skip charge factor of the normal difficulty
    float norm_level_hint_coeff = 1.0f; // hint charge factor of the normal difficulty (not used)
    TEdgeFieldMask edge_field_mask; // edge masks of a scrolling scene (TEdgeFieldMask,)
    bool list_object_up = false; // find-list option (not used)
    bool alpha_translate = false; // game-flow transition option
    bool drug_no_cursor = false; // no cursor while an object is dragged
    int max_visible_elements_rever_xo = 0; // visible slots of the reversed inventory panel
    std::string global_map_curent_anim; // animation that shows the current location on the global map
    engVector global_map_curent_anim_pos; // its offset
    float fallen_counters_coeff = 1.0f; // speed factor of falling counters in match-3 (subsystem 17)
    float fill_artefacts_coeff = 0.0f; // fill speed of artefact counters
    float null_artefacts_coeff = 0.0f; // emptying speed of artefact counters
    float alpha_word = 128.0f; // alpha value of word texts
    float delay_skip = 0.0f; // seconds before a movie may be skipped
    bool delete_profile = false; // delete the profile data at shut-down
    engVector achiev_dlg_pos; // position of the first achievement popup
    int achiev_dlg_y_offset = 10; // vertical distance between stacked popups
    float achiev_dlg_life_time = 4.0f; // seconds a popup stays
    int achiev_max_visible_on_screen = 2; // most popups shown at once
    bool achiev_instant_check = false; // check achievements at once rather than at the end of a game
    bool hidden_object_fly = false; // world-object option for found objects
    std::string advertisement_site; // file or address opened with the system's default handler at exit
    std::string branding_folder; // folder of branding pictures of the menu
    bool delay_play_persdialog = false; // game-flow option for character dialogs
    bool particle_texture_new = false; // particle texture option
    std::string animation_open_notepad; // journal opening animation
    engVector animation_open_notepad_pos; // its position
    std::string animation_close_notepad; // journal closing animation
    engVector animation_close_notepad_pos; // its position
    bool smooth_increase_invobject = false; // inventory objects grow smoothly
    std::string fx_hint_loading_end; // particle emitter shown when the hint has charged
    engVector pos_fx_hint_loading_end; // its position
    std::string fx_skipminigame_loading_end; // particle emitter shown when the mini-game skip has charged
    engVector pos_fx_skipminigame_loading_end; // its position
    std::string hint_arrow_particle; // particle emitter of the hint arrow
    engVector hint_arrow_particle_delta; // its offset
    bool disable_frame_scale_from_point_effect = false; // no zoom-from-point effect when a mini window opens or closes
    float finish_hidden_with_time_for_gold = 0.0f; // seconds within which a hidden-object scene earns the gold medal
    float finish_hidden_with_time_for_silver = 0.0f; // seconds for the silver medal
    float finish_hidden_with_time_for_bronze = 0.0f; // seconds for the bronze medal
    std::string free_play_gold_medal_spt; // sprite of the gold medal in free play
    std::string free_play_silver_medal_spt; // sprite of the silver medal
    std::string free_play_bronse_medal_spt; // sprite of the bronze medal
    bool free_play_hiddens_like_normals = false; // free-play scenes behave like normal hidden-object scenes
    std::vector<CBuyResource> resource_count; // resources and their totals (CBuyResource,, 0.12)
    std::vector<std::string> default_resources; // resources a new profile owns
    bool old_resource_obtain = false; // resource option of world objects
    int ios_kzq_ads_position = 0; // advertisement position on hand-helds (not used)
    std::vector<std::string> save_gui_objects; // controls whose state is saved with the game
    std::string particle_hint_scene; // hint particle emitter in the scene
    std::string particle_hint_inventory; // hint particle emitter at the inventory
    bool scene_scale_effect_enabled = false; // games open and close with the scene scale effect
    float pause_between_sound = 30.0f; // seconds of silence between background music tracks
    bool remove_findobject_list = true; // remove found objects from the find list
    std::string ardwyn_movie_resource_text_font; // font of scripted-movie texts
    std::string ardwyn_movie_resource_text_align; // alignment of scripted-movie texts
    engVector ardwyn_movie_resource_text_size; // text box size of scripted-movie texts
    std::vector<engVector> ardwyn_movie_resource_text_pos_offset; // text position offsets of scripted-movie texts
    std::vector<std::string> save_points; // save point names (not used)
    std::string wrong_dlg_object; // dialog opened when the wrong object is used
    std::vector<CMovieParam> param_movie; // text layouts of scripted movies (CMovieParam,)
    std::string next_location_popup_name; // popup shown for the next location
    bool textbox_wrap_strings_by_symbol = false; // text boxes wrap at any character rather than at blanks
    bool kzq_cheater_enabled = false; // allow the cheat profile
    bool HACK_Grimhollow_1 = false; // compatibility option of saving and starting games
    bool HACK_old_autoiterate_after_game = false; // option of the hidden-object game for advancing objects after a game

    // Set by start-up, not read from XML.
    float DesignWidth = 0.0f;
    float DesignHeight = 0.0f;
    std::vector<int> CursorAnimationIds;
    std::vector<int> CursorEmitterIds;
    TXmlExtras xmlExtras; // undeclared attributes and text-only child elements of "Game_Params"
};

void DeclareXmlMembers(MemberTiXmlBinding<TGameParams>& binding);

// The game's parameters: defaults until start-up reads "Data/Game_Param.xml".
extern TGameParams g_GameParams;

// The default volumes of g_GameParams by sound category (the sound manager's default source).
void DefaultSoundVolumes(TSoundVolumes* out);
