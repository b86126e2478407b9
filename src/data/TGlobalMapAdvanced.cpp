/*
 * Ties the record's lists to the tags BackGrounds, Arrow_Pos, Level_Text and Movies, whose
 * capitals are part of the file format.
 */
#include "data/TGlobalMapAdvanced.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalMapAdvanced>& binding)
{
    binding.Element("BackGrounds", &TGlobalMapAdvanced::BackGrounds);
    binding.Element("Arrow_Pos", &TGlobalMapAdvanced::Arrow_Pos);
    binding.Element("Level_Text", &TGlobalMapAdvanced::Level_Text);
    binding.Element("Movies", &TGlobalMapAdvanced::Movies);
}
