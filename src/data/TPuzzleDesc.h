// TPuzzleDesc: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TMiniGameField.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TPuzzleDesc
{
    TMiniGameField field_data; // the grid
    std::string inactive_image; // cell picture, inactive
    std::string active_image; // cell picture, active
    std::string over_image; // cell picture under the mouse
    std::string back_image; // back picture
    engVector back_position; // its position
    std::string over_back_image; // back picture under the mouse
    engVector over_back_position; // its position
    engVector check_button_pos; // position of the check button
    std::string user_sound1; // sound
    std::string user_sound2; // sound
};

void DeclareXmlMembers(MemberTiXmlBinding<TPuzzleDesc>& binding);
