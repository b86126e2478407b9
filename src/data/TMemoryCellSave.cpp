/*
 * Binds one saved cell's object type and index; an absent index stays -1.
 */
#include "data/TMemoryCellSave.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMemoryCellSave>& binding)
{
    binding.Element("type_obj", &TMemoryCellSave::type_obj);
    binding.Element("index", &TMemoryCellSave::index);
}
