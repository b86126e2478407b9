// TLayerMovie: Scripted movie description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/CParams.h"
#include "data/TAffineBehavior.h"
#include "data/TLayerMovieDialog.h"
#include "data/TSoundDesc.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TLayerMovie
{
    std::string resource; // picture of the layer
    int parent = 0; // number of the parent layer
    int child = 0; // number of a child layer
    int child_second = 0; // number of a second child layer
    engVector create_position; // position of the layer when it is first shown
    std::string particle; // particle emitter of the layer
    engVector create_fx_position; // position of that emitter
    std::string animation; // animation of the layer
    bool anim_loop = false; // loop that animation
    std::string movie_avi; // video file of the layer
    std::string movie_sprite_mask; // mask sprite of the video
    engVector create_anim_position; // position of the animation
    bool hot_spot = false; // the layer has a hot spot
    engVector hot_spot_position = engVector(9999.0f, 9999.0f); // position of the hot spot
    float enable_time = 0.0f; // movie time in seconds at which the layer is shown
    float life_time = 0.0f; // seconds the layer lives
    float alpha_enable_coeff = 100.0f; // speed of the fade-in
    float alpha_disable_coeff = 100.0f; // speed of the fade-out
    float max_alpha = 255.0f; // alpha when fully shown (0 to 255)
    bool loop = false; // the layer repeats
    std::vector<TAffineBehavior> affine_behavior; // move, rotate and scale steps
    TSoundDesc sound; // sound of the layer
    std::string resource_text; // text key of the layer's text
    bool resource_text_from_last_answer = false; // take the text from the answer chosen last
    std::string resource_text_font; // font of the text
    std::string resource_text_align; // alignment of the text
    engVector resource_text_pos_offset; // offset of the text
    engVector resource_text_size; // size of the text box
    unsigned int param_movie = 4294967295u; // index into the "param_movie" text layouts of the game parameters; 4294967295 (all bits ...
    std::string global_sound; // sound key played through the sound manager
    std::vector<CParams> textbox; // options of the layer's text box
    bool click_to_continue = false; // the layer waits for a click
    TLayerMovieDialog dialog; // answer dialog of the layer
};

inline const char* XmlItemTag(const TLayerMovie*) { return "Layer"; }
void DeclareXmlMembers(MemberTiXmlBinding<TLayerMovie>& binding);
