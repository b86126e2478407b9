/*
 * Binds a palette's back sprites, masks, positions and contents to XML, with a small and a large
 * view.
 */
#include "data/TPaletteDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPaletteDesc>& binding)
{
    binding.Element("default_active", &TPaletteDesc::default_active);
    binding.Element("back_mini", &TPaletteDesc::back_mini);
    binding.Element("back_mini_maska", &TPaletteDesc::back_mini_maska);
    binding.Element("back_big", &TPaletteDesc::back_big);
    binding.Element("back_big_maska", &TPaletteDesc::back_big_maska);
    binding.Element("position_mini", &TPaletteDesc::position_mini);
    binding.Element("position_big", &TPaletteDesc::position_big);
    // Brushes and Paints share the TPaletteElementXML record, so a change to its binding affects
    // both lists.
    binding.Element("Brushes", &TPaletteDesc::Brushes);
    binding.Element("Paints", &TPaletteDesc::Paints);
}
