// TDialogHintObjDesc: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TDialogHintObjDesc
{
    std::string Sprite_Back; // background sprite
    engVector first_position; // position where the window starts
    engVector view_position; // position where it is shown
    float interpolate_coeff = 0.0f; // speed of the move between them
    float time_view = 0.0f; // seconds the window stays
    engVector text_position; // position of the text
    float width_text = 0.0f; // text box width
    float height_text = 0.0f; // text box height
    std::vector<std::string> list_text; // text keys
};

void DeclareXmlMembers(MemberTiXmlBinding<TDialogHintObjDesc>& binding);
