/*
 * Binds the map_level_sprites_array element to the list of TLevelSprite records.
 */
#include "data/TMapLevelSprites.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMapLevelSprites>& binding)
{
    binding.Element("map_level_sprites_array", &TMapLevelSprites::map_level_sprites_array);
}
