#include "data/TActivateObj.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TActivateObj>& binding)
{
    binding.Element("type", &TActivateObj::type);
    binding.Element("game_n", &TActivateObj::game_n);
    binding.Element("special_iter", &TActivateObj::special_iter);
}
