/*
 * Binds the stored part of a room to its tags; runtimeValue and runtimeBackSprite have no tag, so
 * reading leaves them alone.
 */
#include "data/TGlobalMapDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalMapDesc>& binding)
{
    binding.Element("room_id", &TGlobalMapDesc::room_id);
    binding.Element("transitions", &TGlobalMapDesc::transitions);
    binding.Element("map_desc", &TGlobalMapDesc::map_desc);
    binding.Element("back_sprite", &TGlobalMapDesc::back_sprite);
    binding.Element("location", &TGlobalMapDesc::location);
}
