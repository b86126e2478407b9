/*
 * Binds one cell's column, row and value; each stays -1 when absent, distinct from 0.
 */
#include "data/TMiniGameFieldSerialize.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMiniGameFieldSerialize>& binding)
{
    binding.Element("x", &TMiniGameFieldSerialize::x);
    binding.Element("y", &TMiniGameFieldSerialize::y);
    binding.Element("i", &TMiniGameFieldSerialize::i);
}
