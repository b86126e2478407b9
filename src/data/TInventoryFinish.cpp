/*
 * Binds the picture, offset, item names and description to elements named exactly like the
 * members.
 */
#include "data/TInventoryFinish.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TInventoryFinish>& binding)
{
    binding.Element("image", &TInventoryFinish::image);
    binding.Element("delta_obj", &TInventoryFinish::delta_obj);
    binding.Element("list", &TInventoryFinish::list);
    binding.Element("desc_text", &TInventoryFinish::desc_text);
}
