/*
 * Binds the edge-panning settings: a switch, then a position, a sprite and a second sprite for
 * each of the four edges, and last the speed factor and the right-button option.
 */
#include "data/TEdgeFieldMask.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TEdgeFieldMask>& binding)
{
    binding.Element("use", &TEdgeFieldMask::use);
    binding.Element("pos_left", &TEdgeFieldMask::pos_left);
    binding.Element("pos_top", &TEdgeFieldMask::pos_top);
    binding.Element("pos_right", &TEdgeFieldMask::pos_right);
    binding.Element("pos_bottom", &TEdgeFieldMask::pos_bottom);
    binding.Element("left_spt", &TEdgeFieldMask::left_spt);
    binding.Element("top_spt", &TEdgeFieldMask::top_spt);
    binding.Element("right_spt", &TEdgeFieldMask::right_spt);
    binding.Element("bottom_spt", &TEdgeFieldMask::bottom_spt);
    binding.Element("left_spt_on", &TEdgeFieldMask::left_spt_on);
    binding.Element("top_spt_on", &TEdgeFieldMask::top_spt_on);
    binding.Element("right_spt_on", &TEdgeFieldMask::right_spt_on);
    binding.Element("bottom_spt_on", &TEdgeFieldMask::bottom_spt_on);
    // When omitted, the factor stays 0 even if use is true, so a document that turns panning on
    // should give both.
    binding.Element("camera_coeff", &TEdgeFieldMask::camera_coeff);
    binding.Element("use_right_button", &TEdgeFieldMask::use_right_button);
}
