/*
 * Binds the resource's name and total amount to elements named alike.
 */
#include "data/CBuyResource.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CBuyResource>& binding)
{
    binding.Element("name", &CBuyResource::name);
    binding.Element("total_count", &CBuyResource::total_count);
}
