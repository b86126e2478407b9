/*
 * Binds a prompt's token, text keys and position; an absent position stays at (50, 50).
 */
#include "data/TPromt.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPromt>& binding)
{
    binding.Element("token", &TPromt::token);
    binding.Element("caption", &TPromt::caption);
    binding.Element("text", &TPromt::text);
    binding.Element("position", &TPromt::position);
}
