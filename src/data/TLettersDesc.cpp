/*
 * Binds the resource script and the list of letter entries.
 */
#include "data/TLettersDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLettersDesc>& binding)
{
    binding.Element("Resources", &TLettersDesc::Resources);
    binding.Element("Letters", &TLettersDesc::Letters);
}
