/*
 * Binds the saved float values to the XML element "float_array".
 */
#include "data/TSerializeFloatArray.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSerializeFloatArray>& binding)
{
    binding.Element("float_array", &TSerializeFloatArray::float_array);
}
