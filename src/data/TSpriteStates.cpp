/*
 * Links the XML element names of a mini-game element to the members of TSpriteStates, and works
 * out where an element stands once its parents are counted in. The two halves meet in position:
 * the binding fills it as an offset from the parent, and GetAbsolutePosition adds up those offsets
 * along parentElement. That pointer is not bound, so it must be set after reading.
 */
#include "data/TSpriteStates.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSpriteStates>& binding)
{
    // The tag is a string of its own: renaming a member leaves the data format alone, while
    // changing a tag makes existing data miss the member, which then keeps its default.
    binding.Element("States", &TSpriteStates::States);
    binding.Element("States_Over", &TSpriteStates::States_Over);
    binding.Element("States_Press", &TSpriteStates::States_Press);
    binding.Element("States_Finished", &TSpriteStates::States_Finished);
    binding.Element("States_Error", &TSpriteStates::States_Error);
    binding.Element("id", &TSpriteStates::id);
    // Only the id is read here; GetAbsolutePosition follows the pointer parentElement and does not
    // look at this number.
    binding.Element("parent", &TSpriteStates::parent);
    binding.Element("mutex", &TSpriteStates::mutex);
    binding.Element("sequence", &TSpriteStates::sequence);
    binding.Element("brush", &TSpriteStates::brush);
    binding.Element("paint", &TSpriteStates::paint);
    binding.Element("cursor", &TSpriteStates::cursor);
    binding.Element("dialog", &TSpriteStates::dialog);
    binding.Element("error_dialog", &TSpriteStates::error_dialog);
    binding.Element("mask_spt", &TSpriteStates::mask_spt);
    binding.Element("mask2_spt", &TSpriteStates::mask2_spt);
    binding.Element("position", &TSpriteStates::position);
    binding.Element("need_position", &TSpriteStates::need_position);
    binding.Element("need_position2", &TSpriteStates::need_position2);
    binding.Element("min_height", &TSpriteStates::min_height);
    binding.Element("max_height", &TSpriteStates::max_height);
    binding.Element("min_length", &TSpriteStates::min_length);
    binding.Element("first_state", &TSpriteStates::first_state);
    binding.Element("need_state", &TSpriteStates::need_state);
    binding.Element("need_states", &TSpriteStates::need_states);
    binding.Element("rotate", &TSpriteStates::rotate);
    binding.Element("velocity_angle", &TSpriteStates::velocity_angle);
    binding.Element("accept_good_state", &TSpriteStates::accept_good_state);
    binding.Element("angles", &TSpriteStates::angles);
    binding.Element("first_angle", &TSpriteStates::first_angle);
    binding.Element("need_angle", &TSpriteStates::need_angle);
    binding.Element("need_delta_first_angle", &TSpriteStates::need_delta_first_angle);
    binding.Element("icon_spt", &TSpriteStates::icon_spt);
    binding.Element("icon_position", &TSpriteStates::icon_position);
    binding.Element("drop_spt", &TSpriteStates::drop_spt);
    binding.Element("particle_fx", &TSpriteStates::particle_fx);
    binding.Element("particle_fx_delta", &TSpriteStates::particle_fx_delta);
    binding.Element("particle_fx_highlight", &TSpriteStates::particle_fx_highlight);
    binding.Element("particle_fx_highlight_delta", &TSpriteStates::particle_fx_highlight_delta);
    binding.Element("press_sound", &TSpriteStates::press_sound);
    binding.Element("move_sound", &TSpriteStates::move_sound);
    binding.Element("user_sound1", &TSpriteStates::user_sound1);
    binding.Element("user_sound2", &TSpriteStates::user_sound2);
    binding.Element("user_sound3", &TSpriteStates::user_sound3);
    binding.Element("user_sound_rotate", &TSpriteStates::user_sound_rotate);
    binding.Element("user_sound_place", &TSpriteStates::user_sound_place);
    binding.Element("neighbors", &TSpriteStates::neighbors);
    binding.Element("Animations", &TSpriteStates::Animations);
    binding.Element("strings", &TSpriteStates::strings);
    binding.Element("Points", &TSpriteStates::Points);
    binding.Element("movie", &TSpriteStates::movie);
    binding.Element("movie2", &TSpriteStates::movie2);
    binding.Element("vector_int", &TSpriteStates::vector_int);
    binding.Element("rect", &TSpriteStates::rect);
    binding.Element("speed", &TSpriteStates::speed);
    binding.Element("timer", &TSpriteStates::timer);
    binding.Element("visible", &TSpriteStates::visible);
    binding.Element("floats", &TSpriteStates::floats);
}

engVector& TSpriteStates::GetAbsolutePosition(engVector& out) const
{
    // Summing into a local copy lets out be the position of this element or of an ancestor, since
    // out is written after the whole chain has been read.
    engVector sum = position;
    // A chain that loops back (bad data) stops after as many links as any sane tree has.
    int links = 0;
    // With position (10, 5), a parent at (100, 50) and a grandparent at (1, 1) the sum is (111,
    // 56). Without a parent the loop is skipped and the element's own position is the result. The
    // pointers are followed as they stand, so the parents must still exist and must not have
    // moved, for instance when a vector holding them grew.
    for (const TSpriteStates* up = parentElement; up && links < 256; up = up->parentElement, ++links)
        sum += up->position;
    out = sum;
    return out;
}
