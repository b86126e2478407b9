/*
 * Maps a transition on the global map to XML. The run-time part is not bound: reading
 * sprite_select stores the name and leaves runtimeSprite as it was, so the pointer has to be set
 * separately.
 */
#include "data/TTransitionGlobalMap.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TTransitionGlobalMap>& binding)
{
    binding.Element("particle", &TTransitionGlobalMap::particle);
    binding.Element("position", &TTransitionGlobalMap::position);
    binding.Element("click_radius", &TTransitionGlobalMap::click_radius);
    binding.Element("dst_room", &TTransitionGlobalMap::dst_room);
    binding.Element("sprite_select", &TTransitionGlobalMap::sprite_select);
    binding.Element("sprite_position", &TTransitionGlobalMap::sprite_position);
}
