/*
 * Binds the record's two string lists to child elements named after them.
 */
#include "data/ObjectsGroup.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<ObjectsGroup>& binding)
{
    binding.Element("first", &ObjectsGroup::first);
    binding.Element("second", &ObjectsGroup::second);
}
