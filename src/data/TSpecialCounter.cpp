/*
 * Binds a counter's type name, its column and row, and its random-place switch to XML elements.
 */
#include "data/TSpecialCounter.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSpecialCounter>& binding)
{
    binding.Element("type_name", &TSpecialCounter::type_name);
    binding.Element("x", &TSpecialCounter::x);
    binding.Element("y", &TSpecialCounter::y);
    binding.Element("random", &TSpecialCounter::random);
}
