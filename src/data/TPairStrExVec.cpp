/*
 * Binds a mode number and a list of TPairStr integer pairs.
 */
#include "data/TPairStrExVec.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPairStrExVec>& binding)
{
    binding.Element("mode", &TPairStrExVec::mode);
    binding.Element("vector", &TPairStrExVec::vector);
}
