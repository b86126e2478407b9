/*
 * Binds the saved integer values to the XML element "int_array".
 */
#include "data/TSerializeIntArray.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSerializeIntArray>& binding)
{
    binding.Element("int_array", &TSerializeIntArray::int_array);
}
