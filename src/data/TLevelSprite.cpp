/*
 * Binds a level sprite's name and position to XML; runtimeValue and runtimeSprite stay out.
 */
#include "data/TLevelSprite.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLevelSprite>& binding)
{
    binding.Element("spt_name", &TLevelSprite::spt_name);
    binding.Element("coord", &TLevelSprite::coord);
}
