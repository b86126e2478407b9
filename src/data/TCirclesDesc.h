// TCirclesDesc: Mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TCirclesDesc
{
    std::string Circle_Light1; // sprite name
    std::string Circle_Light2; // sprite name
    std::string Circle_Open; // sprite name
    float min_random_limit_wait = 0.0f; // shortest random wait
    float max_random_limit_wait = 0.0f; // longest random wait
    float min_random_limit_play = 0.0f; // shortest random play time
    float max_random_limit_play = 0.0f; // longest random play time
    engVector counters_delta; // counter offset
    std::vector<engVector> Circles1_pos; // first point list
    std::vector<engVector> Circles2_pos; // second point list
    std::vector<engVector> Open_Pos; // third point list
};

void DeclareXmlMembers(MemberTiXmlBinding<TCirclesDesc>& binding);
