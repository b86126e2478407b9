/*
 * Binds the saved board, counters and click state of a mini-game to XML.
 */
#include "data/TMatch3Serialize.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMatch3Serialize>& binding)
{
    binding.Element("iteration_matrix", &TMatch3Serialize::iteration_matrix);
    binding.Element("bonus_iteration_matrix", &TMatch3Serialize::bonus_iteration_matrix);
    binding.Element("objects_matrix", &TMatch3Serialize::objects_matrix);
    // Counter names and values are two separate elements, not one list of pairs, so a change to
    // one list must be matched in the other.
    binding.Element("counters_finding", &TMatch3Serialize::counters_finding);
    binding.Element("counters_finding_int", &TMatch3Serialize::counters_finding_int);
    binding.Element("current_clicks", &TMatch3Serialize::current_clicks);
    binding.Element("accepted_counters", &TMatch3Serialize::accepted_counters);
    binding.Element("open_hints", &TMatch3Serialize::open_hints);
}
