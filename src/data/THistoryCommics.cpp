/*
 * Binds the record's one list of strings to the child element "vector".
 */
#include "data/THistoryCommics.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<THistoryCommics>& binding)
{
    binding.Element("vector", &THistoryCommics::vector);
}
