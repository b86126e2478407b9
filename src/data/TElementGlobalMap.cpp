/*
 * Binds a global map element's level range, picture, position and text key to child elements.
 */
#include "data/TElementGlobalMap.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TElementGlobalMap>& binding)
{
    binding.Element("min_level", &TElementGlobalMap::min_level);
    binding.Element("max_level", &TElementGlobalMap::max_level);
    binding.Element("back_spt", &TElementGlobalMap::back_spt);
    // When omitted, the position stays at (-1000, -1000) rather than at the origin.
    binding.Element("pos", &TElementGlobalMap::pos);
    binding.Element("text", &TElementGlobalMap::text);
}
