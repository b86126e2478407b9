// TClassicPuzzleDesc: Mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TRECT.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TClassicPuzzleDesc
{
    std::string back; // back picture
    engVector back_delta; // its offset
    std::string Name_Puzzle; // puzzle name
    std::string mask_alghorithm1; // mask 1
    std::string mask_blur1; // blur of mask 1
    std::string mask_alghorithm2; // mask 2
    std::string mask_blur2; // blur of mask 2
    std::string mask_alghorithm3; // mask 3
    std::string mask_blur3; // blur of mask 3
    std::string mask_alghorithm4; // mask 4
    std::string mask_blur4; // blur of mask 4
    engVector position; // position
    float width = 0.0f; // width
    float height = 0.0f; // height
    engVector position_mini; // position of the small view
    float scale_mini = 0.0f; // scale of the small view
    int alpha_back = 0; // alpha of the back
    std::string particle; // particle
    float particle_time = 0.0f; // particle time
    std::vector<TRECT> rects; // rectangles
};

void DeclareXmlMembers(MemberTiXmlBinding<TClassicPuzzleDesc>& binding);
