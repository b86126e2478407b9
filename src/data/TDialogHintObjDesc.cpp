/*
 * Binds a hint window's background, movement, display time and text layout to child elements.
 */
#include "data/TDialogHintObjDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TDialogHintObjDesc>& binding)
{
    binding.Element("Sprite_Back", &TDialogHintObjDesc::Sprite_Back);
    binding.Element("first_position", &TDialogHintObjDesc::first_position);
    binding.Element("view_position", &TDialogHintObjDesc::view_position);
    binding.Element("interpolate_coeff", &TDialogHintObjDesc::interpolate_coeff);
    binding.Element("time_view", &TDialogHintObjDesc::time_view);
    binding.Element("text_position", &TDialogHintObjDesc::text_position);
    binding.Element("width_text", &TDialogHintObjDesc::width_text);
    binding.Element("height_text", &TDialogHintObjDesc::height_text);
    // This is the one list in the record: a window can carry several text keys, and without the
    // element the list stays empty.
    binding.Element("list_text", &TDialogHintObjDesc::list_text);
}
