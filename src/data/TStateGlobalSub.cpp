/*
 * Binds the two text fields; the run-time fields get no element.
 */
#include "data/TStateGlobalSub.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TStateGlobalSub>& binding)
{
    binding.Element("sprite", &TStateGlobalSub::sprite);
    binding.Element("font", &TStateGlobalSub::font);
}
