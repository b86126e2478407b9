/*
 * Ties the child elements of a step to the fields of TStepHint, one table serving both reading and
 * saving. GetBinding runs it while the binding of this type has no members yet, and the binding
 * then keeps the table until exit. runtimeValue1 and runtimeValue2 have no entry, so XML neither
 * sets nor stores them.
 */
#include "data/TStepHint.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TStepHint>& binding)
{
    binding.Element("name_step", &TStepHint::name_step);
    binding.Element("type_action", &TStepHint::type_action);
    binding.Element("close_type", &TStepHint::close_type);
    binding.Element("special_offline", &TStepHint::special_offline);
    binding.Element("special", &TStepHint::special);
    binding.Element("param1", &TStepHint::param1);
    binding.Element("param2", &TStepHint::param2);
    binding.Element("param3", &TStepHint::param3);
    binding.Element("param4", &TStepHint::param4);
    binding.Element("param5", &TStepHint::param5);
    binding.Element("param6", &TStepHint::param6);
    binding.Element("param7", &TStepHint::param7);
    // Saving follows the byte order of the tags, not this order, so param13 is written between
    // param1 and param2.
    binding.Element("param13", &TStepHint::param13);
    binding.Element("open_toolbar", &TStepHint::open_toolbar);
    binding.Element("radius", &TStepHint::radius);
    binding.Element("radius_in_pos", &TStepHint::radius_in_pos);
    binding.Element("sleep_step", &TStepHint::sleep_step);
    binding.Element("parent_dialog_name", &TStepHint::parent_dialog_name);
    binding.Element("pos_inventory_object", &TStepHint::pos_inventory_object);
    binding.Element("hint_desc", &TStepHint::hint_desc);
    binding.Element("set_next_step", &TStepHint::set_next_step);
    binding.Element("skip_if_have_resource", &TStepHint::skip_if_have_resource);
}
