#include "data/TBonusesSpecArray.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TBonusesSpecArray>& binding)
{
    binding.Element("type_bonus", &TBonusesSpecArray::type_bonus);
    binding.Element("type_init", &TBonusesSpecArray::type_init);
    binding.Element("percent", &TBonusesSpecArray::percent);
    binding.Element("max", &TBonusesSpecArray::max);
    binding.Element("special_bonus_cell_fx", &TBonusesSpecArray::special_bonus_cell_fx);
    binding.Element("special_bonus_cell_fx_delta", &TBonusesSpecArray::special_bonus_cell_fx_delta);
    binding.Element("min_limit_start", &TBonusesSpecArray::min_limit_start);
    binding.Element("max_limit_start", &TBonusesSpecArray::max_limit_start);
    binding.Element("no_active_cell_spt", &TBonusesSpecArray::no_active_cell_spt);
    binding.Element("no_active_cell_index", &TBonusesSpecArray::no_active_cell_index);
    binding.Element("no_active_collect", &TBonusesSpecArray::no_active_collect);
}
