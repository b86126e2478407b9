/*
 * Binds the font, text box and button settings of a movie record to XML elements named like the
 * members.
 */
#include "data/CMovieParam.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CMovieParam>& binding)
{
    binding.Element("font", &CMovieParam::font);
    binding.Element("text_box_position_offset", &CMovieParam::text_box_position_offset);
    binding.Element("width", &CMovieParam::width);
    binding.Element("height", &CMovieParam::height);
    binding.Element("align", &CMovieParam::align);
    binding.Element("text_ctrl_offset", &CMovieParam::text_ctrl_offset);
    binding.Element("btn_offset", &CMovieParam::btn_offset);
    // The button images and the mask are bound as plain names; nothing is loaded while reading.
    binding.Element("btn_sprite", &CMovieParam::btn_sprite);
    binding.Element("btn_sprite_over", &CMovieParam::btn_sprite_over);
    binding.Element("btn_sprite_pressed", &CMovieParam::btn_sprite_pressed);
    binding.Element("btn_mask", &CMovieParam::btn_mask);
}
