// TAffineBehavior: Scripted movie description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TAffineBehavior
{
    float on_time = 0.0f; // start time of the step
    bool on_end_last_action = false; // the step starts when the previous step has ended
    std::string type; // "move", "rotate" or "scale" (compared exactly)
    float coeff = 0.0f; // speed of the step
    engVector move_position; // target position of a "move" step
    float rotation = 0.0f; // target rotation of a "rotate" step
    float scale = 0.0f; // target scale of a "scale" step
};

inline const char* XmlItemTag(const TAffineBehavior*) { return "action"; }
void DeclareXmlMembers(MemberTiXmlBinding<TAffineBehavior>& binding);
