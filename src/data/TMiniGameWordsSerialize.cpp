/*
 * Binds saved cells, found words and their indices; the element name is spelled "indicies" and
 * must stay so.
 */
#include "data/TMiniGameWordsSerialize.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMiniGameWordsSerialize>& binding)
{
    binding.Element("fields", &TMiniGameWordsSerialize::fields);
    binding.Element("findings", &TMiniGameWordsSerialize::findings);
    binding.Element("indicies", &TMiniGameWordsSerialize::indicies);
}
