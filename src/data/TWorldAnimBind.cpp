/*
 * Maps an animation name and its two state lists to XML; either list may be empty.
 */
#include "data/TWorldAnimBind.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TWorldAnimBind>& binding)
{
    binding.Element("name", &TWorldAnimBind::name);
    binding.Element("states", &TWorldAnimBind::states);
    binding.Element("states_second", &TWorldAnimBind::states_second);
}
