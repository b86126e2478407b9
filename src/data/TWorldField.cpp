/*
 * Maps a numbered scene field, its rectangle and its objects to XML.
 */
#include "data/TWorldField.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TWorldField>& binding)
{
    binding.Element("index", &TWorldField::index);
    binding.Element("rect", &TWorldField::rect);
    binding.Element("objects", &TWorldField::objects);
}
