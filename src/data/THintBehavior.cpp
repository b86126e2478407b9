/*
 * Binds the list of step blocks to the single tag "Blocks".
 */
#include "data/THintBehavior.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<THintBehavior>& binding)
{
    binding.Element("Blocks", &THintBehavior::Blocks);
}
