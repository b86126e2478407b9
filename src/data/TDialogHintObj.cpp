/*
 * Binds the resource script name and the nested window record, which declares its own members.
 */
#include "data/TDialogHintObj.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TDialogHintObj>& binding)
{
    binding.Element("Resources", &TDialogHintObj::Resources);
    binding.Element("Dialog", &TDialogHintObj::Dialog);
}
