// TMatch3Serialize: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TMatch3Serialize
{
    std::vector<int> iteration_matrix; // per-cell counters of the board
    std::vector<int> bonus_iteration_matrix; // per-cell bonus counters
    std::vector<int> objects_matrix; // chip of each cell
    std::vector<std::string> counters_finding; // names of the counters
    std::vector<int> counters_finding_int; // values of the counters
    int current_clicks = 0; // clicks made
    int accepted_counters = 0; // counters completed
    std::vector<int> open_hints; // hints opened
};

void DeclareXmlMembers(MemberTiXmlBinding<TMatch3Serialize>& binding);
