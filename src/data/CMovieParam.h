// CMovieParam: Record of the game parameters.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct CMovieParam
{
    std::string font; // font of the text
    engVector text_box_position_offset; // offset of the text box
    int width = 0; // text box width
    int height = 0; // text box height
    std::string align; // text alignment
    engVector text_ctrl_offset; // offset of the text control
    engVector btn_offset; // offset of the button
    std::string btn_sprite; // button sprite
    std::string btn_sprite_over; // button sprite under the pointer
    std::string btn_sprite_pressed; // button sprite while pressed
    std::string btn_mask; // button hit mask
};

inline const char* XmlItemTag(const CMovieParam*) { return "param"; }
void DeclareXmlMembers(MemberTiXmlBinding<CMovieParam>& binding);
