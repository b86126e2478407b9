/*
 * Binds a grid's size, segments, position and spacing to XML; TPuzzleDesc embeds this record whole
 * as its field_data.
 */
#include "data/TMiniGameField.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMiniGameField>& binding)
{
    binding.Element("width", &TMiniGameField::width);
    binding.Element("height", &TMiniGameField::height);
    binding.Element("segments", &TMiniGameField::segments);
    binding.Element("position", &TMiniGameField::position);
    binding.Element("length_between_segments", &TMiniGameField::length_between_segments);
}
