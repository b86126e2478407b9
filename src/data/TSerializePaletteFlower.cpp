/*
 * Binds the palette's disabled parts, a nested record, and its current part to XML.
 */
#include "data/TSerializePaletteFlower.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSerializePaletteFlower>& binding)
{
    binding.Element("disabled", &TSerializePaletteFlower::disabled);
    binding.Element("current", &TSerializePaletteFlower::current);
}
