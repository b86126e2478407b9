/*
 * Binds the game record's members to child elements, with ctrls as a nested list of control
 * records.
 */
#include "data/CVisibleGameGui.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CVisibleGameGui>& binding)
{
    binding.Element("Location", &CVisibleGameGui::Location);
    binding.Element("n", &CVisibleGameGui::n);
    binding.Element("ctrls", &CVisibleGameGui::ctrls);
}
