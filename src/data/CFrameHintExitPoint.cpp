/*
 * Binds the exit point's two kinds, its frame side and its offset to XML elements named exactly
 * like the members.
 */
#include "data/CFrameHintExitPoint.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CFrameHintExitPoint>& binding)
{
    binding.Element("frame_type", &CFrameHintExitPoint::frame_type);
    binding.Element("point_type", &CFrameHintExitPoint::point_type);
    binding.Element("frame_side", &CFrameHintExitPoint::frame_side);
    binding.Element("position_offset", &CFrameHintExitPoint::position_offset);
}
