/*
 * Binds a sub-location and its games to XML and searches the loaded games by number or by type.
 * The searches return pointers into the Games vector, so a pointer must not be kept across a
 * reload or a change of that vector's size.
 */
#include "data/TSubLocation.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSubLocation>& binding)
{
    binding.Element("n", &TSubLocation::n);
    binding.Element("player_index", &TSubLocation::player_index);
    binding.Element("enable_default", &TSubLocation::enable_default);
    // One item without text fails the whole list: 2 followed by an empty item leaves the member as
    // it was, not holding 2 alone.
    binding.Element("enable_dependes", &TSubLocation::enable_dependes);
    binding.Element("enable_work_dependes", &TSubLocation::enable_work_dependes);
    binding.Element("Games", &TSubLocation::Games);
    binding.Element("game_data", &TSubLocation::game_data);
}

TGame* TSubLocation::FindGame(int number)
{
    for (TGame& game : Games)
    {
        // If two games share a number, the earlier one in the list is returned.
        if (game.n == number)
            return &game;
    }
    return nullptr;
}

// Casting const away is sound here because the search it calls modifies nothing, and the result
// goes out as const again.
const TGame* TSubLocation::FindGame(int number) const { return const_cast<TSubLocation*>(this)->FindGame(number); }

TGame* TSubLocation::FindFirstHiddenObjectGame()
{
    for (TGame& game : Games)
    {
        // There is no lower bound. With types 5, 3, 1 and 0 in that order, the game of type 1 is
        // returned.
        if (game.game_type <= 2)
            return &game;
    }
    return nullptr;
}
