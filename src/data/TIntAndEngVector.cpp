/*
 * Binds a number and a position; the member is int_ because "int" is a C++ keyword.
 */
#include "data/TIntAndEngVector.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TIntAndEngVector>& binding)
{
    binding.Element("int", &TIntAndEngVector::int_);
    binding.Element("coord", &TIntAndEngVector::coord);
}
