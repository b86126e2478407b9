/*
 * Binds the coordinates of vectors and rectangles to XML names.
 */
#include "data/GeometryXml.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<engVector>& binding)
{
    // Declared ahead of the child elements: with attribute x at 1 and child x at 2, the vector
    // ends with 2.
    binding.Attribute("x", &engVector::x);
    binding.Attribute("y", &engVector::y);
    binding.Element("x", &engVector::x);
    binding.Element("y", &engVector::y);
}

void DeclareXmlMembers(MemberTiXmlBinding<engRect>& binding)
{
    binding.Element("x1", &engRect::x1);
    binding.Element("y1", &engRect::y1);
    binding.Element("x2", &engRect::x2);
    binding.Element("y2", &engRect::y2);
}
