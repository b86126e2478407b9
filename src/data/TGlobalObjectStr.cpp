/*
 * Binds the dialog's picture list to the single tag "Images".
 */
#include "data/TGlobalObjectStr.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalObjectStr>& binding)
{
    binding.Element("Images", &TGlobalObjectStr::Images);
}
