/*
 * Maps one map point between its XML element and the record, covering texts, looks, geometry and
 * the numbers of what it opens. The four runtime flags are not bound, so a document can neither
 * set nor carry them.
 */
#include "data/TGlobalMapSub.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalMapSub>& binding)
{
    binding.Element("name", &TGlobalMapSub::name);
    // A missing tag leaves -1 here, as with start_game and n, so an absent number stays distinct
    // from a stored 0.
    binding.Element("sub_location", &TGlobalMapSub::sub_location);
    binding.Element("start_game", &TGlobalMapSub::start_game);
    binding.Element("default_name_desc", &TGlobalMapSub::default_name_desc);
    binding.Element("n", &TGlobalMapSub::n);
    binding.Element("state_general", &TGlobalMapSub::state_general);
    binding.Element("state_over", &TGlobalMapSub::state_over);
    binding.Element("state_inactive", &TGlobalMapSub::state_inactive);
    binding.Element("state_no_finished", &TGlobalMapSub::state_no_finished);
    binding.Element("over_cursor_name", &TGlobalMapSub::over_cursor_name);
    binding.Element("position", &TGlobalMapSub::position);
    binding.Element("text_position", &TGlobalMapSub::text_position);
    binding.Element("rect", &TGlobalMapSub::rect);
    binding.Element("disable_caption", &TGlobalMapSub::disable_caption);
    binding.Element("disable_text", &TGlobalMapSub::disable_text);
    binding.Element("finish_caption", &TGlobalMapSub::finish_caption);
    binding.Element("finish_text", &TGlobalMapSub::finish_text);
    binding.Element("transition", &TGlobalMapSub::transition);
    binding.Element("is_match3", &TGlobalMapSub::is_match3);
}
