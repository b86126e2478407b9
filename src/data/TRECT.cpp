/*
 * Ties the four edges of a rectangle to XML elements of the same names.
 */
#include "data/TRECT.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TRECT>& binding)
{
    binding.Element("left", &TRECT::left);
    binding.Element("top", &TRECT::top);
    binding.Element("right", &TRECT::right);
    binding.Element("bottom", &TRECT::bottom);
}
