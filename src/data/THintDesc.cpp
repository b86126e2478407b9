/*
 * Maps a hint's description to its XML tags: background, picture, text, buttons, arrow, closing
 * and camera settings. The compiler checks the member pointers but not the tag strings, so a
 * mistyped tag still builds and simply fails to match the documents. A new stored member needs its
 * own line here to take part in reading.
 */
#include "data/THintDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<THintDesc>& binding)
{
    binding.Element("back_spt", &THintDesc::back_spt);
    binding.Element("back_positions", &THintDesc::back_positions);
    binding.Element("check_positions", &THintDesc::check_positions);
    binding.Element("image_spt", &THintDesc::image_spt);
    binding.Element("image_local_pos", &THintDesc::image_local_pos);
    binding.Element("text", &THintDesc::text);
    binding.Element("text_local_pos", &THintDesc::text_local_pos);
    binding.Element("text_width", &THintDesc::text_width);
    binding.Element("text_height", &THintDesc::text_height);
    binding.Element("text_align", &THintDesc::text_align);
    binding.Element("font", &THintDesc::font);
    // Each button and its position are separate tags, matched by name alone; the binding does not
    // require one when the other is present.
    binding.Element("ok_button", &THintDesc::ok_button);
    binding.Element("ok_button_pos", &THintDesc::ok_button_pos);
    binding.Element("yes_button", &THintDesc::yes_button);
    binding.Element("yes_button_pos", &THintDesc::yes_button_pos);
    binding.Element("no_button", &THintDesc::no_button);
    binding.Element("no_button_pos", &THintDesc::no_button_pos);
    binding.Element("skip_button", &THintDesc::skip_button);
    binding.Element("skip_button_pos", &THintDesc::skip_button_pos);
    binding.Element("show_special_button", &THintDesc::show_special_button);
    binding.Element("show_special_button_pos", &THintDesc::show_special_button_pos);
    binding.Element("show_skip_hint_step_button", &THintDesc::show_skip_hint_step_button);
    binding.Element("show_skip_hint_step_button_pos", &THintDesc::show_skip_hint_step_button_pos);
    // These three tags are spelled "array" while the two modulation tags below say "arrow"; the
    // strings must stay as the documents spell them, letter for letter.
    binding.Element("array_spt", &THintDesc::array_spt);
    binding.Element("array_pos", &THintDesc::array_pos);
    binding.Element("array_rotate", &THintDesc::array_rotate);
    binding.Element("range_arrow_modulations", &THintDesc::range_arrow_modulations);
    binding.Element("coeff_speed_arrow_modulations", &THintDesc::coeff_speed_arrow_modulations);
    binding.Element("upper_gui", &THintDesc::upper_gui);
    binding.Element("global", &THintDesc::global);
    binding.Element("time_close", &THintDesc::time_close);
    binding.Element("hiding_policy", &THintDesc::hiding_policy);
    binding.Element("allow_disabled", &THintDesc::allow_disabled);
    // The two camera positions are independent entries, so giving one does not fill the other.
    binding.Element("new_camera_pos", &THintDesc::new_camera_pos);
    binding.Element("set_camera_pos", &THintDesc::set_camera_pos);
    binding.Element("animations", &THintDesc::animations);
}
