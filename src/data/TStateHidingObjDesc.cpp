/*
 * Binds the XML fields of an object state, turns its item-use text into entries, and answers two
 * questions about run-time data: which entry belongs to an item, and whether the hit mask is set
 * under a point. Data passes through in stages. The binding fills the plain fields,
 * ParseItemUseText turns text such as inventory_cast_obj into a list, and FindItemUse searches
 * such a list once it is in itemUses. The mask fields are not bound either, so they must be set
 * before IsStateMaskPixelSet can find a bit.
 */
#include "data/TStateHidingObjDesc.h"

#include "data/XmlBinding.h"
#include "engine/engHitTests.h"
#include "engine/engParse.h"
#include "shell/ShellHelpers.h"

#include <climits>
#include <cstdlib>

void DeclareXmlMembers(MemberTiXmlBinding<TStateHidingObjDesc>& binding)
{
    binding.Element("sprite", &TStateHidingObjDesc::sprite);
    binding.Element("over_sprite", &TStateHidingObjDesc::over_sprite);
    binding.Element("over_sprite_sound", &TStateHidingObjDesc::over_sprite_sound);
    binding.Element("over_sprite_change_speed", &TStateHidingObjDesc::over_sprite_change_speed);
    binding.Element("click_sprite_sound", &TStateHidingObjDesc::click_sprite_sound);
    binding.Element("sprite_second_state", &TStateHidingObjDesc::sprite_second_state);
    binding.Element("swap_first_movie", &TStateHidingObjDesc::swap_first_movie);
    binding.Element("swap_second_movie", &TStateHidingObjDesc::swap_second_movie);
    binding.Element("no_sprite_mask", &TStateHidingObjDesc::no_sprite_mask);
    binding.Element("mask_sprite", &TStateHidingObjDesc::mask_sprite);
    binding.Element("mask_sprite_second_state", &TStateHidingObjDesc::mask_sprite_second_state);
    binding.Element("sprite_drag", &TStateHidingObjDesc::sprite_drag);
    binding.Element("spritelight", &TStateHidingObjDesc::spritelight);
    binding.Element("sprite_effect", &TStateHidingObjDesc::sprite_effect);
    // Only the name is bound; the emitter number lives in particleEmitter, which starts at -1 for
    // none.
    binding.Element("particle", &TStateHidingObjDesc::particle);
    binding.Element("trans_particle", &TStateHidingObjDesc::trans_particle);
    binding.Element("particle_pos", &TStateHidingObjDesc::particle_pos);
    binding.Element("trans_particle_pos", &TStateHidingObjDesc::trans_particle_pos);
    binding.Element("particle_second_state", &TStateHidingObjDesc::particle_second_state);
    binding.Element("particle_second_state_pos", &TStateHidingObjDesc::particle_second_state_pos);
    binding.Element("particle_wait_min_limit", &TStateHidingObjDesc::particle_wait_min_limit);
    binding.Element("particle_wait_max_limit", &TStateHidingObjDesc::particle_wait_max_limit);
    binding.Element("particle_fire_min_limit", &TStateHidingObjDesc::particle_fire_min_limit);
    binding.Element("particle_fire_max_limit", &TStateHidingObjDesc::particle_fire_max_limit);
    binding.Element("show_hint", &TStateHidingObjDesc::show_hint);
    binding.Element("particles_array", &TStateHidingObjDesc::particles_array);
    binding.Element("trans_particle_time", &TStateHidingObjDesc::trans_particle_time);
    binding.Element("movie", &TStateHidingObjDesc::movie);
    binding.Element("mode", &TStateHidingObjDesc::mode);
    // What this text means depends on mode: for a "MoviePlay" state it names a movie, for an
    // "AviPlay" state a video.
    binding.Element("mode_param", &TStateHidingObjDesc::mode_param);
    binding.Element("mode_param2", &TStateHidingObjDesc::mode_param2);
    binding.Element("mode_param3", &TStateHidingObjDesc::mode_param3);
    binding.Element("mode_param4", &TStateHidingObjDesc::mode_param4);
    binding.Element("mode_param5", &TStateHidingObjDesc::mode_param5);
    binding.Element("mode_delta", &TStateHidingObjDesc::mode_delta);
    // The default is -1 because 0 is a usable state index, so an absent element must not look like
    // a jump to state 0.
    binding.Element("jump_to_state", &TStateHidingObjDesc::jump_to_state);
    binding.Element("dialog_activate", &TStateHidingObjDesc::dialog_activate);
    binding.Element("auto_play", &TStateHidingObjDesc::auto_play);
    binding.Element("click_play", &TStateHidingObjDesc::click_play);
    binding.Element("click_anim", &TStateHidingObjDesc::click_anim);
    binding.Element("cross_anim", &TStateHidingObjDesc::cross_anim);
    binding.Element("no_hint", &TStateHidingObjDesc::no_hint);
    binding.Element("hint", &TStateHidingObjDesc::hint);
    binding.Element("active_obj", &TStateHidingObjDesc::active_obj);
    binding.Element("iterate_obj", &TStateHidingObjDesc::iterate_obj);
    binding.Element("accept_obj", &TStateHidingObjDesc::accept_obj);
    binding.Element("activated_objects", &TStateHidingObjDesc::activated_objects);
    binding.Element("iterated_objects", &TStateHidingObjDesc::iterated_objects);
    binding.Element("accepted_objects", &TStateHidingObjDesc::accepted_objects);
    binding.Element("kill_inventory", &TStateHidingObjDesc::kill_inventory);
    // This stays raw text. Changing it later does not touch itemUses, so the text has to be parsed
    // again for FindItemUse to see the change.
    binding.Element("inventory_cast_obj", &TStateHidingObjDesc::inventory_cast_obj);
    binding.Element("false_inventory_click_dialog", &TStateHidingObjDesc::false_inventory_click_dialog);
    binding.Element("no_false_inventory_click_dialog", &TStateHidingObjDesc::no_false_inventory_click_dialog);
    binding.Element("inventory_add_obj", &TStateHidingObjDesc::inventory_add_obj);
    binding.Element("get_object", &TStateHidingObjDesc::get_object);
    binding.Element("fast_add_inventory", &TStateHidingObjDesc::fast_add_inventory);
    binding.Element("cursor", &TStateHidingObjDesc::cursor);
    binding.Element("arrow_hint_pos", &TStateHidingObjDesc::arrow_hint_pos);
    binding.Element("arrow_hint_rot", &TStateHidingObjDesc::arrow_hint_rot);
    binding.Element("arrow_hint_particle_offset", &TStateHidingObjDesc::arrow_hint_particle_offset);
    binding.Element("sound_fx", &TStateHidingObjDesc::sound_fx);
    binding.Element("sound_fx_release_with_fade", &TStateHidingObjDesc::sound_fx_release_with_fade);
    binding.Element("sound_fx_pause_on_open_frame", &TStateHidingObjDesc::sound_fx_pause_on_open_frame);
    binding.Element("drag_obj_press_sound", &TStateHidingObjDesc::drag_obj_press_sound);
    binding.Element("loop_sound", &TStateHidingObjDesc::loop_sound);
    binding.Element("iterate_notebook", &TStateHidingObjDesc::iterate_notebook);
    binding.Element("translate_movie", &TStateHidingObjDesc::translate_movie);
    binding.Element("show_button_movie", &TStateHidingObjDesc::show_button_movie);
    binding.Element("translate_avi", &TStateHidingObjDesc::translate_avi);
    binding.Element("avi_pos", &TStateHidingObjDesc::avi_pos);
    binding.Element("scale_translate", &TStateHidingObjDesc::scale_translate);
    binding.Element("fast_iterate", &TStateHidingObjDesc::fast_iterate);
    binding.Element("speed_iterate", &TStateHidingObjDesc::speed_iterate);
    binding.Element("hide_cursor_object", &TStateHidingObjDesc::hide_cursor_object);
    binding.Element("linked_objects", &TStateHidingObjDesc::linked_objects);
    binding.Element("translate_time", &TStateHidingObjDesc::translate_time);
    binding.Element("hint_delta", &TStateHidingObjDesc::hint_delta);
    binding.Element("combi_highlight_delta", &TStateHidingObjDesc::combi_highlight_delta);
    binding.Element("pre_cash_anim", &TStateHidingObjDesc::pre_cash_anim);
    binding.Element("add_game_task", &TStateHidingObjDesc::add_game_task);
    binding.Element("delete_game_task", &TStateHidingObjDesc::delete_game_task);
    binding.Element("review_url", &TStateHidingObjDesc::review_url);
    binding.Element("review_text", &TStateHidingObjDesc::review_text);
    binding.Element("achievement_get", &TStateHidingObjDesc::achievement_get);
    binding.Element("iterate_tiegel", &TStateHidingObjDesc::iterate_tiegel);
    binding.Element("event", &TStateHidingObjDesc::event);
    binding.Element("event_parameters", &TStateHidingObjDesc::event_parameters);
    binding.Element("add_resource", &TStateHidingObjDesc::add_resource);
    binding.Element("set_player1_scene", &TStateHidingObjDesc::set_player1_scene);
    binding.Element("set_player2_scene", &TStateHidingObjDesc::set_player2_scene);
    binding.Element("iterate_gui_item", &TStateHidingObjDesc::iterate_gui_item);
    binding.Element("iterate_gui_item_skin", &TStateHidingObjDesc::iterate_gui_item_skin);
    binding.Element("extra_content_open", &TStateHidingObjDesc::extra_content_open);
    binding.Element("swap_state_object", &TStateHidingObjDesc::swap_state_object);
    binding.Element("swap_fast_iterate", &TStateHidingObjDesc::swap_fast_iterate);
    binding.Element("swap_sprite_pos_offset", &TStateHidingObjDesc::swap_sprite_pos_offset);
    binding.Element("swap_sprite_pos_offset_speed", &TStateHidingObjDesc::swap_sprite_pos_offset_speed);
    binding.Element("sound_swap_states", &TStateHidingObjDesc::sound_swap_states);
    binding.Element("sound_swap_states_wrong", &TStateHidingObjDesc::sound_swap_states_wrong);
    binding.Element("set_visibility_object", &TStateHidingObjDesc::set_visibility_object);
    binding.Element("sound_set_visibility_object", &TStateHidingObjDesc::sound_set_visibility_object);
    binding.Element("specific_dlg", &TStateHidingObjDesc::specific_dlg);
    binding.Element("specific_dlg_list", &TStateHidingObjDesc::specific_dlg_list);
    binding.Element("play_music", &TStateHidingObjDesc::play_music);
    binding.Element("static_text", &TStateHidingObjDesc::static_text);
    binding.Element("static_text_list", &TStateHidingObjDesc::static_text_list);
    // The list is a member of the base class, so the member pointer names CActionHolder.
    binding.Element("actions", &CActionHolder::actions);
    binding.Element("sprite_inventory", &TStateHidingObjDesc::sprite_inventory);
    binding.Element("sprite_inventory_text", &TStateHidingObjDesc::sprite_inventory_text);
    binding.Element("sprite_inventory_text_offset", &TStateHidingObjDesc::sprite_inventory_text_offset);
    binding.Element("movie_inventory", &TStateHidingObjDesc::movie_inventory);
    binding.Element("movie_inventory_width", &TStateHidingObjDesc::movie_inventory_width);
    // When the element is absent the position stays at (999999, 999999), which keeps a state
    // without a position distinct from one placed at (0, 0).
    binding.Element("position", &TStateHidingObjDesc::position);
    binding.Element("messages", &TStateHidingObjDesc::messages);
    binding.Element("perform_msg_iteration", &TStateHidingObjDesc::perform_msg_iteration);
    binding.Element("layer", &TStateHidingObjDesc::layer);
    binding.Element("fast_return_inv_object", &TStateHidingObjDesc::fast_return_inv_object);
    binding.Element("set_game_blackout", &TStateHidingObjDesc::set_game_blackout);
    binding.Element("save_game", &TStateHidingObjDesc::save_game);
    binding.Element("particle_on_mouse", &TStateHidingObjDesc::particle_on_mouse);
    binding.Element("particle_om_pos", &TStateHidingObjDesc::particle_om_pos);
}

namespace
{
// Pieces of `text` between `separator`s as SplitString gives them: empty pieces before a
// separator are dropped, the piece after the last one is always kept.
std::vector<std::string> Split(const std::string& text, char separator)
{
    // For example, "a;;b" split at ';' gives "a" and "b", while "a;" gives "a" and an empty piece.
    // The result therefore has at least one piece, even for an empty text.
    std::vector<std::string> pieces;
    SplitString(pieces, text, std::string(1, separator));
    return pieces;
}
} // namespace

// Works from the outside in: '|' parts the entries, ':' parts an item from its pairs, and ';'
// parts a name from its number. "key: door;2 : box;1 | lamp" gives the item "key" with the pairs
// (door, 2) and (box, 1), then "lamp" with no pairs.
std::vector<TItemUse> ParseItemUseText(const std::string& text)
{
    std::string compact;
    for (const char c : text)
    {
        // White space goes everywhere, not just around the separators, so "old key" is stored as
        // "oldkey" and must be looked up in that form. Comparing the characters directly also
        // avoids handing a negative char to isspace.
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            compact += c;
    }
    std::vector<TItemUse> uses;
    // Without this return an empty text would give one entry with an empty item name, because
    // Split keeps the last piece even when it is empty.
    if (compact.empty())
        return uses;
    // Order and duplicates are kept. An empty entry between two bars is dropped, but a bar at the
    // very end adds an entry whose item name is empty.
    for (const std::string& entry : Split(compact, '|'))
    {
        const std::vector<std::string> pieces = Split(entry, ':');
        TItemUse use;
        // Index 0 exists because Split returns at least one piece. An entry with no ':' is all
        // item name.
        use.item = pieces[0];
        for (size_t i = 1; i < pieces.size(); ++i)
        {
            const std::vector<std::string> parts = Split(pieces[i], ';');
            // A piece without a number, such as "door", is skipped while the rest of the entry is
            // kept. So is ";2", since its empty first part is dropped and one part remains. In
            // "door;2;9" the third part is ignored.
            if (parts.size() >= 2)
                use.pairs.emplace_back(parts[0], engLeadingInt(parts[1]));
        }
        uses.push_back(std::move(use));
    }
    return uses;
}

// Compares whole names, case included, and the first match wins, so a later entry for the same
// item is not reached. The pointer leads into itemUses and is good only until that list is changed
// or the state is destroyed.
const TItemUse* TStateHidingObjDesc::FindItemUse(const std::string& itemName) const
{
    // The loop must go by reference: the address of a copy would dangle after the return.
    for (const TItemUse& use : itemUses)
    {
        if (use.item == itemName)
            return &use;
    }
    return nullptr;
}

bool IsStateMaskPixelSet(const TStateHidingObjDesc* state, const engVector& point)
{
    // This test must come first, as the next step already reads from the state.
    if (!state)
        return false;
    // The size is unsigned but is passed on as an int. Without the limit, 3000000000 bytes would
    // typically turn into -1294967296; with it the size becomes INT_MAX. Smaller sizes pass
    // unchanged.
    const unsigned int bytes = state->hitMaskBytes > static_cast<unsigned int>(INT_MAX) ? INT_MAX : state->hitMaskBytes;
    // The mask is borrowed, so its memory must outlive the call, and width, height and byte count
    // must describe the same mask as the pointer. Replace all four together.
    return IsHitMaskPixelSet(state->hitMask, state->hitMaskWidth, state->hitMaskHeight, static_cast<int>(bytes), point);
}
