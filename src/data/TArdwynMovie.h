// TArdwynMovie: Scripted movie description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/CParams.h"
#include "data/TLayerMovie.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TArdwynMovie
{
    bool top_video = false; // movie-wide drawing switch of the player
    float life_time = 0.0f; // life time of the movie in seconds
    bool fast_stop = false; // stop switch of the player
    bool hide_button_close = false; // hide the close button while the movie plays
    bool hide_gui_element = false; // hide interface elements while the movie plays
    bool block_scene = false; // the scene below takes no input while the movie plays
    unsigned int volume_back_music_reduce = 0u; // percent (values above 100 count as 100) by which the background music is faded down whi...
    unsigned int volume_surround_sound_reduce = 0u; // percent (capped at 100) by which the environment sounds are faded down while the movie ...
    bool Click_to_continue = false; // the movie waits for a click to go on
    int button_skip_action = 0; // what the skip button ("ButtonSkip") does
    bool disable_game_object_test = false; // scene objects are not hit-tested while the movie plays
    std::string start_music_after_end; // music key started when the movie ends
    bool cut_scene = false; // the movie is a cut-scene: the background music fades out completely and the next track ...
    unsigned int param_movie = 0u; // index into the "param_movie" text layouts of the game parameters
    std::vector<CParams> btn_click_to_continue; // options of the click-to-continue button (CParams,)
    std::vector<TLayerMovie> Layers; // the layers
    std::string start_music_after_start; // music key started as reserved music when a cut-scene starts
};

void DeclareXmlMembers(MemberTiXmlBinding<TArdwynMovie>& binding);
