/*
 * Maps three separate lists to XML; nothing here checks that their lengths agree.
 */
#include "data/TVectorAndStrings.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TVectorAndStrings>& binding)
{
    binding.Element("vectors", &TVectorAndStrings::vectors);
    // Empty strings survive a save and reload as items, so later names keep their index.
    binding.Element("strings1", &TVectorAndStrings::strings1);
    binding.Element("strings2", &TVectorAndStrings::strings2);
}
