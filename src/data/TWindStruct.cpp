/*
 * Maps the wind settings of a scene to XML. Values are stored as read, without range checks, so
 * code using density or max_alpha must allow for zero, the default of both.
 */
#include "data/TWindStruct.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TWindStruct>& binding)
{
    binding.Element("Sprites", &TWindStruct::Sprites);
    binding.Element("density", &TWindStruct::density);
    binding.Element("coeff_speed", &TWindStruct::coeff_speed);
    binding.Element("gravity", &TWindStruct::gravity);
    binding.Element("nostandart", &TWindStruct::nostandart);
    binding.Element("rect", &TWindStruct::rect);
    binding.Element("max_alpha", &TWindStruct::max_alpha);
}
