/*
 * Binds both members to elements that are spelled with a capital letter.
 */
#include "data/TInstrumentDef2.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TInstrumentDef2>& binding)
{
    binding.Element("Name", &TInstrumentDef2::Name);
    binding.Element("Count", &TInstrumentDef2::Count);
}
