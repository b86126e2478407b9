// TWordsDesc: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TBonusDesc.h"
#include "data/TBonusesSpecArray.h"
#include "data/TCellCounterGui.h"
#include "data/TMemoryDesc.h"
#include "data/TPuzzleDesc.h"
#include "data/TSpecialCounter.h"
#include "data/TSpecialObjectUp.h"
#include "data/TSpriteStates.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TWordsDesc
{
    std::string Resource; // resource script of the game
    TPuzzleDesc Puzzle; // puzzle field
    engVector start_origin; // origin of the field
    std::string back_fx; // back particle
    engVector back_fx_pos; // its position
    float back_fx_time_on = 0.0f; // its start time
    std::string back_fx_up; // upper back particle
    engVector back_fx_up_pos; // its position
    float back_fx_up_time_on = 0.0f; // its start time
    std::string border_spt; // border sprite
    engVector border_local_position; // its position
    std::string dynamic_border_spt; // moving border sprite
    engVector dynamic_border_local_position; // its position
    std::vector<TMemoryDesc> Memory_Desc; // pairs of the memory game
    bool CheckButtonNeed = false; // a check button is needed
    std::vector<TSpriteStates> Sprites_Desc_States; // the elements
    std::vector<engVector> points; // points
    std::vector<engVector> final_cells; // final cells
    float coeff_swap = 0.0f; // swap factor
    float states_interpolation_speed = 0.0f; // speed of state changes
    std::string user_particle1; // particle
    std::string user_particle2; // particle
    engVector user_particle_fx_delta; // their offset
    std::string particle_effect; // particle effect
    float particle_effect_time = 0.0f; // its time
    bool blink_mg_objects_particle = false; // blink the objects' particles
    int max_count = 0; // highest count
    std::string mask_boiler; // boiler mask
    std::string fire_anim; // fire animation
    engVector fire_position; // its position
    std::string steam_def_anim; // steam animation
    std::string steam_right_anim; // steam animation for a right move
    std::string steam_wrong_anim; // steam animation for a wrong move
    engVector steam_position; // steam position
    float steam_time = 0.0f; // steam time
    float wait_press_demo = 0.0f; // wait before a demonstration press
    float wait_demo_step = 0.0f; // wait between demonstration steps
    std::string mask_spt; // mask sprite
    engVector mask_position; // its position
    float pause_time = 0.0f; // pause time
    std::string words; // words
    std::string matrix_fill; // fill of the matrix
    bool type_no_demo = false; // no demonstration
    std::string iterations_matrix; // iteration matrix
    std::string alpha_matrix; // alpha matrix
    std::vector<TSpecialCounter> special_counters_pos; // special counters
    std::vector<TCellCounterGui> find_counters_interface_pos; // counter displays
    std::vector<TBonusDesc> bonuses_desc_array; // bonuses
    std::string bonus_matrix; // bonus matrix
    std::string spec_obj_matrix; // special object matrix
    std::vector<TSpecialObjectUp> special_objects_up; // rising special objects
    std::vector<TBonusesSpecArray> bonus_special_array; // special bonus rules
    std::string hint_anim; // hint animation
    std::string divide_anim_arroy; // divide animation
    std::string gun_anim; // gun animation
    std::string trap_anim; // trap animation
    engVector arroy_pos; // arrow position
    engVector gun_delta_pos; // gun offset
    engVector gun_delta_pos_kernel; // kernel offset
    int gun_default_strings = 0; // default strings of the gun
    float time_spawn_period = 0.0f; // spawn period
    float time_gun_spawn = 0.0f; // gun spawn time
    float arroy_rotation = 0.0f; // arrow rotation
    float divide_min_lim = 0.0f; // shortest divide time
    float divide_max_lim = 0.0f; // longest divide time
    float divide_life_Time = 0.0f; // divide life time
    std::string accept_particle; // acceptance particle
    int width = 0; // width in cells
    int height = 0; // height in cells
    float step = 0.0f; // cell step
    int width_segment = 0; // segment width
    int height_segment = 0; // segment height
    std::vector<std::string> random_objects; // random objects
    std::vector<std::string> strings; // strings
    float min_time_limit = 0.0f; // shortest time
    float max_time_limit = 0.0f; // longest time
    float prompt_time_min_limit = 0.0f; // shortest wait before a prompt
    float prompt_time_max_limit = 0.0f; // longest wait before a prompt
    float prompt_life_time = 3.0f; // how long a prompt lives
    std::string back_counter_spt; // counter back sprite
    std::string wall_spt; // wall sprite
    std::string back_counter_check_spt1; // counter check sprite 1
    std::string back_counter_check_spt2; // counter check sprite 2
    std::string back_counter_check_spt3; // counter check sprite 3
    std::string back_counter_check_spt4; // counter check sprite 4
    std::string back_counter_check_spt5; // counter check sprite 5
    std::string back_translate_1; // transition back 1
    std::string back_translate_2; // transition back 2
    std::string back_translate_3; // transition back 3
    std::string back_translate_4; // transition back 4
    std::string back_translate_5; // transition back 5
    std::string color_cast; // colour cast
    std::string color_stat; // colour state
    std::string user_sound1; // sound
    std::string user_sound2; // sound
    std::string cursor; // cursor name
    bool hide_hint = false; // hide the hint
    std::string sound_win; // win sound
    std::string sound_lose; // lose sound
    std::vector<int> ints; // integer parameters

    int userParticle1 = -1; // emitters beside "user_particle1" and "user_particle2"; -1: none
    int userParticle2 = -1;
    int particleEffectEmitter = -1; // emitter of "particle_effect"; -1: none
};

void DeclareXmlMembers(MemberTiXmlBinding<TWordsDesc>& binding);
