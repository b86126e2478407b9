/*
 * Binds a message to XML, the target as an attribute and the rest as child elements; code stays
 * unbound, so reading does not set it.
 */
#include "data/Msg.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<Msg>& binding)
{
    binding.Attribute("name", &Msg::name);
    binding.Element("msg", &Msg::msg);
    binding.Element("int1", &Msg::int1);
    binding.Element("int2", &Msg::int2);
    binding.Element("float1", &Msg::float1);
    binding.Element("float2", &Msg::float2);
    binding.Element("str1", &Msg::str1);
    binding.Element("str2", &Msg::str2);
    binding.Element("wstr1", &Msg::wstr1);
}
