// TBonusesSpecArray: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TBonusesSpecArray
{
    std::string type_bonus; // bonus type
    std::string type_init; // initial type
    float percent = 0.0f; // percentage
    int max = 0; // highest number
    std::string special_bonus_cell_fx; // cell particle
    engVector special_bonus_cell_fx_delta; // its offset
    float min_limit_start = 0.0f; // earliest start
    float max_limit_start = 0.0f; // latest start
    std::string no_active_cell_spt; // sprite of an inactive cell
    int no_active_cell_index = 0; // index of that cell
    bool no_active_collect = false; // inactive cells are collected
};

inline const char* XmlItemTag(const TBonusesSpecArray*) { return "object"; }
void DeclareXmlMembers(MemberTiXmlBinding<TBonusesSpecArray>& binding);
