// TSubGameDesc: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TActivateObj.h"
#include "data/TSubGameBlock.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TSubGameDesc
{
    std::string clk_object; // click object
    bool inventory_link = false; // inventory link
    int game = -1; // game number
    int sublocation = -1; // sub-location number
    int state = 0; // state value
    std::string particle; // particle
    engVector delta_pos; // particle offset
    bool mini_window = false; // opens in a mini window
    TSubGameBlock sub_game_block; // window layout
    std::vector<TActivateObj> activated_objects; // objects activated
    std::vector<TActivateObj> iterate_objects; // objects advanced
    engVector starting_origin_shift; // shift of the starting origin
    engVector special_scale_delta; // scale offset
    bool only_cursor = false; // only the cursor
    bool scene_scale_effect_disabled = false; // no scene scale effect
    bool instant_start = false; // start at once
};

inline const char* XmlItemTag(const TSubGameDesc*) { return "subgame"; }
void DeclareXmlMembers(MemberTiXmlBinding<TSubGameDesc>& binding);
