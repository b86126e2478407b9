#include "data/TCellCounterGui.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TCellCounterGui>& binding)
{
    binding.Element("position", &TCellCounterGui::position);
    binding.Element("counter_type", &TCellCounterGui::counter_type);
    binding.Element("index", &TCellCounterGui::index);
}
