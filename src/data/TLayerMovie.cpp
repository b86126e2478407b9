/*
 * Maps a movie layer's members to child elements of the same names, covering its picture,
 * particles, animation, video, timing, text and dialog. The strings are the file format: a member
 * can be renamed freely in C++, but changing a string makes existing files lose that value. A new
 * member needs a line here as well as a default in the struct, or it keeps that default whatever
 * the file says.
 */
#include "data/TLayerMovie.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLayerMovie>& binding)
{
    binding.Element("resource", &TLayerMovie::resource);
    binding.Element("parent", &TLayerMovie::parent);
    binding.Element("child", &TLayerMovie::child);
    binding.Element("child_second", &TLayerMovie::child_second);
    binding.Element("create_position", &TLayerMovie::create_position);
    binding.Element("particle", &TLayerMovie::particle);
    binding.Element("create_fx_position", &TLayerMovie::create_fx_position);
    binding.Element("animation", &TLayerMovie::animation);
    binding.Element("anim_loop", &TLayerMovie::anim_loop);
    binding.Element("movie_avi", &TLayerMovie::movie_avi);
    binding.Element("movie_sprite_mask", &TLayerMovie::movie_sprite_mask);
    binding.Element("create_anim_position", &TLayerMovie::create_anim_position);
    binding.Element("hot_spot", &TLayerMovie::hot_spot);
    // Without this element the position stays at (9999, 9999), not at the origin.
    binding.Element("hot_spot_position", &TLayerMovie::hot_spot_position);
    binding.Element("enable_time", &TLayerMovie::enable_time);
    binding.Element("life_time", &TLayerMovie::life_time);
    binding.Element("alpha_enable_coeff", &TLayerMovie::alpha_enable_coeff);
    binding.Element("alpha_disable_coeff", &TLayerMovie::alpha_disable_coeff);
    // Alpha runs from 0 to 255, so a layer that leaves this out is fully opaque once faded in.
    binding.Element("max_alpha", &TLayerMovie::max_alpha);
    binding.Element("loop", &TLayerMovie::loop);
    binding.Element("affine_behavior", &TLayerMovie::affine_behavior);
    // A whole TSoundDesc record, unlike "global_sound" below, which is just a key.
    binding.Element("sound", &TLayerMovie::sound);
    binding.Element("resource_text", &TLayerMovie::resource_text);
    binding.Element("resource_text_from_last_answer", &TLayerMovie::resource_text_from_last_answer);
    binding.Element("resource_text_font", &TLayerMovie::resource_text_font);
    binding.Element("resource_text_align", &TLayerMovie::resource_text_align);
    binding.Element("resource_text_pos_offset", &TLayerMovie::resource_text_pos_offset);
    binding.Element("resource_text_size", &TLayerMovie::resource_text_size);
    // Unsigned, so the default 4294967295 is the largest value and not a usable index.
    binding.Element("param_movie", &TLayerMovie::param_movie);
    binding.Element("global_sound", &TLayerMovie::global_sound);
    binding.Element("textbox", &TLayerMovie::textbox);
    binding.Element("click_to_continue", &TLayerMovie::click_to_continue);
    // One nested record, not a list; the choices are a list inside it.
    binding.Element("dialog", &TLayerMovie::dialog);
}
