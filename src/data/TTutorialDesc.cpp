/*
 * Maps the list of tutorial pages to XML, keeping the pages in document order.
 */
#include "data/TTutorialDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TTutorialDesc>& binding)
{
    binding.Element("Array", &TTutorialDesc::Array);
}
