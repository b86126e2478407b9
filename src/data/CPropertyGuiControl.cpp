/*
 * Binds four of the control record's members to child elements; texts is not bound, so reading XML
 * leaves it as it was.
 */
#include "data/CPropertyGuiControl.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CPropertyGuiControl>& binding)
{
    binding.Element("name", &CPropertyGuiControl::name);
    binding.Element("visible", &CPropertyGuiControl::visible);
    binding.Element("enable", &CPropertyGuiControl::enable);
    binding.Element("skin", &CPropertyGuiControl::skin);
}
