#include "data/CAdditionalSprite.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CAdditionalSprite>& binding)
{
    binding.Element("sprite", &CAdditionalSprite::sprite);
    binding.Element("x_flag", &CAdditionalSprite::x_flag);
    binding.Element("x", &CAdditionalSprite::x);
    binding.Element("y_flag", &CAdditionalSprite::y_flag);
    binding.Element("y", &CAdditionalSprite::y);
}
