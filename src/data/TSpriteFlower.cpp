/*
 * Ties the XML element names of a saved sprite record to its members; an absent element leaves
 * that member's default in place.
 */
#include "data/TSpriteFlower.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSpriteFlower>& binding)
{
    binding.Element("spt_number", &TSpriteFlower::spt_number);
    binding.Element("spt_name", &TSpriteFlower::spt_name);
    binding.Element("coord", &TSpriteFlower::coord);
    binding.Element("coormove", &TSpriteFlower::coormove);
    binding.Element("activflower", &TSpriteFlower::activflower);
    binding.Element("angle", &TSpriteFlower::angle);
}
