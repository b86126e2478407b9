/*
 * Binds one palette element's sprites, masks, cursor and positions to XML.
 */
#include "data/TPaletteElementXML.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPaletteElementXML>& binding)
{
    binding.Element("type", &TPaletteElementXML::type);
    binding.Element("mini_sprite", &TPaletteElementXML::mini_sprite);
    binding.Element("big_sprite", &TPaletteElementXML::big_sprite);
    binding.Element("big_sprite_mask", &TPaletteElementXML::big_sprite_mask);
    binding.Element("big_sprite_paint_mask", &TPaletteElementXML::big_sprite_paint_mask);
    binding.Element("cursor", &TPaletteElementXML::cursor);
    binding.Element("position_mini", &TPaletteElementXML::position_mini);
    binding.Element("position_big", &TPaletteElementXML::position_big);
    // The list holds the same record type, so elements can nest; an element without paints keeps
    // an empty list, which ends the nesting.
    binding.Element("paints", &TPaletteElementXML::paints);
}
