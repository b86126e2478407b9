#include "data/TArdwynMovie.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TArdwynMovie>& binding)
{
    binding.Element("top_video", &TArdwynMovie::top_video);
    binding.Element("life_time", &TArdwynMovie::life_time);
    binding.Element("fast_stop", &TArdwynMovie::fast_stop);
    binding.Element("hide_button_close", &TArdwynMovie::hide_button_close);
    binding.Element("hide_gui_element", &TArdwynMovie::hide_gui_element);
    binding.Element("block_scene", &TArdwynMovie::block_scene);
    binding.Element("volume_back_music_reduce", &TArdwynMovie::volume_back_music_reduce);
    binding.Element("volume_surround_sound_reduce", &TArdwynMovie::volume_surround_sound_reduce);
    binding.Element("Click_to_continue", &TArdwynMovie::Click_to_continue);
    binding.Element("button_skip_action", &TArdwynMovie::button_skip_action);
    binding.Element("disable_game_object_test", &TArdwynMovie::disable_game_object_test);
    binding.Element("start_music_after_end", &TArdwynMovie::start_music_after_end);
    binding.Element("cut_scene", &TArdwynMovie::cut_scene);
    binding.Element("param_movie", &TArdwynMovie::param_movie);
    binding.Element("btn_click_to_continue", &TArdwynMovie::btn_click_to_continue);
    binding.Element("Layers", &TArdwynMovie::Layers);
    binding.Element("start_music_after_start", &TArdwynMovie::start_music_after_start);
}
