#include "data/TAffineBehavior.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TAffineBehavior>& binding)
{
    binding.Element("on_time", &TAffineBehavior::on_time);
    binding.Element("on_end_last_action", &TAffineBehavior::on_end_last_action);
    binding.Element("type", &TAffineBehavior::type);
    binding.Element("coeff", &TAffineBehavior::coeff);
    binding.Element("move_position", &TAffineBehavior::move_position);
    binding.Element("rotation", &TAffineBehavior::rotation);
    binding.Element("scale", &TAffineBehavior::scale);
}
