/*
 * Binds a player's start data to XML, naming further documents by string rather than nesting them.
 */
#include "data/TPlayerBlockDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPlayerBlockDesc>& binding)
{
    binding.Element("Name", &TPlayerBlockDesc::Name);
    binding.Element("player_index", &TPlayerBlockDesc::player_index);
    // Only the document name is bound; the room member is run-time data and is not read here.
    binding.Element("global_map", &TPlayerBlockDesc::global_map);
    // This is the Promts string; the lower-case promts list is a different member and stays
    // unbound.
    binding.Element("Promts", &TPlayerBlockDesc::Promts);
    binding.Element("game_time", &TPlayerBlockDesc::game_time);
    binding.Element("comics", &TPlayerBlockDesc::comics);
    binding.Element("comics_end", &TPlayerBlockDesc::comics_end);
    binding.Element("splash_title", &TPlayerBlockDesc::splash_title);
    binding.Element("splash_desc", &TPlayerBlockDesc::splash_desc);
    binding.Element("splash_time", &TPlayerBlockDesc::splash_time);
    binding.Element("Default_SubLocation", &TPlayerBlockDesc::Default_SubLocation);
    binding.Element("Default_Game", &TPlayerBlockDesc::Default_Game);
    binding.Element("start_game", &TPlayerBlockDesc::start_game);
}
