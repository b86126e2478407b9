// CFrameHintExitPoint: Record of the game parameters.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct CFrameHintExitPoint
{
    int frame_type = 0; // kind of hint frame the point belongs to
    int point_type = 1; // kind of exit point
    int frame_side = 1; // side of the frame
    engVector position_offset; // offset of the point
};

inline const char* XmlItemTag(const CFrameHintExitPoint*) { return "hint_exit_point"; }
void DeclareXmlMembers(MemberTiXmlBinding<CFrameHintExitPoint>& binding);
