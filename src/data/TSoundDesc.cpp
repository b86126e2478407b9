#include "data/TSoundDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSoundDesc>& binding)
{
    binding.Element("name", &TSoundDesc::name);
    binding.Element("loop", &TSoundDesc::loop);
    binding.Element("period", &TSoundDesc::period);
    binding.Element("period_min", &TSoundDesc::period_min);
    binding.Element("period_max", &TSoundDesc::period_max);
    binding.Element("release_with_fade", &TSoundDesc::release_with_fade);
    binding.Element("catch_sound", &TSoundDesc::catch_sound);
}
