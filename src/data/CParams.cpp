/*
 * Binds each member twice, so a record can give its values as attributes or as child elements.
 */
#include "data/CParams.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CParams>& binding)
{
    binding.Attribute("parameter", &CParams::parameter);
    binding.Attribute("value", &CParams::value);
    binding.Element("parameter", &CParams::parameter);
    binding.Element("value", &CParams::value);
}
