/*
 * Maps the description of a sub-game to XML, from the object and numbers that identify it to its
 * window layout and object lists. The nested block and the lists are read through the bindings of
 * their own types.
 */
#include "data/TSubGameDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSubGameDesc>& binding)
{
    binding.Element("clk_object", &TSubGameDesc::clk_object);
    binding.Element("inventory_link", &TSubGameDesc::inventory_link);
    binding.Element("game", &TSubGameDesc::game);
    binding.Element("sublocation", &TSubGameDesc::sublocation);
    binding.Element("state", &TSubGameDesc::state);
    binding.Element("particle", &TSubGameDesc::particle);
    binding.Element("delta_pos", &TSubGameDesc::delta_pos);
    binding.Element("mini_window", &TSubGameDesc::mini_window);
    // If this element occurs twice, the second block replaces the first and nothing is merged: a
    // field given just in the first falls back to its default.
    binding.Element("sub_game_block", &TSubGameDesc::sub_game_block);
    // This list and the next hold the same type, so saved items carry the same tag in both; the
    // enclosing element tells them apart.
    binding.Element("activated_objects", &TSubGameDesc::activated_objects);
    binding.Element("iterate_objects", &TSubGameDesc::iterate_objects);
    binding.Element("starting_origin_shift", &TSubGameDesc::starting_origin_shift);
    binding.Element("special_scale_delta", &TSubGameDesc::special_scale_delta);
    binding.Element("only_cursor", &TSubGameDesc::only_cursor);
    binding.Element("scene_scale_effect_disabled", &TSubGameDesc::scene_scale_effect_disabled);
    binding.Element("instant_start", &TSubGameDesc::instant_start);
}
