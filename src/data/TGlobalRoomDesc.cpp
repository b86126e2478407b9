/*
 * Binds the list of rooms to the single tag "Rooms".
 */
#include "data/TGlobalRoomDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalRoomDesc>& binding)
{
    binding.Element("Rooms", &TGlobalRoomDesc::Rooms);
}
