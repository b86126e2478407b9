/*
 * Binds the saved list of positions to the element "eng_vec_array".
 */
#include "data/TSerializeEngVectorArray.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSerializeEngVectorArray>& binding)
{
    binding.Element("eng_vec_array", &TSerializeEngVectorArray::eng_vec_array);
}
