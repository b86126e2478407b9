// TStepHint: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/THintDesc.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TStepHint
{
    std::string name_step; // name of the step
    std::string type_action; // kind of step (the step kinds of)
    std::string close_type; // how the step closes
    bool special_offline = false; // offline switch of the step
    bool special = false; // special switch of the step
    std::string param1; // first parameter of the step
    std::string param2; // second parameter
    std::string param3; // third parameter
    std::string param4; // fourth parameter
    std::string param5; // fifth parameter
    std::string param6; // sixth parameter
    std::string param7; // seventh parameter
    std::string param13; // further parameter
    bool open_toolbar = false; // open the toolbar for the step
    float radius = 0.0f; // radius of the area the step points at
    engVector radius_in_pos; // centre of that area
    float sleep_step = 0.0f; // wait before the step, in seconds
    std::string parent_dialog_name; // dialog the step belongs to
    std::string pos_inventory_object; // inventory object whose position the step uses
    THintDesc hint_desc; // the window of the step
    engVector set_next_step; // next-step value (a pair of numbers)
    std::string skip_if_have_resource; // skip the step when the player owns this resource

    int runtimeValue1 = -1;
    int runtimeValue2 = -1;
};

inline const char* XmlItemTag(const TStepHint*) { return "step"; }
void DeclareXmlMembers(MemberTiXmlBinding<TStepHint>& binding);
