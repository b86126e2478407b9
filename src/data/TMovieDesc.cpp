/*
 * Binds a movie's play name and its file path to XML.
 */
#include "data/TMovieDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMovieDesc>& binding)
{
    binding.Element("Name", &TMovieDesc::Name);
    binding.Element("Dir", &TMovieDesc::Dir);
}
