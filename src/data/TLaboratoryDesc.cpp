/*
 * Binds the resource script and the object list; each object is bound by its own TLabDesc
 * declaration.
 */
#include "data/TLaboratoryDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLaboratoryDesc>& binding)
{
    binding.Element("Resources", &TLaboratoryDesc::Resources);
    binding.Element("Objects_Descs", &TLaboratoryDesc::Objects_Descs);
}
