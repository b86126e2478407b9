/*
 * Binds type as an attribute and name as a child element.
 */
#include "data/TCrossAnim.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TCrossAnim>& binding)
{
    binding.Attribute("type", &TCrossAnim::type);
    binding.Element("name", &TCrossAnim::name);
}
