#include "data/TBlockHint.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TBlockHint>& binding)
{
    binding.Element("steps", &TBlockHint::steps);
}
