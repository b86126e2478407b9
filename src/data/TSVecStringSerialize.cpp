/*
 * Binds the saved list of strings to its one XML element.
 */
#include "data/TSVecStringSerialize.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSVecStringSerialize>& binding)
{
    binding.Element("serialize_string", &TSVecStringSerialize::serialize_string);
}
