/*
 * Binds an object's name and index to XML elements named alike.
 */
#include "data/TSpecialObjectUp.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSpecialObjectUp>& binding)
{
    binding.Element("name", &TSpecialObjectUp::name);
    binding.Element("index", &TSpecialObjectUp::index);
}
