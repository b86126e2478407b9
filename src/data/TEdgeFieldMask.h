// TEdgeFieldMask: Record of the game parameters.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TEdgeFieldMask
{
    bool use = false; // panning by edge masks is on
    engVector pos_left; // position of the left mask sprite
    engVector pos_top; // position of the top mask sprite
    engVector pos_right; // position of the right mask sprite
    engVector pos_bottom; // position of the bottom mask sprite
    std::string left_spt; // sprite of the left mask; its opaque pixels are the area that pans left
    std::string top_spt; // sprite of the top mask
    std::string right_spt; // sprite of the right mask
    std::string bottom_spt; // sprite of the bottom mask
    std::string left_spt_on; // second sprite of the left mask
    std::string top_spt_on; // second sprite of the top mask
    std::string right_spt_on; // second sprite of the right mask
    std::string bottom_spt_on; // second sprite of the bottom mask
    float camera_coeff = 0.0f; // factor of the panning speed
    bool use_right_button = false; // the scene also pans while the right mouse button is held and no modal dialog is open (P...
};

void DeclareXmlMembers(MemberTiXmlBinding<TEdgeFieldMask>& binding);
