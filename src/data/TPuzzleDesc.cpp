/*
 * Binds a puzzle's grid, cell pictures, backgrounds, button position and sounds to XML.
 */
#include "data/TPuzzleDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPuzzleDesc>& binding)
{
    // The grid is a nested record with its own binding, so its width and height are read inside
    // field_data, not beside it.
    binding.Element("field_data", &TPuzzleDesc::field_data);
    binding.Element("inactive_image", &TPuzzleDesc::inactive_image);
    binding.Element("active_image", &TPuzzleDesc::active_image);
    binding.Element("over_image", &TPuzzleDesc::over_image);
    binding.Element("back_image", &TPuzzleDesc::back_image);
    binding.Element("back_position", &TPuzzleDesc::back_position);
    binding.Element("over_back_image", &TPuzzleDesc::over_back_image);
    binding.Element("over_back_position", &TPuzzleDesc::over_back_position);
    binding.Element("check_button_pos", &TPuzzleDesc::check_button_pos);
    binding.Element("user_sound1", &TPuzzleDesc::user_sound1);
    binding.Element("user_sound2", &TPuzzleDesc::user_sound2);
}
