// TImage: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TSoundDesc.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TImage
{
    std::string part_name; // part name of the element
    std::string sprite; // sprite name
    int draw_layer = 0; // drawing layer
    engVector pos; // position
    float start_time = 0.0f; // time at which the element starts
    float life_time = 0.0f; // time the element lives
    float coeff_int = 0.0f; // fade speed factor
    TSoundDesc sound; // sound of the element
    bool off_button_skip = false; // the skip button is off while the element is shown

    int runtimeId1 = -1;
    int runtimeId2 = -1;
};

inline const char* XmlItemTag(const TImage*) { return "image"; }
void DeclareXmlMembers(MemberTiXmlBinding<TImage>& binding);
