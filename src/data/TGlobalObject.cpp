/*
 * Binds the object's texts, sprite, score and part names to their tags; an element without
 * "scores" leaves the score at 0.
 */
#include "data/TGlobalObject.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalObject>& binding)
{
    binding.Element("name", &TGlobalObject::name);
    binding.Element("name_desc", &TGlobalObject::name_desc);
    binding.Element("parts", &TGlobalObject::parts);
    binding.Element("sprite", &TGlobalObject::sprite);
    binding.Element("desc", &TGlobalObject::desc);
    binding.Element("scores", &TGlobalObject::scores);
}
