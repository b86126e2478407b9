#include "data/TCirclesDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TCirclesDesc>& binding)
{
    binding.Element("Circle_Light1", &TCirclesDesc::Circle_Light1);
    binding.Element("Circle_Light2", &TCirclesDesc::Circle_Light2);
    binding.Element("Circle_Open", &TCirclesDesc::Circle_Open);
    binding.Element("min_random_limit_wait", &TCirclesDesc::min_random_limit_wait);
    binding.Element("max_random_limit_wait", &TCirclesDesc::max_random_limit_wait);
    binding.Element("min_random_limit_play", &TCirclesDesc::min_random_limit_play);
    binding.Element("max_random_limit_play", &TCirclesDesc::max_random_limit_play);
    binding.Element("counters_delta", &TCirclesDesc::counters_delta);
    binding.Element("Circles1_pos", &TCirclesDesc::Circles1_pos);
    binding.Element("Circles2_pos", &TCirclesDesc::Circles2_pos);
    binding.Element("Open_Pos", &TCirclesDesc::Open_Pos);
}
