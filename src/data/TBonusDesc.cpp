#include "data/TBonusDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TBonusDesc>& binding)
{
    binding.Element("index", &TBonusDesc::index);
    binding.Element("type", &TBonusDesc::type);
    binding.Element("animation", &TBonusDesc::animation);
    binding.Element("object_name", &TBonusDesc::object_name);
    binding.Element("param1", &TBonusDesc::param1);
}
