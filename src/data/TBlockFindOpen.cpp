#include "data/TBlockFindOpen.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TBlockFindOpen>& binding)
{
    binding.Element("find", &TBlockFindOpen::find);
    binding.Element("open", &TBlockFindOpen::open);
    binding.Element("empty_click_text", &TBlockFindOpen::empty_click_text);
    binding.Element("find_click_text", &TBlockFindOpen::find_click_text);
    binding.Element("open_click_text", &TBlockFindOpen::open_click_text);
    binding.Element("particle", &TBlockFindOpen::particle);
    binding.Element("dlg_pos", &TBlockFindOpen::dlg_pos);
}
