/*
 * Binds the list of declarations, whose items carry the tag declaration.
 */
#include "data/TDeclarations.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TDeclarations>& binding)
{
    binding.Element("declaration_array", &TDeclarations::declaration_array);
}
