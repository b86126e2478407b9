/*
 * Maps one tutorial page to XML. Captions and descriptions are stored as read, and a page without
 * a game_type element keeps -1.
 */
#include "data/TTutorial.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TTutorial>& binding)
{
    binding.Element("game_type", &TTutorial::game_type);
    binding.Element("inventory_obj", &TTutorial::inventory_obj);
    binding.Element("text_caption", &TTutorial::text_caption);
    binding.Element("text_description", &TTutorial::text_description);
    binding.Element("sprite_back", &TTutorial::sprite_back);
    binding.Element("anim_name", &TTutorial::anim_name);
}
