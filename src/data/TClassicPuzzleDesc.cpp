/*
 * Ties the child elements of a classic puzzle description to the fields of its record, so that the
 * binding can fill the record by tag name. Each entry pairs a tag with a member pointer, whose
 * type fixes the kind of value expected. The four mask and blur pairs are separate numbered tags
 * rather than a list.
 */
#include "data/TClassicPuzzleDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TClassicPuzzleDesc>& binding)
{
    binding.Element("back", &TClassicPuzzleDesc::back);
    binding.Element("back_delta", &TClassicPuzzleDesc::back_delta);
    binding.Element("Name_Puzzle", &TClassicPuzzleDesc::Name_Puzzle);
    // The string is what documents have to match: the member can be renamed freely, but a change
    // to the string, spelling included, needs the same change in the documents.
    binding.Element("mask_alghorithm1", &TClassicPuzzleDesc::mask_alghorithm1);
    binding.Element("mask_blur1", &TClassicPuzzleDesc::mask_blur1);
    binding.Element("mask_alghorithm2", &TClassicPuzzleDesc::mask_alghorithm2);
    binding.Element("mask_blur2", &TClassicPuzzleDesc::mask_blur2);
    binding.Element("mask_alghorithm3", &TClassicPuzzleDesc::mask_alghorithm3);
    binding.Element("mask_blur3", &TClassicPuzzleDesc::mask_blur3);
    binding.Element("mask_alghorithm4", &TClassicPuzzleDesc::mask_alghorithm4);
    binding.Element("mask_blur4", &TClassicPuzzleDesc::mask_blur4);
    binding.Element("position", &TClassicPuzzleDesc::position);
    binding.Element("width", &TClassicPuzzleDesc::width);
    binding.Element("height", &TClassicPuzzleDesc::height);
    binding.Element("position_mini", &TClassicPuzzleDesc::position_mini);
    binding.Element("scale_mini", &TClassicPuzzleDesc::scale_mini);
    binding.Element("alpha_back", &TClassicPuzzleDesc::alpha_back);
    binding.Element("particle", &TClassicPuzzleDesc::particle);
    binding.Element("particle_time", &TClassicPuzzleDesc::particle_time);
    binding.Element("rects", &TClassicPuzzleDesc::rects);
}
