/*
 * Binds a group of sounds, its shortest and longest pause and its play-all switch to XML elements.
 */
#include "data/TSoundArray.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSoundArray>& binding)
{
    binding.Element("sounds", &TSoundArray::sounds);
    binding.Element("min_limit_time", &TSoundArray::min_limit_time);
    binding.Element("max_limit_time", &TSoundArray::max_limit_time);
    binding.Element("play_all", &TSoundArray::play_all);
}
