/*
 * Binds two integers, not strings, each 0 when absent.
 */
#include "data/TPairStr.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPairStr>& binding)
{
    binding.Element("first", &TPairStr::first);
    binding.Element("second", &TPairStr::second);
}
