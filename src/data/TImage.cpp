/*
 * Ties the stored members of an image record to XML elements of the same names. The two runtime
 * ids get no element here, so this binding never fills them and they start at -1.
 */
#include "data/TImage.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TImage>& binding)
{
    binding.Element("part_name", &TImage::part_name);
    binding.Element("sprite", &TImage::sprite);
    binding.Element("draw_layer", &TImage::draw_layer);
    binding.Element("pos", &TImage::pos);
    binding.Element("start_time", &TImage::start_time);
    binding.Element("life_time", &TImage::life_time);
    binding.Element("coeff_int", &TImage::coeff_int);
    binding.Element("sound", &TImage::sound);
    binding.Element("off_button_skip", &TImage::off_button_skip);
}
