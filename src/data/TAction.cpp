#include "data/TAction.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TAction>& binding)
{
    binding.Element("type", &TAction::type);
    binding.Attribute("event", &TAction::event);
}
