#include "data/TButtonsPlay.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TButtonsPlay>& binding)
{
    binding.Element("array", &TButtonsPlay::array);
}
