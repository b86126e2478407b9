/*
 * Binds a declaration's name and folder, both as child elements.
 */
#include "data/TDeclaration.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TDeclaration>& binding)
{
    binding.Element("Name", &TDeclaration::Name);
    binding.Element("Dir", &TDeclaration::Dir);
}
