/*
 * Binds the integer list to "indicies", a spelling that files must match.
 */
#include "data/TIndiciesWords.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TIndiciesWords>& binding)
{
    binding.Element("indicies", &TIndiciesWords::indicies);
}
