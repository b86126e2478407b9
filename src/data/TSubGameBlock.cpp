/*
 * Maps the layout of a sub-game window, its sprites, buttons and offsets, to XML child elements.
 * TSubGameDesc holds one such block as a member, so the block is read into a fresh record that
 * replaces the old one whole. A tag must match the element name exactly, case included, because
 * the binding looks it up in its map first.
 */
#include "data/TSubGameBlock.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSubGameBlock>& binding)
{
    binding.Element("unique_name", &TSubGameBlock::unique_name);
    // An empty sprite name is saved as an element without text. Reading treats that as missing and
    // keeps the default, which is again the empty string.
    binding.Element("back_spt", &TSubGameBlock::back_spt);
    binding.Element("back_spt_mask", &TSubGameBlock::back_spt_mask);
    binding.Element("back_over_spt", &TSubGameBlock::back_over_spt);
    binding.Element("back_over_mg_special_spt", &TSubGameBlock::back_over_mg_special_spt);
    binding.Element("spt_back_minigame", &TSubGameBlock::spt_back_minigame);
    binding.Element("blur_back_spt", &TSubGameBlock::blur_back_spt);
    binding.Element("button_spt_active", &TSubGameBlock::button_spt_active);
    binding.Element("button_spt_over", &TSubGameBlock::button_spt_over);
    binding.Element("button_spt_press", &TSubGameBlock::button_spt_press);
    binding.Element("button_spt_disable", &TSubGameBlock::button_spt_disable);
    binding.Element("button_spt_maska", &TSubGameBlock::button_spt_maska);
    binding.Element("button_skip_spt_active", &TSubGameBlock::button_skip_spt_active);
    binding.Element("button_skip_spt_over", &TSubGameBlock::button_skip_spt_over);
    binding.Element("button_skip_spt_press", &TSubGameBlock::button_skip_spt_press);
    binding.Element("button_skip_spt_disable", &TSubGameBlock::button_skip_spt_disable);
    binding.Element("window_pos", &TSubGameBlock::window_pos);
    binding.Element("window_offset", &TSubGameBlock::window_offset);
    binding.Element("button_delta", &TSubGameBlock::button_delta);
    // An element without text leaves the layer at -1, but text that does not read as a number
    // stores 0, not the default.
    binding.Element("button_close_layer", &TSubGameBlock::button_close_layer);
    binding.Element("button_skip_delta", &TSubGameBlock::button_skip_delta);
    binding.Element("category_mutex", &TSubGameBlock::category_mutex);
    binding.Element("expanding_sprite", &TSubGameBlock::expanding_sprite);
    binding.Element("frame_width", &TSubGameBlock::frame_width);
    binding.Element("frame_height", &TSubGameBlock::frame_height);
    binding.Element("delta_expanding_sprite", &TSubGameBlock::delta_expanding_sprite);
    binding.Element("expanding_sprite_layer", &TSubGameBlock::expanding_sprite_layer);
}
