/*
 * Binds an object name and its count, 0 when absent.
 */
#include "data/TMemoryDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMemoryDesc>& binding)
{
    binding.Element("name", &TMemoryDesc::name);
    binding.Element("cnt", &TMemoryDesc::cnt);
}
